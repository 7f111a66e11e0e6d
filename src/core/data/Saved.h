#pragma once

#include <type_traits>

#include "core/data/IGDEData.h"

namespace kerbside {

/// A record's field that reads like a T, and is saved on the device whenever it is given a new value.
/// Saved.cpp lists the kinds of T.
template <class T>
class Saved final : public RecordField {
public:
    using RecordField::RecordField;

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    /// For a reference to another record.
    const T& operator->() const { return value; }

    Saved& operator=(T newValue);
    Saved& operator=(const Saved& other) { return *this = other.value; }
    Saved& operator+=(T amount) requires std::is_arithmetic_v<T>;
    Saved& operator-=(T amount) requires std::is_arithmetic_v<T>;

private:
    void Load(const Value& written) override;
    void LoadSaved() override;

    T value{};
};

}  // namespace kerbside
