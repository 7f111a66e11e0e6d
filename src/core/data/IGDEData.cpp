/*
 * Fills a record in two passes, the file's values first and the saved ones on top, over the fields
 * that registered themselves at construction.
 */
#include "core/data/IGDEData.h"

#include "engine/base/Value.h"

namespace kerbside {

void IGDEData::LoadFromDict(const std::string& recordKey, const Value& entry) {
    key = recordKey;
    for (RecordField* field : fields) {
        if (const Value* written = entry.Find(field->name)) field->Load(*written);
    }
    LoadFromSavedData(recordKey);
}

void IGDEData::LoadFromSavedData(const std::string& recordKey) {
    // Set first, since the fields build their preference names from it.
    key = recordKey;
    for (RecordField* field : fields) field->LoadSaved();
}

RecordField::RecordField(IGDEData* record, const char* name) : name(name), record(*record) {
    record->fields.push_back(this);
}

}  // namespace kerbside
