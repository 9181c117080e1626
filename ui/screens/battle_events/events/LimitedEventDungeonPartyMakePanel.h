// LimitedEventDungeonPartyMakePanel: the event party's make tab: the characters of the stored slots come along as temporary citizens with their remembered rental weapons and the player's skills.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/battle_events/dungeon/DungeonPartyMakePanel.h"

namespace kingdom {

class LimitedEventDungeonPartyMakePanel : public DungeonPartyMakePanel {
public:
    std::string_view TypeName() const override { return "LimitedEventDungeonPartyMakePanel"; }

    // Refused with an alert for a creature in a dungeon, an engaged or a confined citizen; a slot
    // character that there is room for shows its guide first.
    bool InvitationMember(const std::shared_ptr<AnimalData>& ad) override;
    // After the start every slot remembers the rental weapon its character took (0 for none, the
    // player or a default weapon).
    bool StartDungeon() override;

    const Members& SlotList() const { return slotList; }

protected:
    void initialize() override;
    // The slot characters, the family and the good friends who can go, the adventurers waiting
    // here; each once, never the player.
    Members getWaitList() override;
    // Engaged and confined citizens are refused in every event dungeon.
    bool citizenChecks() const override { return true; }

private:
    void createSlotList();

    Members slotList;
};

} // namespace kingdom
