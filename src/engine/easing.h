// The curves along which an action can get from its start (0) to its end (1).
#pragma once

namespace bw {

using Easing = float (*)(float);

float linear(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
/// Springs past the end with a period of 0.3.
float elasticOut(float t);
float bounceOut(float t);
float sineOut(float t);

} // namespace bw
