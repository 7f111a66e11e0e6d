/*
 * Saves the display's picture as a PNG, switches the drawing of unseen frames and changes the
 * screen's size. The last two are also kept for later launches.
 */
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Display.h"
#include "playtest/Language.h"

namespace kerbside::playtest {
namespace {

void Shot(Session&, Line& line) {
    const std::string file = line.Word();
    if (!files::Write(file, EncodePng(PerRun<Display>().Capture()))) {
        throw Failure("cannot write " + file);
    }
}

void Draw(Session& session, Line& line) {
    const bool on = line.Accept("on");
    if (!on && !line.Accept("off")) throw Failure("expected on or off");
    // The flag belongs to the run's own Display, so it is set through every launch rather than
    // once.
    session.OnEveryLaunch([on] { PerRun<Display>().drawsUnseenFrames = on; });
}

void Resize(Session& session, Line& line) {
    const int width = session.launch.screenWidth = line.TakeValue().AsInt();
    const int height = session.launch.screenHeight = line.TakeValue().AsInt();
    if (width < 1 || height < 1) throw Failure("the screen needs a size");
    // The launch settings above serve later starts; the event tells the running game, and the step
    // gives it a frame to respond.
    session.Send(ResizeEvent{width, height});
    session.Step();
}

}  // namespace

void AddPictureWords(Language& language) {
    language.commands["shot"] = Shot;
    language.commands["draw"] = Draw;
    language.commands["screen"] = Resize;
}

}  // namespace kerbside::playtest
