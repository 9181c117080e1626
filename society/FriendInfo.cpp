// FriendInfo: construction, the changes of impression and rank, the daily fading, the noted looks and the saved record.
#include "society/FriendInfo.h"

#include <algorithm>
#include <array>

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "people/looks/AccessoryData.h"
#include "people/being/AnimalData.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "society/FriendData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

std::optional<std::string> FriendRankExt::GetLabel(int32_t rank)
{
    // The lambda runs once, on the first call, and its texts stay for the run; a text that GetText
    // would return differently later is not picked up.
    static const std::array<std::optional<std::string>, 14> labels = [] {
        // The position in this list is the rank's number, so the order must match FriendRank:
        // index 7 is BestFriend, index 13 Husband. A new rank needs its text at the same position
        // and a larger array size.
        constexpr std::array<SystemText, 14> ids{
            SystemText::FriendRankUnknown,    SystemText::FriendRankAcquaintance, SystemText::FriendRankDontLike,
            SystemText::FriendRankFriends,    SystemText::FriendRankDisagreeable, SystemText::FriendRankGoodFriend,
            SystemText::FriendRankRival,      SystemText::FriendRankBestFriend,   SystemText::FriendRankFreshLover,
            SystemText::FriendRankHandLover,  SystemText::FriendRankKissLover,    SystemText::FriendRankOldLover,
            SystemText::FriendRankFiance,     SystemText::FriendRankHusband};
        std::array<std::optional<std::string>, 14> texts;
        for (size_t i = 0; i < ids.size(); ++i) {
            texts[i] = SystemTextExt::GetText(ids[i]);
        }
        return texts;
    }();
    // The range is tested while the number is still signed; a negative rank cast to size_t would
    // index far outside the table.
    if (rank < 0 || rank >= static_cast<int32_t>(labels.size())) {
        return std::nullopt;
    }
    return labels[static_cast<size_t>(rank)];
}

FriendInfo::FriendInfo(uint32_t who) : who(who), rank(who != 0 ? FriendRank::Acquaintance : FriendRank::Unknown)
{
    UpdateAppearanceTalkEnd();
}

// The cache is filled from the given being first, so the noting of looks in the body finds it
// through Data() without a registry search.
FriendInfo::FriendInfo(const std::shared_ptr<AnimalData>& being)
    : animalData(being), who(being ? being->AnimalId() : 0), rank(FriendRank::Acquaintance)
{
    UpdateAppearanceTalkEnd();
}

// The looks come from the old record, not from the living citizen. UpdateAppearanceTalkEnd is not
// called here because it would overwrite them with the present looks and empty the citizen's gift
// lists. The old record's shoulder, head and hip accessories have no field here and are dropped.
FriendInfo::FriendInfo(const FriendData& old)
    : who(old.Who()), rank(old.Rank()), impression(old.Impression()), userMark(old.UserMark()),
      costume(old.Costume()), glass(old.Glass())
{
    // An old record without looks leaves hair, hair colour and beard at 0.
    if (const std::shared_ptr<AppearanceData>& looks = old.Appearance()) {
        hair = looks->HairStyle();
        hairCol = looks->CustomHairColor();
        beard = looks->CurrentBeard();
    }
}

std::shared_ptr<AnimalData> FriendInfo::Data() const
{
    std::shared_ptr<AnimalData> other = animalData.lock();
    if (!other && who != 0) {
        other = WorldData::FindAnimal(who);
        animalData = other;
    }
    return other;
}

bool FriendInfo::IsCanEngagement() const
{
    const std::shared_ptr<AnimalData> other = Data();
    return other && other->GetHuman() && other->IsLiving() && rank == FriendRank::OldLover;
}

bool FriendInfo::SayAutoHello()
{
    // Only the first call after the mark was cleared returns true; ToZero and ResetAutoHello clear
    // it.
    if (chk(masks::MaskHello)) {
        return false;
    }
    set(masks::MaskHello);
    return true;
}

int32_t FriendInfo::AddImpression(int32_t add)
{
    // The wide sum cannot overflow for any add, and the clamp bounds fit int16_t, so the cast
    // loses nothing: 29990 + 50 = 30040 is stored as 30000.
    const int64_t sum = int64_t{impression} + add;
    impression = static_cast<int16_t>(std::clamp<int64_t>(sum, minImp, maxImp));
    set(masks::MaskTalk);
    return impression;
}

void FriendInfo::ToZero()
{
    clrUserMark(static_cast<uint16_t>(masks::MaskHello) | static_cast<uint16_t>(masks::MaskTalk) |
                static_cast<uint16_t>(masks::GiftDaily));
    // The cast cuts off the fraction, so small values reach 0 instead of lingering: 15 gives 13,
    // and both 1 and -1 give 0. The test below sees the faded value, so a Rival at -1 already
    // softens in this same call.
    impression = static_cast<int16_t>(static_cast<float>(impression) * zeroImp);
    if (impression < 0) {
        return;
    }
    switch (rank) {
    // Each call moves one step only; a Rival whose impression stays at 0 or above needs three
    // calls to become an acquaintance.
    case FriendRank::Rival:
        rank = FriendRank::Disagreeable;
        break;
    case FriendRank::Disagreeable:
        rank = FriendRank::DontLike;
        break;
    case FriendRank::DontLike:
        rank = FriendRank::Acquaintance;
        break;
    default:
        break;
    }
}

bool FriendInfo::ClearLover()
{
    if (!IsLover()) {
        return false;
    }
    rank = FriendRank::Acquaintance;
    impression = 0;
    return true;
}

void FriendInfo::SetLover()
{
    // The comparison is by number, so it also takes in Unknown, the hostile ranks and present
    // lovers: an OldLover goes back to FreshLover and loses the impression.
    if (rank <= FriendRank::OldLover) {
        rank = FriendRank::FreshLover;
        impression = 0;
    }
}

void FriendInfo::SetFiance()
{
    if (rank <= FriendRank::OldLover) {
        rank = FriendRank::Fiance;
        impression = 0;
    }
}

void FriendInfo::CancelFiance()
{
    if (rank == FriendRank::Fiance) {
        rank = FriendRank::OldLover;
    }
}

void FriendInfo::SetHusband()
{
    rank = FriendRank::Husband;
    impression = 0;
}

bool FriendInfo::ChangeLoverToBestFriend()
{
    if (!IsLover()) {
        return false;
    }
    rank = FriendRank::BestFriend;
    return true;
}

bool FriendInfo::ChangeFriendRank(FriendRank now, FriendRank next)
{
    // Equal ranks are refused because going on would wipe the impression without any change of
    // rank.
    if (now == next || rank != now) {
        return false;
    }
    rank = next;
    impression = 0;
    return true;
}

void FriendInfo::StepupLove(FriendRank next)
{
    // FreshLover is not accepted as a target, so a best friend cannot enter the lover ladder here;
    // SetLover does that. From HandLover (9), KissLover (10) is taken, while OldLover (11) is
    // ignored because it skips a step.
    const bool loverStep = next == FriendRank::HandLover || next == FriendRank::KissLover || next == FriendRank::OldLover;
    if (loverStep && static_cast<int32_t>(next) == static_cast<int32_t>(rank) + 1) {
        rank = next;
        impression = 0;
    }
}

void FriendInfo::UpdateAppearanceTalkEnd()
{
    const std::shared_ptr<AnimalData> other = Data();
    HumanData* man = other ? other->GetHuman() : nullptr;
    if (!man) {
        return;
    }
    const std::shared_ptr<AppearanceData> looks = man->Appearance();
    // A citizen without an appearance is noted with zeros, unlike a being that is no citizen,
    // whose earlier notes stay.
    hair = looks ? looks->HairStyle() : 0;
    hairCol = looks ? looks->CustomHairColor() : 0;
    beard = looks ? looks->CurrentBeard() : 0;
    costume = man->CurrentCostumeItemId();
    glass = man->GetCurrentAccessory(AccessoryType::Glass);
    // Last, the citizen's gift lists are emptied (most of those lists are still to come).
    man->ClearAllGiftList();
}

bool FriendInfo::IsChangeHairStyle() const
{
    const std::shared_ptr<AnimalData> other = Data();
    const HumanData* man = other ? other->GetHuman() : nullptr;
    return man && man->HairStyle() != hair;
}

bool FriendInfo::IsChangeHairColor() const
{
    const std::shared_ptr<AnimalData> other = Data();
    const HumanData* man = other ? other->GetHuman() : nullptr;
    if (!man || man->CustomHairColor() == hairCol) {
        return false;
    }
    // The colour differs at this point. With 3 noted and 0 now, a citizen who is not old counts as
    // changed and an old one does not; a new colour other than 0 counts at any age.
    return man->CustomHairColor() != 0 || !man->IsOld();
}

bool FriendInfo::IsChangeBeard() const
{
    const std::shared_ptr<AnimalData> other = Data();
    const HumanData* man = other ? other->GetHuman() : nullptr;
    return man && man->IsMale() && man->IsAdult() && man->CurrentBeard() != beard;
}

bool FriendInfo::IsChangeCostume() const
{
    const std::shared_ptr<AnimalData> other = Data();
    // No citizen is required here, unlike for hair and beard; the being itself is asked.
    return other && other->CurrentCostumeItemId() != costume;
}

bool FriendInfo::IsChangeGlass() const
{
    const std::shared_ptr<AnimalData> other = Data();
    return other && other->GetCurrentAccessory(AccessoryType::Glass) != glass;
}

void FriendInfo::Save5792() const
{
    SaveManager::Write(who);
    // An empty record ends after its id, and Load5792 stops at the same place. Both must keep this
    // rule and the same field order and widths, or everything read after this record shifts.
    if (who == 0) {
        return;
    }
    SaveManager::Write(static_cast<uint8_t>(rank));
    SaveManager::Write(impression);
    SaveManager::Write(userMark);
    SaveManager::Write(hair);
    SaveManager::Write(hairCol);
    SaveManager::Write(beard);
    SaveManager::Write(costume);
    SaveManager::Write(glass);
}

FriendInfo FriendInfo::Load5792()
{
    FriendInfo info;
    info.who = SaveManager::ReadUInt();
    if (info.who == 0) {
        // Reading on would take bytes that belong to whatever was saved next.
        return info;
    }
    info.rank = static_cast<FriendRank>(SaveManager::ReadByte());
    info.impression = SaveManager::ReadShort();
    info.userMark = SaveManager::ReadUShort();
    info.hair = SaveManager::ReadByte();
    info.hairCol = SaveManager::ReadByte();
    info.beard = SaveManager::ReadByte();
    info.costume = SaveManager::ReadUInt();
    info.glass = SaveManager::ReadUInt();
    // The cached being is not part of the record; the first call of Data() looks it up by who.
    return info;
}

} // namespace kingdom
