/*
 * Turns an XML property list into ParticleData, or throws with a reason. Dictionary indexes the
 * entries by key, and parseParticles checks the required ones before it fills in the rest. The
 * texture is only named here; its pointer stays null.
 */
#include "engine/particle_data.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace bw {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kLargestNumber = 1e6;
constexpr float kBlendOne = 1; // As OpenGL numbers it.

// Holds handles into the XML tree, not copies, so the document must outlive it.
class Dictionary {
public:
    explicit Dictionary(pugi::xml_node dict)
    {
        // In a property list a key's value is the element right after it. If a key comes twice,
        // the later value wins.
        for (const pugi::xml_node key : dict.children("key"))
            values_[key.child_value()] = key.next_sibling().text();
    }

    std::string text(const std::string& key) const { return find(key).as_string(); }

    float number(const std::string& key, float absent = 0) const
    {
        const float value = find(key).as_float(absent);
        // NaN compares false with everything and would slip past the size test alone, hence
        // isfinite. The `absent` value passes through the same check.
        if (!std::isfinite(value) || std::abs(value) > kLargestNumber)
            throw std::runtime_error(key + " is out of range");
        return value;
    }

    Vec2 point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }
    ParticleData::Varied<float> varied(const std::string& key) const { return {number(key), number(key + "Variance")}; }
    ParticleData::Varied<glm::vec4> color(const std::string& key) const { return {rgba(key), rgba(key + "Variance")}; }

private:
    // An unknown key gives an empty handle, which reads as an empty string or as the caller's
    // default number.
    pugi::xml_text find(const std::string& key) const
    {
        const auto found = values_.find(key);
        return found == values_.end() ? pugi::xml_text() : found->second;
    }

    glm::vec4 rgba(const std::string& key) const
    {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    }

    std::map<std::string, pugi::xml_text> values_;
};

} // namespace

ParticleData parseParticles(const std::string& text)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw std::runtime_error(result.description());
    const Dictionary list(document.child("plist").child("dict"));

    // A file that asks for 5000 particles gets 2000, and the default rate below follows the
    // reduced number.
    const float capacity = std::min(list.number("maxParticles"), kMostParticles);
    const auto life = list.varied("particleLifespan");
    // A positive life also keeps the division for the default rate from dividing by zero.
    if (capacity < 1 || life.base <= 0 || list.text("textureFileName").empty())
        throw std::runtime_error("needs maxParticles, particleLifespan and textureFileName");

    // Without an emissionRate, the rate is what keeps the system about full: 100 particles that
    // live 2 seconds need 50 a second. A missing blendFuncDestination reads as 0, so blending is
    // not additive.
    return {.textureFile = list.text("textureFileName"),
            .additive = list.number("blendFuncDestination") == kBlendOne,
            .capacity = static_cast<int>(capacity),
            .duration = list.number("duration"),
            .rate = list.number("emissionRate", capacity / life.base),
            .life = life,
            .spread = list.point("sourcePositionVariance"),
            .angle = list.varied("angle"),
            .speed = list.varied("speed"),
            .gravity = list.point("gravity"),
            .startSize = list.varied("startParticleSize"),
            .endSize = list.varied("finishParticleSize"),
            .startSpin = list.varied("rotationStart"),
            .endSpin = list.varied("rotationEnd"),
            .startColor = list.color("startColor"),
            .endColor = list.color("finishColor")};
}

} // namespace bw
