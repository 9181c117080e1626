// TalkEffect: the effect table and its slots of relations, dates, children and events, the pending talk event, and the birth rules.
#include "talk/TalkEffect.h"

#include <algorithm>

#include "battle/MatchData.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "people/citizen/CoupleDate.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/being/NameData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Transform.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/CompanyTraveler.h"
#include "society/HappyData.h"
#include "society/KingData.h"
#include "talk/TalkCondition.h"
#include "talk/TalkData.h"
#include "ui/framework/root/RootServices.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Rank = FriendRank;
using Label = TalkEffect::EventLabel;

// A slot can be handed null or a being that is not a citizen. Both come out as null here, so a
// slot that needs citizens has a single null test to make for each side.
HumanData* effectCitizen(AnimalData* a) { return a && a->IsHuman() ? a->GetHuman() : nullptr; }

// Null on either side counts as not the player, so callers may pass unchecked pointers.
bool withPlayer(const AnimalData* a, const AnimalData* b) { return (a && a->IsPlayer()) || (b && b->IsPlayer()); }

void countAchievement(AchievementData::Condition what)
{
    if (const std::shared_ptr<AchievementData>& record = WorldData::Achievement()) {
        record->UpdateCount(what, 1);
    }
}

// The two are converted separately, so one of them can reach ExitDate as null when it is not a
// citizen.
void exitDate(AnimalData* spk, AnimalData* lsn) { TalkData::ExitDate(effectCitizen(spk), effectCitizen(lsn), true); }

// The change is asked for on the speaker's side alone. The expected present rank goes along with
// the new one, so each table entry names a single step, such as Friends to GoodFriend in slot 20.
void changeRank(AnimalData* spk, AnimalData* lsn, Rank now, Rank next)
{
    HumanData* s = effectCitizen(spk);
    HumanData* l = effectCitizen(lsn);
    if (s && l) {
        s->ChangeFriendRank(l, now, next);
    }
}

// Unlike changeRank, this passes just the rank to reach, not the rank the pair is supposed to have
// now.
void stepLove(AnimalData* spk, AnimalData* lsn, Rank next)
{
    HumanData* s = effectCitizen(spk);
    HumanData* l = effectCitizen(lsn);
    if (s && l) {
        s->StepupLove(l, next);
    }
}

// Each gets today's date with the other at this part of the day in the chaser's area.
void startDate(AnimalData* chaserMob, AnimalData* leaderMob, int32_t option)
{
    HumanData* chaser = effectCitizen(chaserMob);
    HumanData* leader = effectCitizen(leaderMob);
    const GameDate* now = WorldData::Today();
    if (!chaser || !leader || !now) {
        return;
    }
    // The option picks between two sets of conditions. From 1 upwards the pair need not be a
    // couple, but both must have no date today. At 0 or below they must already be a couple, and
    // today's dates are neither tested nor written.
    if (option >= 1) {
        if (chaser->TodayDate() || leader->TodayDate()) {
            return;
        }
        // The two records mirror each other: each holds the partner's id, while the hour and area
        // are the same. The area is the chaser's in both, so the pair agrees on one place even if
        // the leader stands elsewhere.
        const CoupleDate forChaser(leader->ManId(), now->ValueHour(), chaser->NowArea());
        const CoupleDate forLeader(chaser->ManId(), now->ValueHour(), chaser->NowArea());
        chaser->SetTodayDate(&forChaser);
        leader->SetTodayDate(&forLeader);
    } else {
        const auto dates = [](const HumanData* a, const HumanData* b) {
            const std::shared_ptr<HumanData> couple = a->GetActiveCouple();
            return couple && couple->ManId() == b->ManId();
        };
        // The couple must be mutual. If A has B as active couple but B has C, the second test
        // fails and nobody sets out.
        if (!dates(chaser, leader) || !dates(leader, chaser)) {
            return;
        }
        // The date achievement counts on this path alone, so a date started with option 1 or more
        // does not add to it.
        if (withPlayer(chaser, leader)) {
            countAchievement(AchievementData::Condition::Date);
        }
    }
    // Both have their role marked before the leader is sent off with the chaser. Which being takes
    // which role depends on the argument order: slots 2 and 43 pass the same pair in opposite
    // order.
    leader->BeginDateMarkLeader();
    chaser->BeginDateMarkChaser();
    leader->GoDateSpot(chaser, option);
}

// The event of the first place the speaker has arrived at, (listener, speaker).
void placeEvent(AnimalData* spk, AnimalData* lsn, std::initializer_list<std::pair<bool (AnimalData::*)() const, Label>> places)
{
    if (!spk) {
        return;
    }
    // List order decides when several tests hold, since the first match returns. If none holds,
    // makeEvent is not called and the pending event stays as it was.
    for (const auto& [arrived, label] : places) {
        if ((spk->*arrived)()) {
            TalkEffect::makeEvent(label, lsn, spk);
            return;
        }
    }
}

} // namespace

// The slots as the table calls them. S speaks, L listens, O is the option.
struct TalkEffectSlots {
    static void exeNone(AnimalData*, AnimalData*, int32_t) {}

    // Both must be free tomorrow, or nothing changes for either. This keeps one citizen from
    // holding a date whose partner is booked with somebody else.
    static void exeReservedDate(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        HumanData* l = effectCitizen(lsn);
        if (!s || !l || s->TomorrowDate() || l->TomorrowDate()) {
            return;
        }
        const AreaData::AreaList areas = AreaData::RendezvousAreas();
        if (areas.empty()) {
            return;
        }
        // The upper bound of RangeRandom is left out, so five areas give an index from 0 to 4. The
        // empty list has to be turned away first, because it has no valid index.
        const AreaName spot = areas[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(areas.size())))];
        const CoupleDate forS(l->ManId(), GameDate::Hour::Afternoon, spot);
        const CoupleDate forL(s->ManId(), GameDate::Hour::Afternoon, spot);
        s->SetTomorrowDate(&forS);
        l->SetTomorrowDate(&forL);
    }

    static void exeStartDate(AnimalData* spk, AnimalData* lsn, int32_t o) { startDate(spk, lsn, o); }
    // The arguments are swapped, so here the speaker leads and the listener follows. In
    // exeStartDate the listener leads.
    static void exeStartDateSpeaker(AnimalData* spk, AnimalData* lsn, int32_t o) { startDate(lsn, spk, o); }
    static void exeExitDate(AnimalData* spk, AnimalData* lsn, int32_t) { exitDate(spk, lsn); }

    // Here the speaker is the event's first owner and the listener the second. StartEvent hands
    // the owners on in that order, so the order matters to whatever plays the event.
    template <Label label> static void eventExit(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        TalkEffect::makeEvent(label, spk, lsn);
        exitDate(spk, lsn);
    }
    // Same steps as eventExit with the owners exchanged: the listener comes first, which is also
    // the order placeEvent uses.
    template <Label label> static void eventExitListener(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        TalkEffect::makeEvent(label, lsn, spk);
        exitDate(spk, lsn);
    }

    static void exeNewLover(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        HumanData* l = effectCitizen(lsn);
        if (s && l) {
            s->AddImpression(l, 100);
            s->SetLover(l);
        }
    }
    static void exeStepupLove2(AnimalData* s, AnimalData* l, int32_t) { stepLove(s, l, Rank::HandLover); }
    static void exeStepupLove3(AnimalData* s, AnimalData* l, int32_t) { stepLove(s, l, Rank::KissLover); }
    static void exeStepupLove4(AnimalData* s, AnimalData* l, int32_t) { stepLove(s, l, Rank::OldLover); }

    // The speaker may be any being, but the listener has to be a citizen. Neither sex is tested
    // here.
    static void exeMarriage(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* l = effectCitizen(lsn);
        if (spk && l) {
            spk->SetHusband(l, true);
        }
    }

    // The gain is uneven: the speaker's opinion of the listener rises by 10000, the listener's of
    // the speaker by 5000. Execute then adds its usual 1 to both.
    static void exeLikeImpression(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        if (spk && lsn) {
            spk->AddImpression(lsn, 10000);
            lsn->AddImpression(spk, 5000);
        }
    }

    // The date ends whether or not the proposal leads to a booking, since OpenProposePanel reports
    // no result.
    static void exeChallengeEngage(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        TalkEffect::OpenProposePanel(spk, lsn);
        exitDate(spk, lsn);
    }

    static void exeSwapPC(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        // The swap is offered only if the player speaks to a citizen. In every other case next is
        // null and the talk panel stays open.
        if (HumanData* next = spk && spk->IsPlayer() ? effectCitizen(lsn) : nullptr) {
            if (RootServices* root = RootServices::FindAreaRoot()) {
                root->AddSwapPlayerPanel(RootServices::SwapPlayerMode::Talk, WorldData::FindHuman(next->ManId()));
            }
            TalkEffect::closeTalkPanel();
        }
    }

    template <Rank now, Rank next> static void exeChangeFriend(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        changeRank(spk, lsn, now, next);
    }

    // The two calls are not symmetric: the speaker's passes false and the listener's true.
    // exeGoodByeLove passes true for both, so the two slots cannot be exchanged freely.
    static void exeChangeFriend5(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        HumanData* l = effectCitizen(lsn);
        if (s && l) {
            s->Lover2Friend(l, false);
            l->Lover2Friend(s, true);
        }
    }

    static void exeMoveCopy(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        if (!spk || !lsn) {
            return;
        }
        const AreaName goal = lsn->GoalArea();
        // A speaker already standing in the listener's goal area, or already heading there, is
        // left alone, so its present move is not started afresh.
        if (goal != spk->NowArea() && goal != spk->GoalArea()) {
            spk->StartFreeMove(goal);
        }
    }

    // This changes the speaker's opinion alone. With Execute's extra point, slot 44 adds 10 and
    // then 1, while slot 45 takes away 10 and then adds 1.
    template <int32_t amount> static void exeImpression(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        if (spk && lsn) {
            spk->AddImpression(lsn, amount);
        }
    }

    // The report is a template argument, so slots 52 to 54 share this body. Both sides call it
    // about each other and the returned bool is dropped; the calls count for what they do, not for
    // their answer.
    template <bool (HumanData::*report)(const AnimalData*, bool)>
    static void exeReport(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        HumanData* l = effectCitizen(lsn);
        if (s && l) {
            (s->*report)(l, false);
            (l->*report)(s, false);
        }
    }

    static void exeInheritStrikerEvent(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        // Plain eventExit makes its event for any two beings. This test first makes sure that both
        // are citizens, and otherwise neither the event nor the end of the date happens.
        if (effectCitizen(spk) && effectCitizen(lsn)) {
            eventExit<Label::NextStriker>(spk, lsn, o);
        }
    }

    static void exeWantMarry(AnimalData* spk, AnimalData*, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        // The wish is set only for a citizen whom the temple company lists as a slave. A missing
        // company or temple leaves the flag untouched.
        if (s && companys && companys->Temples && companys->Temples->IsSlave(s->ManId())) {
            s->SetIsWantMarryFlag(true);
        }
    }

    static void exeUpHappy20(AnimalData* spk, AnimalData*, int32_t)
    {
        if (spk) {
            spk->AddHappy(HappyData::Type::Talk60up);
        }
    }

    static void exeUpHungry(AnimalData* spk, AnimalData*, int32_t)
    {
        if (spk) {
            spk->IncHungry();
        }
    }

    static void exeBadSmell(AnimalData* spk, AnimalData*, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        // The draw runs from 0 to 159 and the values 0 to 9 succeed: 10 in 160, or 1 in 16.
        if (s && EngineUtility::RangeRandom(0, 160) <= 9) {
            s->SetBadSmell();
        }
    }

    static void exeCancelDateReserve(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        HumanData* l = effectCitizen(lsn);
        // A date already under way on either side blocks the cancelling for both. Otherwise
        // today's record is cleared on both sides together, so neither keeps a date with a partner
        // who has dropped it.
        if (!s || !l || s->IsDate() || l->IsDate()) {
            return;
        }
        s->SetTodayDate(nullptr);
        l->SetTodayDate(nullptr);
    }

    // Both pay the full price, it is not shared: a price of 100 takes 200 from the pair.
    template <int32_t price> static void exePayAll(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        HumanData* l = effectCitizen(lsn);
        if (s && l) {
            s->AddMoney(-price);
            l->AddMoney(-price);
        }
    }

    // The two halves are independent. Any speaker has its marks cleared, and a citizen listener
    // has its cache cleaned even when there is no speaker.
    static void exeClearIntroduce(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        if (spk) {
            spk->ClearIntroduceMarks();
        }
        if (HumanData* l = effectCitizen(lsn)) {
            l->CleanIntroduceCache();
        }
    }

    static void exeGoIntroduce(AnimalData* spk, AnimalData*, int32_t)
    {
        if (!spk) {
            return;
        }
        const FriendInfo introduce = spk->FindIntroduce();
        if (introduce.IsExist()) {
            // The introduction holds an id, not a being, so the being is looked up now. If it is
            // no longer found, the speaker simply stays.
            if (const std::shared_ptr<AnimalData> to = WorldData::FindAnimal(introduce.Who())) {
                spk->StartTalkMove(to.get());
            }
        }
    }

    // The end of the date and the speaker's kiss count do not depend on the place: both happen
    // even if none of the listed places has been reached and no event was made.
    static void exeLoverEvent(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        placeEvent(spk, lsn,
                   {{&AnimalData::IsArrivedRanch, Label::LoverDate01}, {&AnimalData::IsArrivedStoneBridge, Label::LoverDate02},
                    {&AnimalData::IsArrivedTavern, Label::LoverDate03}, {&AnimalData::IsArrivedWaterFall, Label::LoverDate04},
                    {&AnimalData::IsArrivedHugerock, Label::LoverDate05}, {&AnimalData::IsArrivedThermae, Label::LoverDate06},
                    {&AnimalData::IsArrivedToweroffortune, Label::LoverDate07},
                    {&AnimalData::IsArrivedAtriumGarden, Label::LoverDate08}});
        exitDate(spk, lsn);
        TalkEffect::incKissCount(spk);
    }

    // Used where the event does not depend on a place. Slot 75 makes the same LoverDate10 as slot
    // 12, but with the listener as first owner and with the speaker's kiss counted.
    template <Label label> static void eventExitKiss(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        TalkEffect::makeEvent(label, lsn, spk);
        exitDate(spk, lsn);
        TalkEffect::incKissCount(spk);
    }

    // The best friends' outing costs 75 a head: the speaker first makes up what the listener
    // lacks; nobody pays more than it holds.
    static void exeBestFriendEvent(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        constexpr int32_t share = 75;
        HumanData* s = effectCitizen(spk);
        HumanData* l = effectCitizen(lsn);
        if (s && l) {
            // With 200 held by the speaker and 50 by the listener, the shortfall is 25. The
            // speaker drops to 175 and the listener rises to 75; then both pay 75, leaving 100 and
            // 0. If the speaker holds just 10, help is 10, the listener pays 60 and the speaker
            // nothing.
            const int32_t shortfall = std::max(0, share - l->Money());
            const int32_t help = std::min(shortfall, s->Money());
            s->AddMoney(-help);
            l->AddMoney(help);
            // The payments read Money again after the help has moved. Using the amounts from
            // before would charge the listener too little and could charge the speaker money it
            // has given away.
            l->AddMoney(-std::min(share, l->Money()));
            s->AddMoney(-std::min(share, s->Money()));
        }
        eventExitListener<Label::PlayFriend>(spk, lsn, o);
    }

    static void exeChildEvent(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        placeEvent(spk, lsn,
                   {{&AnimalData::IsArrivedRanch, Label::ChildDate}, {&AnimalData::IsArrivedSchool, Label::ChildDate2},
                    {&AnimalData::IsArrivedClassroom, Label::ChildDate3}});
        exitDate(spk, lsn);
    }

    // For the case where the parent speaks. The labels for the waterfall and the thermae differ
    // from those in exeOyakoEventKo, while the tavern gives Drink2 in both.
    static void exeOyakoEventOya(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        placeEvent(spk, lsn,
                   {{&AnimalData::IsArrivedWaterFall, Label::ParentDate1}, {&AnimalData::IsArrivedThermae, Label::ParentDate3},
                    {&AnimalData::IsArrivedTavern, Label::Drink2}});
        exitDate(spk, lsn);
    }

    static void exeOyakoEventKo(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        placeEvent(spk, lsn,
                   {{&AnimalData::IsArrivedWaterFall, Label::ParentDate2}, {&AnimalData::IsArrivedThermae, Label::ParentDate4},
                    {&AnimalData::IsArrivedTavern, Label::Drink2}});
        exitDate(spk, lsn);
    }

    static void exeCountKiss(AnimalData* spk, AnimalData*, int32_t) { TalkEffect::incKissCount(spk); }

    static void exeClearDungeonExitMark(AnimalData*, AnimalData* lsn, int32_t)
    {
        if (HumanData* l = effectCitizen(lsn)) {
            l->ClearOutDungeon();
        }
    }

    // The flag goes to the adult, whichever of the two is speaking. Two adults, or a pair without
    // a baby, change nothing.
    static void exeHugBaby(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        HumanData* l = effectCitizen(lsn);
        if (!s || !l) {
            return;
        }
        if (s->IsAdult() && l->IsBaby()) {
            s->SetIsHugBabyActionFlag(true);
        } else if (l->IsAdult() && s->IsBaby()) {
            l->SetIsHugBabyActionFlag(true);
        }
    }

    // The listener plays no part: the lover is taken from the speaker's own record and may be
    // somebody else. An engaged pair is kept, so this slot does not undo what OpenProposePanel has
    // set up.
    static void exeGoodByeLove(AnimalData* spk, AnimalData*, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        if (!s || !s->IsAdult()) {
            return;
        }
        const std::shared_ptr<HumanData> lover = s->GetLover();
        if (lover && !s->IsFiance(lover.get())) {
            s->Lover2Friend(lover.get(), true);
            lover->Lover2Friend(s, true);
        }
    }

    static void exeResetImpression0(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        if (spk) {
            spk->ResetImpression(lsn);
        }
    }

    static void exeYouGetupBed(AnimalData*, AnimalData* lsn, int32_t)
    {
        HumanData* l = effectCitizen(lsn);
        if (!l) {
            return;
        }
        // A listener on screen gets up through its actor, at the spot where it already is. Without
        // an actor there is nothing to animate, so the idle state is set directly. ResetAction
        // follows in both cases.
        if (Animal* actor = l->IsView() ? l->ViewObject() : nullptr) {
            actor->GetUp(actor->GetTransform().Position());
        } else {
            l->SetIdle(AnimalData::IdleCode::Standing);
        }
        l->ResetAction();
    }

    static void exeChangePeople(AnimalData* spk, AnimalData*, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        // The player and citizens who are not travellers are left out, and the traveller company
        // is needed for the new life. Testing all this first avoids marking someone as new without
        // setting up that life.
        if (!s || s->IsPlayer() || !s->IsTraveler() || !companys || !companys->Traveler) {
            return;
        }
        s->SetIsNewPeople(true);
        companys->Traveler->SetupDefaultLife(WorldData::FindHuman(s->ManId()));
    }

    static void exeInheritStrikerFunc(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = effectCitizen(spk);
        HumanData* l = effectCitizen(lsn);
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        if (!s || !l || !companys || !companys->Strikers) {
            return;
        }
        const std::shared_ptr<HumanData> heir = WorldData::FindHuman(l->ManId());
        // A patriarch names a successor, while a successor hands the place on to the listener. The
        // patriarch test comes first, and a speaker who is neither changes nothing.
        if (companys->Strikers->IsPatriarch(s)) {
            companys->Strikers->SetNewSuccessor(s, heir);
        } else if (companys->Strikers->IsSuccessor(s)) {
            companys->Strikers->ChangeSuccessor(s, heir);
        }
    }

    // Another slot of the table, as a step of this one.
    static void runSlot(int32_t code, AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        // The slot is called directly, not through Execute, so the abort and save flags are not
        // reset and the extra point of impression is not given twice. The code is not range
        // checked here: callers must pass one below TableLength. An empty slot does nothing.
        if (const TalkEffect::funcDelegate slot = TalkEffect::funcTables()[static_cast<size_t>(code)]) {
            slot(spk, lsn, o);
        }
    }
    // The hug comes first and the second slot runs whether or not a hug was possible.
    template <int32_t then> static void exeHugThen(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        exeHugBaby(spk, lsn, o);
        runSlot(then, spk, lsn, o);
    }
    static void exeGiveGift(AnimalData* spk, AnimalData* lsn, int32_t o) { runSlot(29, spk, lsn, o); }

    // Execute clears this flag before the slot and returns it afterwards, which is how the abort
    // reaches the caller.
    static void exeAbortTalk(AnimalData*, AnimalData*, int32_t) { TalkEffect::isAborted = true; }
};

// The table is built once, on the first call, and shared from then on. Entries that nobody sets
// stay null, which IsBuiltSlot reports as not built and Execute passes over.
const std::array<TalkEffect::funcDelegate, TalkEffect::TableLength>& TalkEffect::funcTables()
{
    using S = TalkEffectSlots;
    static const std::array<funcDelegate, TableLength> table = [] {
        std::array<funcDelegate, TableLength> t{};
        t[0] = &S::exeNone;
        t[1] = &S::exeReservedDate;
        t[2] = &S::exeStartDate;
        t[3] = &S::exeExitDate;
        t[4] = &S::eventExit<Label::NewPriestMaster>;
        t[5] = &S::eventExit<Label::NewMikoMaster>;
        t[6] = &S::eventExit<Label::NewPriestSlave>;
        t[7] = &S::eventExit<Label::NewMikoSlave>;
        t[8] = &S::exeNewLover;
        t[9] = &S::exeStepupLove2;
        t[10] = &S::exeStepupLove3;
        t[11] = &S::exeStepupLove4;
        t[12] = &S::eventExit<Label::LoverDate10>;
        t[13] = &S::exeMarriage;
        t[14] = &TalkEffect::exeMakeChild;
        t[15] = &S::exeLikeImpression;
        t[16] = &S::exeChallengeEngage;
        t[17] = &S::exeSwapPC;
        t[18] = &TalkEffect::exeBattle;
        t[19] = &S::exeChangeFriend<Rank::Acquaintance, Rank::Friends>;
        t[20] = &S::exeChangeFriend<Rank::Friends, Rank::GoodFriend>;
        t[21] = &S::exeChangeFriend<Rank::GoodFriend, Rank::BestFriend>;
        t[22] = &S::exeChangeFriend<Rank::BestFriend, Rank::GoodFriend>;
        t[23] = &S::exeChangeFriend5;
        t[24] = &S::exeChangeFriend<Rank::Acquaintance, Rank::DontLike>;
        t[25] = &S::exeChangeFriend<Rank::DontLike, Rank::Disagreeable>;
        t[26] = &S::exeChangeFriend<Rank::Disagreeable, Rank::Rival>;
        t[33] = &S::exeMoveCopy;
        // An entry that does nothing is not the same as an empty one: slots 0 and 35 count as
        // built, so shipped talk lines may name them and still pass the consistency test.
        t[35] = &S::exeNone;
        t[43] = &S::exeStartDateSpeaker;
        t[44] = &S::exeImpression<10>;
        t[45] = &S::exeImpression<-10>;
        t[46] = &S::exeImpression<50>;
        t[47] = &S::exeImpression<-50>;
        t[52] = &S::exeReport<&HumanData::IsAlreadyReportPregnancy>;
        t[53] = &S::exeReport<&HumanData::IsAlreadyReportBorn5>;
        t[54] = &S::exeReport<&HumanData::IsAlreadyReportKitoku5>;
        t[55] = &S::exeInheritStrikerEvent;
        t[58] = &S::exeChangePeople;
        t[59] = &S::exeWantMarry;
        t[60] = &S::exeUpHappy20;
        t[61] = &S::exeUpHungry;
        t[62] = &S::exeBadSmell;
        t[66] = &S::exeCancelDateReserve;
        t[67] = &S::exePayAll<TalkData::GoldArena>;
        t[68] = &S::exePayAll<TalkData::GoldTraining>;
        t[69] = &S::exeGoIntroduce;
        t[71] = &S::exeClearIntroduce;
        t[72] = &S::exeInheritStrikerFunc;
        t[73] = &S::exeLoverEvent;
        t[74] = &S::eventExitKiss<Label::LoverDate09>;
        t[75] = &S::eventExitKiss<Label::LoverDate10>;
        t[76] = &S::exeBestFriendEvent;
        t[77] = &S::eventExitListener<Label::Drink>;
        t[78] = &S::exeChildEvent;
        t[79] = &S::exeOyakoEventOya;
        t[80] = &S::exeOyakoEventKo;
        t[81] = &S::exeCountKiss;
        t[83] = &S::exeClearDungeonExitMark;
        t[84] = &S::exeHugBaby;
        t[85] = &S::exeHugThen<49>;
        t[86] = &S::exeHugThen<50>;
        t[87] = &S::exeGiveGift;
        t[95] = &S::exeChangeFriend<Rank::GoodFriend, Rank::Friends>;
        t[96] = &S::exeChangeFriend<Rank::Friends, Rank::Acquaintance>;
        t[98] = &S::exeGoodByeLove;
        t[99] = &S::exeResetImpression0;
        t[120] = &S::exeYouGetupBed;
        t[127] = &S::eventExitListener<Label::TeaTime>;
        t[129] = &S::exeAbortTalk;
        // Slots 29, 49 and 50, which exeGiveGift and exeHugThen run as a second step, are not set
        // in the list above; this call is the last chance to fill them.
        fillItemSlots(t);
        return t;
    }();
    return table;
}

bool TalkEffect::IsBuiltSlot(int32_t code)
{
    return code >= 0 && code < TableLength && funcTables()[static_cast<size_t>(code)] != nullptr;
}

// Returns true when the slot aborted the talk. A code out of range and a talk of the player during
// skipping both return false without any effect, not even the point of impression.
bool TalkEffect::Execute(int32_t code, AnimalData* speaker, AnimalData* listener, int32_t option)
{
    if (code < 0 || code >= TableLength) {
        return false;
    }
    const bool player = withPlayer(speaker, listener);
    if (WorldData::IsSkipping() && player) {
        return false;
    }
    // The flags are shared by all talks, so they are cleared before the slot runs. Otherwise an
    // abort from an earlier talk would be returned again.
    isAborted = false;
    saveFlag = false;
    if (const funcDelegate slot = funcTables()[static_cast<size_t>(code)]) {
        slot(speaker, listener, option);
    }
    // Talking itself brings the two closer, by 1 each way. This holds for empty slots too, and for
    // slots that have just lowered the impression.
    if (speaker && listener) {
        speaker->AddImpression(listener, 1);
        listener->AddImpression(speaker, 1);
    }
    if (saveFlag && player) {
        WorldData::SetDisableSimleSavePC();
        WorldData::SavePC(true, false);
    }
    return isAborted;
}

// ---- The pending talk event ----

void TalkEffect::makeEvent(EventLabel evtLabel, AnimalData* owner1, AnimalData* owner2)
{
    // There is one pending event, so a second call replaces the first. The owners are held weakly:
    // a waiting event keeps nobody alive, and a null owner leaves an empty pointer that makes
    // isMakeEvent false.
    eventLabel = evtLabel;
    eventOwner1 = owner1 ? owner1->weak_from_this() : std::weak_ptr<AnimalData>();
    eventOwner2 = owner2 ? owner2->weak_from_this() : std::weak_ptr<AnimalData>();
}

bool TalkEffect::isMakeEvent() { return eventLabel != EventLabel::Unknown && !eventOwner1.expired() && !eventOwner2.expired(); }

void TalkEffect::clearEvent()
{
    eventLabel = EventLabel::Unknown;
    eventOwner1.reset();
    eventOwner2.reset();
}

void TalkEffect::StartEvent()
{
    // An event that lost an owner is cleared as well, so that its label does not linger.
    if (!isMakeEvent()) {
        clearEvent();
        return;
    }
    // Label and owners are copied out before clearEvent wipes them. The locked pointers keep both
    // beings alive to the end, and an event made while this one plays is not erased by it.
    const EventLabel label = eventLabel;
    const std::shared_ptr<AnimalData> owner1 = eventOwner1.lock();
    const std::shared_ptr<AnimalData> owner2 = eventOwner2.lock();
    clearEvent();
    GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    const GameDate* now = WorldData::Today();
    AreaController* controller = AreaController::Instance();
    // A visible scene needs a day on which the game has started, the player as one owner, at least
    // one active owner and an area controller. Everything else runs silently through the schedule.
    const bool scene = now && !now->IsBeforeStart() && (owner1->IsActive() || owner2->IsActive()) &&
                       withPlayer(owner1.get(), owner2.get()) && controller;
    if (scene) {
        const std::optional<std::string> prefab = schedule ? schedule->GetPrefabName(label) : std::nullopt;
        controller->MakeEvent(prefab.value_or(""), std::dynamic_pointer_cast<HumanData>(owner1),
                              std::dynamic_pointer_cast<HumanData>(owner2));
        return;
    }
    if (schedule) {
        // The owners are stored under the label's name before SilentEvent runs, because
        // SilentEvent itself receives nothing but the label.
        schedule->AddTalkEventArg(std::string(EnumUtility::GetName(label)), owner1, owner2);
        schedule->SilentEvent(label);
    }
}

void TalkEffect::closeTalkPanel()
{
    if (RootServices* root = RootServices::FindAreaRoot()) {
        root->RemoveTalkPanel();
    }
}

void TalkEffect::incKissCount(AnimalData* mob)
{
    if (HumanData* man = effectCitizen(mob)) {
        man->IncCountKiss();
    }
}

void TalkEffect::OpenProposePanel(AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = effectCitizen(spk);
    HumanData* l = effectCitizen(lsn);
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    if (!s || !l || !weddings) {
        return;
    }
    const std::shared_ptr<WeddingData::Info> booking = weddings->SetWedding(s, l);
    if (!booking) {
        return;
    }
    // The two are engaged before any panel shows the booking; a failed engagement cancels it.
    if (!s->SetFiance(l)) {
        // CancelWedding takes the man first, whereas SetWedding was given speaker and listener. If
        // the speaker is a woman, the two are therefore exchanged here.
        HumanData* male = s->IsMale() ? s : l;
        weddings->CancelWedding(male, male == s ? l : s);
        return;
    }
    if (s->IsPlayer() || l->IsPlayer()) {
        if (RootServices* root = RootServices::FindAreaRoot()) {
            root->AddWeddingReservationPanel(nullptr);
        }
    }
}

// ---- Children and battles ----

int32_t TalkEffect::MakeChildChance(const HumanData* mama, const HumanData* papa, bool player)
{
    // Gives the chance in thousandths. Both parents must be non-null, as they are read without a
    // test; exeMakeChild sees to that.
    const std::shared_ptr<FamilyData> family = mama->Profile() ? mama->Profile()->accessFamily() : nullptr;
    const int32_t b = family ? family->CountChildren() : 0;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const int32_t babies = companys ? companys->BabyCount() : 0;
    // Up to 9 babies use the first column, 10 to 16 the second, 17 or more the third. With one
    // child so far, 12 babies and no player, the table gives 150, and an old parent halves it to
    // 75.
    const int32_t column = babies < 10 ? 0 : (babies <= 16 ? 1 : 2);
    // Rows by children so far, columns by the kingdom's babies; with / without the player.
    static constexpr int32_t table[3][3][2] = {
        {{800, 400}, {600, 300}, {400, 200}},
        {{600, 300}, {300, 150}, {200, 0}},
        {{400, 200}, {200, 0}, {100, 0}},
    };
    if (b >= 6) {
        return 0;
    }
    const int32_t row = b == 0 ? 0 : (b == 1 ? 1 : 2);
    int32_t chance = table[row][column][player ? 0 : 1];
    const bool old = mama->IsOld() || papa->IsOld();
    // For a first child, a royal parent or a mother from a striker home makes success certain,
    // whatever the table says. From the second child on, this no longer helps.
    if (row == 0) {
        if (mama->IsRoyal() || papa->IsRoyal() || mama->IsStrikerHome()) {
            chance = 1000;
        }
    } else if (row == 1) {
        if (old) {
            chance /= 2;
        }
    } else if (mama->IsPrime() || papa->IsPrime()) {
        chance /= 2;
    } else if (old) {
        chance = 0;
    }
    return chance;
}

void TalkEffect::exeMakeChild(AnimalData* spk, AnimalData* lsn, int32_t)
{
    HumanData* s = effectCitizen(spk);
    HumanData* l = effectCitizen(lsn);
    if (!s || !l || !s->IsAdult() || !l->IsAdult()) {
        return;
    }
    // The listener is tried first, so if both are women the listener becomes the mother. Two men
    // end the slot here.
    HumanData* mama = l->IsFemale() ? l : (s->IsFemale() ? s : nullptr);
    if (mama == nullptr) {
        return;
    }
    HumanData* papa = mama == l ? s : l;
    const bool player = withPlayer(s, l);
    // The hearts appear before any test of fertility or luck, so the player sees them even when no
    // child comes of it.
    if (RootServices* root = player ? RootServices::FindAreaRoot() : nullptr) {
        root->CreateTalkParticle(RootServices::TalkParticleType::HeartRanbuParticle);
    }
    if (TestInfertility(mama, false)) {
        return;
    }
    const GameDate* now = WorldData::Today();
    // The player may try at any hour, and the try is counted before the draw, so a failed one
    // counts too. Other couples can succeed only at night.
    if (player) {
        if (!WorldData::IsMakingInitialData()) {
            countAchievement(AchievementData::Condition::Make);
        }
    } else if (!now || !now->IsNight()) {
        return;
    }
    // The draw runs from 0 to 999, so a chance of 1000 cannot fail and a chance of 0 cannot
    // succeed.
    if (EngineUtility::RangeRandom(0, 1000) >= MakeChildChance(mama, papa, player)) {
        return;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return;
    }
    const ProfileData::SexCode sex = info->NextBabySex();
    const std::optional<std::string> name = NameData::Name(sex);
    const std::shared_ptr<HumanData> mother = WorldData::FindHuman(mama->ManId());
    const std::shared_ptr<HumanData> baby = mother ? WorldData::CreateBaby(mother, name.value_or(""), sex, false) : nullptr;
    if (baby) {
        // Recording the baby closes the day for everyone: TestInfertility turns all mothers away
        // while TodayBaby is not 0.
        info->SetTodayBaby(baby->ManId());
    }
}

void TalkEffect::exeBattle(AnimalData* spk, AnimalData* lsn, int32_t)
{
    HumanData* s = effectCitizen(spk);
    HumanData* l = effectCitizen(lsn);
    if (!s || !l) {
        return;
    }
    exitDate(s, l);
    for (HumanData* side : {s, l}) {
        // Each side gains 70 percent of its own maximum. The multiplication has to come first,
        // since 7 / 10 alone is 0 in whole numbers.
        side->AddFatigue(side->MaxFatigue() * 7 / 10, false);
    }
    // Without the player no battle is staged: both gain 200 experience and the slot ends, leaving
    // the panel and the save alone.
    if (!withPlayer(s, l)) {
        s->AddAllParamExpFromWeapon(200);
        l->AddAllParamExpFromWeapon(200);
        return;
    }
    if (AreaController* controller = AreaController::Instance()) {
        controller->CreateBattle(MatchData::Group::FreeBattle, s, l, 0);
    }
    closeTalkPanel();
    WorldData::SavePC(false, true);
}

// ---- Birth rules ----

bool TalkEffect::TestLastChild(const HumanData* mama)
{
    if (mama == nullptr) {
        return false;
    }
    const std::shared_ptr<ProfileData> profile = mama->Profile();
    // True means that the last child is no obstacle. That covers an unmarried mother, one with no
    // last child and, below, a child who is no longer found. A null mother gives false.
    if (!profile || !profile->IsMarriaged() || profile->LastChild() == 0) {
        return true;
    }
    const std::shared_ptr<HumanData> last = WorldData::FindHuman(profile->LastChild());
    if (!last) {
        return true;
    }
    return last->Age() > 0 && !last->IsFetus() && !last->IsBaby();
}

// True when the being is a fetus or baby living in the same home area as the first argument.
// Anything that is not human gives false, and enemies from PvP are not counted.
bool TalkEffect::pregnantCheckerBaby(const HumanData* chkHome, const AnimalData* chkMan)
{
    const HumanData* man = chkMan ? chkMan->GetHuman() : nullptr;
    return chkHome && man && !man->IsEnemyPvP() && AreaNameExt::IsEqual(man->HomeArea(), chkHome->HomeArea()) &&
           (man->IsFetus() || man->IsBaby());
}

// Keeps the king's and the prince's couples from having small children at the same time while they
// share a home. True means there is no such conflict, as when one of the two is missing or they
// live apart.
bool TalkEffect::pregnantCheckerRoyal(const HumanData* mama, const HumanData* papa)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const KingData* kings = info ? info->KingData().get() : nullptr;
    const std::shared_ptr<HumanData> king = kings ? kings->Data() : nullptr;
    const std::shared_ptr<HumanData> prince = kings ? kings->PrinceData() : nullptr;
    if (!king || !prince || king->HomeArea() != prince->HomeArea()) {
        return true;
    }
    const auto is = [](const HumanData* a, const std::shared_ptr<HumanData>& b) {
        return a && a->ManId() == b->ManId();
    };
    const HumanData* tested = nullptr;
    // The one to test is the other royal: if a parent is the prince, the king is examined, and the
    // reverse. Couples with neither of them pass.
    if (is(mama, prince) || is(papa, prince)) {
        tested = king.get();
    } else if (is(mama, king) || is(papa, king)) {
        tested = prince.get();
    } else {
        return true;
    }
    if (tested->IsPregnancy()) {
        return false;
    }
    // A man is not pregnant himself, so his spouse is asked as well. GetHusband returns the
    // partner of a man too.
    if (tested->IsMale()) {
        const std::shared_ptr<HumanData> spouse = tested->GetHusband();
        if (spouse && spouse->IsPregnancy()) {
            return false;
        }
    }
    return TestLastChild(tested);
}

// True means no child is possible. With disableLifeCheck the TestMakeBabyLife test is left out,
// while all the others still apply.
bool TalkEffect::TestInfertility(const HumanData* mama, bool disableLifeCheck)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (mama == nullptr || !mama->IsFemale() || !mama->IsAdult() || mama->IsPregnancy() ||
        (info && info->TodayBaby() != 0)) {
        return true;
    }
    const std::shared_ptr<HumanData> husband = mama->GetHusband();
    if (!husband || (!disableLifeCheck && !WorldData::TestMakeBabyLife(mama))) {
        return true;
    }
    const bool withPlayer = mama->IsPlayer() || husband->IsPlayer();
    int32_t limit = 0;
    // With 8 or more free houses the limit is 6 children, or 2 if either parent is old. With
    // fewer, the player's family may have 2 and others none: at 7 free houses a childless couple
    // has 0 >= 0 and is refused.
    if (WorldData::CountFreeHouseNormal() >= 8) {
        limit = mama->IsOld() || husband->IsOld() ? 2 : 6;
    } else {
        limit = withPlayer ? 2 : 0;
    }
    const std::shared_ptr<FamilyData> family = mama->Profile() ? mama->Profile()->accessFamily() : nullptr;
    const int32_t children = family ? family->CountChildren() : 0;
    if (children >= limit) {
        return true;
    }
    if (!TestLastChild(mama) || !pregnantCheckerRoyal(mama, husband.get())) {
        return true;
    }
    // In royal, striker and residence homes a fetus or baby of any parent blocks the next one. The
    // search goes through all beings, so it comes last, after the cheaper tests.
    if (mama->Company() == HumanData::Group::Royal || mama->Company() == HumanData::Group::Striker ||
        AreaData::GetHomeKeyword(mama->HomeArea()) == AreaData::HomeCategory::Residence) {
        for (const auto& [id, being] : WorldData::DictAnimals()) {
            if (pregnantCheckerBaby(mama, being.get())) {
                return true;
            }
        }
    }
    return false;
}

} // namespace kingdom
