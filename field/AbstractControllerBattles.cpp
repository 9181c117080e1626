// AbstractController: the one battle of the scene: adopting the area's battle, making, starting, ending and removing it.
#include "field/AbstractController.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom {

namespace {

// The match groups whose citizen fighters take an amulet in hand.
bool isAmuletGroup(MatchData::Group group)
{
    // A group missing from this list does more than skip the amulets: startBattle then takes the
    // amulet out of each citizen's hand.
    switch (group) {
    case MatchData::Group::KnightT:
    case MatchData::Group::ChooseT:
    case MatchData::Group::StrikerL:
    case MatchData::Group::DDCup:
    case MatchData::Group::VsDragon:
    case MatchData::Group::DungeonBoss:
    case MatchData::Group::EventDungeonBoss:
    case MatchData::Group::Pre1DungeonBoss:
    case MatchData::Group::Pre2DungeonBoss:
    case MatchData::Group::Pre3DungeonBoss:
    case MatchData::Group::Pre4DungeonBoss:
        return true;
    default:
        return false;
    }
}

} // namespace

bool AbstractController::ScanBattleData()
{
    if (!currentBattleData) {
        // The setter may turn the found battle down, so the answer below is read from the held
        // battle and not from the scan.
        setCurrentBattleData(WorldData::ScanBattleByArea(CurrentArea()));
    }
    return static_cast<bool>(currentBattleData);
}

void AbstractController::setCurrentBattleData(const std::shared_ptr<BattleData>& battle)
{
    // The null test has to come first because the area test dereferences the battle. A battle
    // already held is never replaced here; RemoveBattle must clear it first.
    if (!battle || currentBattleData || !AreaNameExt::IsEqual(battle->Area(), CurrentArea())) {
        return;
    }
    currentBattleData = battle;
    currentBattleData->CleanMembers();
}

const MasterItem* AbstractController::RewindItem()
{
    for (const auto& row : Master::Item()) {
        if (row && row->Type() == ItemType::Rewind) {
            // The row still belongs to the item table; the caller only borrows it.
            return row.get();
        }
    }
    return nullptr;
}

std::shared_ptr<BattleData> AbstractController::createBattle(MatchData::Group match,
                                                             std::optional<std::vector<std::shared_ptr<GamePoint>>> points)
{
    // With a battle already held, match and points are ignored and that battle is returned. A new
    // one passes the same area test as a scanned one, so the result can be null.
    if (!currentBattleData) {
        setCurrentBattleData(WorldData::CreateBattle(match, CurrentArea(), std::move(points)));
    }
    return currentBattleData;
}

void AbstractController::RemoveBattle()
{
    if (!currentBattleData) {
        return;
    }
    // The id is read from the battle before the reference to it is dropped.
    WorldData::RemoveBattle(currentBattleData->BattleId());
    currentBattleData.reset();
}

bool AbstractController::isExistBattlePanel() const
{
    const engine::GameObject* panel = battlePanel.Get();
    return panel && !panel->IsDestroyRequested();
}

void AbstractController::startBattle()
{
    if (!currentBattleData) {
        return;
    }
    const bool amulets = isAmuletGroup(currentBattleData->MatchGroup());
    for (const std::shared_ptr<BattleMember>& member : currentBattleData->Members()) {
        const std::shared_ptr<AnimalData> data = member ? member->Data() : nullptr;
        HumanData* human = data ? data->GetHuman() : nullptr;
        // Members whose creature is gone or is not a citizen are skipped, and the player's own
        // amulet is left as it is.
        if (!human || human->IsPlayer()) {
            continue;
        }
        if (amulets) {
            // The maximum is read before the amulet changes it, so that the HP already lost stays
            // the same. With 80 of 100 HP and an amulet raising the maximum to 120, the member
            // gets 80 - 100 + 120 = 100 and still lacks 20.
            const int32_t before = member->MaxHP();
            if (human->SelectAmulet()) {
                member->SetNowHP(member->NowHP() - before + member->MaxHP());
            }
        } else {
            human->RemoveHandAmulet();
        }
    }
    // A panel already held is kept, so starting again does not stack a second one. Without a UI
    // root the amulets are still dealt out but no panel opens.
    if (!battlePanel) {
        if (AbstractRoot* at = AbstractRoot::Find()) {
            battlePanel = at->AddBattlePanel(currentBattleData);
        }
    }
}

void AbstractController::endBattle()
{
    if (!currentBattleData) {
        return;
    }
    // The actors are collected first because RemoveBattle drops the battle that lists them. They
    // are kept as references, so one that disappears in the meantime reads as null in the loop and
    // is skipped.
    std::vector<engine::Ref<Animal>> actors;
    for (engine::GameObject* object : currentBattleData->MemberObjects()) {
        actors.emplace_back(object ? object->GetComponent<Animal>() : nullptr);
    }
    RemoveBattle();
    for (const engine::Ref<Animal>& held : actors) {
        Animal* actor = held.Get();
        if (!actor) {
            continue;
        }
        AnimalData* data = actor->Data();
        // Monsters are tested before the kind of area, so they leave the world in dungeons and
        // player battles too. The record is removed by its id first, then the actor's object is
        // destroyed.
        if (data && data->IsMonster()) {
            WorldData::RemoveAnimal(WorldData::FindAnimal(data->AnimalId()));
            engine::Destroy(&actor->GetGameObject());
        } else if (IsDungeon()) {
            // The state to return to depends on the area: Dungeon in dungeons, None in player
            // battles, Area everywhere else.
            actor->changeState(Animal::State::Dungeon);
        } else if (IsPvpArea()) {
            actor->changeState(Animal::State::None);
        } else {
            actor->changeState(Animal::State::Area);
        }
    }
}

void AbstractController::resetBattleForRewind()
{
    if (!currentBattleData) {
        return;
    }
    // The old result and turn count are cleared before the members are restored, so the rematch
    // does not begin as a decided fight.
    currentBattleData->SetCurrentResult(BattleData::Result::None);
    currentBattleData->ResetTurn();
    for (const std::shared_ptr<BattleMember>& member : currentBattleData->Members()) {
        if (member->IsEnemy()) {
            member->SetNowSP(0);
            // Enemies are not healed, only capped at their maximum: 120 of 250 HP stays 120, while
            // 300 would become 250.
            member->SetNowHP(std::min(member->NowHP(), member->MaxHP()));
            member->SetNowCP(std::min(member->NowCP(), member->MaxCP()));
        } else {
            member->SetNowHP(member->MaxHP());
            member->SetNowCP(member->MaxCP());
        }
        member->Reset(true);
        // A member without an actor on the scene still gets its values reset and only misses the
        // animation.
        if (Animal* actor = member->ViewObject()) {
            actor->RevivalAnimation();
        }
    }
}

} // namespace kingdom
