/*
 * Moves a field's value between the written data, the device's preferences and the field itself.
 * Three overload sets hold the differences between types: Read takes a value from the data,
 * Restore takes one from the preferences with the current value as default, and Save writes one
 * there. Records are stored by key and looked up again, and lists as keys joined by commas. Load
 * must come before LoadSaved, or the written value would replace the saved one.
 */
#include "core/data/Saved.h"

#include <limits>

#include "core/data/GDEDataExtensions.h"
#include "core/data/GDEItemData.h"
#include "core/data/GDEUnlockTypeData.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"

namespace kerbside {
namespace {

template <class Record>
std::shared_ptr<Record> LookUp(const std::string& key) {
    std::shared_ptr<Record> record;
    GDEDataExtensions::TryGetCustom(key, record);
    return record;
}

void Read(const Value& written, bool& value) {
    value = written.AsBool();
}
void Read(const Value& written, int& value) {
    value = written.AsInt();
}
void Read(const Value& written, float& value) {
    value = written.AsFloat();
}
void Read(const Value& written, std::string& value) {
    value = written.AsText();
}
void Read(const Value& written, Colour& value) {
    value = written.AsColour();
}

template <class Record>
void Read(const Value& written, std::shared_ptr<Record>& value) {
    value = LookUp<Record>(written.AsText());
}

void Read(const Value& written, GDEItemList& value) {
    value.clear();
    // Adds one entry per written key, in order, whatever the look-up gave.
    for (const Value& key : written.Items()) value.push_back(LookUp<GDEItemData>(key.AsText()));
}

void Restore(const std::string& key, bool& value) {
    value = Preferences::GetInt(key, value) != 0;
}
void Restore(const std::string& key, int& value) {
    value = Preferences::GetInt(key, value);
}
void Restore(const std::string& key, float& value) {
    value = Preferences::GetFloat(key, value);
}
void Restore(const std::string& key, std::string& value) {
    value = Preferences::GetString(key, value);
}

void Restore(const std::string& key, Colour& value) {
    // Without a readable saved colour, the result is the current one after a trip through its own
    // text form. The argument of value_or is evaluated in either case, so that text has to parse
    // every time.
    value = ParseColour(Preferences::GetString(key)).value_or(*ParseColour(ToText(value)));
}

template <class Record>
void Restore(const std::string& key, std::shared_ptr<Record>& value) {
    const std::string current = value ? value->Key() : "";
    const std::string saved = Preferences::GetString(key, current);
    if (saved == current) return;
    auto record = LookUp<Record>(saved);
    // An empty saved key is accepted as it is. Any other must lead to a record that has a key
    // itself, or the current reference stays.
    if (saved.empty() || !record->Key().empty()) value = std::move(record);
}

void Restore(const std::string& key, GDEItemList& value) {
    const std::string current = Join(GDEDataExtensions::GetKeysList(value), ",");
    const std::string saved = Preferences::GetString(key, current);
    if (saved == current) return;
    GDEItemList items = GDEDataExtensions::GetDataList<GDEItemData>(Split(saved, ','));
    // A saved text that yields no items leaves the current list in place.
    if (!items.empty()) value = std::move(items);
}

// Serves bools too, since their promotion to int wins over a conversion to float. Restore then
// reads them as numbers, of which 0 alone is false.
void Save(const std::string& key, int value) {
    Preferences::SetInt(key, value);
}
void Save(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
}
void Save(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}
void Save(const std::string& key, Colour value) {
    Save(key, ToText(value));
}

template <class Record>
void Save(const std::string& key, const std::shared_ptr<Record>& value) {
    Save(key, value ? value->Key() : "");
}

void Save(const std::string& key, const GDEItemList& value) {
    Save(key, Join(GDEDataExtensions::GetKeysList(value), ","));
}

/// A balance stops at the end of its range instead of wrapping round to a debt.
template <class T>
T Saturated(double exact) {
    // The sum comes in as a double, which holds it beyond the range of int: 2147483000 + 1000
    // gives 2147484000, which is cut to 2147483647 before the cast.
    return static_cast<T>(
        std::clamp<double>(exact, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

}  // namespace

template <class T>
Saved<T>& Saved<T>::operator=(T newValue) {
    // An unchanged value causes no write to the preferences.
    if (newValue == value) return *this;
    value = std::move(newValue);
    if (CanBeSaved()) Save(PreferenceKey(), value);
    return *this;
}

// Clang compiles these for every explicit instantiation below, whatever the requirement says, so
// the arithmetic is also kept from the other types here.
template <class T>
Saved<T>& Saved<T>::operator+=(T amount) requires std::is_arithmetic_v<T> {
    if constexpr (std::is_arithmetic_v<T>)
        *this = Saturated<T>(static_cast<double>(value) + amount);
    return *this;
}

template <class T>
Saved<T>& Saved<T>::operator-=(T amount) requires std::is_arithmetic_v<T> {
    if constexpr (std::is_arithmetic_v<T>)
        *this = Saturated<T>(static_cast<double>(value) - amount);
    return *this;
}

template <class T>
void Saved<T>::Load(const Value& written) {
    Read(written, value);
}

template <class T>
void Saved<T>::LoadSaved() {
    T saved = value;
    Restore(PreferenceKey(), saved);
    if (saved == value) return;
    // Only a value that differs from the current one goes through fit, so a written default is
    // never corrected here. With 10 as default and -5 saved, ByDefault gives 0. The assignment
    // goes to value directly and thus saves nothing back.
    if (auto fitted = fit(saved)) value = std::move(*fitted);
}

// The bodies of these members stand in this file, so a field of a type that is not listed would
// fail to link.
template class Saved<bool>;
template class Saved<int>;
template class Saved<float>;
template class Saved<std::string>;
template class Saved<Colour>;
template class Saved<std::shared_ptr<GDEItemData>>;
template class Saved<std::shared_ptr<GDEUnlockTypeData>>;
template class Saved<GDEItemList>;

}  // namespace kerbside
