// EventData: the ending keys, the end of an event with its outcomes, and the day's babies.
#include <algorithm>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "events/scripts/EventData.h"
#include "events/scripts/ExpansionEvent.h"
#include "events/staging/EventActor.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "master/Master.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "battle/DragonDropCup.h"
#include "society/CompanyData.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Label = ScheduleSystem::EventLabel;

// How much the cast of an event grow fonder of each other.
constexpr int32_t CastImpression = 25;
// The cast's happiness at a deathbed.
constexpr int32_t CriticalHappy = -127;

} // namespace

// The labels whose end lifts the WaitBattle pause unconditionally in eventEnd. An event from
// isWaitBattleEvent lifts it only when it ends with neither a panel nor a next event, so a label
// dropped from this list can leave that pause in force.
bool EventData::isReleaseBattleEvent(Label label)
{
    switch (label) {
    case Label::MarriagePartB: case Label::BornPartB: case Label::PresidentPartB: case Label::CloseDDCup:
    case Label::DragonDropCup2: case Label::DragonBattle1: case Label::DragonBattle2: case Label::CloseKnight:
    case Label::KnightCup2: case Label::CloseChoose: case Label::ChooseCup2: case Label::CloseStrikersLeague:
    case Label::StrikersLeague2: case Label::GunnerElectionPartB: case Label::ContestPartC:
    case Label::AssemblyPartD: case Label::ArenaBegin: case Label::ArenaEnd:
        return true;
    default:
        return false;
    }
}

// Tells the caller whether the block ended the event. The keys are tried in the order End, Panel,
// Next and the first one present decides, so a block holding both Panel and Next opens the panel
// and its Next is not read.
bool EventData::analyzeEnd(const Block& block)
{
    // This comes before the key tests, so it runs for a DragonBattle2 block whether or not that
    // block ends the event. The local shared pointer keeps the dragon alive while its view is
    // erased, and the view reference is cleared last.
    if (EventID == Label::DragonBattle2) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        if (std::shared_ptr<DragonData> dragon = info ? info->DragonData() : nullptr) {
            dragon->SetIsHide(true);
            if (dragon->IsActive()) {
                if (AreaController* controller = AreaController::Instance()) {
                    controller->EraseAnimalView(dragon.get(), false);
                }
            }
            dragon->ClearViewObject();
        }
    }
    if (auto it = block.find(Keys::End); it != block.end()) {
        eventEnd("", "");
        return true;
    }
    if (auto it = block.find(Keys::Panel); it != block.end()) {
        eventEnd(it->second, "");
        return true;
    }
    if (auto it = block.find(Keys::Next); it != block.end()) {
        eventEnd("", it->second);
        return true;
    }
    return false;
}

// Order matters here: clips are stopped while the animation reference still exists, the cast is
// rewarded before anyone is killed, the switch may replace the panel before the controller hears
// of it, and the destruction of the event object comes last because the steps before it read its
// members.
void EventData::eventEnd(const std::string& givenPanel, const std::string& next)
{
    isEnded = true;
    // A copy, because Admission, Graduation and LoverDate10 put their own panel name in place of
    // the one the script gave.
    std::string panel = givenPanel;
    if (engine::Animation* animation = animationData.Get(); animation && listAnimations) {
        for (const std::string& clip : *listAnimations) {
            animation->Stop(clip);
        }
    }
    ExEvent().ReleaseList();
    // These include the table markers that createEventObject hid under a prop. A reference whose
    // object is gone yields null and is passed over.
    for (engine::Ref<engine::GameObject>& hidden : temporaryActiveOffObj) {
        if (engine::GameObject* o = hidden.Get()) {
            o->SetActive(true);
        }
    }
    animationData.Reset();
    listAnimations.reset();
    listScript.reset();
    // The event music is let go only when no event follows; with a next event it is kept.
    if (next.empty()) {
        AreaData::eventBGM.reset();
    }
    finishFoodTables();

    HumanData* player = WorldData::PlayerData();
    std::vector<HumanData*> cast;
    bool playerCast = false;
    // Collects the living humans of the cast. The player is noted but held back, so the impression
    // pairs below are formed among the others only.
    for (const engine::Ref<EventActor>& ref : Actor3) {
        AnimalData* data = ref ? ref->AnimalData() : nullptr;
        HumanData* man = data ? data->GetHuman() : nullptr;
        if (!man || !man->IsLiving()) {
            continue;
        }
        if (man == player) {
            playerCast = true;
        } else {
            cast.push_back(man);
        }
    }
    if (cast.size() > 1) {
        for (HumanData* a : cast) {
            for (HumanData* b : cast) {
                // Pairs run in both directions: three different people make six calls of 25 each.
                // Comparing ids keeps a person from growing fonder of themselves, also when they
                // fill two slots.
                if (a->ManId() != b->ManId()) {
                    a->AddImpression(b, CastImpression);
                }
            }
        }
    }
    // The player joins only now, after the impressions, so that the Dinner and Critical changes
    // reach them as well.
    if (playerCast) {
        cast.push_back(player);
    }
    for (HumanData* man : cast) {
        if (EventID == Label::Dinner) {
            man->ClearTalkMarkAll();
        } else if (EventID == Label::Critical) {
            man->SetHappy(CriticalHappy);
        }
    }
    cast.clear();

    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    switch (EventID) {
    case Label::Critical:
        // The death comes after the loops above, so someone still living when the event ends is
        // counted among the living cast and takes part in the impressions and the deathbed mood.
        if (std::shared_ptr<HumanData> dead = info && info->TomorrowDead() ? info->TomorrowDead()->Data() : nullptr) {
            WorldData::SetDisableSimleSavePC();
            dead->Kill();
        }
        break;
    case Label::Funeral:
        // The flag is set even when there is no area controller, but the ending itself starts only
        // through one.
        if (player && player->IsDeadViewPC()) {
            player->SetDeadEndPcFlag(true);
            if (AreaController* controller = AreaController::Instance()) {
                WorldData::SetDisableSimleSavePC();
                controller->PlayerDeadEnding();
            }
        }
        break;
    case Label::Born:
        WorldData::SetDisableSimleSavePC();
        bornOut();
        break;
    case Label::Admission:
        panel = "swapStudent";
        // The panel is set in either case; the SkipSave pause is taken only when the school
        // reports a swap that concerns it. Graduation follows the same pattern.
        if (companys && companys->School && companys->School->IsSwapNewStudentPC()) {
            WorldData::PauseAllAnimals(WorldData::PauseMode::SkipSave);
        }
        break;
    case Label::Graduation:
        panel = "swapAdult";
        if (companys && companys->School && companys->School->IsSwapNewAdultPC()) {
            WorldData::PauseAllAnimals(WorldData::PauseMode::SkipSave);
        }
        if (companys && companys->Strikers) {
            companys->Strikers->UpdateSuccessor();
        }
        break;
    case Label::CloseDDCup:
        // The winner's model is reloaded only if they are in view and have an actor; otherwise
        // there is nothing on screen to refresh.
        if (std::shared_ptr<HumanData> winner = companys && companys->DDCup ? companys->DDCup->TournamentWinner() : nullptr;
            winner && winner->IsView()) {
            if (Animal* actor = winner->ViewObject()) {
                actor->ReloadModel();
            }
        }
        break;
    case Label::LoverDate10: {
        panel = "propose";
        const std::shared_ptr<HumanData> own1 = HumanOwner1();
        const std::shared_ptr<HumanData> own2 = HumanOwner2();
        // The world is paused for the proposal only when the player is one of the two owners. For
        // any other couple the panel name is still handed on, without a pause.
        if (own1 && own2 && (own1.get() == player || own2.get() == player)) {
            WorldData::PauseAllAnimals(WorldData::PauseMode::SkipSave);
        }
        break;
    }
    default:
        break;
    }

    // A first part that ends without handing on would otherwise hold the world for good.
    if (isReleaseBattleEvent(EventID) || (isWaitBattleEvent(EventID) && panel.empty() && next.empty())) {
        WorldData::ResumeAllAnimals(WorldData::PauseMode::WaitBattle);
    }
    // Clearing the flag along with the resume keeps the Event pause from being lifted a second
    // time on its account.
    if (pauseFlag) {
        pauseFlag = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Event);
    }
    endPanel = panel;
    endNext = next;
    if (AreaController* controller = AreaController::Instance()) {
        controller->EndEvent(EventID, panel, next, HumanOwner1(), HumanOwner2());
    }
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->BegFadeIn(1.0f, GameSystem::FadeColor::FadeBlack);
    }
    for (const engine::Ref<EventActor>& ref : Actor3) {
        AnimalData* data = ref ? ref->AnimalData() : nullptr;
        if (!data) {
            continue;
        }
        // Applies to animals as well as humans, and to the dead, unlike the cast gathered earlier.
        data->SetCurrentEvent(Label::Unknown);
        // Brings a human whose mood is still above zero down to zero. The living cast already
        // stand at -127 and stay there, as a negative value fails the test.
        if (EventID == Label::Critical && data->IsHuman() && data->Happy() > 0) {
            data->SetHappy(0);
        }
    }
    if (EventID == Label::Picnic1 && picnicItemId && player) {
        const MasterItem* item = Master::GetItemRecord(*picnicItemId);
        // The impressions come with the item: only when the player could use one.
        if (item && player->UseItem(item, true)) {
            std::vector<HumanData*> guests;
            for (const engine::Ref<EventActor>& ref : Actor3) {
                AnimalData* data = ref ? ref->AnimalData() : nullptr;
                HumanData* man = data ? data->GetHuman() : nullptr;
                // Guests are gathered anew: the player is included this time, and a person in
                // several slots is taken once, so the pairs can be told apart by pointer. Three
                // guests give six impressions of the item's amount.
                if (man && std::find(guests.begin(), guests.end(), man) == guests.end()) {
                    guests.push_back(man);
                }
            }
            const int32_t amount = EngineUtility::TruncToInt(item->EffectValue2());
            if (guests.size() > 1) {
                for (HumanData* a : guests) {
                    for (HumanData* b : guests) {
                        if (a != b) {
                            a->AddImpression(b, amount);
                        }
                    }
                }
            }
        }
    }
    if (companys && companys->School && companys->School->GetTodayTeacher()) {
        GameSystem* gs = GameSystem::Instance();
        if (ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr) {
            schedule->GetGameObject().SendMessage("silentEventSchool");
        }
    }
    if (info) {
        info->DelEventList(EventID);
    }
    // Nothing may use the event after this, so new end steps belong above it.
    engine::Destroy(&GetGameObject());
}

// Turns today's newborns into babies, at most once per event. The flag is set before the mother is
// looked up, so a call that finds no mother also uses up the single run and a later call does
// nothing.
void EventData::bornOut()
{
    if (flagAlreadyBorn) {
        return;
    }
    flagAlreadyBorn = true;
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    std::shared_ptr<HumanData> mother = info && info->TodayBorn() ? info->TodayBorn()->Data() : nullptr;
    if (!mother) {
        return;
    }
    for (const std::shared_ptr<HumanData>& baby : mother->GetTodayBabys(true)) {
        baby->ChangeToBaby();
    }
}

} // namespace kingdom
