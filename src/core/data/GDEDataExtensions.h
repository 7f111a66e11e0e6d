#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/IGDEData.h"
#include "engine/base/Value.h"

namespace kerbside {

/// Looks records up in the game-data file. T is a record class.
class GDEDataExtensions {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    /// Opens the file, at most once a run; every lookup does this first.
    static void InitGDEDataManager();
    static const Value& GetDataDictionary();

    /// Logs an error when it does not.
    static bool ExistKey(const std::string& key);

    /// In the file's order.
    static std::vector<std::string> GetKeysList(const std::string& schema);
    template <class T>
    static std::vector<std::string> GetKeysList() {
        return GetKeysList(T::schema);
    }
    template <class T>
    static std::vector<std::string> GetKeysList(const List<T>& records) {
        std::vector<std::string> keys;
        for (const auto& record : records) keys.push_back(record ? record->Key() : "");
        return keys;
    }

    /// Always hands out a fresh record; its key is empty when the result is false.
    template <class T>
    static bool TryGetCustom(const std::string& key, std::shared_ptr<T>& record) {
        auto fresh = std::make_shared<T>();
        const bool found = Fill(*fresh, key, T::schema);
        record = std::move(fresh);
        return found;
    }
    /// A fresh record, or null.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::string& key) {
        std::shared_ptr<T> record;
        return TryGetCustom(key, record) ? record : nullptr;
    }
    /// The list's own entry, or null.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const List<T>& list, const std::string& key) {
        const int index = GetElementIndex(list, key);
        return index < 0 ? nullptr : list[static_cast<size_t>(index)];
    }
    template <class T>
    static bool TryGetCustom(const List<T>& list, const std::string& key,
                             std::shared_ptr<T>& record) {
        record = TryGetCustom(list, key);
        return record != nullptr;
    }

    /// Fresh records; keys that name none are skipped.
    template <class T>
    static List<T> GetDataList(const std::vector<std::string>& keys) {
        List<T> records;
        for (const std::string& key : keys) {
            if (auto record = TryGetCustom<T>(key)) records.push_back(std::move(record));
        }
        return records;
    }
    template <class T>
    static List<T> GetDataList(const std::string& schema = T::schema) {
        return GetDataList<T>(GetKeysList(schema));
    }

    /// -1 when no entry has that key.
    template <class T>
    static int GetElementIndex(const List<T>& list, const std::string& key) {
        return IndexOf(GetKeysList(list), key);
    }
    template <class T>
    static int GetElementIndex(const List<T>& list, const std::shared_ptr<T>& record) {
        return GetElementIndex(list, record ? record->Key() : "");
    }

    static bool IsNullOrEmpty(const std::shared_ptr<const IGDEData>& record) {
        return !record || record->Key().empty();
    }

private:
    static bool Fill(IGDEData& record, const std::string& key, const char* schema);
    static int IndexOf(const std::vector<std::string>& keys, const std::string& key);
};

}  // namespace kerbside
