// The game as the engine sees it: launch, background and foreground.
#pragma once

#include "engine/engine.h"

namespace bw {

class AppDelegate final : public Application {
public:
    static constexpr const char* kTitle = "Brambleway";

    /// With a class name from `SceneTable`, that scene opens in place of the splash screen.
    explicit AppDelegate(std::string firstScene = {}) : firstScene_(std::move(firstScene)) {}

    void onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    std::string firstScene_;
};

} // namespace bw
