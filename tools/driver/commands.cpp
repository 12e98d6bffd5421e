/*
 * Turns one line of text into one action on the harness and one JSON object. The line is wrapped
 * in a reader of words; the first word picks the branch, and the branch reads its arguments to the
 * end before it touches the game, so a line refused for its words changes nothing. Refusals are
 * thrown as std::invalid_argument from any depth and become an "error" member at the outermost
 * function. Other exceptions pass through to the caller.
 */
#include "driver/commands.h"

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <utility>

namespace bw {
namespace {

using Json = nlohmann::json;

/// The words of a line after its command.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Reading stops where the value's text stops, not at the next space: "20;" read as a number
    // gives 20 and leaves ";" for the next read or for the check at the end.
    template <class Value>
    Value next(const std::string& what)
    {
        Value value{};
        if (!(stream_ >> value))
            throw std::invalid_argument("expected " + what);
        return value;
    }

    template <class Value>
    Value last(const std::string& what)
    {
        Value value = next<Value>(what);
        end();
        return value;
    }

    // The braces matter: they fix the order of evaluation from left to right, so X is read before
    // Y. As arguments in round brackets the two reads could happen in either order.
    Vec2 point() { return {next<float>("X Y"), last<float>("X Y")}; }

    // Takes the rest of the line with its inner spaces, so "shot my picture.png" names one file.
    // Spaces before the text are dropped and those after it are kept; a line with nothing but
    // spaces left is refused.
    std::string rest(const std::string& what)
    {
        std::string text;
        if (!std::getline(stream_ >> std::ws, text))
            throw std::invalid_argument("expected " + what);
        return text;
    }

    void end()
    {
        if (std::string extra; stream_ >> extra)
            throw std::invalid_argument("did not expect " + extra);
    }

private:
    std::istringstream stream_;
};

/// A shot replaces only a picture: a regular file, or nothing, in a folder that is already there. A device, a pipe or a
/// link at that name stays as it is, and no folder is made.
void checkShotFile(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    // The overloads with an error code do not throw filesystem_error, which the handler for
    // refused commands would not catch.
    std::error_code error;
    // Looks at the name itself without following a link, so a link is refused even where it leads
    // to a regular file.
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw std::invalid_argument(file.string() + " is not a regular file");
    // Made absolute first, because a bare "a.png" has an empty parent path; from /tmp it becomes
    // /tmp/a.png, whose folder can be checked.
    if (!fs::is_directory(fs::absolute(file, error).parent_path(), error))
        throw std::invalid_argument("there is no folder for " + file.string());
}

Json describe(const Harness& game, const Node& node)
{
    const Rect box = game.boxOf(&node);
    // The layer is the root of the list, so its parent is null even if it has one in the scene.
    // The position is the node's own, while the box is in the layer's space. The type checks below
    // do not exclude one another.
    Json json{{"id", node.id()},
              {"parent", &node == &game.layer() ? Json() : Json(node.parent()->id())},
              {"kind", node.kind()},
              {"image", nullptr},
              {"x", node.position().x},
              {"y", node.position().y},
              {"scaleX", node.scale().x},
              {"scaleY", node.scale().y},
              {"rotation", node.rotation()},
              {"opacity", node.opacity()},
              {"visible", node.visible()},
              {"z", node.z()},
              {"box", {box.x, box.y, box.width, box.height}}};
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        if (!sprite->image().empty())
            json["image"] = sprite->image();
        json["flipX"] = sprite->flippedX();
        json["flipY"] = sprite->flippedY();
    }
    if (const auto* label = dynamic_cast<const Label*>(&node))
        json["text"] = label->text();
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node))
        json["percent"] = bar->percent();
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
        json["skeleton"] = skeleton->name();
        json["animation"] = skeleton->animation();
        // Starts as an object, so that a skeleton with no slots gives {} and not null.
        json["slots"] = Json::object();
        for (const SkeletonData::Slot& slot : skeleton->data().slots)
            json["slots"][slot.name] = skeleton->slotAlpha(slot.name);
    }
    return json;
}

Json describe(const Event& event)
{
    // Round brackets on purpose: in braces the JSON library may take the single value for a list
    // and wrap it in an array.
    const auto plain = [](const auto& value) { return Json(value); };
    Json json{{"time", event.time}, {"kind", event.kind}, {"name", event.name}};
    if (event.kind == "sound")
        json.update({{"loop", event.loop}, {"volume", event.volume}});
    // A host call without arguments still shows an empty list.
    if (event.kind == "host")
        json["args"] = Json::array();
    for (const HostArgument& argument : event.arguments)
        json["args"].push_back(std::visit(plain, argument));
    if (event.value)
        json["value"] = std::visit(plain, *event.value);
    return json;
}

Json state(const Harness& game)
{
    Json nodes = Json::array();
    for (const Node* node : game.nodes())
        nodes.push_back(describe(game, *node));
    return {{"scene", game.scene()},
            {"depth", engine().scenes.depth()},
            {"time", game.time()},
            {"quit", engine().quitRequested()},
            {"live", Node::liveCount()},
            {"loops", game.recorder.loops()},
            {"nodes", nodes}};
}

Json events(Harness& game)
{
    Json list = Json::array();
    // Takes the events out and leaves the list empty, so each is told once: a second "events"
    // straight after the first gets an empty list.
    for (const Event& event : std::exchange(game.recorder.events, {}))
        list.push_back(describe(event));
    return {{"events", list}};
}

Seconds lengthOfWait(Words& words)
{
    constexpr Seconds kADay = 86400;
    const auto length = words.last<Seconds>("SECONDS");
    if (length < 0 || length > kADay)
        throw std::invalid_argument("a wait lasts from 0 to 86400 seconds");
    return length;
}

RewardEvent rewardEvent(Words& words)
{
    const std::map<std::string, RewardEvent> known{
        {"loaded", RewardEvent::Loaded}, {"failed", RewardEvent::FailedToLoad}, {"earned", RewardEvent::Earned}};
    const auto found = known.find(words.last<std::string>("loaded, failed or earned"));
    if (found == known.end())
        throw std::invalid_argument("expected loaded, failed or earned");
    return found->second;
}

Json carryOut(Harness& game, Words words)
{
    const std::map<std::string, void (Harness::*)(Vec2)> touches{
        {"down", &Harness::down}, {"move", &Harness::move}, {"up", &Harness::up}, {"tap", &Harness::tap}};
    const std::map<std::string, void (Harness::*)()> signals{
        {"back", &Harness::back}, {"background", &Harness::background}, {"foreground", &Harness::foreground}};

    const auto command = words.next<std::string>("a command");
    if (command == "state" || command == "events") {
        // Checked before the answer is built, since asking for events empties their list; "events
        // now" is refused with the list intact.
        words.end();
        return command == "state" ? state(game) : events(game);
    }
    if (touches.contains(command)) {
        (game.*touches.at(command))(words.point());
    } else if (signals.contains(command)) {
        words.end();
        (game.*signals.at(command))();
    } else if (command == "wait") {
        game.wait(lengthOfWait(words));
    } else if (command == "reward") {
        game.reward(rewardEvent(words));
    } else if (command == "shot") {
        const std::string file = words.rest("FILE");
        checkShotFile(file);
        if (!game.shot(file))
            throw std::invalid_argument("cannot write " + file);
    } else {
        throw std::invalid_argument("there is no command " + command);
    }
    return Json::object();
}

} // namespace

std::string answer(Harness& game, const std::string& line)
{
    Json json;
    try {
        json = carryOut(game, Words(line));
    } catch (const std::invalid_argument& error) {
        json = {{"error", error.what()}};
    }
    // No indent keeps the answer on one line, and line breaks within strings are escaped. Bytes
    // that are not valid UTF-8, which a refused word can bring back in the error text, are
    // replaced; by default the dump would throw on them.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace bw
