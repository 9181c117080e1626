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
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class DungeonPartyJoinListCell;

// Fields: those of AbstractListPanel; the rows carry a DungeonPartyJoinListCell. The parent party
// screen is the nearest one among the parents.
class DungeonPartyJoinPanel : public AbstractListPanel {
public:
    using PartyData = PartyManager::PartyData;
    static constexpr float autoAddInterval = 1.0f;

    std::string_view TypeName() const override { return "DungeonPartyJoinPanel"; }

    void addMaskCollider() override {}

    // The confirmation with the party's active members, the player, empty places up to 3, the pet.
    void JoinMember(const std::shared_ptr<PartyData>& party);
    // Adds the player and the pet to the chosen party and hands it over; false when no party was
    // chosen or the chosen one no longer waits here with room for the player.
    bool StartDungeon();
    void OpenProfilePanel(AnimalData* data);

    DungeonPartyPanel* ParentPanel() const;
    DungeonPartyJoinListCell* Row(int index) const;
    const std::vector<std::shared_ptr<PartyData>>& Partys() const { return partys; }
    const std::shared_ptr<PartyData>& JoinParty() const { return joinParty; }
    bool AutoAddEnable() const { return autoAddEnable; }

protected:
    void OnEnable() override;
    void Update() override;
    void initialize() override;
    void createCellList() override;

private:
    void autoJoin();
    // A party of at most 2 active members still waiting at the controller's dungeon.
    static bool isWaiting(const std::shared_ptr<PartyData>& party);

    std::vector<std::shared_ptr<PartyData>> partys;
    std::shared_ptr<PartyData> joinParty;
    bool autoAddEnable = true;
    float waitTimer = 0.0f;
    bool isArrivedWith = false;
    mutable engine::Ref<DungeonPartyPanel> parentPanel;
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
