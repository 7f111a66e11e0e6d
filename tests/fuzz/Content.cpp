// Content files, which designers and modders write by hand: parsed, read as every kind of value,
// and written back as the authoring tools do.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Yaml.h"

namespace kerbside {
namespace {

void ReadEverywhere(const Value& value) {
    for (const auto read :
         {+[](const Value& v) { v.AsBool(); }, +[](const Value& v) { v.AsInt(); },
          +[](const Value& v) { v.AsDouble(); }, +[](const Value& v) { v.AsVec3(); },
          +[](const Value& v) { v.AsColour(); }}) {
        try {
            read(value);
        } catch (const ContentError&) {
        }
    }
    if (value.IsList()) {
        for (const Value& item : value.Items()) ReadEverywhere(item);
    } else if (value.IsMap()) {
        for (const auto& entry : value.Entries()) ReadEverywhere(entry.value);
    }
}

/// UTF-8, strictly, and free of control characters other than tabs and line breaks, which may be
/// a carriage return and a line feed.
bool IsPlainText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto byte = [&](size_t offset) {
            return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0;
        };
        const unsigned char lead = byte(0);
        const auto follows = [&](size_t count) {
            for (size_t offset = 1; offset <= count; ++offset) {
                if ((byte(offset) & 0xC0) != 0x80) return false;
            }
            return true;
        };
        size_t length = 1;
        if (lead < 0x80) {
            const bool isBreak = lead == '\n' || (lead == '\r' && byte(1) == '\n');
            if ((lead < 0x20 || lead == 0x7F) && lead != '\t' && !isBreak) return false;
        } else if (lead >= 0xC2 && lead <= 0xDF && follows(1)) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF && follows(2) &&
                   !(lead == 0xE0 && byte(1) < 0xA0) && !(lead == 0xED && byte(1) >= 0xA0)) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4 && follows(3) &&
                   !(lead == 0xF0 && byte(1) < 0x90) && !(lead == 0xF4 && byte(1) >= 0x90)) {
            length = 4;
        } else {
            return false;
        }
        at += length;
    }
    return true;
}

}  // namespace
}  // namespace kerbside

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Value parsed;
    try {
        parsed = yaml::Parse(text, "fuzz.yaml");
    } catch (const ContentError&) {
        return 0;
    }
    ReadEverywhere(parsed);
    // The writer puts U+FFFD in place of what content files must not hold.
    if (!IsPlainText(text)) return 0;
    const std::string written = yaml::Format(parsed);
    try {
        if (yaml::Parse(written, "written.yaml") == parsed) return 0;
        std::fprintf(stderr, "It reads otherwise when written as:\n%s\n", written.c_str());
    } catch (const ContentError& error) {
        std::fprintf(stderr, "%s, written as:\n%s\n", error.what(), written.c_str());
    }
    std::abort();
    return 0;
}
