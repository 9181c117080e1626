// AreaMoneyButton: the HUD's money display: it counts up or down to the player's money with a coin burst, and a press opens the money ranking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/framework/root/AbstractMainButton.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class CoinEffect;

class AreaMoneyButton : public AbstractMainButton {
public:
    static constexpr int32_t WarningMoney = 9999999;
    static constexpr float minStep = 0.025f;

    std::string_view TypeName() const override { return "AreaMoneyButton"; }
    // Fields: those of the base and {"Icon", "MoneyLabel", "coinEffect"}: paths from this object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The display forgets its amount and follows the current player.
    static void SyncNowMoney();
    // The amount on display (none until set) and whose money it is; they carry into the next scene.
    static const std::optional<int32_t>& ExistValue() { return existValue; }
    static uint32_t HumanId() { return humanId; }
    static void ResetClassState();

    void SetEnable(bool flag);
    bool IsCounting() const { return counting; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::UILabel* label() const;
    CoinEffect* coin() const;
    void immediateSet();
    void refleshLabel();

    static inline std::optional<int32_t> existValue;
    static inline uint32_t humanId = 0;

    std::string iconPath, moneyLabelPath, coinEffectPath;
    bool counting = false;
    float progress = 0, step = 0;
    int32_t from = 0, to = 0;
};

} // namespace kingdom
