// CoinEffect: a burst of coins with its sound when the player's money goes up or down, following the money by itself or played once on request.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class ParticleSystem;
class UIButton;
} // namespace engine

namespace kingdom {

class CoinEffect : public engine::Component {
public:
    // The value of playing: 0 stopped, 1 a gain, 2 a loss.
    static constexpr int32_t Stopped = 0;
    static constexpr int32_t Gain = 1;
    static constexpr int32_t Loss = 2;

    std::string_view TypeName() const override { return "CoinEffect"; }
    // Fields: {"coin1": "<path>", "coin2": "<path>" (objects with a particle effect), "rendererOrder": 0,
    //          "backgroundButton": "<path>", "AutoFlag": true, "SeFlag": true, "AreaMainEffectCut": true}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Plays one gain or loss and calls callback when it stops; the effect no longer follows the money.
    void Add(bool plusFlag, std::function<void()> callback);
    void Cancel();
    // The burst that is shown has finished, or none is shown.
    bool isStop() const;
    int32_t Playing() const { return playing.Value(); }

    bool AutoFlag = true;
    bool SeFlag = true;
    bool AreaMainEffectCut = true;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void changed(int32_t value);
    static int32_t playerMoney();

    std::string coin1Path, coin2Path, buttonPath;
    engine::Ref<engine::ParticleSystem> coin1, coin2;
    engine::Ref<engine::UIButton> backgroundButton;
    int32_t rendererOrder = 0;
    int32_t money = 0;
    ActionPropaty<int32_t> playing{Stopped};
    bool made = false; // both bursts and the observed state exist
    std::function<void()> onStopped;
    bool busy = false;
};

} // namespace kingdom
