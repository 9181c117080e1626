// HumanData: the talk partner, hunger, broken hearts, dates in progress, manual control and walking pace of a citizen.
#include "people/citizen/HumanData.h"

#include <vector>

#include "behaviour/AutoCollectionManager.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "field/actors/Human.h"
#include "field/Animal.h"
#include "society/CompanyData.h"
#include "society/HappyData.h"
#include "talk/TalkData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr int32_t BrokenHeartEmotion = 11;

} // namespace

// Zero stands for no partner. The other checks rely on this: canCollisionTalk and withGoHomeTalk
// read a non-zero id as a citizen who is already busy with somebody.
uint32_t HumanData::TalkWho() const
{
    return actionData ? actionData->TalkWho() : 0;
}

std::shared_ptr<AnimalData> HumanData::TalkYou() const
{
    return actionData ? actionData->TalkTarget() : nullptr;
}

// The test changes with the time of day. The whole morning and the first two koku of the afternoon
// use IsTalkHungry; later hours use IsTalkHungry7. Without a current date the method also falls
// through to IsTalkHungry7.
bool HumanData::IsTavernaHungry() const
{
    const GameDate* now = WorldData::Today();
    if (now != nullptr) {
        const GameDate::Hour hour = now->ValueHour();
        const GameDate::Koku koku = now->ValueKoku();
        if (hour == GameDate::Hour::Morning ||
            (hour == GameDate::Hour::Afternoon && (koku == GameDate::Koku::First || koku == GameDate::Koku::Second))) {
            return IsTalkHungry();
        }
    }
    return IsTalkHungry7();
}

void HumanData::incBrokenHeart()
{
    // The counter stops at 255 instead of wrapping to 0, and the record is marked changed only
    // when the number really moves. The loss of happiness and the emotion effect below still
    // happen for a heart already at 255.
    if (brokenHeart < 255) {
        ++brokenHeart;
        MarkChanged();
    }
    AddHappy(HappyData::Type::BrokenHeart);
    TalkData::AddEmotionEffect(this, BrokenHeartEmotion, WorldData::IsTalk());
}

void HumanData::BeginDateMarkLeader()
{
    SetFlag(humanFlags::DateLeader, true);
}

void HumanData::EndDateMarkLeader(uint32_t partner)
{
    // The flag goes down before ResetAction, so the action is reset on a citizen who no longer
    // counts as a date leader. afterDateMan then remembers the partner, and talkAfterDate reads it
    // to find who may be thanked for the date.
    SetFlag(humanFlags::DateLeader, false);
    ResetAction();
    afterDateMan = partner;
}

void HumanData::BeginDateMarkChaser()
{
    SetFlag(humanFlags::DateChaser, true);
    // Only the chaser gets an action of its own here; BeginDateMarkLeader leaves the leader's
    // action as it is. The target area is unknown because the chase is not tied to a place.
    setActionData(ActionData::ActionCode::DateChase, this, AreaName::unknown);
}

void HumanData::EndDateMarkChaser(uint32_t partner)
{
    SetFlag(humanFlags::DateChaser, false);
    ResetAction();
    afterDateMan = partner;
    // Adding the negative of the current points takes off exactly what has built up: with 40
    // points the call adds -40. EndDateMarkLeader has no such step.
    AddFatigue(-fatiguePoint, false);
}

void HumanData::ClearOutDungeon()
{
    // The partner of the last date and the mark of the closing talk are dropped together with the
    // dungeon mark. After this call talkAfterDate may run again for this citizen, and nobody finds
    // it any more as a partner of a finished date.
    afterDateMan = 0;
    SetFlag(humanFlags::OutDungeon, false);
    SetFlag(humanFlags::EndOfDateTalk, false);
}

namespace {

// A relation toward a citizen other than the player that was talked with today.
bool isTalkedCitizen(const FriendInfo& info)
{
    if (!info.IsExist() || (info.UserMark() & static_cast<uint16_t>(FriendInfo::masks::MaskTalk)) == 0) {
        return false;
    }
    const std::shared_ptr<AnimalData> you = info.Data();
    return you && you->IsHuman() && !you->IsPlayer();
}

} // namespace

void HumanData::ClearTodayTalkMarkRandom()
{
    if (IsPlayer() || !friendInfos) {
        return;
    }
    // An adult with room in its list first takes note of a living citizen other than the player,
    // drawn uniformly from the registry: a few rejecting draws (every area change comes here), and a
    // scan of the registry only when they all miss.
    if (IsAdult() && ListFriendsCount() < limitFriendCount() && WorldData::Companys()) {
        CompanyData& registry = *WorldData::Companys();
        const auto eligible = [this](const HumanData* other) {
            return other && other != this && !other->IsPlayer() && other->IsLiving();
        };
        std::shared_ptr<HumanData> met;
        for (int32_t draw = 0; draw < 8 && !met; ++draw) {
            std::shared_ptr<HumanData> other = registry.RandomHuman();
            if (!other) {
                break;
            }
            if (eligible(other.get())) {
                met = std::move(other);
            }
        }
        if (!met) {
            std::vector<std::shared_ptr<HumanData>> others;
            for (const auto& entry : registry.DictHumans()) {
                if (eligible(entry.second.get())) {
                    others.push_back(entry.second);
                }
            }
            if (!others.empty()) {
                met = others[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(others.size())))];
            }
        }
        if (met) {
            AddImpression(met.get(), 1);
        }
    }
    // The draws work on a copy, so entries can be struck out without touching the citizen's real
    // friend list.
    std::vector<FriendInfo> work = *friendInfos;
    for (int32_t i = 0; i < 8 && !work.empty(); ++i) {
        // The entry is copied out of the vector because the erase below would leave a reference
        // into it dangling.
        const FriendInfo pick = work[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(work.size())))];
        if (isTalkedCitizen(pick)) {
            ClearTodayTalkMark(pick.Data().get());
            return;
        }
        // A missed friend is struck out by id, so no draw is spent on it twice. With 20 different
        // friends and eight misses, 12 entries are left for the scan below.
        const uint32_t who = pick.Who();
        std::erase_if(work, [who](const FriendInfo& f) { return f.Who() == who; });
    }
    // An empty copy means that no drawn entry passed, or that there was nothing to draw from; the
    // scan then goes over the full list. Otherwise only the entries not drawn yet are looked at.
    // At most one talk mark is cleared per call, in either loop.
    const std::vector<FriendInfo>& scan = work.empty() ? *friendInfos : work;
    for (const FriendInfo& info : scan) {
        if (isTalkedCitizen(info)) {
            ClearTodayTalkMark(info.Data().get());
            return;
        }
    }
}

bool HumanData::IsHomeRestraint() const
{
    // This comes first, so inside such an area neither the Dangerously flag nor a baby holds the
    // citizen back.
    if (AreaData::IsFomosArea(NowArea())) {
        return false;
    }
    if (TestFlag(humanFlags::Dangerously)) {
        return true;
    }
    const GameDate* now = WorldData::Today();
    // The comparison uses the order of the Hour values: a citizen with a baby is held only in the
    // hours after Afternoon. Without a current date the baby does not restrain anyone.
    return TestFlag(humanFlags::HaveBaby) && now != nullptr && now->ValueHour() > GameDate::Hour::Afternoon;
}

bool HumanData::IsManual8142() const
{
    if (!isManualNormal()) {
        return false;
    }
    // Under normal manual control, a citizen with no action, a finished one or an unknown one
    // passes at once. Any other action passes only if AutoCollectionManager accepts it.
    if (!actionData || actionData->IsFinished() || actionData->IsUnknown()) {
        return true;
    }
    return AutoCollectionManager::TestAction(this);
}

bool HumanData::IsRunning() const
{
    if (IsArrivedThermae()) {
        return false;
    }
    // The player runs only while not steered by hand, and another citizen only as a child on a
    // FreeRandom action. Both groups must then pass the shared tests below, which end the run in
    // the target area and during a date.
    if (IsPlayer()) {
        if (IsManual()) {
            return false;
        }
    } else if (!IsChild() || ViewAction() != ActionData::ActionCode::FreeRandom) {
        return false;
    }
    if (actionData && actionData->TargetArea() == NowArea()) {
        return false;
    }
    if (IsDateLeader() || IsDateChaser()) {
        return false;
    }
    return !IsDeadViewPC();
}

} // namespace kingdom

namespace kingdom {

bool HumanData::canCollisionTalk(const HumanData* you) const
{
    if (!you || IsPlayer() || you->IsPlayer() || you == this) {
        return false;
    }
    // Both sides must meet the same conditions, so the loop tests each in turn: shown in the
    // world, not halted, in no event, on no date and without a talk partner.
    for (const HumanData* side : {this, you}) {
        if (!side->ViewObject() || side->IsStoppedWalk() || side->CurrentEvent() != ScheduleSystem::EventLabel::Unknown ||
            side->IsDate() || side->TalkWho() != 0) {
            return false;
        }
    }
    // Asked in both directions, since either citizen may hold the other as already talked to.
    return !IsAlreadyTalk(you, false) && !you->IsAlreadyTalk(this, false);
}

bool HumanData::CollisionTalk(HumanData* you)
{
    if (!canCollisionTalk(you)) {
        return false;
    }
    // Strangers talk only by day, and then on a coin flip.
    if (!TestOverFriend(you, FriendRank::Acquaintance)) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        // Missing save data or a missing date counts as day, so strangers are then left to the
        // coin flip alone.
        const bool night = info && info->Today() && info->Today()->IsNight();
        if (night || (EngineUtility::Random() & 1) != 0) {
            return false;
        }
    }
    // The talk changes friend lists and may start events, so it waits until the contacts of this
    // frame are walked; both sides are tested again then.
    std::weak_ptr<AnimalData> me = weak_from_this();
    // Weak pointers keep the delayed call from holding either citizen alive. If one is gone by
    // then, its pointer becomes null: a null speaker is caught by the test of from, a null
    // listener inside canCollisionTalk.
    std::weak_ptr<AnimalData> other = you->weak_from_this();
    ViewObject()->Invoke(
        [me, other] {
            const std::shared_ptr<AnimalData> a = me.lock();
            const std::shared_ptr<AnimalData> b = other.lock();
            HumanData* from = a ? a->GetHuman() : nullptr;
            HumanData* to = b ? b->GetHuman() : nullptr;
            if (from && from->canCollisionTalk(to)) {
                TalkData::SilentMode(from, to);
            }
        },
        0.0f);
    // True means that the talk was queued, not that it takes place; the second test inside the
    // callback may still drop it.
    return true;
}

void HumanData::StartHugBabyAction(HumanData* baby)
{
    if (!IsHugBabyActionFlag()) {
        return;
    }
    // The request is used up before the views are tested. If either of the two is out of view the
    // hug is dropped, and a later call does not catch up on it.
    SetIsHugBabyActionFlag(false);
    if (baby && IsView() && baby->IsView()) {
        if (Human* actor = HumanObject()) {
            actor->StartHugBabyAction(baby->HumanObject());
        }
    }
}

} // namespace kingdom
