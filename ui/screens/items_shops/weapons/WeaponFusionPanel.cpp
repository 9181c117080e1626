// WeaponFusionPanel: the states of the three steps, the before-and-after values, the fusion with its sound and effect, and the settling of money, materials, weapons and the save on closing; the root's opener.
#include "ui/screens/items_shops/weapons/WeaponFusionPanel.h"

#include <algorithm>
#include <limits>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "server/user/User.h"
#include "server/user/UserTableWriteRequest.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/weapons/WeaponFusionBaseSelectPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionConfirmPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionItemSelectPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionSelectedItemPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs a fusion visit on its own copy of the player's money, so that several fusions can follow
// one another before the player pays. Initialize takes the copy, changeState moves between the
// sub-panels, Fusion plays the effect, and fusion raises the weapon's experience once that effect
// closes. Close then settles the sum and the used materials through saveFusion. The choices live
// in the sub-panels and the values after fusion are computed from them on demand, so fusion reads
// gain and cost before it clears them. Sums are made in 64 bits and saturate stops them at the
// int32 limits.
int32_t saturate(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

void WeaponFusionPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "BaseSelectPanel", baseSelectPath);
    engine::Fields::Read(fields, "ItemSelectPanel", itemSelectPath);
    engine::Fields::Read(fields, "ConfirmPanel", confirmPath);
}

template <class T>
T* WeaponFusionPanel::part(const std::string& path) const
{
    // Looked up at each call and not kept; the result is null for an unset path, a missing object
    // or a missing component.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

WeaponFusionBaseSelectPanel* WeaponFusionPanel::BaseSelectPanel() const
{
    return part<WeaponFusionBaseSelectPanel>(baseSelectPath);
}

WeaponFusionItemSelectPanel* WeaponFusionPanel::ItemSelectPanel() const
{
    return part<WeaponFusionItemSelectPanel>(itemSelectPath);
}

WeaponFusionConfirmPanel* WeaponFusionPanel::ConfirmPanel() const { return part<WeaponFusionConfirmPanel>(confirmPath); }

void WeaponFusionPanel::Initialize()
{
    initialize();
    // Close releases this hold first of all, before any saving starts.
    pause.Hold(WorldData::PauseMode::Equip);
    addCommonParts(SystemTextExt::Text(SystemText::WeaponFusion), true, true);
    changeState(State::BaseSelect);
    const HumanData* player = playerData();
    // Later changes to the player's money do not reach this copy. They are not lost either,
    // because closing subtracts spent from the money of that moment.
    money = player ? player->Money() : 0;
    spent = 0;
    usedItems.clear();
    if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(playerData(), TutorialData::ID::FirstPowerUp, nullptr, true);
    }
}

bool WeaponFusionPanel::changeState(State nextState)
{
    // A sub-panel that cannot be found is passed over, and the state still changes.
    const auto show = [](AbstractPanel* panel, bool active) {
        if (panel) {
            panel->GetGameObject().SetActive(active);
        }
    };
    switch (nextState) {
    case State::BaseSelect:
        // The two later steps go first, so that the weapon choice comes up over nothing.
        show(ConfirmPanel(), false);
        show(ItemSelectPanel(), false);
        show(BaseSelectPanel(), true);
        break;
    case State::ItemSelect:
        show(BaseSelectPanel(), false);
        show(ConfirmPanel(), false);
        show(ItemSelectPanel(), true);
        break;
    case State::Confirm:
        // The material choice stays up beneath the confirmation.
        show(ConfirmPanel(), true);
        break;
    // Values such as -1 and 3 end here with the current state unchanged; ChangePrevState reads the
    // false as the end of the visit.
    default:
        return false;
    }
    // Set after the panels are switched, so code that SetActive sets off still reads the previous
    // state.
    currentState = nextState;
    return true;
}

void WeaponFusionPanel::ChangePrevState()
{
    // From BaseSelect this asks for 0 - 1 = -1, which changeState refuses, and the panel closes.
    if (!changeState(static_cast<State>(static_cast<int32_t>(currentState) - 1))) {
        Close();
    }
}

// From Confirm this asks for 3, which is refused without effect.
void WeaponFusionPanel::ChangeNextState() { changeState(static_cast<State>(static_cast<int32_t>(currentState) + 1)); }

void WeaponFusionPanel::ClearSelectedList()
{
    if (WeaponFusionItemSelectPanel* items = ItemSelectPanel()) {
        items->ClearSelectedList();
    }
}

// ---- Values ----

WeaponData WeaponFusionPanel::SelectedWeapon() const
{
    const WeaponFusionBaseSelectPanel* base = BaseSelectPanel();
    return base ? base->Selected() : WeaponData::None();
}

void WeaponFusionPanel::SetSelectedWeapon(const WeaponData& weapon)
{
    if (WeaponFusionBaseSelectPanel* base = BaseSelectPanel()) {
        base->SetSelected(weapon);
    }
}

std::vector<ItemData> WeaponFusionPanel::SelectedItems() const
{
    const WeaponFusionItemSelectPanel* items = ItemSelectPanel();
    return items ? items->SelectedItems() : std::vector<ItemData>{};
}

int32_t WeaponFusionPanel::TotalGetExp() const
{
    const WeaponFusionItemSelectPanel* items = ItemSelectPanel();
    return items ? items->TotalGetExp() : 0;
}

int32_t WeaponFusionPanel::RarityBonusExp() const
{
    const WeaponFusionItemSelectPanel* items = ItemSelectPanel();
    return items ? items->RarityBonusExp() : 0;
}

int32_t WeaponFusionPanel::TotalCost() const
{
    const WeaponFusionItemSelectPanel* items = ItemSelectPanel();
    return items ? items->TotalCost() : 0;
}

int32_t WeaponFusionPanel::BeforeExp() const
{
    const WeaponData weapon = SelectedWeapon();
    return weapon.IsExist() ? weapon.Exp() : 0;
}

int32_t WeaponFusionPanel::AfterExp() const
{
    if (!SelectedWeapon().IsExist()) {
        return 0;
    }
    return saturate(static_cast<int64_t>(BeforeExp()) + TotalGetExp());
}

int32_t WeaponFusionPanel::BeforeLevel() const
{
    const WeaponData weapon = SelectedWeapon();
    return weapon.IsExist() ? weapon.Level() : 0;
}

int32_t WeaponFusionPanel::AfterLevel() const
{
    const WeaponData weapon = SelectedWeapon();
    return weapon.IsExist() ? weapon.GetLevel(AfterExp()) : 0;
}

bool WeaponFusionPanel::IsAfterLevelMax() const
{
    const WeaponData weapon = SelectedWeapon();
    // The test is for equality, so it counts on GetLevel stopping at LevelMax however much
    // experience is added.
    return weapon.IsExist() && AfterLevel() == weapon.LevelMax();
}

int32_t WeaponFusionPanel::BeforePower() const
{
    const WeaponData weapon = SelectedWeapon();
    return weapon.IsExist() ? weapon.Power() : 0;
}

int32_t WeaponFusionPanel::AfterPower() const
{
    const WeaponData weapon = SelectedWeapon();
    return weapon.IsExist() ? weapon.GetPowerFromLevel(AfterLevel()) : 0;
}

int32_t WeaponFusionPanel::BeforeDefense() const
{
    const WeaponData weapon = SelectedWeapon();
    return weapon.IsExist() ? weapon.Defense() : 0;
}

int32_t WeaponFusionPanel::AfterDefense() const
{
    const WeaponData weapon = SelectedWeapon();
    return weapon.IsExist() ? weapon.GetDefenseFromLevel(AfterLevel()) : 0;
}

// A negative result is kept, because it is the sign of short money: 99 with a cost of 100 gives
// -1, and IsPossibleFusion is false.
int32_t WeaponFusionPanel::AfterMoney() const { return saturate(static_cast<int64_t>(money) - TotalCost()); }

int32_t WeaponFusionPanel::RamainLevelMaxExp() const
{
    const WeaponData weapon = SelectedWeapon();
    if (!weapon.IsExist() || IsAfterLevelMax()) {
        return 0;
    }
    // Measured after the chosen materials: a top level at 300 with 75 already chosen leaves 225.
    return saturate(static_cast<int64_t>(weapon.ExpMax()) - AfterExp());
}

// ---- Fusion ----

void WeaponFusionPanel::Fusion()
{
    // This way out never reaches fusion(), so the confirmation is told here that the attempt is
    // over.
    if (AfterMoney() < 0) {
        if (WeaponFusionConfirmPanel* confirm = ConfirmPanel()) {
            confirm->FusionDone();
        }
        return;
    }
    // Read before the effect starts, since it decides both the sound and the kind of effect.
    const bool levelUp = IsLevelUp();
    playSE(levelUp ? "se_weaponlevelup" : "se_weaponfinish");
    AbstractRoot* root = Root();
    if (!root) {
        effectFinished();
        return;
    }
    // The effect can outlive this panel, so its callback holds a Ref and tests it.
    const engine::Ref<WeaponFusionPanel> self(this);
    auto finished = [self] {
        if (WeaponFusionPanel* p = self.Get()) {
            p->effectFinished();
        }
    };
    // The animation's own end changes nothing: the fusion waits for the effect to close.
    engine::GameObject* effect =
        levelUp ? root->AddSlideInParticleEffectPanel(AbstractRoot::SlideInParticleEffectType::WeaponLevelUp, [] {},
                                                      finished, false)
                : root->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::WeaponFusion, [] {}, finished, false);
    // Without an effect no closing callback will come, so the fusion is carried out at once.
    if (!effect) {
        effectFinished();
    }
}

void WeaponFusionPanel::effectFinished() { fusion(); }

void WeaponFusionPanel::fusion()
{
    WeaponFusionConfirmPanel* confirm = ConfirmPanel();
    // Told before the checks below, so each early return leaves the confirmation informed as well.
    if (confirm) {
        confirm->FusionDone();
    }
    // Asked again because the effect ran in between, and because fusion() can also be called
    // directly.
    if (AfterMoney() < 0) {
        return;
    }
    const WeaponData chosen = SelectedWeapon();
    const User::WeaponList& weapons = User::Weapon();
    if (!chosen.IsExist() || !weapons) {
        return;
    }
    // The chosen weapon is a copy, so the experience has to go to the entry in the user's list. An
    // entry marked as deleted does not count as owned.
    const auto owned = std::find_if(weapons->begin(), weapons->end(), [&](const WeaponData& w) {
        return !w.IsDelete() && w.WeaponId() == chosen.WeaponId();
    });
    if (owned == weapons->end()) {
        return;
    }
    // Both totals depend on the choices cleared below and would no longer be right if read after
    // that.
    const int32_t gained = TotalGetExp();
    const int32_t cost = TotalCost();
    if (owned->AddExp(gained)) {
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->SetComplete(AchievementData::Kind::WeaponLv_Max);
        }
    }
    // With the choice empty, a repeated call of fusion() stops at the IsExist test and cannot
    // charge twice.
    SetSelectedWeapon(WeaponData::None());
    money = saturate(static_cast<int64_t>(money) - cost);
    spent += cost;
    if (WeaponFusionItemSelectPanel* items = ItemSelectPanel()) {
        const std::vector<ItemData> chosenItems = items->SelectedItems();
        // Entries are appended without merging, so one item can appear several times; saveFusion
        // takes them off one by one.
        usedItems.insert(usedItems.end(), chosenItems.begin(), chosenItems.end());
        if (WeaponFusionSelectedItemPanel* selected = items->SelectedItemListPanel()) {
            // Clear drops the entries for good, whereas ClearSelectedList would put the used
            // pieces back among the free ones.
            selected->Clear();
        }
    }
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->UpdateCount(AchievementData::Condition::Smith, 1);
    }
    changeState(State::BaseSelect);
}

// ---- Closing ----

void WeaponFusionPanel::Close()
{
    // The save's callback calls Close again, and that second call must not release a pause or
    // settle anything.
    if (isClosed) {
        return;
    }
    pause.Release();
    // A visit without a fusion writes and saves nothing.
    if (isFusion()) {
        saveFusion();
    }
    AbstractPanel::Close();
}

void WeaponFusionPanel::saveFusion()
{
    UserWeaponWriteRequest::SaveWeapon();
    if (HumanData* player = playerData()) {
        // Taken from the player's present money and not replaced by the visit's copy, so money
        // gained or spent elsewhere meanwhile is kept.
        player->SetMoney(saturate(static_cast<int64_t>(player->Money()) - spent));
        for (const ItemData& used : usedItems) {
            // The negative count takes the used pieces out of the bag.
            player->AddItem(used.id, -used.count, false, false);
        }
    }
    // Emptied before the save starts, so that a later Close finds no fusion and cannot take the
    // cost a second time.
    usedItems.clear();
    spent = 0;
    if (GameSystem* gs = GameSystem::Instance()) {
        const engine::Ref<WeaponFusionPanel> self(this);
        gs->StartSaveProc([] {},
                          [self] {
                              if (WeaponFusionPanel* p = self.Get()) {
                                  p->Close();
                              }
                          },
                          true, true);
    }
}

engine::GameObject* AbstractRoot::AddWeaponFusionPanel() { return AddPlainPanel<WeaponFusionPanel>("WeaponFusionPanel"); }

} // namespace kingdom
