// SkillChangeListPanel: the offered skills, their order, the choice and the decision with its two checks; SkillChangeListCell: the choice rules of one offered skill, its marks and its details; the root's opener.
#include "ui/screens/items_shops/skills/SkillChangeListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ArticleData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIWidget.h"
#include "server/user/User.h"
#include "server/user/UserTableWriteRequest.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "ui/screens/items_shops/skills/SkillChangePanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Handed out by reference from EquippedCells when the board is gone. A temporary vector would
// leave the caller with a dangling reference.
const std::vector<SkillChangeCell*> noSkillChangeCells;

} // namespace

// ---- SkillChangeListPanel ----

void SkillChangeListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "SortPullDown", sortPullDownPath);
}

bool SkillChangeListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<SkillChangeListPanel> table{
        {"DecisionButtonClick", [](SkillChangeListPanel& p, const std::any&) { p.DecisionButtonClick(); }},
        {"SortPullDownOpen", [](SkillChangeListPanel& p, const std::any&) { p.playSE("se_node"); }},
    };
    // Names missing from this table go on to the base list panel, so its own messages keep
    // working.
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UIPopupList* SkillChangeListPanel::SortPullDown() const
{
    // Looked up anew on each call. The result is null when the path is empty, the object is
    // missing or it has no popup list, so callers have to test it.
    engine::GameObject* o = sortPullDownPath.empty() ? nullptr : GetGameObject().FindChild(sortPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

const std::vector<SkillChangeCell*>& SkillChangeListPanel::EquippedCells() const
{
    // The board is held through a Ref and may be gone. The accessors here then fall back to an
    // empty list, null or WeaponAttribute::None, so the cells can ask without a test of their own.
    const SkillChangePanel* panel = parentPanel.Get();
    return panel ? panel->EquippedCells() : noSkillChangeCells;
}

SkillChangeCell* SkillChangeListPanel::SelectedEquippedCell() const
{
    const SkillChangePanel* panel = parentPanel.Get();
    return panel ? panel->SelectedEquippedCell() : nullptr;
}

WeaponAttribute SkillChangeListPanel::attribute() const
{
    const SkillChangePanel* panel = parentPanel.Get();
    return panel ? panel->Attribute() : WeaponAttribute::None;
}

// Ties the list to its board, fills the pull-down and builds the cells. The parent has to be set
// first, because SkillList filters by the board's attribute and the cells ask the board which slot
// is chosen.
void SkillChangeListPanel::Initialize(SkillChangePanel* parent)
{
    parentPanel = parent;
    if (engine::UIPopupList* pulldown = SortPullDown()) {
        pulldown->Clear();
        const std::pair<SystemText, SortPullDownCategory> entries[] = {
            {SystemText::AttackOrder, SortPullDownCategory::AttackDescending},
            {SystemText::RareOrder, SortPullDownCategory::RareDescending},
            {SystemText::LevelOrder, SortPullDownCategory::LevelDescending}};
        for (const auto& [text, category] : entries) {
            pulldown->AddItem(SystemTextExt::Text(text), category);
        }
        // The handler keeps a Ref instead of the bare pointer, so a notice that arrives after the
        // panel is gone finds null and does nothing.
        const engine::Ref<SkillChangeListPanel> self(this);
        pulldown->OnChange.emplace_back([self] {
            if (SkillChangeListPanel* p = self.Get()) {
                p->sortPullDownChanged();
            }
        });
        // Done after the handler is attached, because the notice this raises is the one that uses
        // up isFirstValueChangeSortPullDown. Attached later, the handler would swallow the
        // player's first real choice of an order instead.
        pulldown->SetValue(pulldown->Items().front());
    }
    initialize();
    createCellList();
    refleshScrollView();
}

// Rebuilds the whole list in the new order. createCellList clears the chosen list cell, so a
// pending choice in the list is lost, while a slot chosen on the board stays chosen.
void SkillChangeListPanel::sortPullDownChanged()
{
    const engine::UIPopupList* pulldown = SortPullDown();
    if (!pulldown) {
        return;
    }
    // The first notice comes from choosing the first entry while the list is made.
    if (isFirstValueChangeSortPullDown) {
        isFirstValueChangeSortPullDown = false;
        return;
    }
    const std::any data = pulldown->SelectedData();
    // The pointer form of any_cast gives null instead of throwing when the entry carries no
    // category. The previous order then stays in force.
    if (const auto* category = std::any_cast<SortPullDownCategory>(&data)) {
        sortPullDownValue = *category;
    }
    destroyCellList();
    createCellList();
    refleshScrollView();
    playSE("se_input");
}

// Level and rarity count only in their own category, and ties fall through to the effect value,
// larger first. By level, 5 against 3 gives -1; at level 5 each, effects of 90 and 120 give 1, so
// the second goes first. Effect values are cut to whole numbers before they are compared.
int32_t SkillChangeListPanel::Compare(SortPullDownCategory category, const SkillData& a, const SkillData& b)
{
    if (category == SortPullDownCategory::LevelDescending && a.Level() != b.Level()) {
        return a.Level() > b.Level() ? -1 : 1;
    }
    if (category == SortPullDownCategory::RareDescending && a.Rarity() != b.Rarity()) {
        return a.Rarity() > b.Rarity() ? -1 : 1;
    }
    const int32_t x = static_cast<int32_t>(a.EffectValue());
    const int32_t y = static_cast<int32_t>(b.EffectValue());
    return x == y ? 0 : (x > y ? -1 : 1);
}

std::vector<SkillData> SkillChangeListPanel::SkillList() const
{
    std::vector<SkillData> skills;
    const WeaponAttribute board = attribute();
    if (const User::SkillList& all = User::Skill()) {
        for (const SkillData& skill : *all) {
            // Skills of no attribute are listed on each board, though
            // SkillChangeListCell::isEnable refuses them unless the board itself has no attribute.
            if (skill.IsExist() && (skill.WeaponAttribute() == board || skill.WeaponAttribute() == WeaponAttribute::None)) {
                skills.push_back(skill);
            }
        }
    }
    const SortPullDownCategory category = sortPullDownValue;
    // The sort is stable, so skills that compare equal keep the order of the user's own list and
    // don't change places among themselves on a rebuild.
    std::stable_sort(skills.begin(), skills.end(),
                     [category](const SkillData& a, const SkillData& b) { return Compare(category, a, b) < 0; });
    return skills;
}

// Makes one cell per offered skill behind the removal entry, so four offered skills give five
// cells. It only adds cells: a caller that rebuilds the list has to run destroyCellList first, as
// sortPullDownChanged does.
void SkillChangeListPanel::createCellList()
{
    // The old choice belongs to a cell of the previous list and must not outlive it.
    selectedListCell = nullptr;
    const auto make = [this](const SkillData& skill) {
        engine::GameObject* go = createCell();
        if (SkillChangeListCell* cell = go ? go->GetComponent<SkillChangeListCell>() : nullptr) {
            cell->Initialize(this, skill);
        }
    };
    // The removal entry is a cell whose skill doesn't exist. IsEmpty recognises it by that, and
    // SwapSkill turns it into an emptied slot.
    make(SkillData::None());
    for (const SkillData& skill : SkillList()) {
        make(skill);
    }
}

// Skips positions that have no object or no SkillChangeListCell, so callers get no null entries.
std::vector<SkillChangeListCell*> SkillChangeListPanel::Cells() const
{
    std::vector<SkillChangeListCell*> cells;
    for (int i = 0; i < CellCount(); ++i) {
        engine::GameObject* go = getCell(i);
        if (SkillChangeListCell* cell = go ? go->GetComponent<SkillChangeListCell>() : nullptr) {
            cells.push_back(cell);
        }
    }
    return cells;
}

void SkillChangeListPanel::RefleshCells()
{
    for (SkillChangeListCell* cell : Cells()) {
        cell->Reflesh();
    }
}

// One half of the two-sided choice; SkillChangePanel::SelectCell is the other. A new cell becomes
// the choice and a second tap on the same cell drops it. The skill moves only when a slot is
// chosen too, whichever was tapped first.
void SkillChangeListPanel::SelectCell(SkillChangeListCell* cell)
{
    if (selectedListCell.Get() != cell) {
        // Set before SwapSkill, which reads the choice back from this panel through the board.
        selectedListCell = cell;
        if (SkillChangePanel* panel = parentPanel.Get()) {
            panel->SwapSkill();
        }
    } else {
        selectedListCell = nullptr;
    }
    // Every cell is redrawn, not just the tapped one, because the previously chosen cell has to
    // lose its mark as well.
    RefleshCells();
}

// Checks the skills shown on the board, copies their slots into the user's skills and saves. Until
// this runs, swaps exist only in the board's cells.
void SkillChangeListPanel::DecisionButtonClick()
{
    playSE("se_ok");
    SkillChangePanel* panel = parentPanel.Get();
    if (!panel) {
        return;
    }
    // SP skills, empty slots and cells whose name gives no slot are not counted. A board with only
    // an SP skill ends with both flags false and asks for a normal skill; one with a single
    // non-attack normal skill has anyNormal true and asks for an attack skill.
    bool anyNormal = false;
    bool anyAttack = false;
    for (const SkillChangeCell* cell : panel->EquippedCells()) {
        if (cell->IsSpSkill() || cell->Slot() == SkillSlot::None || !cell->Skill().IsExist()) {
            continue;
        }
        anyNormal = true;
        anyAttack = anyAttack || cell->Skill().IsAttack();
    }
    if (!anyNormal || !anyAttack) {
        if (AbstractRoot* root = Root()) {
            const SystemText message = anyNormal ? SystemText::PleaseSetAttackSkill : SystemText::PleaseSetNormalSkill;
            root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(message),
                                AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                        "alertCloseButtonClick", true, AtlasImage::button_foot_green,
                                                        false, true),
                                std::nullopt, true);
        }
        // A refused decision leaves the list open and the swaps on the board, so the player can go
        // on from there. Nothing has been written yet.
        return;
    }
    bool changed = false;
    if (const User::SkillList& skills = User::Skill()) {
        for (SkillData& skill : *skills) {
            // Skills of other attributes are left alone, otherwise deciding on one board would
            // clear the slots of the others.
            if (!skill.IsExist() || skill.WeaponAttribute() != panel->Attribute()) {
                continue;
            }
            // Starts at None, so a skill that is no longer on the board loses its slot. If B
            // replaced A in a slot, A is set to None and B gets that slot.
            SkillSlot slot = SkillSlot::None;
            for (const SkillChangeCell* cell : panel->EquippedCells()) {
                if (cell->Skill().IsExist() && cell->Skill().SkillId() == skill.SkillId()) {
                    slot = cell->Slot();
                    break;
                }
            }
            if (slot != skill.Slot()) {
                skill.SetSlot(slot);
                changed = true;
            }
        }
    }
    // When every slot matches what the user already had, both saves are skipped.
    if (changed) {
        UserSkillWriteRequest::SaveSkill();
        WorldData::SavePC(false, true);
    }
    // Has to follow the write: CloseList refills the board from the user's equipped skills, and
    // would bring back the old ones if it ran earlier.
    panel->CloseList();
    Close();
}

// Leaves without writing. CloseList reloads the board from the user's skills, so undecided swaps
// disappear.
void SkillChangeListPanel::CloseButtonClick()
{
    if (SkillChangePanel* panel = parentPanel.Get()) {
        panel->CloseList();
    }
    AbstractListPanel::CloseButtonClick();
}

// ---- SkillChangeListCell ----

void SkillChangeListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "SettingIcon", settingIconPath);
    engine::Fields::Read(fields, "infoDrawer", infoDrawerPath);
    engine::Fields::Read(fields, "nodeButton", nodeButtonPath);
    engine::Fields::Read(fields, "SemiTransWidgets", semiTransWidgetPaths);
}

bool SkillChangeListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<SkillChangeListCell> table{
        {"DetailsButtonClick", [](SkillChangeListCell& c, const std::any&) { c.DetailsButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

engine::GameObject* SkillChangeListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

SkillInfoDrawer* SkillChangeListCell::InfoDrawer() const
{
    engine::GameObject* o = infoDrawerPath.empty() ? &GetGameObject() : child(infoDrawerPath);
    return o ? o->GetComponent<SkillInfoDrawer>() : nullptr;
}

engine::GameObject* SkillChangeListCell::SettingIcon() const { return child(settingIconPath); }

// The panel is set before the redraw, since the marks and the dimming are worked out by asking it.
void SkillChangeListCell::Initialize(SkillChangeListPanel* panel, const SkillData& value)
{
    parentPanel = panel;
    skill = value;
    Reflesh();
}

bool SkillChangeListCell::isSelected() const
{
    const SkillChangeListPanel* panel = parentPanel.Get();
    return panel && panel->SelectedListCell() == this;
}

// Compares ids with the skills now shown on the board, not with the saved slots. A skill just
// swapped in counts as equipped at once, and the one it replaced can be chosen again.
bool SkillChangeListCell::isEquipped() const
{
    const SkillChangeListPanel* panel = parentPanel.Get();
    if (!skill.IsExist() || !panel) {
        return false;
    }
    const std::vector<SkillChangeCell*>& cells = panel->EquippedCells();
    return std::any_of(cells.begin(), cells.end(), [&](const SkillChangeCell* cell) {
        return cell->Skill().IsExist() && cell->Skill().SkillId() == skill.SkillId();
    });
}

bool SkillChangeListCell::isEnable() const
{
    const SkillChangeListPanel* panel = parentPanel.Get();
    const SkillChangeCell* slot = panel ? panel->SelectedEquippedCell() : nullptr;
    if (IsEmpty()) {
        // Removal is offered while no slot is chosen, or when the chosen slot holds a skill. For a
        // chosen slot that is already empty there is nothing to remove.
        return !slot || slot->Skill().IsExist();
    }
    // Only skills of the board's attribute are written back by the decision: a skill of no
    // attribute put into a slot would look set and be dropped.
    if (isEquipped() || !panel || skill.WeaponAttribute() != panel->attribute()) {
        return false;
    }
    // With no slot chosen, any skill that got this far may be picked first. With one chosen, an SP
    // skill fits only an SP slot and a normal skill only a normal slot.
    return !slot || slot->IsSpSkill() == IsSpSkill();
}

void SkillChangeListCell::OnClick()
{
    // Tested before the base click, so a refused tap neither reaches the base handling nor changes
    // the choice.
    if (!isEnable()) {
        return;
    }
    AbstractListCell::OnClick();
    if (SkillChangeListPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

// Redraws everything that depends on the current choice, in both directions, so it can be called
// repeatedly as choices come and go.
void SkillChangeListCell::Reflesh()
{
    if (SkillInfoDrawer* drawer = InfoDrawer()) {
        drawer->Initialize(skill, false);
        if (IsEmpty()) {
            if (engine::UILabel* name = drawer->NameLabel()) {
                // Written after the drawer has been given the empty skill, so the removal text is
                // the last one set on the label.
                name->SetText(SystemTextExt::Text(SystemText::RemoveSkill));
            }
        }
    }
    if (engine::GameObject* button = child(nodeButtonPath)) {
        WidgetUtility::ButtonChangeColor(button, isSelected() ? AbstractRoot::SelectedCellColor : engine::Color(1, 1, 1, 1),
                                         true);
    }
    if (engine::GameObject* icon = SettingIcon()) {
        icon->SetActive(isEquipped());
    }
    // Half transparency marks a cell that can't be chosen now. The answer depends on the slot
    // chosen on the board, which is why SkillChangePanel::SelectCell also has the list redrawn.
    const float alpha = isEnable() ? 1.0f : 0.5f;
    for (const std::string& path : semiTransWidgetPaths) {
        engine::GameObject* o = child(path);
        if (engine::UIWidget* widget = o ? o->GetComponent<engine::UIWidget>() : nullptr) {
            widget->SetAlpha(alpha);
        }
    }
}

void SkillChangeListCell::DetailsButtonClick()
{
    // The Ref empties when the details panel goes away, which lets the button work again. The
    // removal entry has no skill to describe.
    if (detailsPanel || IsEmpty()) {
        return;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The two words of the title read apart in English.
    const std::string title = SystemTextExt::Text(SystemText::Skill) + " " + SystemTextExt::Text(SystemText::Description);
    detailsPanel = root->AddItemDetailsPanel(skill.SkillId(), ArticleType::Skill, 1, title, nullptr, nullptr, nullptr);
    playSE("se_ok");
}

engine::GameObject* AbstractRoot::AddSkillChangeListPanel(SkillChangePanel* parentPanel)
{
    return AddPlainPanel<SkillChangeListPanel>("SkillChangeListPanel", parentPanel);
}

} // namespace kingdom
