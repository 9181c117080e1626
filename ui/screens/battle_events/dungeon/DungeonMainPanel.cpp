// DungeonMainPanel: the operations the dungeon controller drives, the taps on the view, the menu, automatic exploration, numbers, toasts and fades.
#include "ui/screens/battle_events/dungeon/DungeonMainPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "field/DungeonController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/DamageCell.h"
#include "ui/screens/battle_events/dungeon/DungeonBoostDrawer.h"
#include "ui/screens/battle_events/dungeon/DungeonStatusDrawer.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"
#include "ui/screens/title_hud/dialogs/MicroAlertPanel.h"
#include "ui/screens/title_hud/widgets/SliderGauge.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Drives the heads-up panel of a dungeon run: the controller's requests arrive as plain calls,
// button presses arrive by name through HandleMessage, and both end in child objects found by
// path. ReadFields stores only the paths; the accessors look their object up again on each call
// and give null when it is missing, so callers test the result and do nothing without it. Taps are
// judged by the controller's current state, not by a copy kept here. Showing the tap icon and
// closing the menu both refill the shortcut items, which keeps those in step with HP and the bag.
void DungeonMainPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MainPanel", mainPanelPath);
    engine::Fields::Read(fields, "StatusDrawer", statusDrawerPaths);
    engine::Fields::Read(fields, "TitleLabel", titleLabelPath);
    engine::Fields::Read(fields, "StepGauge", stepGaugePath);
    engine::Fields::Read(fields, "TapIcon", tapIconPath);
    engine::Fields::Read(fields, "BoostDrawerGrid", boostDrawerGridPath);
    engine::Fields::Read(fields, "BoostDrawers", boostDrawerPaths);
    engine::Fields::Read(fields, "MenuPanel", menuPanelPath);
    engine::Fields::Read(fields, "MicroAlertPanel", microAlertPanelPath);
    engine::Fields::Read(fields, "FadePanel", fadePanelPath);
    engine::Fields::Read(fields, "HealSingleItemInfo", healSingleItemInfoPath);
    engine::Fields::Read(fields, "HealAllItemInfo", healAllItemInfoPath);
    engine::Fields::Read(fields, "TrapAvoidItemInfo", trapAvoidItemInfoPath);
    engine::Fields::Read(fields, "DamageCellsParent", damageCellsParentPath);
    engine::Fields::Read(fields, "Ally1DamageCellsParent", allyDamageCellsParentPaths[0]);
    engine::Fields::Read(fields, "Ally2DamageCellsParent", allyDamageCellsParentPaths[1]);
    engine::Fields::Read(fields, "Ally3DamageCellsParent", allyDamageCellsParentPaths[2]);
    engine::Fields::Read(fields, "AutoExploreObject", autoExploreObjectPath);
    engine::Fields::Read(fields, "AutoExploreButton", autoExploreButtonPath);
    // Brings the lists to exactly three and six entries: missing paths become empty strings, which
    // child() answers with null, and extra ones are cut off. An index below the count constants is
    // therefore inside the list.
    statusDrawerPaths.resize(statusDrawerCount);
    boostDrawerPaths.resize(boostDrawerCount);
}

// Turns a message name from the template into a method call. A new button needs a row in this
// table, or its press falls through to the base class.
bool DungeonMainPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using Self = DungeonMainPanel;
    // Built once and shared by all panels of this type, so the entries take the panel as a
    // parameter instead of capturing one.
    static const engine::MessageTable<Self> table{
        {"ScreenButtonClick", [](Self& p, const std::any&) { p.ScreenButtonClick(); }},
        {"MenuButtonClick", [](Self& p, const std::any&) { p.MenuButtonClick(); }},
        {"MenuCloseButtonClick", [](Self& p, const std::any&) { p.MenuCloseButtonClick(); }},
        {"ConfigButtonClick", [](Self& p, const std::any&) { p.ConfigButtonClick(); }},
        {"HealItemButtonClick", [](Self& p, const std::any&) { p.HealItemButtonClick(); }},
        {"BoostItemButtonClick", [](Self& p, const std::any&) { p.BoostItemButtonClick(); }},
        {"UseHealSingleItemButtonClick", [](Self& p, const std::any&) { p.UseHealSingleItemButtonClick(); }},
        {"UseHealAllItemButtonClick", [](Self& p, const std::any&) { p.UseHealAllItemButtonClick(); }},
        {"UseTrapAvoidItemButtonClick", [](Self& p, const std::any&) { p.UseTrapAvoidItemButtonClick(); }},
        {"AutoExploreButtonClick", [](Self& p, const std::any&) { p.AutoExploreButtonClick(); }},
        {"premiumPanelClosed", [](Self& p, const std::any&) { p.premiumPanelClosed(); }},
    };
    // The base class is asked only when the table has no match, so a name listed above takes
    // precedence over the same name there.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// ---- Parts ----

engine::GameObject* DungeonMainPanel::child(const std::string& path) const
{
    // An empty path means the part was not configured. It gives null here and is not passed on to
    // the search.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

ItemInfoDrawer* DungeonMainPanel::drawer(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

DungeonStatusDrawer* DungeonMainPanel::StatusDrawer(int32_t index) const
{
    // The index comes from outside and is signed, so both ends are checked before the cast to
    // size_t; -1 would otherwise become a huge position.
    if (index < 0 || index >= static_cast<int32_t>(statusDrawerPaths.size())) {
        return nullptr;
    }
    engine::GameObject* o = child(statusDrawerPaths[static_cast<size_t>(index)]);
    return o ? o->GetComponent<DungeonStatusDrawer>() : nullptr;
}

DungeonBoostDrawer* DungeonMainPanel::BoostDrawer(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(boostDrawerPaths.size())) {
        return nullptr;
    }
    engine::GameObject* o = child(boostDrawerPaths[static_cast<size_t>(index)]);
    return o ? o->GetComponent<DungeonBoostDrawer>() : nullptr;
}

engine::UILabel* DungeonMainPanel::TitleLabel() const
{
    engine::GameObject* o = child(titleLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

SliderGauge* DungeonMainPanel::StepGauge() const
{
    engine::GameObject* o = child(stepGaugePath);
    return o ? o->GetComponent<SliderGauge>() : nullptr;
}

MicroAlertPanel* DungeonMainPanel::MicroAlert() const
{
    engine::GameObject* o = child(microAlertPanelPath);
    return o ? o->GetComponent<MicroAlertPanel>() : nullptr;
}

FadePanel* DungeonMainPanel::Fade() const
{
    engine::GameObject* o = child(fadePanelPath);
    return o ? o->GetComponent<FadePanel>() : nullptr;
}

// Returns plain pointers for immediate use. Cells whose object has gone are skipped but stay in
// the list until the next AddDamageCell removes them.
std::vector<engine::GameObject*> DungeonMainPanel::DamageCells() const
{
    std::vector<engine::GameObject*> cells;
    for (const engine::Ref<engine::GameObject>& cell : damageCells) {
        if (engine::GameObject* o = cell.Get()) {
            cells.push_back(o);
        }
    }
    return cells;
}

DungeonController* DungeonMainPanel::dungeon() const { return DungeonController::Instance(); }

// A missing controller counts as not idle, so the buttons guarded by this check do nothing outside
// a running dungeon.
bool DungeonMainPanel::isIdle() const
{
    const DungeonController* c = dungeon();
    return c && c->CurrentState() == DungeonController::States::Idle;
}

// ---- What the controller asks ----

void DungeonMainPanel::Initialize()
{
    initialize();
    if (engine::GameObject* menu = MenuPanel()) {
        menu->SetActive(false);
    }
    if (FadePanel* fade = Fade()) {
        // The cover is set to opaque black first and hidden afterwards; StartFadeOut and
        // StartFadeIn switch it on again when a fade is wanted.
        fade->Initialize(engine::Color{0, 0, 0, 1});
        fade->GetGameObject().SetActive(false);
    }
    refleshShortcutItems();
    // The automatic exploration flag lives in GameSystem, not in the panel, so a panel opened
    // while exploration is already on has to pick the matching display here.
    if (GameSystem::IsAutoExplore()) {
        ShowAutoExploreObject();
    } else {
        HideAutoExploreObject();
    }
}

void DungeonMainPanel::ShowAutoExploreObject()
{
    if (engine::GameObject* o = AutoExploreObject()) {
        o->SetActive(true);
    }
    updateAutoExploreButton();
}

void DungeonMainPanel::HideAutoExploreObject()
{
    if (engine::GameObject* o = AutoExploreObject()) {
        o->SetActive(false);
    }
    // Hiding the indicator does not hide the button: the button depends only on the achievement,
    // so it is evaluated again on both the show and the hide path.
    updateAutoExploreButton();
}

void DungeonMainPanel::updateAutoExploreButton()
{
    if (engine::GameObject* button = AutoExploreButton()) {
        const auto achievement = WorldData::Achievement();
        // The button appears once the first dungeon has been completed. With no achievement data
        // it is switched off, not left as it was.
        button->SetActive(achievement && achievement->IsCompleted(AchievementData::Kind::FirstDungeon_1));
    }
}

void DungeonMainPanel::SetTitleLabelText(const std::string& text)
{
    if (engine::UILabel* label = TitleLabel()) {
        label->SetText(text);
    }
}

void DungeonMainPanel::ShowMainPanel()
{
    if (engine::GameObject* o = MainPanelObject()) {
        o->SetActive(true);
    }
}

void DungeonMainPanel::HideMainPanel()
{
    if (engine::GameObject* o = MainPanelObject()) {
        o->SetActive(false);
    }
}

void DungeonMainPanel::TapIconEnabled(bool enabled)
{
    if (engine::GameObject* icon = TapIcon()) {
        icon->SetActive(enabled);
    }
    // Enabling the icon is also the moment when the shortcuts are chosen again, because HP and the
    // bag may have changed since the last time. Disabling it leaves them as they are.
    if (enabled) {
        refleshShortcutItems();
    }
}

// Pairs drawer i with party member i. A party of one shows drawer 0 and hides 1 and 2; without a
// controller all three are hidden.
void DungeonMainPanel::InitializeStatusDrawer()
{
    const DungeonController* c = dungeon();
    for (int32_t i = 0; i < statusDrawerCount; ++i) {
        DungeonStatusDrawer* status = StatusDrawer(i);
        if (!status) {
            continue;
        }
        const PartyManager::PartyData::PartyMember* pm = c ? c->GetMember(i) : nullptr;
        status->GetGameObject().SetActive(pm != nullptr);
        if (pm) {
            status->Initialize(pm);
        }
    }
}

// Shows the drawers whose boost is running and hides the rest. Nothing calls this when a boost
// changes by other means, so code that changes one has to call it or go through closeMenu.
void DungeonMainPanel::UpdateBoostDrawers()
{
    for (int32_t i = 0; i < boostDrawerCount; ++i) {
        DungeonBoostDrawer* boost = BoostDrawer(i);
        if (!boost) {
            continue;
        }
        // Initialized on first use and skipped afterwards, since this method runs again on each
        // menu close and item use.
        if (!boost->IsInitialize()) {
            boost->Initialize();
        }
        const bool active = boost->IsActive();
        boost->GetGameObject().SetActive(active);
        if (active) {
            boost->Reflesh();
        }
    }
    // Laid out after the loop, when it is settled which drawers are shown; doing it earlier would
    // arrange the previous set.
    if (engine::GameObject* o = child(boostDrawerGridPath)) {
        if (engine::UIGrid* grid = o->GetComponent<engine::UIGrid>()) {
            grid->Reposition();
        }
    }
}

void DungeonMainPanel::SetStepGauge(int32_t now, int32_t max, bool animate)
{
    if (SliderGauge* gauge = StepGauge()) {
        gauge->SetValue(static_cast<float>(now), static_cast<float>(max), animate);
    }
}

void DungeonMainPanel::ShowMicroAlert(const std::string& message)
{
    if (MicroAlertPanel* toast = MicroAlert()) {
        toast->Show(message);
    }
}

// The names cross over on purpose of view: the scene going out is the cover coming in, so this
// calls FadeIn and StartFadeIn calls FadeOut. The cover stays active afterwards until EndFade
// hides it. Without a fade panel the delegate is not called.
void DungeonMainPanel::StartFadeOut(FadeFinishDelegate fadeFinishDelegate)
{
    if (FadePanel* fade = Fade()) {
        fade->GetGameObject().SetActive(true);
        fade->FadeIn(std::move(fadeFinishDelegate), 1.0f, 0);
    }
}

void DungeonMainPanel::StartFadeIn(FadeFinishDelegate fadeFinishDelegate)
{
    if (FadePanel* fade = Fade()) {
        fade->GetGameObject().SetActive(true);
        fade->FadeOut(std::move(fadeFinishDelegate), 1.0f, 0);
    }
}

void DungeonMainPanel::EndFade()
{
    if (FadePanel* fade = Fade()) {
        fade->GetGameObject().SetActive(false);
    }
}

// Adds one floating number above the target, raised so that it does not cover numbers of the same
// target that have just started. The panel keeps a reference to the created cell, which is how the
// next call knows what is already there.
void DungeonMainPanel::AddDamageCell(engine::Transform* target, int32_t value, int32_t memberNo, AtlasImage missImage,
                                     float delay)
{
    AbstractRoot* root = Root();
    if (!target || !root) {
        return;
    }
    // Drops references to numbers that have finished and been destroyed; without this the list
    // would grow with each hit of the run.
    std::erase_if(damageCells, [](const engine::Ref<engine::GameObject>& cell) { return !cell.Get(); });
    // Members 1 and 2 have their own anchor. Every other number, 0 and 3 included, uses the first
    // one.
    const size_t goalIndex = memberNo == 2 ? 2 : memberNo == 1 ? 1 : 0;
    engine::GameObject* goalObject = child(allyDamageCellsParentPaths[goalIndex]);
    int32_t count = 0;
    for (const engine::Ref<engine::GameObject>& cell : damageCells) {
        const DamageCell* number = cell.Get() ? cell->GetComponent<DamageCell>() : nullptr;
        // Only numbers of this target that are still in their opening phase take up a place in the
        // stack. Later ones no longer push new numbers up.
        if (number && number->Target() == target && number->IsBeginning()) {
            ++count;
        }
    }
    // The taller of the image and 70 is the step: a 46 high image gives 70, a 94 high one gives
    // 94. With two numbers already starting, the third is placed at 2 * 70 = 140 in the first
    // case.
    const int32_t spacing = std::max(AtlasImageExt::GetHeight(missImage), damageCellSpacingMin);
    engine::GameObject* created = root->AddAllyDamageCell(
        target, value, child(damageCellsParentPath), static_cast<float>(count * spacing),
        goalObject ? &goalObject->GetTransform() : nullptr, AtlasImage::None, missImage, delay, AtlasImage::None);
    if (created) {
        damageCells.emplace_back(created);
    }
}

// ---- Taps and the menu ----

void DungeonMainPanel::ScreenButtonClick()
{
    DungeonController* c = dungeon();
    // The null test has to come first, as the later conditions use the controller. Any one of
    // these conditions swallows the tap, before automatic exploration can be stopped by it.
    if (!c || c->isLoadingPartyMembers() || WorldData::IsGuideView() || WorldData::IsAlert() ||
        c->IsUserControlDisable() || c->IsWalkEffect()) {
        return;
    }
    using States = DungeonController::States;
    switch (c->CurrentState()) {
    case States::Trap:
    case States::Heal:
    case States::Treasure:
        // During an event the tap only ends automatic exploration; the event itself runs on and
        // the state is not changed.
        c->EndAutoExplore(false);
        break;
    case States::Walking:
        c->EndAutoExplore(false);
        // CancelWalk asks for a stop. The step under way is still finished, so the state may
        // remain Walking for a while after the tap.
        c->CancelWalk();
        break;
    case States::Idle:
        c->ChangeState(States::Walking);
        playSE("se_step");
        break;
    default:
        break;
    }
}

void DungeonMainPanel::MenuButtonClick()
{
    if (!isIdle()) {
        return;
    }
    playSE("se_ok");
    if (engine::GameObject* menu = MenuPanel()) {
        menu->SetActive(true);
    }
}

void DungeonMainPanel::MenuCloseButtonClick()
{
    playSE("se_cancel");
    closeMenu();
}

// Also the common ending of item use, whether or not the menu was open: a used item can change the
// boosts and the bag, so both displays are brought up to date here.
void DungeonMainPanel::closeMenu()
{
    if (engine::GameObject* menu = MenuPanel()) {
        menu->SetActive(false);
    }
    UpdateBoostDrawers();
    refleshShortcutItems();
}

void DungeonMainPanel::ConfigButtonClick()
{
    if (!isIdle()) {
        return;
    }
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        root->AddDungeonConfigPanel();
    }
}

void DungeonMainPanel::HealItemButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The picker can outlive this panel, so its callback holds a weak reference and checks it
    // instead of capturing this.
    engine::Ref<DungeonMainPanel> self(this);
    root->AddItemSelectListPanel(
        {}, {}, [](const ItemData& item) { return item.Type() == ItemType::Trap || item.Type() == ItemType::Regenerate; },
        [self](const ItemData& item) {
            if (DungeonMainPanel* p = self.Get()) {
                p->useHealItem(item);
            }
        },
        true, SystemTextExt::Text(SystemText::DungeonHealItem), std::nullopt, healItemShopNo, std::nullopt, std::nullopt);
}

void DungeonMainPanel::BoostItemButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        root->AddDungeonBoostItemListPanel();
    }
}

// ---- Automatic exploration ----

void DungeonMainPanel::AutoExploreButtonClick()
{
    DungeonController* c = dungeon();
    if (!c || !c->IsEnableButton()) {
        return;
    }
    // Premium players may toggle in any state the controller's button check allows, so exploration
    // can be stopped in mid-walk. The idle check further down applies only to the premium offer.
    if (PremiumData::IsPremium()) {
        if (GameSystem::IsAutoExplore()) {
            c->EndAutoExplore(false);
            c->CancelWalk();
            // Cleared last, after the exploration has been ended and the walk cancelled, so that a
            // manual stop does not leave the finished mark set.
            DungeonController::setAutoExploreFinish(false);
        } else {
            c->StartAutoExplore();
        }
        playSE("se_ok");
        return;
    }
    if (!isIdle()) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        engine::Ref<DungeonMainPanel> self(this);
        root->AddPremiumPanel(PremiumPanel::Mode::Induction, [self] {
            if (DungeonMainPanel* p = self.Get()) {
                p->premiumPanelClosed();
            }
        });
    }
    playSE("se_ok");
}

} // namespace kingdom
