// The first screen of every run: a bar that fills slowly until the host has an interstitial, then quickly.
#pragma once

#include "shell/shell_screen.h"

namespace bw {

class Acc_LoadingScreen final : public ShellScreen {
public:
    static ScenePtr createScene() { return makeScene<Acc_LoadingScreen>("Acc_LoadingScreen"); }

    Acc_LoadingScreen();

private:
    Label* addLabel(std::string text, Vec2 position);
    void tickEvery(Seconds interval);
    void progress_done();
    void AdLoad();
    void finish();

    ProgressBar* bar = nullptr;
    Label* percentSign = nullptr;
    Label* number = nullptr;
    int ticks = 0;
};

} // namespace bw
