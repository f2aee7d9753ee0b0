#pragma once
// A part of the runtime with work at fixed points of the frame (input, physics, pointer
// events, tweens, drawing, audio). Each hook is called once per frame in registration order.
#include <cstdint>

namespace engine {

class Scene;
class SceneObject;

enum ObjectChange : uint32_t {
    kChangeTransform = 1u << 0,
    kChangeLayer = 1u << 1,
    kChangeHierarchy = 1u << 2,
};

class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual void ReadInput() {}                   // frame stage 2
    virtual void StepPhysics(float /*dt*/) {}     // each fixed step, after FixedUpdate and fixed-step routines
    virtual void DeliverPointerEvents() {}        // frame stage 6
    virtual void AdvanceTweens() {}               // after routines and scheduled calls, before LateUpdate
    virtual void Render() {}                      // frame stage 8
    virtual void FinishFrame() {}                 // after deferred destroys
    /// A watched object (SceneObject::Watch) moved, changed layer or parent.
    virtual void OnObjectChanged(SceneObject& /*object*/, uint32_t /*changes*/) {}
    /// A scene built from content has replaced the live ones and is now active.
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
};

}  // namespace engine
