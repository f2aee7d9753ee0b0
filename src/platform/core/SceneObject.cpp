/*
 * Keeps a tree of owned nodes together with two results derived down it: whether a node is
 * effectively active, and its world transform. Active flags are refreshed at once through the
 * subtree, while transform setters write local values, mark the subtree dirty and leave the
 * rebuilding to the next read. Structural changes also raise a version on the node and its
 * ancestors. The runtime hears of a change in effective activity, and of moves, layer changes and
 * reparenting on watched nodes.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer) + " of " + Path() + " is not in 0..31");
    if (layer == layer_) return;
    layer_ = layer;
    if (watchers_ > 0) runtime_.NotifyChanged(*this, kChangeLayer);
}

// Under an inactive parent only the node's own flag and the shape version change; the effective
// state stays false, so the runtime is not called. Otherwise the whole subtree's flags are already
// refreshed when OnActiveChanged runs.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    MarkShapeChanged();
    bool was = activeInHierarchy_;
    RefreshActiveInHierarchy();
    if (was != activeInHierarchy_) runtime_.OnActiveChanged(*this, activeInHierarchy_);
}

void SceneObject::MarkShapeChanged() {
    for (SceneObject* o = this; o; o = o->parent_) ++o->shapeVersion_;
}

// A root takes its scene's live flag in place of a parent's state, so nothing in a scene that is
// not live becomes active. Each node must be set before its children, which read it.
void SceneObject::RefreshActiveInHierarchy() {
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->isLive());
    activeInHierarchy_ = activeSelf_ && parentActive;
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

int SceneObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the final position, because the node is taken out before it is put back: in A, B,
// C, D, moving A to 2 leaves B, C, D and then gives B, C, A, D.
void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    MarkShapeChanged();
}

// Takes the first matching child at each level and never backs up: with two children named A,
// "A/B" looks for B under the first alone. An empty path gives this object itself.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_)
            if (!child->IsDestroyed() && child->name_ == part) { next = child.get(); break; }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this))
        throw std::logic_error("cannot parent " + Path() + " under its own descendant " + parent->Path());
    // Read while the old parent is still linked, since the world values are derived through it.
    // Reading also leaves this node clean, so MarkTransformDirty below does not stop early.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    // The old ancestors must be marked before the link changes; the later call walks up through
    // the new parent.
    if (parent_) parent_->MarkShapeChanged();

    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    Scene* newScene = parent ? parent->scene_ : scene_;
    (parent ? parent->children_ : newScene->roots_).push_back(std::move(self));
    parent_ = parent;
    MarkShapeChanged();
    if (newScene != scene_) VisitDepthFirst([newScene](SceneObject& o) { o.scene_ = newScene; });

    if (worldPositionStays) {
        Vec2 parentScale = parent ? parent->lossyScale() : Vec2{1, 1};
        float parentRot = parent ? parent->rotation() : 0.0f;
        // Solves UpdateWorld's sums for the local values. Under a mirrored parent at 30 degrees, a
        // world angle of 50 gives (50 - 30) * -1 = -20, which UpdateWorld turns back into 30 + 20
        // = 50.
        float flip = parentScale.x * parentScale.y < 0 ? -1.0f : 1.0f;
        Vec2 local = parent ? parent->InverseTransformPoint(worldPos.xy()) : worldPos.xy();
        float parentZ = parent ? parent->position().z : 0.0f;
        localPosition_ = {local.x, local.y, worldPos.z - parentZ};
        localEuler_.z = (worldRot - parentRot) * flip;
        // World scale 6 under parent scale 2 gives 3; a zero parent scale cannot be divided out,
        // so the world value is stored as it is.
        localScale_.x = parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x;
        localScale_.y = parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y;
    }
    MarkTransformDirty();
    if (watchers_ > 0) runtime_.NotifyChanged(*this, kChangeHierarchy);

    // Comes last, so that lifecycle calls see the new parent, scene and transform.
    bool was = activeInHierarchy_;
    RefreshActiveInHierarchy();
    if (was != activeInHierarchy_) runtime_.OnActiveChanged(*this, activeInHierarchy_);
}

void SceneObject::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkTransformDirty();
}
void SceneObject::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    MarkTransformDirty();
}
void SceneObject::SetLocalRotation(float degrees) {
    localEuler_.z = degrees;
    MarkTransformDirty();
}
void SceneObject::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkTransformDirty();
}

// Call it after writing the local value, since a notified module may read the world transform at
// once. A watched node reports a move only on going from clean to dirty, so further moves are
// silent until its world transform is read again.
void SceneObject::MarkTransformDirty() {
    // A dirty object's descendants are all dirty already, so the walk stops there.
    if (worldDirty_) return;
    worldDirty_ = true;
    if (watchers_ > 0) runtime_.NotifyChanged(*this, kChangeTransform);
    for (auto& child : children_) child->MarkTransformDirty();
}

// Climbs to the nearest clean ancestor and rebuilds downwards from there, so each parent is
// current before its child uses it.
void SceneObject::UpdateWorld() const {
    if (!worldDirty_) return;
    Affine2 local = Affine2::FromTRS(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
    if (parent_) {
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        // Exactly one negative axis mirrors the parent and reverses the sense of turning: a local
        // 20 under a mirrored parent at 30 gives 10. Two negative axes cancel out.
        float flip = parent_->lossyScale_.x * parent_->lossyScale_.y < 0 ? -1.0f : 1.0f;
        worldRotation_ = parent_->worldRotation_ + flip * localEuler_.z;
        worldZ_ = parent_->worldZ_ + localPosition_.z;
        lossyScale_ = {parent_->lossyScale_.x * localScale_.x, parent_->lossyScale_.y * localScale_.y};
    } else {
        world_ = local;
        worldRotation_ = localEuler_.z;
        worldZ_ = localPosition_.z;
        lossyScale_ = {localScale_.x, localScale_.y};
    }
    worldDirty_ = false;
}

const Affine2& SceneObject::worldMatrix() const {
    UpdateWorld();
    return world_;
}

Vec3 SceneObject::position() const {
    UpdateWorld();
    return {world_.tx, world_.ty, worldZ_};
}

void SceneObject::SetPosition(Vec3 world) {
    if (parent_) {
        Vec2 local = parent_->InverseTransformPoint(world.xy());
        localPosition_ = {local.x, local.y, world.z - parent_->position().z};
    } else {
        localPosition_ = world;
    }
    MarkTransformDirty();
}

float SceneObject::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

// Inverts the rotation sum in UpdateWorld, with the same sign flip under a mirrored parent.
void SceneObject::SetRotation(float worldDegrees) {
    if (parent_) {
        Vec2 ps = parent_->lossyScale();
        float flip = ps.x * ps.y < 0 ? -1.0f : 1.0f;
        localEuler_.z = (worldDegrees - parent_->rotation()) * flip;
    } else {
        localEuler_.z = worldDegrees;
    }
    MarkTransformDirty();
}

Vec2 SceneObject::lossyScale() const {
    UpdateWorld();
    return lossyScale_;
}

Vec2 SceneObject::TransformPoint(Vec2 local) const { return worldMatrix().TransformPoint(local); }
// The inverse is computed anew on each call; only the forward matrix is cached.
Vec2 SceneObject::InverseTransformPoint(Vec2 world) const { return worldMatrix().Inverse().TransformPoint(world); }
Vec2 SceneObject::TransformDirection(Vec2 local) const { return Mathf::Rotate(local, rotation()); }
Vec2 SceneObject::InverseTransformDirection(Vec2 world) const { return Mathf::Rotate(world, -rotation()); }

// Every +1 needs a later -1 with the same hooks, or HasEnabledListener gives a wrong answer. A
// component with both hooks counts in both.
void SceneObject::CountEnabled(uint32_t hooks, int change) {
    if (hooks & kHookTriggerStay) enabledTriggerStay_ += change;
    if (hooks & kHookCollisionStay) enabledCollisionStay_ += change;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, uint32_t hooks) {
    Component& c = *component;
    // The component is linked and stored before AttachComponent, so the runtime can already reach
    // it through its object.
    c.object_ = this;
    components_.push_back(std::move(component));
    MarkShapeChanged();
    runtime_.AttachComponent(*this, c, hooks);
    return c;
}

}  // namespace engine
