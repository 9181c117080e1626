// Physics: the line cast, by the slab test against the world bounding box of each collider of the physics world.
#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Runtime.h"

namespace engine {

namespace {

// The entry distance of the ray into the box, or none.
std::optional<float> enter(const Vector3& origin, const Vector3& dir, const Bounds& box)
{
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const Vector3 lo = box.Min(), hi = box.Max();
    const float l[3] = {lo.x, lo.y, lo.z};
    const float h[3] = {hi.x, hi.y, hi.z};
    // Starting at 0 keeps only what lies ahead: an origin inside the box gives distance 0, and a
    // box behind gives a negative tMax and so a miss.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Along this axis the ray hardly moves, so dividing would blow up; it can only hit if the
        // origin already lies between the two planes.
        if (std::fabs(d[i]) < 1e-8f) {
            if (o[i] < l[i] || o[i] > h[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (l[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        // A ray in the negative direction meets the high plane first: from 10 toward a box at 2 to
        // 4 the values are 8 and 6, swapped to 6 and 8.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        // The ray must be within all slabs at once: x from 2 to 5 and y from 6 to 8 share no
        // stretch, so it misses.
        if (tMin > tMax) {
            return std::nullopt;
        }
    }
    return tMin;
}

} // namespace

std::optional<Physics::Hit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                             uint32_t layerMask)
{
    // With unit length, the value from enter is a world distance and can be compared with
    // maxDistance.
    const Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.0f || maxDistance <= 0.0f) {
        return std::nullopt;
    }
    Runtime* rt = Runtime::Current();
    if (!rt) {
        return std::nullopt;
    }
    std::optional<Hit> best;
    rt->GetPhysicsWorld().ForEachCollider([&](Collider& c) {
        const GameObject& object = c.GetGameObject();
        const int layer = object.Layer();
        // The range is tested first because shifting a 32-bit value by a negative count or by 32
        // and more is undefined.
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) {
            return;
        }
        // ForEachCollider also visits disabled and inactive colliders, so they are filtered here.
        if (!c.Enabled() || c.IsDestroyRequested() || !object.ActiveInHierarchy() || !Hierarchy::InLoadedScene(object)) {
            return;
        }
        const std::optional<float> t = enter(origin, dir, c.WorldBounds());
        // At equal distance the collider a walk of the scenes meets first wins.
        if (t && *t <= maxDistance &&
            (!best || *t < best->distance || (*t == best->distance && Hierarchy::WalkOrderLess(c, *best->collider)))) {
            best = Hit{&c, *t, origin + dir * *t};
        }
    });
    return best;
}

} // namespace engine
