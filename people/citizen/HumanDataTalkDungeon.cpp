// HumanData: the dungeon team agreed on in talks: joining, the team's accessors, the walk to its dungeon, moving the team there at once, and the citizen's dungeon-related marks.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "events/ScheduleSystem.h"
#include "people/profile/JobTitle.h"
#include "people/profile/PersonalityData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr size_t TeamMembersMax = 2;

// A stored leader id of 0 counts as no leader, the same as an empty optional.
bool hasLeader(const HumanData& man) { return man.DungeonLeaderId() && man.DungeonLeaderId()->Who() != 0; }

// An existing but empty member list does not make a leader, so callers need not tell it from a
// missing one.
bool leadsMembers(const HumanData& man) { return man.DungeonMember() && !man.DungeonMember()->empty(); }

bool isNight()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->IsNight();
}

} // namespace

bool HumanData::IsCanDungeon() const
{
    return IsLiving() && (IsStudent() || IsAdult());
}

// Teams are one level deep: the joiner may neither lead members nor follow a leader, and the one
// who takes it in may not follow anybody. testOnly gives the same answer without storing anything.
bool HumanData::JoinDungeonMember(HumanData* other, bool testOnly)
{
    // checkNightDungeon does more than ask: at night it refuses and also dissolves a team that is
    // still stored. That is why it comes before the tests of leader and members, and why
    // simple-looking accessors here are not const.
    if (other == nullptr || other == this || checkNightDungeon() || leadsMembers(*other) || hasLeader(*this) ||
        hasLeader(*other)) {
        return false;
    }
    if (dungeonMember) {
        // The limit leaves the leader out, so a full team is three citizens: the leader and two
        // members.
        if (dungeonMember->size() >= TeamMembersMax) {
            return false;
        }
        if (testOnly) {
            return true;
        }
    } else if (testOnly) {
        return true;
    }
    if (!dungeonMember) {
        dungeonMember.emplace();
    }
    dungeonMember->emplace_back(ManID(other->ManId()));
    // The link is kept on both sides, the list at the leader and the id at the member. Changing
    // one without the other would make the two disagree about the team.
    other->dungeonLeader = ManID(ManId());
    MarkChanged();
    setDisableSimleSavePC();
    other->setDisableSimleSavePC();
    if (IsPlayer()) {
        CompleteAchievement(AchievementData::Kind::Party);
    }
    return true;
}

bool HumanData::IsJoinDungeon()
{
    // One member or none leaves room for another, which matches the limit of two in
    // JoinDungeonMember.
    return !checkNightDungeon() && !hasLeader(*this) && (!dungeonMember || dungeonMember->size() <= 1);
}

bool HumanData::IsDungeonLeader()
{
    return !checkNightDungeon() && leadsMembers(*this);
}

std::shared_ptr<HumanData> HumanData::DungeonLeader()
{
    if (checkNightDungeon() || !dungeonLeader) {
        return nullptr;
    }
    return WorldData::FindLifeHuman(dungeonLeader->Who());
}

std::optional<std::vector<std::shared_ptr<HumanData>>> HumanData::TeamDungeons()
{
    if (checkNightDungeon() || !dungeonMember) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<HumanData>> team;
    // Ids that no longer belong to a living citizen are skipped and a repeated citizen is listed
    // once, so the result can be shorter than the stored list. If nobody is left the answer is
    // nullopt, not an empty vector.
    for (const std::optional<ManID>& m : *dungeonMember) {
        std::shared_ptr<HumanData> member = m ? WorldData::FindLifeHuman(m->Who()) : nullptr;
        if (member && std::find(team.begin(), team.end(), member) == team.end()) {
            team.push_back(std::move(member));
        }
    }
    if (team.empty()) {
        return std::nullopt;
    }
    return team;
}

void HumanData::SetTogetherDungeon(AreaName area)
{
    // Zero is the stored form of no wish; teamDungeonArea turns it back into AreaName::unknown.
    wantDungeon = static_cast<uint16_t>(area == AreaName::unknown ? 0 : static_cast<uint16_t>(area));
    MarkChanged();
}

AreaName HumanData::teamDungeonArea()
{
    if (checkNightDungeon()) {
        return AreaName::unknown;
    }
    // A leader answers with its own wish, a member with the wish of its living leader. That way
    // the area is stored once per team, and a change by the leader holds for the members at once.
    // Without a team, a living leader or a wish, the answer is unknown.
    if (leadsMembers(*this)) {
        return wantDungeon != 0 ? static_cast<AreaName>(wantDungeon) : AreaName::unknown;
    }
    const std::shared_ptr<HumanData> leader = dungeonLeader ? WorldData::FindLifeHuman(dungeonLeader->Who()) : nullptr;
    return leader && leader->WantDungeon() != 0 ? static_cast<AreaName>(leader->WantDungeon()) : AreaName::unknown;
}

bool HumanData::IsArrivedWithDungeon()
{
    const AreaName area = teamDungeonArea();
    // The test for unknown keeps a citizen without a team goal from counting as arrived merely
    // because its own area is unknown too.
    return area != AreaName::unknown && NowArea() == area;
}

bool HumanData::GoTogetherDungeon()
{
    const AreaName area = teamDungeonArea();
    return AreaNameExt::IsEnable(area) && setActionData(area);
}

bool HumanData::goDungeon()
{
    const AreaName area = AreaData::ChoiceRandomDungeon(this, false);
    return AreaNameExt::IsEnable(area) && StartFreeMove(area);
}

bool HumanData::testWarpTogetherDungeon(AreaName area, const HumanData* man)
{
    // Refused are those held back by danger, a baby or an event, those inside a dungeon or already
    // in the area, and those without a licence. The player is refused too, so a team led by the
    // player sends its members without moving the player.
    return man && man->IsLiving() && !man->TestFlag(humanFlags::Dangerously) && !man->TestFlag(humanFlags::HaveBaby) &&
           man->CurrentEvent() == ScheduleSystem::EventLabel::Unknown && !man->IsPlayer() && man->NowArea() != area &&
           !man->IsDungeon() && AreaData::TestDungeonLicense(man, area, true, false);
}

void HumanData::WarpTogetherDungeon()
{
    if (checkNightDungeon() || !leadsMembers(*this) || wantDungeon == 0 || isNight()) {
        return;
    }
    const auto area = static_cast<AreaName>(wantDungeon);
    if (testWarpTogetherDungeon(area, this)) {
        ChangeCurrentArea(area, false);
    }
    const std::vector<std::optional<ManID>> members = *dungeonMember;
    // The loop runs over a copy, so a change to the team during an area change cannot upset it.
    // Each member is judged alone; one who may not go stays behind without stopping the others.
    for (const std::optional<ManID>& m : members) {
        const std::shared_ptr<HumanData> member = m ? WorldData::FindLifeHuman(m->Who()) : nullptr;
        if (testWarpTogetherDungeon(area, member.get())) {
            member->ChangeCurrentArea(area, false);
        }
    }
}

int32_t HumanData::GetDungeonAbortValue() const
{
    return personality ? personality->GetRetireRateDungeon() : 0;
}

bool HumanData::testOldFighter(std::initializer_list<uint8_t> titles) const
{
    // One matching old title is enough. A citizen without a job title never matches.
    return jobTitle && std::any_of(titles.begin(), titles.end(), [this](uint8_t t) {
               return jobTitle->TestOldLabel(static_cast<JobTitle::Index>(t));
           });
}

} // namespace kingdom
