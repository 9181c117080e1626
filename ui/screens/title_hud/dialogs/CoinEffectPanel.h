// CoinEffectPanel: one gain or loss of coins above everything, holding the world still, closing when the coins have fallen.
#pragma once

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

class CoinEffect;

class CoinEffectPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "CoinEffectPanel"; }
    // Fields: {"coinEffect": "<path to the object with the CoinEffect>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(bool plus, bool se, bool mask, CloseDelegate closeDelegate);
    // Stops the coins; their stop closes the panel.
    void CoinEffectCancel();
    void Close() override;
    // A white veil when masked, else an invisible one that still takes the tap.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

protected:
    void OnDestroy() override;

private:
    std::string coinEffectPath;
    engine::Ref<CoinEffect> coinEffect;
    bool maskEnable = false;
    WorldPauseHold pause; // the reason this panel holds while open
};

} // namespace kingdom
