// TalkData: one conversation: the opener and answer searches, the weighted choice, speaking a line, the silent talk in the field and the end of a talk.
#include "talk/TalkData.h"

#include <algorithm>

#include "behaviour/ActionData.h"
#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "platform/engine/Transform.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "talk/TalkCondition.h"
#include "talk/TalkEffect.h"
#include "ui/framework/TutorialData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr uint32_t MilkBottle = 4300;
constexpr int32_t SilentIcon = 13;

// Null for no being as well as for one that is not human, so callers need a single test.
HumanData* flowCitizen(AnimalData* a) { return a && a->IsHuman() ? a->GetHuman() : nullptr; }

// Walks ids in order, keeping those whose conditions hold for ctx; a priority line alone ends the
// walk. limit 0 keeps every candidate.
std::vector<int32_t> gather(const std::vector<int32_t>& ids, TalkCondition& ctx, size_t limit)
{
    // The total is appended last, so the result is never empty and a size of 1 means no candidate.
    // Ids 7 and 8 with priorities 2 and 5 give {7, 8, 7}.
    std::vector<int32_t> list;
    int32_t total = 0;
    for (const int32_t id : ids) {
        const TalkData::msgData* m = TalkData::getTalkData(id);
        // An id without a line is passed over just like a line whose conditions fail.
        if (m == nullptr || !ctx.IsConditions(m->CheckId())) {
            continue;
        }
        if (m->IsPriority()) {
            list.assign(1, id);
            total = m->Priority();
            break;
        }
        list.push_back(id);
        total += m->Priority();
        // The limit counts accepted candidates, not ids tried. Once it is reached, a priority line
        // further back is no longer seen.
        if (limit != 0 && list.size() >= limit) {
            break;
        }
    }
    list.push_back(total);
    return list;
}

} // namespace

void TalkData::resqueMilk(AnimalData* spk, AnimalData* lsn)
{
    HumanData* parent = flowCitizen(spk);
    HumanData* baby = flowCitizen(lsn);
    if (!parent || parent->IsPlayer() || !baby || !baby->IsBaby() || !baby->IsHungry() || !baby->IsParent(parent)) {
        return;
    }
    // A bottle is added only when the parent has none, so repeated talks do not pile them up.
    if (parent->CountItem(MilkBottle) <= 0) {
        parent->AddItem(MilkBottle, 1);
    }
    parent->SetHandItem(MilkBottle, false);
}

std::optional<std::vector<int32_t>> TalkData::CreateTalkStartList(AnimalData* from, AnimalData* to)
{
    if (!from || !to || from->NowArea() != to->NowArea()) {
        return std::nullopt;
    }
    // Runs before the conditions are tested, so they meet the parent with the bottle already in
    // hand.
    resqueMilk(from, to);
    Initialize();
    TalkCondition ctx(from, to);
    const std::vector<int32_t>* source = &TalkNewDatas();
    HumanData* hdFrom = flowCitizen(from);
    HumanData* hdTo = flowCitizen(to);
    if (hdFrom && hdTo) {
        hdFrom->CleanIntroduceCache();
        hdTo->CleanIntroduceCache();
        // The direction counts: a chaser who speaks first to its leader uses the ordinary openers.
        if (hdFrom->IsDateLeader() && hdTo->IsDateChaser()) {
            source = &TalkSpotDatas();
        }
        hdFrom->SetIsFastViewTalk(false);
        hdTo->SetIsFastViewTalk(false);
    }
    return gather(*source, ctx, limitFirstSelect);
}

std::vector<int32_t> TalkData::FindAnswerList(AnimalData* speaker, int32_t talkId, AnimalData* listener)
{
    Initialize();
    const msgData* line = getTalkData(talkId);
    if (line == nullptr) {
        // A lone 0 has the shape of a list without candidates, so callers need no separate case
        // for a missing line.
        return {0};
    }
    // The answering side is the speaker of the answers.
    TalkCondition ctx(listener, speaker);
    return gather(line->AnswerId(), ctx, 0);
}

int32_t TalkData::Choice(const std::vector<int32_t>& msgs)
{
    // A single element is returned as it stands, even if it is a bare total. A caller that must
    // not speak a total checks the size first, as SilentMode does.
    if (msgs.size() < 2) {
        return msgs.empty() ? 0 : msgs.front();
    }
    const int32_t total = msgs.back();
    // RangeRandom leaves out its upper bound, so r lies in 0..total-1.
    const int32_t r = total < 1 ? 0 : EngineUtility::RangeRandom(0, total);
    int32_t sum = 0;
    for (size_t i = 0; i + 1 < msgs.size(); ++i) {
        const msgData* m = getTalkData(msgs[i]);
        if (m == nullptr) {
            continue;
        }
        if (m->IsPriority()) {
            return msgs[i];
        }
        sum += std::max(m->Priority(), 1);
        // Lines own stretches of the range as long as their weights: priorities 3 and 5 give draws
        // 0..2 to the first line and 3..7 to the second.
        if (r < sum) {
            return msgs[i];
        }
    }
    return msgs.front();
}

bool TalkData::ExecuteEffect(int32_t talkId, AnimalData* speaker, AnimalData* listener)
{
    if (speaker && speaker->IsView()) {
        if (AreaController* controller = AreaController::Instance()) {
            controller->AddSpeakMessage(speaker->AnimalId(), static_cast<uint32_t>(talkId));
        }
        // With the player on either side the bubble is still added, but motion and icon are left
        // alone here.
        if (!speaker->IsPlayer() && !(listener && listener->IsPlayer())) {
            Animal* actor = speaker->ViewObject();
            const std::optional<std::string> motion = MotionName(talkId, speaker, listener);
            if (actor && speaker->IsStanding() && motion && !motion->empty() && *motion != "stand" &&
                !actor->IsPlayingAnimation(*motion)) {
                actor->AnimatorPlay(*motion);
            }
            AddEmotionEffect(speaker, HeadIconID(talkId), false);
        }
    }
    // Both impressions rise before the line is looked up, so they rise even for an id without a
    // line.
    if (speaker && listener) {
        speaker->AddImpression(listener, 1);
        listener->AddImpression(speaker, 1);
    }
    const msgData* line = getTalkData(talkId);
    if (line == nullptr) {
        return false;
    }
    return TalkEffect::Execute(line->EffectId(), speaker, listener, line->OptionId());
}

int32_t TalkData::silentSelectNPC(const std::vector<int32_t>& talks, AnimalData* from, AnimalData* to)
{
    const int32_t id = Choice(talks);
    ExecuteEffect(id, from, to);
    return id;
}

void TalkData::SilentMode(AnimalData* from, AnimalData* to)
{
    if (!from || !to || from->AnimalId() == to->AnimalId()) {
        return;
    }
    // Leaves before anyone is stopped, a line is drawn or a pending event is touched.
    if (from->IsPlayer() || to->IsPlayer()) {
        from->AddImpression(to, 1);
        to->AddImpression(from, 1);
        return;
    }
    for (AnimalData* side : {from, to}) {
        AnimalData* other = side == from ? to : from;
        if (!side->IsView()) {
            continue;
        }
        AddEmotionEffect(side, SilentIcon, false);
        // A side that is working or not standing keeps its icon but is neither stopped, paused nor
        // turned.
        if (side->IsWorkingMotion() || !side->IsStanding()) {
            continue;
        }
        side->StopWalk();
        // The upper bound is left out, so the draw gives 1 or 2 seconds.
        const int32_t seconds = side->ViewObject()->IsStayEntranceZone() ? 1 : EngineUtility::RangeRandom(1, 3);
        if (const std::shared_ptr<ActionData>& record = side->GetActionData()) {
            record->SetPauseTimer(seconds);
        }
        if (other->IsView()) {
            side->ViewObject()->GetTransform().LookAt(other->ViewObject()->GetTransform().Position());
        }
    }
    // This comes after both sides have stopped, so they pause even when no opener is found.
    const std::optional<std::vector<int32_t>> openers = CreateTalkStartList(from, to);
    if (!openers) {
        return;
    }
    HumanData* hdFrom = flowCitizen(from);
    HumanData* hdTo = flowCitizen(to);
    if (openers->size() > 1) {
        int32_t line = Choice(*openers);
        ExecuteEffect(line, from, to);
        AnimalData* last = from;
        // The side that did not speak last answers. The opener is not counted, so a talk has at
        // most 21 lines; the cap ends chains of lines that answer each other.
        for (int32_t n = 0; n < limitAnswers; ++n) {
            AnimalData* answerer = last == from ? to : from;
            const std::vector<int32_t> answers = FindAnswerList(last, line, answerer);
            if (answers.size() < 2) {
                break;
            }
            line = Choice(answers);
            ExecuteEffect(line, answerer, last);
            last = answerer;
        }
    } else if (hdFrom && hdTo && hdFrom->IsDateLeader() && hdTo->IsDateChaser()) {
        // Only the bare total came back, so the pair has nothing to say on its date. With false
        // neither keeps the other as its after-date partner.
        ExitDate(hdFrom, hdTo, false);
    }
    UpdateAppearanceTalkEnd(hdFrom, hdTo);
    if (hdFrom && hdTo) {
        FinishedTalk(hdFrom, hdTo);
    } else {
        // Only a talk between two citizens starts its event; any other drops it.
        TalkEffect::clearEvent();
    }
}

void TalkData::UpdateAppearanceTalkEnd(HumanData* spk, HumanData* lsn)
{
    // A negative index means not in the friend list. Looks are noted only when both know each
    // other, while the gift lists below are cleared for strangers too.
    if (spk && lsn && spk->FindFriendIndex(lsn->ManId()) >= 0 && lsn->FindFriendIndex(spk->ManId()) >= 0) {
        spk->UpdateAppearanceTalkEnd(lsn);
        lsn->UpdateAppearanceTalkEnd(spk);
    }
    for (HumanData* side : {spk, lsn}) {
        if (side) {
            side->ClearAllGiftList();
        }
    }
}

void TalkData::guideFriends()
{
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo();
    if (!player || !tutorial) {
        return;
    }
    const int32_t friends = player->ListFriendsCount();
    if (friends >= 40) {
        tutorial->Panel(player, TutorialData::ID::LimitFriend40, nullptr, false);
        // Nested on purpose of order: the full panel needs at least 40 friends and a count exactly
        // at the player's limit, and it follows the first panel.
        if (friends == player->LimitFriendCount()) {
            tutorial->Panel(player, TutorialData::ID::LimitFriendFull, nullptr, false);
        }
    }
}

void TalkData::FinishedTalk(HumanData* speaker, HumanData* listener)
{
    if (!speaker || !listener) {
        return;
    }
    // At most one hug starts; when both flags are set the speaker's wins.
    if (speaker->IsHugBabyActionFlag()) {
        speaker->StartHugBabyAction(listener);
    } else if (listener->IsHugBabyActionFlag()) {
        listener->StartHugBabyAction(speaker);
    }
    speaker->CleanIntroduceCache();
    listener->CleanIntroduceCache();
    if (speaker->IsPlayer() || listener->IsPlayer()) {
        guideFriends();
    }
    // Started last, once the hug is under way and both introduction caches are clean.
    TalkEffect::StartEvent();
}

} // namespace kingdom
