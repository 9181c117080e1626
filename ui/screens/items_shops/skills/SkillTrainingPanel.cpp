// SkillTrainingPanel: binding the grid, sort and tabs, the trainable rows of the tab, the choice on top and the opening of the medal confirmation; the root's opener.
#include "ui/screens/items_shops/skills/SkillTrainingPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "economy/ArticleData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIScrollView.h"
#include "server/user/User.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/widgets/TabObject.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows one citizen's trainable skills by weapon attribute and leads from the chosen one to the
// medal confirmation. createList rebuilds skillList from the current skills, the tab, the sort
// order and the top cell, and the grid then fills its cells from it through nodeSet. Select keeps
// only the skill's id, and SelectedData looks the skill up anew, so changed levels show without a
// stored copy to update. Until the first Update sets initOk, rebuilds asked for by tabs or sorting
// are ignored; Initialize forces the first one itself.
SkillTrainingPanel::SkillTrainingPanel() = default;
SkillTrainingPanel::~SkillTrainingPanel() = default;

void SkillTrainingPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "ScrollView", scrollViewPath);
    engine::Fields::Read(fields, "Cell", cellPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterPath);
    engine::Fields::Read(fields, "decisionFooterButton", decisionFooterPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "filterObject", filterObjectPath);
    engine::Fields::Read(fields, "sortObject", sortObjectPath);
    engine::Fields::Read(fields, "tabObject", tabObjectPath);
    engine::Fields::Read(fields, "skillSelectCell", selectCellPath);
}

engine::GameObject* SkillTrainingPanel::object(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

template <class T>
T* SkillTrainingPanel::part(const std::string& path) const
{
    engine::GameObject* o = object(path);
    return o ? o->GetComponent<T>() : nullptr;
}

LightweightGrid* SkillTrainingPanel::Grid() const { return part<LightweightGrid>(gridPath); }
SkillSelectCell* SkillTrainingPanel::TopCell() const { return part<SkillSelectCell>(selectCellPath); }
FooterButton* SkillTrainingPanel::DecisionFooterButton() const { return part<FooterButton>(decisionFooterPath); }
FooterButton* SkillTrainingPanel::CloseFooterButton() const { return part<FooterButton>(closeFooterPath); }
TabObject* SkillTrainingPanel::Tabs() const { return part<TabObject>(tabObjectPath); }

// Looks the citizen up by id on each call instead of keeping a pointer. The result is null when no
// one is found, and callers have to test for it.
HumanData* SkillTrainingPanel::target() const { return WorldData::FindHuman(targetHumanId).get(); }

void SkillTrainingPanel::Initialize(uint32_t humanId)
{
    // Nothing is chosen yet, so the top cell starts empty and the decision button stays disabled
    // until Select enables it.
    if (SkillSelectCell* top = TopCell()) {
        top->Set(SkillData::None());
    }
    if (FooterButton* decision = DecisionFooterButton()) {
        decision->SetEnable(false);
    }
    // Held until Close, which releases it.
    pause.Hold(WorldData::PauseMode::Item);
    addCommonParts(SystemTextExt::Text(SystemText::SkillTrainingTitle), true, true);
    initialize();
    targetHumanId = humanId;
    const engine::Ref<SkillTrainingPanel> self(this);
    LightweightGrid* grid = Grid();
    engine::UILabel* microWindowLabel = part<engine::UILabel>(microWindowLabelPath);
    // The grid and its controls are only bound when both the grid and the label for an empty list
    // exist. The footer buttons below are bound regardless, so the panel can still be closed.
    if (grid && microWindowLabel) {
        microWindowLabel->SetText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
        // The tabs do the filtering here, so the separate filter area is hidden.
        if (engine::GameObject* filter = object(filterObjectPath)) {
            filter->SetActive(false);
        }
        // Without the pull-down no Sort is made, and SkillList then leaves the skills in their
        // stored order. With it, sorting starts with the first entry of sortTypes, attack
        // descending.
        if (engine::UIPopupList* pulldown = part<engine::UIPopupList>(sortPullDownPath)) {
            sort = std::make_unique<Sort>();
            sort->Initialize(
                [self] {
                    if (SkillTrainingPanel* p = self.Get()) {
                        p->createList();
                    }
                },
                JoyPad::Popup::Create(pulldown, {}), sortTypes, sortTypes[0]);
        }
        if (engine::GameObject* sortArea = object(sortObjectPath)) {
            sortArea->SetActive(true);
        }
        if (TabObject* tabs = Tabs()) {
            tabs->GetGameObject().SetActive(true);
            tabs->Initialization(this);
            const std::pair<SystemText, WeaponAttribute> entries[] = {{SystemText::WeaponSlash, WeaponAttribute::Slash},
                                                                      {SystemText::WeaponBlow, WeaponAttribute::Blow},
                                                                      {SystemText::WeaponShoot, WeaponAttribute::Shoot}};
            for (const auto& entry : entries) {
                const WeaponAttribute attribute = entry.second;
                // A tab also reports when it is switched off; only the one switched on may set the
                // filter.
                tabs->Add(SystemTextExt::Text(entry.first), [self, attribute](bool on) {
                    if (SkillTrainingPanel* p = self.Get(); p && on) {
                        p->SetFilterType(attribute);
                    }
                });
            }
        }
        grid->BindScrollView(part<engine::UIScrollView>(scrollViewPath));
        grid->NonItemMessage = microWindowLabel;
        grid->SetCellTemplate(object(cellPath));
        // The grid passes only a cell object and an index; nodeSet joins them with skillList,
        // which must therefore be current whenever the grid draws.
        grid->onInitializeItem = [self](engine::GameObject* node, int index) {
            if (SkillTrainingPanel* p = self.Get()) {
                p->nodeSet(node, index);
            }
        };
    }
    if (FooterButton* close = CloseFooterButton()) {
        close->SetButtonEvent(this, [self] {
            if (SkillTrainingPanel* p = self.Get()) {
                p->CloseButtonClick();
            }
        });
    }
    if (FooterButton* decision = DecisionFooterButton()) {
        decision->SetButtonEvent(this, [self] {
            if (SkillTrainingPanel* p = self.Get()) {
                p->decisionButtonClick();
            }
        });
    }
    // Has to be forced: initOk is still false here, and an unforced call would return without
    // filling the list. It also needs targetHumanId, set above.
    createList(true, 0);
}

// The first frame marks the end of the setup. From then on tab changes and sorting rebuild the
// list.
void SkillTrainingPanel::Update()
{
    AbstractPanel::Update();
    initOk = true;
}

// The player's skills come from the account data, those of other citizens from the citizen. The
// result is a copy in both cases, and an unknown citizen or missing data gives an empty list.
std::vector<SkillData> SkillTrainingPanel::skillDataList() const
{
    const HumanData* human = target();
    if (!human) {
        return {};
    }
    if (human->IsPlayer()) {
        const User::SkillList& skills = User::Skill();
        return skills ? *skills : std::vector<SkillData>{};
    }
    return human->Skills().value_or(std::vector<SkillData>{});
}

bool SkillTrainingPanel::checkAddToList(const SkillData& skill)
{
    return skill.IsExist() && !skill.IsSpSkill() && skill.Level() < skill.LevelMax();
}

// Applies the tab's attribute and leaves out the skill shown on top, so that it does not appear
// twice. What counts is the top cell's content, not the member selected, so the cell must be
// updated before the list is built.
std::vector<SkillData> SkillTrainingPanel::SkillList() const
{
    std::vector<SkillData> rows;
    const SkillSelectCell* top = TopCell();
    // Zero stands for an empty top cell, in which case no skill is left out.
    const uint32_t onTop = top && top->Skill().IsExist() ? top->Skill().SkillId() : 0;
    for (const SkillData& skill : skillDataList()) {
        if (checkAddToList(skill) && skill.WeaponAttribute() == _filterType && (onTop == 0 || skill.SkillId() != onTop)) {
            rows.push_back(skill);
        }
    }
    if (sort && rows.size() >= 2) {
        const Sort& order = *sort;
        // A negative SortCheck puts the first skill ahead. The stable sort keeps skills that
        // compare as equal in their stored order, so they do not change places between rebuilds.
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const SkillData& a, const SkillData& b) { return order.SortCheck(a, b) < 0; });
    }
    return rows;
}

// For the player only the five skill slots count as active, and empty slots are dropped by
// checkAddToList. For other citizens all their skills count. Neither the tab nor the sort order
// plays a part.
std::vector<SkillData> SkillTrainingPanel::activeSkillList() const
{
    std::vector<SkillData> rows;
    const HumanData* human = target();
    if (!human) {
        return rows;
    }
    if (human->IsPlayer()) {
        for (const SkillData& skill : {human->Skill1(), human->Skill2(), human->Skill3(), human->Skill4(), human->Skill5()}) {
            if (checkAddToList(skill)) {
                rows.push_back(skill);
            }
        }
        return rows;
    }
    for (const SkillData& skill : skillDataList()) {
        if (checkAddToList(skill)) {
            rows.push_back(skill);
        }
    }
    return rows;
}

void SkillTrainingPanel::SetFilterType(WeaponAttribute value)
{
    // The tabs announce themselves while they are built, before the first frame.
    if (value == _filterType || !initOk) {
        return;
    }
    playSE("se_tab");
    // The skill on top is not cleared, so it stays chosen even if it belongs to another tab.
    _filterType = value;
    createList(true, 0);
}

// With an unchanged row count the cells are only refilled; otherwise, or when forced, the grid is
// set up again. Choosing the first of 10 skills leaves 9 rows and sets the grid anew, while
// swapping it for another skill of the same tab keeps 9 and just refreshes. The start index is
// limited to the count, so index 12 with 9 rows becomes 9.
void SkillTrainingPanel::createList(bool force, int index)
{
    if (!force && !initOk) {
        return;
    }
    // Must come before the grid calls, because nodeSet reads the rows from here.
    skillList = SkillList();
    LightweightGrid* grid = Grid();
    if (!grid) {
        return;
    }
    const int count = static_cast<int>(skillList.size());
    if (grid->Max() == count && !force) {
        grid->RefleshNode();
    } else {
        grid->Set(count, std::min(count, index));
    }
}

// Passes on the grid's current index, so a rebuild after a choice or a new sort order keeps the
// position where it can.
void SkillTrainingPanel::createList()
{
    const LightweightGrid* grid = Grid();
    createList(false, grid ? grid->Index() : 0);
}

void SkillTrainingPanel::nodeSet(engine::GameObject* node, int realIndex)
{
    SkillSelectCell* cell = node ? node->GetComponent<SkillSelectCell>() : nullptr;
    if (!cell) {
        return;
    }
    const bool inside = realIndex >= 0 && static_cast<size_t>(realIndex) < skillList.size();
    // An index outside the rows shows the empty skill, so a reused cell does not keep the skill it
    // had before.
    cell->Set(inside ? skillList[static_cast<size_t>(realIndex)] : SkillData::None());
}

// Searches the current skills for the stored id, so after a training it returns the new level. No
// choice, or a skill the citizen no longer has, gives the empty skill.
SkillData SkillTrainingPanel::SelectedData() const
{
    for (const SkillData& skill : skillDataList()) {
        if (selected != 0 && skill.SkillId() == selected) {
            return skill;
        }
    }
    return SkillData::None();
}

// The order matters: the id first, since SelectedData reads it, then the top cell, since SkillList
// leaves out what that cell shows, and the list last. The previously chosen skill thereby returns
// to the rows if it fits the tab.
bool SkillTrainingPanel::Select(const SkillData& cell)
{
    if (!cell.IsExist()) {
        return false;
    }
    selected = cell.SkillId();
    if (SkillSelectCell* top = TopCell()) {
        top->Set(SelectedData());
    }
    if (FooterButton* decision = DecisionFooterButton()) {
        decision->SetEnable(true);
    }
    createList();
    return true;
}

// Opens the description without changing the choice. It returns false when there is no skill or no
// root to open it on.
bool SkillTrainingPanel::DetailsButton(const SkillData& cell)
{
    if (!cell.IsExist()) {
        return false;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return false;
    }
    // The two words of the title read apart in English.
    const std::string title = SystemTextExt::Text(SystemText::Skill) + " " + SystemTextExt::Text(SystemText::Description);
    detailsPanel = root->AddItemDetailsPanel(cell.SkillId(), ArticleType::Skill, 1, title, nullptr, nullptr, nullptr);
    return true;
}

// With the id at 0 SelectedData returns the empty skill, which empties the top cell. It does not
// rebuild the list; the caller does that afterwards.
void SkillTrainingPanel::clearSelectCell()
{
    selected = 0;
    if (SkillSelectCell* top = TopCell()) {
        top->Set(SelectedData());
    }
    if (FooterButton* decision = DecisionFooterButton()) {
        decision->SetEnable(false);
    }
}

void SkillTrainingPanel::decisionButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    const std::shared_ptr<HumanData> human = WorldData::FindHuman(targetHumanId);
    if (!root) {
        return;
    }
    const engine::Ref<SkillTrainingPanel> self(this);
    // This panel is passed as the list from which the confirmation asks the chosen skill, so the
    // choice must stay in place while it is open. A citizen who is not found is passed as null,
    // and the confirmation then closes at once.
    root->AddTrainingMedalConfirmPanel(human.get(), this, [self] {
        if (SkillTrainingPanel* p = self.Get()) {
            // Runs after a successful training. Clearing comes first so that the rebuild can take
            // the skill back into the rows: trained from level 8 to 9 of 10 it returns, at 10 of
            // 10 checkAddToList keeps it out.
            p->clearSelectCell();
            p->createList();
        }
    });
}

// The check on isClosed makes a repeated call harmless, so the pause is released just once.
void SkillTrainingPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddSkillTrainingPanel(uint32_t humanId)
{
    return AddPlainPanel<SkillTrainingPanel>("SkillTrainingPanel", humanId);
}

} // namespace kingdom
