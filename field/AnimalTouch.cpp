// Animal: taps on the actor, hails, the player's walk by touch and the actor's UI queries.
#include "field/Animal.h"

#include "battle/BattleMember.h"
#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "field/cameras/VisibleInCameraListener.h"
#include "field/models/AnimalModel.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"

namespace kingdom {

// Turns a tap into an action that depends on the actor's state: in battle it aims at an enemy, in
// an area it hails the creature. Only the start of a touch counts, so holding or dragging a finger
// does not repeat it.
void Animal::touchEvent(const engine::TouchData& touch)
{
    if (touch.phase != engine::TouchPhase::Began) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    switch (currentState) {
    case State::Battle:
        // A tapped enemy becomes the battle's aim.
        if (player && player->IsBattle() && battleMember && battleMember->IsEnemy()) {
            battleMember->LockOn();
        }
        break;
    case State::Area:
        // A missing player passes this test; Hail then turns the call down itself.
        if (!player || !player->IsBattle()) {
            Hail();
        }
        break;
    default:
        break;
    }
}

// Returns true only when the profile was shown.
bool Animal::Hail()
{
    if (WorldData::IsPauseWorld() || WorldData::IsSkipping() || !data) {
        return false;
    }
    if (IsPlayer()) {
        StopWalk();
        return false;
    }
    if (HumanData* human = GetHuman()) {
        // Someone bound for home can be hailed only after arriving there.
        if (human->IsDate() || human->IsWorkingMotion() || (human->IsHomeRestraint() && !human->IsArrivedHome())) {
            return false;
        }
    }
    HumanData* player = WorldData::PlayerData();
    if (!player || player->IsDate() || player->IsWorkingMotion() || !areaRoot()) {
        return false;
    }
    AreaMainPanel* hud = areaRoot()->MainPanel();
    const bool shown = hud && hud->ShowSimpleProfile(this);
    if (!shown) {
        // With no profile shown the player walks over to talk instead, yet the result is still
        // false.
        if (data->IsPossibleSpeak()) {
            player->StartTalkMove(data);
        }
        return false;
    }
    // Reached only once the profile is up, so a refused hail pauses nobody.
    calledFlag = true;
    WorldData::PauseSingleAnimal(data);
    player->StopWalk();
    player->AddEffectToTop("ef_call");
    return true;
}

bool Animal::IsPlayerMoveOK()
{
    return IsLoadedModel() && data && data->IsManual() && !WorldData::IsPauseWorld() && !WorldData::IsSkipping() &&
           !data->IsWorkingMotion();
}

// Does not ask IsPlayerMoveOK. Sitting and sleeping come first, so such a creature rises before it
// walks; the walk itself is for the player alone.
void Animal::PlayerMove(const engine::Vector3& position)
{
    if (!isInitialized || !data) {
        return;
    }
    if (data->IsSitting()) {
        StandUp(position);
    } else if (data->IsSleeping()) {
        GetUp(position);
    } else if (IsPlayer() && AgentEnabled()) {
        SetDestination(position);
    }
}

AbstractRoot* Animal::root() { return AbstractRoot::Find(); }

// Null when another kind of root is active, as in a dungeon, which is why Hail checks it.
AreaRoot* Animal::areaRoot() { return dynamic_cast<AreaRoot*>(root()); }

DungeonRoot* Animal::dungeonRoot() { return dynamic_cast<DungeonRoot*>(root()); }

bool Animal::IsShowNamePlate() const { return !WorldData::IsPauseWorld() && IsVisibleInCamera() && isShowNamePlate; }

// A missing model, body or listener counts as not visible, which also hides the name plate.
bool Animal::IsVisibleInCamera() const
{
    const AnimalModel* component = animalModel.Get();
    const engine::GameObject* body = component ? component->FindBodyModel() : nullptr;
    const VisibleInCameraListener* listener = body ? body->GetComponent<VisibleInCameraListener>() : nullptr;
    return listener && listener->IsVisible();
}

void Animal::alertCloseButtonClick()
{
    // Without a game system or audio manager the click is simply silent.
    if (GameSystem* system = GameSystem::Instance(); system && system->AudioManager()) {
        system->AudioManager()->PlaySE("se_cancel");
    }
}

void Animal::alertOKButtonClick()
{
    if (GameSystem* system = GameSystem::Instance(); system && system->AudioManager()) {
        system->AudioManager()->PlaySE("se_ok");
    }
}

} // namespace kingdom
