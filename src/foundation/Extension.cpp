/*
 * Small helpers for padding numbers, turning vectors and setting layers through an object tree,
 * plus short forwards to the engine's scene, pointer and prefab functions.
 */
#include "foundation/Extension.h"

#include <cmath>
#include <cstdlib>

#include "platform/content/Instantiate.h"
#include "platform/content/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace Extension {

// The length counts digits without the sign: (-7, 3) gives "-007", and (1234, 3) stays "1234".
// Widening before llabs lets the smallest int be negated without overflow.
std::string ConvertToStt(int number, int stringlength) {
    std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
    if (static_cast<int>(digits.size()) < stringlength) digits.insert(0, stringlength - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

void SetLayerToEntireObject(engine::SceneObject& target, int layer) {
    target.VisitDepthFirst([layer](engine::SceneObject& o) { o.SetLayer(layer); });
}

// Turns the vector counterclockwise by degrees, keeping its length: (1, 0) by 90 gives about (0,
// 1).
engine::Vec2 PlusAngle(engine::Vec2 fromVector, float angle) {
    float a = angle * engine::Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    return {fromVector.x * c - fromVector.y * s, fromVector.x * s + fromVector.y * c};
}

bool IsPointerOverUIObject() {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system the answer is false.
    return events && events->IsPointerOverUI();
}

void LoadScene(int scene) { engine::SceneManager::Current().LoadScene(scene); }

bool IsPrefab(const engine::SceneObject& object) { return engine::IsPrefab(object); }

}  // namespace Extension
