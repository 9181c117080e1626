// WeaponFusionConfirmPanel: the last step of weapon fusion: the chosen weapon with its experience, level, power, defence and money before and after, and the decision that pays and fuses.
#pragma once

#include <string>

#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class CoinEffect;
class WeaponFusionPanel;
class WeaponInfoDrawer;

class WeaponFusionConfirmPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "WeaponFusionConfirmPanel"; }
    // Fields: those of AbstractPanel and "SelectedWeaponInfo", "ExpLabel", "LevelLabel", "PowerLabel",
    // "DefenseLabel", "MoneyLabel", "DecisionButton", "MessageLabel", "Coin" (paths from the panel's
    // object; the labels and the coin may be absent). The fusion panel is the nearest one above.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void initialize() override;
    // The texts of the labels for the fusion panel's values now.
    void UpdateLabels();
    // The money text: the visit's money and what is left, the rest in the warning colour when
    // negative, the whole in the default colour.
    static std::string MoneyText(int32_t money, int32_t afterMoney);

    void BackButtonClick();
    // Pays with the coin animation, then fuses; taps wait until that fusion has run.
    void DecisionButtonClick();
    // The fusion this panel started has run (or was refused): the decision takes taps again.
    void FusionDone() { deciding = false; }
    bool IsDeciding() const { return deciding; }

    WeaponFusionPanel* ParentPanel() const;
    WeaponInfoDrawer* SelectedWeaponInfo() const;
    engine::UIButton* DecisionButton() const;
    CoinEffect* Coin() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <class T>
    T* part(const std::string& path) const;
    void coinFinished();

    std::string selectedWeaponInfoPath, expLabelPath, levelLabelPath, powerLabelPath, defenseLabelPath,
        moneyLabelPath, decisionButtonPath, messageLabelPath, coinPath;
    bool setUp = false;
    bool deciding = false;
};

} // namespace kingdom
