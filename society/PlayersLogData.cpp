// PlayersLogData: the chronicle's entries and their saved form.
#include "society/PlayersLogData.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterItem.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "platform/codec/Json.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A byte count (0 for an absent map), then at most that many entries through write.
template <class Map, class Fn>
void writeMap(const std::optional<Map>& map, Fn&& write)
{
    // The count is stored in one byte, so a map of 300 entries is cut to the first 255 in
    // iteration order. An absent map and an empty one both write 0 and can't be told apart
    // afterwards.
    const size_t count = map ? std::min<size_t>(map->size(), 255) : 0;
    SaveManager::Write(static_cast<uint8_t>(count));
    size_t written = 0;
    // The default-constructed iterator only fills in for an absent map. It is not dereferenced,
    // because count is then 0 and the loop body does not run.
    for (auto it = map ? map->begin() : typename Map::const_iterator(); written < count; ++it, ++written) {
        write(it->first, it->second);
    }
}

// The "PlayersLog" resource, read once for the run (an empty object when it is missing).
const nlohmann::ordered_json& jsonHistory()
{
    // The file name is resolved on the first call only, so a language change later in the run does
    // not swap the texts.
    static const nlohmann::ordered_json resource =
        ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "PlayersLog", "")).value_or(nlohmann::ordered_json::object());
    return resource;
}

// The resource's numeral words.
const nlohmann::ordered_json& jsonNumber()
{
    static const nlohmann::ordered_json none = nlohmann::ordered_json::object();
    auto it = jsonHistory().find("number");
    // Both branches are lvalues that outlive the call, so the returned reference points into the
    // static resource or at the static empty object, with no copy made.
    return it != jsonHistory().end() && it->is_object() ? *it : none;
}

// A missing word becomes an empty string, so a numeral loses that part instead of failing as a
// whole.
std::string numberWord(std::string_view key) { return engine::Json::GetString(jsonNumber(), key).value_or(""); }

std::string digitWord(int32_t digit) { return numberWord(std::to_string(digit)); }

// A format of the resource filled with the arguments; nullopt when the resource lacks it.
std::optional<std::string> formatOf(std::string_view key, std::initializer_list<std::optional<std::string>> args)
{
    // The lookup result is tested before formatting, so callers can tell a missing text (nullopt)
    // from one that is present but empty.
    const std::optional<std::string> format = engine::Json::GetString(jsonHistory(), key);
    if (!format) {
        return std::nullopt;
    }
    return StringExt::FormatText(*format, args);
}

// Id 0 means nobody and skips the lookup. An id whose profile can't be found gives nullopt as
// well, and the callers then drop their message.
std::optional<std::string> givenName(uint32_t profileId)
{
    const std::shared_ptr<ProfileData> prof = profileId != 0 ? WorldData::FindProfile(profileId) : nullptr;
    return prof ? std::optional<std::string>(prof->Name()) : std::nullopt;
}

std::optional<std::string> yearDay(const std::shared_ptr<GameDate>& date)
{
    if (!date) {
        return std::nullopt;
    }
    const std::optional<std::string> format = SystemTextExt::GetText(SystemText::YearDayFormat2);
    if (!format) {
        return std::nullopt;
    }
    // Days are counted from 0 inside GameDate and shown from 1, so a ValueDay of 0 prints as 1.
    // The year is printed as it stands.
    return StringExt::FormatText(*format, {std::to_string(date->ValueYear()), std::to_string(date->ValueDay() + 1)});
}

// The generation as the resource's numeral words: the founder's word for the first generation;
// else hundreds, tens and units in the counting style of the words, then the suffix.
std::string generationNumeral(int32_t generation)
{
    // The first generation returns early, so its word carries no suffix from "foot".
    if (generation == 1) {
        return numberWord("0");
    }
    std::string text;
    if (generation < 10) {
        text = digitWord(generation);
    } else {
        const int32_t hundreds = generation / 100;
        if (hundreds >= 1) {
            // A single hundred or ten is written without a leading one. 121 gives the "100" word,
            // then "2", "10" and "1", while 110 gives just "100" and "10"; the suffix follows in
            // both cases.
            if (hundreds >= 2) {
                text += digitWord(hundreds);
            }
            text += numberWord("100");
        }
        const int32_t rest = generation % 100;
        if (rest >= 10) {
            if (rest / 10 >= 2) {
                text += digitWord(rest / 10);
            }
            text += numberWord("10");
        }
        // A zero unit adds nothing, so 20 is "2" and "10" with no word for the zero.
        if (rest % 10 != 0) {
            text += digitWord(rest % 10);
        }
    }
    return text + numberWord("foot");
}

} // namespace

PlayersLogData::LogInfo::LogInfo(int32_t generation, uint32_t profileId) : generation(generation), profileId(profileId) {}

// Null means either that no date was recorded at all or that this type has none, so callers need
// only one test.
std::shared_ptr<GameDate> PlayersLogData::LogInfo::When(LogType type) const
{
    if (!when) {
        return nullptr;
    }
    auto it = when->find(type);
    return it == when->end() ? nullptr : it->second;
}

// Copies the person's look and post into the entry, so the chronicle can still show them after the
// person changes. A new snapshot replaces the earlier one entirely.
void PlayersLogData::LogInfo::TakeSnapshot(const HumanData& man)
{
    companys = static_cast<uint8_t>(man.Company());
    jobTitle = man.GetJobTitle() ? static_cast<uint8_t>(man.GetJobTitle()->Value()) : 0;
    costumeId = man.ViewCostumeId();
    // Cleared first so that accessories from an earlier snapshot don't linger in slots that are
    // now empty.
    dicAccessory.reset();
    for (AccessoryType type : AccessoryTypeExt::Types) {
        // Item 0 means nothing is worn in that slot. The map is created at the first worn item, so
        // it stays absent for someone wearing none.
        if (const uint32_t item = man.GetCurrentAccessory(type); item != 0) {
            if (!dicAccessory) {
                dicAccessory.emplace();
            }
            dicAccessory->insert_or_assign(static_cast<uint8_t>(type), item);
        }
    }
}

// Records today's date under the type, replacing any earlier date of the same type. Without a
// current date nothing is stored. The person in self is used only for Begin, which also takes the
// snapshot.
void PlayersLogData::LogInfo::AddDate(LogType type, const HumanData* self)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today()) {
        return;
    }
    const GameDate& today = *info->Today();
    // A Begin recorded before the calendar's start is moved to beginDateValue, while other types
    // keep the actual day.
    const int32_t value = type == LogType::Begin && today.IsBeforeStart() ? GameDate::beginDateValue : today.Value();
    if (!when) {
        when.emplace();
    }
    // A new GameDate is built from the value, so the entry does not share the SaveInfo's date
    // object.
    when->insert_or_assign(type, std::make_shared<GameDate>(value));
    if (type == LogType::Begin && self) {
        TakeSnapshot(*self);
    }
}

// Called on the outgoing player's entry, with the successor as argument. It stores the day and the
// heir's id, then refreshes the snapshot from this entry's own person; if that person can't be
// found, the earlier snapshot stays.
void PlayersLogData::LogInfo::AddInherit(const HumanData& nextPC)
{
    AddDate(LogType::Inherit, nullptr);
    // Without a profile the ManId serves as the id, the same fallback MakePlayerLog uses for an
    // entry's own id.
    nextProf = nextPC.Profile() ? nextPC.Profile()->ProfileId() : nextPC.ManId();
    if (const std::shared_ptr<HumanData> self = WorldData::FindHuman(profileId)) {
        TakeSnapshot(*self);
    }
}

void PlayersLogData::LogInfo::AddJobType(LogType type, uint8_t job)
{
    if (jobKeys) {
        // Within a type the lowest job value wins, along with the date it was reached. With 7
        // stored, a job of 7 or 9 changes nothing, while 5 replaces both value and date.
        // JobPresident keeps its first record whatever the value.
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

// The order and width of these writes are the save format, and Load5792 must read the fields back
// in exactly the same sequence. Any change here needs the same change there.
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
    // Read in its own statement because the evaluation order of function arguments is unspecified.
    // With both reads inside the make_shared call, generation and profile id could be swapped.
    const int32_t generation = SaveManager::ReadInt();
    auto entry = std::make_shared<LogInfo>(generation, SaveManager::ReadUInt());
    entry->nextProf = SaveManager::ReadUInt();
    entry->costumeId = SaveManager::ReadUInt();
    // A count of 0 leaves the optional empty, matching what writeMap stores for an absent map. The
    // same holds for the two maps below.
    if (const uint8_t count = SaveManager::ReadByte(); count != 0) {
        entry->dicAccessory.emplace();
        for (uint8_t i = 0; i < count; ++i) {
            // The key is read into a local first, so that it is certain to be consumed before its
            // value.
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

// Opens a new entry for the current player. A traveler begins a fresh record with a Begin date and
// snapshot; for anyone else the previous entry, if there is one, is closed with this player as
// heir.
void PlayersLogData::MakePlayerLog()
{
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!player || !info || !info->Today()) {
        return;
    }
    // Before the calendar's start only a traveler gets an entry.
    if (info->Today()->IsBeforeStart() && !player->IsTraveler()) {
        return;
    }
    const uint32_t profileId = player->Profile() ? player->Profile()->ProfileId() : player->ManId();
    auto entry = std::make_shared<LogInfo>(info->PlayersGeneration(), profileId);
    if (player->IsTraveler()) {
        entry->AddDate(LogType::Begin, player);
    } else if (!listLog.empty() && listLog.back()) {
        // This must run before the push_back below, while back() is still the predecessor's entry.
        listLog.back()->AddInherit(*player);
    }
    listLog.push_back(std::move(entry));
    changed = true;
}

// Maps the player's current title to one of the five job types and passes it to the entry, which
// decides whether it outranks the stored one. Titles outside the switch leave the log untouched.
void PlayersLogData::AddJob()
{
    HumanData* player = WorldData::PlayerData();
    LogInfo* entry = recordingEntry();
    if (!player || !player->GetJobTitle() || !entry) {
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
    entry->AddJobType(type, static_cast<uint8_t>(job));
    changed = true;
}

void PlayersLogData::Save5792() const
{
    // Entries past MaxCount are left out, and those at the front of the list are kept.
    const size_t count = std::min<size_t>(listLog.size(), SaveManager::MaxCount);
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        if (listLog[i]) {
            listLog[i]->Save5792();
        } else {
            // The count is already written, so a null entry still needs a full record. Without
            // this blank one the loader would take the following bytes for an entry.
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
    // The freshly loaded log equals its saved form, so nothing counts as changed yet.
    log->changed = false;
    return log;
}

// Returns the title recorded for this type, or else the one from the last snapshot. A caller that
// needs to know whether the type was reached must check jobKeys itself, as Message does.
uint8_t PlayersLogData::LogInfo::Job(LogType type) const
{
    if (jobKeys) {
        if (auto it = jobKeys->find(type); it != jobKeys->end()) {
            return it->second;
        }
    }
    return jobTitle;
}

std::shared_ptr<ProfileData> PlayersLogData::LogInfo::GetProf() const { return WorldData::FindProfile(profileId); }

// Lists the recorded events from earliest to latest, or nullopt when there are none.
std::optional<std::vector<PlayersLogData::LogType>> PlayersLogData::LogInfo::ListLog() const
{
    std::vector<std::pair<LogType, int32_t>> recorded;
    if (when) {
        for (const auto& [type, date] : *when) {
            const auto value = static_cast<uint8_t>(type);
            // Only types from Begin to Inherit count as events. The test also drops out-of-range
            // values, since the loader casts raw bytes to LogType unchecked.
            if (date && value >= static_cast<uint8_t>(LogType::Begin) && value <= static_cast<uint8_t>(LogType::Inherit)) {
                recorded.emplace_back(type, date->Value());
            }
        }
    }
    if (recorded.empty()) {
        return std::nullopt;
    }
    // Events of the same day keep the map's iteration order: dates 40, 12, 40 come out as 12
    // followed by the two 40s in their former order.
    std::stable_sort(recorded.begin(), recorded.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<LogType> list;
    for (const auto& entry : recorded) {
        list.push_back(entry.first);
    }
    return list;
}

ProfileData::SexCode PlayersLogData::LogInfo::sex() const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    return prof ? prof->Sex() : ProfileData::SexCode::Unknown;
}

// BeginYear is returned both for an unknown profile and for someone with no death day, so the
// result alone does not prove a death.
int32_t PlayersLogData::LogInfo::DeathYear() const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    return prof && prof->DeathDay() ? prof->DeathDay()->ValueYear() : GameDate::BeginYear;
}

std::shared_ptr<AppearanceData> PlayersLogData::LogInfo::Face() const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    return prof ? prof->Appearance() : nullptr;
}

// Asks the person's HumanData while the profile still has one. Otherwise the type is derived from
// the profile's age, which yields only Elder or Normal.
ProfileData::FaceBaseType PlayersLogData::LogInfo::GetFaceBaseType() const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    if (const std::shared_ptr<HumanData> man = prof ? prof->LifeData() : nullptr) {
        return man->GetFaceBaseType();
    }
    return prof && prof->IsOld() ? ProfileData::FaceBaseType::Elder : ProfileData::FaceBaseType::Normal;
}

ProfileData::FacePartsType PlayersLogData::LogInfo::GetFacePartsType() const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    if (const std::shared_ptr<HumanData> man = prof ? prof->LifeData() : nullptr) {
        return man->GetFacePartsType();
    }
    // An entry whose profile can't be found also ends up as AdultFemale.
    return prof && prof->IsMale() ? ProfileData::FacePartsType::AdultMale : ProfileData::FacePartsType::AdultFemale;
}

// Reads the snapshot, not what the person wears now; 0 means no item in that slot.
uint32_t PlayersLogData::LogInfo::GetCurrentAccessory(AccessoryType aType) const
{
    if (!dicAccessory) {
        return 0;
    }
    auto it = dicAccessory->find(static_cast<uint8_t>(aType));
    return it == dicAccessory->end() ? 0 : it->second;
}

bool PlayersLogData::LogInfo::IsShowAccessory(AccessoryType aType) const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    // Combines the group from the snapshot with the profile as it is today. Without a profile
    // nothing is shown.
    return prof && CostumeData::IsShowAccessory(static_cast<HumanData::Group>(companys), *prof, aType);
}

std::optional<std::string> PlayersLogData::LogInfo::AccessoryModelName(AccessoryType aType) const
{
    const MasterItem* item = Master::GetItemRecord(GetCurrentAccessory(aType));
    if (!item || item->Type() != ItemType::Accessory) {
        return std::nullopt;
    }
    // The item's EffectId is the key into the accessory table, which is why the item type is
    // checked first.
    const MasterAccessory* accessory = Master::GetAccessoryRecord(item->EffectId());
    return accessory ? accessory->ModelName() : std::nullopt;
}

// The day comes from the current family, not from the date AddMarry recorded. ListLog sorts by the
// recorded date, while StrWhen prints this one.
std::shared_ptr<GameDate> PlayersLogData::LogInfo::dayMarry() const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    const std::shared_ptr<FamilyData> family = prof ? prof->CurFamilyData() : nullptr;
    return family ? family->MarriageDay() : nullptr;
}

std::optional<std::string> PlayersLogData::LogInfo::msgMarry() const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    const std::optional<std::string> spouse = prof ? givenName(prof->HusbandID()) : std::nullopt;
    // Both a marriage day and a spouse's name are needed, so the message does not appear without a
    // day to go with it.
    if (!dayMarry() || !spouse) {
        return std::nullopt;
    }
    return formatOf("Marry", {spouse});
}

// Uses the first child's birthday from the profile. The date kept by AddBorn moves with each
// further call and only places the event in ListLog.
std::shared_ptr<GameDate> PlayersLogData::LogInfo::dayBorn() const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    const std::shared_ptr<ProfileData> child = prof && prof->FirstChild() != 0 ? WorldData::FindProfile(prof->FirstChild()) : nullptr;
    return child ? child->BirthDay() : nullptr;
}

std::optional<std::string> PlayersLogData::LogInfo::msgBorn() const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    const std::optional<std::string> child = prof ? givenName(prof->FirstChild()) : std::nullopt;
    return child ? formatOf("Born", {child}) : std::nullopt;
}

std::shared_ptr<GameDate> PlayersLogData::LogInfo::dayInherit() const
{
    // The day is withheld when the heir's name can't be found, the same condition msgInherit
    // applies, so day and message disappear together.
    return givenName(nextProf) ? When(LogType::Inherit) : nullptr;
}

std::optional<std::string> PlayersLogData::LogInfo::msgInherit() const
{
    const std::optional<std::string> heir = givenName(nextProf);
    return heir ? formatOf("Inherit", {heir}) : std::nullopt;
}

std::optional<std::string> PlayersLogData::LogInfo::msgDead() const
{
    return When(LogType::Dead) ? formatOf("Dead", {}) : std::nullopt;
}

// Builds the text for one line of the chronicle; nullopt means the line has nothing to show.
// Generation relies on the entry alone, while names and life dates are looked up in the profile at
// each call.
std::optional<std::string> PlayersLogData::LogInfo::Message(LogType type) const
{
    const std::shared_ptr<ProfileData> prof = GetProf();
    switch (type) {
    case LogType::Generation:
        return generationNumeral(generation);
    case LogType::Fullname: {
        if (!prof) {
            return std::nullopt;
        }
        const std::shared_ptr<FamilyData> family = prof->CurFamilyData();
        // A person without a family still gets a full name, with an empty family part.
        return formatOf("Fullname", {prof->Name(), family ? family->Name() : std::string()});
    }
    case LogType::LifeRange: {
        if (!prof || !prof->BirthDay()) {
            return std::nullopt;
        }
        const GameDate& birth = *prof->BirthDay();
        // With a death day the range takes four numbers; without one the "LifeNow" format takes
        // only the birth year and day. Days are shifted by one for display, as in yearDay.
        if (const std::shared_ptr<GameDate>& death = prof->DeathDay()) {
            return formatOf("LifeRange", {std::to_string(birth.ValueYear()), std::to_string(birth.ValueDay() + 1),
                                          std::to_string(death->ValueYear()), std::to_string(death->ValueDay() + 1)});
        }
        return formatOf("LifeNow", {std::to_string(birth.ValueYear()), std::to_string(birth.ValueDay() + 1)});
    }
    case LogType::Begin:
    case LogType::People:
    case LogType::JobPresident:
    case LogType::Dead:
        // The enumerator's name doubles as the resource key, so renaming one of these types
        // without the resource loses its text.
        return When(type) ? formatOf(EnumUtility::GetName(type), {}) : std::nullopt;
    case LogType::JobKnight:
    case LogType::JobGunner:
    case LogType::JobStriker:
    case LogType::JobFarmer: {
        // Checked here because Job would otherwise fall back to the snapshot's title and show a
        // post under a type that was never recorded.
        if (!jobKeys || !jobKeys->contains(type)) {
            return std::nullopt;
        }
        return formatOf("Job", {JobTitle::GetIndexLabel(Job(type), sex())});
    }
    case LogType::Marry:
        return msgMarry();
    case LogType::Born:
        return msgBorn();
    case LogType::Inherit:
        return msgInherit();
    default:
        return std::nullopt;
    }
}

// Gives the printed day of an event. Marriage, birth and inheritance go through their own day
// methods; the others print the recorded date directly.
std::optional<std::string> PlayersLogData::LogInfo::StrWhen(LogType type) const
{
    switch (type) {
    case LogType::Begin:
    case LogType::People:
    case LogType::JobPresident:
    case LogType::JobKnight:
    case LogType::JobGunner:
    case LogType::JobStriker:
    case LogType::JobFarmer:
    case LogType::Dead:
        return yearDay(When(type));
    case LogType::Marry:
        return yearDay(dayMarry());
    case LogType::Born:
        return yearDay(dayBorn());
    case LogType::Inherit:
        return yearDay(dayInherit());
    default:
        return std::nullopt;
    }
}

// Events go to the last entry, the current player's. Null before the calendar's start or with an
// empty list, which makes the Add methods do nothing. The list keeps ownership of the entry.
PlayersLogData::LogInfo* PlayersLogData::recordingEntry() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today() || info->Today()->IsBeforeStart() || listLog.empty()) {
        return nullptr;
    }
    return listLog.back().get();
}

// Shared path for events that need only a date. A repeated event overwrites the former date, so
// the latest day remains.
void PlayersLogData::addDate(LogType type)
{
    if (LogInfo* entry = recordingEntry()) {
        entry->AddDate(type, nullptr);
        changed = true;
    }
}

void PlayersLogData::AddNewPeople() { addDate(LogType::People); }

void PlayersLogData::AddMarry() { addDate(LogType::Marry); }

void PlayersLogData::AddBorn() { addDate(LogType::Born); }

// Closes the entry at the player's death. The snapshot is taken from the dead player the current
// player refers to; if there is none, the date is still recorded and the former snapshot stays.
void PlayersLogData::AddDeadEnd()
{
    LogInfo* entry = recordingEntry();
    if (!entry) {
        return;
    }
    entry->AddDate(LogType::Dead, nullptr);
    const HumanData* player = WorldData::PlayerData();
    if (const std::shared_ptr<HumanData> dead = player ? player->GetDeadPlayer() : nullptr) {
        entry->TakeSnapshot(*dead);
    }
    changed = true;
}

} // namespace kingdom
