/*
 * Turns a message into one bounded log line: it is cut, cleared of concealed texts, cut again,
 * freed of control characters and stamped with the time. The debug switch and the concealed texts
 * last for a run.
 */
#include "promotion/PromotDebug.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace kerbside::PromotDebug {
namespace {

constexpr size_t maxLength = 1500;

RunLocal<bool> _showDebugLog;
RunLocal<std::set<std::string>> secrets;

}  // namespace

bool showDebugLog() {
    return *_showDebugLog;
}
void SetDebug(bool on) {
    *_showDebugLog = on;
}
void Conceal(const std::string& secret) {
    secrets->insert(secret);
}

std::string AppendTime(std::string_view message) {
    return fmt::format("{} -> Time:{:.2f}", message, Time::Real());
}

void Write(bool isError, std::string message) {
    // The second cut also removes any secret that the first has cut in two.
    message.resize(std::min(message.size(), 2 * maxLength));
    for (const std::string& secret : *secrets) {
        // The stars keep the length, so a secret of at most 1500 bytes that was cut at byte 3000
        // still starts beyond 1500.
        message = ReplaceAll(message, secret, std::string(secret.size(), '*'));
    }
    message.resize(std::min(message.size(), maxLength));
    // Taken as signed, the bytes of non-ASCII UTF-8 text would count as less than a space.
    std::ranges::replace_if(
        message, [](unsigned char c) { return c < ' '; }, ' ');
    kerbside::Log::Write(isError ? kerbside::Log::Level::Error : kerbside::Log::Level::Information,
                         AppendTime(message));
}

}  // namespace kerbside::PromotDebug
