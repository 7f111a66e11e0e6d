#pragma once

#include <string>
#include <vector>

#include "bake/models/Scope.h"

namespace kerbside::bake {

/// Reads one entry of a `shapes` list, and keeps track of the keys that mean something to it.
class Item {
public:
    Item(const Value& written, Scope& scope);
    /// Reads on where `other` has got to, in another scope.
    Item(const Item& other, Scope& scope)
        : scope(scope), written(other.written), read(other.read) {}

    bool Has(std::string_view key) const { return written.Find(key) != nullptr; }
    /// Not evaluated; none if the key is missing.
    const Value& Raw(std::string_view key);
    /// Evaluated. The key must be there.
    Value operator[](std::string_view key);
    Value Get(std::string_view key, Value fallback);
    float Number(std::string_view key, float fallback) { return Get(key, fallback).AsFloat(); }
    int Count(std::string_view key, int fallback, int least);
    bool Flag(std::string_view key) { return Number(key, 0) != 0; }
    std::string Word(std::string_view key, std::string fallback = {});

    /// Fails on a key that nothing has read.
    void RejectUnread() const;
    [[noreturn]] void Fail(std::string_view problem) const { written.Fail(problem); }

    Scope& scope;

private:
    const Value& written;
    std::vector<bool> read;
};

/// Rounded down; fails below `least`, and on a count that can only be a slip.
int ReadCount(const Value& value, int least);
/// The direction that a word such as "front" or "up" stands for; `where` is blamed for another.
Vec3 DirectionNamed(const std::string& word, const Value& where);
/// 0, 1 or 2 for "x", "y" or "z".
int AxisNamed(const std::string& word, const Value& where);
/// Turns what was drawn in the plane z = 0, facing -Z, to face along one of the axes.
Mat4 FacingFrame(Vec3 direction);
/// A list's items, or the value alone.
std::vector<Value> OneOrMany(const Value& value);

}  // namespace kerbside::bake
