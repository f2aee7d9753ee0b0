#include "FluidsBenchScene.h"

#include "game/toolkit/fluids/PeeEngine.h"
#include "game/toolkit/sensors/AreaKill.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace fluidbench {

using engine::Vec2;

namespace {

constexpr float kColumnSpacing = 0.17f;
constexpr float kRowSpacing = 0.15f;
constexpr float kFriction = 0.4f;      // of the basin
constexpr float kDropFriction = 0.05f; // drops slide past each other like water
constexpr int kDropLayer = 4;
constexpr float kBrimShare = 0.8f;  // of the starting stack's height
constexpr size_t kSpareDrops = 250;  // and half the fill again

struct StaticBox {
    Vec2 centre;
    Vec2 half;
};

std::vector<StaticBox> Walls(const Basin& basin) {
    const float h = basin.wallHeight / 2;
    return {{{0, -kWallHalfThickness}, {kBasinHalfWidth + kWallHalfThickness, kWallHalfThickness}},
            {{-kBasinHalfWidth - kWallHalfThickness, h}, {kWallHalfThickness, h}},
            {{kBasinHalfWidth + kWallHalfThickness, h}, {kWallHalfThickness, h}}};
}

}  // namespace

Basin MakeBasin(int fill) {
    Basin basin;
    const float inner = 2 * kBasinHalfWidth - 2 * kDropRadius;
    const int columns = static_cast<int>(inner / kColumnSpacing);
    for (int i = 0; i < fill; ++i) {
        const int row = i / columns, column = i % columns;
        const float stagger = row % 2 ? kColumnSpacing / 2 : 0;
        basin.drops.push_back({-kBasinHalfWidth + kDropRadius + 0.01f + column * kColumnSpacing + stagger,
                               kDropRadius + 0.01f + row * kRowSpacing});
    }
    const int rows = (fill + columns - 1) / columns;
    // Lower than the stack: its top spills over at once and the rest settles to the brim.
    basin.wallHeight = rows * kRowSpacing * kBrimShare;
    basin.nozzle = {0, rows * kRowSpacing + 1};
    return basin;
}

int FillFor(int liveDrops) {
    // Measured with the Box2D build: the fill, the heap on it and the stream settle together.
    switch (liveDrops) {
        case 250: return 100;
        case 500: return 354;
        case 1000: return 755;
        case 2000: return 1400;
        default: return liveDrops * 7 / 10;
    }
}

SpawnRhythm::SpawnRhythm(uint32_t seed) {
    engine::Random::Seed(seed);
    remaining_ = kEndlessBurst + engine::Random::Range(-PeeEngine::kDropCountSpread, PeeEngine::kDropCountSpread + 1);
}

bool SpawnRhythm::SpawnThisFrame() {
    // A burst waits one frame per drop, and one more unless the count left is a multiple of 3.
    if (waitingExtra_) {
        waitingExtra_ = false;
        --remaining_;
        return true;
    }
    if (remaining_ % 3 != 0) {
        waitingExtra_ = true;
        return false;
    }
    --remaining_;
    return true;
}

// The runtime makes every body first, then the static world's shapes, then the bodies' shapes.
Box2DBasin::Box2DBasin(int fill) : basin_(MakeBasin(fill)) {
    world_.SetContinuousPhysics(false);
    b2BodyDef groundDef;
    ground_ = world_.CreateBody(&groundDef);
    std::vector<b2Body*> drops;
    for (Vec2 at : basin_.drops) drops.push_back(Body(at));
    for (const StaticBox& wall : Walls(basin_)) {
        b2PolygonShape box;
        box.SetAsBox(wall.half.x, wall.half.y, b2Vec2(wall.centre.x, wall.centre.y), 0);
        b2FixtureDef def;
        def.shape = &box;
        def.friction = kFriction;
        ground_->CreateFixture(&def);
    }
    b2PolygonShape killBox;
    killBox.SetAsBox(kKillHalfSize.x, kKillHalfSize.y, b2Vec2(kKillCentre.x, kKillCentre.y), 0);
    b2FixtureDef killDef;
    killDef.shape = &killBox;
    killDef.isSensor = true;
    kill_ = ground_->CreateFixture(&killDef);
    for (b2Body* drop : drops) Shape(drop);
    live_ = static_cast<int>(drops.size());
    killed_.reserve(1024);
}

b2Body* Box2DBasin::Body(Vec2 at) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(at.x, at.y);
    def.angularDamping = 0;
    return world_.CreateBody(&def);
}

void Box2DBasin::Shape(b2Body* drop) {
    b2CircleShape circle;
    circle.m_radius = kDropRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = kDropFriction;
    drop->CreateFixture(&fixture);
}

void Box2DBasin::Frame(float step) {
    world_.Step(step, 8, 3);
    killed_.clear();
    for (b2ContactEdge* edge = ground_->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        if (contact->GetFixtureA() == kill_ || contact->GetFixtureB() == kill_) killed_.push_back(edge->other);
    }
    // A killed drop's body goes, and a spawned one is made afresh, as the runtime does when it
    // switches a drop's object off and on.
    for (b2Body* drop : killed_) {
        world_.DestroyBody(drop);
        --live_;
        ++killedCount_;
    }
    if (rhythm_.SpawnThisFrame()) {
        b2Body* drop = Body(basin_.nozzle);
        drop->SetLinearVelocity(b2Vec2(0, PeeEngine::kDropSpeed));
        Shape(drop);
        ++live_;
    }
}

RuntimeBasin::RuntimeBasin(engine::Runtime& runtime, int capacity) {
    const Basin basin = MakeBasin(capacity);
    for (const StaticBox& wall : Walls(basin)) {
        engine::SceneObject& o = runtime.CreateObject("Wall");
        o.SetPosition(wall.centre);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize(wall.half * 2);
        box.SetMaterial({kFriction, 0});
    }
    engine::SceneObject& kill = runtime.CreateObject("Kill Zone");
    kill.SetPosition(kKillCentre);
    auto& killBox = kill.AddComponent<engine::BoxCollider2D>();
    killBox.SetSize(kKillHalfSize * 2);
    killBox.SetIsTrigger(true);
    kill.AddComponent<AreaKill>().triggerLM = engine::LayerMask::Of(kDropLayer);

    engine::SceneObject& templateDrop = runtime.CreateObject("Drop Template");
    templateDrop.SetLayer(kDropLayer);
    auto& body = templateDrop.AddComponent<engine::Rigidbody2D>();
    body.SetUseAutoMass(true);
    body.SetAngularDrag(0);
    auto& circle = templateDrop.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kDropRadius);
    circle.SetMaterial({kDropFriction, 0});
    templateDrop.SetActive(false);

    engine::SceneObject& nozzle = runtime.CreateObject("Nozzle");
    nozzle.SetPosition(basin.nozzle);  // unturned: its up axis is exactly (0, 1) in both builds
    emitter_ = &runtime.CreateObject("Emitter").AddComponent<PeeEngine>();
    emitter_->pissDropPrefab = &body;
    emitter_->spawnPoint = &nozzle;
    emitter_->round = 1;
    emitter_->dropPerCount = kEndlessBurst;
    // The basin's drops come from the emitter too, so they join its pool, with some to spare
    // for the live count's ups and downs: the timed frames then only ever reuse drops.
    for (Vec2 at : basin.drops) {
        engine::Rigidbody2D* drop = emitter_->Spawn();
        drop->SetPosition(at);
        drop->SetVelocity({0, 0});
    }
    std::vector<engine::Rigidbody2D*> spare;
    for (size_t i = 0; i < basin.drops.size() / 2 + kSpareDrops; ++i) spare.push_back(emitter_->Spawn());
    for (engine::Rigidbody2D* drop : spare) drop->sceneObject().SetActive(false);
    engine::Random::Seed(kRhythmSeed);
    emitter_->_tap();
}

int RuntimeBasin::PoolSize() const { return static_cast<int>(emitter_->drops().size()); }

int RuntimeBasin::Live() const {
    int live = 0;
    for (const auto& drop : emitter_->drops()) live += drop && drop->sceneObject().activeSelf();
    return live;
}

}  // namespace fluidbench
