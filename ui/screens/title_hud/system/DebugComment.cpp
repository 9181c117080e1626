// DebugComment: the blink and the self-removal.
#include "ui/screens/title_hud/system/DebugComment.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/util/BehaviourExtensions.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"

namespace kingdom {

// Blinks a label by a clock of its own and takes the object away when the time is up. Start
// schedules the removal and sets the clock to zero; Update adds the frame time and enables the
// label in even seconds. The label is looked up at each use, so without one the text is not shown
// but the removal still happens.
void DebugComment::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "uILabel", labelPath);
}

engine::UILabel* DebugComment::uILabel() const
{
    engine::GameObject* o = labelPath.empty() ? &GetGameObject() : engine::ObjectPath::Resolve(GetGameObject(), labelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void DebugComment::SetComment(const std::string& comment)
{
    if (engine::UILabel* label = uILabel()) {
        label->SetText(comment);
    }
}

void DebugComment::SetPosition(const engine::Vector3& pos)
{
    // Moves the label's object, which is this component's own object only when the path is empty.
    if (engine::UILabel* label = uILabel()) {
        label->GetGameObject().GetTransform().SetLocalPosition(pos);
    }
}

void DebugComment::Start()
{
    engine::GameObject* object = &GetGameObject();
    BehaviourExtensions::WaitFewSecondsAndRun(this, lifeTime, [object] { engine::Destroy(object); });
    t = 0;
}

void DebugComment::Update()
{
    t += engine::Time::DeltaTime();
    if (engine::UILabel* label = uILabel()) {
        // 0.25 s gives 0 and shows the label, 1.25 s gives 1 and hides it.
        const auto whole = static_cast<long long>(std::floor(t));
        label->SetEnabled(whole % 2 == 0);
    }
}

} // namespace kingdom
