// HumanData: the told-news marks, near births, temple retirement and the age flag of items.
#include "people/citizen/HumanData.h"

#include "people/family/FamilyData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyTemple.h"
#include "society/FriendInfo.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps marks of the news a citizen has told each friend, and answers questions about near births,
// leaving the temple, successors there and items by age. The three IsAlreadyReport methods share
// reportMark(), which looks up the listener's friend record and then reads the mark when test is
// true or sets it when test is false. Without a record it returns false in both modes. The
// scanNext methods try the citizen's own friends first and ask the temple only when none of them
// fits.
bool HumanData::reportMark(const AnimalData* you, bool test, FriendInfo::masks mark)
{
    const int32_t index = you ? FindFriendIndex(you->AnimalId()) : -1;
    if (index < 0) {
        return false;
    }
    // An index of 0 or more is taken as proof that friendInfos holds a list, so it is dereferenced
    // without another test. FindFriendIndex() has to keep to that.
    FriendInfo& record = (*friendInfos)[static_cast<size_t>(index)];
    const auto bits = static_cast<uint16_t>(mark);
    // Reading leaves before MarkChanged(), so asking never touches the save state.
    if (test) {
        return record.chkUserMark(bits);
    }
    record.setUserMark(bits);
    MarkChanged();
    // The player's news must reach the next full save.
    if (IsPlayer()) {
        WorldData::SetDisableSimleSavePC();
    }
    return true;
}

// With test false this records the news, and true then means that the mark was stored, not that it
// had been set before.
bool HumanData::IsAlreadyReportPregnancy(const AnimalData* you, bool test)
{
    return reportMark(you, test, FriendInfo::masks::MaskPregnancyKnown);
}

bool HumanData::IsAlreadyReportBorn5(const AnimalData* you, bool test)
{
    return reportMark(you, test, FriendInfo::masks::MaskBornLeft5day);
}

bool HumanData::IsAlreadyReportKitoku5(const AnimalData* you, bool test)
{
    return reportMark(you, test, FriendInfo::masks::MaskKitokuKnown);
}

bool HumanData::TestNearBorn() const
{
    if (IsMale()) {
        const std::shared_ptr<HumanData> wife = GetHusband();
        // The wife must not be male, or two married men would keep asking each other without end.
        // With the test the call goes one step deep at most.
        return wife && !wife->IsMale() && wife->TestNearBorn();
    }
    const std::shared_ptr<FamilyData> family = Familys();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!IsPregnancy() || !family || !info || !info->Today()) {
        return false;
    }
    for (const uint32_t child : family->GetChildrenID()) {
        const std::shared_ptr<HumanData> baby = WorldData::FindHuman(child);
        // The family list also holds children already born, who say nothing about the coming
        // birth.
        if (!baby || !baby->IsFetus()) {
            continue;
        }
        const std::shared_ptr<GameDate> birthday = baby->BirthDay();
        if (!birthday) {
            continue;
        }
        const int32_t days = GameDate::DiffDay(*info->Today(), *birthday);
        // The day of birth itself (0) and anything past five days do not count. A birthday three
        // days ahead gives 3 and passes, one six days ahead fails.
        if (days >= 1 && days <= 5) {
            return true;
        }
    }
    return false;
}

bool HumanData::IsTempleRetire() const
{
    // A short remaining life is enough on its own, so it is tested before marriage and friends.
    if (Life() <= GameDate::LimitDay) {
        return true;
    }
    if (IsMarriaged() || !friendInfos) {
        return false;
    }
    for (const FriendInfo& record : *friendInfos) {
        if (record.IsLover()) {
            // The first lover in the list decides alone. If that one ranks below KissLover the
            // answer is false, even with a closer lover further down.
            return record.Rank() >= FriendRank::KissLover;
        }
    }
    return false;
}

namespace {

// The first of the friends whom the temple accepts for the post, of the post's sex.
std::shared_ptr<HumanData> scanTempleFriend(const std::optional<std::vector<FriendInfo>>& friends, bool male,
                                            bool (*accepts)(const AnimalData*))
{
    if (!friends) {
        return nullptr;
    }
    for (const FriendInfo& record : *friends) {
        std::shared_ptr<HumanData> man = WorldData::FindHuman(record.Who());
        // The post's own test comes last, so it is only asked about a living adult of the right
        // sex and never gets a null pointer.
        if (man && man->IsLiving() && man->IsAdult() && (male ? man->IsMale() : man->IsFemale()) &&
            !man->IsCriticalCondition() && !man->IsHaveBaby() && accepts(man.get())) {
            return man;
        }
    }
    return nullptr;
}

// The pointer still belongs to the company data, so use it at once and do not store it.
const CompanyTemple* temple()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys ? companys->Temples.get() : nullptr;
}

} // namespace

// Null means that neither the friends nor the temple has a candidate, or that there is no temple.
std::shared_ptr<HumanData> HumanData::scanNextPriestMaster() const
{
    if (std::shared_ptr<HumanData> man = scanTempleFriend(ListFriends(), true, &CompanyTemple::TestPriestMasterCandidate)) {
        return man;
    }
    return temple() ? temple()->ScanNewPriestMasterCandidate() : nullptr;
}

std::shared_ptr<HumanData> HumanData::scanNextPriestSlave() const
{
    if (std::shared_ptr<HumanData> man = scanTempleFriend(ListFriends(), true, &CompanyTemple::TestPriestSlaveCandidate)) {
        return man;
    }
    return temple() ? temple()->ScanNewPriestSlaveCandidate() : nullptr;
}

// The false passed on selects women; otherwise the search runs like the one for the priests.
std::shared_ptr<HumanData> HumanData::scanNextMikoMaster() const
{
    if (std::shared_ptr<HumanData> man = scanTempleFriend(ListFriends(), false, &CompanyTemple::TestMikoMasterCandidate)) {
        return man;
    }
    return temple() ? temple()->ScanNewMikoMasterCandidate() : nullptr;
}

std::shared_ptr<HumanData> HumanData::scanNextMikoSlave() const
{
    if (std::shared_ptr<HumanData> man = scanTempleFriend(ListFriends(), false, &CompanyTemple::TestMikoSlaveCandidate)) {
        return man;
    }
    return temple() ? temple()->ScanNewMikoSlaveCandidate() : nullptr;
}

MasterItem::Flags HumanData::GetItemFlag() const
{
    // IsBaby() is true for each born citizen who is hidden, whatever the age. Asking IsAdult()
    // first keeps a hidden adult from getting the Baby flag.
    if (IsAdult()) {
        return MasterItem::Flags::Adult;
    }
    if (IsBaby()) {
        return MasterItem::Flags::Baby;
    }
    if (IsChild()) {
        return MasterItem::Flags::Child;
    }
    return MasterItem::Flags::None;
}

} // namespace kingdom
