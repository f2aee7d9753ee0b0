/*
 * Answers overlap and cast queries in two passes: the Box2D broad phase gathers candidate fixtures
 * by their bounds, then ShapeQuery tests the real shapes. The public methods are thin wrappers
 * over Overlaps and Casts, which filter candidates with Accepts and reduce several fixtures of one
 * collider to one result. Queries with a single answer reuse static lists, while the "All"
 * variants fill a vector of their own to return.
 */
#include "platform/physics/WorldQuery.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeQuery.h"

namespace engine {

namespace {

Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

// Applied after gathering, so a collider destroyed or switched off while its fixture is still in
// the Box2D world is left out.
bool Accepts(b2Fixture* fixture, LayerMask mask) {
    const Collider* c = ColliderOf(fixture);
    return !c->IsDestroyed() && c->isActiveAndEnabled() && mask.Contains(c->layer());
}

class AabbGather final : public b2QueryCallback {
public:
    explicit AabbGather(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        // True tells Box2D to go on, so the whole box is gathered.
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

/// Fixtures whose bounds a ray crosses, straight from the broad phase: its bounds include every
/// shape's radius, so no rounded edge is missed.
class RayGather {
public:
    RayGather(const b2BroadPhase& broadPhase, std::vector<b2Fixture*>& out) : broadPhase_(broadPhase), out_(out) {}
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        out_.push_back(static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId))->fixture);
        // Handing back the same fraction leaves the ray at full length. A smaller one would
        // shorten it, and 0 would end the search, losing fixtures before their real shapes are
        // tested.
        return input.maxFraction;
    }

private:
    const b2BroadPhase& broadPhase_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace

// The sync happens once, here; a query object that is kept does not sync again before its later
// calls.
WorldQuery::WorldQuery(PhysicsWorld& world) : world_(world) { world_.Sync(); }

namespace {

// Lists kept from query to query, so the queries that answer one collider or one hit allocate
// nothing once they have grown. Queries run on the main thread and do not nest.
std::vector<b2Fixture*>& Candidates() {
    static std::vector<b2Fixture*> candidates;
    candidates.clear();
    return candidates;
}

// Returned uncleared, since Overlaps clears the list it is given; Casts does the same for
// HitsScratch.
std::vector<Collider*>& FoundScratch() {
    static std::vector<Collider*> found;
    return found;
}

std::vector<RaycastHit2D>& HitsScratch() {
    static std::vector<RaycastHit2D> hits;
    return hits;
}

}  // namespace

void WorldQuery::Overlaps(Vec2 point, float radius, LayerMask mask, bool firstOnly, std::vector<Collider*>& found) const {
    found.clear();
    std::vector<b2Fixture*>& candidates = Candidates();
    AabbGather gather(candidates);
    b2AABB box;
    box.lowerBound.Set(point.x - radius, point.y - radius);
    box.upperBound.Set(point.x + radius, point.y + radius);
    world_.box2d().QueryAABB(&gather, box);
    for (b2Fixture* f : candidates) {
        // The box is only a coarse test. With radius 1 around (0, 0), a shape whose nearest point
        // is (0.9, 0.9) lies inside the box but about 1.27 away, so it is dropped here.
        if (!Accepts(f, mask) || ShapeQuery::SurfaceDistance(*f, point) > radius) continue;
        Collider* c = ColliderOf(f);
        if (std::find(found.begin(), found.end(), c) != found.end()) continue;
        found.push_back(c);
        if (firstOnly) break;
    }
}

// The first match in broad-phase order, which need not be the nearest collider.
Collider* WorldQuery::OverlapCircle(Vec2 point, float radius, LayerMask mask) const {
    std::vector<Collider*>& found = FoundScratch();
    Overlaps(point, radius, mask, true, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> WorldQuery::OverlapCircleAll(Vec2 point, float radius, LayerMask mask) const {
    std::vector<Collider*> found;
    Overlaps(point, radius, mask, false, found);
    return found;
}

// With radius 0 the box shrinks to the point, and a surface distance of at most 0 is required.
Collider* WorldQuery::OverlapPoint(Vec2 point, LayerMask mask) const { return OverlapCircle(point, 0, mask); }

std::vector<Collider*> WorldQuery::OverlapPointAll(Vec2 point, LayerMask mask) const {
    return OverlapCircleAll(point, 0, mask);
}

void WorldQuery::Casts(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                       std::vector<RaycastHit2D>& hits) const {
    hits.clear();
    const Vec2 unit = direction.Normalized();
    // No direction, a negative distance or a NaN distance gives an empty result, not an error.
    if (unit.SqrLength() == 0 || !(distance >= 0)) return;
    // Capping an infinite distance keeps the end point finite for the box and the ray below.
    const float length = std::min(distance, kMaxCastDistance);
    const Vec2 end = origin + unit * length;

    std::vector<b2Fixture*>& candidates = Candidates();
    // A thick cast gathers everything in the box around its whole path: from (0, 0) along x for 10
    // with radius 1, that is (-1, -1) to (11, 1). On a diagonal the box is much larger than the
    // path, and CastCircle discards the surplus.
    if (radius > 0) {
        AabbGather gather(candidates);
        b2AABB box;
        box.lowerBound.Set(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
        box.upperBound.Set(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);
        world_.box2d().QueryAABB(&gather, box);
    } else {
        const b2BroadPhase& broadPhase = world_.box2d().GetContactManager().m_broadPhase;
        RayGather gather(broadPhase, candidates);
        b2RayCastInput input;
        input.p1.Set(origin.x, origin.y);
        input.p2.Set(end.x, end.y);
        input.maxFraction = 1;
        broadPhase.RayCast(&gather, input);
    }

    for (b2Fixture* f : candidates) {
        if (!Accepts(f, mask)) continue;
        auto hit = ShapeQuery::CastCircle(*f, origin, unit, length, radius);
        if (!hit) continue;
        Collider* c = ColliderOf(f);
        auto same = std::find_if(hits.begin(), hits.end(), [c](const RaycastHit2D& h) { return h.collider == c; });
        // Keeps the nearest hit per collider; on equal distances the earlier one stays.
        if (same != hits.end() && same->distance <= hit->distance) continue;
        // A hit at 2.5 on a cast of 10 has fraction 0.25. A cast of length 0 is allowed, and the
        // check avoids dividing by zero.
        RaycastHit2D record{c, hit->point, hit->normal, hit->distance, length > 0 ? hit->distance / length : 0};
        if (same != hits.end())
            *same = record;
        else
            hits.push_back(record);
    }
    // Nearest first, ties in finding order; an insertion sort, which needs no buffer as stable_sort does.
    for (size_t i = 1; i < hits.size(); ++i)
        for (size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) std::swap(hits[j], hits[j - 1]);
}

RaycastHit2D WorldQuery::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    return CircleCast(origin, 0, direction, distance, mask);
}

RaycastHit2D WorldQuery::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) const {
    std::vector<RaycastHit2D>& hits = HitsScratch();
    Casts(origin, radius, direction, distance, mask, hits);
    // A miss gives a default-constructed record.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> WorldQuery::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                    LayerMask mask) const {
    std::vector<RaycastHit2D> hits;
    Casts(origin, radius, direction, distance, mask, hits);
    return hits;
}

}  // namespace engine
