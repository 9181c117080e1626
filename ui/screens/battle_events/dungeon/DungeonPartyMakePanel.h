// DungeonPartyMakePanel: the party screen's tab that makes a party led by the player: the four position cells, the invitable citizens and the automatic invitation of the player's group.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyTabPanel.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class DungeonPartyMakeListCell;

// Fields: those of DungeonPartyTabPanel and "PartyCells": [4 paths]; the rows of the scroll view carry
// a DungeonPartyMakeListCell.
class DungeonPartyMakePanel : public DungeonPartyTabPanel {
public:
    static constexpr int32_t partyCount = 4;
    using Members = DungeonPartyPanel::Members;

    DungeonPartyMakePanel() : DungeonPartyTabPanel(SystemText::DungeonPartyMakeNoCell, true) {}

    std::string_view TypeName() const override { return "DungeonPartyMakePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    // Builds the rows again in place (rows are reused by index) and lays the scroll view out.
    void RefleshCellList() override;

    // There is room at position 1 or 2 for this citizen, who is at no position yet.
    bool IsAddMember(const AnimalData* ad) const { return freePosition(ad).has_value(); }
    bool IsPartyMember(const AnimalData* ad) const;
    // A citizen at position 1 or 2, whom Remove takes out; never the player, the pet or a candidate.
    bool IsRemoveMember(const AnimalData* ad) const { return companionPosition(ad).has_value(); }
    const Members& PartyMembers() const { return partyMembers; }
    void OpenProfilePanel(AnimalData* data);
    bool RemoveMember(const AnimalData* ad);
    // Refused with an alert for a creature already in a dungeon, and where citizenChecks() holds
    // for an engaged or confined citizen; false without room.
    virtual bool InvitationMember(const std::shared_ptr<AnimalData>& ad);
    // Creates (or takes) the player's party, adds the companions and the pet and hands it over.
    virtual bool StartDungeon();
    void StartButtonClick();
    void RefleshWeaponIcon();
    // A stored character's profile decided: the citizen wearing that slot's look is invited.
    void slotProfileDesision(int32_t slotNo);
    void slotProfileClosed() { RefleshWeaponIcon(); }

    DungeonPartyMakeListCell* PartyCell(int32_t position) const;
    DungeonPartyMakeListCell* Row(int index) const;
    bool InvittesMode() const { return invittesMode; }
    const std::optional<Members>& Waits() const { return waits; }

protected:
    void Update() override;
    void initialize() override;
    void createCellList() override;
    // The citizens who may be invited: family and good friends in invitation dungeons, else the
    // creatures waiting free in the controller's area; never the player.
    virtual Members getWaitList();

    // The first empty companion position (1 before 2) for a citizen at no position yet; none for a
    // party member, so that nobody is put in twice (the player least of all).
    std::optional<size_t> freePosition(const AnimalData* ad) const;
    // The position, 1 or 2, of this citizen among the companions; none for anyone else.
    std::optional<size_t> companionPosition(const AnimalData* ad) const;
    bool addMember(const std::shared_ptr<AnimalData>& ad, bool test);
    // A creature already in a dungeon, with citizenChecks also an engaged or confined citizen, may
    // not be invited now.
    static bool isRefused(const std::shared_ptr<AnimalData>& ad, bool citizenChecks);
    // isRefused, and then an alert naming the creature; true when refused.
    bool refuseInvitation(const std::shared_ptr<AnimalData>& ad, bool citizenChecks);
    // Whether invitations also refuse engaged or confined citizens: in invitation dungeons.
    virtual bool citizenChecks() const { return invittesMode; }
    void autoInvitation();

    Members partyMembers = Members(partyCount);
    bool invittesMode = false;
    std::optional<Members> waits;
    engine::Ref<engine::GameObject> profilePanel;

private:
    std::array<std::string, partyCount> partyCellPaths;
};

// A position cell at the top of the tab, or a row of the candidates. Fields (paths from the cell):
// "NameLabel", "WeaponIcon", "InvitationButton", "ProfileButton", "RemoveButton", "MeesageLabel",
// "NameUnderlining", "EquipButton".
class DungeonPartyMakeListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "DungeonPartyMakeListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // offset: the position 0..3 of a position cell, the index of a row.
    void Initialize(DungeonPartyMakePanel* parentPanel, std::shared_ptr<AnimalData> ad, int32_t offset);
    void RefleshWeaponIcon();
    void OnClick() override;
    void InvitationButtonClick();
    void ProfileButtonClick();
    void RemoveButtonClick();
    void ChangeEquipButtonClick();

    bool isExist() const { return data != nullptr; }
    // A pet, or the empty pet position.
    bool isImu() const;
    const std::shared_ptr<AnimalData>& Data() const { return data; }
    int32_t Offset() const { return offset; }

    engine::UILabel* NameLabel() const;
    engine::UITexture* WeaponIcon() const;
    engine::UIButton* InvitationButton() const;
    engine::UIButton* ProfileButton() const;
    engine::UIButton* RemoveButton() const;
    engine::UILabel* MeesageLabel() const;
    engine::GameObject* NameUnderlining() const { return child(nameUnderliningPath); }
    engine::UIButton* EquipButton() const;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UIButton* button(const std::string& path) const;
    void iconArrived(const std::shared_ptr<engine::Object>& asset, bool imuIcon);

    std::string nameLabelPath;
    std::string weaponIconPath;
    std::string invitationButtonPath;
    std::string profileButtonPath;
    std::string removeButtonPath;
    std::string meesageLabelPath;
    std::string nameUnderliningPath;
    std::string equipButtonPath;
    engine::Ref<DungeonPartyMakePanel> parentPanel;
    std::shared_ptr<AnimalData> data;
    int32_t offset = 0;
};

} // namespace kingdom
