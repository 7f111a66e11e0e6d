// What the game finds on the device: the preferences database as a whole, and the texts stored in
// it that the game reads as numbers, flags and colours.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Strings.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/storage/PreferenceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseBool(text);
    ParseInt(text);
    if (const auto number = ParseFloat(text); number && !std::isfinite(*number)) std::abort();
    if (const auto number = ParseDouble(text); number && !std::isfinite(*number)) std::abort();
    ParseColour(text);
    Split(text, ',');

    static const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "preferences.db";
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));
    PreferenceFile file(path);
    const StoredValues values = file.Load();
    std::set<std::string> keys;
    for (const auto& [key, value] : values) keys.insert(key);
    file.Save(values, keys);
    return 0;
}
