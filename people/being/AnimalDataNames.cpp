// AnimalData: names of a being and its actor, the profile-help texts, speech, map markers, scheduled events, places and the costume hooks.
#include "people/being/AnimalData.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "people/citizen/HumanData.h"
#include "talk/TelopData.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom {

namespace {

// The profile-help resource, read on first use and kept for the run; while it is missing the read
// is tried again next time.
std::optional<nlohmann::ordered_json>& ProfileHelpTable()
{
    static std::optional<nlohmann::ordered_json> table;
    return table;
}

const nlohmann::ordered_json* ProfileHelp()
{
    std::optional<nlohmann::ordered_json>& table = ProfileHelpTable();
    // A failed load leaves the table empty, which is what makes the next call try again.
    if (!table) {
        table = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "ProfileHelp", ""));
    }
    // The pointer leads into the kept table and is valid only until ResetProfileHelp clears it.
    return table ? &*table : nullptr;
}

// A null object, a missing key and a value that is not a string all give nullopt, so callers can
// pass on jsonProfileHelp's result unchecked.
std::optional<std::string> TextMember(const nlohmann::ordered_json* object, const std::string& key)
{
    if (!object || !object->is_object()) {
        return std::nullopt;
    }
    auto it = object->find(key);
    if (it == object->end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

} // namespace

// Gives names such as "Player_12"; for other beings the tribe's name takes the first part.
std::string AnimalData::ViewObjectName() const
{
    const std::string kind = IsPlayer() ? std::string("Player") : std::string(EnumUtility::GetName(tribe));
    return kind + "_" + std::to_string(animalId);
}

std::string AnimalData::ShadowName() const
{
    return "shadow_" + std::string(EnumUtility::GetName(GetScaleSize()));
}

// Forces the resource to be read again at the next look-up, under the file name that
// LanguageSettings gives at that time. Pointers obtained from jsonProfileHelp must not be kept
// across this call.
void AnimalData::ResetProfileHelp() { ProfileHelpTable().reset(); }

// Finds the object for this being's tribe, and for a steward goes one level deeper. Null covers
// every failure: no resource, no entry or an entry of the wrong kind.
const nlohmann::ordered_json* AnimalData::jsonProfileHelp() const
{
    const nlohmann::ordered_json* table = ProfileHelp();
    if (!table || !table->is_object()) {
        return nullptr;
    }
    auto kind = table->find(std::string(EnumUtility::GetName(tribe)));
    if (kind == table->end() || !kind->is_object()) {
        return nullptr;
    }
    if (!IsSteward()) {
        return &*kind;
    }
    // Stewards have one object per home area.
    const AreaName home = HomeArea();
    // A steward without a usable home area has no text; there is no fallback to the tribe's
    // object.
    if (!AreaNameExt::IsEnable(home)) {
        return nullptr;
    }
    auto byHome = kind->find(std::string(EnumUtility::GetName(home)));
    if (byHome == kind->end() || !byHome->is_object()) {
        return nullptr;
    }
    return &*byHome;
}

std::optional<std::string> AnimalData::EasyProfileHelp() const
{
    return TextMember(jsonProfileHelp(), "description");
}

std::optional<std::string> AnimalData::EasyProfileJob() const
{
    return TextMember(jsonProfileHelp(), "title");
}

std::optional<std::string> AnimalData::getInitialName(int32_t n) const
{
    // "name{0:D2}": at least two digits, the sign before them.
    char digits[16];
    // Gives "name07" for 7, "name123" for 123 and "name-03" for -3. Negating in 64 bits keeps the
    // smallest int32_t from overflowing.
    std::snprintf(digits, sizeof(digits), n < 0 ? "-%02u" : "%02u", static_cast<unsigned>(n < 0 ? -static_cast<int64_t>(n) : n));
    return TextMember(jsonProfileHelp(), std::string("name") + digits);
}

// Walks through the numbered names and starts over after the last. With name00 to name02, a
// counter of 2 returns name02 and becomes 3; the next call finds nothing, returns name00 and sets
// the counter to 1, ready for name01. The numbering must have no gaps, because the first missing
// number ends the round.
std::optional<std::string> AnimalData::nextInitialName(int32_t& counter) const
{
    std::optional<std::string> name = getInitialName(counter);
    if (name) {
        ++counter;
        return name;
    }
    counter = 1;
    return getInitialName(0);
}

// Fills the caller's own variable on first use and returns a reference to it, so the result lives
// as long as that variable. If no name is found it stays empty and is looked up again next time.
const std::optional<std::string>& AnimalData::storedInitialName(std::optional<std::string>& name) const
{
    if (!name || name->empty()) {
        name = getInitialName(0);
    }
    return name;
}

bool AnimalData::IsPossibleSpeak() const
{
    return IsLiving() && (tribe == TribeCode::Human || tribe == TribeCode::Imu || tribe == TribeCode::Steward);
}

void AnimalData::SetMarker(int32_t value)
{
    const auto clamped = static_cast<uint8_t>(std::clamp(value, 0, markerLimit));
    // Compares after clamping, so repeated out-of-range values do not mark the data as changed
    // once the limit is reached.
    if (clamped != marker) {
        marker = clamped;
        changeFlag = true;
    }
}

std::string AnimalData::MarkerName() const
{
    return IsLiving() ? "marker_" + std::to_string(marker) : std::string("marker_dead");
}

void AnimalData::SetcurEvent(ScheduleSystem::EventLabel label)
{
    // Applies when a running event ends for a citizen other than the player. It must run before
    // curEvt is overwritten, and the test for a non-zero curEvt keeps repeated Unknown calls from
    // raising the value again.
    if (label == ScheduleSystem::EventLabel::Unknown && curEvt != 0 && IsHuman() && !IsPlayer()) {
        // The sum is an int, so it is capped before it is narrowed: 10 + 7 = 17 is stored as 15.
        hungry = static_cast<uint8_t>(std::min(hungry + 7, 15));
    }
    curEvt = static_cast<uint8_t>(label);
    changeFlag = true;
}

// Passes through SetcurEvent, so ending an event this way raises hungry as well.
void AnimalData::SetCurrentEvent(ScheduleSystem::EventLabel label)
{
    changeFlag = true;
    SetcurEvent(label);
    setDisableSimleSavePC();
}

bool AnimalData::IsArrivedRanch() const { return NowArea() == AreaName::area_ranch2; }
bool AnimalData::IsArrivedStoneBridge() const { return NowArea() == AreaName::area_stonebridge; }
bool AnimalData::IsArrivedWaterFall() const { return NowArea() == AreaName::area_waterfall; }
bool AnimalData::IsArrivedHugerock() const { return NowArea() == AreaName::area_hugerock; }
bool AnimalData::IsArrivedThermae() const { return NowArea() == AreaName::area_thermae; }
bool AnimalData::IsArrivedToweroffortune() const { return NowArea() == AreaName::area_toweroffortune; }
bool AnimalData::IsArrivedAtriumGarden() const { return NowArea() == AreaName::area_garden_p; }
bool AnimalData::IsArrivedArena1() const { return NowArea() == AreaName::area_arena1; }
bool AnimalData::IsArrivedArena3() const { return NowArea() == AreaName::area_arena3; }
bool AnimalData::IsArrivedGatePark() const { return NowArea() == AreaName::area_gatepark; }
bool AnimalData::IsArrivedSchool() const { return NowArea() == AreaName::area_school; }
bool AnimalData::IsArrivedClassroom() const { return NowArea() == AreaName::area_classroom; }

const MasterCostume* AnimalData::ViewCostume() const
{
    const uint32_t id = ViewCostumeId();
    // Id 0 means that there is no costume to show, and the master table is not asked.
    return id == 0 ? nullptr : Master::GetCostumeRecord(id);
}

uint32_t AnimalData::GetCurrentAccessory(AccessoryType type) const
{
    const std::shared_ptr<AccessoryData> worn = Accessory();
    // Holds the accessory data for the length of the call. A being without any reports 0, the same
    // as nothing worn.
    return worn ? worn->GetCurrentEquip(type) : 0;
}

bool AnimalData::IsEquipGlass() const { return IsEquipAccessory(AccessoryType::Glass); }
bool AnimalData::IsEquipShoulder() const { return IsEquipAccessory(AccessoryType::Shoulder); }
bool AnimalData::IsEquipHead() const { return IsEquipAccessory(AccessoryType::Head); }
bool AnimalData::IsEquipHip() const { return IsEquipAccessory(AccessoryType::Hip); }

bool AnimalData::IsGiveAccessoryPC(AccessoryType type) const
{
    switch (type) {
    case AccessoryType::Glass:
        return IsGaveGlass();
    case AccessoryType::Shoulder:
        return IsGaveShoulder();
    case AccessoryType::Head:
        return IsGaveHead();
    case AccessoryType::Hip:
        return IsGaveHip();
    default:
        return false;
    }
}

void AnimalData::TelopBackCostume(uint32_t oldItem) const
{
    // A paused world suppresses the message, except during an event pause or the daily angel. The
    // player and an empty old item never produce one.
    if (oldItem == 0 || IsPlayer() ||
        (WorldData::IsPauseWorld() && !WorldData::IsEventPause() && !WorldData::IsDailyAngel())) {
        return;
    }
    const MasterItem* row = Master::GetItemRecord(oldItem);
    const std::optional<std::string> format = SystemTextExt::GetText(SystemText::CollectCostumesTelop);
    const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages();
    // Sends the message only if the item row, the text and the message list are all there;
    // otherwise it is dropped silently. The format receives the being's name first and the item's
    // name second.
    if (row && format && telop) {
        telop->Append(StringExt::FormatText(*format, {FullName(), row->Name()}));
    }
}

// Clears the four accessory marks that IsGiveAccessoryPC reads, together with the costume mark,
// which that method does not cover. A new kind of gift needs its mark cleared here too.
void AnimalData::ResetGaveFlag()
{
    SetIsGaveCostume(false);
    SetIsGaveGlass(false);
    SetIsGaveShoulder(false);
    SetIsGaveHead(false);
    SetIsGaveHip(false);
}

} // namespace kingdom
