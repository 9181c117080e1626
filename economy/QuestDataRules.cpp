// QuestData: the records' views, the packet views, the row lookups and the life cycle of a quest: windows, day limits, completion, hand-over and cancelling.
#include "economy/QuestData.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/StewardData.h"
#include "server/account/TovikKPI.h"
#include "society/CompanyData.h"
#include "world/AchievementData.h"
#include "world/HistoryData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using RewardType = MasterQuest::RewardType;

// The real-time stamps and tests in this file read the clock here, so a quest's begin date and the
// limits it is checked against share one time base.
DateTime Now()
{
    return GameSystem::CorrectedNow();
}

QuestData::RowPtr rowOf(uint32_t qID)
{
    return QuestData::findQuest(qID);
}

} // namespace

// ---- Current ----

QuestCurrent::QuestCurrent(const RowPtr& row, AnimalData* owner)
    : QuestCurrent(row ? row->QuestId() : 0, row ? row->LimitDays() : 0, owner ? owner->AnimalId() : 0, Now())
{
    masterQ = row;
    if (owner) {
        // The weak cache needs the registry's shared pointer, and takes it only if it leads to
        // this very object. Otherwise the record keeps the id alone and Owner() looks the giver up
        // later.
        if (std::shared_ptr<AnimalData> found = WorldData::FindAnimal(owner->AnimalId()); found.get() == owner) {
            cacheOwner = found;
        }
    }
}

// Looks the row up on first use and keeps it, so a record built from an id alone works too. An id
// without a row gives null and is looked up again on the next call.
const MasterQuest* QuestCurrent::GetMaster() const
{
    if (!masterQ) {
        masterQ = rowOf(qID);
    }
    return masterQ.get();
}

// Finds the giver by id through a weak cache, which does not keep the giver alive. Once the
// registry no longer knows the id, ownerId is set to 0 and the quest counts as having no giver
// from then on.
AnimalData* QuestCurrent::Owner()
{
    if (ownerId == 0) {
        return nullptr;
    }
    if (std::shared_ptr<AnimalData> cached = cacheOwner.lock(); cached && cached->AnimalId() == ownerId) {
        return cached.get();
    }
    std::shared_ptr<AnimalData> found = WorldData::FindAnimal(ownerId);
    if (!found) {
        ownerId = 0;
        cacheOwner.reset();
        return nullptr;
    }
    cacheOwner = found;
    return found.get();
}

bool QuestCurrent::IsHuman()
{
    const AnimalData* owner = Owner();
    return owner && owner->GetHuman() != nullptr;
}

// The cast gives null for a missing giver as well as for one who is not a steward, so both answer
// false.
bool QuestCurrent::testSteward(int32_t group)
{
    const auto* steward = dynamic_cast<const StewardData*>(Owner());
    return steward && static_cast<int32_t>(steward->Company()) == group;
}

bool QuestCurrent::IsTavern()
{
    return testSteward(static_cast<int32_t>(StewardData::Group::Tavern));
}

bool QuestCurrent::IsLibrary()
{
    return testSteward(static_cast<int32_t>(StewardData::Group::Library));
}

bool QuestCurrent::IsLibraryTalkQuest() const { return qID == QuestData::LibraryTalkQuestId; }

// A quest with owner Unknown, the kind begun without a giver, cannot be cancelled whatever its
// group.
bool QuestCurrent::IsCancelableMission() const
{
    const MasterQuest* row = GetMaster();
    if (!row || row->Owner() == MasterQuest::OwnerType::Unknown) {
        return false;
    }
    using G = MasterQuest::ViewGroup;
    switch (row->Group()) {
    case G::NPC:
    case G::Daily:
    case G::Weekly:
    case G::DayOfWeek:
    case G::Mission:
        return true;
    default:
        return false;
    }
}

MasterQuest::Mode QuestCurrent::Mode() const
{
    const MasterQuest* row = GetMaster();
    return row ? row->QuestMode() : MasterQuest::Mode::Unknown;
}

uint32_t QuestCurrent::PreGuideId() const
{
    const MasterQuest* row = GetMaster();
    return row ? row->PreGuideId() : 0;
}

// Tells whether the real day or week has turned since the quest was begun. A begin date at either
// extreme of DateTime counts as unset and does not run out. DayOfWeek quests lapse with the day,
// as Daily ones do.
bool QuestCurrent::TestLimitOverReal(const DateTime& today) const
{
    if (!(DateTime::MinValue() < begDate && begDate < DateTime::MaxValue())) {
        return false;
    }
    const MasterQuest* row = GetMaster();
    if (!row) {
        return false;
    }
    switch (row->QuestMode()) {
    case MasterQuest::Mode::Daily:
    case MasterQuest::Mode::DayOfWeek:
        return QuestData::IsChangeDaily(begDate, today);
    case MasterQuest::Mode::Weekly:
        return QuestData::IsChangeWeekly(begDate, today);
    default:
        return false;
    }
}

// ---- Finished ----

QuestData::Finished::Finished(uint32_t qID, const MasterQuest* row)
    : qID(qID), realDay(Now()), mode(row ? static_cast<uint8_t>(row->QuestMode()) : 0),
      weekValue(row && row->QuestMode() == MasterQuest::Mode::DayOfWeek ? static_cast<int8_t>(row->PreWeekDaily())
                                                                          : WeekNone)
{
}

const MasterQuest* QuestData::Finished::GetMaster() const
{
    if (!masterQ) {
        masterQ = rowOf(qID);
    }
    return masterQ.get();
}

uint32_t QuestData::Finished::DoneGuideId() const
{
    const MasterQuest* row = GetMaster();
    return row ? row->DoneGuideId() : 0;
}

// ---- QuestArg ----

QuestData::QuestArg::QuestArg(Packets packets, std::optional<std::string> message)
    : data(std::move(packets)), msg(std::move(message))
{
    // The achievement list stays unset unless a packet names one; TestNeed and giveQuestArg take
    // that as nothing to check or grant.
    for (const MasterQuest::QuestPacket& packet : data) {
        if (packet.Achievement() != AchievementData::Kind::None) {
            if (!achievement) {
                achievement.emplace();
            }
            achievement->push_back(packet.Achievement());
        }
    }
}

// Reads the first packet of the type and stops: two Speed packets of 3 and 5 give 3, not 8. A type
// that is not present gives 0.
int32_t QuestData::QuestArg::accessCount(RewardType type) const
{
    for (const MasterQuest::QuestPacket& packet : data) {
        if (packet.GetRewardType() == type) {
            return packet.Count();
        }
    }
    return 0;
}

std::optional<std::vector<ItemData>> QuestData::QuestArg::Items() const
{
    std::optional<std::vector<ItemData>> items;
    for (const MasterQuest::QuestPacket& packet : data) {
        if (packet.GetRewardType() == RewardType::Item) {
            if (!items) {
                items.emplace();
            }
            items->emplace_back(packet.What(), packet.Count());
        }
    }
    return items;
}

// The index counts item packets alone: for the packets Gold, Item, Item, index 1 gives the third.
// The type test has to stand first in the condition, or seen would go up on other packets too.
const MasterQuest::QuestPacket* QuestData::QuestArg::itemPacket(int32_t index) const
{
    int32_t seen = 0;
    for (const MasterQuest::QuestPacket& packet : data) {
        if (packet.GetRewardType() == RewardType::Item && seen++ == index) {
            return &packet;
        }
    }
    return nullptr;
}

uint32_t QuestData::QuestArg::Item(int32_t index) const
{
    const MasterQuest::QuestPacket* packet = index < 0 ? nullptr : itemPacket(index);
    return packet ? packet->What() : 0;
}

int32_t QuestData::QuestArg::Count(int32_t index) const
{
    const MasterQuest::QuestPacket* packet = index < 0 ? nullptr : itemPacket(index);
    return packet ? packet->Count() : 0;
}

// Codes and reward types go by different names: Agility reads Speed packets and Strength reads
// Stamina packets. giveQuestArg grants parameter experience through this mapping.
int32_t QuestData::QuestArg::Param3S(int32_t code) const
{
    switch (static_cast<AnimalData::ParamCode>(code)) {
    case AnimalData::ParamCode::Agility:
        return accessCount(RewardType::Speed);
    case AnimalData::ParamCode::Strength:
        return accessCount(RewardType::Stamina);
    case AnimalData::ParamCode::Spirit:
        return accessCount(RewardType::Spirit);
    default:
        return 0;
    }
}

// Checks without taking anything; giveQuestArg uses up the gold and items later. A null man fails
// even if the list is empty.
bool QuestData::QuestArg::TestNeed(const HumanData* man) const
{
    if (!man) {
        return false;
    }
    if (achievement) {
        const std::shared_ptr<AchievementData>& book = WorldData::Achievement();
        if (!man->IsPlayer() || !book || !book->IsCompleted(*achievement)) {
            return false;
        }
    }
    if (man->Money() < Gold()) {
        return false;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save the country level counts as 0, so a need of 0 passes and a need of 1 fails.
    if ((info ? info->CurrentCountryLevel() : 0) < CountryLevel()) {
        return false;
    }
    for (const MasterQuest::QuestPacket& packet : data) {
        if (packet.GetRewardType() == RewardType::Item && man->CountItem(packet.What()) < packet.Count()) {
            return false;
        }
    }
    return man->JobPointLocal() >= JobPoint() && man->ExplorePointLocal() >= ExplorePoint() &&
           man->SchoolPointLocal() >= SchoolPoint();
}

// ---- QuestPre ----

QuestData::QuestPre::QuestPre(const MasterQuest* row) : data(row)
{
    if (!row) {
        return;
    }
    // The window needs both dates; with one missing, range stays unset and TestReal applies no
    // date limit.
    if (row->PreBegDate() && row->PreEndDate()) {
        range.emplace(*row->PreBegDate(), *row->PreEndDate());
    }
    if (row->ListPre() && !row->ListPre()->empty()) {
        preArg.emplace(*row->ListPre(), std::nullopt);
    }
}

uint32_t QuestData::QuestPre::End() const
{
    return data ? data->PreFinished() : 0;
}

uint32_t QuestData::QuestPre::End2() const
{
    return data ? data->PreFinished2() : 0;
}

MasterQuest::Daily QuestData::QuestPre::Week() const
{
    return data ? data->PreWeekDaily() : MasterQuest::Daily::None;
}

MasterQuest::KindList QuestData::QuestPre::Achievement() const
{
    return data ? data->PreAchievement() : std::nullopt;
}

bool QuestData::QuestPre::IsDaily() const
{
    return Week() == MasterQuest::Daily::None || Week() == MasterQuest::Daily::Day;
}

// Tells whether the real clock allows the quest. It is asked before a quest is taken on and again
// while it runs, where false makes checkRealLimit drop it.
bool QuestData::QuestPre::TestReal() const
{
    if (range && !range->IsEnableAt(Now())) {
        return false;
    }
    if (!data) {
        return false;
    }
    if (data->QuestMode() != MasterQuest::Mode::DayOfWeek) {
        return true;
    }
    using D = MasterQuest::Daily;
    const D week = data->PreWeekDaily();
    if (week == D::None || week == D::Day || week == D::Week) {
        return true;
    }
    // Compared by number, so Daily has to number the weekdays as DayOfWeek does. The weekday comes
    // from the shifted clock, while the date window above uses the unshifted one.
    return static_cast<int32_t>(GetDailyMorning10Now().DayOfWeek()) == static_cast<int32_t>(week);
}

// ---- Row lookups ----

QuestData::RowPtr QuestData::findQuest(uint32_t qID)
{
    if (qID == 0) {
        return nullptr;
    }
    // The last id asked for is remembered, even when it had no row, so repeated lookups of one
    // quest walk the table once. If the table changes, ResetClassState has to run, or that id
    // keeps its old answer.
    if (cacheFindId == qID) {
        return cacheQuestMaster;
    }
    cacheFindId = qID;
    cacheQuestMaster.reset();
    for (const RowPtr& row : Master::Quest()) {
        if (row && row->QuestId() == qID) {
            cacheQuestMaster = row;
            break;
        }
    }
    return cacheQuestMaster;
}

// This lookup and the ones below answer an unknown id with a neutral value: Unknown, 0, None or
// nullopt.
MasterQuest::Mode QuestData::Mode(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    return row ? row->QuestMode() : MasterQuest::Mode::Unknown;
}

MasterQuest::OwnerType QuestData::Owner(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    return row ? row->Owner() : MasterQuest::OwnerType::Unknown;
}

MasterQuest::ViewGroup QuestData::Group(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    return row ? row->Group() : MasterQuest::ViewGroup::Unknown;
}

int32_t QuestData::Days(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    return row ? row->LimitDays() : 0;
}

std::optional<std::string> QuestData::Title(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    return row ? std::optional<std::string>(row->Title()) : std::nullopt;
}

std::optional<std::string> QuestData::Message(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    return row ? std::optional<std::string>(row->Message()) : std::nullopt;
}

std::optional<std::string> QuestData::Area(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    return row ? row->Area() : std::nullopt;
}

std::optional<std::string> QuestData::PreEndDate(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    return row ? row->PreEndDate() : std::nullopt;
}

MasterQuest::Daily QuestData::PreWeekDaily(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    return row ? row->PreWeekDaily() : MasterQuest::Daily::None;
}

// Nullopt means that the quest or its reward list is missing; a list that is present but empty
// gives a QuestArg without packets.
std::optional<QuestData::QuestArg> QuestData::GetRewardInfo(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    if (!row || !row->ListRewards()) {
        return std::nullopt;
    }
    return QuestArg(*row->ListRewards(), std::nullopt);
}

std::optional<QuestData::QuestArg> QuestData::GetNeedInfo(uint32_t qID)
{
    const RowPtr row = findQuest(qID);
    if (!row || !row->ListNeeds()) {
        return std::nullopt;
    }
    return QuestArg(*row->ListNeeds(), std::nullopt);
}

std::optional<std::string> QuestData::GetTalkQuestMessage(const MasterQuest* row)
{
    return row ? row->Talk() : std::nullopt;
}

std::optional<std::string> QuestData::GetTalkRequestMessage(const MasterQuest* row)
{
    return row ? row->ReqTalk() : std::nullopt;
}

// Moves the clock back 17 hours, so the quest day turns at 17:00 of the corrected clock. Tuesday
// 16:59 becomes Monday 23:59 and still counts as Monday, while Tuesday 17:00 becomes Tuesday
// 00:00.
DateTime QuestData::GetDailyMorning10Now()
{
    return Now().AddHours(-17);
}

// ---- The book ----

QuestData::Current* QuestData::FindCurrent(uint32_t qID)
{
    if (!listCurrent) {
        return nullptr;
    }
    // The result points into listCurrent, so it must not be used after a quest has been added or
    // removed.
    auto it = std::find_if(listCurrent->begin(), listCurrent->end(), [qID](const Current& c) { return c.QuestID() == qID; });
    return it == listCurrent->end() ? nullptr : &*it;
}

void QuestData::removeCurrent(uint32_t qID)
{
    if (listCurrent) {
        std::erase_if(*listCurrent, [qID](const Current& c) { return c.QuestID() == qID; });
    }
}

// Gives 0 as soon as the real day or week has turned, even if game days remain.
int32_t QuestData::Left(uint32_t qID)
{
    const Current* current = FindCurrent(qID);
    if (!current || current->TestLimitOverReal(Now())) {
        return 0;
    }
    return current->LeftDay();
}

bool QuestData::SetReaded(uint32_t qID)
{
    Current* current = FindCurrent(qID);
    return current && current->SetReaded();
}

MasterQuest::KindList QuestData::GetTalkQuestAchievement(const HumanData* man, uint32_t qID)
{
    const Current* current = man ? FindCurrent(qID) : nullptr;
    const MasterQuest* row = current ? current->GetMaster() : nullptr;
    return row ? row->NeedAchievement() : std::nullopt;
}

bool QuestData::TestBlinkGold()
{
    if (!listCurrent) {
        return false;
    }
    return std::any_of(listCurrent->begin(), listCurrent->end(), [](const Current& c) {
        const MasterQuest* row = c.GetMaster();
        return row && row->IsNeedGoldQuest();
    });
}

bool QuestData::TestBlinkItem(uint32_t itemId)
{
    if (!listCurrent) {
        return false;
    }
    return std::any_of(listCurrent->begin(), listCurrent->end(), [itemId](const Current& c) {
        const MasterQuest* row = c.GetMaster();
        return row && row->IsNeedItemQuest(itemId);
    });
}

bool QuestData::TestBlinkPoint(RewardType rewardType)
{
    if (!listCurrent) {
        return false;
    }
    return std::any_of(listCurrent->begin(), listCurrent->end(), [rewardType](const Current& c) {
        const MasterQuest* row = c.GetMaster();
        return row && row->IsNeedPointQuest(rewardType);
    });
}

// ---- Hand-over ----

bool QuestData::testQuestArg(const QuestArg* arg, const HumanData* man)
{
    return arg && arg->TestNeed(man);
}

// Moves packets to man, or back from man when reverse is set. A false result comes before any
// money, item or point has moved, so begin can simply take its record off again.
bool QuestData::giveQuestArg(const QuestArg* arg, HumanData* man, bool reverse, const QuestArg* need)
{
    if (!man || !arg) {
        return false;
    }
    if (!reverse) {
        // Achievements go first because this is the last step that can refuse; placed later, a
        // refusal would leave gold and items already moved.
        if (man->IsPlayer() && arg->Achievement()) {
            const std::shared_ptr<AchievementData>& book = WorldData::Achievement();
            if (!book || !book->SetCompletes(*arg->Achievement())) {
                return false;
            }
        }
        // Of the needs, gold and items are used up; points, levels and achievements are merely
        // tested by TestNeed. With a need of 100 gold and a reward of 300, man first loses 100 and
        // then gains 300.
        if (need) {
            if (need->Gold() != 0) {
                man->AddMoney(-need->Gold());
            }
            for (const MasterQuest::QuestPacket& packet : need->Data()) {
                // Counts below 1 are passed over, since negating a negative count would add items
                // instead of taking them.
                if (packet.GetRewardType() == RewardType::Item && packet.What() != 0 && packet.Count() > 0) {
                    man->AddItem(packet.What(), -packet.Count());
                }
            }
        }
        if (arg->JobPoint() > 0) {
            man->AddJobPoint(arg->JobPoint(), false);
        }
        if (arg->ExplorePoint() > 0) {
            man->AddExplorePoint(arg->ExplorePoint(), true);
        }
        if (arg->SchoolPoint() > 0) {
            man->AddSchoolPoint(arg->SchoolPoint());
        }
        for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
            if (const int32_t exp = arg->Param3S(static_cast<int32_t>(code)); exp > 0) {
                man->AddParamExp(code, exp);
            }
        }
        // Country experience and level belong to the save and not to a person, so a quest finished
        // by anyone but the player leaves them alone.
        if (man->IsPlayer()) {
            if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
                if (arg->CountryExp() > 0) {
                    info->AddCountryExp(arg->CountryExp());
                }
                if (arg->CountryLevel() > 0) {
                    info->AddCountryLevel(arg->CountryLevel());
                }
            }
        }
        if (arg->Gold() != 0) {
            man->AddMoney(arg->Gold());
        }
        for (const MasterQuest::QuestPacket& packet : arg->Data()) {
            if (packet.GetRewardType() == RewardType::Item) {
                man->AddItem(packet.What(), packet.Count());
            }
        }
    } else {
        // Gold and items are what goes back. Points, parameter experience, country progress and
        // achievements are not undone here.
        if (arg->Gold() != 0) {
            man->AddMoney(-arg->Gold());
        }
        for (const MasterQuest::QuestPacket& packet : arg->Data()) {
            if (packet.GetRewardType() == RewardType::Item) {
                man->AddItem(packet.What(), -packet.Count());
            }
        }
    }
    if (Human* actor = man->HumanObject()) {
        actor->UpdateHandItem();
    }
    return true;
}

// The flag give is passed on as reverse: false hands the ready packets to man and true takes them
// back. A row without ready packets also returns false, so begin looks at the list first to tell
// that from a failed hand-over.
bool QuestData::getReadyGive(HumanData* man, const MasterQuest* row, bool give)
{
    if (!row || !row->ListReadys() || row->ListReadys()->empty()) {
        return false;
    }
    const QuestArg ready(*row->ListReadys(), row->Message());
    return giveQuestArg(&ready, man, give, nullptr);
}

// Finishing, cancelling and lapsing all come through here to cancel the row's EndClearId. The
// achievement book is the player's, so quests held by others must not touch it.
void QuestData::removeMissionKind(const HumanData* man, const MasterQuest* row)
{
    if (!man || !row || !man->IsPlayer() || row->EndClearId() == AchievementData::Kind::None) {
        return;
    }
    if (const std::shared_ptr<AchievementData>& book = WorldData::Achievement()) {
        book->Cancel(row->EndClearId());
    }
}

// ---- Life cycle ----

bool QuestData::checkRealLimit(HumanData* man, uint32_t qID, const MasterQuest* row)
{
    // False leaves the quest alone; true means that it has been dropped, and a Current reference
    // held by the caller is no longer valid. A null row would test as shut and drop the quest too,
    // so TestRealOver and IsAchievement check the row first.
    if (QuestPre(row).TestReal()) {
        return false;
    }
    removeCurrent(qID);
    removeMissionKind(man, row);
    if (man) {
        getReadyGive(man, row, true);
    }
    if (!listRealOver) {
        listRealOver.emplace();
    }
    listRealOver->push_back(qID);
    return true;
}

int32_t QuestData::TestRealOver()
{
    if (!listCurrent) {
        return 0;
    }
    HumanData* player = WorldData::PlayerData();
    // Stops after one drop, because the removal shifts the list under the loop. With three quests
    // of which two have lapsed, the first call returns 2 and the next returns 1.
    for (size_t i = 0; i < listCurrent->size(); ++i) {
        const Current& current = (*listCurrent)[i];
        const RowPtr row = findQuest(current.QuestID());
        if (row && checkRealLimit(player, current.QuestID(), row.get())) {
            break;
        }
    }
    return static_cast<int32_t>(listCurrent->size());
}

// More than a test: a quest whose window has shut is dropped on the way, so callers must not loop
// over listCurrent while asking. A quest without needs does not count as ready, and Complete will
// not finish it.
bool QuestData::IsAchievement(HumanData* man, uint32_t qID)
{
    if (!man || !listCurrent) {
        return false;
    }
    const Current* current = FindCurrent(qID);
    if (!current) {
        return false;
    }
    const RowPtr row = findQuest(current->QuestID());
    if (!row || checkRealLimit(man, qID, row.get())) {
        return false;
    }
    if (!row->ListNeeds() || row->ListNeeds()->empty()) {
        return false;
    }
    return QuestArg(*row->ListNeeds(), std::nullopt).TestNeed(man);
}

// The row must not be null; Complete can rely on that because IsAchievement has already found it.
// The finished record is written after the hand-over has succeeded.
std::optional<std::string> QuestData::finished(HumanData* man, uint32_t qID, const MasterQuest* row)
{
    if (!row->ListRewards()) {
        return std::nullopt;
    }
    const QuestArg reward(*row->ListRewards(), row->Message());
    const QuestArg need(row->ListNeeds().value_or(QuestArg::Packets{}), std::nullopt);
    if (!giveQuestArg(&reward, man, false, &need)) {
        return std::nullopt;
    }
    // ListCompleted() comes before the direct use of listCompleted below, which needs the list to
    // exist. Removing the older record keeps one per quest, stamped with the latest finish.
    std::erase_if(ListCompleted(), [qID](const Finished& f) { return f.QuestID() == qID; });
    removeMissionKind(man, row);
    listCompleted->emplace_back(qID, row);
    return reward.Message();
}

std::optional<std::string> QuestData::Complete(HumanData* man, uint32_t qID)
{
    if (!man || man->IsDeadViewPC() || !IsAchievement(man, qID)) {
        return std::nullopt;
    }
    const RowPtr row = findQuest(qID);
    const std::optional<std::string> result = finished(man, qID, row.get());
    removeCurrent(qID);
    if (man->IsPlayer() && qID == UnlockSchoolCostumeId) {
        if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
            for (const auto& [id, hd] : companys->DictHumans()) {
                if (hd && hd->IsLiving() && hd->IsStudent()) {
                    hd->reloadModel();
                }
            }
        }
    }
    // A finished quest can meet the PreFinished condition of others, so offers cached before it
    // are out of date.
    clearCacheNewList();
    if (man->IsPlayer()) {
        if (row->DoneGuideId() != 0 && AreaController::Instance()) {
            AbstractController::AddQuestList(qID);
        }
        TovikKPI::SendEndMission(qID);
        if (const std::shared_ptr<HistoryData>& history = WorldData::History()) {
            history->AddHistoryMissionComplete(qID);
        }
    }
    return result;
}

// An id that is running but not cancelable returns false and changes nothing.
bool QuestData::Cancel(HumanData* man, uint32_t questId)
{
    if (!man || !man->IsPlayer() || !listCurrent) {
        return false;
    }
    auto it = std::find_if(listCurrent->begin(), listCurrent->end(), [questId](const Current& c) {
        return c.QuestID() == questId && c.IsCancelableMission();
    });
    if (it == listCurrent->end()) {
        return false;
    }
    // The iterator is not used from here on, as removeCurrent invalidates it. The hand-back works
    // from the row, which outlives the record.
    const RowPtr row = findQuest(questId);
    removeCurrent(questId);
    getReadyGive(man, row.get(), true);
    removeMissionKind(man, row.get());
    return true;
}

// Each call takes a day off every limited quest, so it must run once per game day. A quest with 1
// day left falls to 0 and is reported. Nothing is removed here; CancelDaily does that.
std::vector<uint32_t> QuestData::UpdateLeftDay(HumanData* /*man*/)
{
    std::vector<uint32_t> over;
    if (!listCurrent) {
        return over;
    }
    const DateTime now = Now();
    for (Current& current : *listCurrent) {
        if (!current.Unlimited()) {
            current.DecLeft();
        }
        if (current.LeftDay() < 1 || current.TestLimitOverReal(now)) {
            over.push_back(current.QuestID());
        }
    }
    return over;
}

bool QuestData::CancelDaily(HumanData* man)
{
    if (!listCurrent || listCurrent->empty()) {
        return false;
    }
    // The giver's state is noted along with the id, because the record that leads to the giver is
    // gone when the second loop needs it.
    struct Dropped {
        uint32_t qID;
        bool giverDead;
    };
    std::vector<Dropped> dropped;
    const DateTime now = Now();
    for (Current& current : *listCurrent) {
        bool giverDead = false;
        // Once IsHuman is true, Owner() is not null. A giver whom the registry no longer knows
        // fails IsHuman and so does not count as dead.
        if (current.IsHuman()) {
            giverDead = !current.Owner()->IsLiving();
        }
        if (current.LeftDay() <= 0 || current.TestLimitOverReal(now) || giverDead) {
            dropped.push_back({current.QuestID(), giverDead});
        }
    }
    if (dropped.empty()) {
        return false;
    }
    // Works on the gathered ids, since erasing inside the first loop would break it. The quest is
    // removed before its row is looked up, so one without a row is dropped too, with no hand-back.
    for (const Dropped& d : dropped) {
        removeCurrent(d.qID);
        const RowPtr row = findQuest(d.qID);
        if (!row) {
            continue;
        }
        getReadyGive(man, row.get(), true);
        if (man && man->IsPlayer() && d.giverDead) {
            man->CancelQuestAchievement(row.get());
        }
        removeMissionKind(man, row.get());
    }
    return true;
}

// Drops running and finished records whose id has no row in the quest table. Nothing is handed
// back, as the ready list would have to come from that row.
void QuestData::CleanDustQuest()
{
    if (listCurrent) {
        std::erase_if(*listCurrent, [](const Current& c) { return Master::GetQuestRecord(c.QuestID()) == nullptr; });
    }
    if (listCompleted) {
        std::erase_if(*listCompleted, [](const Finished& f) { return Master::GetQuestRecord(f.QuestID()) == nullptr; });
    }
    clearCacheNewList();
}

// The cached offers were worked out with this finished record in place, so they go together with
// it.
void QuestData::RestartQuest()
{
    if (listCompleted) {
        std::erase_if(*listCompleted, [](const Finished& f) { return f.QuestID() == RestartQuestId; });
    }
    clearCacheNewList();
}

// Not a plain copy: the finished records are copied, but this book starts with no running quests
// and other loses its own, without hand-back or cancelled achievements.
void QuestData::Dup(QuestData& other)
{
    listCurrent.emplace();
    listCompleted = other.listCompleted;
    other.listCurrent.reset();
}

// Forgets the last row found and the last offer scan, which belong to the class; the quests held
// in the books stay as they are.
void QuestData::ResetClassState()
{
    cacheFindId = 0;
    cacheQuestMaster.reset();
    clearCacheNewList();
}

} // namespace kingdom
