// RandomAnimatorParameter: the random trigger, fired only while the player is shown and the world runs.
#include "field/scenery/RandomAnimatorParameter.h"

#include "people/citizen/HumanData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Turns a request into one random animator trigger. SetRandomParameter, called directly or by
// message, only raises a flag; Update fires the trigger and clears the flag once every condition
// holds. Several requests before that moment therefore give a single trigger.
void RandomAnimatorParameter::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "parameterNames", parameterNames);
    engine::Fields::Read(fields, "StopRandomAnimator", stopRandomAnimator);
}

bool RandomAnimatorParameter::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<RandomAnimatorParameter> table{
        {"SetRandomParameter", [](RandomAnimatorParameter& c, const std::any&) { c.SetRandomParameter(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

engine::Animator* RandomAnimatorParameter::GetAnimator()
{
    // Set before the search, so an object without an animator is not searched again.
    if (!animatorLooked) {
        animatorLooked = true;
        animator = engine::Ref<engine::Animator>(GetGameObject().GetComponent<engine::Animator>());
    }
    return animator.Get();
}

void RandomAnimatorParameter::Awake()
{
    if (engine::Animator* controller = GetAnimator()) {
        controller->SetEnabled(true);
    } else {
        // The whole object goes, not just this component.
        engine::Destroy(&GetGameObject());
    }
}

void RandomAnimatorParameter::Update()
{
    engine::Animator* controller = GetAnimator();
    HumanData* player = WorldData::PlayerData();
    // Leaving here keeps the flag raised, so a request made during a pause fires afterwards.
    if (!controller || !player || !player->IsView() || WorldData::IsPauseWorld() || stopRandomAnimator ||
        !randomFlag || parameterNames.empty()) {
        return;
    }
    randomFlag = false;
    // The index must stay below the size: three names give 0, 1 or 2.
    const int32_t k = engine::Random::Range(0, static_cast<int32_t>(parameterNames.size()));
    controller->SetTrigger(parameterNames[static_cast<size_t>(k)]);
}

} // namespace kingdom
