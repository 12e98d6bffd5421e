#include "support/sandbox.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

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

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The store's file, in a folder with no other file in it.
class SavedSettings : public testing::Test {
protected:
    Settings open() { return {files, nobody}; }
    fs::path path() const { return files.dataPath(Settings::kFileName); }
    void write(const std::string& contents) { std::ofstream(path(), std::ios::binary) << contents; }

    /// The names in the folder, sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }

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
    // The next run clears away the drafts that the killed writers left.
    const DiskFiles nextRun{"", folder.path()};
    EXPECT_EQ(names(), std::vector<std::string>{Settings::kFileName});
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
    const auto flushOnAFullDisk = [&](int value) {
        settings.set("LEVELV", value);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        settings.flush();
        setrlimit(RLIMIT_FSIZE, &usual);
    };
    flushOnAFullDisk(3);
    flushOnAFullDisk(4);
    EXPECT_EQ(open().getInt("LEVELV"), 2);
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_THAT(log.lines[0], testing::HasSubstr(path().string()));
    EXPECT_THAT(log.lines[0], testing::Not(testing::HasSubstr("will not be kept")));

    // Each change of state is told, and only then: the retry that succeeds, and a later failure.
    settings.flush();
    EXPECT_EQ(open().getInt("LEVELV"), 4);
    settings.flush();
    flushOnAFullDisk(5);
    settings.flush();
    EXPECT_EQ(open().getInt("LEVELV"), 5);
    ASSERT_EQ(log.lines.size(), 4U);
    EXPECT_EQ(log.lines[2], log.lines[0]);
    EXPECT_EQ(log.lines[3], log.lines[1]);
    EXPECT_THAT(log.lines[1], testing::HasSubstr(path().string()));
}

TEST_F(SavedSettings, SayWhenTheLastChangesAreLost)
{
    {
        Settings settings = open();
        fs::create_directory(path());
        settings.set("LEVELV", 2);
        settings.flush();
        ASSERT_EQ(log.lines.size(), 1U);
    }
    ASSERT_EQ(log.lines.size(), 2U);
    EXPECT_THAT(log.lines[1], testing::HasSubstr("lost"));
}

TEST_F(SavedSettings, SetADamagedFileAsideAndKeepEveryCopy)
{
    const std::vector<std::string> damaged{R"({"LEVELV": 2, "isE)", "", "[2]", "\xff\xfe",
                                           R"({"LEVELV": 2, "deep": )" + std::string(1000, '[')};
    for (const std::string& contents : damaged) {
        log.lines.clear();
        write(contents);
        EXPECT_EQ(open().getInt("LEVELV"), 0);
        EXPECT_EQ(log.lines.size(), 1U);
    }
    std::vector<std::string> copies;
    for (const std::string& name : names()) {
        EXPECT_THAT(name, testing::StartsWith("settings.json.damaged"));
        copies.push_back(contentsOf(folder.path() / name));
    }
    EXPECT_THAT(copies, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(SavedSettings, SetAsideAFileTooLargeToBeSettings)
{
    const std::function<void(int)> largeFiles[] = {
        [](int file) { ASSERT_EQ(ftruncate(file, std::int64_t{100} << 30), 0); },
        [](int file) {
            const std::string padded = R"({"LEVELV": 2, "padding": ")" + std::string(std::size_t{2} << 20, ' ') + "\"}";
            ASSERT_EQ(::write(file, padded.data(), padded.size()), static_cast<ssize_t>(padded.size()));
        },
    };
    for (const auto& makeLarge : largeFiles) {
        log.lines.clear();
        for (const std::string& name : names())
            fs::remove(folder.path() / name);
        const int file = ::open(path().c_str(), O_WRONLY | O_CREAT, 0644);
        makeLarge(file);
        ::close(file);
        const auto size = fs::file_size(path());

        Settings settings = open();
        EXPECT_EQ(settings.getInt("LEVELV"), 0);
        EXPECT_EQ(log.lines.size(), 1U);
        settings.set("LEVELV", 3);
        settings.flush();
        EXPECT_EQ(open().getInt("LEVELV"), 3);
        ASSERT_EQ(names().size(), 2U);
        EXPECT_EQ(fs::file_size(folder.path() / names()[1]), size);
    }
}

/// The disk, but each read of the player's data fails as a failing disk's does.
class FailingReads : public DiskFiles {
public:
    FailingReads(const fs::path& data, bool fail) : DiskFiles("", data), fail_(fail) {}

    DataRead readDataAtMost(const std::string& name, std::size_t limit) override
    {
        return fail_ ? DataRead{DataRead::Outcome::Unreadable, {}, "Input/output error"}
                     : DiskFiles::readDataAtMost(name, limit);
    }

private:
    bool fail_ = false;
};

/// An unreadable file stays as it was, whatever the store is asked to save.
TEST_F(SavedSettings, NeverSaveOverAFileThatCannotBeRead)
{
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> make;
        std::function<int(const std::function<int()>&)> run;
        bool readsFail = false;
    };
    const auto here = [](const std::function<int()>& job) { return job(); };
    const std::string saved = R"({"LEVELV": 4, "MAINLEVEL1_OPEN": true})";
    const Case cases[] = {
        {"a file that its reader may not read",
         [&](const fs::path& file) {
             std::ofstream(file) << saved;
             fs::permissions(file, fs::perms::none);
             chown(file.parent_path().c_str(), 65534, 65534);
         },
         [](const std::function<int()>& job) {
             // The tests may run as root, whom no permission stops: the reader is then somebody else.
             const pid_t reader = fork();
             if (reader == 0)
                 _exit(geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0) ? job() : 100);
             int status = 0;
             waitpid(reader, &status, 0);
             return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
         }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, here},
        {"a pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0644); }, here},
        {"a file on a failing disk", [&](const fs::path& file) { std::ofstream(file) << saved; }, here, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TemporaryFolder place;
        FailingReads disk{place.path(), testCase.readsFail};
        const fs::path file = disk.dataPath(Settings::kFileName);
        testCase.make(file);
        const auto before = fs::symlink_status(file).type();

        const int lines = testCase.run([&] {
            ProblemLog inChild;
            Settings settings(disk, nobody);
            settings.set("LEVELV", 5);
            settings.flush();
            const auto told = [&](const std::string& line) { return line.starts_with("cannot read " + file.string()); };
            return static_cast<int>(std::count_if(inChild.lines.begin(), inChild.lines.end(), told) * 10 +
                                    inChild.lines.size());
        });
        EXPECT_EQ(lines, 11) << "ten for each line that says the file cannot be read, one for any line";
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        if (before == fs::file_type::regular) {
            EXPECT_EQ(contentsOf(file), saved);
        }
    }
}

TEST_F(SavedSettings, KeepWhatTheGameDoesNotRead)
{
    const std::vector<std::string> unread{
        R"("a string")",
        "1.5",
        "0.1",
        "null",
        R"([1, [2, "x"], {}])",
        R"({"a": {"b": null}})",
        "2147483648",
        "-2147483649",
        "18446744073709551616",
        "-0.0",
        R"("\u00e9\n")",
        std::string(400000, '[') + std::string(400000, ']'),
    };
    for (const std::string& value : unread) {
        SCOPED_TRACE(value.substr(0, 40));
        write(R"({"LEVELV": 2, "Other": )" + value + "}");
        Settings settings = open();
        EXPECT_EQ(settings.getInt("LEVELV"), 2);
        EXPECT_EQ(settings.getInt("Other"), 0);
        EXPECT_FALSE(settings.getBool("Other"));
        settings.set("LEVELV", 3);
        settings.flush();
        const std::string text = contentsOf(path());
        EXPECT_THAT(text, testing::HasSubstr(R"("Other": )" + value + "\n"));
        EXPECT_EQ(open().getInt("LEVELV"), 3);
    }
    EXPECT_EQ(log.lines, std::vector<std::string>{});

    write(R"({"Low": -2147483648, "High": 2147483647})");
    EXPECT_EQ(open().getInt("Low"), -2147483648);
    EXPECT_EQ(open().getInt("High"), 2147483647);
}

TEST_F(SavedSettings, KeepTheirLayoutForWhatTheGameReads)
{
    Settings settings = open();
    settings.flush();
    EXPECT_FALSE(fs::exists(path()));
    settings.set("isEnter", true);
    settings.set("LevelPlay1", -3);
    settings.flush();
    EXPECT_EQ(contentsOf(path()), "{\n  \"LevelPlay1\": -3,\n  \"isEnter\": true\n}\n");
}

/// A link planted at the draft's name leads nowhere: the draft is always a new file.
TEST_F(SavedSettings, WriteNothingThroughALink)
{
    const std::function<bool(const fs::path&)> writers[] = {
        [this](const fs::path&) {
            Settings settings = open();
            settings.set("LEVELV", 2);
            settings.flush();
            return open().getInt("LEVELV") == 2;
        },
        [](const fs::path& file) { return writeAtomically(file, "picture"); },
    };
    const std::string targets[] = {Settings::kFileName, "screenshot.png"};
    for (int writer = 0; writer < 2; ++writer) {
        SCOPED_TRACE(targets[writer]);
        TemporaryFolder elsewhere;
        const fs::path victim = elsewhere.path() / "victim";
        std::ofstream(victim) << "precious";
        const fs::path file = folder.path() / targets[writer];
        fs::create_symlink(victim, fs::path(file) += ".part");

        EXPECT_TRUE(writers[writer](file));
        EXPECT_EQ(contentsOf(victim), "precious");
        EXPECT_TRUE(fs::is_symlink(fs::path(file) += ".part"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"screenshot.png", "screenshot.png.part", "settings.json",
                                                 "settings.json.part"}));
}

} // namespace
} // namespace bw
