/*
 * Turns stored text entries back into field values. SetExData finds each entry's field by name,
 * Apply picks a parser by the entry's stored type, and Store writes the result if the field has
 * exactly that type. The two vector methods are a separate text form, for subclasses that keep
 * several vectors in one string.
 */
#include "level/mission/EasyPrefabExData.h"

#include <stdexcept>

#include "engine/scene/TypeInfo.h"

namespace kerbside {

namespace {

template <class T>
bool Store(Object& target, const FieldInfo& field, const std::optional<T>& value) {
    // Both checks come before the write, so a field keeps its earlier value when the entry is
    // unreadable or of another type.
    if (!value || *field.valueType != typeid(T)) return false;
    field.Set(&target, ToValue(*value));
    return true;
}

/// Fails only for an entry of type T, or a list of T, that does not fit the field.
template <class T>
bool ApplyAs(Object& target, const FieldInfo& field, const EasyPrefabsStringData& entry,
             EasyPrefabExData::ParseMethod<T> parse) {
    if (entry.type == storedTypeName<T>) return Store(target, field, parse(entry.value));
    if (entry.type != EasyPrefabExData::ListTypeName<T>()) return true;
    return Store(target, field, EasyPrefabExData::StringToList(entry.value, parse));
}

/// Entries of other types, such as enumerations, are left to the subclass that stored them.
bool Apply(Object& target, const FieldInfo& field, const EasyPrefabsStringData& entry) {
    // Text needs no parsing, so an empty string is a valid value here.
    if (entry.type == storedTypeName<std::string>) {
        return Store(target, field, std::optional(entry.value));
    }
    // An entry matches at most one of the three types, and the other calls return true, so false
    // means that the matching one failed. "List.System.Int32" with "1, 2" fills a list of int,
    // while "1,x" fails as a whole.
    return ApplyAs(target, field, entry, ParseBool) && ApplyAs(target, field, entry, ParseFloat) &&
           ApplyAs(target, field, entry, ParseInt);
}

}  // namespace

void EasyPrefabExData::Describe(TypeInfo<EasyPrefabExData>& type) {
    type.Property("dataList", &EasyPrefabExData::dataList)
        .Method("GetExData", &EasyPrefabExData::GetExData)
        .Method("SetExData", &EasyPrefabExData::SetExData);
}

void EasyPrefabExData::SetExData(const ExData& list) {
    for (const EasyPrefabsStringData& entry : list) {
        const FieldInfo* field = GetType().FindField(entry.Name);
        // An unknown or read-only field is only worth a note in the log, and the remaining entries
        // are still applied.
        if (!field || !field->isWritable) {
            Log::Info("{} didn't have a field :({})", Name(), entry.Name);
        } else if (!Apply(*this, *field, entry)) {
            Log::Error("{} -> Field Name {} Set Value Error  -> type {} ->value  {}", Name(),
                       entry.Name, entry.type, entry.value);
        }
    }
}

// No vectors give an empty text, which DeserializeVector3Array refuses, so a caller has to test
// for that first, as EscortNode::SetPosition does.
std::string EasyPrefabExData::SerializeVector3Array(const std::vector<Vec3>& vectors) {
    std::vector<std::string> parts;
    parts.reserve(vectors.size());
    for (const Vec3& vector : vectors) {
        parts.push_back(Join({ToText(vector.x), ToText(vector.y), ToText(vector.z)}, " "));
    }
    return Join(parts, "|");
}

std::vector<Vec3> EasyPrefabExData::DeserializeVector3Array(std::string_view text) {
    std::vector<Vec3> vectors;
    for (const std::string& part : Split(text, '|')) {
        const std::vector<std::string> pieces = Split(part, ' ');
        // "1.5 0 -2|0 90 0" gives two vectors, while a part such as "1 2" throws.
        if (pieces.size() != 3) {
            throw std::invalid_argument(fmt::format(
                "component count mismatch. Expected 3 components but got {}", pieces.size()));
        }
        Vec3& vector = vectors.emplace_back();
        for (int i = 0; i < 3; ++i) {
            const std::optional<float> number = ParseFloat(pieces[i]);
            if (!number) throw std::invalid_argument(fmt::format("'{}' is no number", pieces[i]));
            vector[i] = *number;
        }
    }
    return vectors;
}

}  // namespace kerbside
