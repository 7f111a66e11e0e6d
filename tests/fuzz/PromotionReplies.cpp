// The promotion server's replies, as ServerConnector reads them, and what the game then takes from
// the games they describe.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "promotion/protocol/JsonCustom.h"
#include "promotion/protocol/Replies.h"

namespace kerbside {
namespace {

// Runs the getters on whatever values the reply carried and drops their results; the one answer
// judged is the cache file name.
void Examine(const PromotGames& games) {
    for (const PromotGame& game : games) {
        // A list entry may be null, and the calls below need a game.
        if (!game) continue;
        game->ToString();
        game->GetRatingValueShowString();
        game->GetRatingCountShowString();
        game->GetInstallCountShowString();
        game->GetResource(PromotResourceType::Icon, false);
        for (const PromotResponseBodyResourceInfo& resource : game->resources) {
            resource.ToString();
            // The name becomes a file in a folder that other applications share.
            const std::string name = resource.GetCacheFileName();
            // A name such as "a..b" passes: only a separator, or a whole name of one or two dots,
            // would lead out of the folder or stand for a folder.
            if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
                std::abort();
            }
        }
    }
}

// Repairs a parsed reply before handing it on, so Examine meets repaired replies only. Text that
// does not parse gives an empty optional, which is no failure here.
template <class Reply>
std::optional<Reply> Read(const std::string& text) {
    std::optional<Reply> reply = JsonCustom::ToObject<Reply>(text);
    if (reply) reply->CheckAndFixNullError();
    return reply;
}

}  // namespace
}  // namespace kerbside

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    // Built from pointer and length, so zero bytes inside the input stay part of the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    Read<PromotResponseBodyMessage>(text);
    Read<PromotResponseBodyPromotFlag>(text);
    if (const auto reply = Read<PromotResponseBodyOnPromotGames>(text)) {
        Examine(reply->inner_games);
        Examine(reply->ext_games);
    }
    if (const auto reply = Read<PromotResponseBodyUnPromotGames>(text)) Examine(reply->games);
    if (const auto reply = Read<PromotResponseBodyAdditionPromotGames>(text)) {
        Examine(reply->results);
    }
    return 0;
}
