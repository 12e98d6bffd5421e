// Plays one scene through with drawing on, and saves a numbered picture of each step.
#include "harness/playthrough.h"
#include "platform/gl_renderer.h"

#include <fmt/core.h>

#include <algorithm>

namespace bw {
namespace {

void film(const std::string& scene, const std::string& folder)
{
    const Playthrough& playthrough = Playthrough::of(scene);
    Harness game({.scene = scene, .drawing = true});
    Player child(game, Manner::Careful);
    int pictures = 0;
    // Set before the play begins. It holds references to this function's locals, so the player
    // must not outlive them.
    child.onSnap = [&](std::string_view caption) {
        std::string name(caption);
        std::ranges::replace(name, ' ', '-');
        // The count goes up first and is padded to three digits, so names sort in order of play: a
        // third caption "level won" gives 003-level-won.png.
        const std::string file = fmt::format("{}/{:03}-{}.png", folder, ++pictures, name);
        // Drawn here because a step of the harness draws by itself only when a capture is pending.
        engine().draw();
        game.glRenderer()->save(nullptr, file, [file](bool saved) {
            if (!saved)
                fmt::print(stderr, "cannot write {}\n", file);
        });
    };
    try {
        playthrough.play(child);
    } catch (const PlayError&) {
        // Keeps a last picture of where the play stopped, then passes the error on so that the
        // program ends in failure.
        child.snap("stuck");
        throw;
    }
    fmt::print("{} finished in {:.0f} s of play, in {} pictures\n", scene, game.time(), pictures);
}

} // namespace
} // namespace bw

int main(int argc, char** argv)
{
    try {
        if (argc != 3)
            throw std::runtime_error("usage: brambleway-film SCENE DIR");
        bw::film(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
