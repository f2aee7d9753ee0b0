#pragma once
// The panel that live reloading shows over the game while a saved file does not load: a title
// and one line per error ("FILE: OBJECT/PATH: FIELD: message"), on the topmost sorting layer
// above the advert overlay. It leaves the pointer to the game, so the level stays playable.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {

class Runtime;
class SceneObject;
class Text;

class ErrorOverlay : public Behaviour {
public:
    static constexpr int kSortingOrder = 32100;  // above the advert overlay's 32000

    /// Built hidden in the persistent scene, so it outlives every scene load.
    static ErrorOverlay& Create(Runtime& runtime, const std::string& sortingLayer);

    void Show(const std::string& title, const std::vector<std::string>& lines);
    void Hide();
    bool shown() const;
    const std::string& text() const;  // the lines as drawn

private:
    SceneObject* panel_ = nullptr;
    Text* title_ = nullptr;
    Text* lines_ = nullptr;
};

}  // namespace engine
