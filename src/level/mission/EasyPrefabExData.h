#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "level/mission/EasyPrefabsStringData.h"

namespace kerbside {

/// How stored levels name the type of a value.
template <class T>
inline constexpr std::nullptr_t storedTypeName = nullptr;
template <>
inline constexpr std::string_view storedTypeName<bool> = "System.Boolean";
template <>
inline constexpr std::string_view storedTypeName<float> = "System.Single";
template <>
inline constexpr std::string_view storedTypeName<int> = "System.Int32";
template <>
inline constexpr std::string_view storedTypeName<std::string> = "System.String";

/// A component whose settings a node list can store as text and give back to its described fields.
class EasyPrefabExData : public Component {
public:
    using ExData = std::vector<EasyPrefabsStringData>;
    template <class T>
    using ParseMethod = std::optional<T> (*)(std::string_view);

    ExData dataList;

    static void Describe(TypeInfo<EasyPrefabExData>& type);

    /// Refills `dataList`. An override calls this first and then registers its own fields.
    virtual void GetExData() { dataList.clear(); }
    /// An entry that does not fit is logged and skipped.
    virtual void SetExData(const ExData& list);

    template <class T>
    void RegisterValue(const T& value, std::string name) {
        dataList.push_back({std::move(name), std::string(storedTypeName<T>), ValueText(value)});
    }

    template <class T>
    void RegisterListValue(const std::vector<T>& list, std::string name) {
        dataList.push_back({std::move(name), ListTypeName<T>(), ListToString(list)});
    }

    template <class T>
    static std::string ListTypeName() {
        return std::string("List.").append(storedTypeName<T>);
    }

    template <class T>
    static std::string ListToString(const std::vector<T>& list) {
        std::vector<std::string> texts;
        texts.reserve(list.size());
        for (const T value : list) texts.push_back(ValueText(value));
        return Join(texts, ",");
    }

    /// None when an element is unreadable.
    template <class T>
    static std::optional<std::vector<T>> StringToList(std::string_view text, ParseMethod<T> parse) {
        std::vector<T> list;
        if (text.empty()) return list;
        for (const std::string& part : Split(text, ',')) {
            const std::optional<T> value = parse(Trim(part));
            if (!value) return std::nullopt;
            list.push_back(*value);
        }
        return list;
    }

    /// Logs an error and gives the first member when the text names none.
    template <class E>
    static E GetEnumValue(std::string_view text) {
        const std::optional<E> member = ParseEnum<E>(text);
        if (!member) Log::Error("Parse Error:no member is named '{}'", text);
        return member.value_or(E{});
    }

    /// As in "1.5 0 -2|0 90 0".
    static std::string SerializeVector3Array(const std::vector<Vec3>& vectors);
    /// Throws std::invalid_argument for a text of any other form, the empty one included.
    static std::vector<Vec3> DeserializeVector3Array(std::string_view text);

private:
    template <class T>
    static std::string ValueText(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return std::string(EnumName(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ToText(value);
        } else {
            return value;
        }
    }
};

}  // namespace kerbside
