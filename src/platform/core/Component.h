#pragma once
// Component: the base of everything attached to a scene object. The lifecycle and physics hooks
// are empty virtuals; the runtime only visits a component in a per-frame stage when its class
// overrides that stage's hook (see HooksOf), so idle components cost nothing per frame. The
// physics likewise builds stay events only for objects with an enabled stay listener.
// Overrides of the hooks must be public.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/ComponentTypes.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class SceneObject;
class Collider;
class Collision;
class Joint;

enum ComponentHook : uint32_t {
    kHookFixedUpdate = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookTriggerStay = 1u << 3,
    kHookCollisionStay = 1u << 4,
};

class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *object_; }  // the object it is attached to
    const std::string& name() const;                         // its object's name
    std::string DebugName() const;                           // "Type on Path/To/Object"
    virtual bool isActiveAndEnabled() const;                 // object active and (if a Behaviour) enabled
    virtual bool enabledSelf() const { return true; }        // a Behaviour's own switch; always on otherwise

    template <class T> T* As() { return ComponentTypes::Cast<T>(this, classIndex_); }  // this as a T, or null
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Routines owned by this component: they die with it and when its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);  // runs it at once until its first wait
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lifecycle hooks, in the order the runtime calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics callbacks, delivered after the step.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnJointBreak(Joint&) {}

    // Pointer callbacks, for components on an object with a collider.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

protected:
    Component() = default;

private:
    friend class Runtime;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    uint32_t hooks_ = 0;
    uint32_t classIndex_ = ComponentTypes::kNoIndex;  // its class in ComponentTypes, from its attachment
    uint64_t creationIndex_ = 0;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startPending_ = false;
};

/// Which per-frame and stay hooks class T overrides: a member found in Component itself is not overridden.
template <class T>
constexpr uint32_t HooksOf() {
    uint32_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>) hooks |= kHookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)>)
        hooks |= kHookCollisionStay;
    return hooks;
}

template <class T>
T* ComponentTypes::Learn(Component* component, uint32_t classIndex, uint32_t asked) {
    T* found = dynamic_cast<T*>(component);
    Remember(classIndex, asked, found ? static_cast<int32_t>(reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component)) : kNotA);
    return found;
}

}  // namespace engine

// GetComponent and GetComponentInParent are defined with the scene object they ask; every user of
// a component sees them, or an optimised build may find no instance of them to link.
#include "platform/core/SceneObject.h"
