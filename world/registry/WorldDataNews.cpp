// WorldData: the gossip board's leaders and the citizens that scheduled events need (judges, prince, mourner, wedding guests, newcomers of the player's line).
#include "world/registry/WorldData.h"

#include <algorithm>
#include <array>
#include <compare>

#include "battle/DragonDropCup.h"
#include "battle/FishingCompetition.h"
#include "battle/VoskConData.h"
#include "events/ScheduleSystem.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/FriendInfo.h"
#include "society/KingData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"

namespace kingdom {

namespace {

using HumanPtr = std::shared_ptr<HumanData>;

// The citizen with the highest key (ties keep the list's order); null for an empty list.
template <class Key>
HumanPtr firstByDescending(WorldData::HumanList list, Key key)
{
    // The list is taken by value, so sorting does not disturb the caller's order. Keys 3, 7, 7
    // give the second citizen, because a stable sort leaves the equal sevens as they stood. The
    // comparison dereferences the entries, so the list must hold no null pointers.
    std::stable_sort(list.begin(), list.end(), [&](const HumanPtr& a, const HumanPtr& b) {
        // Brace initialisation widens integer keys to 64 bits and refuses to compile for a key
        // that could lose value, such as a floating-point one.
        return (int64_t{key(*a)} <=> int64_t{key(*b)}) > 0;
    });
    return list.empty() ? nullptr : list.front();
}

WorldData::HumanList adultsOfSex(bool male)
{
    WorldData::HumanList list;
    // Pointers are moved out of the list being walked, which leaves nulls behind in it. This
    // requires GetHumans to hand out a list of its own rather than a reference to shared storage.
    for (HumanPtr& man : WorldData::GetHumans()) {
        if ((male ? man->IsMale() : man->IsFemale()) && man->IsAdult()) {
            list.push_back(std::move(man));
        }
    }
    return list;
}

WorldData::HumanList adults()
{
    WorldData::HumanList list = WorldData::GetHumans();
    std::erase_if(list, [](const HumanPtr& man) { return !man->IsAdult(); });
    return list;
}

// The creature of a friend-list entry when it is a living citizen.
HumanPtr livingCitizen(const FriendInfo& entry)
{
    // Gives null in four cases: the entry has no creature, the creature is no human, the cast
    // fails, or the citizen is no longer living. Callers can therefore test a single pointer.
    const std::shared_ptr<AnimalData> being = entry.Data();
    if (!being || !being->IsHuman()) {
        return nullptr;
    }
    HumanPtr man = std::dynamic_pointer_cast<HumanData>(being);
    return man && man->IsLiving() ? man : nullptr;
}

// The citizen with the highest tally; among equal tallies the one tallied first.
HumanPtr topTally(const tsl::ordered_map<uint32_t, std::pair<HumanPtr, int64_t>>& tally)
{
    HumanPtr best;
    int64_t bestValue = 0;
    for (const auto& [id, entry] : tally) {
        // The first entry is taken whatever its value, so the starting 0 is no lower limit:
        // tallies of -5 and -2 give the citizen with -2. The strict comparison keeps the earlier
        // of two equals, and the ordered map is walked in order of insertion, which makes that the
        // one tallied first.
        if (!best || entry.second > bestValue) {
            best = entry.first;
            bestValue = entry.second;
        }
    }
    return best;
}

bool contains(const std::optional<std::vector<uint32_t>>& ids, uint32_t id)
{
    // A missing list counts as one that does not contain the id.
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// The able adult of the contests' judge tests, whatever the group.
bool ableJudge(const HumanData* judge)
{
    // The null test comes first and makes the rest valid. testJudge and testJudgeA rely on it too,
    // since they dereference the pointer only after this has returned true.
    return judge && judge->IsLiving() && judge->IsAdult() && !judge->IsCriticalCondition() && !judge->IsHaveBaby() &&
           !judge->IsEnemyPvP() && !judge->IsTodayFight();
}

bool isFightingGroup(const HumanData& man)
{
    // Divides the able adults between the contests: testJudge wants these groups and testJudgeA
    // refuses them, so no citizen passes both.
    return man.IsTemple() || man.IsKnight() || man.IsStriker();
}

// b is older than a (earlier birth, then smaller profile id).
bool isElder(const HumanData& a, const HumanData& b)
{
    // Without a profile on a the answer is false, so the search in GetJudgeA keeps the candidate
    // it already holds.
    return a.Profile() && a.Profile()->IsElder(b.Profile().get());
}

std::optional<VoskConData::VoskInfo> topVosk(bool male)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return std::nullopt;
    }
    return male ? info->TopVoskMemberMale() : info->TopVoskMemberFemale();
}

} // namespace

// ---- Gossip board ----

std::shared_ptr<HumanData> WorldData::GetGossipHero()
{
    return companys && companys->DDCup ? companys->DDCup->TournamentWinner() : nullptr;
}

std::shared_ptr<HumanData> WorldData::topLover(std::optional<HumanList> list)
{
    if (!list) {
        return nullptr;
    }
    for (const HumanPtr& man : *list) {
        // Friend counts are brought up to date for the whole list before the ranking reads them.
        man->UpdateCountGoodFriends();
    }
    // The list is handed over instead of copied and is not used again afterwards.
    HumanPtr top = firstByDescending(std::move(*list), [](const HumanData& m) { return m.CountLover(); });
    // With no lovers at all the sort would still put somebody first, so a count of zero is turned
    // into no leader.
    return top && top->CountLover() > 0 ? top : nullptr;
}

std::shared_ptr<HumanData> WorldData::GetGossipMoteKing() { return topLover(adultsOfSex(true)); }

std::shared_ptr<HumanData> WorldData::GetGossipMoteQueen() { return topLover(adultsOfSex(false)); }

std::shared_ptr<HumanData> WorldData::GetGossipMotePublic()
{
    if (!companys) {
        return nullptr;
    }
    // Counts, for every living citizen, the friend-list entries that pass IsOverFriend. Being an
    // ordered map it also remembers who was named first, and topTally settles ties by that.
    tsl::ordered_map<uint32_t, std::pair<HumanPtr, int64_t>> tally;
    for (const auto& [id, man] : companys->dictHumansData) {
        if (!man || !man->ListFriends()) {
            continue;
        }
        for (const FriendInfo& entry : *man->ListFriends()) {
            if (!entry.IsOverFriend()) {
                continue;
            }
            if (HumanPtr admired = livingCitizen(entry)) {
                // A new slot starts as a null pointer and 0, so the first vote brings the count to
                // 1 without a separate insertion.
                auto& slot = tally[admired->ManId()];
                slot.first = admired;
                ++slot.second;
            }
        }
    }
    return topTally(tally);
}

std::shared_ptr<HumanData> WorldData::GetGossipMoteAnimal()
{
    tsl::ordered_map<uint32_t, std::pair<HumanPtr, int64_t>> tally;
    for (const auto& [id, mob] : dictAnimals) {
        // Humans are skipped because their opinion has its own ranking above; stewards are left
        // out as well.
        if (!mob || mob->IsHuman() || mob->IsSteward() || !mob->ListFriends()) {
            continue;
        }
        for (const FriendInfo& entry : *mob->ListFriends()) {
            if (HumanPtr liked = livingCitizen(entry)) {
                auto& slot = tally[liked->ManId()];
                slot.first = liked;
                // Sums the strength of the liking instead of counting heads: one animal with 50
                // outweighs two with 20 each, which make 40.
                slot.second += entry.Impression();
            }
        }
    }
    return topTally(tally);
}

std::shared_ptr<HumanData> WorldData::GetGossipOldman()
{
    // No lower limit is needed here: null means that there are no adults.
    return firstByDescending(adults(), [](const HumanData& m) { return m.Age(); });
}

std::shared_ptr<HumanData> WorldData::GetGossipBrokenHeart()
{
    HumanPtr top = firstByDescending(adults(), [](const HumanData& m) { return m.CountBrokenHeart(); });
    // A top value of zero means that nobody qualifies, so the board gets no name.
    return top && top->CountBrokenHeart() > 0 ? top : nullptr;
}

std::shared_ptr<HumanData> WorldData::GetGossipGoldman()
{
    // Ranks all citizens, not just the adults, and names nobody when the richest has no money.
    HumanPtr top = firstByDescending(GetHumans(), [](const HumanData& m) { return m.Money(); });
    return top && top->Money() > 0 ? top : nullptr;
}

std::shared_ptr<HumanData> WorldData::GetGossipStrong()
{
    // Strength, agility, spirit and the 3S total are ranked over all ages without a minimum, so
    // these four give null only for an empty list of citizens.
    return firstByDescending(GetHumans(), [](const HumanData& m) { return m.GetParam(AnimalData::ParamCode::Strength).Now; });
}

std::shared_ptr<HumanData> WorldData::GetGossipSpeed()
{
    return firstByDescending(GetHumans(), [](const HumanData& m) { return m.GetParam(AnimalData::ParamCode::Agility).Now; });
}

std::shared_ptr<HumanData> WorldData::GetGossipSpirit()
{
    return firstByDescending(GetHumans(), [](const HumanData& m) { return m.GetParam(AnimalData::ParamCode::Spirit).Now; });
}

std::shared_ptr<HumanData> WorldData::GetGossip3S()
{
    return firstByDescending(GetHumans(), [](const HumanData& m) { return m.TotalValue3S(); });
}

std::shared_ptr<HumanData> WorldData::GetGossipVoskKing()
{
    const std::optional<VoskConData::VoskInfo> top = topVosk(true);
    return top ? top->Human() : nullptr;
}

std::shared_ptr<HumanData> WorldData::GetGossipVoskQueen()
{
    const std::optional<VoskConData::VoskInfo> top = topVosk(false);
    return top ? top->Human() : nullptr;
}

int32_t WorldData::GetGossipCountVoskKing()
{
    const std::optional<VoskConData::VoskInfo> top = topVosk(true);
    // Zero stands for no leader as well as for a leader without points; GetGossipVoskKing tells
    // the two apart.
    return top ? top->Point() : 0;
}

int32_t WorldData::GetGossipCountVoskQueen()
{
    const std::optional<VoskConData::VoskInfo> top = topVosk(false);
    return top ? top->Point() : 0;
}

std::shared_ptr<HumanData> WorldData::GetGossipFishMaster()
{
    const GameDate* now = WorldData::Today();
    // No master is named while the competition is on. Without a current date that test is passed
    // over and the ranking is still read.
    if ((now && now->IsFishingCompetition()) || !companys || !companys->FishCompe) {
        return nullptr;
    }
    const auto& ranking = companys->FishCompe->FishRanking();
    // The ranking is read from its front, and both an empty ranking and a front entry without a
    // person give null.
    return !ranking.empty() && ranking.front().who ? ranking.front().who->Data() : nullptr;
}

// ---- Judges ----

std::shared_ptr<HumanData> WorldData::GetPrince()
{
    const std::shared_ptr<SaveInfo>& info = saveData;
    HumanPtr prince = info && info->KingData() ? info->KingData()->PrinceData() : nullptr;
    // A dead heir is not handed out, so callers need no check of their own for that.
    return prince && prince->IsLiving() ? prince : nullptr;
}

bool WorldData::testJudge(const HumanData* judge)
{
    return ableJudge(judge) && isFightingGroup(*judge);
}

bool WorldData::testJudgeA(const HumanData* judge)
{
    return ableJudge(judge) && !isFightingGroup(*judge);
}

std::shared_ptr<HumanData> WorldData::GetJudgeA()
{
    // The cache is a weak reference, so it does not keep a citizen alive. lock() gives null when
    // nobody was chosen yet or the person is gone.
    HumanPtr judge = cacheJudgeA.lock();
    // A cached judge who no longer qualifies, for instance after falling critically ill, is
    // dropped and a successor is sought in the same call.
    if (judge && !testJudgeA(judge.get())) {
        judge.reset();
        cacheJudgeA.reset();
    }
    if (!judge) {
        const HumanPtr king = saveData && saveData->KingData() ? saveData->KingData()->Data() : nullptr;
        const HumanPtr prince = GetPrince();
        const HumanPtr spouse = king ? king->GetHusband() : nullptr;
        // The prince goes first, then the king's spouse, and the citizens are searched only when
        // neither passes the test.
        if (testJudgeA(prince.get())) {
            judge = prince;
        } else if (testJudgeA(spouse.get())) {
            judge = spouse;
        } else if (companys) {
            // One walk: each able citizen joins the first group that fits; each group keeps its eldest.
            const std::optional<std::vector<uint32_t>> royalChildren =
                king && king->Profile() ? king->Profile()->Children() : std::nullopt;
            std::array<HumanPtr, 3> eldest;
            for (const auto& [id, man] : companys->dictHumansData) {
                if (!testJudgeA(man.get())) {
                    continue;
                }
                size_t group = 2;
                // The king's children count here only while they live in his home; one who has
                // moved out falls to the groups below. Without a king this group stays empty.
                if (king && contains(royalChildren, man->ManId()) && man->HomeArea() == king->HomeArea()) {
                    group = 0;
                } else if ((man->flagTitles() & static_cast<uint32_t>(HumanData::Titles::SwordMan)) != 0) {
                    group = 1;
                }
                // A candidate is replaced only by someone older, so among equals the first one met
                // stays.
                if (!eldest[group] || isElder(*eldest[group], *man)) {
                    eldest[group] = man;
                }
            }
            // Group rank goes before age: a royal child of 20 is chosen over a swordsman of 60,
            // and age decides only within a group.
            for (const HumanPtr& candidate : eldest) {
                if (candidate) {
                    judge = candidate;
                    break;
                }
            }
        }
        cacheJudgeA = judge;
    }
    return judge && testJudgeA(judge.get()) ? judge : nullptr;
}

std::shared_ptr<HumanData> WorldData::judgeB(int32_t game)
{
    // A game number of 0 means there is no game to judge.
    if (game == 0 || !companys || !companys->Knights) {
        return nullptr;
    }
    const std::shared_ptr<CompanyKnight>& knights = companys->Knights;
    const std::vector<HumanPtr> list = knights->ListKnights();
    // With eight knights or more the search starts at one of the first four places, so the duty
    // moves with the game number. Game 6 gives 6 % 4 = 2, and the search runs from the third
    // knight to the end without returning to the first two. A shorter list is searched from its
    // start, so nobody is passed over.
    const size_t start = list.size() < 8 ? 0 : static_cast<size_t>(game % 4);
    for (size_t i = start; i < list.size(); ++i) {
        const HumanPtr& knight = list[i];
        // Knights who fight in a Limit game today are left out, in addition to the general test.
        if (knight && knight->IsLiving() && !knights->IsTodayFighter(knight.get(), CompanyKnight::Category::Limit) &&
            testJudge(knight.get())) {
            return knight;
        }
    }
    return nullptr;
}

std::shared_ptr<HumanData> WorldData::GetJudgeB()
{
    // Unlike GetJudgeA, this does not test the cached knight again: the choice stands until the
    // cache is cleared or the citizen is gone. A search without result leaves the cache empty, so
    // the next call searches anew.
    if (HumanPtr cached = cacheJudgeB.lock()) {
        return cached;
    }
    if (!companys || !companys->Knights) {
        return nullptr;
    }
    HumanPtr judge = judgeB(companys->Knights->GetTodayGame(CompanyKnight::Category::Choose));
    cacheJudgeB = judge;
    return judge;
}

std::shared_ptr<HumanData> WorldData::ViewJudgeB(int32_t day)
{
    if (!companys || !companys->Knights) {
        return nullptr;
    }
    // Works out the judge for the given day without touching the cache, so looking ahead cannot
    // change today's judge.
    return judgeB(companys->Knights->GetTargetGame(CompanyKnight::Category::Choose, day));
}

std::shared_ptr<HumanData> WorldData::judgeC(int32_t pairing)
{
    if (pairing == 0 || !companys) {
        return nullptr;
    }
    const std::shared_ptr<CompanyStriker>& strikers = companys->Strikers;
    HumanList candidates;
    for (const auto& [id, man] : companys->dictHumansData) {
        // Leaders of the strikers are excluded although they belong to the group and may pass the
        // general test.
        if (man && man->IsLiving() && man->IsAdult() && !man->IsEnemyPvP() && man->IsStriker() && testJudge(man.get()) &&
            !(strikers && strikers->IsLeader(man.get()))) {
            candidates.push_back(man);
        }
    }
    // Earlier births come first, and equal dates are settled by the smaller id, so the order does
    // not depend on how the citizens are stored. A citizen without a birthday counts as 0.
    std::stable_sort(candidates.begin(), candidates.end(), [](const HumanPtr& a, const HumanPtr& b) {
        const std::shared_ptr<GameDate> ba = a->BirthDay();
        const std::shared_ptr<GameDate> bb = b->BirthDay();
        const int32_t va = ba ? ba->Value() : 0;
        const int32_t vb = bb ? bb->Value() : 0;
        if (const auto order = va <=> vb; order != 0) {
            return order < 0;
        }
        return a->ManId() < b->ManId();
    });
    HumanList chosen;
    const auto isHonorary = [](const HumanData& m) {
        return m.GetJobTitle() && m.GetJobTitle()->Value() == JobTitle::Index::StrikerHonorary;
    };
    // Two passes put the honorary strikers ahead of the others, with at most four chosen together.
    // Two honorary and five other candidates give both honorary ones and the first two of the
    // rest, by birth.
    for (const bool honorary : {true, false}) {
        for (const HumanPtr& man : candidates) {
            if (chosen.size() < 4 && isHonorary(*man) == honorary) {
                chosen.push_back(man);
            }
        }
    }
    if (chosen.empty()) {
        return nullptr;
    }
    // Pairings count from 1, so the first falls on index 0. With four judges, pairing 6 gives 5 %
    // 4 = 1, the second judge. The subtraction is done in 64 bits and cannot overflow.
    const int64_t index = (int64_t{pairing} - 1) % static_cast<int64_t>(chosen.size());
    // In C++ the remainder of a negative number is not positive, so it is shifted up by the size:
    // pairing -1 with four judges gives -2, then index 2.
    return chosen[static_cast<size_t>(index < 0 ? index + static_cast<int64_t>(chosen.size()) : index)];
}

std::shared_ptr<HumanData> WorldData::GetJudgeC()
{
    // Held on the same terms as the judge in GetJudgeB: returned without a new test while the
    // cache is filled.
    if (HumanPtr cached = cacheJudgeC.lock()) {
        return cached;
    }
    if (!companys || !companys->Strikers) {
        return nullptr;
    }
    HumanPtr judge = judgeC(static_cast<int32_t>(companys->Strikers->TodayMatch()));
    cacheJudgeC = judge;
    return judge;
}

std::shared_ptr<HumanData> WorldData::ViewJudgeC(int32_t day)
{
    if (!companys || !companys->Strikers) {
        return nullptr;
    }
    return judgeC(static_cast<int32_t>(companys->Strikers->GetMatch(day)));
}

// ---- Mourner, wedding, newcomers ----

std::shared_ptr<HumanData> WorldData::ScanMosyu(ScheduleSystem::EventLabel evt)
{
    if (!saveData) {
        return nullptr;
    }
    // Points at the death record that fits the event: tomorrow's for Critical, today's for
    // Funeral. For other events it stays null and nobody is returned.
    const std::optional<ManID>* record = nullptr;
    if (evt == ScheduleSystem::EventLabel::Critical) {
        record = &saveData->TomorrowDead();
    } else if (evt == ScheduleSystem::EventLabel::Funeral) {
        record = &saveData->TodayDead();
    }
    const HumanPtr person = record && *record ? (*record)->Data() : nullptr;
    if (!person) {
        return nullptr;
    }
    // The player takes precedence over the family when IsDeadViewPC holds.
    if (HumanPtr player = FindHuman(HumanData::PlayerId()); player && player->IsDeadViewPC()) {
        return player;
    }
    const std::shared_ptr<ProfileData>& prof = person->Profile();
    // Finds the first living person in the order of the id list and treats a missing list as
    // empty. The flag rules out babies, who cannot act as mourner.
    const auto firstLiving = [](const std::optional<std::vector<uint32_t>>& ids, bool noBaby) -> HumanPtr {
        if (ids) {
            for (uint32_t id : *ids) {
                HumanPtr man = FindLifeHuman(id);
                if (man && !(noBaby && man->IsBaby())) {
                    return man;
                }
            }
        }
        return nullptr;
    };
    // The order of these steps is the order of precedence: children, spouse, parents, siblings,
    // then friends. A later step is reached only when those before it found nobody.
    if (HumanPtr child = firstLiving(prof ? prof->Children() : std::nullopt, true)) {
        return child;
    }
    if (HumanPtr spouse = person->GetHusband(); spouse && spouse->IsLiving()) {
        return spouse;
    }
    // Babies are not filtered here, since a parent cannot be one.
    if (HumanPtr parent = firstLiving(prof ? prof->Parents() : std::nullopt, false)) {
        return parent;
    }
    if (HumanPtr brother = firstLiving(prof ? prof->Brothers() : std::nullopt, true)) {
        return brother;
    }
    if (person->ListFriends()) {
        for (const FriendInfo& entry : *person->ListFriends()) {
            if (HumanPtr man = livingCitizen(entry); man && !man->IsBaby()) {
                return man;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<HumanData> WorldData::ScanTodaySinro()
{
    const std::shared_ptr<WeddingData::Info> booking = weddingSchedules ? weddingSchedules->Today() : nullptr;
    if (!booking) {
        return nullptr;
    }
    // Goes by the person's actual sex and not by the place in the booking; the order matters only
    // when both are men, and then the first is taken. For two women the result is null.
    for (const HumanPtr& man : {booking->Male(), booking->Female()}) {
        if (man && man->IsMale()) {
            return man;
        }
    }
    return nullptr;
}

std::shared_ptr<HumanData> WorldData::ScanTodaySinpu()
{
    const std::shared_ptr<WeddingData::Info> booking = weddingSchedules ? weddingSchedules->Today() : nullptr;
    if (!booking) {
        return nullptr;
    }
    // The mirror image of ScanTodaySinro, with the places tried in the opposite order.
    for (const HumanPtr& man : {booking->Female(), booking->Male()}) {
        if (man && man->IsFemale()) {
            return man;
        }
    }
    return nullptr;
}

namespace {

HumanPtr firstFriendOfSex(const HumanPtr& host, bool male)
{
    if (!host || !host->ListFriends()) {
        return nullptr;
    }
    for (const FriendInfo& entry : *host->ListFriends()) {
        const std::shared_ptr<AnimalData> being = entry.Data();
        // Friends are checked for kind, age and sex but not for being alive, which is where this
        // differs from livingCitizen.
        HumanPtr man = being && being->IsHuman() ? std::dynamic_pointer_cast<HumanData>(being) : nullptr;
        if (man && !man->IsBaby() && (male ? man->IsMale() : man->IsFemale())) {
            return man;
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<HumanData> WorldData::ScanFriendTodaySinro() { return firstFriendOfSex(ScanTodaySinro(), true); }

std::shared_ptr<HumanData> WorldData::ScanFriendTodaySinpu() { return firstFriendOfSex(ScanTodaySinpu(), false); }

std::optional<WorldData::HumanList> WorldData::scanFriendsToday(const std::shared_ptr<HumanData>& host)
{
    // No host or no friend list gives nullopt, while a host whose friends are all ruled out gets
    // an empty list.
    if (!host || !host->ListFriends()) {
        return std::nullopt;
    }
    const std::optional<std::vector<uint32_t>> parents = host->Profile() ? host->Profile()->Parents() : std::nullopt;
    const HumanPtr spouse = host->GetHusband();
    HumanList women;
    HumanList men;
    for (const FriendInfo& entry : *host->ListFriends()) {
        HumanPtr man = livingCitizen(entry);
        // Parents, fiancés and spouses are not counted among the friends. The spouse is compared
        // by id as well, so the exclusion holds even if the friend entry does not carry the mark.
        if (!man || man->IsBaby() || contains(parents, man->ManId()) || entry.IsFiance() || entry.IsHusband() ||
            (spouse && spouse->ManId() == man->ManId())) {
            continue;
        }
        (man->IsFemale() ? women : men).push_back(std::move(man));
    }
    // The seating uses the shared random generator with a seed of its own, so its state is saved
    // here and put back before returning. An early return in between would leave later draws in
    // the game following the day's seed.
    const engine::Random::State saved = engine::Random::GetState();
    const GameDate* now = WorldData::Today();
    // The seed depends on the date alone, so guests who do not change keep their seats through the
    // day. Day 5 of year 3 gives 5 + 3 * 30 = 95.
    engine::Random::InitState(now ? now->ValueDay() + now->ValueYear() * 30 : 0);
    HumanList seats;
    size_t nextMan = 0;
    size_t nextWoman = 0;
    // Moves the position to the end of the list as well, which is what lets the loop finish.
    const auto takeRest = [&seats](const HumanList& from, size_t& next) {
        seats.insert(seats.end(), from.begin() + static_cast<std::ptrdiff_t>(next), from.end());
        next = from.size();
    };
    while (nextMan < men.size() || nextWoman < women.size()) {
        // A draw of 1 seats the next man, any other the next woman. When that side has run out,
        // the whole remainder of the other follows at once. With men A and B, woman C and draws 1,
        // 0, 0 the seats are A, C, B. Within each sex the order of the friend list is kept.
        if (engine::Random::Range(0, 2) == 1) {
            if (nextMan < men.size()) {
                seats.push_back(men[nextMan++]);
            } else {
                takeRest(women, nextWoman);
            }
        } else if (nextWoman < women.size()) {
            seats.push_back(women[nextWoman++]);
        } else {
            takeRest(men, nextMan);
        }
    }
    engine::Random::SetState(saved);
    return seats;
}

// Without a groom today the host is null, and the result is nullopt.
std::optional<WorldData::HumanList> WorldData::ScanFriendsTodaySinro() { return scanFriendsToday(ScanTodaySinro()); }

std::optional<WorldData::HumanList> WorldData::ScanFriendsTodaySinpu() { return scanFriendsToday(ScanTodaySinpu()); }

std::shared_ptr<HumanData> WorldData::ScanNewStudentPC()
{
    const GameDate* now = WorldData::Today();
    // The day is tested before the record, so a name still noted on another day is not reported.
    if (!now || now->ValueDay() != GameDate::AdmissionDay || !saveData->TodayStudent()) {
        return nullptr;
    }
    return saveData->TodayStudent()->Data();
}

std::shared_ptr<HumanData> WorldData::ScanNewAdultPC()
{
    const GameDate* now = WorldData::Today();
    // Newcomers of age are announced on the same admission day as new students, but from a record
    // of their own.
    if (!now || now->ValueDay() != GameDate::AdmissionDay || !saveData->TodayAdult()) {
        return nullptr;
    }
    return saveData->TodayAdult()->Data();
}

} // namespace kingdom
