// WorldData: the player's entry into an area and the area's garden plots.
#include "world/registry/WorldData.h"

#include "economy/FarmData.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "world/areas/AreaNameExt.h"

namespace kingdom {

std::optional<std::vector<std::shared_ptr<GardenData>>> WorldData::GetAreaGardens(AreaName area)
{
    return farmDatas ? farmDatas->Find(area) : std::nullopt;
}

std::optional<WorldData::AnimalList> WorldData::AreaJumpPlayer(AreaName toArea)
{
    HumanData* player = PlayerData();
    if (!AreaNameExt::IsEnable(toArea) || player == nullptr) {
        return std::nullopt;
    }
    ResetWaitDraw();
    player->SetNowArea(toArea);

    // The scene was built anew: only the player's actor, made just before, belongs to it.
    for (const auto& [id, mob] : dictAnimals) {
        if (mob) {
            mob->ClearViewObject();
        }
    }
    if (engine::GameObject* pc = FindWithTag(Tag::PC)) {
        if (Animal* actor = pc->GetComponent<Animal>()) {
            player->SetViewObject(actor);
        }
    }

    currentAreaGardens = GetAreaGardens(toArea);
    currentAreaAnimals = GetAreaAnimals(toArea);
    sortListActiveAnimals();

    // Date partners left behind follow their leader into the area.
    std::vector<std::shared_ptr<HumanData>> partners;
    for (const std::shared_ptr<AnimalData>& mob : currentAreaAnimals) {
        const HumanData* man = mob ? mob->GetHuman() : nullptr;
        if (man && man->IsDateLeader()) {
            if (std::shared_ptr<HumanData> couple = man->GetActiveCouple(); couple && couple->NowArea() != toArea) {
                partners.push_back(std::move(couple));
            }
        }
    }
    if (AreaController::Instance() == nullptr) {
        return currentAreaAnimals;
    }

    for (const std::shared_ptr<AnimalData>& mob : currentAreaAnimals) {
        if (mob && !mob->IsPlayer() && !mob->IsHide() && !testFetus(mob.get())) {
            listWaitDraw->push_back(mob);
        }
    }
    // The player keeps the actor made for him; a change of area above may have queued him.
    CancelWaitDraw(player);
    const int32_t atOnce = 6 - getCharactersCount();
    for (int32_t i = 0; i < atOnce && loadDelayAnimals(false); ++i) {
    }
    for (const std::shared_ptr<HumanData>& couple : partners) {
        couple->SetNowArea(toArea);
    }
    return currentAreaAnimals;
}

} // namespace kingdom
