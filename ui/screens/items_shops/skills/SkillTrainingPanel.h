// SkillTrainingPanel: the skills of one citizen that can still gain a level, by weapon attribute and sorted, the chosen one on top, and the way to the medal confirmation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/SkillData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/skills/SkillSelectCell.h"

namespace engine {
class GameObject;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class FooterButton;
class HumanData;
class LightweightGrid;
class Sort;
class TabObject;

// Fields: those of AbstractPanel and "lightweightGrid", "ScrollView", "Cell", "microWindowLabel",
// "closeFooterButton", "decisionFooterButton", "filterPullDown", "sortPullDown", "filterObject",
// "sortObject", "tabObject", "skillSelectCell" (paths from the panel's object). Pauses the world
// (Item) until Close.
class SkillTrainingPanel : public AbstractPanel, public ISelect<SkillData> {
public:
    SkillTrainingPanel();
    ~SkillTrainingPanel() override;

    std::string_view TypeName() const override { return "SkillTrainingPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(uint32_t humanId);

    // ---- Lists ----
    // The skills of the target citizen: a copy of the user's for the player.
    std::vector<SkillData> skillDataList() const;
    // Exists, not special, below its top level.
    static bool checkAddToList(const SkillData& skill);
    // The trainable skills of the tab without the one on top, sorted.
    std::vector<SkillData> SkillList() const;
    // The trainable skills among the active ones.
    std::vector<SkillData> activeSkillList() const;

    WeaponAttribute filterType() const { return _filterType; }
    void SetFilterType(WeaponAttribute value);
    void createList(bool force, int index);
    void createList();
    void nodeSet(engine::GameObject* node, int realIndex);

    // ---- ISelect ----
    bool Select(const SkillData& cell) override;
    bool DetailsButton(const SkillData& cell) override;
    SkillData SelectedData() const override;

    void clearSelectCell();
    void decisionButtonClick();
    void Close() override;

    uint32_t TargetHumanId() const { return targetHumanId; }
    uint32_t SelectedId() const { return selected; }
    bool InitOk() const { return initOk; }
    const std::vector<SkillData>& Rows() const { return skillList; }
    LightweightGrid* Grid() const;
    SkillSelectCell* TopCell() const;
    FooterButton* DecisionFooterButton() const;
    FooterButton* CloseFooterButton() const;
    TabObject* Tabs() const;
    Sort* GetSort() const { return sort.get(); }
    engine::GameObject* DetailsPanel() const { return detailsPanel.Get(); }

protected:
    void Update() override;

private:
    template <class T>
    T* part(const std::string& path) const;
    engine::GameObject* object(const std::string& path) const;
    HumanData* target() const;

    std::string gridPath, scrollViewPath, cellPath, microWindowLabelPath, closeFooterPath, decisionFooterPath;
    std::string filterPullDownPath, sortPullDownPath, filterObjectPath, sortObjectPath, tabObjectPath, selectCellPath;
    uint32_t targetHumanId = 0;
    engine::Ref<engine::GameObject> detailsPanel;
    bool initOk = false;
    uint32_t selected = 0;
    std::array<SortType, 3> sortTypes{SortType::Skill_AttackDescending, SortType::Skill_RareDescending,
                                      SortType::Skill_LevelDescending};
    std::unique_ptr<Sort> sort;
    WeaponAttribute _filterType = WeaponAttribute::Slash;
    std::vector<SkillData> skillList;
    WorldPauseHold pause;
};

} // namespace kingdom
