// The key-value store that outlives a run. A value reaches the disk at a flush, on going to the
// background, at exit, and otherwise within a second.
#pragma once

#include "engine/ports/files.h"
#include "engine/ports/observer.h"

#include <map>

namespace bw {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    Settings(Files& files, Observer& observer);

    /// False or 0 if the key is absent, or holds the other type.
    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    void set(const std::string& key, SettingValue value);
    void flush();

    /// For the engine: once a step.
    void advance();

private:
    void load();

    Files& files_;
    Observer& observer_;
    std::map<std::string, SettingValue> values_;
    bool unsaved_ = false;
    int stepsUnsaved_ = 0;
    bool failureReported_ = false;
};

} // namespace bw
