// AnimalData: the home test of a being, the area it heads for, its point and its changes of area.
#include "people/being/AnimalData.h"

#include <string_view>

#include "battle/BattleData.h"
#include "battle/PartyManager.h"
#include "behaviour/AutoCollectionManager.h"
#include "core/util/EnumUtility.h"
#include "economy/ItemData.h"
#include "field/Animal.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "talk/TalkData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/GamePoint.h"
#include "world/areas/LinkAreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// An unknown home or area never matches, so a homeless being is not at home in an unknown area.
// The floor rule works one way: a home on "_1F" also accepts its "_2F", but a home whose name ends
// in "2F" accepts only itself.
bool AnimalData::TestHome(AreaName area) const
{
    const AreaName home = HomeArea();
    if (AreaNameExt::IsUnknown(home) || AreaNameExt::IsUnknown(area)) {
        return false;
    }
    if (home == area) {
        return true;
    }
    if (!AreaData::IsHome2FArea(area)) {
        return false;
    }
    // The ground floor "..._1F" of a house is at home on its other floor "..._2F".
    const std::string_view homeName = EnumUtility::GetName(home);
    const std::string_view areaName = EnumUtility::GetName(area);
    // The length test comes first because size() - 2 would wrap around for a shorter name. For
    // area_castletown_1_1_1F and area_castletown_1_1_2F both sides shrink to
    // "area_castletown_1_1_" and match; area_castletown_1_2_2F leaves a different stem.
    return homeName.size() > 2 && homeName.size() == areaName.size() && homeName.ends_with("1F") &&
           homeName.substr(0, homeName.size() - 2) == areaName.substr(0, areaName.size() - 2);
}

AreaName AnimalData::GoalArea() const
{
    const HumanData* citizen = GetHuman();
    // A date leader's target counts even when its action is finished or unknown, so this test has
    // to come before the next one.
    if (citizen != nullptr && citizen->IsDateLeader() && actionData) {
        return actionData->TargetArea();
    }
    if (!actionData || actionData->IsFinished() || actionData->IsUnknown()) {
        return NowArea();
    }
    if (citizen != nullptr && citizen->IsDateChaser()) {
        // The chaser heads for wherever its partner stands now. Without an active partner it falls
        // through to its own action's target.
        if (const std::shared_ptr<HumanData> couple = citizen->GetActiveCouple()) {
            return couple->NowArea();
        }
    }
    return actionData->TargetArea();
}

bool AnimalData::IsArrivedTavern() const
{
    return NowArea() == AreaData::PubArea();
}

bool AnimalData::IsActive() const
{
    if (IsPlayer()) {
        return true;
    }
    const HumanData* player = WorldData::PlayerData();
    return player != nullptr && AreaNameExt::IsEqual(NowArea(), player->NowArea());
}

void AnimalData::SetNowPoint(const engine::Vector3& position, const engine::Vector3& angle)
{
    // Without a point the call is silently dropped. Otherwise the shared GamePoint is changed in
    // place, so other holders of the pointer see the new spot.
    if (nowPoint) {
        nowPoint->SetPoint(position);
        nowPoint->SetAngle(angle);
    }
}

void AnimalData::SetNowPoint(const engine::Vector3& position)
{
    if (nowPoint) {
        nowPoint->SetPoint(position);
    }
}

engine::Vector3 AnimalData::PointV3() const
{
    return nowPoint ? nowPoint->Point() : engine::Vector3{};
}

void AnimalData::updateAreaChangeFatigue()
{
    const AreaName now = NowArea();
    if (now == HomeArea() || now == AreaData::ThermaeArea()) {
        AddFatigue(-fatiguePoint, false);
    } else {
        // Half the fatigue is taken off, truncated toward zero: at 7 points, 7 / -2 is -3 and 4
        // remain.
        AddFatigue(fatiguePoint / -2, false);
    }
}

void AnimalData::SetOldArea(AreaName value)
{
    // Area values have to fit in 16 bits. Each call raises changeFlag, even when the value is the
    // same as before.
    saveOldArea = static_cast<uint16_t>(value);
    changeFlag = true;
}

bool AnimalData::IsPlayersChase() const
{
    const HumanData* player = WorldData::PlayerData();
    return AreaNameExt::IsEnable(OldArea()) && player != nullptr && AreaNameExt::IsEnable(player->OldArea()) &&
           IsOldView();
}

namespace {

// A citizen coming home renews the talk marks toward its family, or toward one friend.
void clearTalkMarksComingHome(HumanData& citizen)
{
    if (citizen.IsMarriaged()) {
        if (const std::shared_ptr<HumanData> spouse = citizen.GetHusband()) {
            citizen.ClearTodayTalkMark(spouse.get());
        }
    } else if (citizen.IsChild()) {
        if (const std::shared_ptr<ProfileData>& profile = citizen.Profile()) {
            for (const std::shared_ptr<ProfileData>& parent : {profile->Mother(), profile->Father()}) {
                const std::shared_ptr<HumanData> life = parent ? parent->LifeData() : nullptr;
                if (life && life->IsLiving()) {
                    citizen.ClearTodayTalkMark(life.get());
                }
            }
        }
    } else {
        citizen.ClearTodayTalkMarkRandom();
    }
}

} // namespace

// Unlike SetNowArea this has no early return for the same area, no hiding of an arena opponent and
// no fatigue change, and it puts the being on the current-area roster without asking whether the
// player is there.
void AnimalData::InitNowArea(AreaName area)
{
    const AreaName old = NowArea();
    SetOldArea(old);
    nowPoint = std::make_shared<GamePoint>(area);
    SetIdle(IdleCode::Standing);
    WorldData::UpdateAreaTraffic(old, area);
    // The roster is handed a shared pointer, which weak_from_this() yields only when the being is
    // owned by a shared_ptr; otherwise lock() gives null.
    WorldData::AppendCurrentAreaAnimals(weak_from_this().lock());
    SetIsAlreadyPos(false);
    if (HumanData* citizen = GetHuman()) {
        citizen->ClearOutDungeon();
    }
}

void AnimalData::SetNowArea(AreaName value)
{
    const AreaName old = NowArea();
    if (AreaNameExt::IsEnable(old) && old == value) {
        return;
    }
    HumanData* citizen = GetHuman();
    // A visible arena opponent is hidden on the first call and stays where it is. A second call
    // finds it hidden and moves it.
    if (citizen != nullptr && IsEnemyPvP() && !IsHide()) {
        SetIsHide(true);
        return;
    }
    // Read before the point is replaced, because IsActive compares the being's current area with
    // the player's.
    const bool wasActive = IsActive();
    const bool player = IsPlayer();
    SetOldArea(old);
    CancelWorkingMotion();
    if (actionData) {
        actionData->ClrOldAction();
    }
    if (IsHide() || wasActive || player) {
        WorldData::DeleteCurrentAreaAnimals(this);
        WorldData::EraseAnimalView(this);
    }
    nowPoint = std::make_shared<GamePoint>(value);
    // Needs the new point in place: the relief depends on the area arrived in, not the one left.
    updateAreaChangeFatigue();
    SetIdle(IdleCode::Standing);
    WorldData::UpdateAreaTraffic(old, value);
    const bool activeNow = IsActive();
    if (!IsHide() && (activeNow || player)) {
        WorldData::AppendCurrentAreaAnimals(weak_from_this().lock());
    }
    // Seen means sharing the player's area before or after the move. A move between two other
    // areas leaves it false, and IsPlayersChase is then false too.
    SetIsOldView(activeNow || wasActive);
    SetIsAlreadyPos(false);

    if (citizen != nullptr) {
        citizen->ClearOutDungeon();
        // Only one branch of this chain runs. A citizen coming home renews talk marks and skips
        // the dungeon check, and a child with a talk partner skips the lunch check.
        if (player) {
            if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
                if (value == AreaName::area_reference) {
                    achievement->SetComplete(AchievementData::Kind::FirstDataRoom);
                } else if (value == AreaName::area_reference2) {
                    achievement->SetComplete(AchievementData::Kind::FirstAquarium);
                }
            }
            AutoCollectionManager::Cancel(citizen);
        } else if (!TestHome(old) && TestHome(value)) {
            clearTalkMarksComingHome(*citizen);
        } else if (citizen->TalkWho() != 0 && citizen->TalkYou()) {
            const std::shared_ptr<AnimalData> partner = citizen->TalkYou();
            if (partner->IsDungeon() || AreaData::IsDungeon(partner->NowArea()) ||
                AreaData::IsDungeon(partner->GoalArea())) {
                ResetAction();
            }
        } else if (citizen->IsChild() && TestHome(old) && !TestHome(value)) {
            const ItemData hand = citizen->HandItem();
            const MasterItem* row = hand.IsExist() ? hand.Item() : nullptr;
            if (row != nullptr && row->IsLunch()) {
                citizen->RemoveHandItem(true);
            }
        }
    }
    if (player) {
        WorldData::RecoverPauseTrouble();
    }
}

std::optional<std::string> AnimalData::GoalAreaName() const
{
    return AreaData::GetAreaName(GoalArea());
}

// Ends the battle, the dungeon party and the player's talk at an entrance first, while NowArea()
// still names the area being left; SetNowArea then makes the move.
void AnimalData::ChangeCurrentArea(AreaName area, bool sceneChange)
{
    // A battle does not outlive a fighter that walks away: it leaves the registry with all its
    // fighters, so it is neither saved nor picked up by the next controller of its area.
    if (const std::shared_ptr<BattleData> battle = WorldData::ScanBattleByAnimalID(animalId)) {
        WorldData::RemoveBattle(battle->BattleId());
    }
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    if (IsDungeon() && parties && parties->DeadEnd(animalId)) {
        SetDungeonFlag(false);
    }
    if (IsPlayer() && actionData) {
        const std::shared_ptr<AnimalData> target = actionData->TalkTarget();
        if (target && target.get() != this && AreaData::IsEntranceArea(target->NowArea())) {
            target->ResumeWalk();
            HumanData* chaser = target->GetHuman();
            if (chaser != nullptr && chaser->IsDateChaser()) {
                // Stays unknown when nobody has to move, for instance when the chaser already
                // stands in its goal area.
                AreaName destination = AreaName::unknown;
                const std::shared_ptr<HumanData> couple = chaser->GetActiveCouple();
                if (!couple || couple->IsPlayer()) {
                    const AreaName goal = target->GoalArea();
                    if (target->NowArea() != goal) {
                        destination = LinkAreaData::Adjoin(target->NowArea(), goal, target->ViewObject());
                        if (!AreaNameExt::IsEnable(destination)) {
                            destination = target->HomeArea();
                        }
                    }
                } else {
                    couple->ResumeWalk();
                    if (couple->NowArea() == target->NowArea()) {
                        const AreaName goal = couple->GoalArea();
                        if (couple->NowArea() != goal) {
                            destination = LinkAreaData::Adjoin(couple->NowArea(), goal, couple->ViewObject());
                            if (AreaNameExt::IsEnable(destination)) {
                                // The partner takes the step first and the chaser follows to the
                                // same area below. Neither is the player, so the true argument
                                // loads no scene and the talk block does not run again in these
                                // calls.
                                couple->ChangeCurrentArea(destination, true);
                            }
                        }
                    } else {
                        // The partner is elsewhere already, so the chaser joins it in one jump
                        // instead of area by area.
                        destination = couple->NowArea();
                    }
                }
                if (AreaNameExt::IsEnable(destination)) {
                    target->ChangeCurrentArea(destination, true);
                }
            }
        }
    }
    // Has to be read before SetNowArea, after which the two areas normally agree.
    const bool same = NowArea() == area;
    SetNowArea(area);
    if (IsPlayer() && sceneChange) {
        engine::Runtime* runtime = engine::Runtime::Current();
        const bool sceneActive = same && runtime != nullptr && runtime->ActiveScene().Name() == EnumUtility::GetName(area);
        if (!sceneActive) {
            WorldData::ResetWaitDraw();
            // LoadCurrentAreaScene is not given an area, so the name has to be stored before the
            // call.
            WorldData::SaveCurrentAreaName(area);
            WorldData::LoadCurrentAreaScene(false);
        }
    }
    countRescue = 0;
}

void AnimalData::EventWarp(AreaName area)
{
    HumanData* citizen = GetHuman();
    if (citizen != nullptr && citizen->IsDate() && citizen->TodayDate()) {
        const std::shared_ptr<HumanData> partner = WorldData::FindHuman(citizen->TodayDateWho());
        TalkData::ExitDate(citizen, partner.get(), false);
    }
    if (IsDungeon()) {
        if (const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys()) {
            parties->DeadEnd(animalId);
        }
        SetDungeonFlag(false);
    }
    if (NowArea() != area) {
        ChangeCurrentArea(area, true);
        // Overwrites the area left behind, which SetNowArea stored, with the target itself.
        SetOldArea(area);
        if (citizen == nullptr || !citizen->IsHomeRestraint()) {
            ResetAction();
        }
    }
    if (citizen != nullptr && !IsStanding()) {
        // A real move has already set the posture to standing, so this mostly concerns a warp to
        // the area the citizen is in. At home and in the four named areas it keeps its posture.
        const bool keep = TestHome(NowArea()) || area == AreaName::area_classroom || area == AreaName::area_tavern1 ||
                          area == AreaName::area_altar || area == AreaName::area_thrones;
        if (!keep) {
            if (Animal* actor = ViewObject()) {
                actor->PlayerMove(PointV3());
            }
        }
    }
}

void AnimalData::StopWalk()
{
    if (IsView()) {
        ViewObject()->StopWalk();
    }
}

} // namespace kingdom
