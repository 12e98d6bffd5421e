// A scene played from its entry to the next scene by touches alone. Each scene has one, written once and used
// by the tests, the journey, the film and the benchmark:
//
//     const Playthrough kMotherCare{"View2", "LoadingScreen", [](Player& child) { ... }};
#pragma once

#include "harness/player.h"

namespace bw {

class Playthrough {
public:
    using Script = void (*)(Player&);

    /// Registers it under the scene's class name.
    Playthrough(std::string_view scene, std::string_view nextScene, Script script);

    static const Playthrough& of(std::string_view scene);

    /// Plays the running scene until the next is up, and checks that no asset was missing and that nothing
    /// but the music loops.
    void play(Player& child) const;

private:
    std::string_view nextScene_;
    Script script_;
};

/// Throws a PlayError if an asset was missing, or anything but the background music is looping.
void expectNothingAmiss(const Player& child);

} // namespace bw
