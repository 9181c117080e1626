// HumanData: institution, rank classes, job-title queries, honorary titles and the striker-family tests of a citizen.
#include <algorithm>
#include <array>
#include <vector>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "master/MasterItemFusion.h"
#include "platform/engine/Debug.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Job = JobTitle::Index;
using Kind = AchievementData::Kind;

// One row per title. The flag is a single bit, compared for equality by findTitle.
struct TitleRow {
    uint32_t flag;
    HumanData::TitleGroup group;
    SystemText text;
    // Completed in this order when the player receives the title alone (None ends the list).
    std::array<Kind, 2> achievements;
};

// Marks an unused place in the achievements of a row.
constexpr Kind NoKind = static_cast<Kind>(0);

// Every single title in ascending value; the display group, the text and the player's achievements.
const std::array<TitleRow, 20>& titleRows()
{
    using G = HumanData::TitleGroup;
    // The order is also the order of display: TitleStringGroup takes the first match in a group. A
    // citizen with both Hero and Gunner is therefore shown as Hero.
    static const std::array<TitleRow, 20> rows{{
        {static_cast<uint32_t>(HumanData::Titles::DragonSlayer), G::Fight, SystemText::TitleDragonSlayer, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::Hero), G::Fight, SystemText::TitleHero, {Kind::DDCWinner, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::VoskChild), G::Other, SystemText::TitleVoskChild, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::MasterSword), G::Fight, SystemText::TitleMasterSword, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::MasterAxe), G::Fight, SystemText::TitleMasterAxe, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::MasterGun), G::Fight, SystemText::TitleMasterGun, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::Leaders), G::Other, SystemText::TitleLeaders, {Kind::Assemblyman, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::SwordMan), G::Fight, SystemText::TitleSwordMan, {Kind::Knight, Kind::MartialArtsOrg}},
        {static_cast<uint32_t>(HumanData::Titles::Warrior), G::Fight, SystemText::TitleWarrior, {Kind::MartialArtsOrg, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::Gunner), G::Fight, SystemText::TitleGunner, {Kind::Gunner, Kind::MartialArtsOrg}},
        {static_cast<uint32_t>(HumanData::Titles::NextSword), G::Fight, SystemText::TitleNextSword, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::NextGunner), G::Fight, SystemText::TitleNextGunner, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::MasterFarmer), G::Job, SystemText::TitleMasterFarmer, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::BestWorker), G::Job, SystemText::TitleBestWorker, {Kind::Farmer, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::MVP), G::Job, SystemText::TitleMVP, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::Worker), G::Job, SystemText::TitleWorker, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::MasterBishop), G::Temple, SystemText::TitleMasterBishop, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::Bishop), G::Temple, SystemText::TitleBishop, {NoKind, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::TopStudent), G::Other, SystemText::TitleTopStudent, {Kind::TopSeat, NoKind}},
        {static_cast<uint32_t>(HumanData::Titles::FishMaster), G::Other, SystemText::TitleFishMaster, {Kind::FishingExpert, NoKind}},
    }};
    return rows;
}

// The match is exact, so a value that combines two titles finds no row and gives null.
const TitleRow* findTitle(uint32_t flag)
{
    for (const TitleRow& row : titleRows()) {
        if (row.flag == flag) {
            return &row;
        }
    }
    return nullptr;
}

// The job titles of the three rank classes, by institution.
bool jobIn(Job job, std::initializer_list<Job> jobs)
{
    return std::find(jobs.begin(), jobs.end(), job) != jobs.end();
}

} // namespace

// Changing the institution also resets the rank and refreshes the citizen's looks. Setting the
// present one again returns at once, so the rank survives and no effect is played.
void HumanData::SetCompany(Group value)
{
    const auto old = static_cast<Group>(hcg);
    if (value == old) {
        return;
    }
    const bool player = IsPlayer();
    bool effect = false;
    // The effect is for the player alone. Joining the knights, gunners or farmers plays it from
    // any institution, becoming one of the people does so after school, and entering school needs
    // the student costume enabled.
    switch (value) {
    case Group::Knight:
    case Group::Gunner:
    case Group::Farmer: effect = player; break;
    case Group::People: effect = player && old == Group::School; break;
    case Group::School: effect = player && CostumeData::StudentCostumeEnable(); break;
    default: break;
    }
    engine::Debug::Log("<color=red>" + FullName().value_or(std::string()) + ", " + EnumUtility::ToString(value) +
                       "</color>");
    hcg = static_cast<uint8_t>(value);
    MarkChanged();
    // A rank belongs to the institution just left, so it is dropped; SetRank has to follow this
    // call, not precede it.
    companyRank = -1;
    // The institution-change effect redraws the citizen when it plays.
    if (effect) {
        WorldData::EntryChangeCompanyEffect(this);
    } else if (IsView()) {
        // Without the effect the model must be reloaded here, and that is needed just for a
        // citizen in view.
        reloadModel();
    }
    // While the initial data is being made, royals are set up without earning the achievement.
    if (value == Group::Royal && !WorldData::IsMakingInitialData()) {
        CompleteAchievement(Kind::Royal);
    }
    setDisableSimleSavePC();
}

void HumanData::SetRank(int8_t value)
{
    companyRank = value;
    MarkChanged();
}

int32_t HumanData::LeadersGroup() const
{
    return static_cast<int32_t>(CompanyLeaders::ConvertGroup(Company()));
}

// Groups outside these five have no name here and give an empty result, which callers must handle.
std::optional<std::string> HumanData::GetGroupName(Group group)
{
    switch (group) {
    case Group::Knight: return SystemTextExt::GetText(SystemText::CompanyKnight);
    case Group::Striker: return SystemTextExt::GetText(SystemText::CompanyStriker);
    case Group::Gunner: return SystemTextExt::GetText(SystemText::CompanyGunner);
    case Group::Farmer: return SystemTextExt::GetText(SystemText::CompanyFarmer);
    case Group::School: return SystemTextExt::GetText(SystemText::CompanySchool);
    default: return std::nullopt;
    }
}

uint8_t HumanData::CurrentJob() const
{
    return jobTitle ? static_cast<uint8_t>(jobTitle->Value()) : static_cast<uint8_t>(Job::Unknown);
}

// King is a final title: once it is held, any later value is ignored. Otherwise the title record
// is created on first use and then updated.
void HumanData::SetCurrentJob(uint8_t value)
{
    if (CurrentJob() == static_cast<uint8_t>(Job::King)) {
        return;
    }
    MarkChanged();
    if (!jobTitle) {
        jobTitle = std::make_shared<JobTitle>();
    }
    jobTitle->SetValue(static_cast<Job>(value));
    const Job now = jobTitle->Value();
    // Both King and KingHusband earn the royal achievement, except while the initial data is being
    // made.
    if (!WorldData::IsMakingInitialData() && (now == Job::King || now == Job::KingHusband)) {
        CompleteAchievement(Kind::Royal);
    }
}

std::optional<std::string> HumanData::JobTitleLabel() const
{
    // The second argument turns false for a citizen who is dead or critically ill.
    return jobTitle ? jobTitle->GetIndexLabel(Sex(), IsLiving() && !IsCriticalCondition()) : std::nullopt;
}

std::optional<std::string> HumanData::JobTitleOldLabel() const
{
    return jobTitle ? jobTitle->GetOldIndexLabel(Sex()) : std::nullopt;
}

bool HumanData::IsHandTitle(uint8_t title) const
{
    return jobTitle && jobTitle->IsTitle(static_cast<Job>(title));
}

// The highest class needs the job and the institution to agree: a KnightCaptain counts among the
// knights but not among the farmers. Chairperson counts in each of the listed institutions but the
// temple.
bool HumanData::isRankerA() const
{
    const Job job = static_cast<Job>(CurrentJob());
    switch (Company()) {
    case Group::Temple: return jobIn(job, {Job::PriestMaster, Job::MikoMaster});
    case Group::Knight: return jobIn(job, {Job::KnightCaptain, Job::Chairperson});
    case Group::Striker: return jobIn(job, {Job::StrikerCaptain, Job::Chairperson});
    case Group::Gunner: return jobIn(job, {Job::GunnerMaster, Job::Chairperson});
    case Group::Farmer: return jobIn(job, {Job::FarmerLeader, Job::Chairperson});
    default: return false;
    }
}

bool HumanData::isRankerB() const
{
    const Job job = static_cast<Job>(CurrentJob());
    switch (Company()) {
    case Group::Temple: return jobIn(job, {Job::Priest, Job::Miko});
    case Group::Knight: return job == Job::KnightHeavy;
    case Group::Striker: return job == Job::StrikerLeader;
    case Group::Gunner: return job == Job::GunnerLeader;
    case Group::Farmer: return job == Job::FarmerSubLeader;
    default: return false;
    }
}

// The Warrior title is enough by itself, whatever the institution. Without it strikers and temple
// members have no job of this class and fall to the next one.
bool HumanData::isRankerC() const
{
    if ((flgT & static_cast<uint32_t>(Titles::Warrior)) != 0) {
        return true;
    }
    const Job job = static_cast<Job>(CurrentJob());
    switch (Company()) {
    case Group::Knight: return job == Job::KnightLight;
    case Group::Gunner: return job == Job::Gunner;
    case Group::Farmer: return job == Job::FarmerCaretakers;
    default: return false;
    }
}

// Tests from the highest class down, because the classes can overlap: a KnightCaptain with the
// Warrior title also passes isRankerC but must come out as A. IsAdult may graduate a
// seven-year-old, so this query can change the profile.
FusionRank HumanData::RankGroup() const
{
    if (!IsAdult()) {
        return FusionRank::None;
    }
    if (isRankerA()) {
        return FusionRank::A;
    }
    if (isRankerB()) {
        return FusionRank::B;
    }
    if (isRankerC()) {
        return FusionRank::C;
    }
    return FusionRank::D;
}

bool HumanData::testRankGroup(const std::vector<uint8_t>* list) const
{
    if (list == nullptr) {
        return false;
    }
    return std::find(list->begin(), list->end(), CurrentJob()) != list->end();
}

// True for the player. With children set, it is also true for a child of the player who is in the
// same area as the player.
bool HumanData::checkUpdateCompany(bool children) const
{
    if (IsPlayer()) {
        return true;
    }
    const HumanData* player = WorldData::PlayerData();
    if (!children || player == nullptr) {
        return false;
    }
    const std::shared_ptr<ProfileData>& prof = Profile();
    const std::optional<std::vector<uint32_t>> parents = prof ? prof->Parents() : std::nullopt;
    // Id 0 is excluded, since it could otherwise match an empty parent entry.
    const bool isChild = parents && player->ManId() != 0 &&
                         std::find(parents->begin(), parents->end(), player->ManId()) != parents->end();
    return isChild && player->NowArea() == NowArea();
}

// One matching bit is enough when several are asked for. MVP is also worked out at the time of
// asking: the farmers' shop owner has it without a stored flag.
bool HumanData::TestTitles(uint32_t flags) const
{
    if ((flgT & flags) != 0) {
        return true;
    }
    if ((flags & static_cast<uint32_t>(Titles::MVP)) == 0) {
        return false;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Farmers && companys->Farmers->IsShopMan(this);
}

// Adds titles to those already held and removes none. The MVP bit is taken out first, so asking
// for MVP alone changes nothing and does not mark the record.
void HumanData::SetTitles(uint32_t flags)
{
    flags &= ~static_cast<uint32_t>(Titles::MVP);
    if (flags == 0) {
        return;
    }
    flgT |= flags;
    MarkChanged();
    if (!IsPlayer()) {
        return;
    }
    // Achievements come with a title given alone: SwordMan completes Knight and then
    // MartialArtsOrg, while SwordMan and Warrior in one call set both bits but complete nothing.
    const TitleRow* row = findTitle(flags);
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    if (row == nullptr || !achievement) {
        return;
    }
    for (Kind kind : row->achievements) {
        if (kind != NoKind) {
            achievement->SetComplete(kind);
        }
    }
}

// Takes away the two Next titles along with Worker; the other titles stay.
void HumanData::ClearWorkerFlag()
{
    flgT &= ~(static_cast<uint32_t>(Titles::NextSword) | static_cast<uint32_t>(Titles::NextGunner) |
              static_cast<uint32_t>(Titles::Worker));
    MarkChanged();
}

void HumanData::clearVoskChild()
{
    flgT &= ~static_cast<uint32_t>(Titles::VoskChild);
    MarkChanged();
}

void HumanData::SetVoskChild()
{
    if (IsVoskChild()) {
        return;
    }
    MarkChanged();
    SetTitles(static_cast<uint32_t>(Titles::VoskChild));
    // The row of this title lists no achievement, so it is completed here. The early return above
    // keeps this from running again while the title is held.
    CompleteAchievement(Kind::VoskChild);
}

// Expects a single title; a combination or an unknown value gives Unknown.
HumanData::TitleGroup HumanData::GetGroupTitle(uint32_t flag)
{
    const TitleRow* row = findTitle(flag);
    return row ? row->group : TitleGroup::Unknown;
}

std::optional<std::string> HumanData::GetStringTitle(uint32_t flag)
{
    const TitleRow* row = findTitle(flag);
    return row ? SystemTextExt::GetText(row->text) : std::nullopt;
}

// Asks TestTitles instead of the stored bits, so a shop owner can show MVP. In the job group that
// happens when neither MasterFarmer nor BestWorker is held, as both stand earlier in the table.
std::optional<std::string> HumanData::TitleStringGroup(TitleGroup group) const
{
    for (const TitleRow& row : titleRows()) {
        if (row.group == group && TestTitles(row.flag)) {
            return SystemTextExt::GetText(row.text);
        }
    }
    return std::nullopt;
}

// Counts the leader and the successor alike, but the citizen must still be a striker.
bool HumanData::IsTopStriker() const
{
    if (!IsStriker()) {
        return false;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyStriker* strikers = companys ? companys->Strikers.get() : nullptr;
    return strikers && (strikers->IsLeader(this) || strikers->IsSuccessor(this));
}

bool HumanData::IsStrikerHome() const
{
    return AreaData::GetAreaType(HomeArea()) == AreaData::AreaType::Striker;
}

// A missing record counts as zeros. With 3 wins in 5 local matches and 20 wins in total the result
// is 300300 + 50000 + 20 = 350320. Local results thus weigh far more than the total, which mostly
// separates citizens with equal local records.
int64_t HumanData::LeagueWinPoint() const
{
    const WinLossRecord* local = MatchPointLocal();
    const WinLossRecord* total = MatchPointTotal();
    const int64_t wins = local ? local->Win() : 0;
    const int64_t matches = local ? local->All() : 0;
    const int64_t lifetime = total ? total->Win() : 0;
    return wins * 100100 + matches * 10000 + lifetime;
}

} // namespace kingdom
