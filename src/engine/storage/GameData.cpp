/*
 * Loads a data file into a table of checked records, then answers lookups by key and schema. Open
 * parses the document, passes over the schema descriptions, checks each record against its own and
 * swaps the table in at the end; a ContentError on the way is logged and becomes false.
 */
#include "engine/storage/GameData.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Yaml.h"

namespace kerbside {
namespace {

const std::string schemaMember = "_gdeSchema";

bool HasSchema(const Value& record, std::string_view schema) {
    return record[schemaMember].AsText() == schema;
}

void Check(const Value& record, const Value& document) {
    const Value& schema = record[schemaMember];
    // A record of schema "Car" is described by the document's member "_gdeSchema_Car".
    const Value* description = document.Find(schemaMember + "_" + schema.AsText());
    // Fail must not return here, as the description is dereferenced below.
    if (!description) schema.Fail(fmt::format("unknown schema '{}'", schema.AsText()));
    for (const auto& [field, value] : record.Entries()) {
        // Only names are checked: a missing field or a value of another kind passes.
        if (field != schemaMember && !description->Find(field)) {
            value.Fail(fmt::format("{} has no field '{}'", schema.AsText(), field));
        }
    }
}

}  // namespace

bool GameData::Open(const std::string& name) try {
    const auto file = Resources::Locate("data/" + name + ".json");
    if (!file) throw ContentError({}, fmt::format("there is no data file '{}'", name));

    // JSON is YAML too, and read as such every value knows its line.
    const Value document = yaml::Load(*file);
    if (!document.IsMap()) document.Fail("the game data holds no records");
    Value records = Value::Map();
    for (const auto& [key, record] : document.Entries()) {
        if (key.starts_with(schemaMember + "_")) continue;
        if (!record.IsMap()) record.Fail(fmt::format("'{}' is not a record", key));
        Check(record, document);
        records.Entries().push_back({key, record});
    }
    // Reached only once every record has passed, so a failure never leaves part of a file in the
    // table.
    table = std::move(records);
    return true;
} catch (const ContentError& error) {
    Log::Fault("{}", error.what());
    return false;
}

const Value* GameData::Find(std::string_view key, std::string_view schema) const {
    const Value* record = table.Find(key);
    return record && HasSchema(*record, schema) ? record : nullptr;
}

std::vector<std::string> GameData::Keys(std::string_view schema) const {
    std::vector<std::string> keys;
    for (const auto& [key, record] : table.Entries()) {
        if (HasSchema(record, schema)) keys.push_back(key);
    }
    return keys;
}

}  // namespace kerbside
