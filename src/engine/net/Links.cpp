/*
 * Turns addresses into a form that a desktop browser understands and passes them to xdg-open. Open
 * rewrites or refuses an address through WebForm, while OpenFolder only checks that the folder
 * exists. Both end in HandOver, which records the target before the launch mode decides whether a
 * process is started.
 */
#include "engine/net/Links.h"

#include <array>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/Project.h"

namespace kerbside {
namespace {

RunLocal<std::vector<std::string>> opened;

std::string StoreOrigin(std::string_view store) {
    return "https://" + Project::Current().settings["stores"][store].AsText();
}

/// Empty for an address that is not to be opened.
std::string WebForm(const std::string& address) {
    // The parameter is unsigned because a signed char would make the bytes of UTF-8 text negative,
    // and so count them as control characters.
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' ' || c == 0x7f; }))
        return {};
    const size_t colon = address.find(':');
    if (colon == std::string::npos) return {};
    const std::string scheme = ToLower(address.substr(0, colon));
    const std::string rest = ReplaceAll(address.substr(colon + 1), " ", "%20");
    if (scheme == "mailto") return scheme + ":" + rest;
    if (!rest.starts_with("//")) return {};
    if (scheme == "http" || scheme == "https") return scheme + ":" + rest;
    if (scheme == "itms") return "https:" + rest;
    if (scheme != "market") return {};
    return Links::AndroidStorePages() +
           ReplaceAll(rest.substr(2), "search?q=pub:", "developer?id=");
}

bool HandOver(std::string target) {
    Log::Info("Opening {}", target);
    opened->push_back(target);
    if (Launch::Current().mode != Launch::Mode::Play) return true;

    std::string program = "xdg-open";
    // The array must end with a null pointer, and its entries point into the two local strings,
    // which outlive the spawn call.
    const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Error("Links cannot be opened without {}", program);
        return false;
    }
    // Somebody must wait for the child, or it would stay a zombie; a detached thread does so
    // without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool Links::Open(const std::string& address) {
    const std::string target = WebForm(address);
    if (target.empty() && !address.empty())
        Log::Error("Refused a link that is no web or store address");
    return !target.empty() && HandOver(target);
}

bool Links::OpenFolder(const std::string& path) {
    // The overloads that take an error code report failure through it instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored) &&
           HandOver(std::filesystem::absolute(path, ignored));
}

const std::vector<std::string>& Links::Opened() {
    return *opened;
}
std::string Links::AndroidStorePages() {
    return StoreOrigin("android") + "/store/apps/";
}
std::string Links::IosStorePages() {
    return StoreOrigin("ios") + "/";
}

}  // namespace kerbside
