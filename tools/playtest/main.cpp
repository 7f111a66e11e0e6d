/*
 * Runs each script named on the command line in a session of its own and reports through the exit
 * code: 0 when all pass, 1 when one fails, 2 when none is named.
 */
#include <fstream>

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "playtest/Language.h"

using namespace kerbside;
using namespace kerbside::playtest;

namespace {

bool RunScript(const std::string& file, const std::optional<std::filesystem::path>& home) {
    std::ifstream script(file);
    if (!script) {
        fmt::print("cannot read {}\n", file);
        return false;
    }
    Session session(home);
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            Language::Get().Execute(session, Line(text));
        } catch (const std::exception& error) {
            fmt::print("{}:{}: {}\n    {}\n\n", file, number, Trim(text), error.what());
            Language::Get().Dump();
            return false;
        }
    }
    // Quitting can fail too, so a script whose lines have all passed may still count as failed.
    try {
        session.Finish();
    } catch (const Failure& error) {
        fmt::print("{}: while quitting\n    {}\n", file, error.what());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> home;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        // A --home with nothing after it is taken for a script's name.
        if (std::string_view(argv[i]) == "--home" && i + 1 < argc) {
            home = std::filesystem::absolute(argv[++i]);
        } else {
            scripts.emplace_back(argv[i]);
        }
    }
    if (scripts.empty()) {
        fmt::print(stderr, "usage: playtest [--home DIR] SCRIPT...\n");
        return 2;
    }
    bool passed = true;
    // The &= does not short-circuit, so later scripts still run after one has failed.
    for (const std::string& script : scripts) passed &= RunScript(script, home);
    return passed ? 0 : 1;
}
