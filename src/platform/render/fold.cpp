#include "platform/render/fold.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace bw {
namespace {

/// A see-through colour over the whole screen. Laid over a colour `c`, it gives `kept * c + added`.
struct Veil {
    float kept = 1;
    glm::vec3 added{};
};

/// `kept * color + added`, added being in fractions of full colour. Alpha is kept as it is.
Pixel turned(Pixel color, float kept, glm::vec3 added)
{
    const auto channel = [&](std::uint8_t value, float more) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value * kept + more * 255, 0.0F, 255.0F)));
    };
    return {channel(color.red, added.r), channel(color.green, added.g), channel(color.blue, added.b), color.alpha};
}

std::optional<Veil> veilOf(const Piece& piece)
{
    if (!piece.fillsScreen || !piece.paints() || piece.kind.blend != Blend{} || !piece.kind.picture->plain())
        return std::nullopt;
    // What the shader gives, for every pixel alike.
    const Pixel plain = *piece.kind.picture->plain();
    const Vertex& corner = piece.corners[0];
    const float alpha = plain.alpha / 255.0F * (corner.color.alpha / 255.0F);
    const auto channel = [&](std::uint8_t picture, std::uint8_t tint, std::uint8_t offset) {
        return picture / 255.0F * (tint / 255.0F) + offset / 255.0F * alpha;
    };
    return Veil{.kept = 1 - alpha,
                .added = {channel(plain.red, corner.color.red, corner.offset.red),
                          channel(plain.green, corner.color.green, corner.offset.green),
                          channel(plain.blue, corner.color.blue, corner.offset.blue)}};
}

bool canFold(const Pieces& pieces, std::size_t veil)
{
    // Beneath, only what lays colour over colour can be turned: a piece that replaces what is under it by less than
    // opaque colour cannot. Above, nothing may depend on the alpha that the dimmer leaves behind.
    const auto turnable = [](const Piece& piece) {
        const Blend blend = piece.kind.blend;
        return !piece.paints() || blend == Blend{} || blend == kAdding ||
               (blend == kOverwrite && piece.kind.picture->opaque() && piece.corners[0].color.alpha == 255);
    };
    const auto readsAlpha = [](const Piece& piece) {
        return piece.paints() && (piece.kind.blend.source == BlendFactor::DestinationAlpha ||
                                  piece.kind.blend.destination == BlendFactor::DestinationAlpha);
    };
    return std::ranges::all_of(std::span(pieces).first(veil), turnable) &&
           std::ranges::none_of(std::span(pieces).subspan(veil + 1), readsAlpha);
}

} // namespace

glm::vec3 foldVeils(Pieces& pieces)
{
    glm::vec3 clear{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<Veil> veil = veilOf(pieces[i]);
        if (!veil || !canFold(pieces, i))
            continue;
        for (Piece& under : std::span(pieces).first(i)) {
            if (!under.paints())
                continue;
            // Light added is dimmed with the rest, but what it is added to already has the dimmer's colour.
            const glm::vec3 added = under.kind.blend == kAdding ? glm::vec3{} : veil->added;
            under.kind.turned |= added != glm::vec3{};
            for (Vertex& corner : under.corners) {
                corner.color = turned(corner.color, veil->kept, {});
                corner.offset = turned(corner.offset, veil->kept, added);
            }
        }
        clear = clear * veil->kept + veil->added;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i--));
    }
    return clear;
}

} // namespace bw
