/*
 * Builds the background and five hidden theme layers up front, then switches between them on
 * request. The constructor fills themeLayers_ through addTheme, and themechnage relies on the same
 * numbering of Theme to pick both the layer and the tune. One LoopSound serves all the themes, so
 * it is stopped before the next tune starts.
 */
#include "levels/bath_hair/bath/bathroom.h"

namespace bw::bath {

Bathroom::Bathroom(BathFrame& frame) : frame_(frame)
{
    // Added to a height it lifts a picture, subtracted it lowers it: if it were 50, the first
    // jungle picture would stand at y 874 and the fifth at y -50.
    const int tall = game.ToolPosI5;
    Gen.GetSprite(&frame, "Bath_view_bgbathn.png", kCentre);

    addNumbered(
        addTheme(Theme::Jungle), "jungle_0%dbathn.png",
        {{88, 824 + tall}, {399, 937 + tall}, {481, 913 + tall}, {649, 801 + tall}, {658, -tall}, {117, 81 - tall}});

    Layer* clouds = addTheme(Theme::Clouds);
    Gen.GetSprite(clouds, "cloud_backbathn.png", {384, 512 + tall});
    addNumbered(clouds, "cloud_0%dbathn.png",
                {{391, 989 + tall}, {420, 997 + tall}, {143, 962 + tall}, {599, 999 + tall}});

    addNumbered(addTheme(Theme::SunAndTrees), "sun_tree_0%dbathnnew.png",
                {{412, 940 + tall}, {20, 931 + tall}, {758, 931 + tall}})[1]
        ->setFlippedX(true);

    addNumbered(addTheme(Theme::Snow), "snow_0%dbathn.png",
                {{142, 800 + tall}, {362, 862 + tall}, {640, 804 + tall}, {249, 628}, {249, 634}});

    Layer* galaxy = addTheme(Theme::Galaxy);
    Gen.GetSprite(galaxy, "galaxy_011bathn.png", {384, 850 + tall});
    addNumbered(galaxy, "galaxy_0%dbathn.png",
                {{238, 937 + tall},
                 {152, 813 + tall},
                 {286, 789 + tall},
                 {373, 854 + tall},
                 {475, 802 + tall},
                 {435, 949 + tall},
                 {610, 828 + tall},
                 {547, 980 + tall},
                 {695, 956 + tall},
                 {542, 901 + tall}});
    // Covers 1 to 5 and depends on SunAndTrees being the last value of Theme.
    for (int theme = 1; theme <= static_cast<int>(Theme::SunAndTrees); ++theme)
        engine().audio.prepare(numbered("BV_Theme_Sound_%d.mp3", theme));
}

Layer* Bathroom::addTheme(Theme theme)
{
    auto* layer = frame_.add<Layer>();
    layer->hide();
    // The slot is the enum value less one, so Clouds goes to 0 and SunAndTrees to 4 whatever the
    // order of the addTheme calls. A sixth theme would need a larger array.
    themeLayers_[static_cast<int>(theme) - 1] = layer;
    return layer;
}

void Bathroom::themechnage(Theme theme)
{
    const int number = static_cast<int>(theme);
    for (Layer* layer : themeLayers_)
        layer->setVisible(layer == themeLayers_[number - 1]);
    if (theme == Theme::Clouds) {
        for (const Vec2 beam : {Vec2{154, 802}, Vec2{347, 903}, Vec2{646, 795}})
            frame_.addParticles("Light.plist", beam)->setRotation(90);
    } else if (theme == Theme::Snow) {
        frame_.addParticles("Snow.plist", {384, 1024 + game.ToolPosI5});
    }
    frame_.hints->Particle("end_part.plist", kCentre, 0);
    themeSound_.stop();
    themeSound_.startOnce(numbered("BV_Theme_Sound_%d.mp3", number));
}

} // namespace bw::bath
