// DyingPlayer: a road's player set to die at the next morning, on the development server's areas with empty fields for the others.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "people/citizen/HumanData.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/KingdomField.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

// The empty area scenes of one test, unregistered when it ends, however it ends.
struct PlainScenes {
    std::vector<std::string> names;
    ~PlainScenes()
    {
        for (const std::string& scene : names) {
            engine::Runtime::UnregisterScene(scene);
        }
    }
};

// The development server ships the scenes of a few areas only; the others, where the heir may
// stand, are empty fields.
inline PlainScenes RegisterPlainScenesBesideTheServers()
{
    const std::filesystem::path bundles =
        std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "devserver/data/bundles";
    return PlainScenes{
        RegisterEmptyAreaScenes([&bundles](const std::string& scene) { return !std::filesystem::exists(bundles / scene); })};
}

// The player becomes a settled citizen (a traveller in critical condition is seen off instead)
// without life left, and nobody else is near the end, so the oldest dying citizen of the next
// morning is the player. None without a player or when the player cannot settle.
inline std::shared_ptr<HumanData> MakePlayerDieNext()
{
    const std::shared_ptr<HumanData> dying = WorldData::FindHuman(HumanData::PlayerId());
    if (!dying || !WorldData::Companys()->Traveler->ChangeTraveler2People(dying) || dying->IsTraveler()) {
        return nullptr;
    }
    dying->SetLife(0);
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        auto man = std::dynamic_pointer_cast<HumanData>(animal);
        if (man && man != dying && man->IsLiving() && man->Life() < 60) {
            man->SetLife(300);
        }
    }
    return dying;
}

// The world is loaded again on the title road, so citizens are looked up by id each time.
inline bool IsLivingCitizen(uint32_t id)
{
    const std::shared_ptr<HumanData> man = WorldData::FindHuman(id);
    return man && man->IsLiving();
}

} // namespace kingdom::testing
