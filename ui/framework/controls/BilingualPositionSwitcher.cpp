// BilingualPositionSwitcher: its fields and its one switch.
#include "ui/framework/controls/BilingualPositionSwitcher.h"

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

// Moves its object to one of two positions, chosen by the current language. Awake reads both
// fields once, so they must be set before it runs.
void BilingualPositionSwitcher::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Japanese", Japanese);
    engine::Fields::Read(fields, "English", English);
}

void BilingualPositionSwitcher::Awake()
{
    // Any language other than Japanese takes the English position.
    GetTransform().SetLocalPosition(LanguageSettings::IsJapanese() ? Japanese : English);
}

} // namespace kingdom
