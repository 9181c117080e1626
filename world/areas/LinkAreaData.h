// LinkAreaData: the walkable links between areas read from the text resource "LinkArea", the hop counts between areas and the choice of the next area on a route.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "world/areas/AreaName.h"
#include "world/registry/WorldData.h"

namespace kingdom {

class Animal;

// A static registry built once per process (it does not depend on the language). Each line of
// the resource is "area=neighbour,neighbour,..."; the n-th neighbour is the area behind the
// scene's exit zone n and the area whose arrivals use entrance zone n.
class LinkAreaData {
public:
    LinkAreaData() = delete;

    // Neighbours from this many creatures present count as crowded for GetExitArea.
    static constexpr int32_t countFree = 10;
    static constexpr int32_t CountEscape = 3;
    // The exit and entrance zones cover this many neighbours; a longer line keeps the first ones.
    static constexpr size_t MaxAdjoin = 10;

    // One area's part of the registry.
    class areaRouter {
    public:
        using RouteTable = tsl::ordered_map<AreaName, int32_t>;

        // Every neighbour enters the hop table at 1.
        areaRouter(AreaName name, std::vector<AreaName> adjoin);

        AreaName Name() const { return myName; }
        const std::vector<AreaName>& Adjoin() const { return listAdjoin; }
        const RouteTable& DicRoute() const { return dicRoute; }
        // 0 for the area itself, the table's count, else -1.
        int32_t Distance(AreaName area) const;
        // Takes over the routes of a neighbour's table one hop further; the number of entries set.
        int32_t Appends(const RouteTable& link);

    private:
        friend class LinkAreaData;

        AreaName myName;
        std::vector<AreaName> listAdjoin;
        RouteTable dicRoute;
    };

    using Registry = tsl::ordered_map<AreaName, areaRouter>;

    // Builds the registry once from "LinkArea"; later calls return at once.
    static void Setup();
    // Builds the registry from the lines of "LinkArea" that the caller read itself, where the game's
    // resource loader does not run (the command line's word lists); a registry that holds areas is
    // kept.
    static void Setup(const std::vector<std::string>& lines);
    // Builds a registry from the resource's lines (checked: long lines are cut to MaxAdjoin,
    // neighbours without a line of their own are skipped while routes are spread; both logged).
    static Registry Build(const std::vector<std::string>& lines);

    // The registry; empty before Setup or without the resource.
    static const Registry& Routers();
    // The neighbours of the area (the router's own list); null when the area has no line.
    static const std::vector<AreaName>* GetAdjoin(AreaName area);
    // Hops from beg to end: 0 when equal, -1 when beg has no line or end cannot be reached.
    static int32_t getDistance(AreaName beg, AreaName end);
    // The next area to enter on the way from `from` to `to`, unknown when there is no way. Among
    // the nearest neighbours the least crowded ones stay; then the one whose exit zone, else
    // entrance zone, the actor stands in; else one drawn uniformly.
    static AreaName Adjoin(AreaName from, AreaName to, const Animal* vo);
    // The same with the zone test given directly (null: no actor on screen).
    static AreaName Adjoin(AreaName from, AreaName to, const std::function<bool(WorldData::Tag)>& isStayZone);
    // The first neighbour with fewer than countFree creatures present, else the first neighbour;
    // unknown when the area has no line.
    static AreaName GetExitArea(AreaName area);

    // Back to the unbuilt registry (tests).
    static void Reset() { dicDistance.reset(); }

private:
    static const areaRouter* findRouter(AreaName area);

    static inline std::optional<Registry> dicDistance;
};

} // namespace kingdom
