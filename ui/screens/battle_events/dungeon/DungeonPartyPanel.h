// DungeonPartyPanel: the party screen at a dungeon's entrance: the make and join tabs, the pet choice, the confirmation and the start of the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/PartyManager.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AnimalData;
class DungeonPartyConfirmPanel;
class DungeonPartyImuSelect;
class DungeonPartyJoinPanel;
class DungeonPartyMakePanel;

// Fields (paths from the panel's object): "MakePanel", "JoinPanel", "ImuSelect".
// A party is a list of creatures by position: 0 the player, 1 and 2 the human companions, 3 the pet.
class DungeonPartyPanel : public AbstractPanel {
public:
    enum class Mode { Make = 0, Join = 1 };
    using Members = std::vector<std::shared_ptr<AnimalData>>;

    std::string_view TypeName() const override { return "DungeonPartyPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Leaving without a party sends the player back out of the dungeon.
    void CloseButtonClick() override;
    // The virtual slots a limited-event party screen replaces.
    virtual void Initialize();
    // The confirmation's start button.
    virtual void ConfirmStartButtonClick();
    // The time skips the start costs.
    virtual int32_t StartDungeonCost() const { return 0; }

    void Tab1ButtonClick();
    void Tab2ButtonClick();
    // The skips left on the account cover the start cost.
    bool IsCanStartDungeon() const;
    // The pet chosen on the pet slot; none without one.
    std::shared_ptr<AnimalData> Imu() const;
    bool IsShowConfirmPanel() const;
    // Only while no confirmation is open.
    void OpenConfirmPanel(const Members& members);
    // Members last sent to the confirmation, other than the player, wearing a stored character's look.
    int32_t npcWrapMemberCount() const;
    void OpenProfilePanel(AnimalData* data);
    void slotProfileClosed();

    // The profile of a creature: the stored character's profile for one wearing a slot's look (the
    // player's in Normal mode, anybody else's in LimitedEvent mode), the base tab of the ordinary
    // profile for any other citizen or a pet; none for other creatures.
    static engine::GameObject* OpenCreatureProfile(AnimalData* data, AbstractPanel::CloseDelegate slotClose,
                                                   CharacterSlotProfilePanel::DecisionDelegate slotDecision);
    // The party sets off and the controller takes it: the registry marks the change, the next player
    // save is a full one and the player is saved at once.
    static void SetOff(const std::shared_ptr<PartyManager::PartyData>& party);
    // One frame of a tab's automatic invitation or joining: switched off, it comes back once no
    // confirmation is open; on, true once more than interval seconds passed since the last time.
    bool AutoAddDue(bool& enable, float& timer, float interval) const;
    // Two records of the same creature.
    static bool SameCreature(const AnimalData* a, const AnimalData* b);
    // The player's record in the world registry.
    static std::shared_ptr<AnimalData> PlayerAnimal();
    // An open profile panel; a closed one counts as none.
    static bool IsOpenPanel(const engine::Ref<engine::GameObject>& panel);

    Mode CurrentMode() const { return currentMode; }
    DungeonPartyMakePanel* MakePanel() const;
    DungeonPartyJoinPanel* JoinPanel() const;
    DungeonPartyImuSelect* ImuSelect() const;
    DungeonPartyConfirmPanel* ConfirmPanel() const { return confirmPanel.Get(); }
    const Members& SelectedMembers() const { return selectedMembers; }

protected:
    // The common parts with the party title, the panel's own initialisation and the make tab.
    void initializeParty();
    // Creates or joins the party and hands it to the controller; the cost is taken only once a party
    // started, and the screen then closes. False when nothing started (the screen stays open).
    bool startDungeon();

private:
    engine::GameObject* child(const std::string& path) const;

    std::string makePanelPath;
    std::string joinPanelPath;
    std::string imuSelectPath;
    Mode currentMode = Mode::Make;
    engine::Ref<DungeonPartyConfirmPanel> confirmPanel;
    engine::Ref<engine::GameObject> profilePanel;
    Members selectedMembers;
};

} // namespace kingdom
