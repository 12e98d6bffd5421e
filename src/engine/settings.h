// The key-value store that outlives a run. A value reaches the disk at a flush, on going to the
// background, at exit, and otherwise within a second. What the file holds and the game does not read is
// written back as it was, while the file stays short enough to be read again; a file that is there but cannot be
// read is never saved over.
#pragma once

#include "engine/ports/files.h"
#include "engine/ports/observer.h"

#include <map>

namespace bw {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";
    /// A file this long is damaged: the game's own are a few KiB.
    static constexpr std::size_t kLargestFile = std::size_t{1} << 20;

    Settings(Files& files, Observer& observer);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings();

    /// False or 0 if the key is absent, or holds the other type.
    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    void set(const std::string& key, SettingValue value);
    void flush();

    /// For the engine: once a step.
    void advance();

private:
    void load();
    bool takeValues(const std::string& text);
    void setAside(const std::string& why);
    /// Each member's name, as the file writes it, and value.
    std::map<std::string, std::string> members() const;
    std::string fittedText();

    Files& files_;
    Observer& observer_;
    std::map<std::string, SettingValue> values_;
    /// The value of each member that the game does not read, as the file has it, by its name as it is written: in
    /// JSON, or as the file has it if the JSON library cannot read it.
    std::map<std::string, std::string> unread_;
    bool unsaved_ = false;
    int stepsUnsaved_ = 0;
    /// The file may hold progress that this run could not read: it is left alone.
    bool keepFile_ = false;
    bool writeFailing_ = false;
};

} // namespace bw
