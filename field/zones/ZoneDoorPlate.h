// ZoneDoorPlate: the plate beside a house's exit (tags DoorPlate1 to DoorPlate10) naming the house, its leader and its residents; ZoneRoomList: the same for every home of an entrance hall.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "field/Zone.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class HumanData;

class ZoneDoorPlate : public Zone {
public:
    using HumanList = std::vector<std::shared_ptr<HumanData>>;

    std::string_view TypeName() const override { return "ZoneDoorPlate"; }

    // The houses named, resolved once: the home behind the exit of the same number (the plate's
    // tag minus 21), or the first home next to the area that exit leads to; none without them.
    virtual const std::optional<std::vector<AreaName>>& TargetHouses();
    // One leader (or none) per house, loaded on first use.
    const HumanList& Leaders();
    // Rebuilds the leaders: the monarch in the king's home, a striker family's leader in a striker
    // house, else the house's head (scanPeople).
    void Reload();
    AreaName GetTargetHouse(int32_t index);
    std::shared_ptr<HumanData> GetLeader(int32_t index);
    // The born residents of the house, eldest first with the leader to the front; a house whose
    // residents just died shows them.
    HumanList GetHouseMember(int32_t index);
    // A house drawn uniformly; unknown without houses.
    AreaName GetRandomTargetHouses();
    bool IsContainTargetHouses(AreaName area);

    static std::shared_ptr<HumanData> scanStrikers(AreaName home);
    // The head of the house: of its living residents (else today's and tomorrow's dead) the first
    // group of household leaders, partners and the others; of several, the earliest born living one.
    static std::shared_ptr<HumanData> scanPeople(AreaName home);
    // Adds today's and tomorrow's dead of the house.
    static HumanList& hoseiDeadMan(HumanList& list, AreaName home);

protected:
    std::optional<std::vector<AreaName>> targetHouses;
    bool resolved = false;

private:
    std::optional<HumanList> leaders;
};

class ZoneRoomList : public ZoneDoorPlate {
public:
    std::string_view TypeName() const override { return "ZoneRoomList"; }
    // In an entrance hall its neighbours that are homes, in the neighbour list's order; none elsewhere.
    const std::optional<std::vector<AreaName>>& TargetHouses() override;
};

} // namespace kingdom
