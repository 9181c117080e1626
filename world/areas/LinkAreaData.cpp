// LinkAreaData: reading and checking the link lines, spreading the hop counts, and the route and exit choices.
#include "world/areas/LinkAreaData.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "platform/engine/Debug.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom {

namespace {

// Empty pieces are kept, so n separators give n + 1 parts: "a=" gives "a" and an empty part, and
// an empty text gives one empty part. The parts are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

} // namespace

LinkAreaData::areaRouter::areaRouter(AreaName name, std::vector<AreaName> adjoin)
    : myName(name), listAdjoin(std::move(adjoin))
{
    // The loop reads the member, since the parameter has been moved from. An area that lists
    // itself gets an entry for its own name too, but Distance answers 0 before it looks there.
    for (AreaName link : listAdjoin) {
        dicRoute[link] = 1;
    }
}

int32_t LinkAreaData::areaRouter::Distance(AreaName area) const
{
    if (area == myName) {
        return 0;
    }
    auto it = dicRoute.find(area);
    return it == dicRoute.end() ? -1 : it->second;
}

// With a neighbour's count of 2 and an own count of 4, the entry becomes 3; an own count of 3
// would stay. A result of 0 means that nothing changed, which tells a caller that repeats passes
// when to stop.
int32_t LinkAreaData::areaRouter::Appends(const RouteTable& link)
{
    int32_t changed = 0;
    for (const auto& [area, hops] : link) {
        if (area == myName || hops < 0) {
            continue;
        }
        const int32_t current = Distance(area);
        // The -1 needs its own test: it is smaller than any hop count, so the second comparison
        // alone would never add a new area.
        if (current == -1 || current > hops + 1) {
            dicRoute[area] = hops + 1;
            ++changed;
        }
    }
    return changed;
}

LinkAreaData::Registry LinkAreaData::Build(const std::vector<std::string>& lines)
{
    Registry registry;
    for (const std::string& line : lines) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> parts = split(line, '=');
        // A line without "=" gives one part and a line with two gives three; both are passed over
        // without a log entry.
        if (parts.size() != 2) {
            continue;
        }
        std::vector<AreaName> adjoin;
        for (std::string_view piece : split(parts[1], ',')) {
            // A piece that parses to unknown still takes its place, because the position in the
            // list decides the zone number of the neighbours after it.
            adjoin.push_back(EnumUtility::Parse<AreaName>(piece));
        }
        if (adjoin.size() > MaxAdjoin) {
            engine::Debug::LogError("LinkArea: '" + std::string(parts[0]) + "' has more than " +
                                    std::to_string(MaxAdjoin) + " neighbours; the rest are dropped");
            // The cut has to come before the router is constructed, since the constructor enters
            // each listed neighbour in the hop table.
            adjoin.resize(MaxAdjoin);
        }
        const AreaName area = EnumUtility::Parse<AreaName>(parts[0]);
        // A later line replaces the router but keeps the area's first place in the order.
        registry.insert_or_assign(area, areaRouter(area, std::move(adjoin)));
    }

    // Spreading the hop counts. Repeated passes of Appends over every link, in both directions,
    // settle at the least number of links from the routers whose lines name an area; this gets
    // the same tables with one breadth-first walk per named area. The router of the area itself
    // never takes its own name from a neighbour (Appends skips it), so the walk never passes
    // through it unless its line names it.
    std::vector<areaRouter*> routers;
    tsl::ordered_map<AreaName, size_t> index;
    routers.reserve(registry.size());
    for (auto it = registry.begin(); it != registry.end(); ++it) {
        index.emplace(it->first, routers.size());
        // The pointers hold only while the registry gains no entries, so no line may be added
        // after this loop.
        routers.push_back(&it.value());
    }
    constexpr size_t none = static_cast<size_t>(-1);
    std::vector<std::vector<size_t>> links(routers.size());
    tsl::ordered_map<AreaName, std::vector<size_t>> namedBy;
    std::set<AreaName> reported;
    for (size_t from = 0; from < routers.size(); ++from) {
        for (AreaName link : routers[from]->Adjoin()) {
            // Noted before the check for a line: an area without one can still be a goal with a
            // hop count, though no walk passes through it.
            namedBy[link].push_back(from);
            auto found = index.find(link);
            if (found == index.end()) {
                if (reported.insert(link).second) {
                    engine::Debug::LogError("LinkArea: '" + std::string(EnumUtility::GetName(link)) +
                                            "' is a neighbour without a line of its own");
                }
                continue;
            }
            // Each link is entered on both sides, so a link listed by one area only still carries
            // routes both ways.
            if (found->second != from) {
                links[from].push_back(found->second);
                links[found->second].push_back(from);
            }
        }
    }
    for (areaRouter* router : routers) {
        router->dicRoute.reserve(namedBy.size());
    }
    std::vector<int32_t> hops(routers.size(), -1);
    std::vector<size_t> reached;
    reached.reserve(routers.size());
    // Take port2 and port3 that both list port1, and port1 that lists both. For the goal port2,
    // port1 names it and starts at 1, then port3 is reached from port1 at 2.
    for (const auto& [area, naming] : namedBy) {
        auto own = index.find(area);
        const size_t self = own == index.end() ? none : own->second;
        reached.clear();
        for (size_t from : naming) {
            // A line may name the same neighbour twice; the test keeps its router from being
            // queued twice.
            if (hops[from] == -1) {
                hops[from] = 1;
                reached.push_back(from);
            }
        }
        // The list serves as the queue and grows while it is read. Routers enter it in order of
        // rising hops, so the first arrival is already the least count.
        for (size_t head = 0; head < reached.size(); ++head) {
            const size_t at = reached[head];
            for (size_t next : links[at]) {
                if (hops[next] == -1 && next != self) {
                    hops[next] = hops[at] + 1;
                    reached.push_back(next);
                }
            }
        }
        for (size_t at : reached) {
            // Counts of 1 are in the table since construction.
            if (hops[at] > 1) {
                routers[at]->dicRoute[area] = hops[at];
            }
            // Only the routers reached are set back, which leaves the shared counts at -1 for the
            // next goal.
            hops[at] = -1;
        }
    }
    return registry;
}

void LinkAreaData::Setup()
{
    if (dicDistance) {
        return;
    }
    // Stored at once, so that the build is never repeated whatever happens.
    dicDistance.emplace();
    if (auto lines = ResourceLoad::Textlines("LinkArea")) {
        *dicDistance = Build(*lines);
    }
}

void LinkAreaData::Setup(const std::vector<std::string>& lines)
{
    // An empty registry counts as unbuilt here, so lines can still fill it after the other Setup
    // found no resource.
    if (!dicDistance || dicDistance->empty()) {
        dicDistance = Build(lines);
    }
}

const LinkAreaData::Registry& LinkAreaData::Routers()
{
    Setup();
    return *dicDistance;
}

// The pointer leads into the registry and ends with Reset.
const LinkAreaData::areaRouter* LinkAreaData::findRouter(AreaName area)
{
    const Registry& registry = Routers();
    auto it = registry.find(area);
    return it == registry.end() ? nullptr : &it->second;
}

const std::vector<AreaName>* LinkAreaData::GetAdjoin(AreaName area)
{
    const areaRouter* router = findRouter(area);
    return router ? &router->Adjoin() : nullptr;
}

int32_t LinkAreaData::getDistance(AreaName beg, AreaName end)
{
    if (beg == end) {
        return 0;
    }
    // The order of the arguments matters: only areas named in some line become goals. With "a=b"
    // and "b=c" alone, a to b is 1 but b to a is -1.
    const areaRouter* router = findRouter(beg);
    return router ? router->Distance(end) : -1;
}

AreaName LinkAreaData::Adjoin(AreaName from, AreaName to, const Animal* vo)
{
    if (!vo) {
        // The empty function is spelled out with its type; a bare nullptr would choose this
        // overload again and recurse without end.
        return Adjoin(from, to, std::function<bool(WorldData::Tag)>());
    }
    return Adjoin(from, to, [vo](WorldData::Tag tag) { return vo->IsStayZoneTag(tag); });
}

AreaName LinkAreaData::Adjoin(AreaName from, AreaName to, const std::function<bool(WorldData::Tag)>& isStayZone)
{
    if (AreaNameExt::IsUnknown(to) || to == from) {
        return AreaName::unknown;
    }
    const std::vector<AreaName>* adjoin = GetAdjoin(from);
    if (!adjoin || adjoin->empty()) {
        return AreaName::unknown;
    }
    std::vector<AreaName> candidates;
    int32_t least = -1;
    for (AreaName link : *adjoin) {
        const areaRouter* router = findRouter(link);
        // A neighbour without a line has no table, so it can only serve when it is the goal
        // itself.
        const int32_t hops = router ? router->Distance(to) : (link == to ? 0 : -1);
        if (hops == -1) {
            continue;
        }
        // A nearer neighbour discards those gathered so far: hops of 3, 1 and 1 leave the second
        // and third.
        if (least == -1 || hops < least) {
            least = hops;
            candidates.clear();
        }
        if (hops == least) {
            candidates.push_back(link);
        }
    }
    if (candidates.empty()) {
        return AreaName::unknown;
    }
    if (candidates.size() > 1) {
        // The stable sort keeps equally crowded neighbours in the order of the line, which decides
        // the first match in the zone tests below.
        std::stable_sort(candidates.begin(), candidates.end(), [](AreaName a, AreaName b) {
            return WorldData::GetAreaTraffic(a, false) < WorldData::GetAreaTraffic(b, false);
        });
        const int32_t fewest = WorldData::GetAreaTraffic(candidates.front(), false);
        std::erase_if(candidates, [fewest](AreaName a) { return WorldData::GetAreaTraffic(a, false) != fewest; });
    }
    // All exit zones are tried before any entrance zone, so an exit match on a later candidate
    // beats an entrance match on an earlier one.
    if (isStayZone) {
        for (AreaName candidate : candidates) {
            if (isStayZone(WorldData::ExitAreaToTag(from, candidate))) {
                return candidate;
            }
        }
        for (AreaName candidate : candidates) {
            if (isStayZone(WorldData::EntranceAreaToTag(from, candidate))) {
                return candidate;
            }
        }
    }
    // The upper bound is exclusive, and at least one candidate is left here.
    return candidates[EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size()))];
}

AreaName LinkAreaData::GetExitArea(AreaName area)
{
    const std::vector<AreaName>* adjoin = GetAdjoin(area);
    if (!adjoin) {
        return AreaName::unknown;
    }
    // The comparison is strict: 9 creatures leave room, 10 do not.
    for (AreaName link : *adjoin) {
        if (WorldData::GetAreaTraffic(link, false) < countFree) {
            return link;
        }
    }
    return adjoin->empty() ? AreaName::unknown : adjoin->front();
}

} // namespace kingdom
