// RegisterPanel: the kingdom's register: a search by a part of a name or by the kind of home, and its paged result list with the way to meet a citizen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/characters/lists/HumanListPanel.h"
#include "world/areas/AreaData.h"

namespace engine {
class UIInput;
class UIPopupList;
} // namespace engine

namespace kingdom {

class ItemData;
class ToggleController;

// Fields: those of AbstractPanel and {"InputField", "PullDown": "<path>"}; the tab toggles' controller
// sits on the panel's own object (toggle 0 the name search, toggle 1 the home search).
class RegisterPanel : public AbstractPanel {
public:
    static constexpr int tabNameSearch = 0;
    static constexpr int tabHomeCategory = 1;
    static constexpr std::array<AreaData::HomeCategory, 9> homeCategorys{
        AreaData::HomeCategory::Unique,  AreaData::HomeCategory::Castle, AreaData::HomeCategory::Fountain,
        AreaData::HomeCategory::Farmer,  AreaData::HomeCategory::Striker, AreaData::HomeCategory::Gunner,
        AreaData::HomeCategory::Residence, AreaData::HomeCategory::Tavern, AreaData::HomeCategory::Unknown};
    // The input limits in characters.
    static constexpr int englishNameLimit = 12;
    static constexpr int otherNameLimit = 6;

    std::string_view TypeName() const override { return "RegisterPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    void SearchButtonClick();
    void Tab1ButtonClick() { playSE("se_tab"); }
    void Tab2ButtonClick() { playSE("se_tab"); }
    void PullDownButtonClick() { playSE("se_node"); }
    void OnValueChangePullDown();
    void DebugInfoButtonClick() {}
    void Close() override;

    AreaData::HomeCategory CurrentCategory() const { return currentCategory; }
    engine::UIInput* InputField() const;
    engine::UIPopupList* PullDown() const;
    ToggleController* Tabs() const;

protected:
    void Update() override;

private:
    void updatePullDownValue();

    std::string inputFieldPath;
    std::string pullDownPath;
    AreaData::HomeCategory currentCategory = AreaData::HomeCategory::Unique;
    bool isFirstValueChangePullDown = true;
    bool openSoundPlayed = false;
    WorldPauseHold pause;
};

// Fields: those of HumanListPanel and {"ResultLabel", "NextPageButton", "PrevPageButton": "<path>"};
// the rows bear a RegisterListCell.
class RegisterListPanel : public HumanListPanel {
public:
    static constexpr int cellLimit = 100;

    std::string_view TypeName() const override { return "RegisterListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void NextPageButtonClick();
    void PrevPageButtonClick();
    // The go-to-meet confirmation for the target with the item it uses.
    void GoMeetConfirm(AnimalData* target);
    void useAutoMoveItem(const ItemData& item);
    void OnValueChangeTypePullDown() override;
    void OnValueChangeSortPullDown() override;

    int PageNow() const { return pageNow; }
    int PageMax() const { return pageMax; }
    engine::GameObject* NextPageButton() const;
    engine::GameObject* PrevPageButton() const;
    std::string ResultText() const;

protected:
    void createCellList() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void movePage(int step);

    std::string resultLabelPath;
    std::string nextPageButtonPath;
    std::string prevPageButtonPath;
    int pageNow = 0;
    int pageMax = 0;
    std::shared_ptr<AnimalData> goMeetTarget;
};

// Fields: {"GoButton": "<path>"}.
class RegisterListCell : public HumanListCell {
public:
    std::string_view TypeName() const override { return "RegisterListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(HumanListPanel* parentPanel, const std::shared_ptr<HumanData>& human) override;
    void GoButtonClick();
    engine::GameObject* GoButton() const;
    // The player may go to meet the citizen: not held at home, not playing on after a dead player
    // character, and the citizen lives.
    bool CanGo() const;

private:
    std::string goButtonPath;
};

} // namespace kingdom
