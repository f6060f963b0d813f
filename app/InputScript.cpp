/*
 * Reads a JSON array of mouse and key steps and turns it into input events ordered by frame. Load
 * fetches the text and Parse does the rest: each element is checked and converted by ReadStep, the
 * steps are sorted, and PlaceButtons then gives each button event its position. The first bad step
 * rejects the whole script, with a message that names the input and the step's index.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace app {

namespace {

using nlohmann::json;

// The index counts from 0, so the first step in the array is reported as steps[0].
std::string StepError(const std::string& fileName, std::size_t index, const std::string& message) {
    return "input file '" + fileName + "': steps[" + std::to_string(index) + "]: " + message;
}

// There is no default: a missing "down" and numbers such as 1 are both refused.
bool ReadDown(const json& step, bool& down, std::string& message) {
    auto it = step.find("down");
    if (it == step.end() || !it->is_boolean()) {
        message = "\"down\" must be true or false";
        return false;
    }
    down = it->get<bool>();
    return true;
}

bool ReadMouse(const json& value, engine::Vector2& position, std::string& message) {
    // The size is tested before the elements are read, because indexing past the end of a const
    // json array is undefined.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        message = "\"mouse\" must be [x, y]";
        return false;
    }
    position = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

bool ReadButton(const json& step, engine::InputEvent& event, std::string& message) {
    // Indexing a const json object needs the key to exist, so ReadStep calls this only once it has
    // found "button". A value that is not a string equals neither name and ends in the error
    // below.
    const json& name = step["button"];
    engine::MouseButton button = engine::MouseButton::Left;
    if (name == "right") {
        button = engine::MouseButton::Right;
    } else if (name != "left") {
        message = "\"button\" must be \"left\" or \"right\"";
        return false;
    }
    bool down = false;
    if (!ReadDown(step, down, message))
        return false;
    // The position stays empty here, since it depends on earlier steps; PlaceButtons fills it in.
    event = engine::InputEvent::Button(button, down, {});
    return true;
}

bool ReadKey(const json& step, engine::InputEvent& event, std::string& message) {
    const json& name = step["key"];
    // SDL gives SDLK_UNKNOWN for a name it doesn't recognize, so wrong types and wrong names share
    // one error path.
    SDL_Keycode key =
        name.is_string() ? SDL_GetKeyFromName(name.get<std::string>().c_str()) : SDLK_UNKNOWN;
    if (key == SDLK_UNKNOWN) {
        message = "\"key\" must be an SDL key name, got " + engine::JsonText::Excerpt(name);
        return false;
    }
    bool down = false;
    if (!ReadDown(step, down, message))
        return false;
    // Spelled as a window reports it ("w" becomes "W"), so replayed keys match real ones.
    event = engine::InputEvent::KeyEvent(SDL_GetKeyName(key), down);
    return true;
}

// Catches misspelled fields and steps that mix kinds: "mouse" together with "button" counts 2 and
// is refused. A "down" on a mouse step is allowed and has no effect.
bool CheckFields(const json& step, std::string& message) {
    int kinds = 0;
    for (const auto& [field, value] : step.items()) {
        if (field == "mouse" || field == "button" || field == "key") {
            ++kinds;
        } else if (field != "frame" && field != "down") {
            message = "unknown field \"" + field + "\"";
            return false;
        }
    }
    if (kinds != 1) {
        message = "needs exactly one of \"mouse\", \"button\" or \"key\"";
        return false;
    }
    const auto frame = step.find("frame");
    // The parser stores only non-negative integers as unsigned, so -1 and 1.5 fail the type test,
    // and 0 fails the last one.
    if (frame == step.end() || !frame->is_number_unsigned() || frame->get<std::uint64_t>() < 1) {
        message = "\"frame\" must be a whole number of at least 1";
        return false;
    }
    return true;
}

bool ReadStep(const json& step, InputScript::Step& out, std::string& message) {
    if (!step.is_object()) {
        message = "must be an object";
        return false;
    }
    if (!CheckFields(step, message))
        return false;
    // Read without a further test, because CheckFields has already proved that the frame is there
    // and valid.
    out.frame = step["frame"].get<std::uint64_t>();
    if (step.contains("mouse")) {
        engine::Vector2 position;
        if (!ReadMouse(step["mouse"], position, message))
            return false;
        out.event = engine::InputEvent::Motion(position);
        return true;
    }
    if (step.contains("button"))
        return ReadButton(step, out.event, message);
    // Exactly one kind is present, so with "mouse" and "button" ruled out it must be "key".
    return ReadKey(step, out.event, message);
}

}  // namespace

void InputScript::PlaceButtons() {
    // A button goes down or up where the pointer was last moved to, in replay order.
    engine::Vector2 pointer;
    for (Step& step : steps_) {
        if (step.event.type == engine::InputEvent::Type::MouseMotion)
            pointer = step.event.position;
        if (step.event.type == engine::InputEvent::Type::MouseButton)
            step.event.position = pointer;
    }
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "input file '" + path + "' cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

std::optional<InputScript> InputScript::Parse(std::string_view jsonText,
                                              const std::string& fileName, std::string& error) {
    std::string parseError;
    std::optional<json> parsed = engine::JsonText::Parse(jsonText, parseError);
    if (!parsed) {
        error = "input file '" + fileName + "': " + parseError;
        return std::nullopt;
    }
    const json& steps = *parsed;
    if (!steps.is_array()) {
        error = "input file '" + fileName + "' must hold an array of steps";
        return std::nullopt;
    }
    InputScript script;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Step step;
        std::string message;
        if (!ReadStep(steps[i], step, message)) {
            error = StepError(fileName, i, message);
            return std::nullopt;
        }
        script.steps_.push_back(std::move(step));
    }
    // The sort must be stable: steps of the same frame keep their written order. A move to [100,
    // 50] followed by a press, both in frame 5, then presses at that point.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    // Has to follow the sort, as the pointer is tracked in replay order and not in the order of
    // the array.
    script.PlaceButtons();
    return script;
}

}  // namespace app
