// GibbleProfilePanel: a dragon cup fighter's profile at the betting counter, with the number of gibbles to buy, their price and the purchase.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanData;
class HumanModelDrawer;

// Fields: those of AbstractPanel and "OddsLabel", "PriceLabel", "NumLabel", "BuyButton",
// "NumButton", "WarningLabel": paths from the panel's object, "WarningObjects": [paths]. The panel's
// object carries the AnimalInfoDrawer and the HumanModelDrawer of the fighter.
class GibbleProfilePanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "GibbleProfilePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(HumanData* fighter, float odds);
    // The number input over the profile, within what the player can pay and carry.
    void NumButtonClick();
    // Buys the chosen number of the fighter's gibbles; a refused purchase leaves the profile open.
    void BuyButtonClick();
    void inputFinished(int32_t num);

    // The gibble's price; 0 without the item.
    int32_t price() const;
    int32_t priceTotal() const { return price() * buyNum(); }
    // The most the player can pay for and carry; 0 when nothing can be bought.
    int32_t buyMax() const;
    bool isBuy() const { return buyMax() > 0; }
    int32_t buyNum() const { return item.count; }
    const ItemData& Item() const { return item; }
    float Odds() const { return odds; }
    HumanData* Fighter() const { return fighter.get(); }

    engine::UILabel* OddsLabel() const { return label(oddsPath); }
    engine::UILabel* PriceLabel() const { return label(pricePath); }
    engine::UILabel* NumLabel() const { return label(numPath); }
    engine::UILabel* WarningLabel() const { return label(warningPath); }
    engine::UIButton* BuyButton() const;
    engine::GameObject* NumButton() const { return child(numButtonPath); }
    std::vector<engine::GameObject*> WarningObjects() const;
    HumanModelDrawer* ModelDrawer() const;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    void updateLabels();
    void setModelEnabled(bool enabled);

    std::string oddsPath, pricePath, numPath, buyButtonPath, numButtonPath, warningPath;
    std::vector<std::string> warningObjectPaths;
    std::shared_ptr<HumanData> fighter;
    float odds = 0.0f;
    ItemData item;
};

} // namespace kingdom
