// ParliamentaryData: the parliament's assemblies from its resource, the votes, the chairperson election, the notice board and the saved form.
#include "society/ParliamentaryData.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The resource, read once per loaded world.
std::optional<nlohmann::ordered_json>& resourceCache()
{
    // Built on first use and shared by the whole program, not by one ParliamentaryData. Only
    // ClearResource empties it, and pointers into the JSON are good only until then.
    static std::optional<nlohmann::ordered_json> cache;
    return cache;
}

const nlohmann::ordered_json* parliamentResource()
{
    std::optional<nlohmann::ordered_json>& cache = resourceCache();
    // A resource that can't be read is cached as an empty object, so it is not tried again at each
    // lookup, and callers can search the result without a null check.
    if (!cache) {
        cache = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "ParliamentaryData", ""));
        if (!cache) {
            cache = nlohmann::ordered_json::object();
        }
    }
    return &*cache;
}

// A string member of an object, none when missing or not a string.
std::optional<std::string> textOf(const nlohmann::ordered_json& object, std::string_view key)
{
    // The checks come before the conversion because get<std::string> throws on a value of another
    // type; a badly shaped entry thus reads as a missing text.
    if (!object.is_object()) {
        return std::nullopt;
    }
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

// The entry of a 1-based day, null when missing.
const nlohmann::ordered_json* dayEntry(int32_t day)
{
    const nlohmann::ordered_json* resource = parliamentResource();
    auto it = resource->find(std::to_string(day));
    return it != resource->end() && it->is_object() ? &*it : nullptr;
}

std::optional<std::string> policyText(ParliamentaryData::Policy pol, std::string_view key)
{
    // The policy alone is enough to find its text: GetPolicyDay gives the day's entry, and the
    // enumerator's name is the key inside it. A policy without a day, such as one outside 1 to 20,
    // gets 0 and so no text.
    const int32_t day = ParliamentaryData::GetPolicyDay(pol);
    const nlohmann::ordered_json* entry = day != 0 ? dayEntry(day) : nullptr;
    if (!entry) {
        return std::nullopt;
    }
    auto it = entry->find(EnumUtility::GetName(pol));
    return it != entry->end() ? textOf(*it, key) : std::nullopt;
}

std::string formatSystemText(SystemText id, std::initializer_list<std::optional<std::string>> args)
{
    const std::optional<std::string> format = SystemTextExt::GetText(id);
    return format ? StringExt::FormatText(*format, args) : std::string();
}

// U+3000 in UTF-8: the indent before each option line of the board.
constexpr std::string_view ideographicSpace = "\xE3\x80\x80";

// An option text as the board shows it: broken once on the English build; empty when missing.
std::string boardOption(const std::optional<std::string>& text)
{
    if (!text) {
        return {};
    }
    return LanguageSettings::IsEnglish() ? EngineUtility::SetBreakLine(*text, 35, 3) : *text;
}

// The group an election choice names, Unknown for every other policy.
HumanData::Group memberGroup(ParliamentaryData::Policy pol)
{
    switch (pol) {
    case ParliamentaryData::Policy::KnightMember:
        return HumanData::Group::Knight;
    case ParliamentaryData::Policy::StrikerMember:
        return HumanData::Group::Striker;
    case ParliamentaryData::Policy::GunnerMember:
        return HumanData::Group::Gunner;
    case ParliamentaryData::Policy::FarmerMember:
        return HumanData::Group::Farmer;
    default:
        return HumanData::Group::Unknown;
    }
}

// The election choice of a candidate's group, Unknown for a group without one.
ParliamentaryData::Policy memberPolicy(HumanData::Group group)
{
    switch (group) {
    case HumanData::Group::Knight:
        return ParliamentaryData::Policy::KnightMember;
    case HumanData::Group::Striker:
        return ParliamentaryData::Policy::StrikerMember;
    case HumanData::Group::Gunner:
        return ParliamentaryData::Policy::GunnerMember;
    case HumanData::Group::Farmer:
        return ParliamentaryData::Policy::FarmerMember;
    default:
        return ParliamentaryData::Policy::Unknown;
    }
}

// A candidate who can no longer stand: gone, dead, critically ill or pregnant.
bool cannotStand(const std::shared_ptr<HumanData>& man)
{
    // The order matters: the null check has to come first, since a candidate's id may no longer
    // resolve to a person.
    return !man || !man->IsLiving() || man->IsCriticalCondition() || man->IsPregnancy();
}

} // namespace

ParliamentaryData::Discussion::Discussion(int32_t day, Policy curPolicy, std::vector<Policy> policys)
    : day(day), curPolicy(curPolicy), listPolicys(std::move(policys))
{
}

// Load5792 reads the fields back in exactly this order. The number of policies is one byte, so it
// is capped at 255 and the loop uses the capped count; otherwise the rest of the record would be
// read out of step.
void ParliamentaryData::Discussion::Save5792() const
{
    SaveManager::Write(day);
    SaveManager::Write(static_cast<uint8_t>(curPolicy));
    const size_t count = std::min<size_t>(listPolicys.size(), 255);
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        SaveManager::Write(static_cast<uint8_t>(listPolicys[i]));
    }
    // The candidates are saved from whichever form exists. Resolved people are written as ids,
    // with 0 for a missing one; ids that were loaded but never asked for go back unchanged, so
    // saving does not force a lookup.
    if (cacheListMembers) {
        std::vector<uint32_t> ids;
        ids.reserve(cacheListMembers->size());
        for (const std::shared_ptr<HumanData>& man : *cacheListMembers) {
            ids.push_back(man ? man->ManId() : 0u);
        }
        SaveManager::Write(std::optional<std::vector<uint32_t>>(std::move(ids)));
    } else {
        SaveManager::Write(tmpListCache);
    }
}

// Gives the candidates in three steps: turn loaded ids into people, drop the list if one of them
// can no longer stand, and draw a new list if none is left. drawn tells the caller that the draw
// took place, so that the change can be marked for saving.
std::vector<std::shared_ptr<HumanData>> ParliamentaryData::Discussion::ListMembers(bool* drawn)
{
    if (drawn) {
        *drawn = false;
    }
    // Ids become people only at the first request, not while loading. An id of 0 or one without a
    // citizen becomes null, which the check below treats as a candidate who can't stand.
    if (!cacheListMembers && tmpListCache) {
        std::vector<std::shared_ptr<HumanData>> resolved;
        for (uint32_t id : *tmpListCache) {
            resolved.push_back(id != 0 ? WorldData::FindHuman(id) : nullptr);
        }
        tmpListCache.reset();
        if (!resolved.empty()) {
            cacheListMembers = std::move(resolved);
        }
    }
    // One unfit candidate discards the whole list, not just that entry, so the other groups'
    // chiefs are asked for anew as well.
    if (cacheListMembers && std::any_of(cacheListMembers->begin(), cacheListMembers->end(), cannotStand)) {
        cacheListMembers.reset();
    }
    if (!cacheListMembers) {
        std::vector<std::shared_ptr<HumanData>> list;
        if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
            for (HumanData::Group group : {HumanData::Group::Knight, HumanData::Group::Striker, HumanData::Group::Gunner,
                                           HumanData::Group::Farmer}) {
                if (std::shared_ptr<HumanData> chief = companys->NextChief(group)) {
                    list.push_back(std::move(chief));
                }
            }
        }
        // An empty draw is not stored. The next call then tries again, which lets candidates
        // appear later, and drawn is reported each time.
        if (!list.empty()) {
            cacheListMembers = std::move(list);
        }
        if (drawn) {
            *drawn = true;
        }
    }
    return cacheListMembers.value_or(std::vector<std::shared_ptr<HumanData>>{});
}

std::shared_ptr<ParliamentaryData::Discussion> ParliamentaryData::Discussion::Load5792()
{
    // Each value is read in a statement of its own because the stream has to be consumed in the
    // saved order; the number of policies sizes the list before its entries are read.
    const int32_t day = SaveManager::ReadInt();
    const auto policy = static_cast<Policy>(SaveManager::ReadByte());
    std::vector<Policy> policys(SaveManager::ReadByte());
    for (Policy& p : policys) {
        p = static_cast<Policy>(SaveManager::ReadByte());
    }
    auto record = std::make_shared<Discussion>(day, policy, std::move(policys));
    record->tmpListCache = SaveManager::ReadListUInt();
    return record;
}

// Sets up one assembly for each parliamentary day, with the policies named in the resource and one
// of them picked at random as the standing one. A day without an entry still gets a record, with
// no policies and Unknown standing.
ParliamentaryData::ParliamentaryData()
{
    const nlohmann::ordered_json* resource = parliamentResource();
    for (int32_t day : allParliamentaryDays) {
        std::vector<Policy> policys;
        auto entry = resource->find(std::to_string(day));
        if (entry != resource->end() && entry->is_object()) {
            // Every key of a day's entry except Title is the name of a policy. The ordered JSON
            // type keeps the keys in file order, so the list follows the resource.
            for (auto it = entry->begin(); it != entry->end(); ++it) {
                if (it.key() != "Title") {
                    policys.push_back(EnumUtility::Parse<Policy>(it.key()));
                }
            }
        }
        // The draw relies on RangeRandom leaving out its upper bound, and the empty list is
        // handled first because there is no index to draw. The pick also has to happen before the
        // list is moved into the record below.
        const Policy standing = policys.empty()
                                    ? Policy::Unknown
                                    : policys[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(policys.size())))];
        discussionData.emplace(day, std::make_shared<Discussion>(day, standing, std::move(policys)));
    }
}

// Maps a policy's number to its assembly day by ranges: 1 to 3 give 3, 4 to 6 give 11, 7 to 9 give
// 19, 10 to 12 give 27, 13 to 16 give 29 and 17 to 20 give 30. For example 8 passes the first two
// tests and gives 19. Renumbering the enum breaks these ranges.
int32_t ParliamentaryData::GetPolicyDay(Policy policy)
{
    const auto value = static_cast<int32_t>(policy);
    if (value < 1 || value > 20) {
        return 0;
    }
    if (value <= 3) {
        return 3;
    }
    if (value <= 6) {
        return 11;
    }
    if (value <= 9) {
        return 19;
    }
    if (value <= 12) {
        return 27;
    }
    return value <= 16 ? 29 : 30;
}

void ParliamentaryData::ResetDragonPrize()
{
    dragonDropPrize = 0;
    changedFlag = true;
}

bool ParliamentaryData::testDiscusstion(int32_t day, Policy pol) const
{
    auto it = discussionData.find(day);
    return it != discussionData.end() && it->second && it->second->CurrentPolicy() == pol;
}

std::optional<std::string> ParliamentaryData::getTitle(int32_t day)
{
    const nlohmann::ordered_json* entry = dayEntry(day);
    return entry ? textOf(*entry, "Title") : std::nullopt;
}

std::optional<std::string> ParliamentaryData::Title() const
{
    return targetDiscussion ? getTitle(targetDiscussion->Day()) : std::nullopt;
}

std::optional<std::string> ParliamentaryData::GetPolicyText(Policy pol)
{
    return policyText(pol, "Policy");
}

std::optional<std::string> ParliamentaryData::GetPolicyOption1Text(Policy pol)
{
    return policyText(pol, "Option1");
}

std::optional<std::string> ParliamentaryData::GetPolicyOption2Text(Policy pol)
{
    return policyText(pol, "Option2");
}

std::optional<std::string> ParliamentaryData::Policy2String(Policy pol) const
{
    return targetDiscussion ? GetPolicyText(pol) : std::nullopt;
}

// Days are counted from 1 here while ValueDay counts from 0, so a ValueDay of 10 is the assembly
// day 11. 0 means there is no date, and no assembly is keyed by it.
int32_t ParliamentaryData::todayDay()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->ValueDay() + 1 : 0;
}

std::vector<ParliamentaryData::BoardMessage> ParliamentaryData::GetBoardMessage() const
{
    std::vector<BoardMessage> board;
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    const int32_t todayOfYear = today ? today->ValueDay() + 1 : 0;
    const int32_t thisYear = today ? today->ValueYear() : 0;
    static constexpr std::array<int32_t, 4> boardDays{3, 11, 19, 27};
    for (int32_t day : boardDays) {
        auto it = discussionData.find(day);
        if (it == discussionData.end() || !it->second) {
            continue;
        }
        // The latest sitting: this year's from the afternoon of its day on, else last year's.
        int32_t year = thisYear;
        // If today is day 11 in year 5, the line for day 3 shows year 5 and those for 19 and 27
        // show year 4. Day 11 itself shows 4 in the morning and 5 later on.
        if (day > todayOfYear || (day == todayOfYear && today && today->IsMorning())) {
            --year;
        }
        const Policy policy = it->second->CurrentPolicy();
        const std::string title = getTitle(day).value_or(std::string());
        const std::string policyText = GetPolicyText(policy).value_or(std::string());
        const std::optional<std::string> option1 = GetPolicyOption1Text(policy);
        const std::optional<std::string> option2 = GetPolicyOption2Text(policy);

        BoardMessage line;
        line.Title = formatSystemText(SystemText::ResolutionContentFormat, {title, std::to_string(year)});
        line.Body = policyText;
        // Missing options are left out of the body, so it has no blank lines, whereas OptionStr
        // below always has its two rows, empty or not.
        for (const std::optional<std::string>& option : {option1, option2}) {
            if (option) {
                line.Body += "\n" + std::string(ideographicSpace) + boardOption(option);
            }
        }
        line.DateStr = formatSystemText(SystemText::YearFormat, {std::to_string(year)}) + " " +
                       formatSystemText(SystemText::DayFormat, {std::to_string(day)});
        line.TitleStr = title;
        line.PolicyStr = policyText;
        line.OptionStr = boardOption(option1) + "\n" + boardOption(option2);
        board.push_back(std::move(line));
    }
    return board;
}

// The choices for a change: the policies of today's assembly without the standing one. Empty when
// no assembly is open.
std::vector<ParliamentaryData::Policy> ParliamentaryData::OtherPolicys() const
{
    std::vector<Policy> others;
    if (targetDiscussion) {
        for (Policy p : targetDiscussion->ListPolicys()) {
            if (p != targetDiscussion->CurrentPolicy()) {
                others.push_back(p);
            }
        }
    }
    return others;
}

// Falls back to the standing policy when there is no alternative, so a caller asking for a change
// can get the same policy back and must not assume it differs.
ParliamentaryData::Policy ParliamentaryData::drawOtherPolicy() const
{
    const std::vector<Policy> others = OtherPolicys();
    if (others.empty()) {
        return CurrentPolicy();
    }
    return others[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(others.size())))];
}

// Opens today's assembly and forgets the previous proposal and votes. It has to run before the
// selections of a day; on a day without an assembly targetDiscussion becomes null, which makes the
// selecting methods give Unknown and FinalizeDiscussion do nothing.
void ParliamentaryData::InitDiscussion()
{
    targetPolicy = Policy::Unknown;
    auto it = discussionData.find(todayDay());
    targetDiscussion = it != discussionData.end() ? it->second : nullptr;
    targetCount.clear();
    changedFlag = true;
}

// Records a choice already made, in contrast to the overload that lets the person decide. In
// targetCount the key is the voter and the value is the vote: 0 is a disapproval, another value an
// approval or, on day 30, the candidate's id.
ParliamentaryData::Policy ParliamentaryData::SelectPolicy(const HumanData* man, Policy selPol)
{
    if (!targetDiscussion) {
        targetPolicy = Policy::Unknown;
        return targetPolicy;
    }
    targetPolicy = selPol;
    if (man) {
        uint32_t vote = man->ManId();
        // On day 30 the chosen policy stands for a group, and the vote goes to that group's
        // candidate. If voter 3 picks GunnerMember and the gunners' candidate is 7, the entry is 3
        // with vote 7. Without such a candidate the vote stays with the voter's own id.
        const HumanData::Group group = targetDiscussion->Day() == 30 ? memberGroup(selPol) : HumanData::Group::Unknown;
        if (group != HumanData::Group::Unknown) {
            for (const std::shared_ptr<HumanData>& candidate : ListMembers()) {
                if (candidate && candidate->Company() == group) {
                    vote = candidate->ManId();
                    break;
                }
            }
        }
        targetCount.insert_or_assign(man->ManId(), vote);
    }
    changedFlag = true;
    return targetPolicy;
}

// Only the election on day 30 has candidates. The wrapper exists to pass a fresh draw on to
// changedFlag, as the Discussion has no access to it here.
std::vector<std::shared_ptr<HumanData>> ParliamentaryData::ListMembers()
{
    if (!targetDiscussion || targetDiscussion->Day() != 30) {
        return {};
    }
    bool drawn = false;
    std::vector<std::shared_ptr<HumanData>> list = targetDiscussion->ListMembers(&drawn);
    if (drawn) {
        changedFlag = true;
    }
    return list;
}

// Lets the person decide. Outside day 30 the personality settles whether to propose a change or to
// keep the standing policy, and the proposer is entered as approving the proposal, by voting with
// his or her own id.
ParliamentaryData::Policy ParliamentaryData::SelectPolicy(const HumanData* man, bool last30)
{
    if (!targetDiscussion) {
        targetPolicy = Policy::Unknown;
        return targetPolicy;
    }
    changedFlag = true;
    if (targetDiscussion->Day() == 30) {
        return selectCandidate(man, last30);
    }
    if (!man) {
        targetPolicy = Policy::Unknown;
        return targetPolicy;
    }
    const bool wantsChange = man->Personality() && man->Personality()->TestChangeDiscussion();
    targetPolicy = wantsChange ? drawOtherPolicy() : CurrentPolicy();
    targetCount.insert_or_assign(man->ManId(), man->ManId());
    return targetPolicy;
}

// Casts one vote in the chairperson election. targetPolicy is overwritten by each voter in turn,
// so what remains after the election is the last voter's choice; that is why last30 makes that
// voter follow the lead.
ParliamentaryData::Policy ParliamentaryData::selectCandidate(const HumanData* man, bool last30)
{
    targetPolicy = Policy::Unknown;
    const std::vector<std::shared_ptr<HumanData>> candidates = ListMembers();
    if (candidates.empty() || !man) {
        return targetPolicy;
    }
    std::shared_ptr<HumanData> chosen;
    if (last30 && !targetCount.empty()) {
        // The last voter follows the lead: one of the voters named by the most votes.
        std::vector<uint32_t> leading;
        // Starting below zero lets the first voter in even with no votes, so leading is never
        // empty at the draw. With votes 5 for 8, 8 for 8 and 9 for 5, the counts are 1, 2 and 0,
        // and only 8 is left in the list.
        int32_t most = -1;
        for (const auto& [voter, unused] : targetCount) {
            int32_t count = 0;
            for (const auto& [other, vote] : targetCount) {
                count += vote == voter ? 1 : 0;
            }
            if (count > most) {
                most = count;
                leading.clear();
            }
            if (count == most) {
                leading.push_back(voter);
            }
        }
        const uint32_t pick = leading[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(leading.size())))];
        for (const std::shared_ptr<HumanData>& candidate : candidates) {
            if (candidate && candidate->ManId() == pick) {
                chosen = candidate;
                break;
            }
        }
    }
    // Reached when this is not the last voter, when nobody has voted yet, or when the leading
    // voter is not among the candidates. The index is checked before use, and a failed pick leaves
    // the proposal Unknown and records no vote.
    if (!chosen) {
        const int32_t index = PersonalityData::PickupChairpersonCandidate(man, candidates);
        if (index < 0 || static_cast<size_t>(index) >= candidates.size() || !candidates[static_cast<size_t>(index)]) {
            return targetPolicy;
        }
        chosen = candidates[static_cast<size_t>(index)];
    }
    targetPolicy = memberPolicy(chosen->Company());
    targetCount.insert_or_assign(man->ManId(), chosen->ManId());
    return targetPolicy;
}

// Asks one person to agree with the proposal or not. The answer depends on a reference voter's own
// vote, so that voter should have been entered before the others are asked.
bool ParliamentaryData::TestApprovalOrDisapproval(const HumanData* man)
{
    if (!man) {
        return false;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    CompanyLeaders* council = companys ? companys->Leaders.get() : nullptr;
    // The reference voter: the player when seated in the council, else today's proposer.
    std::shared_ptr<HumanData> reference;
    const HumanData* player = WorldData::PlayerData();
    if (player && council && council->IsMember(player)) {
        reference = WorldData::FindHuman(player->ManId());
    } else if (council) {
        const int32_t day = targetDiscussion ? targetDiscussion->Day() : 0;
        const CompanyLeaders::Groups seat = day == 3    ? CompanyLeaders::Groups::Knight
                                            : day == 11 ? CompanyLeaders::Groups::Gunner
                                            : day == 19 ? CompanyLeaders::Groups::Striker
                                            : day == 27 ? CompanyLeaders::Groups::Farmer
                                                        : CompanyLeaders::Groups::Limit;
        // Limit marks a day on which no seat proposes; there is then no reference voter, and the
        // person is asked with a null reference and an answer of 0.
        if (seat != CompanyLeaders::Groups::Limit) {
            reference = council->GetMember(seat);
        }
    }
    // A reference who has not voted gives 0, the same value as a disapproval, so the two can't be
    // told apart from here on.
    uint32_t answer = 0;
    if (reference) {
        auto it = targetCount.find(reference->ManId());
        answer = it != targetCount.end() ? it->second : 0u;
    }
    // The last argument tells whether the proposal would change the standing policy or keep it.
    const bool approval = man->TestApprovalOrDisapproval(reference.get(), answer, targetPolicy != CurrentPolicy());
    targetCount.insert_or_assign(man->ManId(), approval ? man->ManId() : 0u);
    changedFlag = true;
    return approval;
}

// Counts how many votes name each voter and returns the one named most often. With 3 voting for 4,
// 4 for 4 and 6 for 3, the counts are 1, 2 and 0, so 4 wins. Null when nobody has voted or the
// winner is no longer living; no runner-up takes the place.
std::shared_ptr<HumanData> ParliamentaryData::TestNewPredident() const
{
    std::optional<uint32_t> leader;
    int32_t leaderVotes = 0;
    for (const auto& [voter, unused] : targetCount) {
        int32_t votes = 0;
        for (const auto& [other, vote] : targetCount) {
            votes += vote == voter ? 1 : 0;
        }
        // A tie keeps the voter met first, as a later one needs more votes. The test for 0 is the
        // exception: a leader nobody voted for gives way to the next voter.
        if (!leader || leaderVotes == 0 || votes > leaderVotes) {
            leader = voter;
            leaderVotes = votes;
        }
    }
    if (!leader) {
        return nullptr;
    }
    std::shared_ptr<HumanData> man = WorldData::FindHuman(*leader);
    return man && man->IsLiving() ? man : nullptr;
}

void ParliamentaryData::SetApprovalOrDisapproval(const HumanData* pc, bool approval)
{
    if (!pc) {
        return;
    }
    targetCount.insert_or_assign(pc->ManId(), approval ? pc->ManId() : 0u);
    changedFlag = true;
}

bool ParliamentaryData::IsSelected(const HumanData* man) const
{
    return man && targetCount.contains(man->ManId());
}

// Sorts the votes by zero and non-zero. A tie, including the case of no votes at all, is left to
// the monarch.
ParliamentaryData::Resolution ParliamentaryData::TestResolution() const
{
    int32_t approvals = 0;
    int32_t disapprovals = 0;
    for (const auto& [voter, vote] : targetCount) {
        (vote == 0 ? disapprovals : approvals) += 1;
    }
    if (approvals == disapprovals) {
        return Resolution::KingResolution;
    }
    return approvals > disapprovals ? Resolution::Approval : Resolution::Disapproval;
}

// Turns the proposal round: one that keeps the standing policy becomes a change, and a change goes
// back to the standing policy. The monarch's entry counts as an approval, so if he or she had not
// voted, 3 against 3 becomes 4 against 3.
void ParliamentaryData::KingSelectPolicy(const HumanData* man)
{
    if (!targetDiscussion || !man) {
        return;
    }
    targetPolicy = targetPolicy == CurrentPolicy() ? drawOtherPolicy() : CurrentPolicy();
    targetCount.insert_or_assign(man->ManId(), man->ManId());
    changedFlag = true;
}

void ParliamentaryData::FinalizeDiscussion()
{
    // Without a proposal (no proposer for the day) nothing is decided: applying Unknown would
    // leave the assembly without a standing policy for a whole year.
    if (!targetDiscussion || targetPolicy == Policy::Unknown) {
        return;
    }
    // Only a clear disapproval turns the proposal round. A tie still open at this point lets the
    // proposal pass as it stands.
    if (TestResolution() == Resolution::Disapproval) {
        // A rejected change keeps the standing policy; a rejected keeping replaces it.
        targetPolicy = targetPolicy == CurrentPolicy() ? drawOtherPolicy() : CurrentPolicy();
        const uint32_t playerId = HumanData::PlayerId();
        // The outcome was just reversed, so the others' votes are rewritten as approvals of the
        // new result, while the player's stays as cast. With player 1 and voter 4 against and 5
        // for, 4 ends with vote 4, 5 keeps 5 and 1 keeps 0.
        for (auto it = targetCount.begin(); it != targetCount.end(); ++it) {
            if (it->first != playerId) {
                it.value() = it->first;
            }
        }
    }
    targetDiscussion->ChangeCurrentPolicy(targetPolicy);
    // The prize grows by adding, so choosing PromoteDragon again raises it further until
    // ResetDragonPrize clears it. This must follow the change of policy above, as it reads the new
    // standing one.
    if (targetDiscussion->CurrentPolicy() == Policy::PromoteDragon) {
        dragonDropPrize += IsEmphasisMartial() ? 100000 : 50000;
    }
    // After a load targetDiscussion is a separate object from the one in the map. Storing it here
    // makes the decided record the one that the board and next year's assembly read.
    discussionData.insert_or_assign(targetDiscussion->Day(), targetDiscussion);
    changedFlag = true;
}

// Clears the candidates of the day 30 election in the stored record as well as in an open one,
// since a list left in either could still be used.
void ParliamentaryData::Init30thMorning()
{
    auto it = discussionData.find(30);
    if (it != discussionData.end() && it->second) {
        it->second->CleanList();
        changedFlag = true;
    }
    // After a load today's assembly is a record of its own.
    if (targetDiscussion && targetDiscussion->Day() == 30) {
        targetDiscussion->CleanList();
        changedFlag = true;
    }
}

// Writes the prize, the assemblies, the proposal, today's assembly and the votes; Load5792 must
// read them in the same order. Both counts are single bytes, so the maps are cut at 255 entries
// and the loops stop at the number written.
void ParliamentaryData::Save5792() const
{
    SaveManager::Write(dragonDropPrize);
    const size_t count = std::min<size_t>(discussionData.size(), 255);
    SaveManager::Write(static_cast<uint8_t>(count));
    size_t written = 0;
    for (const auto& [day, record] : discussionData) {
        if (written++ == count) {
            break;
        }
        SaveManager::Write(day);
        if (record) {
            record->Save5792();
        } else {
            // A day without a record is written as an empty one. The count already includes this
            // day, so skipping it would shift everything behind it.
            Discussion(day, Policy::Unknown, {}).Save5792();
        }
    }
    SaveManager::Write(static_cast<uint8_t>(targetPolicy));
    SaveManager::Write(targetDiscussion != nullptr);
    if (targetDiscussion) {
        targetDiscussion->Save5792();
    }
    const size_t votes = std::min<size_t>(targetCount.size(), 255);
    SaveManager::Write(static_cast<uint8_t>(votes));
    written = 0;
    for (const auto& [voter, vote] : targetCount) {
        if (written++ == votes) {
            break;
        }
        SaveManager::Write(voter);
        SaveManager::Write(vote);
    }
}

std::shared_ptr<ParliamentaryData> ParliamentaryData::Load5792()
{
    // The resource has to be dropped before the object is made, because the constructor reads it;
    // the new world then starts from a fresh read.
    ClearResource();
    auto parliament = std::make_shared<ParliamentaryData>();
    parliament->dragonDropPrize = SaveManager::ReadInt();
    const uint8_t count = SaveManager::ReadByte();
    // A count of 0 keeps the assemblies that the constructor has just drawn. Otherwise they are
    // cleared first, so that only saved days remain.
    if (count != 0) {
        parliament->discussionData.clear();
        for (uint8_t i = 0; i < count; ++i) {
            // The day goes into a variable first, as C++ does not fix the order in which function
            // arguments are evaluated and the record has to be read after its key. The votes below
            // are read the same way.
            const int32_t day = SaveManager::ReadInt();
            parliament->discussionData.insert_or_assign(day, Discussion::Load5792());
        }
    }
    parliament->targetPolicy = static_cast<Policy>(SaveManager::ReadByte());
    if (SaveManager::ReadBool()) {
        parliament->targetDiscussion = Discussion::Load5792();
    }
    const uint8_t votes = SaveManager::ReadByte();
    for (uint8_t i = 0; i < votes; ++i) {
        const uint32_t voter = SaveManager::ReadUInt();
        parliament->targetCount.insert_or_assign(voter, SaveManager::ReadUInt());
    }
    // Set last: what was just read matches the save, so the loaded parliament starts as unchanged.
    parliament->changedFlag = false;
    return parliament;
}

void ParliamentaryData::ClearResource()
{
    resourceCache().reset();
}

} // namespace kingdom
