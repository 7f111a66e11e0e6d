#pragma once

#include <type_traits>

#include "core/data/IGDEData.h"
#include "core/data/Plausible.h"

namespace kerbside {

/// A record's field that reads like a T, and is saved on the device whenever it is given a new
/// value. Saved.cpp lists the kinds of T.
template <class T>
class Saved final : public RecordField {
public:
    using Check = bool (*)(const T&);

    /// A saved value that fails the check counts as absent, like one of the wrong type or the key
    /// of no record.
    Saved(IGDEData* record, const char* name, Check isPlausible = plausible::ByDefault)
        : RecordField(record, name), isPlausible(isPlausible) {}

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    /// For a reference to another record.
    const T& operator->() const { return value; }

    Saved& operator=(T newValue);
    Saved& operator=(const Saved& other) {
        if (this != &other) *this = other.value;
        return *this;
    }
    Saved& operator+=(T amount) requires std::is_arithmetic_v<T>;
    Saved& operator-=(T amount) requires std::is_arithmetic_v<T>;

private:
    void Load(const Value& written) override;
    void LoadSaved() override;

    const Check isPlausible;
    T value{};
};

}  // namespace kerbside
