/*
 * Checks that the player's settings survive whatever may befall their file: a kill, a full disk,
 * damage, missing rights, links and a second game in the same folder. Most tests set values
 * through one Settings, then read the file itself or open a fresh store, so that memory cannot
 * hide what the disk lacks. What the store reports is counted in a ProblemLog. Tests that need
 * another user or a sudden death run in a forked child, which can answer only by its exit status
 * or a pipe.
 */
#include "support/sandbox.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

namespace bw {
namespace {

constexpr int kKeys = 200;

/// Each flush has one value under every key.
[[noreturn]] void writeForEver(Settings settings)
{
    // Starting one above the saved value lets the parent see the first whole flush as a change of
    // key 0.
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

// Taken on only when the tests run as root.
constexpr uid_t kNobody = 65534;

/// Runs the job in a child process as a user whom permissions stop, which root is not, and gives what it answers.
/// The folder becomes that user's.
int asAnotherUser(const fs::path& folder, const std::function<int()>& job)
{
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: once the user has changed, the process may no longer give the folder
        // away or change its group.
        const bool changed = geteuid() != 0 || (chown(folder.c_str(), kNobody, kNobody) == 0 && setgid(kNobody) == 0 &&
                                                setuid(kNobody) == 0);
        // _exit skips the exit handlers and the destructors of the parent's objects that the child
        // has copies of. Only the low eight bits of an answer get through, and 100 and 101 stand
        // for failures here.
        _exit(changed ? job() : 100);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

/// The store's file, in a folder with no other file in it but the lock.
class SavedSettings : public testing::Test {
protected:
    // Reads the file afresh at each call, so it shows what is on the disk.
    Settings open() { return {files, nobody}; }
    fs::path path() const { return files.dataPath(Settings::kFileName); }
    void write(const std::string& contents) { std::ofstream(path(), std::ios::binary) << contents; }

    /// The names in the folder, sorted, but for the lock by which the game holds it.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename() != DiskFiles::kLockName)
                found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }

    ProblemLog log;
    // The folder comes before the files that take its path, and so it outlives them and their hold
    // on it.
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
        // Read while the sandbox still lives, so a save made at its end cannot pass for this one.
        const Settings reread(box.files, box.recorder);
        EXPECT_EQ(reread.getInt("LevelPlay1"), 3);
        EXPECT_TRUE(reread.getBool("FirstTimeRateUs"));
    }
}

TEST_F(SavedSettings, ReachTheDiskAtExit)
{
    NullRenderer renderer({1, 1});
    Recorder recorder;
    // The engine is a temporary and ends with this statement, without a step or a flush.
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
        // Waits for the writer's first whole flush. A logged problem ends the wait too, or a file
        // that cannot be read would keep it spinning.
        while (open().getInt("0") == before && log.lines.empty())
            std::this_thread::yield();
        // The delay grows from 0 to 39 * 137 = 5343 microseconds, so that the kills fall at
        // different points of a flush.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 137));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Settings survivor = open();
        ASSERT_EQ(log.lines, std::vector<std::string>{});
        // A flush has one value under all the keys, so a file mixed from two flushes would differ
        // between its first and last key.
        EXPECT_EQ(survivor.getInt(std::to_string(kKeys - 1)), survivor.getInt("0"));
    }
    // The next write clears away the drafts that the killed writers left.
    Settings next = open();
    next.set("LEVELV", 1);
    next.flush();
    EXPECT_EQ(names(), std::vector<std::string>{Settings::kFileName});
}

TEST_F(SavedSettings, KeepTheOldStateWhenAWriteFailsHalfWay)
{
    Settings settings = open();
    settings.set("LEVELV", 2);
    settings.flush();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Any write past eight bytes now fails. The hard limit stays as it was, since otherwise the
    // soft one could not be raised again.
    const rlimit fullDisk{8, usual.rlim_max};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto flushOnAFullDisk = [&](int value) {
        settings.set("LEVELV", value);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        settings.flush();
        // The limit holds for the whole process, so it is lifted before anything else is written.
        setrlimit(RLIMIT_FSIZE, &usual);
    };
    flushOnAFullDisk(3);
    flushOnAFullDisk(4);
    EXPECT_EQ(open().getInt("LEVELV"), 2);
    // Two failures in a row make one line.
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_THAT(log.lines[0], testing::HasSubstr(path().string()));
    EXPECT_THAT(log.lines[0], testing::Not(testing::HasSubstr("will not be kept")));

    // Each change of state is told, and only then: the retry that succeeds, and a later failure.
    settings.flush();
    EXPECT_EQ(open().getInt("LEVELV"), 4);
    // With nothing left to save, this must neither write nor log. The next two flushes add the
    // third and fourth lines.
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
        // A folder in the file's place makes the save fail. It is made after the store has read,
        // so the reading is not what is told.
        fs::create_directory(path());
        settings.set("LEVELV", 2);
        settings.flush();
        ASSERT_EQ(log.lines.size(), 1U);
    }
    // The second line comes from the store's end at the brace above, when no retry is left.
    ASSERT_EQ(log.lines.size(), 2U);
    EXPECT_THAT(log.lines[1], testing::HasSubstr("lost"));
}

TEST_F(SavedSettings, SetADamagedFileAsideAndKeepEveryCopy)
{
    // A member cut off, an empty file, JSON that is no object, bytes that are no text, and deep
    // nesting that is never closed.
    const std::vector<std::string> damaged{R"({"LEVELV": 2, "isE)", "", "[2]", "\xff\xfe",
                                           R"({"LEVELV": 2, "deep": )" + std::string(1000, '[')};
    for (const std::string& contents : damaged) {
        log.lines.clear();
        write(contents);
        // Nothing is salvaged: even where "LEVELV": 2 can be made out, the store starts empty.
        EXPECT_EQ(open().getInt("LEVELV"), 0);
        EXPECT_EQ(log.lines.size(), 1U);
    }
    std::vector<std::string> copies;
    for (const std::string& name : names()) {
        EXPECT_THAT(name, testing::StartsWith("settings.json.damaged"));
        copies.push_back(contentsOf(folder.path() / name));
    }
    // Five damaged files must leave five copies, so a later one may not take an earlier one's
    // name.
    EXPECT_THAT(copies, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(SavedSettings, SetAsideAFileTooLargeToBeSettings)
{
    const std::function<void(int)> largeFiles[] = {
        [](int file) { ASSERT_EQ(ftruncate(file, std::int64_t{100} << 30), 0); },
        [](int file) {
            // This one is sound JSON of just over 2 MiB, so its length is the only reason to
            // refuse it.
            const std::string padded = R"({"LEVELV": 2, "padding": ")" + std::string(std::size_t{2} << 20, ' ') + "\"}";
            ASSERT_EQ(::write(file, padded.data(), padded.size()), static_cast<ssize_t>(padded.size()));
        },
    };
    for (const auto& makeLarge : largeFiles) {
        log.lines.clear();
        // Clears away the files of the round before, since the names are counted below. The lock
        // is not among them.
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
        // The new settings.json sorts before its damaged copy, so the second name is the copy, and
        // its length shows that it was not cut.
        EXPECT_EQ(fs::file_size(folder.path() / names()[1]), size);
    }
}

/// The disk, but each read of the player's data fails as a failing disk's does.
class FailingReads : public DiskFiles {
public:
    FailingReads(const fs::path& data, bool fail) : DiskFiles("", data), fail_(fail) {}

    DataRead readDataAtMost(const std::string& name, std::size_t limit) override
    {
        // Only reading fails. Writing would still work, so nothing but the store's own restraint
        // keeps the file.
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
        // Root may read a file whatever its permissions, so this case needs another user.
        bool asAnotherUser = false;
        bool readsFail = false;
    };
    const std::string saved = R"({"LEVELV": 4, "MAINLEVEL1_OPEN": true})";
    const Case cases[] = {
        {"a file that its reader may not read",
         [&](const fs::path& file) {
             std::ofstream(file) << saved;
             fs::permissions(file, fs::perms::none);
         },
         true},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0644); }},
        {"a link to a card that is not there",
         [](const fs::path& file) { fs::create_symlink("/absent-card/brambleway/settings.json", file); }},
        {"a file on a failing disk", [&](const fs::path& file) { std::ofstream(file) << saved; }, false, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TemporaryFolder place;
        FailingReads disk{place.path(), testCase.readsFail};
        const fs::path file = disk.dataPath(Settings::kFileName);
        testCase.make(file);
        // Looks at the link itself and not at what it leads to.
        const auto before = fs::symlink_status(file).type();

        const auto play = [&] {
            // A child's log lines do not reach the parent's memory, so the log is made and counted
            // where the store runs.
            ProblemLog inChild;
            Settings settings(disk, nobody);
            settings.set("LEVELV", 5);
            settings.flush();
            const auto told = [&](const std::string& line) { return line.starts_with("cannot read " + file.string()); };
            // One line that says so counts 10 + 1 = 11. Silence gives 0, another message alone 1,
            // and the same message twice 22. The sum is made before the store ends, so anything
            // told at its end is not in it.
            return static_cast<int>(std::count_if(inChild.lines.begin(), inChild.lines.end(), told) * 10 +
                                    inChild.lines.size());
        };
        const int lines = testCase.asAnotherUser ? asAnotherUser(place.path(), play) : play();
        EXPECT_EQ(lines, 11) << "ten for each line that says the file cannot be read, one for any line";
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        if (before == fs::file_type::regular) {
            // Its owner may read it again, when not root.
            fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(contentsOf(file), saved);
        }
    }
}

TEST_F(SavedSettings, KeepWhatTheGameDoesNotRead)
{
    // Among these are the first whole numbers outside an int on either side, one too large for 64
    // bits, spellings that a parsed number or string would lose, and nesting that would exhaust
    // the stack of a recursive reader.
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
        // Read as an int or a bool, such a member counts as not set.
        EXPECT_EQ(settings.getInt("Other"), 0);
        EXPECT_FALSE(settings.getBool("Other"));
        settings.set("LEVELV", 3);
        settings.flush();
        const std::string text = contentsOf(path());
        // The text must come back letter for letter. "Other" sorts after "LEVELV", so its value is
        // followed by the line's end and no comma.
        EXPECT_THAT(text, testing::HasSubstr(R"("Other": )" + value + "\n"));
        EXPECT_EQ(open().getInt("LEVELV"), 3);
    }
    EXPECT_EQ(log.lines, std::vector<std::string>{});

    // The limits of an int are still inside it.
    write(R"({"Low": -2147483648, "High": 2147483647})");
    EXPECT_EQ(open().getInt("Low"), -2147483648);
    EXPECT_EQ(open().getInt("High"), 2147483647);
}

TEST_F(SavedSettings, KeepTheirLayoutForWhatTheGameReads)
{
    Settings settings = open();
    // With nothing set there is nothing to save, and no file is made.
    settings.flush();
    EXPECT_FALSE(fs::exists(path()));
    settings.set("isEnter", true);
    settings.set("LevelPlay1", -3);
    settings.flush();
    // The members are sorted by their bytes, capitals first, and not in the order they were set.
    EXPECT_EQ(contentsOf(path()), "{\n  \"LevelPlay1\": -3,\n  \"isEnter\": true\n}\n");

    // And the mode that the player gave it.
    fs::permissions(path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    settings.set("isEnter", false);
    settings.flush();
    EXPECT_FALSE(open().getBool("isEnter"));
    EXPECT_EQ(fs::status(path()).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

/// A link planted at the draft's name leads nowhere: the draft is always a new file.
TEST_F(SavedSettings, WriteNothingThroughALink)
{
    // The store ignores the path it is given, as it knows its own file. The order here matches
    // that of the targets below.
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
        // The += adds to the name itself, where /= would make a path inside it.
        fs::create_symlink(victim, fs::path(file) += ".part");

        EXPECT_TRUE(writers[writer](file));
        EXPECT_EQ(contentsOf(victim), "precious");
        EXPECT_TRUE(fs::is_symlink(fs::path(file) += ".part"));
        // The saved file must be a real one, so its own type is asked and no link is followed.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }
    // Both planted links are still there, and neither writer has left a draft of its own.
    EXPECT_EQ(names(), (std::vector<std::string>{"screenshot.png", "screenshot.png.part", "settings.json",
                                                 "settings.json.part"}));
}

/// A member that the JSON library cannot hold, though the grammar allows it, is kept as the file has it.
TEST_F(SavedSettings, KeepAMemberThatTheJsonLibraryRefuses)
{
    // Numbers beyond a double, bytes that are not UTF-8, and halves of surrogate pairs, as values,
    // deep inside one, and as keys.
    const std::vector<std::string> members{
        R"("Far": 1e400)",     R"("Far": -1e400)",
        "\"Bytes\": \"\xff\"", "\"Bytes\": \"overlong \xc0\xaf\"",
        R"("Half": "\ud800")", R"("Deep": [1, {"a": [-1e400, "\udc00"]}])",
        "\"\xfe\": 1",         R"("\ud800": true)",
    };
    for (const std::string& member : members) {
        SCOPED_TRACE(member);
        write(R"({"LEVELV": 2, )" + member + "}");
        Settings settings = open();
        EXPECT_EQ(settings.getInt("LEVELV"), 2);
        settings.set("LEVELV", 3);
        settings.flush();
        // The member starts a line with the usual indent, but its own bytes are untouched.
        EXPECT_THAT(contentsOf(path()), testing::HasSubstr("\n  " + member));
        EXPECT_EQ(open().getInt("LEVELV"), 3);
    }
    EXPECT_EQ(log.lines, std::vector<std::string>{});
}

/// The player's data in memory, for reading thousands of files.
class MemoryFiles : public Files {
public:
    std::optional<std::string> readAsset(const std::string&) override { return std::nullopt; }
    DataRead readDataAtMost(const std::string& name, std::size_t limit) override
    {
        const auto found = data.find(name);
        if (found == data.end())
            return {};
        // The length is checked first, so that a long file is told apart from one that was read.
        if (found->second.size() > limit)
            return {DataRead::Outcome::TooLarge};
        return {DataRead::Outcome::Read, found->second};
    }
    bool writeData(const std::string& name, const std::string& contents) override
    {
        data[name] = contents;
        return true;
    }
    std::optional<std::string> setDataAside(const std::string& name) override
    {
        // The contents are dropped and only a name is given back, which is enough here, as no copy
        // is looked at.
        data.erase(name);
        return name + ".damaged";
    }
    std::string dataPath(const std::string& name) const override { return name; }

    std::map<std::string, std::string> data;
};

/// Every cut and every flipped bit of a file: what a strict parser reads is read alike, and whatever is read is
/// written so that it reads back the same.
TEST(SettingsFile, ReadsAllThatAStrictParserReads)
{
    // Holds each kind of JSON value, escapes and an exponent, so that a cut or a flipped bit can
    // strike any of them.
    const std::string document =
        R"({"LEVELV": 12, "isEnter": true, "Name": "B\u00e9 \"o\"\n", "List": [0, -2.5E+3, null, {"a": false}],)"
        R"( "LevelPlay1": -7})";
    std::vector<std::string> variants;
    // The cuts run from an empty file to one that lacks just its last byte.
    for (std::size_t cut = 0; cut < document.size(); ++cut)
        variants.push_back(document.substr(0, cut));
    for (std::size_t at = 0; at < document.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            variants.push_back(document);
            variants.back()[at] = static_cast<char>(document[at] ^ (1 << bit));
        }
    Observer nobody;
    for (const std::string& variant : variants) {
        SCOPED_TRACE(variant);
        ProblemLog log;
        MemoryFiles files;
        files.data[Settings::kFileName] = variant;
        Settings settings(files, nobody);
        // With exceptions off, a failed parse gives a value that is no object. Those variants skip
        // the comparison, since the store may take more than the strict parser does, but not less.
        if (const auto strict = nlohmann::json::parse(variant, nullptr, false); strict.is_object()) {
            EXPECT_EQ(log.lines, std::vector<std::string>{});
            for (const auto& [key, value] : strict.items()) {
                if (value.is_boolean()) {
                    EXPECT_EQ(settings.getBool(key), value.get<bool>()) << key;
                } else if (value.is_number_integer()) {
                    EXPECT_EQ(settings.getInt(key), value.get<int>()) << key;
                }
            }
        }
        settings.set("LEVELV", 1);
        settings.flush();
        const std::string written = files.data[Settings::kFileName];
        // A damaged variant may have been reported above; what the store wrote itself must be read
        // without a word.
        log.lines.clear();
        Settings reread(files, nobody);
        reread.set("LEVELV", 1);
        reread.flush();
        // A second round of reading and writing must change nothing, so the first one wrote each
        // member in a form that it reads back whole.
        EXPECT_EQ(files.data[Settings::kFileName], written);
        EXPECT_EQ(log.lines, std::vector<std::string>{});
    }
}

/// The file is read only up to a length, and so it is never written longer, however much it held.
TEST_F(SavedSettings, WriteNoFileTooLongToBeReadAgain)
{
    std::string many = R"({"LEVELV":2)";
    for (int member = 0; member < 60000; ++member)
        many += fmt::format(R"(,"Member{:05}":1)", member);
    many += "}";
    std::string padded = R"({"LEVELV": 2, "padding": ")";
    // Ten less for the spaces and two more for the end leave the file eight bytes short of the
    // limit, with no room for the ten new members.
    padded += std::string(Settings::kLargestFile - padded.size() - 10, ' ') + "\"}";
    const struct {
        std::string name;
        std::string contents;
        std::string kept; ///< Or, if empty, a member is left out, and that is told.
    } cases[] = {
        {"many members, without spaces", many, R"("Member59999":1)"},
        {"a long member that the game does not read", padded, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        log.lines.clear();
        write(testCase.contents);
        ASSERT_LE(fs::file_size(path()), Settings::kLargestFile);
        {
            Settings settings = open();
            for (int level = 1; level <= 10; ++level)
                settings.set(fmt::format("MAINLEVEL{}_OPEN", level), true);
            settings.flush();
        }
        EXPECT_LE(fs::file_size(path()), Settings::kLargestFile);
        const Settings reread = open();
        EXPECT_EQ(reread.getInt("LEVELV"), 2);
        EXPECT_TRUE(reread.getBool("MAINLEVEL10_OPEN"));
        if (!testCase.kept.empty()) {
            // There is no space after the colon: the store gives up its layout before it gives up
            // a member.
            EXPECT_THAT(contentsOf(path()), testing::HasSubstr(testCase.kept));
            EXPECT_EQ(log.lines, std::vector<std::string>{});
        } else {
            ASSERT_EQ(log.lines.size(), 1U);
            // What goes is the long member that the game does not read, as the game's own are all
            // found above.
            EXPECT_THAT(log.lines[0], testing::HasSubstr("saved without 1 of the members"));
        }
        // A file within the limit is not damaged, so no copy was set aside.
        EXPECT_EQ(names(), std::vector<std::string>{Settings::kFileName});
    }
}

/// Where the folder can be added to but not opened, the save is made, and only its sync into the folder fails.
TEST(SavedSettingsInAFolderThatCannotBeOpened, AreSavedOnceAndToldOnce)
{
    TemporaryFolder place;
    DiskFiles disk{"", place.path()};
    const fs::path file = disk.dataPath(Settings::kFileName);
    const auto played = asAnotherUser(place.path(), [&] {
        // Without the right to read, files can be made and renamed in the folder, but the folder
        // itself cannot be opened, as its sync needs. The folder's hold was taken before this.
        fs::permissions(place.path(), fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                          fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec);
        ProblemLog inChild;
        int rewrites = 0;
        {
            Observer nobody;
            Settings settings(disk, nobody);
            for (int value = 1; value <= 2; ++value) {
                settings.set("LEVELV", value);
                settings.flush();
                struct stat saved {};
                stat(file.c_str(), &saved);
                // Two seconds are time enough for a retry, if the store took the failed sync for a
                // failed save.
                for (int step = 0; step < 2 * kStepsPerSecond; ++step)
                    settings.advance();
                struct stat later {};
                stat(file.c_str(), &later);
                // A save puts a new file in place of the old one, so a changed inode number shows
                // a save made again.
                rewrites += later.st_ino != saved.st_ino ? 1 : 0;
            }
        }
        // The store has ended by now, so anything it said at its end is counted too.
        const auto told = std::count_if(inChild.lines.begin(), inChild.lines.end(), [&](const std::string& line) {
            return line.find("sync") != std::string::npos && line.find(place.path().string()) != std::string::npos;
        });
        // No save made again, and one line, which is about the sync: 0 + 10 + 1. The second save
        // fails in the same way and is not told again.
        return static_cast<int>(rewrites * 100 + static_cast<int>(inChild.lines.size()) * 10 + told);
    });
    EXPECT_EQ(played, 11) << "a hundred for each save made again, ten for each line, one for each about the sync";
    // The parent needs the rights back to read the file.
    fs::permissions(place.path(), fs::perms::owner_all, fs::perm_options::add);
    Observer nobody;
    EXPECT_EQ(Settings(disk, nobody).getInt("LEVELV"), 2);
}

/// Drafts of the names that the game writes, and nothing else that looks like one.
TEST(DataFolder, LosesOnlyTheDraftsOfWhatTheGameWrites)
{
    TemporaryFolder place;
    // Each comes close: another file's name, seven digits instead of eight, capitals, or something
    // added before or after the name.
    const std::vector<std::string> others{
        "photo.part-deadbeef",         "screenshot.png.part-0123abcd",    "settings.json.part-0123abc",
        "settings.json.part-0123ABCD", "settings.json.old.part-0123abcd", "old.settings.json.part-0123abcd"};
    for (const std::string& name : others)
        std::ofstream(place.path() / name) << "another's";
    // These have the settings file's name, then .part- and eight hexadecimal digits in small
    // letters.
    for (const char* draft : {"settings.json.part-0123abcd", "settings.json.part-ffffffff"})
        std::ofstream(place.path() / draft) << "{\"LEV";

    DiskFiles disk{"", place.path()};
    Observer nobody;
    Settings settings(disk, nobody);
    settings.set("LEVELV", 2);
    settings.flush();
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(place.path()))
        kept.push_back(entry.path().filename());
    std::vector<std::string> expected = others;
    // The folder is listed here with its lock, which the other fixture leaves out.
    expected.insert(expected.end(), {Settings::kFileName, DiskFiles::kLockName});
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(expected));
}

/// The picture saver writes on a thread of its own while the store saves, and neither loses the other's draft.
TEST(DataFolder, TakesWritesFromTwoThreadsAtOnce)
{
    TemporaryFolder place;
    const DiskFiles disk{"", place.path()};
    // Both threads add to this count.
    std::atomic<int> failed = 0;
    const auto writeSome = [&](const std::string& name) {
        for (int round = 1; round <= 50; ++round)
            failed += writeAtomically(place.path() / name, fmt::format("{} {}", name, round)) ? 0 : 1;
    };
    // The lambda refers to this test's variables, so the thread must be joined before they go.
    std::thread pictures(writeSome, "screenshot.png");
    writeSome(Settings::kFileName);
    pictures.join();
    EXPECT_EQ(failed, 0);
    // The last round's text, whole, shows that no write was lost or mixed with another.
    EXPECT_EQ(contentsOf(place.path() / "screenshot.png"), "screenshot.png 50");
    EXPECT_EQ(contentsOf(place.path() / Settings::kFileName), "settings.json 50");
}

/// Another game, or a second copy of this one, would save its own state over this one's.
TEST(DataFolder, IsHeldByOneGameAtATimeUntilItEndsHoweverItEnds)
{
    TemporaryFolder place;
    // Gives the message of the refusal, or nothing if the folder could be held, in which case it
    // is free again on return.
    const auto refusal = [&]() -> std::string {
        try {
            const DiskFiles second{"", place.path()};
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    {
        const DiskFiles first{"", place.path()};
        // Refused even within one process, so the hold belongs to the object and not to the
        // process.
        EXPECT_EQ(refusal(), fmt::format("the data folder {} is in use by another game", place.path().string()));
    }
    EXPECT_EQ(refusal(), "");

    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        // The byte is sent only once the folder is held, so the parent cannot ask too soon.
        const DiskFiles held{"", place.path()};
        (void)!::write(ready[1], "!", 1);
        pause();
        _exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    // The parent has closed its own writing end, so if the child dies first this reads nothing and
    // fails instead of waiting for ever.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_THAT(refusal(), testing::HasSubstr("in use"));
    // No destructor runs in a killed process, so it is the system that must free the folder.
    kill(holder, SIGKILL);
    // Until the child has been waited for, its hold may not yet be gone.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(refusal(), "");
}

/// A game that follows another, as a host's new start does, holds its folder before the running game ends: that
/// game's own hold when it is the same folder, so that the folder is never free between the two, and a folder that
/// another game holds is refused while the running game still has its own.
TEST(DataFolder, IsHandedOnToTheGameThatFollowsOrRefusedWithTheRunningGameKeepingIt)
{
    TemporaryFolder place;
    const fs::path running = place.path() / "running";
    const fs::path other = place.path() / "other";
    const fs::path link = place.path() / "link";
    fs::create_directory(running);
    fs::create_symlink(running, link);
    const auto isHeld = [](const fs::path& folder) {
        try {
            // The probe takes the hold itself and drops it on return, so asking leaves a free
            // folder free.
            const FolderHold probe(folder);
            return false;
        } catch (const std::runtime_error&) {
            return true;
        }
    };
    struct Case {
        const char* what;
        fs::path next;
        bool otherHeld;
        bool refused;
    };
    for (const Case& given :
         {Case{"the same folder", running, false, false}, Case{"the same folder by a link", link, false, false},
          Case{"a free folder", other, false, false}, Case{"a folder that another game holds", other, true, true}}) {
        SCOPED_TRACE(given.what);
        std::optional<DiskFiles> game(std::in_place, "", running);
        std::optional<FolderHold> otherGame;
        if (given.otherHeld)
            otherGame.emplace(other);
        std::optional<FolderHold> next;
        try {
            // A refusal throws before anything is put in place, so next stays empty.
            next.emplace(game->handOver(given.next));
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), fmt::format("the data folder {} is in use by another game", other.string()));
        }
        EXPECT_EQ(!next, given.refused);
        // The running game's own hold must outlast the handing over, whether it was granted or
        // refused.
        EXPECT_TRUE(isHeld(running)) << "while the running game lives";
        EXPECT_TRUE(isHeld(given.next));
        game.reset();
        // Still held only if the next game took the same folder, by its own name or by the link.
        // After a move to the other folder or a refusal it is free.
        EXPECT_EQ(isHeld(running), next && given.next != other) << "once the running game has ended";
        EXPECT_EQ(isHeld(other), (next && given.next == other) || given.otherHeld);
        // A hold that was handed on must also end, and not stay behind with the process.
        next.reset();
        otherGame.reset();
        EXPECT_FALSE(isHeld(running));
        EXPECT_FALSE(isHeld(other));
    }
}

} // namespace
} // namespace bw
