#pragma once

#include <optional>
#include <type_traits>

#include "core/data/IGDEData.h"
#include "core/data/Plausible.h"

namespace kerbside {

/// A record's field that reads like a T, and is saved on the device whenever it is given a new
/// value. Saved.cpp lists the kinds of T.
template <class T>
class Saved final : public RecordField {
public:
    /// What the field takes of a saved value; see Plausible.h.
    using Fit = std::optional<T> (*)(const T&);

    /// A saved value that the field does not take counts as absent, like text for a number or the
    /// key of no record.
    Saved(IGDEData* record, const char* name, Fit fit = plausible::ByDefault)
        : RecordField(record, name), fit(fit) {}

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

    const Fit fit;
    T value{};
};

}  // namespace kerbside
