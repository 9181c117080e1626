// DungeonPartyJoinPanel: the party screen's tab that lists the parties waiting at the entrance with room, joins one, and joins the leader's party by itself for a player who came in a group.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/PartyManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyTabPanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class DungeonPartyJoinListCell;

// Fields: those of DungeonPartyTabPanel; the rows carry a DungeonPartyJoinListCell.
class DungeonPartyJoinPanel : public DungeonPartyTabPanel {
public:
    using PartyData = PartyManager::PartyData;

    DungeonPartyJoinPanel() : DungeonPartyTabPanel(SystemText::DungeonPartyJoinNoCell, false) {}

    std::string_view TypeName() const override { return "DungeonPartyJoinPanel"; }

    // The confirmation with the party's active members, the player, empty places up to 3, the pet.
    void JoinMember(const std::shared_ptr<PartyData>& party);
    // Adds the player and the pet to the chosen party and hands it over; false when no party was
    // chosen or the chosen one no longer waits here with room for the player.
    bool StartDungeon();
    void OpenProfilePanel(AnimalData* data);

    DungeonPartyJoinListCell* Row(int index) const;
    const std::vector<std::shared_ptr<PartyData>>& Partys() const { return partys; }
    const std::shared_ptr<PartyData>& JoinParty() const { return joinParty; }

protected:
    void Update() override;
    void initialize() override;
    void createCellList() override;

private:
    void autoJoin();
    // A party of at most 2 active members still waiting at the controller's dungeon.
    static bool isWaiting(const std::shared_ptr<PartyData>& party);

    std::vector<std::shared_ptr<PartyData>> partys;
    std::shared_ptr<PartyData> joinParty;
};

// One waiting party. Fields (paths from the cell): "MemberObjects": [2 paths]; each member object
// carries an AnimalInfoDrawer and a WeaponInfoDrawer.
class DungeonPartyJoinListCell : public AbstractListCell {
public:
    using PartyData = PartyManager::PartyData;
    static const engine::Color defaultColor;
    static const engine::Color emptyColor;

    std::string_view TypeName() const override { return "DungeonPartyJoinListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(DungeonPartyJoinPanel* parentPanel, std::shared_ptr<PartyData> party);
    void JoinButtonClick();
    void Member1ButtonClick() { memberButtonClick(0); }
    void Member2ButtonClick() { memberButtonClick(1); }

    const std::shared_ptr<PartyData>& Party() const { return party; }
    const std::shared_ptr<AnimalData>& MemberData(int slot) const { return memberDatas.at(static_cast<size_t>(slot)); }
    engine::GameObject* MemberObject(int slot) const;

private:
    void memberButtonClick(int slot);

    std::array<std::string, 2> memberObjectPaths;
    engine::Ref<DungeonPartyJoinPanel> parentPanel;
    std::shared_ptr<PartyData> party;
    std::array<std::shared_ptr<AnimalData>, 2> memberDatas;
};

} // namespace kingdom
