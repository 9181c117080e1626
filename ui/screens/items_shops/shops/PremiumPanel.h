// PremiumPanel: the player's premium membership: whether it runs, its end, the time left, the ticket held and the way to the premium shop.
#pragma once

#include <string>

#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;

class PremiumPanel : public AbstractPanel {
public:
    // Info: looked at from the HUD; Induction: a feature for members was tried.
    using Mode = PremiumPanelMode;
    // The paid-currency shop that sells the membership ticket.
    static constexpr uint32_t PremiumShopId = 101;

    std::string_view TypeName() const override { return "PremiumPanel"; }
    // Fields: those of AbstractPanel and "PremiumObject", "NotPremiumObject", "CautionLabel",
    // "DescriptionLabel", "LimitTimeLabel", "RemainTimeLabel", "ShopButton" (paths from the
    // panel's object); the ticket is drawn by the panel's ItemInfoDrawer.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for the alert; without the ticket's master row nothing more is shown.
    void Initialize(Mode mode, CloseDelegate closeDelegate);
    // "se_ok" and the premium shop, whose closing closes this panel too.
    void ShopButtonClick();
    // Resumes the alert pause, then closes.
    void Close() override;

    bool isInfo() const { return mode == Mode::Info; }
    bool isInduction() const { return mode == Mode::Induction; }
    engine::GameObject* PremiumObject() const { return child(premiumObjectPath); }
    engine::GameObject* NotPremiumObject() const { return child(notPremiumObjectPath); }
    engine::UILabel* CautionLabel() const { return label(cautionLabelPath); }
    engine::UILabel* DescriptionLabel() const { return label(descriptionLabelPath); }
    engine::UILabel* LimitTimeLabel() const { return label(limitTimeLabelPath); }
    engine::UILabel* RemainTimeLabel() const { return label(remainTimeLabelPath); }
    engine::UIButton* ShopButton() const;
    ItemInfoDrawer* Drawer() const;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;

    std::string premiumObjectPath, notPremiumObjectPath, cautionLabelPath, descriptionLabelPath, limitTimeLabelPath,
        remainTimeLabelPath, shopButtonPath;
    Mode mode = Mode::Info;
    WorldPauseHold pause;
};

} // namespace kingdom
