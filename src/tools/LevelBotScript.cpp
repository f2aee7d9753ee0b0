/*
 * Reads a level's bot file into a list of options, each with its flat list of pointer actions.
 * Parse checks the outer structure and passes each action to Reader, which expands the short forms
 * tap and drag into press, move, wait and release. The first error throws a ContentError naming
 * the field, such as options[0].actions[2].tap, so a caller never gets a partly read script.
 */
#include "tools/LevelBotScript.h"

#include "platform/content/ContentError.h"

using engine::ContentError;
using engine::Json;

namespace {

class Reader {
public:
    explicit Reader(const std::string& label) : label_(label) {}

    // Being noreturn, it lets Target end on a failure without returning a value.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw ContentError(label_, "", field, message);
    }

    // A missing key gives the fallback, which is not checked against min. A present value must be
    // a whole number from min to 100000, so 2.5 is refused.
    int Frames(const Json& action, const char* key, const std::string& field, int fallback, int min) const {
        if (!action.contains(key)) return fallback;
        const Json& value = action[key];
        // Compared as long long, so that a number too big for int is refused before it is
        // narrowed.
        if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > 100000)
            Fail(field + "." + key, "expects a whole number of frames of at least " + std::to_string(min) + ", got " +
                                        engine::ContentJson::Describe(value));
        return value.get<int>();
    }

    // Exactly one half of the target is filled: a string gives a path, while [1.5, -2] gives an
    // empty path and that world point. An empty string is refused because LevelBot would take it
    // for a world point.
    BotTarget Target(const Json& value, const std::string& field) const {
        if (value.is_string() && !value.get<std::string>().empty()) return {value.get<std::string>(), {}};
        if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
            return {"", {value[0].get<float>(), value[1].get<float>()}};
        Fail(field, "expects an object path or a world point [x, y], got " + engine::ContentJson::Describe(value));
    }

    void Action(const Json& action, const std::string& field, std::vector<BotAction>& out) const {
        using Kind = BotAction::Kind;
        if (!action.is_object()) Fail(field, "expects an action object, got " + engine::ContentJson::Describe(action));
        // Keys are tried in this order and the first match wins, so an action with both drag and
        // wait is read as a drag.
        if (action.contains("tap")) {
            out.push_back({Kind::Press, Target(action["tap"], field + ".tap"), 1});
            out.push_back({Kind::Release, {}, 1});
        } else if (action.contains("drag")) {
            if (!action.contains("to")) Fail(field + ".to", "a drag needs the point it goes to");
            out.push_back({Kind::Press, Target(action["drag"], field + ".drag"), 1});
            out.push_back({Kind::Move, Target(action["to"], field + ".to"), Frames(action, "frames", field, 30, 1)});
            // The pointer rests at the end of the drag before letting go; a hold of 0 leaves the
            // wait out.
            const int hold = Frames(action, "hold", field, LevelBotScript::kDragHoldFrames, 0);
            if (hold > 0) out.push_back({Kind::Wait, {}, hold});
            out.push_back({Kind::Release, {}, 1});
        } else if (action.contains("press")) {
            // The pointer stays down until a later release action, so moves in between act as a
            // drag.
            out.push_back({Kind::Press, Target(action["press"], field + ".press"), 1});
        } else if (action.contains("move")) {
            out.push_back({Kind::Move, Target(action["move"], field + ".move"), Frames(action, "frames", field, 30, 1)});
        } else if (action.contains("release")) {
            out.push_back({Kind::Release, {}, 1});
        } else if (action.contains("wait")) {
            out.push_back({Kind::Wait, {}, Frames(action, "wait", field, 0, 1)});
        } else {
            Fail(field, "expects one of tap, drag, press, move, release, wait");
        }
    }

private:
    // Held by reference, so the label must outlive the reader; in Parse both last for the whole
    // call.
    const std::string& label_;
};

}  // namespace

LevelBotScript LevelBotScript::Load(const std::filesystem::path& file, const std::string& label) {
    return Parse(engine::ContentJson::ReadFile(file, label), label);
}

LevelBotScript LevelBotScript::Parse(const Json& json, const std::string& label) {
    Reader reader(label);
    if (!json.is_object() || !json.contains("options") || !json["options"].is_array() || json["options"].empty())
        reader.Fail("options", "expects a list of the options to play, in order");
    LevelBotScript script;
    const Json& options = json["options"];
    for (size_t i = 0; i < options.size(); ++i) {
        const std::string field = "options[" + std::to_string(i) + "]";
        const Json& entry = options[i];
        // Checks only that the index is plausible, from 0 to 1000. Whether the level has that
        // option is known only in play, where AutoPlay tests it.
        if (!entry.is_object() || !entry.contains("option") || !entry["option"].is_number_integer() ||
            entry["option"].get<long long>() < 0 || entry["option"].get<long long>() > 1000)
            reader.Fail(field + ".option", "expects the index of an option");
        // An empty list is accepted: the option is then picked and no pointer action follows.
        if (!entry.contains("actions") || !entry["actions"].is_array())
            reader.Fail(field + ".actions", "expects a list of pointer actions");
        OptionScript option{entry["option"].get<int>(), {}};
        const Json& actions = entry["actions"];
        for (size_t k = 0; k < actions.size(); ++k)
            reader.Action(actions[k], field + ".actions[" + std::to_string(k) + "]", option.actions);
        // File order is play order, and an option may appear more than once.
        script.options.push_back(std::move(option));
    }
    return script;
}

std::filesystem::path LevelBotScript::FileFor(const std::filesystem::path& botsDir, const std::string& templatePath) {
    // Only the last part of the path counts: levels/level_07 gives level_07.bot.json directly in
    // the bots folder, so templates in different folders need different names.
    return botsDir / (std::filesystem::path(templatePath).filename().string() + ".bot.json");
}
