// ActionData: one step of a being's action: walking on screen, hopping between areas out of view, resting, the talk approach, the date leader's wait and the basket rescue.
#include "behaviour/ActionData.h"

#include <algorithm>
#include <random>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "economy/FruitData.h"
#include "field/AbstractController.h"
#include "field/Animal.h"
#include "field/zones/ZoneExit.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "talk/TalkData.h"
#include "ui/framework/root/RootServices.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/areas/LinkAreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A missing date counts as daytime, so free walks are not cut short before the calendar exists.
bool isNight()
{
    const GameDate* now = WorldData::Today();
    return now && now->IsNight();
}

bool isSceneChangeNow()
{
    const GameSystem* gs = GameSystem::Instance();
    return gs && gs->IsSceneChangeNow();
}

HumanData* player() { return WorldData::PlayerData(); }

// The engine random source as a bit generator for the standard shuffles.
struct EngineBits {
    using result_type = uint32_t;
    // The standard shuffle reads these limits at compile time and relies on them matching the
    // generator, so they must span the full 32 bits that NextUInt can return.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }
    result_type operator()() { return engine::Random::NextUInt(); }
};

// The player's own Talk partner is this being.
bool playerTalksTo(const AnimalData* mob)
{
    const HumanData* pc = player();
    return pc && mob && pc->IsTalkYou(mob->AnimalId());
}

// Matches a part of the tag, so numbered or prefixed tags are found as well. A null object simply
// does not match.
bool tagContains(const engine::GameObject* object, std::string_view part)
{
    return object && object->Tag().find(part) != std::string::npos;
}

// Asks the being to plan anew.
bool plan(AnimalData* mob) { return mob->InitialyzeActionNPC(); }

// The ranch and farm areas a wheat-event farmer keeps as its target.
bool isRanchOrFarm(AreaName area)
{
    // Both ranges include their ends, so 252, 255, 353 and 400 all count, while 256 and 352 do
    // not.
    const auto v = static_cast<int32_t>(area);
    return (v >= 252 && v <= 255) || (v >= 353 && v <= 400);
}

// The talk on the way of a non-player citizen on a free walk (step 9.6 of UpdateNPC).
bool talkOnTheWay(AnimalData* me, HumanData* man, AreaName goal)
{
    std::vector<std::shared_ptr<HumanData>> candidates;
    for (const std::shared_ptr<AnimalData>& other : WorldData::CurrentAreaAnimals()) {
        HumanData* you = other ? other->GetHuman() : nullptr;
        if (you == nullptr || you == man || !you->IsLiving() || !you->IsView() || you->IsEvent() || you->IsHide() ||
            you->IsPlayer() || you->IsDate()) {
            continue;
        }
        // A child with someone from its own home in the same area does not merely skip that
        // person: the whole search ends without a talk, whatever candidates were gathered before.
        if (man->IsChild() && you->HomeArea() == man->HomeArea() && you->NowArea() == man->NowArea()) {
            return false;
        }
        candidates.push_back(std::static_pointer_cast<HumanData>(other));
    }
    (void)goal;
    // Draws candidates at random until a talk starts. The one drawn is removed after each failed
    // try, by id, so a being listed twice goes completely and the loop is sure to end.
    while (!candidates.empty()) {
        const auto index = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size())));
        const std::shared_ptr<HumanData> you = candidates[index];
        if (!me->IsAlreadyTalk(you.get(), false) && !you->IsAlreadyTalk(me, false) && !you->TalkYou()) {
            // The talk is started with the being that CheckTrafficTalk returns, which can be null;
            // in that case the next candidate is tried.
            const std::shared_ptr<HumanData> whom = HumanData::CheckTrafficTalk(you);
            if (whom && me->StartTalkMove(whom.get())) {
                return true;
            }
        }
        const uint32_t id = you->ManId();
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [id](const std::shared_ptr<HumanData>& c) { return c->ManId() == id; }),
                         candidates.end());
    }
    return false;
}

// The walk toward the exit that the being's walking goal object names (step 9.5 of UpdateNPC).
bool walkOnToExit(AnimalData* me, engine::GameObject* goalObject)
{
    Animal* actor = me->ViewObject();
    const engine::NavMeshAgent* agent = actor ? actor->Agent() : nullptr;
    // While the path is still being worked out, its remaining distance says nothing useful, so
    // both must be settled before the exit is handled. Until then the step counts as done and the
    // walk goes on.
    if (!(agent && actor->AgentEnabled() && !agent->PathPending() && agent->RemainingDistance() <= 0.2f)) {
        return true;
    }
    if (!me->GotoObject(goalObject) || me->ViewObject() == nullptr) {
        return true;
    }
    ZoneExit* zone = goalObject->GetComponent<ZoneExit>();
    if (zone == nullptr) {
        return true;
    }
    // Inside the exit zone the actor jumps to the linked area if leaving is allowed at present.
    // Outside it, the exit's collider is handed to the actor directly, since it has arrived
    // without being registered in the zone.
    if (actor->IsStayZone(zone)) {
        if (actor->TestEnableExitZone()) {
            actor->JumpNextArea(zone->LinkAreaName());
        }
    } else if (engine::Collider* collider = goalObject->GetComponent<engine::Collider>()) {
        actor->EnterCollider(*collider);
    }
    return true;
}

// The rest between two actions of a shown being (step 13 of UpdateNPC).
bool rest(AnimalData* me, ActionData& record)
{
    // A resting being is taken off the active list, stopped and put into Pause with a timer.
    // UpdateNPC then holds it while the timer runs, resumes the walk afterwards and, on seeing
    // Pause, plans a new action.
    WorldData::RemoveActiveList(me);
    int32_t f = 1;
    if (!me->IsArrivedTavern() && (me->IsSitting() || record.Action() == ActionData::ActionCode::Bathing)) {
        f = 2;
    }
    const int32_t min = me->ActionWaitMin();
    const int32_t max = me->ActionWaitMax();
    int32_t s = 0;
    // In a crowded area the shortest wait is used, so places free up sooner. With waits of 3 to 8
    // and f at 2, a traffic of 21 gives 6, while a quieter area draws from 60000 up towards
    // 160000, where 87654 becomes 8.
    if (WorldData::GetAreaTraffic(me->NowArea(), false) > 20) {
        s = min * f;
    } else {
        s = EngineUtility::RangeRandom(f * 10000 * min, f * 10000 * max) / 10000;
    }
    // A zero wait is raised to 1 so that the pause has some length.
    record.SetPauseTimer(std::max(s, 1));
    me->StopWalk();
    me->ClearRemainGoal();
    record.setResult(ActionData::ResultCode::Pause);
    return true;
}

} // namespace

bool ActionData::isDateLeader(AnimalData* mob)
{
    const HumanData* man = mob ? mob->GetHuman() : nullptr;
    return man && man->IsDateLeader();
}

// Takes one step for a being. Guards come first, then a stopped walk, dates, a finished pause, an
// action under way and a finished one; whatever remains ends in a new plan or a rest. The order
// matters, since each block relies on those above having returned for their own cases.
bool ActionData::UpdateNPC(AnimalData* me)
{
    if (me == nullptr) {
        return false;
    }
    if (me->IsWorkingMotion()) {
        return true;
    }
    // The record stays alive through the step even when a routine replaces it.
    const std::shared_ptr<ActionData> held = me->GetActionData();
    if (!held) {
        return plan(me);
    }
    ActionData& record = *held;
    HumanData* man = me->GetHuman();
    if (man && man->IsBaby()) {
        record.action = ActionCode::None;
        return false;
    }
    if (isSceneChangeNow() || me->IsHide()) {
        return false;
    }
    const AreaName goal = me->GoalArea();
    if (me->IsStoppedWalk()) {
        // Being held to its home or in a death scene with the player ends a stop at once, whatever
        // the pause timer says. Otherwise a stopped player stays put, and other beings wait for
        // the timer or for the player's talk to end.
        bool resume = man && (man->IsHomeRestraint() || man->IsDeadViewPC());
        if (!resume) {
            if (me->IsPlayer()) {
                return false;
            }
            Animal* actor = me->ViewObject();
            resume = (man && playerTalksTo(me) && AreaData::IsEntranceArea(me->NowArea())) ||
                     (actor && actor->IsStayFarmTableZone());
        }
        if (!resume) {
            if (record.IsPauseTimer()) {
                return true;
            }
            if (man && me->IsView() && playerTalksTo(me)) {
                return true;
            }
        }
        me->ResumeWalk();
    }
    // Following a partner on a date has no finish of its own, so it is run before the pause and
    // finish checks and its result is ignored.
    if (record.action == ActionCode::DateChase) {
        record.callMove(me);
        return true;
    }
    if (isDateLeader(me)) {
        if (record.IsFinished()) {
            updateDateLeader(man);
            return true;
        }
        const std::shared_ptr<HumanData> partner = man->GetActiveCouple();
        Animal* actor = me->ViewObject();
        // When the shown leader stands without its standing animation while the partner is not in
        // the same state, the leader stops and turns to the partner instead of walking on.
        if (me->IsView() && me->IsStanding() && !actor->IsStandingAnimation() && partner && partner->IsView() &&
            (!partner->IsStanding() || partner->ViewObject()->IsStandingAnimation())) {
            me->StopWalk();
            actor->GetTransform().LookAt(partner->ViewObject()->GetTransform().Position());
            return true;
        }
    }
    // The stop has been lifted above by now, so a record still in Pause means the rest is over and
    // a new action is due.
    if (record.result == ResultCode::Pause) {
        return plan(me);
    }
    const bool known = AreaNameExt::IsEnable(goal);
    if (record.action != ActionCode::None && known && !record.IsFinished()) {
        // A citizen held to its home drops any action that leads elsewhere and is sent back before
        // it can take another step.
        if (man && man->IsHomeRestraint() && !me->TestHome(goal)) {
            man->GoHome();
            return true;
        }
        // An inactive being has no walk to follow: in its goal area the action is carried out
        // directly, and anywhere else it hops between areas through HideMoverArea.
        if (!me->IsActive()) {
            if (me->NowArea() == goal) {
                record.result = ResultCode::Stay;
                if (record.callMove(me)) {
                    record.result = ResultCode::Finish;
                }
            } else {
                HideMoverArea(me);
            }
            return true;
        }
        if (!me->IsView()) {
            return true;
        }
        if (me->NowArea() == goal) {
            record.result = ResultCode::Stay;
            const bool ok = record.callMove(me);
            // The partner is read after the move because the move can change the talk. With a
            // partner still set, the action stays open instead of being marked finished.
            const std::shared_ptr<AnimalData> partner = record.TalkTarget();
            if (ok) {
                if (partner) {
                    return true;
                }
                // The area is read again after the move, so the action is finished only if the
                // being is still where the goal lies.
                if (me->NowArea() == goal) {
                    record.result = ResultCode::Finish;
                }
                return false;
            }
            // A partner in another area is waited for; in other cases where the move fails, the
            // being goes to a random idle object so that it does not stand still.
            if (partner && partner->NowArea() != me->NowArea()) {
                return true;
            }
            return goRandomPurposeObj(me);
        }
        engine::GameObject* goalObject = me->RemainGoal().goal.Get();
        // A walk already begun toward an exit or entrance is continued here. Falling through would
        // choose the next area again and restart the walk.
        if (record.result == ResultCode::Moving && goalObject) {
            if (tagContains(goalObject, "Exit")) {
                return walkOnToExit(me, goalObject);
            }
            if (tagContains(goalObject, "Entrance") && !me->ViewObject()->IsArrivedGoal()) {
                return true;
            }
        }
        record.result = ResultCode::Moving;
        // Gives the neighbouring area that lies on the way to the goal. If there is none, a
        // citizen gives up the goal and is sent home, which keeps it from trying the same
        // unreachable place again.
        const AreaName next = LinkAreaData::Adjoin(me->NowArea(), goal, me->ViewObject());
        if (!AreaNameExt::IsEnable(next)) {
            if (man) {
                man->CannotMovedResetGoHome();
            }
            return false;
        }
        if (!me->IsPlayer() && !testTalkCancel(me, nullptr, goal)) {
            return false;
        }
        // Chance talks are limited to free walks by day, away from home and dungeons, so errands
        // and the way home are not interrupted.
        if (man && !me->IsPlayer() && record.action == ActionCode::FreeRandom && goal != me->HomeArea() &&
            !AreaData::IsDungeon(goal) && !isNight() && talkOnTheWay(me, man, goal)) {
            return true;
        }
        return me->GoJumpArea(next);
    }
    if (record.result == ResultCode::Finish) {
        if (me->IsView() && record.action != ActionCode::None) {
            const std::shared_ptr<AnimalData> partner = record.TalkTarget();
            // At the goal with nobody to talk to and no walk left, the action is tried once more.
            // If it does nothing, it is reset so that planning can start afresh; a citizen held to
            // its home but not there goes straight to the reset.
            if (me->NowArea() == goal && !partner && !me->RemainGoal().IsExist()) {
                if (!(man && man->IsHomeRestraint() && !me->IsArrivedHome())) {
                    if (record.callMove(me)) {
                        return true;
                    }
                }
                me->ResetAction();
            } else if (me->ViewObject()->AgentEnabled()) {
                // Finish can be set while the actor is still walking to its object, so the step
                // waits for its arrival before trying the basket or apple stock rescue.
                if (!me->ViewObject()->IsArrivedGoal()) {
                    return true;
                }
                if (man && record.action == ActionCode::Basket && rescuePomu(man, WorldData::Tag::Basket)) {
                    return true;
                }
                if (man && record.action == ActionCode::StockApple && rescuePomu(man, WorldData::Tag::StockApple)) {
                    return true;
                }
            }
        }
        // This looks at the record held from the start of the step, since the reset above may have
        // put another one in its place.
        if (me->IsBeast() && held->action == ActionCode::Clear) {
            if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
                info->ArrivedBeast();
            }
            return false;
        }
    }
    // The player's next action is not chosen here, except when home restraint or a death scene
    // takes control from them.
    if (me->IsPlayer() && !(man && (man->IsHomeRestraint() || man->IsDeadViewPC()))) {
        return false;
    }
    // The record is fetched again because the reset may have replaced it, and the choice between
    // planning and resting must rest on the one now in force.
    const std::shared_ptr<ActionData> current = me->GetActionData();
    // Preferred beings plan at once and skip the rest, as do inactive ones and everybody during a
    // time skip.
    if (!me->IsActive() || WorldData::IsSkipping() || TestPreference(me, false) || !current ||
        current->action == ActionCode::None) {
        return plan(me);
    }
    return rest(me, *current);
}

// Moves a being between areas without a walk. Dates, wheat work and talk approaches are settled
// first, and only what is left reaches the ordinary hop, which covers one link per call outside a
// time skip.
bool ActionData::HideMoverArea(AnimalData* mob)
{
    if (mob == nullptr) {
        return false;
    }
    if (mob->RemainGoal().IsExist()) {
        mob->ClearRemainGoal();
    }
    const std::shared_ptr<ActionData> held = mob->GetActionData();
    if (!held) {
        return plan(mob);
    }
    ActionData& record = *held;
    AreaName area = record.TargetArea();
    HumanData* man = mob->GetHuman();
    const bool onDate = man && man->IsDate();
    // Those on a date are kept from replanning here, because a finished date leader has to reach
    // updateDateLeader below.
    if (!onDate && (record.IsFinished() || record.action == ActionCode::None)) {
        return plan(mob);
    }
    if (man) {
        // The chaser has no route of its own and is put into the partner's area. The player is not
        // moved this way, and neither is an active being during a battle pause or an event.
        if (man->IsDateChaser() && man->GetActiveCouple()) {
            const std::shared_ptr<HumanData> partner = man->GetActiveCouple();
            if (mob->IsActive() && (WorldData::IsBattlePause() || mob->IsEvent())) {
                return true;
            }
            if (mob->IsPlayer()) {
                return true;
            }
            if (mob->NowArea() != partner->NowArea()) {
                mob->SetNowArea(partner->NowArea());
            }
            return true;
        }
        if (man->IsDateLeader()) {
            if (record.IsFinished() || mob->NowArea() == area) {
                updateDateLeader(man);
                return true;
            }
        } else if (man->IsLiving() && !man->IsEvent()) {
            const GameDate* now = WorldData::Today();
            // On the afternoon of a date, any other valid goal is replaced by the gate park. A
            // being already heading there or arrived passes on, which keeps the order from being
            // repeated.
            if (man->TodayDate() && now && now->ValueHour() == GameDate::Hour::Afternoon && !man->IsArrivedGatePark() &&
                AreaNameExt::IsEnable(mob->GoalArea()) && mob->GoalArea() != AreaName::area_gatepark) {
                man->GoGatePark();
                return true;
            }
            if (man->IsWheetEventFarmer()) {
                const AreaName tgt = setFarmTableArea(man);
                if (AreaNameExt::IsEnable(tgt)) {
                    // Marks a valid target that differs from the farm table area and is not a talk
                    // approach. It is kept if it lies on a ranch or farm: target 360 stays, while
                    // target 300 is replaced by the table area and a new plan is made.
                    const bool ownTarget = AreaNameExt::IsEnable(area) && area != tgt &&
                                           !(record.action == ActionCode::Talk && record.talkWho != 0);
                    if (!(ownTarget && isRanchOrFarm(area))) {
                        if (mob->NowArea() != tgt) {
                            mob->ChangeCurrentArea(tgt, true);
                            record.setTargetArea(tgt, mob->NowArea());
                            return plan(mob);
                        }
                        if (ownTarget) {
                            record.setTargetArea(tgt, mob->NowArea());
                            return plan(mob);
                        }
                    }
                }
            }
        }
    }
    // The Talk approach out of view.
    const std::shared_ptr<AnimalData> partner =
        record.action == ActionCode::Talk && record.talkWho != 0 ? record.TalkTarget() : nullptr;
    // In the same area, a shown being is left to its on-screen approach, while one out of view or
    // in a time skip carries out the talk directly.
    if (partner) {
        if (partner->NowArea() == mob->NowArea()) {
            if (mob->IsView() && !WorldData::IsSkipping()) {
                return true;
            }
            if (record.callMove(mob)) {
                record.result = ResultCode::Finish;
                return false;
            }
            return true;
        }
        if (partner->NowArea() == AreaData::YomiArea()) {
            return false;
        }
        if (!mob->IsPlayer() && !testTalkCancel(mob, partner.get(), partner->NowArea())) {
            return false;
        }
        const HumanData* pc = player();
        // During a time skip, or for an inactive adult the player is not talking to, the route is
        // shortened. An inactive partner is joined directly; for an active one the being is placed
        // in a neighbouring area, so it still makes the last hop in the ordinary way.
        if (WorldData::IsSkipping() ||
            (!mob->IsActive() && man && !man->IsChild() && !(pc && pc->IsTalkYou(mob->AnimalId())))) {
            if (!partner->IsActive()) {
                mob->SetNowArea(partner->NowArea());
                return true;
            }
            const std::vector<AreaName>* adjoin = LinkAreaData::GetAdjoin(partner->NowArea());
            if (adjoin && !adjoin->empty() &&
                std::find(adjoin->begin(), adjoin->end(), mob->NowArea()) == adjoin->end()) {
                std::vector<AreaName> open;
                for (AreaName a : *adjoin) {
                    // Dungeons, indoor areas and those closed to such beings are not used as a
                    // place to appear. If none is left, the ordinary hop below takes over.
                    if (!AreaData::IsDungeon(a) && !AreaData::IsCanNotEnterNPCArea(a) && !AreaData::IsInside(a)) {
                        open.push_back(a);
                    }
                }
                if (open.size() >= 2) {
                    std::shuffle(open.begin(), open.end(), EngineBits{});
                }
                if (!open.empty()) {
                    mob->SetNowArea(open.front());
                    return true;
                }
            }
        }
    }
    // The hop.
    area = record.TargetArea();
    if (!AreaNameExt::IsEnable(area)) {
        return plan(mob);
    }
    // On arrival the action is carried out and false is returned even when it succeeds; the result
    // in the record tells whether it finished.
    if (mob->NowArea() == area) {
        record.result = ResultCode::Stay;
        if (record.callMove(mob)) {
            record.result = ResultCode::Finish;
        }
        return false;
    }
    // At night a free walk is given up unless it leads home.
    if (isNight() && record.action == ActionCode::FreeRandom && area != mob->HomeArea()) {
        return plan(mob);
    }
    const HumanData* pc = player();
    // A being that has just left the player's area for another holds back before its next hop. The
    // counter is read before it is raised, so values 0 to 3 wait and the fifth try goes on and
    // sets it back to 0.
    if (!WorldData::IsSkipping() && !mob->IsPlayer() && !isNight() && pc && AreaNameExt::IsEnable(mob->OldArea()) &&
        mob->OldArea() == pc->NowArea() && pc->NowArea() != mob->NowArea() && AreaNameExt::IsEnable(pc->OldArea())) {
        const int32_t before = record.pcWaitCount++;
        if (before < 4) {
            return true;
        }
    }
    record.pcWaitCount = 0;
    record.result = ResultCode::Moving;
    // A time skip goes straight to the target, while otherwise the next link on the way is taken.
    // An invalid area means no way was found.
    const AreaName next = WorldData::IsSkipping() ? area : LinkAreaData::Adjoin(mob->NowArea(), area, nullptr);
    if (!AreaNameExt::IsEnable(next)) {
        if (man) {
            man->CannotMovedResetGoHome();
        }
        return false;
    }
    // The licence is tested again for the very next area, since the earlier test looked at the
    // partner's area and not at those passed on the way.
    if (man && !mob->IsPlayer() && record.action == ActionCode::Talk && record.talkWho != 0) {
        const std::shared_ptr<AnimalData> talk = WorldData::FindAnimal(record.talkWho);
        if (!testTalkCancel(mob, talk.get(), next)) {
            return false;
        }
    }
    // A being that enters the player's area is unhidden and put on the list of beings there, so
    // that it can take part in the scene again.
    if (pc && next == pc->NowArea() && !mob->IsPlayer()) {
        mob->SetIsHide(false);
        WorldData::AppendCurrentAreaAnimals(WorldData::FindAnimal(mob->AnimalId()));
    }
    mob->SetNowArea(next);
    return true;
}

// Carries a date forward once the leader's own action is done. It first makes sure that the couple
// still exists and is together, then starts their talk.
bool ActionData::updateDateLeader(HumanData* leader)
{
    if (leader == nullptr) {
        return true;
    }
    const std::shared_ptr<HumanData> partner = leader->GetActiveCouple();
    if (!partner) {
        leader->EndDateMarkLeader(0);
        return true;
    }
    // The pair holds only while the partner is also marked as the chaser; otherwise the date is
    // ended with the partner's id, so the two cannot disagree about it.
    if (!partner->IsDateChaser()) {
        leader->EndDateMarkLeader(partner->ManId());
        return true;
    }
    // A partner out of view is brought to the leader at once. A shown partner or the player has to
    // get there by walking, so the leader just waits.
    if (partner->NowArea() != leader->NowArea()) {
        if (!partner->IsView() && !partner->IsPlayer()) {
            partner->SetNowArea(leader->NowArea());
        }
        return true;
    }
    if (leader->RecoverDateLead()) {
        return true;
    }
    // Without the player the talk runs silently. If the leader is shown and time is not skipped,
    // both must first be in view and close: at a distance of 1.5 the step waits, at 1.0 the talk
    // takes place.
    if (WorldData::IsSkipping() || (!leader->IsPlayer() && !partner->IsPlayer())) {
        if (leader->IsView() && !WorldData::IsSkipping()) {
            if (!partner->IsView() || !leader->ViewObject()->IsArrivedGoal() ||
                engine::Vector3::Distance(leader->PointV3(), partner->PointV3()) > 1.2f) {
                return true;
            }
        }
        TalkData::SilentMode(leader, partner.get());
    } else if (leader->IsView() && partner->IsView() && leader->ViewObject()->IsArrivedGoal()) {
        if (RootServices* root = RootServices::FindAreaRoot()) {
            root->AddTalkPanel(leader, partner.get());
        }
    }
    return true;
}

// True means the being may go on, which includes a null being. On a failed licence test the plan
// is dropped, a citizen is sent home, and callers must stop their step.
bool ActionData::testTalkCancel(AnimalData* mob, AnimalData* talk, AreaName area)
{
    if (mob == nullptr || AreaData::TestDungeonLicense(mob, area, true, false)) {
        return true;
    }
    // A known partner gets a change of impression instead of a cleared record. Without one, the
    // reserved target is released and the target set to the present area, so the record no longer
    // leads to the forbidden place.
    if (talk) {
        mob->AddImpression(talk, 1);
    } else if (const std::shared_ptr<ActionData>& record = mob->GetActionData()) {
        record->cleanTargetReserve();
        record->targetArea = static_cast<uint16_t>(mob->NowArea());
    }
    if (HumanData* man = mob->GetHuman()) {
        man->GoHome();
    }
    return false;
}

bool ActionData::CheckNearTalk(AnimalData* me)
{
    if (me == nullptr || !me->IsView()) {
        return false;
    }
    const std::shared_ptr<ActionData> record = me->GetActionData();
    if (!record || record->TalkWho() == 0) {
        return false;
    }
    const std::shared_ptr<AnimalData> partner = record->TalkTarget();
    if (!partner || !partner->IsView() || partner->NowArea() != me->NowArea()) {
        return false;
    }
    const float d = engine::Vector3::Distance(me->PointV3(), partner->PointV3());
    // Two beings count as near within 1.2, or when either has the other as its collision target,
    // which covers large bodies whose centres stay further apart.
    if (d > 1.2f && me->ViewObject()->CollisionTarget() != partner.get() &&
        partner->ViewObject()->CollisionTarget() != me) {
        pauseTalkCall(me->GetHuman(), partner->GetHuman());
        return false;
    }
    // Returns before the talk is cleared, so it can still begin once the working motion is over.
    if (me->IsWorkingMotion() || partner->IsWorkingMotion()) {
        return false;
    }
    // The talk target is used up from here on, even if a later check starts no talk. This keeps
    // the same approach from setting off again on the next call.
    me->ClearRemainGoal();
    record->action = ActionCode::None;
    record->oldActionCode = ActionCode::Talk;
    record->talkWho = 0;
    record->talkTargetCache.reset();
    if (partner->IsPlayer() && (WorldData::IsPauseWorld() || !partner->IsManual())) {
        return false;
    }
    const HumanData* a = me->GetHuman();
    const HumanData* b = partner->GetHuman();
    // Couples on a date report success without a talk here, since updateDateLeader starts theirs.
    if ((a && a->IsDate()) || (b && b->IsDate())) {
        return true;
    }
    if (WorldData::IsSkipping() || (!me->IsPlayer() && !partner->IsPlayer())) {
        TalkData::SilentMode(me, partner.get());
        return true;
    }
    RootServices* root = RootServices::FindAreaRoot();
    if (root == nullptr) {
        return false;
    }
    root->AddTalkPanel(me, partner.get());
    return true;
}

// Lets the player make a shown citizen stop and wait while approaching it. Busy, hidden, dating or
// event beings are not held up.
bool ActionData::pauseTalkCall(HumanData* from, HumanData* to)
{
    if (from == nullptr || to == nullptr || !from->IsPlayer() || to->IsStoppedWalk() || !from->IsView() ||
        !to->IsView() || from->IsWorkingMotion() || to->IsWorkingMotion() || from->IsDate() || to->IsDate() ||
        to->IsDungeon() || to->IsHide() || to->IsEvent()) {
        return false;
    }
    if (to->IsPlayer() && (WorldData::IsPauseWorld() || !to->IsManual())) {
        return false;
    }
    // A call already shown over the citizen is not repeated.
    Animal* actor = to->ViewObject();
    if (actor == nullptr || Animal::IsExistEffect(actor->TopTarget(), "ef_call")) {
        return false;
    }
    from->AddEffectToTop("ef_call");
    TalkData::AddEmotionEffect(to, 3, false);
    // Stopping the citizen also blocks further calls, because a stopped one is refused at the top.
    to->StopWalk();
    return true;
}

// Completes a basket or apple delivery for a citizen that has come close to its object but has not
// entered its zone. Other tags give false, so callers can pass any tag and carry on with the
// normal walk.
bool ActionData::rescuePomu(HumanData* me, WorldData::Tag tag)
{
    if (me == nullptr || !me->IsView()) {
        return false;
    }
    Animal* actor = me->ViewObject();
    const AnimalData::RemainTimer& goal = me->RemainGoal();
    // Time can stand in for distance: a citizen still 3.0 away counts as near once its timer
    // reaches 5.0, so a blocked path does not hold up the work for good.
    const bool near = goal.remain < 0.2f || goal.timer >= 5.0f;
    if (tag == WorldData::Tag::StockApple) {
        if (actor->IsStayZoneTag(WorldData::Tag::Fruit) && !actor->IsStayZoneTag(WorldData::Tag::Basket) &&
            !actor->IsStayZoneTag(WorldData::Tag::StockApple)) {
            return false;
        }
        // The hand item is removed only after the delivery succeeds, so a failed one leaves the
        // fruit with the citizen for another try. The next round then begins with fetching a
        // basket.
        if (tagContains(goal.goal.Get(), "StockApple") && near && FruitData::DeliveryFruit(me)) {
            me->RemoveHandItem(true);
            me->StartBasket();
            return true;
        }
        return false;
    }
    if (tag == WorldData::Tag::Basket) {
        // Inside the basket zone no help is needed, and the zone's ordinary handling is left to do
        // the work.
        if (actor->IsStayZoneTag(WorldData::Tag::Basket)) {
            return false;
        }
        if (tagContains(goal.goal.Get(), "Basket") && near && FruitData::GetBasket(me)) {
            me->StartFruit();
            return true;
        }
    }
    return false;
}

} // namespace kingdom
