// ParliamentaryData: the parliament's default assemblies from its resource, the policy tests and the saved form.
#include "society/ParliamentaryData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "people/HumanData.h"
#include "people/PersonalityData.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// The resource, read once per loaded world.
std::optional<nlohmann::ordered_json>& resourceCache()
{
    static std::optional<nlohmann::ordered_json> cache;
    return cache;
}

const nlohmann::ordered_json* parliamentResource()
{
    std::optional<nlohmann::ordered_json>& cache = resourceCache();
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
    const int32_t day = ParliamentaryData::GetPolicyDay(pol);
    const nlohmann::ordered_json* entry = day != 0 ? dayEntry(day) : nullptr;
    if (!entry) {
        return std::nullopt;
    }
    auto it = entry->find(EnumUtility::GetName(pol));
    return it != entry->end() ? textOf(*it, key) : std::nullopt;
}

} // namespace

ParliamentaryData::Discussion::Discussion(int32_t day, Policy curPolicy, std::vector<Policy> policys)
    : day(day), curPolicy(curPolicy), listPolicys(std::move(policys))
{
}

void ParliamentaryData::Discussion::Save5792() const
{
    SaveManager::Write(day);
    SaveManager::Write(static_cast<uint8_t>(curPolicy));
    const size_t count = std::min<size_t>(listPolicys.size(), 255);
    SaveManager::Write(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        SaveManager::Write(static_cast<uint8_t>(listPolicys[i]));
    }
    SaveManager::Write(tmpListCache);
}

std::shared_ptr<ParliamentaryData::Discussion> ParliamentaryData::Discussion::Load5792()
{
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

ParliamentaryData::ParliamentaryData()
{
    const nlohmann::ordered_json* resource = parliamentResource();
    for (int32_t day : allParliamentaryDays) {
        std::vector<Policy> policys;
        auto entry = resource->find(std::to_string(day));
        if (entry != resource->end() && entry->is_object()) {
            for (auto it = entry->begin(); it != entry->end(); ++it) {
                if (it.key() != "Title") {
                    policys.push_back(EnumUtility::Parse<Policy>(it.key()));
                }
            }
        }
        const Policy standing = policys.empty()
                                    ? Policy::Unknown
                                    : policys[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(policys.size())))];
        discussionData.emplace(day, std::make_shared<Discussion>(day, standing, std::move(policys)));
    }
}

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

int32_t ParliamentaryData::todayDay()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->ValueDay() + 1 : 0;
}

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

ParliamentaryData::Policy ParliamentaryData::drawOtherPolicy() const
{
    const std::vector<Policy> others = OtherPolicys();
    if (others.empty()) {
        return CurrentPolicy();
    }
    return others[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(others.size())))];
}

void ParliamentaryData::InitDiscussion()
{
    targetPolicy = Policy::Unknown;
    auto it = discussionData.find(todayDay());
    targetDiscussion = it != discussionData.end() ? it->second : nullptr;
    targetCount.clear();
    changedFlag = true;
}

ParliamentaryData::Policy ParliamentaryData::SelectPolicy(const HumanData* man, Policy selPol)
{
    if (!targetDiscussion) {
        targetPolicy = Policy::Unknown;
        return targetPolicy;
    }
    if (targetDiscussion->Day() == 30) {
        return targetPolicy;
    }
    targetPolicy = selPol;
    if (man) {
        targetCount.insert_or_assign(man->ManId(), man->ManId());
    }
    changedFlag = true;
    return targetPolicy;
}

ParliamentaryData::Policy ParliamentaryData::SelectPolicy(const HumanData* man, bool /*last30*/)
{
    if (!targetDiscussion) {
        targetPolicy = Policy::Unknown;
        return targetPolicy;
    }
    if (targetDiscussion->Day() == 30) {
        return targetPolicy;
    }
    changedFlag = true;
    if (!man) {
        targetPolicy = Policy::Unknown;
        return targetPolicy;
    }
    const bool wantsChange = man->Personality() && man->Personality()->TestChangeDiscussion();
    targetPolicy = wantsChange ? drawOtherPolicy() : CurrentPolicy();
    targetCount.insert_or_assign(man->ManId(), man->ManId());
    return targetPolicy;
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
    if (TestResolution() == Resolution::Disapproval) {
        // A rejected change keeps the standing policy; a rejected keeping replaces it.
        targetPolicy = targetPolicy == CurrentPolicy() ? drawOtherPolicy() : CurrentPolicy();
        const uint32_t playerId = HumanData::PlayerId();
        for (auto it = targetCount.begin(); it != targetCount.end(); ++it) {
            if (it->first != playerId) {
                it.value() = it->first;
            }
        }
    }
    targetDiscussion->ChangeCurrentPolicy(targetPolicy);
    if (targetDiscussion->CurrentPolicy() == Policy::PromoteDragon) {
        dragonDropPrize += IsEmphasisMartial() ? 100000 : 50000;
    }
    discussionData.insert_or_assign(targetDiscussion->Day(), targetDiscussion);
    changedFlag = true;
}

void ParliamentaryData::Init30thMorning()
{
    auto it = discussionData.find(30);
    if (it != discussionData.end() && it->second) {
        it->second->CleanList();
        changedFlag = true;
    }
}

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
    ClearResource();
    auto parliament = std::make_shared<ParliamentaryData>();
    parliament->dragonDropPrize = SaveManager::ReadInt();
    const uint8_t count = SaveManager::ReadByte();
    if (count != 0) {
        parliament->discussionData.clear();
        for (uint8_t i = 0; i < count; ++i) {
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
    parliament->changedFlag = false;
    return parliament;
}

void ParliamentaryData::ClearResource()
{
    resourceCache().reset();
}

} // namespace kingdom
