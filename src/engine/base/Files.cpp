/*
 * Wraps file system calls so that failure comes back as an empty result, false or an error code.
 * Both listings share one walk, and writing goes through a draft that replaces the target only
 * when complete.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace kerbside::files {
namespace fs = std::filesystem;

namespace {

template <class Iterator>
std::vector<fs::path> RegularFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    // An error yields the end iterator, so a missing folder gives an empty list, and a later
    // failure ends the walk with what was found.
    for (Iterator entry(folder, error); entry != Iterator{}; entry.increment(error)) {
        if (entry->is_regular_file(error)) found.push_back(entry->path());
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool Write(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);

    // Beside the target, so the rename stays within one folder; the process number keeps two
    // processes off each other's draft.
    const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, as buffered bytes may fail to be written only here.
    stream.close();
    if (stream) fs::rename(draft, file, error);
    if (stream && !error) return true;
    fs::remove(draft, error);
    return false;
}

std::error_code ProvideFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The probe's result replaces any error from making the folder: what counts is whether it can
    // be listed now.
    const fs::directory_iterator probe(folder, error);
    return error;
}

std::vector<fs::path> List(const fs::path& folder) {
    return RegularFiles<fs::directory_iterator>(folder);
}

std::vector<fs::path> ListTree(const fs::path& folder, std::string_view extension) {
    auto found = RegularFiles<fs::recursive_directory_iterator>(folder);
    std::erase_if(found, [&](const fs::path& file) { return file.extension() != extension; });
    return found;
}

std::string NameBelow(const fs::path& folder, const fs::path& file) {
    // Only the last extension goes: props/lamp.old.yaml below props is lamp.old.
    return file.lexically_relative(folder).replace_extension().generic_string();
}

std::optional<int64_t> LastAccessSeconds(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return status.st_atime;
}

fs::path ProgramPath() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

}  // namespace kerbside::files
