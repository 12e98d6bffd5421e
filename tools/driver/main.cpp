// Runs the real game with no window and no speaker, by commands on standard input.
#include "driver/commands.h"
#include "platform/disk_files.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    bw::HarnessOptions options{.drawing = true, .assets = bw::defaultPackFolder()};
    std::string size = "576x960";
    CLI::App command("Drives the game by commands on standard input.", "brambleway-drive");
    command.add_option("--scene", options.scene, "Open this scene in place of the splash screen")->type_name("CLASS");
    command.add_option("--seed", options.seed, "Seed the game's chance")->type_name("N");
    command.add_option("--data", options.data, "Save here rather than in a temporary folder")->type_name("DIR");
    command.add_option("--assets", options.assets, "Play with another asset pack")->type_name("DIR");
    command.add_option("--size", size, "The screen's size")->type_name("WxH");

    try {
        command.parse(argc, argv);
        // Size and pack are both checked before the harness is built, so a bad option ends the
        // program with a message and no game started. The check also makes it valid to dereference
        // the parsed size below.
        if (!bw::parseSize(size))
            throw std::runtime_error("--size wants WxH, such as 576x960, not " + size);
        if (!bw::holdsAssetPack(options.assets))
            throw std::runtime_error("there is no asset pack in " + options.assets);
        options.size = *bw::parseSize(size);
        bw::Harness game(options);
        // Each line read gets one answer, a blank one too. The flush lets a client on a pipe wait
        // for the answer before it sends its next command.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << bw::answer(game, line) << std::endl;
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Asking for help arrives here as an exception. This handler must stay above the general
        // one, which would catch it as a failure.
        return command.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "brambleway-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
