/*
 * Damages the preferences file and checks how the player is told. Each test writes the bad file,
 * restarts so that it gets read, loads an empty scene and calls Main::Sington, after which the
 * notice appears in the message box within two frames.
 */
#include "core/data/Main.h"
#include "engine/base/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "ui/dialogs/MessageBox.h"

namespace kerbside {
namespace {

using testing::HasSubstr;

class SaveNotices : public GameTest {
protected:
    /// The words of the message box that is up, or nothing.
    static std::string Shown() {
        const Ref<MessageBox> box = FindComponent<MessageBox>();
        if (!box) return "";
        return box->GetObject().FindChild("Message/Words")->GetComponent<Text>()->text;
    }

    static void TapOk() {
        // A box must be up, as nothing here checks for one.
        FindComponent<MessageBox>()
            ->GetObject()
            .FindChild("Message/Ok")
            ->GetComponent<Button>()
            ->onClick.Raise();
    }
};

TEST_F(SaveNotices, AreShownOneAtATimeUntilAnsweredAndFollowTheScene) {
    // 5000 letters are no database, so opening the file has to fail.
    ASSERT_TRUE(files::Write(launch.folders.data / "preferences.db", std::string(5000, 'x')));
    Restart();
    WriteAsset("scenes/Empty.yaml", "objects: []");
    LoadScene("Empty");
    Main::Sington();
    RunFrames(2);
    EXPECT_THAT(Shown(), HasSubstr("damaged"));

    // Gone with its scene before the player saw it through.
    LoadScene("Empty");
    RunFrames(2);
    EXPECT_THAT(Shown(), HasSubstr("damaged"));
    TapOk();
    RunFrames(2);
    EXPECT_EQ(Shown(), "");
    // Once answered, the notice must not return with the next scene.
    LoadScene("Empty");
    RunFrames(2);
    EXPECT_EQ(Shown(), "");
}

TEST_F(SaveNotices, WaitForABoxThatShowsSomethingElse) {
    ASSERT_TRUE(files::Write(launch.folders.data / "preferences.db", std::string(5000, 'x')));
    Restart();
    WriteAsset("scenes/Empty.yaml", "objects: []");
    LoadScene("Empty");
    // Shown before Main starts, so the box is already taken when the notice is due. The notice
    // waits and comes up after the box is closed.
    MessageBox::ShowTip("Rate us?", "Later", nullptr);
    Main::Sington();
    RunFrames(2);
    EXPECT_EQ(Shown(), "Rate us?");
    MessageBox::Instance()->CloseMessageBox();
    RunFrames(2);
    EXPECT_THAT(Shown(), HasSubstr("damaged"));
}

}  // namespace
}  // namespace kerbside
