// BoostBar: the slider follows the boost time left.
#include "ui/screens/title_hud/hud/BoostBar.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISlider.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

// Looks up the slider each frame and moves it to the boost time left, doing nothing while no
// slider is found.
void BoostBar::ReadFields(const nlohmann::ordered_json& fields) { engine::Fields::Read(fields, "slider", sliderPath); }

void BoostBar::Update()
{
    engine::GameObject* o = sliderPath.empty() ? &GetGameObject() : GetGameObject().FindChild(sliderPath);
    engine::UISlider* slider = o ? o->GetComponent<engine::UISlider>() : nullptr;
    if (!slider) {
        return;
    }
    const float left = SaveInfo::LeftBoost();
    // Writes only a changed value, so the slider is not set again on frames where the time stands
    // still.
    if (slider->Value() != left) {
        slider->SetValue(left);
    }
}

} // namespace kingdom
