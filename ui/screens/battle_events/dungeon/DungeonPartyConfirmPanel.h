// DungeonPartyConfirmPanel: the last step before a dungeon run: the chosen members, the time skips the start costs, and the start or the skip items.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"

namespace engine {
class GameObject;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class DungeonPartyConfirmCell;
class WeaponInfoDrawer;

// Fields (paths from the panel's object): "DescriptionLabel", "MessageLabel", "ConfirmPartyCells":
// [4 paths].
class DungeonPartyConfirmPanel : public AbstractPanel {
public:
    static constexpr int partyCount = 4;
    using Members = DungeonPartyPanel::Members;

    std::string_view TypeName() const override { return "DungeonPartyConfirmPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    virtual void Initialize(DungeonPartyPanel* parentPanel, const Members& members);
    void RefleshWeaponInfo();
    void OpenProfilePanel(AnimalData* data);
    void StartButtonClick();
    // The skip item list closed: the skips left may now cover the cost.
    void skipListClosed() { updateMessage(); }

    DungeonPartyPanel* ParentPanel() const { return parentPanel.Get(); }
    const Members& MembersList() const { return members; }
    engine::UILabel* DescriptionLabel() const;
    engine::UILabel* MessageLabel() const;
    DungeonPartyConfirmCell* ConfirmPartyCell(int position) const;

private:
    engine::GameObject* child(const std::string& path) const;
    void updateMessage();

    std::string descriptionLabelPath;
    std::string messageLabelPath;
    std::array<std::string, partyCount> cellPaths;
    engine::Ref<DungeonPartyPanel> parentPanel;
    Members members;
};

// One member. Fields (paths from the cell): "NameLabel", "TypeLabel", "ImuIcon"; a WeaponInfoDrawer
// sits on the cell's object.
class DungeonPartyConfirmCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "DungeonPartyConfirmCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(DungeonPartyConfirmPanel* parentPanel, std::shared_ptr<AnimalData> ad);
    void RefleshWeaponInfo();
    void OnClick() override;

    // The type of a member: the player, a pet, a stored character's look, or the player's kinship.
    static std::string TypeText(const AnimalData* ad);

    const std::shared_ptr<AnimalData>& Data() const { return data; }
    engine::UILabel* NameLabel() const;
    engine::UILabel* TypeLabel() const;
    engine::UITexture* ImuIcon() const;
    WeaponInfoDrawer* WeaponInfo() const;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string nameLabelPath;
    std::string typeLabelPath;
    std::string imuIconPath;
    engine::Ref<DungeonPartyConfirmPanel> parentPanel;
    std::shared_ptr<AnimalData> data;
};

} // namespace kingdom
