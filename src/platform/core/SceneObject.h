#pragma once
// SceneObject: a named node of a scene with a layer, an active flag, ordered children, a 2D
// transform and its components. Objects are created and destroyed through the Runtime.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Scene;
class Runtime;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // Identity and state.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer);                    // 0..31; throws std::out_of_range otherwise
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);                 // runs OnEnable/Awake or OnDisable down the tree
    Scene* scene() const { return scene_; }
    std::string Path() const;                    // "Root/Child/This"

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);  // null: a root of its scene
    size_t childCount() const { return children_.size(); }
    SceneObject* GetChild(size_t index) const { return children_.at(index).get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);             // clamped to the sibling range
    SceneObject* FindChild(std::string_view path) const;  // "A/B" below this object, inactive too
    bool IsChildOf(const SceneObject& ancestor) const;    // true for itself too
    SceneObject* root();

    // Transform: local values are relative to the parent; rotation is the z angle in degrees.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    float localRotation() const { return localEuler_.z; }
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 position() const;                       // world position (z adds up along the parents)
    void SetPosition(Vec3 world);
    float rotation() const;                      // world z angle, not wrapped
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;                     // product of the scales up the tree
    const Affine2& worldMatrix() const;          // cached; rebuilt after any change above
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 TransformDirection(Vec2 local) const;   // rotation only
    Vec2 InverseTransformDirection(Vec2 world) const;
    Vec2 right() const { return TransformDirection({1, 0}); }
    Vec2 up() const { return TransformDirection({0, 1}); }
    void Translate(Vec2 worldDelta) { SetPosition(position() + Vec3(worldDelta)); }
    void Rotate(float degrees) { SetLocalRotation(localEuler_.z + degrees); }

    // Components.
    template <class T, class... Args> T& AddComponent(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component, uint32_t hooks);  // for factories
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    /// Calls f(T&) on each of its live components that is a T, building no list; f must not add
    /// or remove components of this object.
    template <class T, class F> void ForEachComponent(F&& f) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;  // this, then up
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const; // this, then down
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Whether an enabled component here (OnEnable ran, OnDisable not yet) overrides the stay hook
    /// kHookTriggerStay or kHookCollisionStay; kept up to date as components switch on and off.
    bool HasEnabledListener(ComponentHook stayHook) const {
        return (stayHook == kHookTriggerStay ? enabledTriggerStay_ : enabledCollisionStay_) > 0;
    }

    /// Calls f on this object and then on every descendant, depth first, in child order.
    template <class F>
    void VisitDepthFirst(F&& f) {
        f(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->VisitDepthFirst(f);
    }

    // Objects below a physics or rendering part can ask to be told of moves and layer changes.
    void Watch() { ++watchers_; }
    void Unwatch() { if (watchers_ > 0) --watchers_; }

    /// Grows whenever this object or one below it changes shape: a child created, destroyed, moved
    /// to another parent or reordered, an object switched on or off, a component added, destroyed,
    /// enabled or disabled. Moves and field writes leave it alone. What a walk of the subtree that
    /// is kept from one frame to the next compares.
    uint64_t shapeVersion() const { return shapeVersion_; }

private:
    friend class Runtime;
    friend class Scene;
    SceneObject(Runtime& runtime, std::string name);

    void MarkTransformDirty();
    void UpdateWorld() const;
    void CountEnabled(uint32_t hooks, int change);  // a component with these hooks was enabled (+1) or disabled (-1)
    void RefreshActiveInHierarchy();
    void MarkShapeChanged();  // this object and every one above it

    Runtime& runtime_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructing_ = false;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int watchers_ = 0;
    int enabledTriggerStay_ = 0;
    int enabledCollisionStay_ = 0;
    uint64_t shapeVersion_ = 0;

    Vec3 localPosition_{0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable bool worldDirty_ = true;
    mutable Affine2 world_;
    mutable float worldRotation_ = 0;
    mutable float worldZ_ = 0;
    mutable Vec2 lossyScale_{1, 1};
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...), HooksOf<T>()));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = c->template As<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&found](T& t) { found.push_back(&t); });
    return found;
}

template <class T, class F>
void SceneObject::ForEachComponent(F&& f) const {
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = c->template As<T>()) f(*t);
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (includeInactive || o->activeInHierarchy_)
            if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy_)) continue;
        o->ForEachComponent<T>([&found](T& t) { found.push_back(&t); });
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return found;
}

template <class T>
T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const { return object_->GetComponentInParent<T>(includeInactive); }

}  // namespace engine
