// WebPanel: its pause and the web view's close; the root's openers.
#include "ui/screens/title_hud/system/WebPanel.h"

#include "core/system/GameSystem.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows an address in the game system's web view and keeps the world paused for the Web reason
// meanwhile. Initialize takes the pause and opens the view; the view's callback leads to Close,
// which gives the pause back before the base class closes the panel.
bool WebPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<WebPanel> table{
        {"CloseButtonClick", [](WebPanel& p, const std::any&) { p.CloseButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void WebPanel::Initialize(const std::string& address, CloseDelegate closeDelegate)
{
    initialize();
    WorldData::PauseAllAnimals(WorldData::PauseMode::Web);
    // Lets Close resume only a pause that Initialize took.
    pausing = true;
    SetCloseDelegate(std::move(closeDelegate));
    url = address;
    // Without a GameSystem no web view opens, yet the panel and its pause last until Close.
    if (GameSystem* gs = GameSystem::Instance()) {
        const engine::Ref<WebPanel> self = this;
        gs->OpenWebView(url, [self] {
            if (self) {
                self->Close();
            }
        });
    }
}

void WebPanel::Close()
{
    // The web view's callback may follow another close; that call ends here.
    if (isClosed) {
        return;
    }
    if (pausing) {
        pausing = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Web);
    }
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddWebPanel(std::string url, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<WebPanel>("WebPanel", url, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddWebPanel(GameSystem::URLType urlType, AbstractPanel::CloseDelegate closeDelegate)
{
    std::optional<std::string> url = GameSystem::GetURL(urlType);
    // Without an address for this type no panel is made, and the callback is not passed on.
    if (!url) {
        return nullptr;
    }
    return AddWebPanel(std::move(*url), std::move(closeDelegate));
}

} // namespace kingdom
