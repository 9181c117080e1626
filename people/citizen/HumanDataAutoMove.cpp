// HumanData: getting a stuck citizen moving again, the player's automatic walks, the placing after an event and the start of furniture placing.
#include "people/citizen/HumanData.h"

#include "behaviour/ActionData.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "core/util/EngineUtility.h"
#include "economy/FruitData.h"
#include "field/Animal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/areas/LinkAreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;

// The player standing in the fomos area walks its actor to the scene's first exit.
void leaveFomos(AnimalData& player)
{
    if (AreaData::IsFomosArea(player.NowArea())) {
        player.GotoObject(WorldData::FindExitObject());
    }
}

} // namespace

// Tries the rules of the day first, then a step towards the goal, then the way home, and stops at
// the first that applies. False comes back only when none of them did and IsGoHome already holds.
bool HumanData::RescueFreeze()
{
    // Counted before any check, so the first rescue sees 1 and a limit of 7 lets exactly seven
    // through. Calls that end in the common steps count too.
    ++countRescue;
    const GameDate* now = WorldData::Today();
    if (now && !IsCriticalCondition() && !IsHaveBaby() && now->ValueHour() != GameDate::Hour::Night && IsAdult()) {
        const int32_t day = now->ValueDay();
        const Code code = ViewAction();
        if (day == 4 || day == 24) {
            // Wheat days: farmers go between the farm table and the granary, others help at the table.
            if (countRescue <= 7 && now->ValueHour() == GameDate::Hour::Afternoon) {
                // A farmer at the granary is sent to the table and one at the table to the
                // granary; a farmer doing anything else falls through to the common steps.
                if (!IsFarmer() || code == Code::Granary) {
                    StartFarmTable();
                    return true;
                }
                if (code == Code::FarmTable) {
                    StartGranary();
                    return true;
                }
            }
        } else if (day == 7) {
            // The bazaar day: the shop man stays at the bazaar; buyers buy again; fishing.
            if (IsShopOwnerEnable()) {
                if (NowArea() == AreaName::area_fountainpark) {
                    // True without starting anything: this keeps the shop man from being sent off
                    // by the steps below, and no count limits it.
                    return true;
                }
                if (SelectOwnerSaleBazaar().Id() != 0 && StartShopOwnerSale()) {
                    return true;
                }
            }
            if (countRescue <= 3 && NowArea() == AreaName::area_fountainpark) {
                if (code == Code::BuyItemBazaar && StartBuyItemBazaar()) {
                    return true;
                }
                if (code == Code::BuyFoodBazaar && StartBuyFoodBazaar()) {
                    return true;
                }
            }
            if (now->IsFishingCompetition() && IsPositive()) {
                StartFishingMove(AreaName::unknown);
                return true;
            }
        } else if (day == 21) {
            if (countRescue <= 5 && IsFarmer() && FruitData::IsEnable() && NowArea() == AreaData::OrchardArea()) {
                StartFruit();
                return true;
            }
        }
    }
    // A step towards the goal, else home.
    const AreaName goal = GoalArea();
    // Moves a single area per call, so a goal two links away takes two rescues. An unknown or
    // already reached goal leaves only the way home.
    if (goal != AreaName::unknown && goal != NowArea()) {
        const AreaName next = LinkAreaData::Adjoin(NowArea(), goal, ViewObject());
        if (next != AreaName::unknown && next != NowArea()) {
            ChangeCurrentArea(next, true);
            return true;
        }
    }
    if (IsGoHome()) {
        return false;
    }
    GoHome();
    return true;
}

bool HumanData::StartAutoMove(AreaName area, bool isWarp)
{
    if (!IsPlayer() || area == NowArea()) {
        return false;
    }
    if (isWarp) {
        ChangeCurrentArea(area, true);
        return true;
    }
    // Neither start is checked for success, so true means that the request was accepted, not that
    // a walk is under way.
    if (AreaData::GetMapType(area) == AreaData::MapType::MyFarm) {
        StartVegetable();
    } else {
        StartFreeMove(area);
    }
    leaveFomos(*this);
    return true;
}

bool HumanData::StartAutoMove(AreaName area)
{
    GameSystem* gs = GameSystem::Instance();
    // Without a game system or save data the flag counts as unset and the player walks.
    const bool warp = gs && gs->SaveDataInfo() && gs->SaveDataInfo()->WarpFlag();
    return StartAutoMove(area, warp);
}

bool HumanData::StartAutoMove(AnimalData* you)
{
    if (!IsPlayer() || !StartTalkMove(you)) {
        return false;
    }
    leaveFomos(*this);
    return true;
}

void HumanData::ChangePositionForEventEnd(WorldData::Tag tag)
{
    if (!NowPoint()) {
        return;
    }
    const std::vector<engine::GameObject*> spots = engine::GameObject::FindGameObjectsWithTag(WorldData::TagToString(tag));
    if (spots.empty()) {
        return;
    }
    // The index is valid only because RangeRandom leaves out its upper bound: two spots give 0 or
    // 1.
    const engine::GameObject* spot = spots[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(spots.size())))];
    const engine::Vector3 position = spot->GetTransform().Position();
    const engine::Vector3 angles = spot->GetTransform().EulerAngles();
    // The stored place changes even for a citizen who is not shown; the actor below only follows
    // it.
    SetNowPoint(position, angles);
    SetIsAlreadyPos(true);
    if (Animal* actor = IsView() ? ViewObject() : nullptr) {
        // An enabled agent keeps a position of its own, so it is warped as well as the transform.
        // The angles go through the transform alone, as Warp is given only the position.
        if (engine::NavMeshAgent* agent = actor->AgentEnabled() ? actor->Agent() : nullptr) {
            agent->Warp(position);
        }
        actor->GetTransform().SetPosition(position);
        actor->GetTransform().SetEulerAngles(angles);
    }
}

bool HumanData::StartInterior() { return setActionData(Code::Interior, this, AreaName::unknown); }

} // namespace kingdom
