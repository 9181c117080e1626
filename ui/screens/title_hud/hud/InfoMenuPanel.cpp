// InfoMenuPanel: opening with its marks, the support buttons and the check of the panel templates; the root's opener.
#include "ui/screens/title_hud/hud/InfoMenuPanel.h"

#include "core/resources/CollaborationLanguage.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "server/user/User.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/SaveOrLogoutButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs the information menu, from the paths of its parts to the panels its buttons open.
// Initialize holds the world's pause, adds the common parts and decides which optional buttons
// show; afterwards control arrives as named messages, which HandleMessage passes to the click
// methods. Most of these ask the current root for another panel and play a sound. The template
// check takes two steps, a click that puts up a loading panel and a delayed message that does the
// work. Parts are looked up by path at each use, so a template may leave them out.
void InfoMenuPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "NewMailObject", newMailPath);
    engine::Fields::Read(fields, "CheckBrokenPanelButton", checkBrokenPath);
    engine::Fields::Read(fields, "CollaborationButton", collaborationPath);
    engine::Fields::Read(fields, "logoutButton", logoutPath);
    engine::Fields::Read(fields, "saveButton", savePath);
}

bool InfoMenuPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all panels of this class, which is why each handler is given the
    // panel instead of capturing it. The names are matched as text, so renaming a method does not
    // rename its message.
    static const engine::MessageTable<InfoMenuPanel> table{
        {"WhatsNewButtonClick", [](InfoMenuPanel& p, const std::any&) { p.WhatsNewButtonClick(); }},
        {"GiftBoxButtonClick", [](InfoMenuPanel& p, const std::any&) { p.GiftBoxButtonClick(); }},
        {"ContactButtonClick", [](InfoMenuPanel& p, const std::any&) { p.ContactButtonClick(); }},
        {"GuideButtonClick", [](InfoMenuPanel& p, const std::any&) { p.GuideButtonClick(); }},
        {"AccountButtonClick", [](InfoMenuPanel& p, const std::any&) { p.AccountButtonClick(); }},
        {"NicknameSettingButtonClick", [](InfoMenuPanel& p, const std::any&) { p.NicknameSettingButtonClick(); }},
        {"TermsOfServiceButtonClick", [](InfoMenuPanel& p, const std::any&) { p.TermsOfServiceButtonClick(); }},
        {"LegalButtonClick", [](InfoMenuPanel& p, const std::any&) { p.LegalButtonClick(); }},
        {"BoardMenuOpenButtonClick", [](InfoMenuPanel& p, const std::any&) { p.BoardMenuOpenButtonClick(); }},
        {"CheckBrokenPanelButtonClick", [](InfoMenuPanel& p, const std::any&) { p.CheckBrokenPanelButtonClick(); }},
        {"checkBrokenPanel", [](InfoMenuPanel& p, const std::any&) { p.checkBrokenPanel(); }},
        {"refleshNewMail", [](InfoMenuPanel& p, const std::any&) { p.refleshNewMail(); }},
        {"showAdsFinished", [](InfoMenuPanel& p, const std::any&) { p.showAdsFinished(); }},
        {"showAdsAborted", [](InfoMenuPanel& p, const std::any&) { p.showAdsAborted(); }},
    };
    // The base class is asked only about messages this table does not handle.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* InfoMenuPanel::child(const std::string& path) const
{
    // An empty path means the template named no such part, so it must not reach the search.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Null covers both a missing object and an object without the component, so callers need a single
// check.
SaveOrLogoutButton* InfoMenuPanel::saveOrLogout(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<SaveOrLogoutButton>() : nullptr;
}

// Decides both whether the button shows and whether its click is obeyed, so the two cannot drift
// apart.
bool InfoMenuPanel::isActiveCheckBrokenPanelButton()
{
    const GameSystem* system = GameSystem::Instance();
    return (system && system->IsDebugMode()) || WorldData::IsAccountStaff();
}

void InfoMenuPanel::Initialize()
{
    // The menu pause is taken only if no menu is already reported; Close and OnDestroy give it
    // back.
    if (!WorldData::IsMenu()) {
        pause.Hold(WorldData::PauseMode::Menu);
    }
    addCommonParts(SystemTextExt::GetText(SystemText::TitleInfoMenu), true, true);
    initialize();
    refleshNewMail();
    if (engine::GameObject* collaboration = child(collaborationPath)) {
        const auto* language = collaboration->GetComponent<CollaborationLanguage>();
        // Shown only when all three conditions hold; an object without the language component is
        // hidden.
        collaboration->SetActive(!WorldData::IsPending() && language && language->IsEnable());
    }
    if (engine::GameObject* check = child(checkBrokenPath)) {
        check->SetActive(isActiveCheckBrokenPanelButton());
    }
    // The save and logout buttons keep this callback and may call it late, so it checks that the
    // panel still exists.
    const engine::Ref<InfoMenuPanel> self(this);
    const auto close = [self] {
        if (InfoMenuPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    };
    // Both buttons get the same closing callback, and a template may carry either, both or
    // neither.
    for (const std::string* path : {&logoutPath, &savePath}) {
        if (SaveOrLogoutButton* button = saveOrLogout(*path)) {
            button->SetSaveStartEvent(nullptr, close);
        }
    }
}

// Runs on opening, on its own message and from the mail panel's callback, so the mark follows mail
// read in the meantime.
void InfoMenuPanel::refleshNewMail()
{
    if (engine::GameObject* mark = child(newMailPath)) {
        mark->SetActive(User::IsUnreadMail());
    }
}

void InfoMenuPanel::WhatsNewButtonClick()
{
    // Without a root no panel opens, but the sound below still plays; the similar click methods
    // behave alike.
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddWebPanel(GameSystem::URLType::WhatsNew, nullptr);
    }
    playSE("se_ok");
}

void InfoMenuPanel::GiftBoxButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        const engine::Ref<InfoMenuPanel> self(this);
        // The mail panel can outlive this menu, so its callback looks the menu up again before
        // refreshing the mark.
        root->AddMailPanel([self] {
            if (InfoMenuPanel* p = self.Get()) {
                p->refleshNewMail();
            }
        });
    }
    playSE("se_ok");
}

void InfoMenuPanel::ContactButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddWebPanel(GameSystem::URLType::Contact, nullptr);
    }
    playSE("se_ok");
}

void InfoMenuPanel::GuideButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddGuideListPanel();
    }
    playSE("se_ok");
}

void InfoMenuPanel::AccountButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddAccountSettingPanel(nullptr);
    }
    playSE("se_ok");
}

void InfoMenuPanel::NicknameSettingButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddNicknameSettingPanel();
    }
}

void InfoMenuPanel::TermsOfServiceButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddWebPanel(GameSystem::URLType::TermsOfService, nullptr);
    }
    playSE("se_ok");
}

void InfoMenuPanel::LegalButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddWebPanel(GameSystem::URLType::Regal, nullptr);
    }
    playSE("se_ok");
}

void InfoMenuPanel::BoardMenuOpenButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddBoardMenuPanel();
    }
    playSE("se_ok");
}

void InfoMenuPanel::CheckBrokenPanelButtonClick()
{
    // The permission is asked again because the message can arrive without the button being
    // visible. The loading test turns away a second click while a check is pending.
    if (!isActiveCheckBrokenPanelButton() || isNowLoading()) {
        return;
    }
    addNowLoadingPanel();
    // Delayed so that the loading panel is up first: the check goes through all templates in one
    // go and lets no frame pass meanwhile. The text must match the entry in the message table.
    Invoke("checkBrokenPanel", 0.01f);
}

// Tries out every listed panel template by creating it, and counts as broken each one that yields
// no object. This is real instantiation, so it costs time in proportion to the number of
// templates.
InfoMenuPanel::BrokenPanelReport InfoMenuPanel::CheckPanelTemplates()
{
    BrokenPanelReport report;
    for (const std::string& name : ResourceLoad::PanelTemplateNames()) {
        ++report.total;
        // An empty name counts as broken without a load being tried.
        engine::GameObject* instance = name.empty() ? nullptr : ResourceLoad::Panel(name);
        if (instance) {
            // Destroyed at once, so that the trial panels do not pile up during the loop.
            engine::DestroyImmediate(instance);
            continue;
        }
        ++report.broken;
        // The comma goes before each name but the first, so A and B give "A,B".
        report.names += report.names.empty() ? name : "," + name;
    }
    return report;
}

std::string InfoMenuPanel::BrokenPanelMessage(const BrokenPanelReport& report)
{
    // The Japanese text says that {1} of {0} panels were broken and puts their names on the next
    // line. With 120 templates of which A and B fail, the values are 120, 2 and "A,B".
    return StringExt::FormatText("{0}個のパネルのうち{1}個のパネルが壊れていました\n{2}",
                             {std::to_string(report.total), std::to_string(report.broken), report.names});
}

void InfoMenuPanel::checkBrokenPanel()
{
    const BrokenPanelReport report = CheckPanelTemplates();
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Large, BrokenPanelMessage(report),
                            AlertPanel::ButtonParam("OK", nullptr, std::nullopt, true, AtlasImage::button_foot_green,
                                                    false, true),
                            std::nullopt, true);
    }
    // Outside the test for a root, so the loading panel goes even when no alert could be shown;
    // left in place, it would block further clicks on the check button.
    removeNowLoadingPanel();
}

void InfoMenuPanel::Close()
{
    // Released before the base class closes the panel. OnDestroy releases again for a panel
    // destroyed without Close, so one panel may release twice.
    pause.Release();
    AbstractPanel::Close();
}

void InfoMenuPanel::OnDestroy()
{
    pause.Release();
    AbstractPanel::OnDestroy();
}

// This member of AbstractRoot is defined here, next to the panel type it needs; the text is the
// name of the template to open.
engine::GameObject* AbstractRoot::AddInfoMenuPanel() { return AddPlainPanel<InfoMenuPanel>("InfoMenuPanel"); }

} // namespace kingdom
