#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Saving.h"

namespace kerbside {
namespace {

using testing::HasSubstr;

/// Runs `body` in a process of its own, and gives its exit status.
template <class Body>
int InChild(Body body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(Saving, TwoCopiesLaunchedTogetherNeverBothSave) {
    constexpr int launches = 50;
    // A copy that saved exits with 1, one that said it cannot with 2.
    int saved = 0;
    int refused = 0;
    for (int launch = 0; launch < launches; ++launch) {
        Preferences::SetInt("coins", 5000);
        Restart();
        application.reset();
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t copies[2];
        for (int copy = 0; copy < 2; ++copy) {
            copies[copy] = fork();
            if (copies[copy] != 0) continue;
            close(go[1]);
            char nothing = 0;
            (void)!read(go[0], &nothing, 1);
            Restart();
            // One buys a vehicle and the other an upgrade.
            Preferences::SetInt("coins", Preferences::GetInt("coins") - (copy == 0 ? 1200 : 150));
            Preferences::SetInt(fmt::format("bought{}", copy), 1);
            RunFrames(3);
            std::this_thread::sleep_for(20ms);
            const bool isRefused = Told().find("another window") != std::string::npos;
            application.reset();
            _exit(isRefused ? 2 : 1);
        }
        close(go[0]);
        close(go[1]);
        for (const pid_t copy : copies) {
            int status = 0;
            waitpid(copy, &status, 0);
            saved += WEXITSTATUS(status) == 1;
            refused += WEXITSTATUS(status) == 2;
        }
        Restart();
        ASSERT_FALSE(Preferences::Has("bought0") && Preferences::Has("bought1")) << launch;
        const int bought = Preferences::Has("bought0") ? 0 : 1;
        ASSERT_TRUE(Preferences::Has(fmt::format("bought{}", bought)));
        ASSERT_EQ(Preferences::GetInt("coins"), bought == 0 ? 3800 : 4850);
        Preferences::Remove("bought0");
        Preferences::Remove("bought1");
    }
    EXPECT_EQ(saved, launches);
    EXPECT_EQ(refused, launches);
}

/// Makes the save's folder read-only for this process alone; false where the system allows that
/// to no test.
bool MakeReadOnly(const std::filesystem::path& folder) {
    if (unshare(CLONE_NEWNS) != 0) return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

TEST_F(Saving, AReadOnlyDiskGivesTheLastSaveJournalAndAllAndIsWrittenOnceItCanBe) {
    // A game killed before its journal was folded into the file.
    Preferences::SetInt("coins", 3686);
    Preferences::SetString("car", "car2");
    RunFrames();
    application.reset();
    const int killed = InChild([&] {
        Restart();
        Preferences::SetInt("coins", 3800);
        RunFrames();
        kill(getpid(), SIGKILL);
        return 0;
    });
    ASSERT_EQ(killed, 100 + SIGKILL);
    ASSERT_GT(std::filesystem::file_size(Beside("-wal")), 0);
    const auto file = files::Read(File());
    const auto journal = files::Read(Beside("-wal"));

    // Each step that goes wrong in the child names itself by its number.
    const int failed = InChild([&] {
        if (!MakeReadOnly(launch.folders.data)) return 77;
        Restart();
        if (Preferences::GetInt("coins") != 3800 || Preferences::GetString("car") != "car2")
            return 1;
        Preferences::SetInt("coins", 3000);
        Run(5s);
        if (Told() !=
            "Your progress can't be saved: the disk is read-only. It will be saved "
            "again when it can.\n") {
            return 2;
        }
        if (files::Read(File()) != file || files::Read(Beside("-wal")) != journal) return 3;
        // The lock file stays open, on the disk as it was.
        if (umount2(launch.folders.data.c_str(), MNT_DETACH) != 0) return 4;
        Run(3s);
        if (Told() != "Your progress is being saved again.\n") return 5;
        return 0;
    });
    if (failed == 77) GTEST_SKIP() << "no folder can be made read-only here";
    EXPECT_EQ(failed, 0);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 3000);
    EXPECT_EQ(Preferences::GetString("car"), "car2");
}

}  // namespace
}  // namespace kerbside
