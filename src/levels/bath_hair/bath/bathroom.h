// The room behind everything, and the five themes in which it can be decked out.
#pragma once

#include "levels/bath_hair/bath/bath_frame.h"

#include <array>

namespace bw::bath {

class Bathroom {
public:
    enum class Theme { Clouds = 1, Jungle, Galaxy, Snow, SunAndTrees };

    explicit Bathroom(BathFrame& frame);

    /// Shows that theme alone, with its weather and its tune.
    void themechnage(Theme theme);
    void stopTune() { themeSound_.stop(); }

private:
    Layer* addTheme(Theme theme);

    BathFrame& frame_;
    std::array<Layer*, 5> themeLayers_{};
    LoopSound themeSound_{LoopSound::Volume::Full};
};

} // namespace bw::bath
