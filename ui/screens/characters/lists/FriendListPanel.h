// FriendListPanel: a citizen's friend records and, on a second tab, his family and the player's pets; marks, the count line, the slot shop and the way to meet a friend.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

class AnimalData;
class AnimalInfoDrawer;
class FriendListCell;
class FriendMarkWindow;
class HumanData;
class ItemData;
class MasterItem;
class ProfileData;
class ProfileInfoDrawer;

// Fields: those of AbstractListPanel and {"ShopButton", "FriendCountLabel": "<path>"}; the tab
// toggles' controller sits on the panel's own object; the rows bear a FriendListCell.
class FriendListPanel : public AbstractListPanel {
public:
    static constexpr uint32_t SlotItemId = 4021;
    static constexpr uint32_t GoMeetItemId = 3500;
    static constexpr uint32_t SlotShopId = 113;

    std::string_view TypeName() const override { return "FriendListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(HumanData* humanData, CloseDelegate closeDelegate);
    void Tab1ButtonClick() { changeTab(1, true); }
    void Tab2ButtonClick() { changeTab(2, true); }
    void ShopButtonClick();
    void SelectCell(FriendListCell* cell);
    void GoMeetConfirm(AnimalData* target);
    void useAutoMoveItem(const ItemData& item);
    void updateFriendCountLabel();
    void Close() override;

    HumanData* Data() const { return humanData.lock().get(); }
    bool IsPlayerList() const;
    int CurrentTab() const { return currentTab; }
    FriendListCell* Cell(int index) const;
    engine::GameObject* ShopButton() const;
    std::string CountText() const;

protected:
    void createCellList() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void changeTab(int tab, bool rebuild);

    std::string shopButtonPath;
    std::string friendCountLabelPath;
    std::weak_ptr<HumanData> humanData;
    std::vector<std::shared_ptr<HumanData>> listFamily;
    const MasterItem* friendListSlotItem = nullptr;
    std::shared_ptr<AnimalData> goMeetTarget;
    int currentTab = 0;
    WorldPauseHold pause;
};

// Fields: {"GoButton", "RelationLabel", "MarkButton", "MarkButtonLabel", "FriendMark": "<path>"};
// the AnimalInfoDrawer and the ProfileInfoDrawer sit on the row's own object.
class FriendListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "FriendListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(FriendListPanel* parentPanel, AnimalData* creature);
    // A person whose live record is gone.
    void Initialize(FriendListPanel* parentPanel, const std::shared_ptr<ProfileData>& profile);
    void OnClick() override;
    void GoButtonClick();
    void markButtonClick();
    void changeMark();

    AnimalData* Data() const { return data.lock().get(); }
    FriendListPanel* ParentPanel() const { return parentPanel.Get(); }
    engine::GameObject* GoButton() const { return child(goButtonPath); }
    engine::GameObject* MarkButton() const { return child(markButtonPath); }
    engine::GameObject* RelationLabel() const { return child(relationLabelPath); }
    FriendMarkWindow* FriendMark() const;
    // The go rule: the player's list, the player free to walk, and the creature living.
    bool CanGo() const;
    // The alpha the row's widgets took.
    float RowAlpha() const { return rowAlpha; }

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void setWidgetAlpha(float alpha);
    void bindMarkButton(bool bind);

    std::string goButtonPath;
    std::string relationLabelPath;
    std::string markButtonPath;
    std::string markButtonLabelPath;
    std::string friendMarkPath;
    engine::Ref<FriendListPanel> parentPanel;
    std::weak_ptr<AnimalData> data;
    float rowAlpha = 1.0f;
};

} // namespace kingdom
