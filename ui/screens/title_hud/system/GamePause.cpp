// GamePause: the pause taken at creation and given back at destruction.
#include "ui/screens/title_hud/system/GamePause.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "platform/engine/Fields.h"

namespace kingdom {

// Ties one pause reason to the object's lifetime: the fields must be read before Awake, which
// notes whether the reason was already set, and OnDestroy resumes only if it was not.
void GamePause::ReadFields(const nlohmann::ordered_json& fields)
{
    std::string name;
    if (engine::Fields::Read(fields, "pauseMode", name)) {
        pauseMode = EnumUtility::Parse<WorldData::PauseMode>(name);
    }
}

void GamePause::Awake()
{
    // The check must come before the pause; afterwards the reason would already be set by this
    // object itself.
    existPause = WorldData::CheckPauseMode(pauseMode);
    if (!existPause) {
        WorldData::PauseAllAnimals(pauseMode);
    }
}

void GamePause::OnDestroy()
{
    if (!existPause) {
        WorldData::ResumeAllAnimals(pauseMode);
    }
}

} // namespace kingdom
