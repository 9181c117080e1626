// CostumeData: the costume rows that items dress, the job keys, the rules that choose the costume shown from the design-data table, and the saved record of a worn costume.
#include "people/looks/CostumeData.h"

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/storage/SaveManager.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "battle/DragonDropCup.h"
#include "events/ScheduleSystem.h"
#include "master/MasterCostume.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/kinds/StewardData.h"
#include "society/CompanyData.h"
#include "society/KingData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The quest whose completion by the player dresses the pupils of the school as students.
constexpr uint32_t studentCostumeQuest = 5519;

// The table lives in a function-local static, so it is built on the first call and shared by
// costumeData, which fills it, and ResetResource, which empties it. Both work through the returned
// reference.
std::optional<nlohmann::ordered_json>& costumeTable()
{
    static std::optional<nlohmann::ordered_json> table;
    return table;
}

// The body texture of a skin colour: the costume's texture name, an underscore and the colour + 1.
std::optional<std::string> bodyTextureName(const std::optional<std::string>& name, uint8_t skinColor)
{
    // An empty name counts as no name; otherwise the result would be a bare suffix such as "_1".
    if (!name || name->empty()) {
        return std::nullopt;
    }
    // Colours are stored from 0 but the texture suffix counts from 1: name "abc" with colour 2
    // gives "abc_3".
    return *name + "_" + std::to_string(static_cast<int32_t>(skinColor) + 1);
}

// Being king is not enough for the king key: the saved KingData must also report the coronation.
// Until both hold, a king of the Royal group is dressed with the royal key. Missing save info or
// king data counts as not crowned.
bool isKingCrowned(const HumanData& man)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return man.IsKing() && info && info->KingData() && info->KingData()->IsCoronation();
}

} // namespace

const MasterItem* CostumeData::Item() const
{
    return current == 0 ? nullptr : Master::GetItemRecord(current);
}

uint32_t CostumeData::GetItemCostumeId(const MasterItem* item, ProfileData::SexCode sex)
{
    // A null item is accepted here, so the overload that takes an id can pass on the result of its
    // master lookup unchecked.
    if (!item || item->Attribute() != ItemAttribute::Bag || !item->IsCostume()) {
        return 0;
    }
    const double value = sex == ProfileData::SexCode::Female ? item->EffectValue2() : item->EffectValue();
    // Saturating conversion: no costume for a negative or non-number value.
    if (!(value > 0)) {
        return 0;
    }
    // The fraction is dropped, so 12.9 gives row 12 and 0.5 gives 0, which means no costume. The
    // upper bound is tested first because converting a double beyond the range of uint32_t is
    // undefined behaviour.
    return value >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(value);
}

uint32_t CostumeData::GetItemCostumeId(uint32_t itemId, ProfileData::SexCode sex)
{
    return itemId == 0 ? 0 : GetItemCostumeId(Master::GetItemRecord(itemId), sex);
}

const MasterCostume* CostumeData::GetItemCostume(const MasterItem* item, ProfileData::SexCode sex)
{
    const uint32_t id = GetItemCostumeId(item, sex);
    return id == 0 ? nullptr : Master::GetCostumeRecord(id);
}

const MasterCostume* CostumeData::GetItemCostume(uint32_t itemId, ProfileData::SexCode sex)
{
    return itemId == 0 ? nullptr : GetItemCostume(Master::GetItemRecord(itemId), sex);
}

// Works from the number alone: both king titles give king without asking for the coronation, and
// Student gives child whether or not the student costume is enabled. The overload for a being
// makes both of those checks.
CostumeData::keyJob CostumeData::getKeyJob(uint8_t jobTitle)
{
    using J = JobTitle::Index;
    switch (static_cast<J>(jobTitle)) {
    case J::King:
    case J::BeforeKing:
        return keyJob::king;
    case J::KingHusband:
    case J::KingSuccessor:
    case J::KingChild:
    case J::KingHusbandOld:
    case J::KingChildOld:
        return keyJob::royal;
    case J::KnightCaptain:
    case J::KnightHeavy:
    case J::KnightLight:
        return keyJob::knight;
    case J::StrikerCaptain:
    case J::StrikerLeader:
    case J::Striker:
    case J::StrikerHonorary:
        return keyJob::striker;
    case J::GunnerMaster:
    case J::GunnerLeader:
    case J::Gunner:
        return keyJob::gunner;
    case J::FarmerLeader:
    case J::FarmerSubLeader:
    case J::FarmerCaretakers:
    case J::FarmerAdmin:
        return keyJob::farmer;
    case J::PriestMaster:
    case J::Priest:
    case J::MikoMaster:
    case J::Miko:
        return keyJob::temple;
    case J::Student:
    case J::Toddler:
    case J::Baby:
        return keyJob::child;
    case J::Traveler:
        return keyJob::traveler;
    default:
        return keyJob::people;
    }
}

// isKing matters only for the Royal group. This overload never returns baby, student, imu or a
// steward key, because a group alone cannot tell them apart.
CostumeData::keyJob CostumeData::getKeyJob(HumanData::Group company, bool isKing)
{
    using G = HumanData::Group;
    switch (company) {
    case G::Unknown:
    case G::School:
        return keyJob::child;
    case G::Royal:
        return isKing ? keyJob::king : keyJob::royal;
    case G::Temple:
        return keyJob::temple;
    case G::Knight:
        return keyJob::knight;
    case G::Striker:
        return keyJob::striker;
    case G::Gunner:
        return keyJob::gunner;
    case G::Farmer:
        return keyJob::farmer;
    case G::Traveler:
        return keyJob::traveler;
    default:
        return keyJob::people;
    }
}

// Unknown and School are settled here because they need the citizen or the player's quest; the
// other groups go on to the group overload with the crowned state. A being that is neither human,
// imu nor steward ends at baby, but GetCostumeID and DefaultCostumeId test the tribe afterwards
// and return 0 for it.
std::optional<CostumeData::keyJob> CostumeData::getKeyJob(const AnimalData& ad)
{
    if (const HumanData* man = ad.GetHuman()) {
        switch (man->Company()) {
        case HumanData::Group::Unknown:
            return man->IsBaby() ? keyJob::baby : keyJob::child;
        case HumanData::Group::School:
            return StudentCostumeEnable() ? keyJob::student : keyJob::child;
        default:
            return getKeyJob(man->Company(), isKingCrowned(*man));
        }
    }
    if (ad.Tribe() == AnimalData::TribeCode::Imu) {
        return keyJob::imu;
    }
    // The cast gives null for any other class, and Company is read only when the being also
    // reports itself as a steward.
    if (const StewardData* staff = dynamic_cast<const StewardData*>(&ad); staff && ad.IsSteward()) {
        switch (staff->Company()) {
        case StewardData::Group::Tavern:
            return keyJob::steward1;
        case StewardData::Group::Library:
            return keyJob::steward2;
        default:
            return keyJob::baby;
        }
    }
    return keyJob::baby;
}

CostumeData::keyMarry CostumeData::getMarryKey(const AnimalData& ad)
{
    const HumanData* man = ad.GetHuman();
    if (!man) {
        return keyMarry::single;
    }
    const std::shared_ptr<ProfileData>& prof = man->Profile();
    // Age is tested before marriage, so a married citizen past the prime gets elder, not
    // marriaged. Without a profile only the marriage state decides.
    if (prof && prof->IsOverPrime()) {
        return keyMarry::elder;
    }
    return man->IsMarriaged() ? keyMarry::marriaged : keyMarry::single;
}

// ---- The design-data table ----

const nlohmann::ordered_json* CostumeData::costumeData()
{
    std::optional<nlohmann::ordered_json>& table = costumeTable();
    if (!table) {
        table = ResourceLoad::Json("CostumeData");
    }
    // The pointer leads into the shared static, so it and every node reached from it are valid
    // only until ResetResource is called.
    return table ? &*table : nullptr;
}

void CostumeData::ResetResource()
{
    costumeTable().reset();
}

bool CostumeData::StudentCostumeEnable()
{
    const HumanData* player = WorldData::PlayerData();
    return player && player->IsCompletedQuest(studentCostumeQuest, false);
}

uint32_t CostumeData::parseLeaf(const nlohmann::ordered_json& leaf)
{
    // The type is tested first because get_ref throws when the value is not a string. A JSON
    // number is therefore read as 0 as well.
    if (!leaf.is_string()) {
        return 0;
    }
    const std::string& text = leaf.get_ref<const std::string&>();
    // Ten digits is the length of the largest uint32_t, 4294967295. The limit also keeps the
    // 64-bit sum below from overflowing, and it counts leading zeros, so an eleven-character
    // "00000000012" gives 0.
    if (text.empty() || text.size() > 10) {
        return 0;
    }
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        // Each digit shifts the earlier ones up a place: "305" runs through 3, 30 and 305.
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    // Ten digits can still be too large: "4294967296" passes the length test and is turned into 0
    // here rather than wrapping round.
    return value > UINT32_MAX ? 0 : static_cast<uint32_t>(value);
}

namespace {

// The object under key, or null when the level is missing or no object.
const nlohmann::ordered_json* child(const nlohmann::ordered_json* node, std::string_view key)
{
    // Accepting null lets lookups be chained without a test after each level; the first missing
    // level carries null through to the end.
    if (!node || !node->is_object()) {
        return nullptr;
    }
    auto it = node->find(key);
    return it == node->end() ? nullptr : &*it;
}

// The marriage level of a job, sex and marriage key: null when any level is missing.
const nlohmann::ordered_json* marriageLevel(CostumeData::keyJob job, ProfileData::SexCode sex,
                                            CostumeData::keyMarry marry)
{
    // The strings from EnumUtility::GetName are the keys searched for, so the enumerators and the
    // design data must agree on spelling, "marriaged" included.
    const nlohmann::ordered_json* node = child(CostumeData::costumeData(), EnumUtility::GetName(job));
    node = child(node, EnumUtility::GetName(sex));
    node = child(node, EnumUtility::GetName(marry));
    return node && node->is_object() ? node : nullptr;
}

// The citizen is the groom or the bride of today's wedding while its event runs.
bool costumeIsOwnWedding(const HumanData& man)
{
    const ScheduleSystem::EventLabel label = man.CurrentEvent();
    if (label != ScheduleSystem::EventLabel::MarriagePartA && label != ScheduleSystem::EventLabel::MarriagePartB) {
        return false;
    }
    const std::shared_ptr<WeddingData>& calendar = WorldData::WeddingSchedules();
    const std::shared_ptr<WeddingData::Info> today = calendar ? calendar->Today() : nullptr;
    return today && today->Check(&man);
}

// The cup's winner is the citizen, who is not taking part in the cup's event.
bool costumeIsCupChampion(const HumanData& man)
{
    // While the citizen is in this event, even the reigning winner is dressed like anyone else.
    if (man.CurrentEvent() == ScheduleSystem::EventLabel::DragonDropCup2) {
        return false;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<HumanData> winner =
        companys && companys->DDCup ? companys->DDCup->TournamentWinner() : nullptr;
    // The ids are compared, not the pointers, so the winner may be held as a different object from
    // the citizen passed in.
    return winner && winner->AnimalId() == man.AnimalId();
}

} // namespace

uint32_t CostumeData::lookup(keyJob job, ProfileData::SexCode sex, keyMarry marry, keyArea area)
{
    // There is no fallback between situations: if ddwin is missing under a level, the result is 0,
    // not the normal costume.
    const nlohmann::ordered_json* leaf = child(marriageLevel(job, sex, marry), EnumUtility::GetName(area));
    return leaf ? parseLeaf(*leaf) : 0;
}

// ---- Costume shown ----

CostumeData::Situation CostumeData::situationOf(const AnimalData& ad, int32_t changeType)
{
    Situation s;
    const bool environment = (changeType & static_cast<int32_t>(AutoChangeType::Environment)) != 0;
    const AreaName thermae = AreaData::ThermaeArea();
    // The unknown test is needed because a being whose own area is unknown would otherwise match
    // an unknown bath house.
    s.thermae = environment && !AreaNameExt::IsUnknown(thermae) && ad.NowArea() == thermae;
    // Neither atHome nor champion depends on changeType; its bits only gate thermae, white and
    // black.
    s.atHome = ad.TestHome(ad.NowArea());
    if (const HumanData* man = ad.GetHuman()) {
        const bool event = (changeType & static_cast<int32_t>(AutoChangeType::Event)) != 0;
        s.white = event && costumeIsOwnWedding(*man);
        s.black = event && man->CurrentEvent() == ScheduleSystem::EventLabel::Funeral;
        s.champion = costumeIsCupChampion(*man);
    }
    return s;
}

// keepWorn goes in as "a worn row exists" and comes out as "that row stays on". When it comes out
// true, GetCostumeID ignores the returned key.
CostumeData::keyArea CostumeData::citizenArea(const Situation& s, const MasterCostume* worn, bool& keepWorn)
{
    if (keepWorn) {
        // The worn row must override every situation that holds, not just the one that will pick
        // the key. With no row found nothing is overridden, so any of the three takes the costume
        // off. Being at home or champion never does.
        const bool changed = (s.thermae && !(worn && worn->IsOverwriteThermae())) ||
                             (s.white && !(worn && worn->IsOverwriteWhite())) ||
                             (s.black && !(worn && worn->IsOverwriteBlack()));
        keepWorn = !changed;
    }
    // The order of these tests is the priority: bath house, own wedding, funeral, then home or
    // elsewhere. A champion at home gets ddhome, and one in the bath house still gets naked.
    if (s.thermae) {
        return keyArea::naked;
    }
    if (s.white) {
        return keyArea::white;
    }
    if (s.black) {
        return keyArea::black;
    }
    if (s.atHome) {
        return s.champion ? keyArea::ddhome : keyArea::home;
    }
    return s.champion ? keyArea::ddwin : keyArea::normal;
}

uint32_t CostumeData::GetCostumeID(const AnimalData* ad, bool disableEvent) const
{
    const int32_t env = static_cast<int32_t>(AutoChangeType::Environment);
    // The bits combine to 1 when events are disabled and to 3 otherwise.
    return GetCostumeID(ad, current, disableEvent ? env : env | static_cast<int32_t>(AutoChangeType::Event));
}

uint32_t CostumeData::GetCostumeID(const AnimalData* ad, uint32_t costumeItemId, int32_t changeType)
{
    if (!ad || !costumeData()) {
        return 0;
    }
    const std::optional<keyJob> job = getKeyJob(*ad);
    if (!job) {
        return 0;
    }
    const ProfileData::SexCode sex = ad->Sex();
    const Situation s = situationOf(*ad, changeType);
    if (ad->IsHuman()) {
        const keyMarry marry = getMarryKey(*ad);
        // This comes before the worn item is looked at, so a citizen whose job, sex and marriage
        // level is missing from the table gets 0 even while wearing a costume.
        if (!marriageLevel(*job, sex, marry)) {
            return 0;
        }
        const uint32_t wornId = costumeItemId != 0 ? GetItemCostumeId(costumeItemId, sex) : 0;
        // An item that dresses no costume for this sex leaves keepWorn false, and the citizen
        // falls back to the table's costume.
        bool keepWorn = wornId != 0;
        const keyArea area = citizenArea(s, keepWorn ? Master::GetCostumeRecord(wornId) : nullptr, keepWorn);
        return keepWorn ? wornId : lookup(*job, sex, marry, area);
    }
    if (ad->Tribe() == AnimalData::TribeCode::Imu || ad->IsSteward()) {
        if (!marriageLevel(*job, sex, keyMarry::single)) {
            return 0;
        }
        // For imu and stewards the bath house wins over any worn item; the overwrite flags of the
        // row are not consulted, and weddings, funerals and home play no part.
        if (s.thermae) {
            return lookup(*job, sex, keyMarry::single, keyArea::naked);
        }
        if (costumeItemId != 0) {
            // Unlike for citizens, the item's result is final here: an item without a costume for
            // this sex gives 0, not the normal costume.
            return GetItemCostumeId(costumeItemId, sex);
        }
        return lookup(*job, sex, keyMarry::single, keyArea::normal);
    }
    return 0;
}

uint32_t CostumeData::DefaultCostumeId(const AnimalData* ad)
{
    if (!ad || !costumeData()) {
        return 0;
    }
    const std::optional<keyJob> job = getKeyJob(*ad);
    if (!job) {
        return 0;
    }
    if (ad->IsHuman()) {
        const HumanData* man = ad->GetHuman();
        // Place is not considered: the cup champion gets ddwin even at home, and everyone else
        // gets normal.
        const keyArea area = man && costumeIsCupChampion(*man) ? keyArea::ddwin : keyArea::normal;
        return lookup(*job, ad->Sex(), getMarryKey(*ad), area);
    }
    if (ad->Tribe() == AnimalData::TribeCode::Imu || ad->IsSteward()) {
        return lookup(*job, ad->Sex(), keyMarry::single, keyArea::normal);
    }
    return 0;
}

uint32_t CostumeData::RoomCostumeId(const HumanData* man, uint32_t costumeItemId)
{
    if (!man || !costumeData()) {
        return 0;
    }
    const std::optional<keyJob> job = getKeyJob(*man);
    if (!job) {
        return 0;
    }
    const ProfileData::SexCode sex = man->Sex();
    const keyMarry marry = getMarryKey(*man);
    if (!marriageLevel(*job, sex, marry)) {
        return 0;
    }
    // A worn item is shown as it is, without asking about any situation; only a missing table
    // level stops it.
    if (costumeItemId != 0) {
        return GetItemCostumeId(costumeItemId, sex);
    }
    // Passing 0 switches off the environment and event changes, which leaves champion as the only
    // flag read below.
    const Situation s = situationOf(*man, 0);
    return lookup(*job, sex, marry, s.champion ? keyArea::ddhome : keyArea::home);
}

uint32_t CostumeData::GetCostumeID(HumanData::Group job, const ProfileData& prof)
{
    return GetCostumeID(job, prof.IsKing(), prof.Sex(), prof.IsOverPrime(), prof.IsMarriaged(), prof.IsHeroSlot());
}

uint32_t CostumeData::GetCostumeID(HumanData::Group job, bool isKing, ProfileData::SexCode sex, bool isOverPrime,
                                   bool isMarriaged, bool isHero)
{
    const keyMarry marry = isOverPrime ? keyMarry::elder : isMarriaged ? keyMarry::marriaged : keyMarry::single;
    // The king flag is used as given, without the coronation test made for a being, and isHero
    // stands in for the champion check. The key comes from the group overload, so pupils get child
    // even once the student costume is enabled.
    return lookup(getKeyJob(job, isKing), sex, marry, isHero ? keyArea::ddwin : keyArea::normal);
}

std::optional<std::string> CostumeData::GetModelName(uint32_t cID)
{
    const MasterCostume* row = cID == 0 ? nullptr : Master::GetCostumeRecord(cID);
    return row ? row->ModelName() : std::nullopt;
}

std::optional<std::string> CostumeData::ModelName(const AnimalData* ad) const
{
    return GetModelName(GetCostumeID(ad, false));
}

std::optional<std::string> CostumeData::TextureName(const AnimalData* ad) const
{
    const uint32_t id = GetCostumeID(ad, false);
    const MasterCostume* row = id == 0 ? nullptr : Master::GetCostumeRecord(id);
    if (!row) {
        return std::nullopt;
    }
    // ad needs no null test at this point: GetCostumeID gives 0 for a null being, so a row was
    // found only for a real one.
    if (ad->IsHuman() || ad->IsSteward()) {
        const std::shared_ptr<AppearanceData> looks = ad->Appearance();
        // Without appearance data colour 0 is used, which gives the suffix "_1".
        return bodyTextureName(row->TextureName(), looks ? looks->SkinColor() : 0);
    }
    return row->TextureName();
}

bool CostumeData::IsShowAccessory(const AnimalData* ad, AccessoryType type) const
{
    // The row is that of the costume shown, so a situation that replaces the worn costume also
    // changes which accessories are visible.
    const uint32_t id = GetCostumeID(ad, false);
    const MasterCostume* row = id == 0 ? nullptr : Master::GetCostumeRecord(id);
    return row && row->IsShowAccessory(type);
}

bool CostumeData::IsShowAccessory(HumanData::Group job, const ProfileData& prof, AccessoryType type)
{
    const uint32_t id = GetCostumeID(job, prof);
    const MasterCostume* row = id == 0 ? nullptr : Master::GetCostumeRecord(id);
    return row && row->IsShowAccessory(type);
}

void CostumeData::Save5792() const
{
    // Load5792 reads back exactly this one value, so the two must change together or whatever is
    // read after it shifts.
    SaveManager::Write(current);
}

std::shared_ptr<CostumeData> CostumeData::Load5792()
{
    // The id is taken as read, with no check against the master data; it is first looked up when
    // the item or its costume is asked for.
    return std::make_shared<CostumeData>(SaveManager::ReadUInt());
}

} // namespace kingdom
