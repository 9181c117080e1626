// UrlButton: the page under the web base address, opened while the panel accepts input.
#include "ui/screens/title_hud/system/UrlButton.h"

#include <nlohmann/json.hpp>

#include "core/system/GameSystem.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/widgets/UIButton.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Opens a relative address in the root's web panel. The address comes from the fields or from Set,
// Start connects the click, and onClick needs an owner panel, an address, enabled buttons and a
// root before it opens anything. The opened panel is kept in one static reference that the URL
// buttons share.
void UrlButton::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "url", url);
}

void UrlButton::Set(AbstractPanel* owner, std::string address)
{
    SetPanel(owner);
    url = std::move(address);
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(!url.empty());
    }
}

void UrlButton::Start()
{
    if (engine::UIButton* b = Button()) {
        const engine::Ref<UrlButton> self = this;
        WidgetUtility::SetButtonEvent(b, [self] {
            if (self) {
                self->onClick();
            }
        });
    }
}

void UrlButton::onClick()
{
    AbstractRoot* r = root();
    if (!Panel() || url.empty() || !isEnableButtons() || !r) {
        return;
    }
    // The close callback captures nothing because panelObj is static, so it can clear the
    // reference even after this button is gone.
    panelObj = r->AddWebPanel(GameSystem::GetURLHeader(GameSystem::URLType::Regal) + url, [] { panelObj = nullptr; });
    playSE("se_ok");
}

} // namespace kingdom
