#pragma once
// The physics test scene with the pieces the sensor tests share: a static trigger area, bodies
// that float (no gravity) and are placed by teleporting, and event counters.
#include <deque>
#include <string>

#include "PhysicsTestScene.h"
#include "game/interaction/QUADEO.h"
#include "platform/content/Event.h"

namespace sensortest {

using namespace engine;

inline constexpr Vec2 kInside{0, 0};
inline constexpr Vec2 kOutside{10, 0};

class SensorScene : public physicstest::PhysicsTest {
protected:
    /// A static 2 × 2 trigger box at the origin; the component under test goes on its object.
    SceneObject& Area(const std::string& name = "Area") {
        SceneObject& o = Object(name, kInside);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize({2, 2});
        box.SetIsTrigger(true);
        return o;
    }
    /// A floating dynamic circle, outside the area.
    Rigidbody2D& Floater(const std::string& name, int layer = 0, Vec2 position = kOutside) {
        Rigidbody2D& rb = CircleBody(name, position, 0.25f);
        rb.SetGravityScale(0);
        rb.sceneObject().SetLayer(layer);
        return rb;
    }
    /// A floating body with an item (QUADEO) on its object.
    QUADEO& Item(const std::string& name, int layer = 0, Vec2 position = kOutside) {
        return Floater(name, layer, position).sceneObject().AddComponent<QUADEO>();
    }
    /// Teleports the body and takes one physics step, so the move is seen by the callbacks.
    void Place(Rigidbody2D& rb, Vec2 position) {
        rb.SetPosition(position);
        rb.SetVelocity({0, 0});
        Steps(1);
    }
    void Place(QUADEO& item, Vec2 position) { Place(*item.GetComponent<Rigidbody2D>(), position); }

    /// Counts the invocations of an event.
    int& Counter(Event& event) {
        int* count = &counters_.emplace_back(0);
        event.AddListener([count] { ++*count; });
        return *count;
    }

private:
    std::deque<int> counters_;  // stable addresses for the listeners
};

}  // namespace sensortest
