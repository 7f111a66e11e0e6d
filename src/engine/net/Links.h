#pragma once

#include <string>
#include <vector>

namespace kerbside {

/// Hands addresses to the player's browser. Under test they are only logged and recorded.
class Links {
public:
    /// Opens a web or mail address, or the web form of a store's. Anything else, and the empty
    /// address, opens nothing and gives false.
    static bool Open(const std::string& address);
    /// Shows a folder in the file manager.
    static bool OpenFolder(const std::string& path);

    /// Those of this run, as they were handed over.
    static const std::vector<std::string>& Opened();

    // From `stores` in the project's settings; each ends with a slash.
    static std::string AndroidStorePages();
    static std::string IosStorePages();
};

}  // namespace kerbside
