// ZoneChair: a seat (tags Chair and Piano) with the markers where a citizen sits down and stands up, and the action it offers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "field/Zone.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

class ItemData;

class ZoneChair : public Zone {
public:
#define KINGDOM_ZONE_CHAIR_ACTION_TYPE(X) X(None, 0) X(Sitting, 1) X(Eat, 2) X(SelectItemMake, 3) X(SelectItem, 4) X(Piano, 5)
    KINGDOM_ENUM_IN_CLASS(ActionType, int32_t, KINGDOM_ZONE_CHAIR_ACTION_TYPE)
#undef KINGDOM_ZONE_CHAIR_ACTION_TYPE

    std::string_view TypeName() const override { return "ZoneChair"; }

    // The children "1" and "2", looked up each time; null when missing.
    engine::GameObject* SitDownMarker() const { return GetGameObject().FindChild("1"); }
    engine::GameObject* StandUpMarker() const { return GetGameObject().FindChild("2"); }
    // The scene tag is "Piano".
    bool IsPianoZone() const { return GetGameObject().Tag() == "Piano"; }

    // Standing: sit down on a free seat. Seated: play the piano, eat the lunch in hand, make
    // something of a handicraft item or choose an item; nothing at a table.
    ActionType GetActionType(HumanData* human);
    std::optional<std::string> GetActionName(HumanData* human) override;
    // The item is meant for the citizen's age: the Adult flag for an adult, Child otherwise.
    static bool ageCheck(const HumanData& human, const ItemData& item);
};

} // namespace kingdom
