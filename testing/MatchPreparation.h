// DecideMatchPreparation: for tests that go on past a contest's preparation: the player taps the decision of the open match preparation.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/contests/MatchPreparePanel.h"

namespace kingdom::testing {

// False when no preparation is open or its decision button cannot be tapped.
inline bool DecideMatchPreparation()
{
    for (engine::GameObject* object : engine::Runtime::Current()->ActiveScene().Roots()) {
        for (AbstractRoot* root : object->GetComponents<AbstractRoot>()) {
            for (MatchPreparePanel* panel : root->FindPanels<MatchPreparePanel>()) {
                engine::GameObject* decision = panel->IsClosed() ? nullptr : panel->GetGameObject().FindChild("DecisionButton");
                if (decision) {
                    return UiHelper::TapObject(*decision);
                }
            }
        }
    }
    return false;
}

} // namespace kingdom::testing
