// What the mother dog says: a bubble grows from its tail, she speaks, and it shrinks again.
#pragma once

#include "engine/sprite.h"

namespace bw {

struct SpeechBubble {
    std::string_view image;
    std::string_view message; ///< The picture and words in its middle.
    Vec2 position{};          ///< Of the tip of its tail.
    Vec2 anchor{};            ///< Where that tip is in the image.
    int z = 0;
};

/// The bubble waits shrunk to nothing.
Sprite* addSpeechBubble(Node* layer, const SpeechBubble& bubble);

/// For a bubble: grows in 0.5 s, plays `voice`, stays for `length`, and shrinks in 0.5 s.
Action speak(std::string_view voice, Seconds length);
/// The same, with callbacks at the voice's start and end that set the speaker's mouth going and stop it.
Action speak(std::string_view voice, Seconds length, Callback onStart, Callback onEnd);

} // namespace bw
