// HumanData: using an item of the bag by its type, the smell and the toys.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "master/MasterFood.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "society/HappyData.h"
#include "world/AchievementData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Carries out the use of a bag item and shows its result. UseItem first asks IsUseItem, puts a bag
// item into a shown citizen's hand, then takes one of three ways: EatItem for baby milk and
// lunches, ResetSmell for the deodorant, applyUseEffect by type for the rest. Only when that way
// succeeds is the item counted off and, for a shown citizen, showUse called. Smell changes go
// through changeSmell, which also handles the achievement and the lasting effect; toys are passed
// to the personality.
constexpr uint32_t babyMilkId = ItemLabel::BabyMilk;
constexpr uint32_t deodorantId = ItemLabel::Deodorant;
// Eating these may lower the gentle rank: 2001 with 200 in 1000, 2000 with 100 in 1000.
constexpr uint32_t mildFoodId = 2000;
constexpr uint32_t sharpFoodId = 2001;
// The happiness a food can bring within the ordinary range.
constexpr int32_t eatHappyLimit = 114;
// A barber draws one of the first eight hair styles, HairStyle01 .. HairStyle08.
constexpr int32_t barberStyles = 8;

// Without a running game or its audio manager the call does nothing, so items can be used with no
// sound system present.
void playSE(std::string_view id)
{
    if (GameSystem* system = GameSystem::Instance()) {
        if (AudioSystem* audio = system->AudioManager()) {
            audio->PlaySE(id);
        }
    }
}

} // namespace

// ---- Using items ----

bool HumanData::UseItem(uint32_t itemId, bool showEffect)
{
    // An id without a row arrives as null and is refused by the other overload.
    return UseItem(Master::GetItemRecord(itemId), showEffect);
}

bool HumanData::UseItem(const MasterItem* what, bool showEffect)
{
    if (what == nullptr || !IsUseItem(what->Id(), true)) {
        return false;
    }
    const uint32_t id = what->Id();
    // The hand is filled before the effect is tried, so a use that fails below can still leave the
    // item in the hand.
    if (IsView() && HandItemId() != id && what->Attribute() == ItemAttribute::Bag) {
        SetHandItem(id, true);
    }
    // The deodorant is kept out of the lunch test, so it clears the smell even if its row carries
    // the lunch flag.
    if (id == babyMilkId || (id != deodorantId && what->IsLunch())) {
        if (!EatItem(id)) {
            return false;
        }
    } else if (id == deodorantId) {
        ResetSmell();
    } else if (!applyUseEffect(*what)) {
        return false;
    }
    // Failed uses have already returned, so they cost nothing. Equipment is not counted off here.
    if (!what->IsEquipment()) {
        AddItem(id, -1);
    }
    // Shown last, so that the actor's hand is refreshed after the count has dropped.
    if (IsView()) {
        showUse(*what, showEffect);
    }
    return true;
}

// Applies the meal but takes nothing from the bag; that is left to the caller. Only an unknown id
// gives false: an item without a food row still counts as eaten and ends the action.
bool HumanData::EatItem(uint32_t itemId)
{
    const MasterItem* what = Master::GetItemRecord(itemId);
    if (what == nullptr) {
        return false;
    }
    MarkChanged();
    if (what->Type() == ItemType::StatusUp) {
        AddAllParamExp(EngineUtility::FloatToInt(what->EffectValue()));
    } else if (const MasterFood* food = Master::GetFoodRecord(what->EffectId())) {
        if (food->Happy() != 0) {
            // Food alone lifts happiness to 114 at most; a mood already beyond that keeps the wide range.
            if (Happy() >= -eatHappyLimit && Happy() <= eatHappyLimit) {
                // Happiness 100 with a food of 20 makes 120 and is cut to 114; -114 becomes -94.
                SetHappy(std::clamp(Happy() + food->Happy(), -eatHappyLimit, eatHappyLimit));
            } else {
                AddHappy(food->Happy());
            }
        }
        // A higher value means fuller, so the food's share is added.
        SetHungry(Hungry() + food->Manpuku());
        const std::array<std::pair<ParamCode, uint32_t>, 3> exps{{{ParamCode::Agility, food->ExpSpeed()},
                                                                  {ParamCode::Strength, food->ExpStamina()},
                                                                  {ParamCode::Spirit, food->ExpSpirit()}}};
        for (const auto& [code, exp] : exps) {
            if (exp != 0) {
                AddParamExp(code, static_cast<int32_t>(exp));
            }
        }
    }
    const int32_t softens = itemId == sharpFoodId ? 200 : (itemId == mildFoodId ? 100 : 0);
    // The upper bound is not drawn, so 200 means the draws 0 to 199 out of 0 to 999.
    if (softens > 0 && personality && EngineUtility::RangeRandom(0, 1000) < softens) {
        personality->DecGentle();
    }
    if (const std::shared_ptr<ActionData>& action = GetActionData()) {
        // A meal ends whatever the citizen is doing, except either side of a date.
        if (action->Action() != ActionData::ActionCode::DateChase && action->Action() != ActionData::ActionCode::DateLead) {
            action->SetFinish();
        }
    }
    return true;
}

// The answer decides whether the item is spent: false makes UseItem keep it. The value is cut to a
// whole number, 6.7 to 6.
bool HumanData::applyUseEffect(const MasterItem& what)
{
    const uint32_t id = what.Id();
    const int32_t value = EngineUtility::FloatToInt(what.EffectValue());
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    switch (what.Type()) {
    case ItemType::Accessory:
        return SetAccessory(id, true);
    case ItemType::Barber:
        // For the player nothing is drawn. A draw of the style already worn fails too, and the
        // item is kept.
        return !IsPlayer() && ChangeHairStyle(EngineUtility::RangeRandom(0, barberStyles));
    case ItemType::Costume:
        return SetCostume(id);
    case ItemType::Dye:
        return ChangeHairColor(getDyeColor(id));
    case ItemType::FishingBait:
        SetFishingBaitItem(id);
        return true;
    case ItemType::Perfume:
        // The result is ignored: at Hell the smell cannot rise, yet the perfume is used up.
        IncPerfume();
        if (IsPlayer() && info) {
            info->AddBoostCharmPC(value);
        }
        return true;
    case ItemType::Toy:
        useToy(id);
        return true;
    case ItemType::Skip:
        return IsPlayer() && WorldData::AddSkipCount(value);
    case ItemType::Summons:
        // Minutes become seconds from the uncut value: 1.5 gives 90, where the whole number 1
        // would give 60.
        if (!info || !info->ResetBoost(what.EffectValue() * 60.0f, true)) {
            return false;
        }
        CompleteAchievement(AchievementData::Kind::Summon);
        return true;
    case ItemType::CharacterSlot:
        return IsCharacterSlotPlayer() && info && info->AddLimitSlot(value);
    case ItemType::MoveSpeed:
        SetMoveSpeedItem(id);
        return true;
    case ItemType::FatigueRecovery:
        AddFatigue(-value, false);
        return true;
    case ItemType::Picnic:
        // No effect of its own; true lets UseItem count the item off.
        return true;
    default:
        return false;
    }
}

void HumanData::showUse(const MasterItem& what, bool showEffect)
{
    switch (what.Type()) {
    case ItemType::Barber:
        playSE("se_hairdo");
        break;
    case ItemType::Costume:
        if (Human* actor = HumanObject()) {
            actor->ReloadModel();
        }
        playSE("se_dressdo");
        break;
    case ItemType::Dye:
        if (Human* actor = HumanObject()) {
            actor->UpdateHairColor();
        }
        break;
    case ItemType::Perfume:
        playSE("se_perfumedo");
        break;
    case ItemType::Skip:
        playSE("se_skipcharge");
        break;
    case ItemType::FatigueRecovery:
        if (Human* actor = showEffect ? HumanObject() : nullptr) {
            actor->FatigueRecoveryEffect();
        }
        break;
    default:
        break;
    }
    // Done for every type, since any use may have emptied the hand.
    if (Human* actor = HumanObject()) {
        actor->UpdateHandItem();
    }
}

// Null when the citizen is not shown or the view object is no Human, so callers must check.
Human* HumanData::HumanObject() const
{
    return IsView() ? dynamic_cast<Human*>(ViewObject()) : nullptr;
}

ItemType HumanData::HandItemType()
{
    const MasterItem* row = HandItem().Item();
    return row != nullptr ? row->Type() : ItemType::None;
}

// ---- Smell ----

void HumanData::changeSmell(Smell value)
{
    if (MySmell() == value) {
        return;
    }
    // Read before the new value is stored. Good to Bad earns the achievement, Bad to Hell does
    // not, because the citizen was stinking already.
    const bool wasStinking = IsStinking();
    mySmell = static_cast<uint8_t>(value);
    MarkChanged();
    if (!wasStinking && IsStinking()) {
        CompleteAchievement(AchievementData::Kind::FirstSmell);
    }
    updatePermanencyEffect();
}

HumanData::Smell HumanData::SetBadSmell()
{
    // Only None leads to Bad; from Good it goes straight to Hell. The happiness is charged on each
    // call, even when the smell stays at Hell.
    changeSmell(MySmell() == Smell::None ? Smell::Bad : Smell::Hell);
    AddHappy(HappyData::Type::BadSmell);
    return MySmell();
}

HumanData::Smell HumanData::IncPerfume()
{
    // The smells are numbered None, Good, Bad, Hell, so adding one is a step up; stopping at Hell
    // keeps the value inside the enumeration.
    if (MySmell() != Smell::Hell) {
        changeSmell(static_cast<Smell>(static_cast<uint8_t>(MySmell()) + 1));
    }
    return MySmell();
}

HumanData::Smell HumanData::DecPerfume()
{
    // Only the pleasant smell fades; Bad and Hell stay until ResetSmell.
    if (MySmell() == Smell::Good) {
        changeSmell(Smell::None);
    }
    return MySmell();
}

void HumanData::ResetSmell()
{
    changeSmell(Smell::None);
}

// ---- Toys ----

void HumanData::useToy(uint32_t toy)
{
    switch (toy) {
    case ItemLabel::ToyA:
        UseToyA();
        break;
    case ItemLabel::ToyB:
        UseToyB();
        break;
    case ItemLabel::ToyC:
        UseToyC();
        break;
    case ItemLabel::ToyD:
        UseToyD();
        break;
    default:
        break;
    }
}

// Like the other three toys, does nothing for a citizen without a personality.
void HumanData::UseToyA()
{
    if (personality) {
        personality->UseToyA();
    }
}

void HumanData::UseToyB()
{
    if (personality) {
        personality->UseToyB();
    }
}

void HumanData::UseToyC()
{
    if (personality) {
        personality->UseToyC();
    }
}

void HumanData::UseToyD()
{
    if (personality) {
        personality->UseToyD();
    }
}

} // namespace kingdom
