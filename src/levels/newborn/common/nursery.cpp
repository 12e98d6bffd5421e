/*
 * Builds a room from pictures whose variant numbers live in the game state, and steps one choice
 * at a time to its next variant. A table links each decor to its number and range. `addPiece`
 * records the sprites that show a choice, and `change` finds them by decor, after writing the new
 * number back, and swaps their pictures. Both also load the picture that would come next.
 */
#include "levels/newborn/common/nursery.h"

#include "engine/engine.h"
#include "engine/text.h"
#include "state/game_state.h"

#include <algorithm>

namespace bw {
namespace {

struct Variants {
    int GameState::*chosen = nullptr; ///< Below `first` until something is chosen.
    int first = 0;
    int last = 0;
    bool trimming = false;
};

// Indexed by the value of `Decor`, so the rows must stay in the enum's order; a misplaced row
// would change another piece's number.
constexpr Variants kVariantsByDecor[] = {
    {&GameState::WallNO, 0, 6},
    {&GameState::WallPatternNO, 1, 6, true},
    {&GameState::FloorNO, 0, 6},
    {&GameState::BedNO, 0, 5},
    {&GameState::PillowNO, 0, 5},
    {&GameState::CurtainNO, 1, 6, true},
    {&GameState::MatNO, 1, 6},
    {&GameState::CribToyNO, 1, 6, true},
    {&GameState::ChairToyNO, 1, 6, true},
};

const Variants& variantsOf(Decor decor)
{
    return kVariantsByDecor[static_cast<int>(decor)];
}

int following(const Variants& variants, int chosen)
{
    // Wraps at the end, and also lifts an unset number into range: with 1 to 6, 0 gives 1, 3 gives
    // 4 and 6 gives 1.
    return chosen < variants.last ? chosen + 1 : variants.first;
}

/// A large picture decoded at its first drawing costs that frame more than a third of its time.
TexturePtr madeAhead(std::string_view images, int variant)
{
    return engine().assets.image(numbered(images, variant));
}

constexpr Vec2 kWindow{362, 820};

} // namespace

Nursery::Nursery(Node* layer, Trimmings trimmings) : layer_(layer), trimmings_(trimmings)
{
    addPiece(layer, Decor::Wall, "KVD_120621_V4Wall%d.png", kCentre);
    addPiece(layer, Decor::WallPattern, "KVD_120621_V4WallPattern%d.png", kCentre);
    addPiece(layer, Decor::Floor, "KVD_120621_V4Floor%d.png", kCentre);
    addRockingHorse();
    Gen.GetSprite(layer, "KVD_120621_V4BG.png", kCentre);
    Gen.GetSprite(layer, "KVD_120621_V4Window.png", kWindow);
    addPiece(layer, Decor::Curtain, "KVD_120621_V4Curtain%d.png", kWindow);
    addPiece(layer, Decor::ChairToy, "KVD_120621_V4ChairToy%d.png", {134, 598});
    addPiece(layer, Decor::Mat, "KVD_120621_V4Mat%d.png", {477, 353});
}

void Nursery::addRockingHorse()
{
    Sprite* horse = Gen.GetSprite(layer_, "KVD_120621_V4Horse.png", {294, 588});
    Gen.GetSprite(horse, "KVD_120621_V4HorseS.png", Gen.GetCenter(horse) - Vec2{0, 70}, {.z = -1});
    horse->run(rock(0.3, {5, 0, -5, 0}));
}

void Nursery::addCrib()
{
    Sprite* back = addPiece(layer_, Decor::Bed, "KVD_120621_V4BedBck%d.png", {474, 411});
    Gen.GetCentredSprite(back, "KVD_120621_V4BedShade.png", {.z = -1});
    Gen.GetCentredSprite(back, "KVD_120621_V4BedMid.png");
    addPiece(back, Decor::Pillow, "KVD_120621_V4BedPillow%d.png", Gen.GetCenter(back));
    // Front and back are both recorded as `Decor::Bed`, so that `change` swaps them together.
    addPiece(back, Decor::Bed, "KVD_120621_V4BedFrnt%d.png", Gen.GetCenter(back));
}

void Nursery::hangCribToy(Vec2 hook)
{
    cribToy_ = addPiece(layer_, Decor::CribToy, "KVD_120621_V4CribToy%d.png", hook, {.anchor = {0.49, 0.95}});
}

void Nursery::swingCribToy()
{
    // Needs `hangCribToy` first, since `cribToy_` is null until then.
    if (cribToy_->runningActions() == 0)
        cribToy_->run(rock(0.3, {-5, 0, 5, 0}));
}

void Nursery::change(Decor decor)
{
    const Variants& variants = variantsOf(decor);
    int& chosen = game.*variants.chosen;
    chosen = following(variants, chosen);
    // Goes on after a match, since a crib has two pieces for the bed. `show` brings out a trimming
    // that was hidden until now.
    for (Piece& piece : pieces_) {
        if (piece.decor == decor) {
            piece.sprite->setTexture(numbered(piece.images, chosen));
            piece.sprite->show();
            piece.next = madeAhead(piece.images, following(variants, chosen));
        }
    }
}

Sprite* Nursery::addPiece(Node* parent, Decor decor, std::string_view images, Vec2 position, const Look& look)
{
    const Variants& variants = variantsOf(decor);
    const bool hidden = variants.trimming && trimmings_ == Trimmings::Hidden;
    // The lower bound keeps an unset 0 from asking for a picture below the range: a curtain that
    // is to be shown at 0 gets number 1.
    const int variant = hidden ? variants.first : std::max(game.*variants.chosen, variants.first);
    Sprite* sprite = Gen.GetSprite(parent, numbered(images, variant), position, look);
    sprite->setVisible(!hidden);
    // The picture made ahead follows the stored number, not the one on the sprite: a hidden wall
    // pattern stored as 3 holds picture 1, but the first `change` shows 4.
    pieces_.push_back({decor, images, sprite, madeAhead(images, following(variants, game.*variants.chosen))});
    return sprite;
}

} // namespace bw
