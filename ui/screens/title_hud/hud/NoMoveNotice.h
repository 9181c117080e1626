// NoMoveNotice: the notice the move screens show while the player must stay home (a new mother, the critically ill).
#pragma once

#include <optional>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the notice object only while the player is kept home, with the reason in its label.
inline void ShowNoMoveNotice(engine::GameObject& message, engine::GameObject* labelObject)
{
    const HumanData* player = WorldData::PlayerData();
    std::optional<SystemText> shown;
    if (player && (player->IsHomeRestraint() || player->IsDeadViewPC())) {
        if (player->IsHaveBaby()) {
            shown = SystemText::BornNoMov;
        } else if (player->IsCriticalCondition()) {
            shown = SystemText::DailyCriticalNoMove;
        }
    }
    message.SetActive(shown.has_value());
    if (engine::UILabel* label = labelObject ? labelObject->GetComponent<engine::UILabel>() : nullptr; label && shown) {
        label->SetText(SystemTextExt::GetText(*shown).value_or(""));
    }
}

} // namespace kingdom
