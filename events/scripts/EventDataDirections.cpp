// EventData: what a block tells its target actors beside the stage directions (faces, motions with their animator flags, hand models) and the game functions an event runs.
#include <array>
#include <charconv>

#include "battle/FishingCompetition.h"
#include "battle/MatchData.h"
#include "battle/WeaponData.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EnumExt.h"
#include "events/ScheduleSystem.h"
#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "field/models/AnimalModel.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "talk/ConvertMessage.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Keys = EventData::Keys;
using Label = ScheduleSystem::EventLabel;
using Region = AnimalModel::Region;

// Accepts only a text that is a number as a whole: "12" gives 12, while "", "12a", " 4", "+4" and
// a value too large for int give nothing.
std::optional<int> integer(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A missing element reads as empty, so a motion text of one word needs no special case in
// analyzeMotion.
std::string_view element(const std::vector<std::string_view>& parts, size_t i)
{
    return i < parts.size() ? parts[i] : std::string_view();
}

// The animator flags a motion name sets: each flag's state, or none to leave it.
struct MotionFlags {
    std::string_view motion;
    // No value leaves the animator's flag as it was, while false switches it off. The dragon's
    // case in analyzeMotion relies on this difference.
    std::optional<bool> walking, running, battle, guard, swimming;
    // What is played: "" the motion itself, "-" nothing.
    std::string_view played;
    // When set, the row's flags are written in any case, but its motion plays only if the block
    // asks for the weapon layer: "guard" sets flags alone, "guard,true" also plays "stand".
    bool onlyWithLayer = false;
};

constexpr bool On = true;
constexpr bool Off = false;

// The columns after the name follow the field order walking, running, battle, guard, swimming.
// "swimming" thus turns on the first and the last, while "swim" turns on only the last.
const std::array<MotionFlags, 9> motionTable{{
    {"walking", On, Off, Off, Off, Off, "stand"},
    {"running", Off, On, Off, Off, Off, "stand"},
    {"dodge", Off, Off, On, Off, Off, "dodge"},
    {"guard", Off, Off, On, On, Off, "stand", true},
    {"dodgeGuard", Off, Off, On, On, Off, "dodge"},
    {"swim", Off, Off, Off, Off, On, "stand"},
    {"swimming", On, Off, Off, Off, On, "stand"},
    {"stand", Off, Off, Off, Off, Off, "stand"},
    {"battle", Off, Off, On, Off, Off, "stand", true},
}};

void setFlag(EventActor& slot, std::string_view name, const std::optional<bool>& value)
{
    if (value) {
        slot.SetAnimatorParam(std::string(name), *value);
    }
}

void setFlags(EventActor& slot, const MotionFlags& f)
{
    setFlag(slot, "walking", f.walking);
    setFlag(slot, "running", f.running);
    setFlag(slot, "battle", f.battle);
    setFlag(slot, "guard", f.guard);
    setFlag(slot, "swimming", f.swimming);
}

// regionOf casts the position in this list to a Region, so the names must stand in the order of
// that enum's values.
constexpr std::array<std::string_view, AnimalModel::RegionCount> regionNames{
    "RightHand", "LeftHand", "RightSlash", "LeftSlash", "BackSlash", "RightBlow",
    "LeftBlow", "BackBlow", "RightShoot", "LeftShoot", "BackShoot"};

std::optional<Region> regionOf(std::string_view name)
{
    for (size_t i = 0; i < regionNames.size(); ++i) {
        if (regionNames[i] == name) {
            return static_cast<Region>(i);
        }
    }
    return std::nullopt;
}

// Shares the ownership of the AnimalData while pointing at its HumanData. The result is null for
// an empty slot and for a being that is no human, which the inherit functions take as a reason to
// stop.
std::shared_ptr<HumanData> directionsSharedHuman(AnimalData* data)
{
    HumanData* man = data ? data->GetHuman() : nullptr;
    return man ? std::shared_ptr<HumanData>(data->shared_from_this(), man) : nullptr;
}

} // namespace

// Gives the block's motion text with its placeholders converted, or nothing when it is missing,
// empty or converts to nothing. For a face the text must hold a '$': a plain "wave" names a motion
// and never a face number.
std::optional<std::string> EventData::getMotionName(const Block& block, bool isMotion, bool isFace)
{
    const std::string* motion = keyValue(block, Keys::Motion);
    if (!motion || motion->empty() || (isFace && motion->find('$') == std::string::npos)) {
        return std::nullopt;
    }
    AnimalData* speaker = TmpTarget();
    // The speaker talks to himself by default. Only when both owners exist and he is one of them
    // does the other become the listener.
    AnimalData* listener = speaker;
    const std::shared_ptr<HumanData> own1 = HumanOwner1();
    const std::shared_ptr<HumanData> own2 = HumanOwner2();
    if (own1 && own2 && speaker) {
        if (speaker == own1.get()) {
            listener = own2.get();
        } else if (speaker == own2.get()) {
            listener = own1.get();
        }
    }
    std::string converted = ConvertMessage::Convert(*motion, speaker, listener, isMotion, isFace);
    if (converted.empty()) {
        return std::nullopt;
    }
    return converted;
}

// A face number from the motion text goes first and the Face key is the fallback. The result is
// false only when neither gives a number other than 0; it is true even if no target is a human.
bool EventData::analyzeFace(const Block& block)
{
    int32_t face = 0;
    if (const std::optional<std::string> byMotion = getMotionName(block, false, true)) {
        face = integer(*byMotion).value_or(0);
    }
    // A motion text that converts to 0 or to no number lands here. With Face "4" beside it, the
    // face becomes 4.
    if (face <= 0) {
        const std::string* value = keyValue(block, Keys::Face);
        face = value ? integer(*value).value_or(0) : 0;
    }
    if (face == 0) {
        return false;
    }
    for (EventActor* slot : getTargetActor(block)) {
        AnimalData* cast = slot->AnimalData();
        if (cast && cast->GetHuman()) {
            slot->ChangeFaceparts(face);
        }
    }
    return true;
}

// Reads the text as "motion,layer,blend" and handles it in one of three ways: haveItem changes its
// own flag, a motion of motionTable follows its row, and other names are played as they are after
// old flags are cleared.
bool EventData::analyzeMotion(const Block& block)
{
    const std::optional<std::string> text = getMotionName(block, true, false);
    if (!text) {
        return true;
    }
    const std::vector<std::string_view> parts = splitList(*text);
    const std::string motion(element(parts, 0));
    if (motion.empty()) {
        return true;
    }
    // The two options have opposite defaults: the layer is used only on "true", blending is
    // dropped only on "false". So "wave" blends without a layer, and "wave,,false" has neither.
    const bool useLayer = element(parts, 1) == "true";
    const bool blend = element(parts, 2) != "false";
    const MotionFlags* named = nullptr;
    for (const MotionFlags& f : motionTable) {
        if (f.motion == motion) {
            named = &f;
        }
    }
    for (EventActor* slot : getTargetActor(block)) {
        AnimalData* cast = slot->AnimalData();
        if (!cast) {
            continue;
        }
        // Read for each actor, as the weapon layer belongs to the cast. The value -1 is passed
        // when the block asks for no layer.
        const int layer = useLayer ? cast->WeaponLayer() : -1;
        // The movement flags and the motion being played stay untouched here.
        if (motion == "haveItemOn" || motion == "haveItemOff") {
            slot->SetAnimatorParam("haveItem", motion == "haveItemOn");
            continue;
        }
        if (named) {
            setFlags(*slot, *named);
            if (!named->onlyWithLayer || useLayer) {
                slot->PlayMotion(std::string(named->played), layer, blend);
            }
            continue;
        }
        if (cast->GetHuman()) {
            // A motion outside the table clears all five flags of a human, so that a walk or guard
            // set by an earlier block doesn't go on under it. A dragon loses only walking and
            // guard, and other beings keep their flags.
            setFlags(*slot, {"", Off, Off, Off, Off, Off, ""});
        } else if (cast->IsDragon()) {
            setFlags(*slot, {"", Off, std::nullopt, std::nullopt, Off, std::nullopt, ""});
        }
        slot->PlayMotion(motion, layer, blend);
    }
    // Called once after the loop, because eatAtDinner goes through the block's targets itself;
    // inside the loop each eater would eat once per target.
    if (motion == keyMotionSitdownEat() && EventID == Label::Dinner) {
        eatAtDinner(block);
    }
    return true;
}

// One block changes one region: RightHand wins over LeftHand, and FreeHand is read only when both
// are absent.
bool EventData::analyzeHand(const Block& block)
{
    const std::string* right = keyValue(block, Keys::RightHand);
    const std::string* left = right ? nullptr : keyValue(block, Keys::LeftHand);
    if (right || left) {
        const Region region = right ? Region::RightHand : Region::LeftHand;
        const std::string& value = right ? *right : *left;
        const std::vector<EventActor*> targets = getTargetActor(block);
        // The word must fit the side. "Leftweapon" under RightHand is looked up as an item name
        // like other text.
        if (value == (right ? "Rightweapon" : "Leftweapon")) {
            for (EventActor* slot : targets) {
                AnimalData* cast = slot->AnimalData();
                const WeaponData weapon = cast ? cast->Weapon() : WeaponData();
                // An actor without a cast or a weapon keeps what is in his hand.
                if (!cast || weapon.WeaponId() == 0) {
                    continue;
                }
                const std::optional<std::string> model = right ? weapon.EventRightModelName() : weapon.EventLeftModelName();
                if (model && !model->empty()) {
                    slot->AddWeaponModel(region, *model);
                }
            }
            return true;
        }
        engine::GameObject* item = value.empty() ? nullptr : ResourceLoad::HandItem(value);
        // An empty value, or a name for which no item is loaded, clears the hand of each target.
        if (!item) {
            for (EventActor* slot : targets) {
                slot->RemoveRegionModel(region);
            }
            return true;
        }
        // One object, handed from slot to slot: it ends in the last target's hand.
        for (EventActor* slot : targets) {
            slot->AddRegionModel(region, item);
        }
        if (!item->GetTransform().Parent()) {
            // No target took it: nothing of it stays in the scene.
            engine::Destroy(item);
        }
        return true;
    }
    const std::string* free = keyValue(block, Keys::FreeHand);
    if (free && !free->empty()) {
        const std::optional<Region> region = regionOf(*free);
        if (!region) {
            engine::Debug::LogWarning("EventData: FreeHand names no hand region '" + *free + "'");
            return true;
        }
        for (EventActor* slot : getTargetActor(block)) {
            slot->RemoveRegionModel(*region);
        }
    }
    return true;
}

// The result tells the caller whether the script goes on. Only the vote can return false; an
// unknown name, a missing company or a missing save still gives true.
bool EventData::analyzeFunction(const Block& block)
{
    const std::string* function = keyValue(block, Keys::Function);
    if (!function) {
        return true;
    }
    funcCond fc = funcCond::fishPrize;
    if (!EnumExt::TryParse(*function, fc)) {
        // A misspelt name would otherwise hand out the fishing prizes.
        engine::Debug::LogWarning("EventData: Function names no function '" + *function + "'");
        return true;
    }
    CompanyData* companys = WorldData::Companys().get();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    switch (fc) {
    case funcCond::fishPrize:
        if (companys && companys->FishCompe) {
            companys->FishCompe->Prize();
        }
        break;
    case funcCond::inheritTemple:
        funcInheritTemple();
        break;
    case funcCond::coronation:
        if (info && info->KingData()) {
            info->KingData()->CompleteCoronation();
        }
        // Runs after the coronation is completed, so the model is reloaded from the new state.
        // Only slot 0 is reloaded.
        reloadActor01(true, false);
        break;
    case funcCond::inheritStriker:
        funcInheritStriker();
        break;
    case funcCond::voskCongraturations:
        if (info) {
            info->VoskCongraturations();
        }
        break;
    case funcCond::born:
        bornOut();
        break;
    case funcCond::silentBattle:
        if (companys && companys->Matches) {
            companys->Matches->UpdateMatch(EventID, false);
        }
        break;
    case funcCond::vote:
        return gikaiVote();
    case funcCond::pause:
        condition = waitCond::key;
        break;
    // Both names are known, so they log no warning, and they do nothing here.
    case funcCond::kill:
    case funcCond::chainskip:
        break;
    }
    return true;
}

void EventData::reloadActor01(bool a0, bool a1)
{
    for (int i = 0; i < 2; ++i) {
        // The size is tested before the slot is read, so an event with fewer than two slots is no
        // problem. A slot without a cast is left alone.
        if ((i == 0 ? a0 : a1) && static_cast<size_t>(i) < Actor3.size() && actor3Data(Actor3, i)) {
            Actor3[static_cast<size_t>(i)]->ReloadModel();
        }
    }
}

// Slot 0 hands over and slot 1 receives. Both must be cast with humans and differ, or nothing
// changes and no model is reloaded.
void EventData::funcInheritTemple()
{
    const std::shared_ptr<HumanData> from = directionsSharedHuman(actor3Data(Actor3, 0));
    const std::shared_ptr<HumanData> to = directionsSharedHuman(actor3Data(Actor3, 1));
    CompanyData* companys = WorldData::Companys().get();
    if (!from || !to || from == to || !companys || !companys->Temples) {
        return;
    }
    companys->Temples->ChangeNextGeneration(from, to);
    // Both models are reloaded after the change, since the two citizens have new roles by then.
    reloadActor01(true, true);
}

void EventData::funcInheritStriker()
{
    const std::shared_ptr<HumanData> from = directionsSharedHuman(actor3Data(Actor3, 0));
    const std::shared_ptr<HumanData> to = directionsSharedHuman(actor3Data(Actor3, 1));
    CompanyData* companys = WorldData::Companys().get();
    if (!from || !to || from == to || !companys || !companys->Strikers) {
        return;
    }
    companys->Strikers->Inherit(from, to);
    reloadActor01(true, true);
}

// Decides who votes. When the choice is the player's, the event ends with "vote" and the result is
// false; otherwise the save settles the matter and true lets the script go on.
bool EventData::gikaiVote()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    CompanyData* companys = WorldData::Companys().get();
    HumanData* player = WorldData::PlayerData();
    if (!info) {
        return true;
    }
    switch (EventID) {
    case Label::AssemblyPartC: {
        if (info->TestResolution() == SaveInfo::Resolution::KingResolution) {
            const std::shared_ptr<HumanData> king = info->KingData() ? info->KingData()->Data() : nullptr;
            // A player who is king leaves before FinalizeDiscussion, so the discussion stays open
            // for his choice. Another king selects his policy first and the discussion is
            // finalized after it.
            if (king && king.get() == player) {
                eventEnd("vote", "");
                return false;
            }
            if (king) {
                info->KingSelectPolicy(king.get());
            }
        }
        info->FinalizeDiscussion();
        return true;
    }
    case Label::AssemblyPartB:
        // A player among the leaders votes himself; only without him are all votes set
        // automatically.
        if (companys && companys->Leaders && player && companys->Leaders->IsMember(player)) {
            eventEnd("vote", "");
            return false;
        }
        info->SetApprovalOrDisapprovalAutoNPC();
        return true;
    case Label::Assembly: {
        using Groups = CompanyLeaders::Groups;
        // A missing date gives -1, which fits no case, so the script goes on. Day 10 calls the
        // Gunner leader, day 11 nobody.
        const int32_t day = info->Today() ? info->Today()->ValueDay() : -1;
        Groups group = Groups::Limit;
        switch (day) {
        case 2: group = Groups::Knight; break;
        case 10: group = Groups::Gunner; break;
        case 18: group = Groups::Striker; break;
        case 26: group = Groups::Farmer; break;
        default: return true;
        }
        const std::shared_ptr<HumanData> leader = companys && companys->Leaders ? companys->Leaders->GetMember(group) : nullptr;
        if (!leader) {
            return true;
        }
        // A leader who is not the player chooses at once, and the event continues.
        if (leader.get() != player) {
            info->SelectPolicy(leader.get(), false);
            return true;
        }
        eventEnd("vote", "");
        return false;
    }
    default:
        return true;
    }
}

} // namespace kingdom
