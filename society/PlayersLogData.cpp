// PlayersLogData: the chronicle's entries and their saved form.
#include "society/PlayersLogData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "master/MasterAccessory.h"
#include "people/HumanData.h"
#include "people/JobTitle.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// A byte count (0 for an absent map), then at most that many entries through write.
template <class Map, class Fn>
void writeMap(const std::optional<Map>& map, Fn&& write)
{
    const size_t count = map ? std::min<size_t>(map->size(), 255) : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    size_t written = 0;
    for (auto it = map ? map->begin() : typename Map::const_iterator(); written < count; ++it, ++written) {
        write(it->first, it->second);
    }
}

} // namespace

PlayersLogData::LogInfo::LogInfo(int32_t generation, uint32_t profileId) : generation(generation), profileId(profileId) {}

std::shared_ptr<GameDate> PlayersLogData::LogInfo::When(LogType type) const
{
    if (!when) {
        return nullptr;
    }
    auto it = when->find(type);
    return it == when->end() ? nullptr : it->second;
}

void PlayersLogData::LogInfo::TakeSnapshot(const HumanData& man)
{
    companys = static_cast<uint8_t>(man.Company());
    jobTitle = man.GetJobTitle() ? static_cast<uint8_t>(man.GetJobTitle()->Value()) : 0;
    costumeId = man.ViewCostumeId();
    dicAccessory.reset();
    for (AccessoryType type : AccessoryTypeExt::Types) {
        if (const uint32_t item = man.GetCurrentAccessory(type); item != 0) {
            if (!dicAccessory) {
                dicAccessory.emplace();
            }
            dicAccessory->insert_or_assign(static_cast<uint8_t>(type), item);
        }
    }
}

void PlayersLogData::LogInfo::AddDate(LogType type, const HumanData* self)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today()) {
        return;
    }
    const GameDate& today = *info->Today();
    const int32_t value = type == LogType::Begin && today.IsBeforeStart() ? GameDate::beginDateValue : today.Value();
    if (!when) {
        when.emplace();
    }
    when->insert_or_assign(type, std::make_shared<GameDate>(value));
    if (type == LogType::Begin && self) {
        TakeSnapshot(*self);
    }
}

void PlayersLogData::LogInfo::AddInherit(const HumanData& nextPC)
{
    AddDate(LogType::Inherit, nullptr);
    nextProf = nextPC.Profile() ? nextPC.Profile()->ProfileId() : nextPC.ManId();
    if (const std::shared_ptr<HumanData> self = WorldData::FindHuman(profileId)) {
        TakeSnapshot(*self);
    }
}

void PlayersLogData::LogInfo::AddJobType(LogType type, uint8_t job)
{
    if (jobKeys) {
        if (auto it = jobKeys->find(type); it != jobKeys->end() && (type == LogType::JobPresident || job >= it->second)) {
            return;
        }
    }
    if (!jobKeys) {
        jobKeys.emplace();
    }
    jobKeys->insert_or_assign(type, job);
    AddDate(type, nullptr);
}

void PlayersLogData::LogInfo::Save5792() const
{
    SaveManager::Write(generation);
    SaveManager::Write(profileId);
    SaveManager::Write(nextProf);
    SaveManager::Write(costumeId);
    writeMap(dicAccessory, [](uint8_t type, uint32_t item) {
        SaveManager::Write(type);
        SaveManager::Write(item);
    });
    SaveManager::Write(companys);
    SaveManager::Write(jobTitle);
    writeMap(jobKeys, [](LogType type, uint8_t job) {
        SaveManager::Write(static_cast<uint8_t>(type));
        SaveManager::Write(job);
    });
    writeMap(when, [](LogType type, const std::shared_ptr<GameDate>& date) {
        SaveManager::Write(static_cast<uint8_t>(type));
        SaveManager::Write(date);
    });
}

std::shared_ptr<PlayersLogData::LogInfo> PlayersLogData::LogInfo::Load5792()
{
    const int32_t generation = SaveManager::ReadInt();
    auto entry = std::make_shared<LogInfo>(generation, SaveManager::ReadUInt());
    entry->nextProf = SaveManager::ReadUInt();
    entry->costumeId = SaveManager::ReadUInt();
    if (const uint8_t count = SaveManager::ReadByte(); count != 0) {
        entry->dicAccessory.emplace();
        for (uint8_t i = 0; i < count; ++i) {
            const uint8_t type = SaveManager::ReadByte();
            entry->dicAccessory->insert_or_assign(type, SaveManager::ReadUInt());
        }
    }
    entry->companys = SaveManager::ReadByte();
    entry->jobTitle = SaveManager::ReadByte();
    if (const uint8_t count = SaveManager::ReadByte(); count != 0) {
        entry->jobKeys.emplace();
        for (uint8_t i = 0; i < count; ++i) {
            const auto type = static_cast<LogType>(SaveManager::ReadByte());
            entry->jobKeys->insert_or_assign(type, SaveManager::ReadByte());
        }
    }
    if (const uint8_t count = SaveManager::ReadByte(); count != 0) {
        entry->when.emplace();
        for (uint8_t i = 0; i < count; ++i) {
            const auto type = static_cast<LogType>(SaveManager::ReadByte());
            entry->when->insert_or_assign(type, SaveManager::ReadGameDate());
        }
    }
    return entry;
}

void PlayersLogData::MakePlayerLog()
{
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!player || !info || !info->Today()) {
        return;
    }
    if (info->Today()->IsBeforeStart() && !player->IsTraveler()) {
        return;
    }
    const uint32_t profileId = player->Profile() ? player->Profile()->ProfileId() : player->ManId();
    auto entry = std::make_shared<LogInfo>(info->PlayersGeneration(), profileId);
    if (player->IsTraveler()) {
        entry->AddDate(LogType::Begin, player);
    } else if (!listLog.empty() && listLog.back()) {
        listLog.back()->AddInherit(*player);
    }
    listLog.push_back(std::move(entry));
    changed = true;
}

void PlayersLogData::AddJob()
{
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!player || !player->GetJobTitle() || !info || !info->Today() || info->Today()->IsBeforeStart()) {
        return;
    }
    if (listLog.empty() || !listLog.back()) {
        return;
    }
    using Index = JobTitle::Index;
    const Index job = player->GetJobTitle()->Value();
    LogType type;
    switch (job) {
    case Index::Chairperson: type = LogType::JobPresident; break;
    case Index::KnightCaptain:
    case Index::KnightHeavy:
    case Index::KnightLight: type = LogType::JobKnight; break;
    case Index::StrikerCaptain:
    case Index::StrikerLeader:
    case Index::Striker: type = LogType::JobStriker; break;
    case Index::GunnerMaster:
    case Index::GunnerLeader:
    case Index::Gunner: type = LogType::JobGunner; break;
    case Index::FarmerLeader:
    case Index::FarmerSubLeader:
    case Index::FarmerCaretakers:
    case Index::FarmerAdmin: type = LogType::JobFarmer; break;
    default: return;
    }
    listLog.back()->AddJobType(type, static_cast<uint8_t>(job));
    changed = true;
}

void PlayersLogData::Save5792() const
{
    const size_t count = std::min<size_t>(listLog.size(), SaveManager::MaxCount);
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        if (listLog[i]) {
            listLog[i]->Save5792();
        } else {
            LogInfo(0, 0).Save5792();
        }
    }
}

std::shared_ptr<PlayersLogData> PlayersLogData::Load5792()
{
    auto log = std::make_shared<PlayersLogData>();
    const uint16_t count = SaveManager::ReadUShort();
    // An entry is at least its generation.
    const uint16_t reads = SaveManager::CheckCount(count, 4) ? count : 0;
    log->listLog.reserve(reads);
    for (uint16_t i = 0; i < reads; ++i) {
        log->listLog.push_back(LogInfo::Load5792());
    }
    log->changed = false;
    return log;
}

} // namespace kingdom
