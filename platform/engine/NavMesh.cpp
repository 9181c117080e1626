// NavMesh: nearest points on the polygons, the graph of polygons sharing edges and paths over it.
#include "platform/engine/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

#include "platform/engine/NavMeshSurface.h"

namespace engine {

namespace {

// Heights within this of a polygon count as standing on it.
constexpr float OnMeshHeight = 0.6f;
// Corners this close count as one, since polygons placed separately can differ by rounding once
// they are in world space.
constexpr float SameVertex = 1e-3f;
// Step along a segment when testing that it stays on the mesh.
constexpr float SegmentStep = 0.25f;

// A world-space copy of one surface polygon, made by collect for a single query. The one height
// stands for the whole polygon.
struct Poly {
    std::vector<Vector3> points;
    int32_t area = 0;
    float height = 0.0f;
};

// Area n passes when bit n is set: mask 5 lets areas 0 and 2 through, and -1 has all 32 bits set.
// The area must lie in 0 to 31, because a wider shift is undefined.
bool inMask(int32_t area, int32_t mask) { return (static_cast<uint32_t>(mask) >> area) & 1u; }

// Inside the convex polygon seen from above (either winding).
bool insideFlat(const Poly& poly, float x, float z)
{
    // The sign of the cross product tells on which side of an edge the point lies, and only mixed
    // signs mean outside. For the square (0, 0), (1, 0), (1, 1), (0, 1) the point (0.5, 0.5) gives
    // 0.5 on all four edges, while (2, 0.5) gives 0.5 on the first and -1 on the second. A point
    // on an edge gives about 0 there, which sets neither flag, so it counts as inside.
    bool positive = false;
    bool negative = false;
    const size_t n = poly.points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3& a = poly.points[i];
        const Vector3& b = poly.points[(i + 1) % n];
        const float cross = (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x);
        positive = positive || cross > 1e-6f;
        negative = negative || cross < -1e-6f;
    }
    return !(positive && negative);
}

Vector3 closestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b)
{
    const Vector3 ab = b - a;
    // This is the squared length, which makes the quotient below a fraction of the segment: from
    // (0, 0, 0) to (4, 0, 0), the point (1, 0, 3) gives 4 / 16 = 0.25 and so (1, 0, 0). A segment
    // of no length would divide by zero and yields a instead.
    const float length = Vector3::Dot(ab, ab);
    const float t = length > 0.0f ? std::clamp(Vector3::Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

Vector3 closestOnPoly(const Poly& poly, const Vector3& p)
{
    if (insideFlat(poly, p.x, p.z)) {
        return {p.x, poly.height, p.z};
    }
    Vector3 best;
    float bestDistance = std::numeric_limits<float>::max();
    const size_t n = poly.points.size();
    for (size_t i = 0; i < n; ++i) {
        Vector3 c = closestOnSegment(p, poly.points[i], poly.points[(i + 1) % n]);
        // The height is replaced before measuring, so the edges compete at the polygon's one
        // height, the same height the inside case returns.
        c.y = poly.height;
        const float d = (c - p).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

Vector3 centroid(const Poly& poly)
{
    Vector3 sum;
    for (const Vector3& p : poly.points) {
        sum += p;
    }
    return sum / static_cast<float>(poly.points.size());
}

bool sameVertex(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() <= SameVertex * SameVertex; }

// The shared edge of two polygons, when they have one.
bool sharedEdge(const Poly& a, const Poly& b, Vector3& from, Vector3& to)
{
    std::vector<Vector3> common;
    for (const Vector3& p : a.points) {
        for (const Vector3& q : b.points) {
            if (sameVertex(p, q)) {
                common.push_back(p);
                break;
            }
        }
    }
    // One common corner means the polygons touch only at a point, which is no passage; from and to
    // are then left as they were.
    if (common.size() < 2) {
        return false;
    }
    from = common[0];
    to = common[1];
    return true;
}

// The polygon under the point (within the standing height); -1 when none.
int32_t polyAt(const std::vector<Poly>& polys, const Vector3& p)
{
    for (size_t i = 0; i < polys.size(); ++i) {
        if (insideFlat(polys[i], p.x, p.z) && std::abs(p.y - polys[i].height) <= OnMeshHeight) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool segmentOnMesh(const std::vector<Poly>& polys, const Vector3& a, const Vector3& b)
{
    const float length = Vector3::Distance(a, b);
    // Rounding up keeps the samples at most SegmentStep apart: a length of 0.6 gives 2.4, so 3
    // steps and 4 samples with both ends. The minimum of 1 keeps a segment of no length from
    // dividing by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / SegmentStep)));
    for (int i = 0; i <= steps; ++i) {
        const Vector3 p = Vector3::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps));
        bool found = false;
        for (const Poly& poly : polys) {
            if (insideFlat(poly, p.x, p.z)) {
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<NavMeshSurface*>& NavMesh::surfaces()
{
    // Built on first use, so the list exists whenever a surface or a query first asks for it.
    // Queries dereference the pointers, so a surface must leave the list before it is destroyed.
    static std::vector<NavMeshSurface*> list;
    return list;
}

namespace {
// Polygons outside the mask are left out, so an index into the result is valid only for that
// result and does not match the surface's own numbering.
std::vector<Poly> collect(const std::vector<NavMeshSurface*>& surfaces, int32_t areaMask)
{
    std::vector<Poly> out;
    for (NavMeshSurface* surface : surfaces) {
        for (size_t i = 0; i < surface->Polygons().size(); ++i) {
            const int32_t area = surface->Polygons()[i].Area;
            if (!inMask(area, areaMask)) {
                continue;
            }
            Poly poly;
            poly.points = surface->WorldPoints(i);
            poly.area = area;
            float sum = 0.0f;
            for (const Vector3& p : poly.points) {
                sum += p.y;
            }
            // The mean of the corner heights: corners at 0, 0, 1 and 1 give 0.5.
            poly.height = sum / static_cast<float>(poly.points.size());
            out.push_back(std::move(poly));
        }
    }
    return out;
}
} // namespace

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask)
{
    hit = NavMeshHit{};
    float best = std::numeric_limits<float>::max();
    for (const Poly& poly : collect(surfaces(), areaMask)) {
        const Vector3 c = closestOnPoly(poly, source);
        const float d = Vector3::Distance(c, source);
        if (d <= maxDistance && d < best) {
            best = d;
            hit.position = c;
            hit.distance = d;
            // Area 3 gives mask 8, which fits straight into an areaMask argument.
            hit.mask = static_cast<int32_t>(1u << poly.area);
            hit.hit = true;
        }
    }
    return hit.hit;
}

int32_t NavMesh::GetAreaFromName(std::string_view areaName)
{
    for (NavMeshSurface* surface : surfaces()) {
        for (const NavMeshSurface::Area& area : surface->Areas()) {
            if (area.Name == areaName) {
                return area.Index;
            }
        }
    }
    return -1;
}

NavMeshTriangulation NavMesh::CalculateTriangulation()
{
    NavMeshTriangulation mesh;
    for (NavMeshSurface* surface : surfaces()) {
        for (size_t p = 0; p < surface->Polygons().size(); ++p) {
            const std::vector<Vector3> points = surface->WorldPoints(p);
            if (points.size() < 3) {
                continue;
            }
            // Indices are offset by the vertices already stored. With 10 stored, a polygon of four
            // corners adds triangles (10, 11, 12) and (10, 12, 13), and its area is pushed once
            // for each of them.
            const auto first = static_cast<int32_t>(mesh.vertices.size());
            mesh.vertices.insert(mesh.vertices.end(), points.begin(), points.end());
            for (size_t k = 1; k + 1 < points.size(); ++k) {
                mesh.indices.insert(mesh.indices.end(), {first, first + static_cast<int32_t>(k), first + static_cast<int32_t>(k + 1)});
                mesh.areas.push_back(surface->Polygons()[p].Area);
            }
        }
    }
    return mesh;
}

bool NavMesh::IsOnMesh(const Vector3& point, int32_t areaMask) { return polyAt(collect(surfaces(), areaMask), point) >= 0; }

std::vector<Vector3> NavMesh::CalculatePath(const Vector3& start, const Vector3& end, int32_t areaMask)
{
    const std::vector<Poly> polys = collect(surfaces(), areaMask);
    const int32_t from = polyAt(polys, start);
    const int32_t to = polyAt(polys, end);
    if (from < 0 || to < 0) {
        return {};
    }
    // Shortest walk between polygon centres over shared edges.
    const size_t n = polys.size();
    // The maximum marks a polygon not reached yet; previous holds the polygon from which the
    // cheapest way so far came, and stays -1 for the start.
    std::vector<float> cost(n, std::numeric_limits<float>::max());
    std::vector<int32_t> previous(n, -1);
    using Entry = std::pair<float, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(from)] = 0.0f;
    open.emplace(0.0f, from);
    while (!open.empty()) {
        const auto [c, i] = open.top();
        open.pop();
        // A cheaper way is pushed as a new entry rather than changing the old one, so an entry
        // dearer than the recorded cost is stale. The goal is not expanded, as no shortest way to
        // it leads through it.
        if (c > cost[static_cast<size_t>(i)] || i == to) {
            continue;
        }
        for (size_t j = 0; j < n; ++j) {
            Vector3 a;
            Vector3 b;
            if (static_cast<int32_t>(j) == i || !sharedEdge(polys[static_cast<size_t>(i)], polys[j], a, b)) {
                continue;
            }
            const float next = c + Vector3::Distance(centroid(polys[static_cast<size_t>(i)]), centroid(polys[j]));
            if (next < cost[j]) {
                cost[j] = next;
                previous[j] = i;
                open.emplace(next, static_cast<int32_t>(j));
            }
        }
    }
    if (from != to && previous[static_cast<size_t>(to)] < 0) {
        return {};
    }
    // Corners: the start, the middle of each edge crossed, the end; then every corner that a
    // straight line on the mesh can skip is dropped.
    std::vector<int32_t> chain;
    // Walks back from the goal and ends after the start polygon; the chain is then reversed into
    // walking order. When both points share a polygon the chain has one entry and no edge is
    // crossed.
    for (int32_t i = to; i >= 0; i = i == from ? -1 : previous[static_cast<size_t>(i)]) {
        chain.push_back(i);
    }
    std::reverse(chain.begin(), chain.end());
    std::vector<Vector3> corners{start};
    for (size_t k = 1; k < chain.size(); ++k) {
        Vector3 a;
        Vector3 b;
        sharedEdge(polys[static_cast<size_t>(chain[k - 1])], polys[static_cast<size_t>(chain[k])], a, b);
        corners.push_back((a + b) * 0.5f);
    }
    corners.push_back(end);
    std::vector<Vector3> pulled{corners.front()};
    size_t anchor = 0;
    while (anchor + 1 < corners.size()) {
        // Tries the farthest corner first and backs up until a straight line stays on the mesh.
        // The next corner is taken without a test, so the loop moves on each time and ends with
        // the last corner.
        size_t next = corners.size() - 1;
        while (next > anchor + 1 && !segmentOnMesh(polys, corners[anchor], corners[next])) {
            --next;
        }
        pulled.push_back(corners[next]);
        anchor = next;
    }
    return pulled;
}

} // namespace engine
