// An engine with one empty scene and no game, for testing the engine by itself.
#pragma once

#include "engine/engine.h"
#include "engine/text.h"
#include "harness/recorder.h"
#include "harness/temporary_folder.h"
#include "platform/disk_files.h"
#include "platform/null_renderer.h"

#include <gtest/gtest.h>

namespace bw {

/// Collects the problems that are logged while it lives.
class ProblemLog {
public:
    ProblemLog()
    {
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Problem)
                lines.emplace_back(line);
        });
    }
    ProblemLog(const ProblemLog&) = delete;
    ProblemLog& operator=(const ProblemLog&) = delete;
    ~ProblemLog() { setLogSink({}); }

    std::vector<std::string> lines;
};

/// The real pack, with whatever a test lays over it.
class OverlaidFiles : public DiskFiles {
public:
    explicit OverlaidFiles(const std::filesystem::path& data) : DiskFiles(defaultPackFolder(), data) {}

    std::optional<std::string> readAsset(const std::string& name) override
    {
        const auto found = overlay.find(name);
        return found == overlay.end() ? DiskFiles::readAsset(name) : found->second;
    }

    std::map<std::string, std::string> overlay;
};

class Sandbox : private Application {
public:
    explicit Sandbox(Renderer* renderer = nullptr)
        : engine({renderer ? *renderer : blind, recorder, files, recorder, &recorder}, 1)
    {
        engine.launch(*this);
    }

    Layer& layer() const { return engine.scenes.top()->layer(); }

    void steps(int count)
    {
        for (int step = 0; step < count; ++step)
            engine.step();
    }

    /// How many steps it takes for that to hold; gives up after a minute.
    int stepsUntil(const std::function<bool()>& holds)
    {
        int count = 0;
        for (; !holds() && count < 60 * kStepsPerSecond; ++count)
            engine.step();
        return count;
    }

    ProblemLog log;
    TemporaryFolder data;
    OverlaidFiles files{data.path()};
    NullRenderer blind{{768, 1024}};
    Recorder recorder;
    Engine engine;

private:
    void onLaunch() override { engine.scenes.replace(makeScene<Layer>("first")); }
    void onBackground() override {}
    void onForeground() override {}
};

inline testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01F)
{
    if (distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

} // namespace bw
