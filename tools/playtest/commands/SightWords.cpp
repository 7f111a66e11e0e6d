#include <memory>

#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Display.h"
#include "playtest/KerbRun.h"
#include "playtest/Language.h"
#include "playtest/Sightline.h"
#include "playtest/driver/TestDriver.h"

namespace kerbside::playtest {
namespace {

constexpr float kmh = 1 / 3.6f;

/// The count of the frames in which scenery hides the vehicle's middle, since `sight on`.
struct Tally {
    Sightline sightline;
    std::string worstShot;  ///< Where the frame that hides most of the vehicle goes, if anywhere.
    int worst = 0;
    std::string worstCover;  ///< What hid the middle then.
    int frames = 0;
    int covered = 0;
    int fromInside = 0;

    void Count() {
        if (!Sightline::IsMeasurable()) return;
        const Sightline::Sight sight = sightline.Look();
        ++frames;
        if (!sight.middleCovered) return;
        ++covered;
        if (sight.fromInside) ++fromInside;
        // Scenery seen in the way is worse than scenery around the camera, whose back is unseen.
        const int score = 2 * sight.pointsCovered + (sight.fromInside ? 0 : 1);
        if (score <= worst) return;
        worst = score;
        worstCover = fmt::format("{} ({})", sight.cover->Path(), sight.cover->GetModel()->Name());
        if (!worstShot.empty() &&
            !files::Write(worstShot, EncodePng(PerRun<Display>().Capture()))) {
            throw Failure("cannot write " + worstShot);
        }
    }

    double Percent() const { return frames == 0 ? 0 : 100.0 * covered / frames; }
};

std::shared_ptr<Tally> tally;

/// `sight on [FILE.png]`, `sight off`, `sight below PERCENT`: the last two print the count.
void Sight(Session& session, Line& line) {
    if (line.Accept("on")) {
        tally = std::make_shared<Tally>();
        if (!line.AtEnd()) tally->worstShot = line.Word();
        session.afterFrame = [counting = tally] { counting->Count(); };
        return;
    }
    if (!tally) throw Failure("the sight is not being measured");
    const bool bounded = line.Accept("below");
    if (!bounded && !line.Accept("off")) throw Failure("expected on, off or below");
    const double limit = bounded ? line.Number() : 100;
    fmt::print(
        "sight: {} frames, {} with the vehicle's middle covered ({:.2f}%), {} from inside{}\n",
        tally->frames, tally->covered, tally->Percent(), tally->fromInside,
        tally->worstCover.empty() ? "" : "; the most by " + tally->worstCover);
    if (bounded && tally->frames == 0) throw Failure("no frame showed the vehicle under control");
    if (bounded && tally->Percent() >= limit) {
        throw Failure(fmt::format("scenery covered the vehicle in {:.2f}% of frames, not under {}%",
                                  tally->Percent(), limit));
    }
    session.afterFrame = nullptr;
    tally.reset();
}

/// `kerb SECONDS KMH [GAP]`: along the kerb on the right, the vehicle's side GAP metres from it.
void Kerb(Session& session, Line& line) {
    const double seconds = line.Number();
    const float speed = static_cast<float>(line.Number()) * kmh;
    const float gap = line.AtEnd() ? 0.4f : static_cast<float>(line.Number());
    KerbRun run(speed, gap);
    const bool ended = session.RunUntil(
        [&] {
            if (TestDriver::IsLevelOver()) return true;
            run.Drive();
            return false;
        },
        seconds);
    if (ended) throw Failure("the level ended on the kerb");
}

}  // namespace

void AddSightWords(Language& language) {
    language.commands["sight"] = Sight;
    language.commands["kerb"] = Kerb;
}

}  // namespace kerbside::playtest
