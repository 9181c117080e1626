// AbstractController: the actor factory, the forgetting of actors and the choice of the area's music.
#include "field/AbstractController.h"

#include <algorithm>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "field/actors/Beast.h"
#include "field/actors/Dragon.h"
#include "field/actors/Human.h"
#include "field/actors/Imu.h"
#include "field/actors/Lada.h"
#include "field/actors/Mofu.h"
#include "field/actors/Monster.h"
#include "field/actors/Steward.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

// Turns creature records into actors on the scene, lets go of them again, and chooses the
// background music. AddCharacter picks the actor class by tribe, hangs the actor under the
// characters node and lists it in characters; once its model has loaded, the delegate passes the
// record on to addCharacterFinished. EraseAnimalView searches the same list to undo this and cuts
// the link from record to actor. CurrentAreaBGM only decides on a track name, which playAreaBGM
// hands to the audio manager.
Animal* AbstractController::AddCharacter(AnimalData* data)
{
    if (data == nullptr) {
        return nullptr;
    }
    // The delegate reaches the scene's own kind of controller, as long as it lives.
    engine::Ref<AbstractController> self(this);
    Animal::InitializedDelegate initialized = [self](AnimalData* loaded) {
        if (AbstractController* controller = self.Get()) {
            controller->addCharacterFinished(loaded);
        }
    };
    // Every kind of actor starts at this one shared position; its real place is set later, after
    // loading, through addCharacterFinished.
    const engine::Vector3& position = GameSystem::SubspacePosition1;
    using Tribe = AnimalData::TribeCode;
    Animal* actor = nullptr;
    // Exactly one case runs, so moving the delegate in each of them is sound. A tribe not listed
    // returns before anything is parented or listed.
    switch (data->Tribe()) {
    case Tribe::Human:
        actor = Human::Create(data->GetHuman(), position, std::move(initialized));
        break;
    case Tribe::Dragon:
        actor = Dragon::Create(data->GetDragon(), position, std::move(initialized));
        break;
    case Tribe::Imu:
        actor = Imu::Create(data->GetImu(), position, std::move(initialized));
        break;
    case Tribe::SacredBeast:
        actor = Beast::Create(data->GetBeast(), position, std::move(initialized));
        break;
    case Tribe::Mofu:
        actor = Mofu::Create(data->GetMofu(), position, std::move(initialized));
        break;
    case Tribe::Lada:
        actor = Lada::Create(data->GetLada(), position, std::move(initialized));
        break;
    case Tribe::Monster:
        actor = Monster::Create(data->GetMonster(), position, std::move(initialized));
        break;
    case Tribe::Steward:
        actor = Steward::Create(data->GetSteward(), position, std::move(initialized));
        break;
    default:
        return nullptr;
    }
    // Checked before the actor is dereferenced and listed, so a failed creation leaves no empty
    // entry in characters.
    if (actor == nullptr) {
        return nullptr;
    }
    actor->GetGameObject().SetParent(charactersParent.Get());
    characters.emplace_back(actor);
    return actor;
}

void AbstractController::addPlayer()
{
    if (HumanData* player = playerData()) {
        AddCharacter(player);
    }
}

void AbstractController::EraseAnimalView(AnimalData* data, bool destroyFlag)
{
    if (data == nullptr) {
        return;
    }
    Animal* actor = data->ViewObject();
    // Without an actor the record may still be waiting for one, so its place in the drawing queue
    // is cancelled and there is nothing else to undo.
    if (actor == nullptr) {
        WorldData::CancelWaitDraw(data);
        return;
    }
    // Entries whose actor is already gone give null here and cannot match, since actor is not
    // null.
    const auto it = std::find_if(characters.begin(), characters.end(),
                                 [actor](const engine::Ref<Animal>& a) { return a.Get() == actor; });
    if (it != characters.end()) {
        characters.erase(it);
        // Only an actor found in this controller's list is destroyed; one that is not listed just
        // loses its link to the record below.
        if (destroyFlag) {
            actor->SetDelayDestroyMyself();
        }
    }
    data->ClearViewObject();
}

// The first rule that applies wins: event music, dead player, date, the challenge dungeon, star
// day and weather outside, gramophone, night, then the area's normal track. The result is empty
// when the area has no track of its own.
std::string AbstractController::CurrentAreaBGM() const
{
    if (AreaData::eventBGM && !AreaData::eventBGM->empty()) {
        return *AreaData::eventBGM;
    }
    const HumanData* player = playerData();
    if (player && player->IsDeadViewPC()) {
        return "bgm_ghost";
    }
    if (player && player->IsDate()) {
        return "bgm_datemove";
    }
    const AreaName area = CurrentArea();
    const SaveInfo* info = WorldData::SaveData().get();
    // Stays null without save data or a date; the star day and night rules are then skipped.
    const GameDate* today = info ? info->Today().get() : nullptr;
    using Weather = WeatherData::WeatherType;
    // Both paths return, so star day, gramophone and night music never apply in this dungeon.
    if (area == AreaName::dungeon_challenge1) {
        if (WorldData::CurrentWeather() == Weather::Rain) {
            return "bgm_dragondungeon_rainday";
        }
        return AreaData::GetAreaBGM(area).value_or("");
    }
    // A star day beats the weather: with rain on a star day the result is bgm_starday. Snow, rain
    // and clouds in turn beat the gramophone, while other weather falls through to it.
    if (AreaData::IsOutsideBGM(area)) {
        if (today && today->IsStarDay()) {
            return "bgm_starday";
        }
        switch (WorldData::CurrentWeather()) {
        case Weather::Snow:
            return "bgm_snowday";
        case Weather::Rain:
            return "bgm_rainday";
        case Weather::Cloudy:
            return "bgm_cloudday";
        default:
            break;
        }
    }
    if (!mOverwriteBgmGramophone.empty()) {
        return mOverwriteBgmGramophone;
    }
    // A night on which IsBeforeStart still holds keeps the area's normal track.
    if (today && today->IsNight() && !today->IsBeforeStart()) {
        return AreaData::GetAreaNightBGM(area).value_or("");
    }
    return AreaData::GetAreaBGM(area).value_or("");
}

void AbstractController::playAreaBGM()
{
    GameSystem* gs = GameSystem::Instance();
    // During a scene change the request is dropped, not queued, so the music has to be asked for
    // again afterwards.
    if (gs && !gs->IsSceneChangeNow() && gs->AudioManager()) {
        gs->AudioManager()->PlayBGM(CurrentAreaBGM());
    }
}

} // namespace kingdom
