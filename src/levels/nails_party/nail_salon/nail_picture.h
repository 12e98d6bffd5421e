// The picture of a decorated nail: a photograph of the scene, cut to the nail's outline.
#pragma once

#include "engine/render_target.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace bw::nails {

/// Takes the pictures of decorated nails. Its photograph's target is made with the scene: making one of the screen's
/// size would cost the step that takes the photograph some milliseconds. So is a first cut, with any mask of a nail's
/// size: a software GPU takes some tens of milliseconds over its first drawing in the cut's blends.
class NailCamera {
public:
    explicit NailCamera(const TexturePtr& anyMask);

    /// What `layer` shows, unsqueezed, inside the outline of the image `maskFile` when that is centred on `middle`,
    /// a point of the layer. The picture has the mask's size, and a sprite that is not flipped shows it upside down.
    ///
    /// The photograph is saved as "Tamsel1.png", and the picture as "Tamsel2.png" and "Tamsel3.png".
    TexturePtr takeNailPicture(Layer& layer, std::string_view maskFile, Vec2 middle);

private:
    RenderTarget photo_{{768, 1024}};
};

} // namespace bw::nails
