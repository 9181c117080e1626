// OfflineActionRemainTimePanel: a running caravan's time left, with the choice to bring it back at once for gems.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class GemCountLabel;
class LoginbonusData;

class OfflineActionRemainTimePanel : public AbstractPanel {
public:
    using ForceEndDelegate = std::function<void(std::shared_ptr<LoginbonusData>)>;

    std::string_view TypeName() const override { return "OfflineActionRemainTimePanel"; }
    // Fields: those of AbstractPanel and {"RemainTimeLabel", "GemCountLabel", "NeedGemLabel",
    // "ForceEndButton", "AfterGemLabel", "WarningLabel"} (paths from the panel).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Prepares the gem wallet and pauses the world for a menu unless one already holds it.
    void Initialize(std::shared_ptr<LoginbonusData> data, ForceEndDelegate forceEndDelegate);
    // Only while the gems suffice: asks whether to bring the caravan back now.
    void ForceEndButtonClick();
    // The alert's express button: the callback once with the answer, then the panel closes.
    void forceEnd();
    void CloseButtonClick() override;
    void Close() override;

    int32_t haveCount() const;
    int32_t needCount() const;
    bool isBuy() const { return haveCount() >= needCount(); }
    bool MenuPause() const { return menuPause.IsHeld(); }

    engine::UILabel* RemainTimeLabel() const { return label(remainTimeLabelPath); }
    engine::UILabel* NeedGemLabel() const { return label(needGemLabelPath); }
    engine::UILabel* AfterGemLabel() const { return label(afterGemLabelPath); }
    engine::UILabel* WarningLabel() const { return label(warningLabelPath); }
    engine::GameObject* ForceEndButton() const;
    GemCountLabel* GemCount() const;

private:
    // The labels and the button for the gems held now.
    void updateInfo();
    engine::UILabel* label(const std::string& path) const;

    std::string remainTimeLabelPath;
    std::string gemCountLabelPath;
    std::string needGemLabelPath;
    std::string forceEndButtonPath;
    std::string afterGemLabelPath;
    std::string warningLabelPath;
    std::shared_ptr<LoginbonusData> data;
    ForceEndDelegate forceEndDelegate;
    WorldPauseHold menuPause;
};

} // namespace kingdom
