// SkillSetPanel: the boards and their moves; SkillChangePanel: the slot board, the choice and swap of skills, the list's opening and closing and auto equip; SkillChangeCell: one slot; the root's openers.
#include "ui/screens/items_shops/skills/SkillChangePanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumExt.h"
#include "master/Master.h"
#include "master/MasterSkill.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/user/User.h"
#include "server/user/UserTableWriteRequest.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "ui/screens/items_shops/common/SkillUtility.h"
#include "ui/screens/items_shops/skills/SkillChangeListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- SkillSetPanel ----

void SkillSetPanel::Initialize(CloseDelegate closeDelegate)
{
    addCommonParts(SystemTextExt::Text(SystemText::SkillSet), true, true);
    initialize();
    SetCloseDelegate(std::move(closeDelegate));
    AbstractRoot* root = Root();
    // Without a root no boards can be made, and the set panel stays empty.
    if (!root) {
        return;
    }
    const std::pair<WeaponAttribute, const char*> boards[] = {
        {WeaponAttribute::Slash, "Slash"}, {WeaponAttribute::Blow, "Blow"}, {WeaponAttribute::Shoot, "Shoot"}};
    for (const auto& [attribute, name] : boards) {
        // The root makes each board as a panel of its own, and it is then moved under this one. A
        // board that can't be made is skipped and the others still appear.
        engine::GameObject* board = root->AddSkillChangePanel(attribute);
        SkillChangePanel* panel = board ? board->GetComponent<SkillChangePanel>() : nullptr;
        if (!panel) {
            continue;
        }
        // Each board is found by its attribute among the set panel's children.
        board->SetName(std::string("SkillChangePanel(") + name + ")");
        // The parent link is also how a board finds its set again: SetPanel searches upwards from
        // the board's parent.
        board->SetParent(&GetGameObject(), false);
        // Set after the parent, since a local position is measured from the parent it has at that
        // time.
        board->GetTransform().SetLocalPosition(GetPosition(attribute));
        panels.emplace_back(panel);
    }
}

// Stacks the three boards at an even distance of 336: 352 - 336 = 16 and 16 - 336 = -320.
engine::Vector3 SkillSetPanel::GetPosition(WeaponAttribute attribute)
{
    switch (attribute) {
    case WeaponAttribute::Slash:
        return {0, 352, 0};
    case WeaponAttribute::Blow:
        return {0, 16, 0};
    case WeaponAttribute::Shoot:
        return {0, -320, 0};
    default:
        return {0, 0, 0};
    }
}

// Boards that no longer exist are left out, so the callers can use each pointer without a test.
std::vector<SkillChangePanel*> SkillSetPanel::Panels() const
{
    std::vector<SkillChangePanel*> result;
    for (const engine::Ref<SkillChangePanel>& p : panels) {
        if (SkillChangePanel* panel = p.Get()) {
            result.push_back(panel);
        }
    }
    return result;
}

// Every board is told, not only the opened one: the opened board moves to its place beside the
// list and the others go below the screen.
void SkillSetPanel::OpenSkillChangePanel(SkillChangePanel* openPanel)
{
    for (SkillChangePanel* panel : Panels()) {
        panel->ListOpenAnimation(panel == openPanel);
    }
}

void SkillSetPanel::CloseSkillChangePanel()
{
    for (SkillChangePanel* panel : Panels()) {
        panel->ListCloseAnimation();
    }
}

// ---- SkillChangePanel ----

SkillChangePanel::SkillChangePanel()
    : attributeBackGroundColors{EngineUtility::MakeColor(183, 205, 235, 255), EngineUtility::MakeColor(198, 214, 162, 255),
                                EngineUtility::MakeColor(225, 185, 196, 255)}
{
}

void SkillChangePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "AutoEquipButton", autoEquipButtonPath);
    engine::Fields::Read(fields, "AttributeLabel", attributeLabelPath);
    engine::Fields::Read(fields, "CpTotalLabel", cpTotalLabelPath);
    engine::Fields::Read(fields, "PowerTotalLabel", powerTotalLabelPath);
    engine::Fields::Read(fields, "SubjectBackGround", subjectBackGroundPath);
    engine::Fields::Read(fields, "OpenListButton", openListButtonPath);
    engine::Fields::Read(fields, "EquippedCells", equippedCellPaths);
}

bool SkillChangePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<SkillChangePanel> table{
        {"OpenListButtonClick", [](SkillChangePanel& p, const std::any&) { p.OpenListButtonClick(); }},
        {"AutoEquipButtonClick", [](SkillChangePanel& p, const std::any&) { p.AutoEquipButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Finds a child's component by its path from the fields. An empty path, a missing object and a
// missing component all give null, so a layout may leave parts out and each user tests the result.
template <class T>
T* SkillChangePanel::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

engine::UISprite* SkillChangePanel::BackGround() const { return part<engine::UISprite>(backGroundPath); }
engine::UISprite* SkillChangePanel::SubjectBackGround() const { return part<engine::UISprite>(subjectBackGroundPath); }
engine::UIButton* SkillChangePanel::AutoEquipButton() const { return part<engine::UIButton>(autoEquipButtonPath); }
engine::UIButton* SkillChangePanel::OpenListButton() const { return part<engine::UIButton>(openListButtonPath); }
engine::UILabel* SkillChangePanel::AttributeLabel() const { return part<engine::UILabel>(attributeLabelPath); }
engine::UILabel* SkillChangePanel::CpTotalLabel() const { return part<engine::UILabel>(cpTotalLabelPath); }
engine::UILabel* SkillChangePanel::PowerTotalLabel() const { return part<engine::UILabel>(powerTotalLabelPath); }

// Null when the board doesn't stand under a set panel. openList and CloseList then move just this
// board.
SkillSetPanel* SkillChangePanel::SetPanel() const
{
    const engine::GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponentInParent<SkillSetPanel>() : nullptr;
}

// Compares the board's attribute with that of the weapon the player holds; false while there is no
// player data.
bool SkillChangePanel::isEquippedAttribute() const
{
    const HumanData* player = WorldData::PlayerData();
    return player && player->Weapon().Attribute() == attribute;
}

// Gathers the slot cells, colours the board and fills it with the user's equipped skills. The
// attribute is stored first because the colours and the lookup of equipped skills depend on it.
void SkillChangePanel::Initialize(WeaponAttribute value)
{
    initialize();
    attribute = value;
    // Emptied first, so a repeated call doesn't list the same slots twice.
    equippedCells.clear();
    for (const std::string& path : equippedCellPaths) {
        if (SkillChangeCell* cell = part<SkillChangeCell>(path)) {
            equippedCells.push_back(cell);
        }
    }
    if (attribute == WeaponAttribute::Slash || attribute == WeaponAttribute::Blow || attribute == WeaponAttribute::Shoot) {
        // The colour index is the attribute's value less one, so a value of 1 takes the first of
        // the three colours. The test above is needed: a value of 0 would wrap round to a huge
        // index.
        const engine::Color& color = attributeBackGroundColors[static_cast<size_t>(attribute) - 1];
        if (engine::UISprite* back = BackGround()) {
            back->SetColor(color);
        }
        if (engine::UISprite* subject = SubjectBackGround()) {
            subject->SetColor(color);
        }
    }
    UiUtility::Skill().AttributeLabel(AttributeLabel(), attribute);
    // No list is open at this point, so this shows the open button and hides auto equip.
    toggleOpenListButton();
    refleshEquippedCells();
}

void SkillChangePanel::Start()
{
    AbstractPanel::Start();
    rememberDefaultPosition();
}

// Only the first call records the position. Later calls must not, because by then the board may
// have been moved for the list and that place would be taken for its home.
void SkillChangePanel::rememberDefaultPosition()
{
    if (!hasDefaultPosition) {
        defaultPosition = GetGameObject().GetTransform().LocalPosition();
        hasDefaultPosition = true;
    }
}

// Reloads each slot from the user's skills and so throws away swaps that were not decided. A slot
// that no equipped skill names is set to the empty skill, so nothing old stays in it.
void SkillChangePanel::refleshEquippedCells()
{
    const std::vector<SkillData> equipped = User::EquippedSkill(attribute);
    for (SkillChangeCell* cell : equippedCells) {
        // The cell needs its board to tell whether it is chosen and to pass on taps.
        cell->SetParentPanel(this);
        const auto found = std::find_if(equipped.begin(), equipped.end(),
                                        [&](const SkillData& s) { return s.Slot() == cell->Slot(); });
        cell->SetSkill(found != equipped.end() ? *found : SkillData::None());
    }
    refleshCells();
}

// Adds up the totals from the skills shown in the cells, so they follow a swap before it is saved.
// Cost counts for every skill, power only for attacks: an attack of cost 3 and effect 120 beside a
// non-attack of cost 5 and effect 40 gives 8 and 120.
void SkillChangePanel::refleshCells()
{
    int32_t cp = 0;
    int32_t power = 0;
    for (SkillChangeCell* cell : equippedCells) {
        const SkillData& skill = cell->Skill();
        // An empty slot, or a skill without a master row, adds nothing to the totals, but its cell
        // is still redrawn below.
        if (const MasterSkill* row = skill.IsExist() ? Master::GetSkillRecord(skill.SkillId()) : nullptr) {
            cp += row->Cost();
            if (row->IsAttack()) {
                power += static_cast<int32_t>(row->EffectValue());
            }
        }
        cell->Reflesh();
    }
    if (engine::UILabel* label = CpTotalLabel()) {
        label->SetText(std::to_string(cp));
    }
    if (engine::UILabel* label = PowerTotalLabel()) {
        label->SetText(std::to_string(power));
    }
}

void SkillChangePanel::SetSelectedEquippedCell(SkillChangeCell* cell) { selectedEquippedCell = cell; }

// The chosen list cell is kept by the list itself. While no list is open there is no choice, and
// setting one does nothing.
SkillChangeListCell* SkillChangePanel::SelectedListCell() const
{
    const SkillChangeListPanel* list = listPanel.Get();
    return list ? list->SelectedListCell() : nullptr;
}

void SkillChangePanel::SetSelectedListCell(SkillChangeListCell* cell)
{
    if (SkillChangeListPanel* list = listPanel.Get()) {
        list->SetSelectedListCell(cell);
    }
}

// Handles a tap on a slot: a new slot becomes the choice, a second tap drops it. With no list
// open, the tap also opens one.
void SkillChangePanel::SelectCell(SkillChangeCell* cell)
{
    if (selectedEquippedCell.Get() != cell) {
        selectedEquippedCell = cell;
        // Does nothing unless a skill is already chosen in the list. If one is, the swap happens
        // here and both choices are cleared.
        SwapSkill();
    } else {
        selectedEquippedCell = nullptr;
    }
    if (SkillChangeListPanel* list = listPanel.Get()) {
        // The chosen slot decides which skills can be picked, so the whole list is redrawn after
        // the change.
        list->RefleshCells();
    } else {
        // The slot was chosen above, before the list is made, so the new cells can take it into
        // account from the start.
        openList();
    }
    refleshCells();
}

// Puts the chosen skill into the chosen slot. Both SelectCell methods call it after each new
// choice, and it acts only once both sides are chosen, which makes the order of the two taps
// irrelevant.
void SkillChangePanel::SwapSkill()
{
    SkillChangeCell* slot = selectedEquippedCell.Get();
    SkillChangeListCell* chosen = SelectedListCell();
    if (!slot || !chosen) {
        return;
    }
    // Only the cell's skill changes here. The user's skills keep their slots until
    // DecisionButtonClick, so closing the list can still undo the swap.
    slot->SetSkill(chosen->IsEmpty() ? SkillData::None() : SkillData::Clone(chosen->Skill()));
    // Both choices are dropped before the redraw, so the marks vanish and the next tap starts a
    // new pair.
    selectedEquippedCell = nullptr;
    SetSelectedListCell(nullptr);
    refleshCells();
    if (SkillChangeListPanel* list = listPanel.Get()) {
        // The skill put in now counts as equipped and the one taken out doesn't, so the list's
        // marks and dimming have to be renewed.
        list->RefleshCells();
    }
}

void SkillChangePanel::OpenListButtonClick()
{
    playSE("se_ok");
    if (!IsOpenList()) {
        openList();
    }
}

// Moves the boards, then makes the list as a child of this board. It returns at once if a list is
// already open, so there is never a second one.
void SkillChangePanel::openList()
{
    if (IsOpenList()) {
        return;
    }
    if (SkillSetPanel* set = SetPanel()) {
        set->OpenSkillChangePanel(this);
    } else {
        ListOpenAnimation(true);
    }
    AbstractRoot* root = Root();
    engine::GameObject* object = root ? root->AddSkillChangeListPanel(this) : nullptr;
    SkillChangeListPanel* list = object ? object->GetComponent<SkillChangeListPanel>() : nullptr;
    if (!list) {
        return;
    }
    object->SetParent(&GetGameObject(), false);
    const engine::Vector3 to = getToPos(true);
    // The list is a child of the board but must not follow its offset. Taking the opposite of the
    // board's open position cancels it: for a board at (0, y, 0) the list gets (0, -y, 0) and, at
    // normal scale, lies at the origin of the board's parent.
    object->GetTransform().SetLocalPosition({-to.x, -to.y, -to.z});
    // Recorded before the buttons are toggled. From here on SelectedListCell and the redraws can
    // reach the list.
    listPanel = list;
    toggleOpenListButton();
}

// Exactly one of the two buttons is active at a time: opening while the list is closed, auto equip
// while it is open.
void SkillChangePanel::toggleOpenListButton()
{
    if (engine::UIButton* button = OpenListButton()) {
        button->GetGameObject().SetActive(!IsOpenList());
    }
    if (engine::UIButton* button = AutoEquipButton()) {
        button->GetGameObject().SetActive(IsOpenList());
    }
}

// Undoes openList and is shared by the decision, the close button and auto equip. A call with no
// list open returns at once, so a repeated call does no harm.
void SkillChangePanel::CloseList()
{
    SkillChangeListPanel* list = listPanel.Get();
    if (!list) {
        return;
    }
    if (SkillSetPanel* set = SetPanel()) {
        set->CloseSkillChangePanel();
    } else {
        ListCloseAnimation();
    }
    // Forgotten before the list is closed, so nothing below works with a list on its way out; the
    // local pointer is kept for the Close call.
    listPanel = nullptr;
    list->Close();
    toggleOpenListButton();
    selectedEquippedCell = nullptr;
    // Reloads what the user really has equipped. After a decision those are the new skills,
    // otherwise the ones from before the swaps.
    refleshEquippedCells();
}

// Works on the user's skills directly, not on the cells. Swaps still undecided on the board are
// lost when CloseList reloads it.
void SkillChangePanel::AutoEquipButtonClick()
{
    if (!IsOpenList()) {
        return;
    }
    playSE("se_ok");
    HumanData* player = WorldData::PlayerData();
    // Saved only when AutoEquipSkills returns true; the list closes in either case.
    if (player && player->AutoEquipSkills(attribute)) {
        UserSkillWriteRequest::SaveSkill();
        WorldData::SavePC(false, true);
    }
    CloseList();
}

// Gives the place of a board while a list is open. Only y is replaced; x and z stay as they are
// now.
engine::Vector3 SkillChangePanel::getToPos(bool isCurrent) const
{
    engine::Vector3 position = GetGameObject().GetTransform().LocalPosition();
    if (isCurrent) {
        position.y = openBoardY;
    } else {
        const AbstractRoot* root = Root();
        const int32_t height = root ? root->ScreenHeight() : 0;
        // Half the screen height below the centre and a margin further: a height of 1000 gives
        // -500 less the margin. Without a root the height counts as 0 and only the margin is left.
        position.y = static_cast<float>(height / -2 - belowScreenMargin);
    }
    return position;
}

// Places the board at once, with no movement in between. The position is remembered first, since
// after the move it could no longer be read from the transform.
void SkillChangePanel::ListOpenAnimation(bool isCurrent)
{
    rememberDefaultPosition();
    GetGameObject().GetTransform().SetLocalPosition(getToPos(isCurrent));
}

void SkillChangePanel::ListCloseAnimation()
{
    rememberDefaultPosition();
    GetGameObject().GetTransform().SetLocalPosition(getFromPos());
}

// ---- SkillChangeCell ----

void SkillChangeCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "infoDrawer", infoDrawerPath);
}

// Only stores the values. The cell looks the same until Reflesh is called.
void SkillChangeCell::Initialize(SkillChangePanel* panel, const SkillData& value)
{
    parentPanel = panel;
    skill = value;
}

// The slot is read from the object's name, so renaming a cell object in the layout changes or
// loses its slot. A name that is no SkillSlot gives None, and the decision's checks pass over such
// a cell.
SkillSlot SkillChangeCell::Slot() const
{
    SkillSlot slot = SkillSlot::None;
    return EnumExt::TryParse(GetGameObject().Name(), slot) ? slot : SkillSlot::None;
}

bool SkillChangeCell::isSelected() const
{
    const SkillChangePanel* panel = parentPanel.Get();
    return panel && panel->SelectedEquippedCell() == this;
}

SkillInfoDrawer* SkillChangeCell::InfoDrawer() const
{
    // Without a path the drawer is expected on the cell's own object.
    engine::GameObject* o = infoDrawerPath.empty() ? &GetGameObject() : GetGameObject().FindChild(infoDrawerPath);
    return o ? o->GetComponent<SkillInfoDrawer>() : nullptr;
}

engine::UISprite* SkillChangeCell::BackGround() const
{
    engine::GameObject* o = backGroundPath.empty() ? nullptr : GetGameObject().FindChild(backGroundPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

// While nothing is chosen in the list each slot can be tapped. Otherwise the removal entry fits
// any slot, and a skill fits only a slot of its own kind, SP or normal;
// SkillChangeListCell::isEnable asks the same from the list's side.
bool SkillChangeCell::isEnable() const
{
    const SkillChangePanel* panel = parentPanel.Get();
    const SkillChangeListCell* chosen = panel ? panel->SelectedListCell() : nullptr;
    if (!chosen) {
        return true;
    }
    return chosen->IsEmpty() || chosen->IsSpSkill() == IsSpSkill();
}

void SkillChangeCell::OnClick()
{
    // A slot of the wrong kind ignores the tap, so SwapSkill can rely on the pair matching and
    // doesn't test it again.
    if (!isEnable()) {
        return;
    }
    AbstractListCell::OnClick();
    if (SkillChangePanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

void SkillChangeCell::Reflesh()
{
    if (SkillInfoDrawer* drawer = InfoDrawer()) {
        // Also called for an empty slot, so the drawer is given the empty skill and doesn't keep
        // the one shown before.
        drawer->Initialize(skill, false);
    }
    UiUtility::Skill().SelectedSkillSlot(BackGround(), Slot(), isSelected());
}

engine::GameObject* AbstractRoot::AddSkillSetPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<SkillSetPanel>("SkillSetPanel", std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddSkillChangePanel(WeaponAttribute attribute)
{
    return AddPlainPanel<SkillChangePanel>("SkillChangePanel", attribute);
}

} // namespace kingdom
