/*
 * Passes the time on to glm's curves, apart from linear and elasticOut, which are worked out here.
 */
#include "engine/easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace bw {

float linear(float t)
{
    return t;
}

float backIn(float t)
{
    return glm::backEaseIn(t);
}

float backOut(float t)
{
    return glm::backEaseOut(t);
}

float backInOut(float t)
{
    return glm::backEaseInOut(t);
}

float elasticOut(float t)
{
    // glm's curve has a fixed period of its own.
    constexpr float kPeriod = 0.3F;
    // At 0 the sine is -1, giving 1 - 1 = 0; at 1 the result is about 1.0005.
    return 1 + glm::pow(2.0F, -10 * t) * glm::sin((t - kPeriod / 4) * glm::two_pi<float>() / kPeriod);
}

float bounceOut(float t)
{
    return glm::bounceEaseOut(t);
}

float sineOut(float t)
{
    return glm::sineEaseOut(t);
}

} // namespace bw
