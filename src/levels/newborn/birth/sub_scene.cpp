/*
 * Arms a sub-scene's first stage, and changes sub-scene by noting its number before View3 is
 * created again.
 */
#include "levels/newborn/birth/sub_scene.h"

#include "state/scene_directory.h"

namespace bw::birth {

SubScene::SubScene(Level& owner, Stage first) : level(owner)
{
    level.armAfter(0.75, first);
}

void SubScene::switchTo(SubSceneNo next)
{
    game.RSCENE_NO = next;
    engine().scenes.replace(CreateScene("View3"), 0.5);
}

} // namespace bw::birth
