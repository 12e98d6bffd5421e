#include "support/sandbox.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace bw {
namespace {

constexpr int kKeys = 200;

/// Each flush has one value under every key.
[[noreturn]] void writeForEver(Settings settings)
{
    for (int value = settings.getInt("0") + 1;; ++value) {
        for (int key = 0; key < kKeys; ++key)
            settings.set(std::to_string(key), value);
        settings.flush();
    }
}

class SavedSettings : public testing::Test {
protected:
    Settings open() { return {files, nobody}; }

    ProblemLog log;
    TemporaryFolder folder;
    DiskFiles files{"", folder.path()};
    Observer nobody;
};

TEST(Settings, ReachTheDiskWithoutAFlush)
{
    const std::function<void(Sandbox&)> occasions[] = {
        [](Sandbox& box) { box.steps(kStepsPerSecond); },
        [](Sandbox& box) { box.engine.enterBackground(); },
    };
    for (const auto& occasion : occasions) {
        Sandbox box;
        box.engine.settings.set("LevelPlay1", 3);
        box.engine.settings.set("FirstTimeRateUs", true);
        occasion(box);
        const Settings reread(box.files, box.recorder);
        EXPECT_EQ(reread.getInt("LevelPlay1"), 3);
        EXPECT_TRUE(reread.getBool("FirstTimeRateUs"));
    }
}

TEST_F(SavedSettings, ReachTheDiskAtExit)
{
    NullRenderer renderer({1, 1});
    Recorder recorder;
    Engine({renderer, recorder, files, recorder}, 1).settings.set("FirstTimeRateUs", true);
    EXPECT_TRUE(open().getBool("FirstTimeRateUs"));
}

TEST_F(SavedSettings, AreWholeWheneverTheWriterIsKilled)
{
    for (int round = 0; round < 40; ++round) {
        const int before = open().getInt("0");
        const pid_t writer = fork();
        if (writer == 0)
            writeForEver(open());
        while (open().getInt("0") == before && log.lines.empty())
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(round * 137));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Settings survivor = open();
        ASSERT_EQ(log.lines, std::vector<std::string>{});
        EXPECT_EQ(survivor.getInt(std::to_string(kKeys - 1)), survivor.getInt("0"));
    }
}

TEST_F(SavedSettings, KeepTheOldStateWhenAWriteFailsHalfWay)
{
    Settings settings = open();
    settings.set("LEVELV", 2);
    settings.flush();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    for (const int value : {3, 4}) {
        settings.set("LEVELV", value);
        settings.flush();
    }
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(log.lines.size(), 1U);
    EXPECT_EQ(open().getInt("LEVELV"), 2);
    settings.flush();
    EXPECT_EQ(open().getInt("LEVELV"), 4);
}

TEST_F(SavedSettings, SetADamagedFileAside)
{
    for (const std::string damaged : {R"({"LEVELV": 2, "isE)", "", "[2]", "\xff\xfe"}) {
        log.lines.clear();
        std::ofstream(files.dataPath(Settings::kFileName)) << damaged;
        EXPECT_EQ(open().getInt("LEVELV"), 0);
        EXPECT_EQ(log.lines.size(), 1U);
        EXPECT_EQ(files.readData("settings.json.damaged"), damaged);
    }
}

} // namespace
} // namespace bw
