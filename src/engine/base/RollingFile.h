#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace kerbside {

/// A file of lines that stays bounded: when it is full it becomes NAME.old and starts again. Lines
/// that cannot be written are dropped.
class RollingFile {
public:
    explicit RollingFile(std::filesystem::path path, long maxBytes = 1 << 20);

    void WriteLine(std::string_view line);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::filesystem::path path;
    long maxBytes;
    std::unique_ptr<std::FILE, Closer> file;
};

}  // namespace kerbside
