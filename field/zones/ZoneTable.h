// ZoneTable: a table holding one dish: putting food on it, eating it, and the fortune told after a thanksgiving dish.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "field/Zone.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

class MasterFortune;

class ZoneTable : public Zone {
public:
#define KINGDOM_ZONE_TABLE_ACTION_TYPE(X) X(None, 0) X(EatFood, 1) X(PutFood, 2)
    KINGDOM_ENUM_IN_CLASS(ActionType, int32_t, KINGDOM_ZONE_TABLE_ACTION_TYPE)
#undef KINGDOM_ZONE_TABLE_ACTION_TYPE

    static constexpr std::string_view OkButtonHandler = "fortuneOkButtonClick";

    std::string_view TypeName() const override { return "ZoneTable"; }

    // Only at home or in a pub, seated and not at a piano: eat the dish, or put food on an empty table.
    ActionType GetActionType(HumanData* human);
    std::optional<std::string> GetActionName(HumanData* human) override;

    // Draws a fortune for the citizen's age when the table holds a dish; the player reads it in an
    // alert and gets its item when he closes it, anyone else at once.
    void StartFortune(HumanData* human, bool isPlayerPanel);
    void endFortune(HumanData* human, bool isPlayerPanel);
    void fortuneOkButtonClick();
    const MasterFortune* CurrentFortune() const { return currentFortune; }

    bool HandleMessage(std::string_view name, const std::any& argument) override;

protected:
    void initialize() override;
    engine::GameObject* itemMarker() override { return GetGameObject().FindChild("1"); }

private:
    const MasterFortune* currentFortune = nullptr;
};

} // namespace kingdom
