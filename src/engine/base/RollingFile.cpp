/*
 * Appends lines to a file that, once it has reached its size limit, is renamed to .old in place of
 * the earlier one and started afresh.
 */
#include "engine/base/RollingFile.h"

namespace kerbside {

RollingFile::RollingFile(std::filesystem::path path, long maxBytes)
    : path(std::move(path)), maxBytes(maxBytes) {}

void RollingFile::WriteLine(std::string_view line) {
    std::error_code ignored;
    // Checked before writing, so the last line may go past the limit.
    if (file && std::ftell(file.get()) >= maxBytes) {
        file.reset();
        std::filesystem::rename(path, path.string() + ".old", ignored);
    }
    if (!file) {
        std::filesystem::create_directories(path.parent_path(), ignored);
        file.reset(std::fopen(path.c_str(), "ae"));
        if (!file) return;
    }
    std::fwrite(line.data(), 1, line.size(), file.get());
    std::fputc('\n', file.get());
    // Flushed so that a later crash does not lose the line.
    std::fflush(file.get());
}

}  // namespace kerbside
