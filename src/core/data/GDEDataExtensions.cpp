/*
 * Opens the game-data file on first use and answers lookups by key and schema from it. Lookups in
 * the file go through Data, which first makes sure that opening was attempted, and Fill turns a
 * found entry into a record overlaid with saved values.
 */
#include "core/data/GDEDataExtensions.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/storage/GameData.h"

namespace kerbside {
namespace {

struct Store {
    GameData data;
    bool initDataFlag = true;  ///< Until the first attempt to open the file.
};

RunLocal<Store> store;

const GameData& Data() {
    GDEDataExtensions::InitGDEDataManager();
    return store->data;
}

}  // namespace

void GDEDataExtensions::InitGDEDataManager() {
    if (!store->initDataFlag) return;
    // Cleared before the attempt, so a failed opening is logged once and not tried again.
    store->initDataFlag = false;
    if (!store->data.Open("gde_data")) Log::Error("Error initializing!");
}

const Value& GDEDataExtensions::GetDataDictionary() {
    return Data().Table();
}

bool GDEDataExtensions::ExistKey(const std::string& key) {
    if (GetDataDictionary().Find(key)) return true;
    Log::Error("Null Item Of Target Key:{}", key);
    return false;
}

std::vector<std::string> GDEDataExtensions::GetKeysList(const std::string& schema) {
    return Data().Keys(schema);
}

bool GDEDataExtensions::Fill(IGDEData& record, const std::string& key, const char* schema) {
    if (const Value* entry = Data().Find(key, schema)) {
        record.LoadFromDict(key, *entry);
        return true;
    }
    record.LoadFromSavedData(key);
    // Cleared last, because the saved values are looked up under the key; once empty, it marks the
    // record as missing and makes CanBeSaved false.
    record.key.clear();
    return false;
}

int GDEDataExtensions::IndexOf(const std::vector<std::string>& keys, const std::string& key) {
    if (key.empty()) {
        Log::Error("Data Key is null");
        return -1;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        // The first of several equal keys wins.
        if (keys[i] == key) return static_cast<int>(i);
        if (keys[i].empty()) Log::Error("Error : list[{}] is null!", i);
    }
    return -1;
}

}  // namespace kerbside
