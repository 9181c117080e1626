// InfoMenuPanel: the field's support menu: what's new, gift box, contact, guides, account, nickname, terms, board menu, save and logout, and the staff's panel check.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

class SaveOrLogoutButton;

// Fields: those of AbstractPanel and the paths {"NewMailObject", "CheckBrokenPanelButton",
// "CollaborationButton", "logoutButton", "saveButton"}. The world stays paused (Menu) until Close
// when no menu held it yet.
class InfoMenuPanel : public AbstractPanel {
public:
    // The outcome of a check of the panel templates.
    struct BrokenPanelReport {
        int32_t total = 0;
        int32_t broken = 0;
        std::string names; // the broken templates, comma-separated
    };

    std::string_view TypeName() const override { return "InfoMenuPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    void Close() override;

    void WhatsNewButtonClick();
    void GiftBoxButtonClick();
    void ContactButtonClick();
    void GuideButtonClick();
    void AccountButtonClick();
    void NicknameSettingButtonClick();
    void TermsOfServiceButtonClick();
    void LegalButtonClick();
    void BoardMenuOpenButtonClick();
    void CheckBrokenPanelButtonClick();
    void checkBrokenPanel();
    void refleshNewMail();
    void showAdsFinished() {}
    void showAdsAborted() {}

    // Debug mode or a staff account.
    static bool isActiveCheckBrokenPanelButton();
    // Makes and destroys one instance of every panel template.
    static BrokenPanelReport CheckPanelTemplates();
    // The alert's text of a check.
    static std::string BrokenPanelMessage(const BrokenPanelReport& report);
    bool IsMenuPauseStart() const { return pause.IsHeld(); }

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    SaveOrLogoutButton* saveOrLogout(const std::string& path) const;

    std::string newMailPath, checkBrokenPath, collaborationPath, logoutPath, savePath;
    WorldPauseHold pause;
};

} // namespace kingdom
