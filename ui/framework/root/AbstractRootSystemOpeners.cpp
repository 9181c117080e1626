// AbstractRoot's openers of the system screens: the web page, the terms, the notice details and the account screen.
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/title/AccountInputPanel.h"
#include "ui/screens/title_hud/title/AccountSettingPanel.h"
#include "ui/screens/title_hud/system/NoticeDetailsPanel.h"
#include "ui/screens/title_hud/title/TermsOfServicePanel.h"
#include "ui/screens/title_hud/system/WebPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Both overloads end here; this one takes the address as it is and does not check it.
engine::GameObject* AbstractRoot::AddWebPanel(std::string url, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<WebPanel>("WebPanel", url, std::move(closeDelegate));
}

// Turns the kind of page into an address and passes it to the overload above. If there is no
// address, it returns null, opens no panel and never calls closeDelegate, so a caller must not
// wait for that call.
engine::GameObject* AbstractRoot::AddWebPanel(GameSystem::URLType urlType, AbstractPanel::CloseDelegate closeDelegate)
{
    std::optional<std::string> url = GameSystem::GetURL(urlType);
    if (!url) {
        return nullptr;
    }
    return AddWebPanel(std::move(*url), std::move(closeDelegate));
}

// The delegate taken here is for the decision on the terms; unlike the web page and the notice,
// this opener takes no close delegate.
engine::GameObject* AbstractRoot::AddTermsOfServicePanel(std::function<void()> decisionDelegate)
{
    return AddPlainPanel<TermsOfServicePanel>("TermsOfServicePanel", std::move(decisionDelegate));
}

engine::GameObject* AbstractRoot::AddNoticeDetailsPanel(const std::string& title, const std::string& message,
                                                        AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<NoticeDetailsPanel>("NoticeDetailsPanel", title, message, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddAccountInputPanel() { return AddPlainPanel<AccountInputPanel>("AccountInputPanel"); }

engine::GameObject* AbstractRoot::AddAccountSettingPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    // Guests and registered accounts get different templates, but the same AccountSettingPanel
    // class runs both, so a change to that class affects both screens.
    const char* path = WorldData::IsGuestAccount() ? "AccountSettingPanel" : "PasswordSettingPanel";
    return AddPlainPanel<AccountSettingPanel>(path, std::move(closeDelegate));
}

// Only the plain pointer is passed on; this method takes no ownership of the result object.
engine::GameObject* AbstractRoot::AddPasswordInputPanel(IPasswordInputResult* passwordInput)
{
    return AddPlainPanel<PasswordInputPanel>("PasswordInputPanel", passwordInput);
}

} // namespace kingdom
