// ParliamentaryData: the parliament's default assemblies from its resource, the policy tests and the saved form.
#include "society/ParliamentaryData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"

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
