// HumanData: wearing accessories and costumes, returning the player's gifts, costume licences and the reasons a costume may not be worn.
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/resources/SystemText.h"
#include "economy/ItemData.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The costume items whose wearing by the player completes a test of an institution, after the
// disguise achievement.
constexpr std::array<std::pair<uint32_t, AchievementData::Kind>, 6> disguiseTests{{
    {5005, AchievementData::Kind::TestKing},
    {5007, AchievementData::Kind::TestKnight},
    {5008, AchievementData::Kind::TestStriker},
    {5009, AchievementData::Kind::TestGunner},
    {5010, AchievementData::Kind::TestFarmer},
    {5011, AchievementData::Kind::TestPriest},
}};

// Empties the marker that says the piece in this slot came from the player. SetAccessory calls it
// once the old piece has left the slot; a slot type without such a marker falls to the default and
// changes nothing.
void clearGaveFlag(HumanData& man, AccessoryType type)
{
    switch (type) {
    case AccessoryType::Glass:
        man.SetIsGaveGlass(false);
        break;
    case AccessoryType::Shoulder:
        man.SetIsGaveShoulder(false);
        break;
    case AccessoryType::Head:
        man.SetIsGaveHead(false);
        break;
    case AccessoryType::Hip:
        man.SetIsGaveHip(false);
        break;
    default:
        break;
    }
}

// A licence costume, or a ghost costume that runs out: neither goes back into a bag.
bool isTimedCostume(const MasterCostume& row)
{
    // A ghost costume is judged by its period alone: 16 counts as timed and is lost on change, 0
    // never runs out and so can go back like an ordinary costume.
    return row.IsStopTalkGhost() ? row.Period() != 0 : row.IsLicence();
}

} // namespace

// InitializeDateValue stands for an end date that was never set, so callers must test for it
// before they compare the date with the clock.
bool HumanData::isDefaultDate(const GameDate& date)
{
    return date.Value() == GameDate::InitializeDateValue;
}

// Without a save or a current date the clock reads as InitializeDateValue, so the licence code
// needs no null checks of its own.
int32_t HumanData::clockValue()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->Value() : GameDate::InitializeDateValue;
}

// ---- Accessories ----

bool HumanData::SetAccessory(HumanData* giver, AccessoryType type, uint32_t what, bool isUpdateModel)
{
    // A null giver means the citizen supplies the piece from its own bag.
    HumanData* from = giver ? giver : this;
    if (!accessoryData) {
        accessoryData = std::make_shared<AccessoryData>();
    }
    // SetEquip hands back the piece worn before. Whether the new one was accepted is learned by
    // reading the slot again, and the bags change only if it was. Taking off passes 0, which
    // counts as worn once the slot is empty.
    const uint32_t prev = accessoryData->SetEquip(type, what);
    const bool worn = GetCurrentAccessory(type) == what;
    // Only an accessory that is now worn leaves the giver's bag.
    if (what != 0 && worn) {
        from->AddItem(what, -1);
    }
    if (prev != 0 && worn) {
        // Read before clearGaveFlag below, which would wipe the marker this decision rests on. The
        // player's own pieces count like gifts, so they come back too.
        const bool isGift = IsPlayer() || IsGiveAccessoryPC(type);
        // The citizen changes by itself, so the player's gift goes home to the player. If the
        // player is the giver, the branch below returns the old piece to that same player. A piece
        // that was no gift goes into no bag.
        if (from == this && !IsPlayer() && isGift) {
            if (HumanData* player = WorldData::PlayerData()) {
                player->AddItem(prev, 1);
            }
            TelopBackCostume(prev);
        } else if (isGift && from->IsPlayer()) {
            from->AddItem(prev, 1);
        }
        // The marker belonged to the old piece. A caller that hands over a new gift has to set it
        // after this call, not before.
        clearGaveFlag(*this, type);
    }
    // The reload hangs on the caller's request and on a present actor, not on whether the piece
    // was accepted.
    if (Human* actor = isUpdateModel ? HumanObject() : nullptr) {
        actor->ReloadAccessoryModel();
    }
    if (worn) {
        MarkChanged();
        return true;
    }
    return false;
}

bool HumanData::SetAccessory(AccessoryType type, uint32_t what, bool isUpdateModel)
{
    return SetAccessory(this, type, what, isUpdateModel);
}

// Finds the slot from the item's own accessory data. Unknown items, other kinds of item and
// accessories without a slot are refused before the bag or the slot is touched.
bool HumanData::SetAccessory(uint32_t what, bool isUpdateModel)
{
    const MasterItem* item = Master::GetItemRecord(what);
    if (!item || !item->IsAccessory()) {
        return false;
    }
    const AccessoryType slot = item->GetAccessoryType();
    if (slot == AccessoryType::None) {
        return false;
    }
    return SetAccessory(this, slot, what, isUpdateModel);
}

// Item 0 empties the slot: nothing is taken from a bag, while the old piece follows the return
// rules of SetAccessory.
void HumanData::RemoveAccessory(AccessoryType type)
{
    SetAccessory(this, type, 0, true);
}

// Pieces come off in the order of AccessoryTypeExt::Types, which also decides the order in which
// the player's pieces enter the bag.
void HumanData::RemoveAccessoryAll()
{
    for (AccessoryType type : AccessoryTypeExt::Types) {
        RemoveAccessory(type);
    }
}

std::optional<std::string> HumanData::AccessoryModelName(AccessoryType type) const
{
    return accessoryData ? accessoryData->ModelName(type) : std::nullopt;
}

bool HumanData::IsShowAccessory(AccessoryType type) const
{
    return costumeData && costumeData->IsShowAccessory(this, type);
}

// Takes a piece back only if the player gave it; RemoveAccessory then puts it into the player's
// bag and clears the marker.
void HumanData::retrieveAccessory(AccessoryType type)
{
    if (IsGiveAccessoryPC(type)) {
        RemoveAccessory(type);
    }
}

// ---- Costumes ----

uint32_t HumanData::CurrentCostumeItemId() const
{
    return costumeData ? costumeData->Current() : 0;
}

bool HumanData::SetCostume(uint32_t itemId)
{
    return SetCostume(this, itemId);
}

// Checks everything first, then returns the old costume, takes the new one from the giver and sets
// its end date. A false result leaves bags and costume as they were. Item 0 takes the costume off
// and needs no bag entry.
bool HumanData::SetCostume(HumanData* giver, uint32_t itemId)
{
    HumanData* from = giver ? giver : this;
    const uint32_t old = CurrentCostumeItemId();
    // A licence in force blocks every change, even taking the costume off. An expired one reads as
    // Unknown, which is what lets TestOutLicence remove it through this method.
    if (getCostumeLicence() != Group::Unknown || itemId == old || !IsCanEquipCostume(itemId)) {
        return false;
    }
    if (itemId != 0 && from->FindBagItem(itemId).count < 1) {
        return false;
    }
    if (old != 0) {
        const MasterCostume* oldRow = MasterCostume::CvtItem2Costume(old, Sex());
        if (!oldRow || !isTimedCostume(*oldRow)) {
            // Only the player gets an old costume back: its own, or a gift it made. With the
            // citizen as its own giver the receiver is switched to the player if the costume was a
            // gift; otherwise the old costume enters no bag.
            HumanData* receiver = from;
            if (from == this && !IsPlayer() && IsGaveCostume()) {
                receiver = WorldData::PlayerData();
            }
            if (receiver && receiver->IsPlayer() && (IsPlayer() || IsGaveCostume())) {
                receiver->AddItem(old, 1, true);
                TelopBackCostume(old);
            }
        }
        SetIsGaveCostume(false);
    }
    if (itemId != 0) {
        from->AddItem(itemId, -1, true);
    }

    MarkChanged();
    // The new costume starts with an unset end date; only a licence or ghost costume gets a real
    // one below.
    costumeData = std::make_shared<CostumeData>(itemId);
    endLicenceCostume = std::make_shared<GameDate>();
    const MasterCostume* row = MasterCostume::CvtItem2Costume(itemId, Sex());
    if (row && (row->IsLicence() || row->IsStopTalkGhost())) {
        cacheCostume = std::make_shared<const MasterCostume>(*row);
        // Added in 64 bits and then capped, so a long period cannot overflow the date. At clock
        // 1000 a period of 32 gives 1032, and the costume still holds in period 1032.
        const int64_t end = int64_t{clockValue()} + row->Period();
        endLicenceCostume = std::make_shared<GameDate>(
            static_cast<int32_t>(std::min<int64_t>(end, std::numeric_limits<int32_t>::max())));
        const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
        if (IsPlayer() && achievement) {
            for (const auto& [item, test] : disguiseTests) {
                if (item == itemId) {
                    achievement->SetComplete(AchievementData::Kind::Disguise);
                    achievement->SetComplete(test);
                }
            }
        }
    } else {
        // Drops the row of an earlier licence, which getCostumeLicence would otherwise take for
        // the new costume's.
        cacheCostume.reset();
    }
    if (IsPlayer() || from->IsPlayer()) {
        WorldData::SavePC(true, false);
    }
    return true;
}

bool HumanData::IsCanEquipCostume(uint32_t itemId) const
{
    if (itemId == 0) {
        return true;
    }
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof && prof->IsCanEquipCostume(itemId, Sex());
}

// Unlike SetCostume this asks for no licence check and takes off even a costume in force. An
// ordinary costume goes into the wearer's own bag, whoever gave it. Returns the item taken off, or
// 0 if none was worn.
uint32_t HumanData::cancelCostume()
{
    const uint32_t old = CurrentCostumeItemId();
    if (old == 0) {
        return 0;
    }
    MarkChanged();
    // Has to be asked while the costume is still worn, since the answer is read from the current
    // costume and its end date.
    if (!isCostumeChargesOrLicence()) {
        AddItem(old, 1);
    }
    costumeData = std::make_shared<CostumeData>(0);
    endLicenceCostume = std::make_shared<GameDate>();
    cacheCostume.reset();
    return old;
}

// True for costumes that cancelCostume must not put into a bag: charged items, licences in force,
// and ghost costumes whether or not they have run out.
bool HumanData::isCostumeChargesOrLicence() const
{
    const uint32_t worn = CurrentCostumeItemId();
    const MasterItem* item = worn != 0 ? Master::GetItemRecord(worn) : nullptr;
    if (!item) {
        return false;
    }
    if (item->IsCharges() || isActiveCostumeLicence()) {
        return true;
    }
    const MasterCostume* row = CostumeData::GetItemCostume(worn, Sex());
    return row && row->IsStopTalkGhost();
}

uint32_t HumanData::ViewCostumeId() const
{
    return costumeData ? costumeData->GetCostumeID(this, true) : 0;
}

uint32_t HumanData::EventViewCostumeId() const
{
    return costumeData ? costumeData->GetCostumeID(this, false) : 0;
}

uint32_t HumanData::GetViewCostumeId(int32_t changeType, uint32_t costumeItemId) const
{
    return CostumeData::GetCostumeID(this, costumeItemId, changeType);
}

uint32_t HumanData::DefaultCostumeId() const
{
    return CostumeData::DefaultCostumeId(this);
}

uint32_t HumanData::RoomCostumeId() const
{
    return CostumeData::RoomCostumeId(this, CurrentCostumeItemId());
}

uint32_t HumanData::GetRoomCostumeId(uint32_t costumeItemId) const
{
    return CostumeData::RoomCostumeId(this, costumeItemId);
}

std::optional<std::string> HumanData::BaseName() const
{
    const std::shared_ptr<ProfileData>& prof = Profile();
    return prof ? prof->ModelBaseName() : std::nullopt;
}

std::optional<std::string> HumanData::ModelName() const
{
    return costumeData ? costumeData->ModelName(this) : std::nullopt;
}

std::optional<std::string> HumanData::TextureName() const
{
    return costumeData ? costumeData->TextureName(this) : std::nullopt;
}

// ---- Costume licences ----

bool HumanData::isActiveCostumeLicence() const
{
    if (CurrentCostumeItemId() == 0 || !endLicenceCostume) {
        return false;
    }
    // An end date that was never set holds nothing on by itself; the repair decides.
    if (!isDefaultDate(*endLicenceCostume) && endLicenceCostume->Value() >= clockValue()) {
        return true;
    }
    // Reached when the end date is unset or past. Though const, the repair may write a new end
    // date and mark the citizen as changed.
    return recoverCostumeLicence();
}

// Gives the institution the worn costume stands for, or Unknown if no licence is in force or the
// wearer's profile does not allow the costume. The costume row is looked up once and kept while
// the licence holds.
HumanData::Group HumanData::getCostumeLicence() const
{
    if (isActiveCostumeLicence()) {
        if (!cacheCostume) {
            if (const MasterCostume* row = CostumeData::GetItemCostume(CurrentCostumeItemId(), Sex())) {
                cacheCostume = std::make_shared<const MasterCostume>(*row);
            }
        }
        const std::shared_ptr<ProfileData>& prof = Profile();
        if (cacheCostume && prof && prof->IsCanEquipCostume(cacheCostume.get())) {
            return cacheCostume->Licence();
        }
    }
    cacheCostume.reset();
    return Group::Unknown;
}

bool HumanData::recoverCostumeLicence() const
{
    const uint32_t worn = CurrentCostumeItemId();
    if (worn == 0) {
        return false;
    }
    const int32_t now = clockValue();
    const MasterCostume* row = CostumeData::GetItemCostume(worn, Sex());
    if (row && row->IsStopTalkGhost()) {
        // Period 0 holds for good, whatever the end date says.
        if (row->Period() == 0) {
            return true;
        }
        if (!endLicenceCostume) {
            return false;
        }
        if (!isDefaultDate(*endLicenceCostume) && endLicenceCostume->Value() >= now) {
            return true;
        }
        // Pins the end one period before now, so a ghost costume with an unset date also counts as
        // run out and TestOutLicence can take it off. At clock 1000 the end becomes 999.
        endLicenceCostume->Set(now - 1, 0.0f);
        MarkChanged();
        return false;
    }
    // A licence item with an unset end is given the current period as its last: it holds now and
    // is over when the clock moves on.
    if (endLicenceCostume && isDefaultDate(*endLicenceCostume) && isCostumeLicenceItem(worn)) {
        endLicenceCostume->Set(now, 0.0f);
        MarkChanged();
        return true;
    }
    return false;
}

// Takes off a licence or ghost costume whose end has passed and reports whether it did. Ordinary
// costumes stay on.
bool HumanData::TestOutLicence()
{
    const uint32_t worn = CurrentCostumeItemId();
    if (worn == 0 || !endLicenceCostume) {
        return false;
    }
    // The repair must run before the unset-date test below, because it can turn an unset date into
    // a real one.
    if (endLicenceCostume->Value() >= clockValue() || recoverCostumeLicence()) {
        return false;
    }
    if (isDefaultDate(*endLicenceCostume)) {
        return false;
    }
    const MasterCostume* row = CostumeData::GetItemCostume(worn, Sex());
    if (!row || (!row->IsLicence() && !row->IsStopTalkGhost())) {
        return false;
    }
    if (!SetCostume(0)) {
        return false;
    }
    reloadModel();
    return true;
}

void HumanData::RescueCostumeLimit4474()
{
    if (!endLicenceCostume && CurrentCostumeItemId() != 0) {
        endLicenceCostume = std::make_shared<GameDate>();
    }
}

// The first reason that applies is the one reported, so the order of the tests matters. No value
// means no objection, which is also the answer for an item without a costume row.
std::optional<SystemText> HumanData::CheckCostumeError(uint32_t itemId) const
{
    if (getCostumeLicence() != Group::Unknown) {
        return SystemText::CostumeLicenseError;
    }
    const MasterCostume* row = CostumeData::GetItemCostume(itemId, Sex());
    if (!row) {
        return std::nullopt;
    }
    if (row->Licence() == Group::People) {
        // While worn this costume counts as a handed-in notice, so it is refused to those who may
        // not resign.
        if (isDDCupWinner()) {
            return SystemText::CostumeDDWinnerError;
        }
        if (isAcceptingResignationNotices()) {
            return SystemText::CostumePeopleError3;
        }
        if (isImportantPosition()) {
            return SystemText::CostumePeopleError2;
        }
        if (isCupEntry()) {
            return SystemText::CostumePeopleError1;
        }
        if (IsResignationNotices()) {
            return SystemText::NoNeedWearDisguise;
        }
        return std::nullopt;
    }
    // Someone who has handed in notice may not put on a licence costume, while ordinary costumes
    // remain allowed.
    if (IsResignationNotices() && isCostumeLicenceItem(itemId)) {
        return SystemText::CannotWearCostume;
    }
    return std::nullopt;
}

} // namespace kingdom
