/*
 * Makes a bubble with its message as a child, so that both grow and shrink together, and builds
 * the action that does so around a voice.
 */
#include "levels/newborn/common/speech_bubble.h"

#include "toolkit/generator.h"
#include "toolkit/sounds.h"

namespace bw {

Sprite* addSpeechBubble(Node* layer, const SpeechBubble& bubble)
{
    Sprite* sprite =
        Gen.GetSprite(layer, bubble.image, bubble.position, {.scale = 0, .z = bubble.z, .anchor = bubble.anchor});
    Gen.GetCentredSprite(sprite, bubble.message);
    return sprite;
}

Action speak(std::string_view voice, Seconds length)
{
    const auto nothing = [] {};
    return speak(voice, length, nothing, nothing);
}

Action speak(std::string_view voice, Seconds length, Callback onStart, Callback onEnd)
{
    // With a `length` of 2 the whole takes 3 s. `length` sets when `onEnd` runs, so it should
    // match the voice.
    return sequence(popIn(), levelSound(voice), std::move(onStart), wait(length), std::move(onEnd), popOut());
}

} // namespace bw
