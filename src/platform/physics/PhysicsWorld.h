#pragma once
// PhysicsWorld: the runtime module that runs Box2D. Add it once, before building objects with
// physics components: `runtime.AddModule<PhysicsWorld>()`.
//
// Each fixed step it first brings Box2D up to date with the objects (teleports bodies whose
// objects code moved, rebuilds exactly the fixtures whose shape, layer or pose under their body
// changed, builds waiting joints), carries out MovePosition/MoveRotation, steps Box2D, writes the
// poses of moving bodies back to their objects, and then hands out the step's callbacks: trigger
// and contact enter/stay/exit, then joint breaks.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/RuntimeModule.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/ShapeBuilder.h"

class b2Body;
class b2World;

namespace engine {

class Collider;
class Joint;
class Rigidbody2D;
class Runtime;
class SceneObject;

class PhysicsWorld final : public RuntimeModule {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Of(const Runtime& runtime);  // throws std::logic_error when it has none
    static PhysicsWorld& Current();                   // of the current runtime

    // Settings.
    Vec2 gravity() const { return settings_.gravity; }
    void SetGravity(Vec2 gravity);                    // m/s²
    bool continuousCollision() const { return settings_.continuousCollision; }
    void SetContinuousCollision(bool on);
    int velocityIterations() const { return settings_.velocityIterations; }
    int positionIterations() const { return settings_.positionIterations; }

    // Who collides with whom.
    const LayerCollisionMatrix& layerMatrix() const { return settings_.layers; }
    void SetLayerMatrix(const LayerCollisionMatrix& matrix);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);  // kept until either collider is destroyed
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    void Sync();              // bring Box2D up to date with the objects now (each step and query does it first)
    b2World& box2d() { return *world_; }
    b2Body* staticBody() const { return ground_; }  // holds the colliders that have no Rigidbody2D

    void StepPhysics(float dt) override;
    void OnObjectChanged(SceneObject& object, uint32_t changes) override;

private:
    friend class Rigidbody2D;
    friend class Collider;
    friend class Joint;

    struct Watched {
        Rigidbody2D* body = nullptr;
        std::vector<Collider*> colliders;
    };

    // Bodies.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void BodyTypeChanged(Rigidbody2D& body);
    void ApplyFreeze(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);
    void MassSettingsChanged(Rigidbody2D& body);  // apply now, and refit the springs on it
    void QueueMass(Rigidbody2D& body);
    void QueueMove(Rigidbody2D& body);
    void Teleport(Rigidbody2D& body, Vec2 position, float radians);
    void WritePose(Rigidbody2D& body);
    void ApplyMoves(float dt);
    void FinishMoves();
    void WriteBack();
    static bool WritesBefore(const Rigidbody2D* x, const Rigidbody2D* y);  // parents first, then by age

    // Colliders.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);  // its shape or settings: rebuild before the next step
    void QueueCollider(Collider& collider, uint32_t work);
    void SyncCollider(Collider& collider, uint32_t work);
    void Rebuild(Collider& collider, Rigidbody2D* body, b2Body* host, const Affine2& toBody);
    void DestroyFixtures(Collider& collider);
    void Refilter(Collider& collider);
    Rigidbody2D* NearestBody(const SceneObject& object) const;

    // Joints.
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void QueueJoint(Joint& joint);
    void RebuildJoint(Joint& joint);
    void BuildJoint(Joint& joint);
    void DestroyJoint(Joint& joint);
    void ReadJoints(float dt);
    void BreakJoints();

    Watched& Watch(SceneObject& object);
    void Unwatch(SceneObject& object, const Rigidbody2D* body, const Collider* collider);

    PhysicsSettings settings_;
    CollisionFilter filter_;
    ContactTracker contacts_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> writeOrder_;  // bodies_ by depth, parents first
    bool writeOrderDirty_ = false;
    uint64_t nextBodyOrder_ = 0;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::unordered_map<const SceneObject*, Watched> watched_;
    // Entries of objects no longer watched, kept for the next object: drops switched off and on
    // every frame then cost no allocation.
    std::vector<std::unordered_map<const SceneObject*, Watched>::node_type> spareWatches_;
    ShapeBuilder shapes_{Affine2{}};  // reused by every collider rebuild

    std::vector<Rigidbody2D*> teleports_;
    std::vector<Collider*> dirtyColliders_;
    std::vector<Rigidbody2D*> massQueue_;
    std::vector<Rigidbody2D*> moves_;
    std::vector<Joint*> pendingJoints_;
    std::vector<Joint*> broken_;
    bool writingBack_ = false;
};

}  // namespace engine
