// HumanData: a citizen's names by the player's name setting, its honorifics and the dragon slayer's honour.
#include "people/citizen/HumanData.h"

#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/KingData.h"
#include "world/HistoryData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using NameType = LocalSaveData::NameType;

// Without a game system or local save data this falls back to FirstName, and AutoName() then gives
// the plain Name().
NameType nameSetting()
{
    const GameSystem* system = GameSystem::Instance();
    return system && system->SaveDataInfo() ? system->SaveDataInfo()->NamePlate() : NameType::FirstName;
}

const KingData* kingData()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info ? info->KingData().get() : nullptr;
}

// Reads only the state of the realm, not of this citizen, so callers must first establish that the
// person is the king or the king's spouse. No save or no king record counts as uncrowned.
bool isCrowned()
{
    const KingData* king = kingData();
    return king && king->IsCoronation();
}

} // namespace

// The two full-name cases turn a missing given name into an empty string, while the default passes
// the empty optional on. For Ann of the Smith family, OldFullName gives "Ann Smith" and
// JapFullName "Smith Ann".
std::optional<std::string> HumanData::AutoName() const
{
    switch (nameSetting()) {
    case NameType::FamilyName: return FamilyName();
    case NameType::OldFullName: return ProfileData::FormatFullName(Name().value_or(std::string()), FamilyName());
    case NameType::JapFullName: return ProfileData::FormatFullName(FamilyName(), Name().value_or(std::string()));
    default: return Name();
    }
}

std::optional<std::string> HumanData::AutoNameLong() const
{
    // Here the setting decides only the order: FamilyName and JapFullName put the family first,
    // the other settings the given name.
    const NameType setting = nameSetting();
    const std::string given = Name().value_or(std::string());
    if (setting == NameType::FamilyName || setting == NameType::JapFullName) {
        return ProfileData::FormatFullName(FamilyName(), given);
    }
    return ProfileData::FormatFullName(given, FamilyName());
}

bool HumanData::RenameBaby(std::string_view name)
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof && prof->BabyRename(name);
}

bool HumanData::isMajesty() const
{
    // An uncrowned king is not turned away here; he falls through to the former consort's title
    // below.
    if (IsKing() && isCrowned()) {
        return true;
    }
    if (IsKingHusband()) {
        return isCrowned();
    }
    return IsHandTitle(static_cast<uint8_t>(JobTitle::Index::KingHusbandOld));
}

bool HumanData::isHighness() const
{
    const KingData* king = kingData();
    // The coronation plays no part, so a king is a highness before it too. The test for id 0 keeps
    // a citizen without an id from matching a successor id of 0.
    if (IsKing() || (king && ManId() != 0 && king->SuccessorId() == ManId()) ||
        IsHandTitle(static_cast<uint8_t>(JobTitle::Index::KingChildOld))) {
        return true;
    }
    if (!IsRoyal()) {
        return false;
    }
    const std::shared_ptr<HumanData> spouse = GetHusband();
    if (!spouse || spouse->IsKing()) {
        return true;
    }
    // Reached only by a royal whose spouse is not the king: the rank then holds only if that
    // spouse is the successor.
    return king && king->SuccessorId() == spouse->ManId();
}

bool HumanData::isExcellency() const
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<HumanData> leader = companys && companys->Leaders ? companys->Leaders->Leader() : nullptr;
    return leader && leader->ManId() == ManId();
}

void HumanData::SetDragonSlayer()
{
    WorldData::SetDisableSimleSavePC();
    MarkChanged();
    SetTitles(static_cast<uint32_t>(Titles::DragonSlayer));
    if (const std::shared_ptr<HistoryData>& history = WorldData::History()) {
        history->AddHistoryString(HistoryData::Kind::LoseDragon, FullName(), std::nullopt);
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // The reward needs a shared pointer to this citizen. If no shared_ptr owns it, or there are no
    // companies, only the distribution is skipped, and the achievement below still completes.
    if (std::shared_ptr<AnimalData> self = weak_from_this().lock(); companys && self) {
        companys->DistributionByDragonSlayer(std::static_pointer_cast<HumanData>(self));
    }
    CompleteAchievement(AchievementData::Kind::DragonSlayer);
}

} // namespace kingdom
