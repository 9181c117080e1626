// OfflineActionRemainTimePanel: a running caravan: its terms, the time left, the gems it takes to bring it back now, and the choice to do so.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class GemCountLabel;
class LoginbonusData;
class OfflineActionInfoDrawer;

class OfflineActionRemainTimePanel : public AbstractPanel {
public:
    using ForceEndDelegate = std::function<void(std::shared_ptr<LoginbonusData>)>;

    std::string_view TypeName() const override { return "OfflineActionRemainTimePanel"; }
    // Fields: those of AbstractPanel and "RemainTimeLabel", "GemCountLabel", "NeedGemLabel",
    // "ForceEndButton", "AfterGemLabel", "WarningLabel" (paths from the panel); the caravan is
    // shown by the OfflineActionInfoDrawer under the panel.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The gem wallet is readied; the world pauses for the menu unless it already is.
    void Initialize(std::shared_ptr<LoginbonusData> data, ForceEndDelegate forceEndDelegate);
    // Only with gems enough: the confirmation of bringing the caravan back now.
    void ForceEndButtonClick();
    // The confirmation's yes: the callback once with the data, then the panel closes.
    void forceEnd();
    void CloseButtonClick() override;
    void Close() override;

    int32_t haveCount() const;
    int32_t needCount() const;
    bool isBuy() const { return haveCount() >= needCount(); }
    bool MenuPause() const { return pause.IsHeld(); }
    engine::UILabel* Label(const std::string& path) const;
    engine::UILabel* RemainTimeLabel() const { return Label(remainTimePath); }
    engine::UILabel* NeedGemLabel() const { return Label(needGemPath); }
    engine::UILabel* AfterGemLabel() const { return Label(afterGemPath); }
    engine::UILabel* WarningLabel() const { return Label(warningPath); }
    engine::UIButton* ForceEndButton() const;
    GemCountLabel* GemLabel() const;
    OfflineActionInfoDrawer* Drawer() const;

private:
    // The labels and the button by the gems held now.
    void updateGems();

    std::string remainTimePath, gemCountPath, needGemPath, forceEndPath, afterGemPath, warningPath;
    std::shared_ptr<LoginbonusData> data;
    ForceEndDelegate forceEndDelegate;
    WorldPauseHold pause; // held only when the menu was not paused before
};

} // namespace kingdom
