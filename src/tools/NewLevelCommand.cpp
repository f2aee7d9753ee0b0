/*
 * Creates a numbered starter level: it fills two built-in texts, writes them as the level file and
 * its bot file, and adds the level to the play scene's allLevels. The arguments, the absence of
 * both files and the level's place in the list are checked before anything is written. The scene
 * is edited as text, not parsed and written anew, so its comments and layout stay as they are. It
 * is written last, so the list does not name the level until both of its files have been written.
 */
#include "tools/NewLevelCommand.h"

#include <charconv>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/LevelChoice.h"

namespace {

constexpr const char* kUsage = "usage: pullpour-tool new-level NN \"Description\"\n";

/// The level file; @NN@, @DESCRIPTION@ (a JSON string) and @COMMENT@ are filled in.
constexpr const char* kLevelText = R"(// Level @NN@: @COMMENT@
// Made by pullpour-tool new-level as a starting point: a ball to drag in both options. Option 0
// (the one that completes the level) drops it in the basket; option 1 puts it on the shelf, and
// its play ends by itself a little after the ball is let go. Draggable items sit on Default, the
// only layer the drag controller grabs; scenery and trigger areas sit on layer 9. Each play
// scene has its own floor and side walls inside the stage walls of the play scene.
{
  "name": "Level @NN@", "id": "level",
  "components": [{"type": "Level", "playOptions": ["@option0/LevelOption", "@option1/LevelOption"], "playScenes": ["@play0", "@play1"]}],
  "children": [
    {"name": "Option 0", "id": "option0", "position": [-2.6, 0.5],
     "components": [{"type": "BoxCollider2D", "size": [3, 3]},
                    {"type": "LevelOption", "desciption": @DESCRIPTION@, "startObj": "@start0", "endObj": "@end0",
                     "hint": "@hint0", "zoomPoint": "@zoom0", "zoomScale": 2, "chooseClip": "audio/option_choose.wav"}],
     "children": [
       {"name": "Start", "id": "start0", "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level_02_basket.svg"}]},
       {"name": "End", "id": "end0", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "art/levels/option_played.svg"}]},
       {"name": "Zoom", "id": "zoom0"}]},
    {"name": "Option 1", "id": "option1", "position": [2.6, 0.5],
     "components": [{"type": "BoxCollider2D", "size": [3, 3]},
                    {"type": "LevelOption", "desciption": "Put the ball on the shelf", "startObj": "@start1", "endObj": "@end1",
                     "hint": "@hint1", "zoomPoint": "@zoom1", "zoomScale": 2, "chooseClip": "audio/option_choose.wav"}],
     "children": [
       {"name": "Start", "id": "start1", "components": [{"type": "SpriteRenderer", "sprite": "art/levels/shelf.svg"}]},
       {"name": "End", "id": "end1", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "art/levels/option_played.svg"}]},
       {"name": "Zoom", "id": "zoom1"}]},

    // The ball lies on the floor; a trigger area inside the basket takes it, with a clink.
    {"name": "Play 0", "id": "play0",
     "children": [
       {"name": "Floor", "layer": 9, "position": [0, -7.6],
        "components": [{"type": "SpriteRenderer", "sprite": "art/levels/floor.svg", "sortingLayerName": "Background"},
                       {"type": "BoxCollider2D", "size": [11, 1.2]}]},
       {"name": "Left Wall", "layer": 9, "position": [-5.6, 0], "components": [{"type": "BoxCollider2D", "size": [0.4, 20]}]},
       {"name": "Right Wall", "layer": 9, "position": [5.6, 0], "components": [{"type": "BoxCollider2D", "size": [0.4, 20]}]},
       {"name": "Ball", "position": [-3, -6.3],
        "components": [{"type": "Rigidbody2D", "angularDrag": 0.5},
                       {"type": "CircleCollider2D", "radius": 0.7, "material": {"friction": 0.4, "bounciness": 0.2}},
                       {"type": "QUADEO", "startDragEvt": [{"target": "@grab0/SoundEvent", "method": "_Play"}]},
                       {"type": "Impact", "lm": [9], "minForce": 0.3, "maxForce": 2, "clip": "audio/impact_soft.wav"}],
        "children": [{"name": "Art", "scale": [2, 2], "components": [{"type": "SpriteRenderer", "sprite": "art/levels/coin.svg", "sortingOrder": 5}]}]},
       {"name": "Basket", "layer": 9, "position": [2.8, -6.0],
        "components": [{"type": "SpriteRenderer", "sprite": "art/levels/level_02_basket.svg", "sortingOrder": 8}],
        "children": [
          {"name": "Left Side", "layer": 9, "position": [-1.2, 0], "components": [{"type": "BoxCollider2D", "size": [0.2, 1.8]}]},
          {"name": "Right Side", "layer": 9, "position": [1.2, 0], "components": [{"type": "BoxCollider2D", "size": [0.2, 1.8]}]},
          {"name": "Bottom", "layer": 9, "position": [0, -0.9], "components": [{"type": "BoxCollider2D", "size": [2.6, 0.2]}]},
          {"name": "Inside", "layer": 9, "position": [0, -0.2],
           "components": [{"type": "BoxCollider2D", "size": [2, 1], "isTrigger": true},
                          {"type": "AreaTrigger", "triggerLM": ["Default"], "collectAmount": 1,
                           "collectDoneEvt": [{"target": "@basketSound/SoundEvent", "method": "_Play"},
                                              {"target": "@level/Level", "method": "_finishPlay", "arg": 1.5}]}]}]},
       // The hint: a path from the ball over the basket's rim and down into it.
       {"name": "Hint", "id": "hint0", "active": false, "position": [-3, -6.3],
        "components": [{"type": "LineRenderer", "startWidth": 0.16, "endWidth": 0.08, "startColor": "#FFFFFF", "endColor": "#2F6FB2",
                        "sortingOrder": 50},
                       {"type": "Tut", "lineRenderer": "@hint0/LineRenderer"}],
        "children": [{"name": "Up", "position": [2, 3]}, {"name": "Over", "position": [5.8, 3]}, {"name": "In", "position": [5.8, 0.6]}]},
       {"name": "Grab Sound", "id": "grab0", "components": [{"type": "SoundEvent", "clips": ["audio/drag_start.wav"]}]},
       {"name": "Basket Sound", "id": "basketSound", "components": [{"type": "SoundEvent", "clips": ["audio/coin_clink.wav"]}]}]},

    // The shelf is the wrong place: once the ball is let go a groan sounds and the play ends.
    {"name": "Play 1", "id": "play1",
     "children": [
       {"name": "Floor", "layer": 9, "position": [0, -7.6],
        "components": [{"type": "SpriteRenderer", "sprite": "art/levels/floor.svg", "sortingLayerName": "Background"},
                       {"type": "BoxCollider2D", "size": [11, 1.2]}]},
       {"name": "Left Wall", "layer": 9, "position": [-5.6, 0], "components": [{"type": "BoxCollider2D", "size": [0.4, 20]}]},
       {"name": "Right Wall", "layer": 9, "position": [5.6, 0], "components": [{"type": "BoxCollider2D", "size": [0.4, 20]}]},
       {"name": "Shelf", "layer": 9, "position": [2.5, -3.5],
        "components": [{"type": "SpriteRenderer", "sprite": "art/levels/shelf.svg", "sortingOrder": 2},
                       {"type": "BoxCollider2D", "size": [3.6, 0.6]}]},
       {"name": "Ball", "position": [-3, -6.3],
        "components": [{"type": "Rigidbody2D", "angularDrag": 0.5},
                       {"type": "CircleCollider2D", "radius": 0.7, "material": {"friction": 0.4, "bounciness": 0.2}},
                       {"type": "QUADEO", "startDragEvt": [{"target": "@grab1/SoundEvent", "method": "_Play"}],
                        "releaseEvt": [{"target": "@ending/TimeChecker", "method": "_check"},
                                       {"target": "@groan/SoundEvent", "method": "_Play"}]},
                       {"type": "Impact", "lm": [9], "minForce": 0.3, "maxForce": 2, "clip": "audio/impact_soft.wav"}],
        "children": [{"name": "Art", "scale": [2, 2], "components": [{"type": "SpriteRenderer", "sprite": "art/levels/coin.svg", "sortingOrder": 5}]}]},
       {"name": "Ending", "id": "ending", "components": [{"type": "TimeChecker", "duration": 2.5}]},
       {"name": "Hint", "id": "hint1", "active": false, "position": [-3, -6.3],
        "components": [{"type": "LineRenderer", "startWidth": 0.16, "endWidth": 0.08, "startColor": "#FFFFFF", "endColor": "#2F6FB2",
                        "sortingOrder": 50},
                       {"type": "Tut", "lineRenderer": "@hint1/LineRenderer"}],
        "children": [{"name": "Up", "position": [1.5, 3.5]}, {"name": "On", "position": [5.5, 3.5]}]},
       {"name": "Grab Sound", "id": "grab1", "components": [{"type": "SoundEvent", "clips": ["audio/drag_start.wav"]}]},
       {"name": "Groan", "id": "groan", "components": [{"type": "SoundEvent", "clips": ["audio/groan.wav"]}]}]}]
}
)";

// The points belong to the positions in kLevelText and have to change with them. The shelf's top
// is at -3.5 + 0.3 = -3.2, so a ball of radius 0.7 rests at -2.5 and is let go at -2.4, just
// above. The basket's sides end at -6.0 + 0.9 = -5.1; carried at -3.5, the ball's lowest point is
// -4.2 and clears them. Lowered to -5.6 it reaches down to -6.3, inside the trigger area, which
// spans -6.7 to -5.7. Both paths go up before they go across, so the ball does not run into the
// shelf's edge or the basket's side.
constexpr const char* kBotText = R"(// Plays level @NN@: the shelf first, then the basket, which completes the level.
{
  "options": [
    // Lift the ball onto the shelf and let go; the play ends by itself.
    {"option": 1, "actions": [
      {"press": "Play 1/Ball"}, {"move": [-1, -2.5], "frames": 25}, {"move": [2.5, -2.4], "frames": 40},
      {"wait": 30}, {"release": true}]},
    // Lift the ball over the basket, let it settle above it, lower it in and let go.
    {"option": 0, "actions": [
      {"press": "Play 0/Ball"}, {"move": [-1, -3.5], "frames": 25}, {"move": [2.8, -3.5], "frames": 40},
      {"wait": 40}, {"move": [2.8, -5.6], "frames": 30}, {"wait": 20}, {"release": true}, {"wait": 30}]}
  ]
}
)";

// Replaces each occurrence of key. The search resumes behind the inserted value, so a value that
// contains the key is not expanded again and the loop ends: filling "@NN@" with "07" in
// "a@NN@b@NN@" gives "a07b@NN@", then goes on from index 3 and gives "a07b07". The key must not be
// empty, as find would then match at every position and the loop would not end.
std::string Fill(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// Replaces the file if it exists, so the caller checks for that first. Binary mode writes line
// ends as they are in the text.
bool Write(const std::filesystem::path& file, const std::string& text, std::ostream& err) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so the check below also catches a write that fails only at this
    // point, such as on a full disk. A file that could not be opened fails the same check.
    out.close();
    if (out) return true;
    err << "pullpour-tool new-level: cannot write " << file.string() << "\n";
    return false;
}

}  // namespace

int NewLevelCommand::Run(const std::vector<std::string>& args, const std::filesystem::path& contentRoot, std::ostream& out,
                         std::ostream& err) {
    if (args.size() != 2 || args[1].empty()) {
        err << kUsage;
        return 2;
    }
    int index = -1;
    // The whole argument has to be a number: "7" and "07" both give 7, while "", "+7" and "7x" are
    // refused. The upper limit of 99 keeps the name at two digits.
    auto [end, ec] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), index);
    if (ec != std::errc() || end != args[0].data() + args[0].size() || index < 0 || index > 99) {
        err << "pullpour-tool new-level: the level number is 0..99, got '" << args[0] << "'\n" << kUsage;
        return 2;
    }
    const std::string nn = (index < 10 ? "0" : "") + std::to_string(index);
    const std::string templatePath = "levels/level_" + nn;
    const std::filesystem::path levelFile = contentRoot / (templatePath + ".json");
    const std::filesystem::path botFile = contentRoot / "bots" / ("level_" + nn + ".bot.json");
    // Both files are checked before either is written, so a refusal here leaves nothing half made.
    for (const auto& file : {levelFile, botFile})
        if (std::filesystem::exists(file)) {
            err << "pullpour-tool new-level: " << file.string() << " exists; it is left as it is\n";
            return 1;
        }

    // The level joins the end of the play scene's level list, so its index there is its number.
    const std::filesystem::path sceneFile = contentRoot / LevelChoice::kPlayScene;
    // A scene that cannot be opened leaves the text empty and ends at the same refusal as one
    // without the list.
    std::ifstream in(sceneFile, std::ios::binary);
    std::stringstream scene;
    scene << in.rdbuf();
    std::string sceneText = scene.str();
    // Group 1 is everything between the brackets, line breaks included, up to the first closing
    // bracket. The first match in the text is the one used, and an empty list matches with an
    // empty group.
    const std::regex list(R"re("allLevels"\s*:\s*\[([^\]]*)\])re");
    std::smatch found;
    if (!std::regex_search(sceneText, found, list)) {
        err << "pullpour-tool new-level: " << sceneFile.string() << " has no allLevels list to add the level to\n";
        return 1;
    }
    const std::string entries = found[1].str();
    // Each entry is a string with two quote marks, so "template:levels/level_00",
    // "template:levels/level_01" has four and counts as 2. This holds while the list has nothing
    // but plain strings without escaped quotes.
    const long count = std::count(entries.begin(), entries.end(), '"') / 2;
    // With seven templates, 0 to 6, only the number 7 is accepted. Gaps and repeats are refused,
    // which keeps the number in the file name equal to the list index.
    if (count != index) {
        err << "pullpour-tool new-level: the play scene's level list has " << count << " templates, so the next level is "
            << (count < 10 ? "0" : "") << count << "\n";
        return 1;
    }
    const std::string entry = "\"template:" + templatePath + "\"";
    // The insertion point is the end of group 1, right before the closing bracket; an empty list
    // gets the entry without a comma. The match holds iterators into sceneText, so it must not be
    // read after this insert.
    sceneText.insert(static_cast<size_t>(found.position(1) + found.length(1)), count == 0 ? entry : ", " + entry);

    std::string comment = args[1];
    // The description also goes into a // line of the level file, where a line break would end the
    // comment and leave the rest to be read as JSON.
    std::replace(comment.begin(), comment.end(), '\n', ' ');
    // dump adds the quotes and escapes, so Say "hi" becomes "Say \"hi\"" and @DESCRIPTION@ stands
    // without quotes in the text. The number is filled in first, so an @NN@ typed in the
    // description stays as typed. Object references such as "@level/Level" also begin with @ but
    // match none of the three keys. A description that is not valid UTF-8 makes dump throw, before
    // any file is written.
    const std::string level =
        Fill(Fill(Fill(kLevelText, "@NN@", nn), "@DESCRIPTION@", nlohmann::json(args[1]).dump()), "@COMMENT@", comment);
    // The writes run from left to right and stop at the first that fails, so a failed level or bot
    // file leaves the scene untouched. Files written before the failure stay on disk, and the
    // existence check above then refuses the same number until they are removed.
    if (!Write(levelFile, level, err) || !Write(botFile, Fill(kBotText, "@NN@", nn), err) || !Write(sceneFile, sceneText, err))
        return 1;
    out << levelFile.string() << "\n" << botFile.string() << "\n" << sceneFile.string() << ": " << entry << " added to allLevels\n";
    return 0;
}
