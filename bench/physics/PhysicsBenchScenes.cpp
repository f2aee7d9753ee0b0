/*
 * Generates three scenes as plain lists of shapes and hinges, then builds such a list either as
 * raw Box2D bodies or as runtime objects with components. The generators touch no physics, so one
 * description can feed both builders. Hinges name bodies by their index in the list, so both
 * builders keep the bodies in list order and make them all before the first joint. Density,
 * friction, damping or order changed in one builder has to change in the other too, or the two
 * simulations drift apart.
 */
#include "PhysicsBenchScenes.h"

#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace benchscenes {

using engine::Vec2;

namespace {

BenchShape Box(Vec2 position, Vec2 half) { return {false, position, half, 0}; }
BenchShape Circle(Vec2 position, float radius) { return {true, position, {}, radius}; }

// The offset places the shape inside its body. Statics share the one ground body and so pass their
// world position, while a dynamic body already stands at its shape's position and passes zero.
void AddFixture(b2Body* body, const BenchShape& shape, Vec2 offset) {
    // Both shapes are declared ahead of the branch because def.shape only points at one of them;
    // it must stay alive until CreateFixture, which clones it.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (shape.circle) {
        circle.m_p.Set(offset.x, offset.y);
        circle.m_radius = shape.radius;
        def.shape = &circle;
    } else {
        // Corners as the runtime lays them out, so the polygons match to the bit.
        const Vec2 h = shape.halfSize;
        const b2Vec2 corners[4] = {{offset.x - h.x, offset.y - h.y}, {offset.x + h.x, offset.y - h.y},
                                   {offset.x + h.x, offset.y + h.y}, {offset.x - h.x, offset.y + h.y}};
        box.Set(corners, 4);
        def.shape = &box;
    }
    def.density = kDensity;
    def.friction = kFriction;
    body->CreateFixture(&def);
}

void AddCollider(engine::SceneObject& object, const BenchShape& shape) {
    if (shape.circle) {
        object.AddComponent<engine::CircleCollider2D>().SetRadius(shape.radius);
    } else {
        // The description stores half extents and the collider takes the full size, hence the
        // doubling.
        object.AddComponent<engine::BoxCollider2D>().SetSize(shape.halfSize * 2);
    }
}

}  // namespace

BenchScene Drops(int count) {
    BenchScene scene{"Drops" + std::to_string(count), {}, {}, {}};
    // The floor's top is at y = 0 and the walls' inner faces are at x = -2.5 and 2.5, reaching up
    // to y = 8. With 1000 drops there are 40 rows, the highest at 0.5 + 39 * 0.18 = 7.52, so the
    // pour starts inside the walls.
    scene.statics = {Box({0, -0.1f}, {2.6f, 0.1f}), Box({-2.6f, 4}, {0.1f, 4}), Box({2.6f, 4}, {0.1f, 4})};
    const int columns = 25;
    const float spacing = 0.18f;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        const float stagger = row % 2 ? spacing / 2 : 0;  // so the drops do not stack in columns
        // Drop 30 is row 1, column 5: x = -2.2 + 0.9 + 0.09 = -1.21 and y = 0.68. The spacing of
        // 0.18 exceeds the diameter of 0.16, so no drops overlap at the start.
        scene.bodies.push_back(Circle({-2.2f + column * spacing + stagger, 0.5f + row * spacing}, 0.08f));
    }
    return scene;
}

BenchScene Pyramid(int rows) {
    BenchScene scene{"Pyramid" + std::to_string(rows), {}, {}, {}};
    scene.statics = {Box({0, -0.5f}, {20, 0.5f})};
    const float half = 0.25f;
    for (int row = 0; row < rows; ++row) {
        const int count = rows - row;
        // Centres each row on x = 0. With 20 rows the bottom one starts at -19 * 0.25 = -4.75 and
        // ends at 4.75; the next has 19 boxes from -4.5, so each box rests across two below.
        const float x0 = -(count - 1) * half;
        for (int i = 0; i < count; ++i) scene.bodies.push_back(Box({x0 + i * 2 * half, half + row * 2 * half}, {half, half}));
    }
    return scene;
}

BenchScene Chain(int links) {
    BenchScene scene{"Chain" + std::to_string(links), {}, {}, {}};
    const Vec2 half{0.125f, 0.03125f};
    for (int i = 0; i < links; ++i) {
        // Links lie end to end in a level line at height 10, each hinged at its left end. Link 3
        // has its centre at 0.875 and its anchor at 0.75, the right end of link 2. Link 0 gets
        // connected = -1 and hangs from the world at x = 0.
        const float x = half.x + i * 2 * half.x;
        scene.bodies.push_back(Box({x, 10}, half));
        scene.hinges.push_back({i - 1, i, {x - half.x, 10}});
    }
    return scene;
}

std::vector<b2Body*> BuildBox2D(const BenchScene& scene, b2World& world, b2Body* ground) {
    std::vector<b2Body*> bodies;
    for (const BenchShape& shape : scene.bodies) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(shape.position.x, shape.position.y);
        def.angularDamping = 0;
        bodies.push_back(world.CreateBody(&def));
    }
    // Fixtures after all bodies, statics first: the order the runtime builds them in.
    for (const BenchShape& shape : scene.statics) AddFixture(ground, shape, shape.position);
    for (size_t i = 0; i < bodies.size(); ++i) AddFixture(bodies[i], scene.bodies[i], {0, 0});
    for (const BenchHinge& hinge : scene.hinges) {
        b2Body* own = bodies[static_cast<size_t>(hinge.own)];
        b2Body* connected = hinge.connected < 0 ? ground : bodies[static_cast<size_t>(hinge.connected)];
        // collideConnected keeps its default of false, so two hinged links do not collide with
        // each other where their ends meet.
        b2RevoluteJointDef def;
        def.bodyA = connected;
        def.bodyB = own;
        def.localAnchorB = own->GetLocalPoint(b2Vec2(hinge.worldAnchor.x, hinge.worldAnchor.y));
        // Goes through the own body's local anchor instead of using worldAnchor again, so both
        // anchors stem from the same rounded point.
        def.localAnchorA = connected->GetLocalPoint(own->GetWorldPoint(def.localAnchorB));
        // Makes the starting pose the joint's zero angle.
        def.referenceAngle = own->GetAngle() - connected->GetAngle();
        def.maxMotorTorque = 10000;
        def.upperAngle = 359 * engine::Mathf::Deg2Rad;
        world.CreateJoint(&def);
    }
    return bodies;
}

// Statics get a collider but no Rigidbody2D. The returned pointers own nothing: the components
// belong to the runtime's objects, so the list must not be used after those are gone.
std::vector<engine::Rigidbody2D*> BuildRuntime(const BenchScene& scene, engine::Runtime& runtime) {
    for (size_t i = 0; i < scene.statics.size(); ++i) {
        engine::SceneObject& wall = runtime.CreateObject("wall" + std::to_string(i));
        wall.SetPosition(scene.statics[i].position);
        AddCollider(wall, scene.statics[i]);
    }
    std::vector<engine::Rigidbody2D*> bodies;
    for (size_t i = 0; i < scene.bodies.size(); ++i) {
        engine::SceneObject& o = runtime.CreateObject("body" + std::to_string(i));
        o.SetPosition(scene.bodies[i].position);
        auto& rb = o.AddComponent<engine::Rigidbody2D>();
        rb.SetUseAutoMass(true);
        rb.SetAngularDrag(0);
        AddCollider(o, scene.bodies[i]);
        bodies.push_back(&rb);
    }
    for (const BenchHinge& hinge : scene.hinges) {
        engine::Rigidbody2D& own = *bodies[static_cast<size_t>(hinge.own)];
        auto& joint = own.sceneObject().AddComponent<engine::HingeJoint2D>();
        joint.SetAnchor(own.sceneObject().InverseTransformPoint(hinge.worldAnchor));
        if (hinge.connected >= 0) joint.SetConnectedBody(bodies[static_cast<size_t>(hinge.connected)]);
    }
    return bodies;
}

}  // namespace benchscenes
