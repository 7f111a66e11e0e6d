#pragma once

#include <string>
#include <vector>

namespace kerbside {

class RecordField;
class Value;

/// A record of the game-data file, overlaid with what this device has saved. Records are handed out
/// as shared pointers; every lookup makes a new one, which does not see later writes to another.
class IGDEData {
public:
    explicit IGDEData(std::string key = {}) : key(std::move(key)) {}
    virtual ~IGDEData() = default;
    IGDEData(const IGDEData&) = delete;

    /// Empty for a record that the data file lacks.
    const std::string& Key() const { return key; }

    virtual void LoadFromDict(const std::string& recordKey, const Value& entry);
    virtual void LoadFromSavedData(const std::string& recordKey);

private:
    friend class GDEDataExtensions;
    friend class RecordField;

    std::string key;
    std::vector<RecordField*> fields;
};

/// One named value of a record.
class RecordField {
public:
    RecordField(IGDEData* record, const char* name);
    RecordField(const RecordField&) = delete;

    virtual void Load(const Value& written) = 0;
    virtual void LoadSaved() = 0;

    const char* const name;

protected:
    ~RecordField() = default;

    /// The preference that holds it, such as "level3_nowStars".
    std::string PreferenceKey() const { return record.key + "_" + name; }
    bool CanBeSaved() const { return !record.key.empty(); }

private:
    IGDEData& record;
};

}  // namespace kerbside
