// texSlider and texSlider_Plus: the material check at start and the scroll of each physics step.
#include "field/scenery/texSlider.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

namespace kingdom {

// Moves texture offsets by a fixed amount per physics step. The running offset lives in the
// material, not in the component: nextOffset reads it and adds the speeds, and each FixedUpdate
// writes it back.
void texSlider::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "scrollSpeedU", _scrollSpeedU);
    engine::Fields::Read(fields, "scrollSpeedV", _scrollSpeedV);
}

std::shared_ptr<engine::Material> texSlider::material() const
{
    const engine::Renderer* renderer = GetGameObject().GetComponent<engine::Renderer>();
    return renderer ? renderer->GetMaterial() : nullptr;
}

void texSlider::Start()
{
    if (!material()) {
        engine::Debug::Log("object material doesn't exist!");
    }
}

bool texSlider::nextOffset(engine::Vector2& offset) const
{
    const std::shared_ptr<engine::Material> m = material();
    // The caller's offset stays untouched here.
    if (!m) {
        return false;
    }
    offset = m->GetTextureOffset("_MainTex");
    // A speed of -0.5 adds 0, so the offset stands still instead of running backwards.
    offset.x += _scrollSpeedU > 0.0f ? _scrollSpeedU : 0.0f;
    offset.y += _scrollSpeedV > 0.0f ? _scrollSpeedV : 0.0f;
    return true;
}

void texSlider::FixedUpdate()
{
    engine::Vector2 offset;
    if (nextOffset(offset)) {
        // nextOffset returned true, so a material was found in this same step.
        material()->SetTextureOffset("_MainTex", offset);
    }
}

void texSlider_Plus::FixedUpdate()
{
    engine::Vector2 offset;
    if (nextOffset(offset)) {
        const std::shared_ptr<engine::Material> m = material();
        m->SetTextureOffset("_MainTex", offset);
        // The bump map takes the main texture's offset, not its own plus the speed, so the two
        // cannot drift apart.
        m->SetTextureOffset("_BumpMap", offset);
    }
}

} // namespace kingdom
