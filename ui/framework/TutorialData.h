// TutorialData: the player's tutorial progress and the hooks that raise due guides.
#pragma once

#include <cstdint>
#include <functional>

#include "core/util/EnumTable.h"
#include "ui/framework/TutorialIDList.h"
#include "world/AchievementData.h"

namespace kingdom {

class HumanData;

class TutorialData {
public:
    KINGDOM_ENUM_IN_CLASS(ID, int32_t, KINGDOM_TUTORIAL_ID)

    TutorialData() = default;

    // Shows the player the guides keyed by time ("year", "day", "hour", "mission") that are due;
    // the clock calls it when the part of the day changes to one other than the morning.
    void ChangeTime();
    // The same guides at the end of the day change (the new morning).
    void CloseAngelWindow() { ChangeTime(); }

    // Raises one guide for the player; true when it fired. Direct raises pass single true.
    bool Panel(HumanData* me, ID id, std::function<void()> closeDelegate, bool single);
    // The hooks of entering an area, of holding items and of an announced achievement.
    void EnterArea(HumanData* pc);
    void GetItem(HumanData* pc);
    void GetAchievement(HumanData* pc, AchievementData::Kind kind);
};

} // namespace kingdom
