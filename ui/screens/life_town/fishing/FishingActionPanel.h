// FishingActionPanel: the fight with a hooked fish: taps pull the line against its tension, the fish tires and recovers, and the clock runs out after a minute.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class Object;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class AbstractGauge;
class FishingData;
class MasterFish;

// Fields: those of AbstractPanel and {"RemainTimeLabel", "FishHpGauge", "TensionGauge", "HintLabel",
// "Icon", "MissWarningImage": "<path>"} (each optional). The world stays paused (Fishing) until Close.
class FishingActionPanel : public AbstractPanel {
public:
    enum class State : int32_t { None = 0, Wait = 1, Effect = 2, Fishing = 3, End = 4 };

    static constexpr float remainTimeLimit = 60.0f;
    static constexpr float recoveryHpTimerMax = 1.0f;
    static constexpr int32_t missCountLimit = 10;
    // Share of the fish's full strength it regains per second.
    static constexpr float recoveryHpRate = 0.02f;
    // Share of the line's maximum tension that drains per second.
    static constexpr float recoveryTensionRate = 0.2f;
    // Misses in a row above which the warning shows.
    static constexpr int32_t missWarningCount = 4;

    std::string_view TypeName() const override { return "FishingActionPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(std::shared_ptr<FishingData> fishingData);
    // One pull of the line; taken only while the fight runs with no tutorial over it.
    void ScreenButtonClick();
    // Counts the attempt, lifts the pause and the fight music, and hands the result to the fisher.
    void Close() override;
    // A white mask over the whole screen whose tap pulls the line.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    void bigFishEffectFinished();
    void tutorialClose();
    void loadTextureFinished(const std::shared_ptr<engine::Object>& asset);

    State CurrentState() const { return currentState; }
    const std::shared_ptr<FishingData>& Data() const { return fishingData; }
    int32_t FishHp() const { return fishHp; }
    int32_t Tension() const { return tension; }
    int32_t TensionMax() const { return tensionMax; }
    int32_t MissCount() const { return missCount; }
    float RemainTime() const { return remainTime; }
    bool IsTutorialWait() const { return tutorialWait; }
    bool IsRemainTimeAnimation() const { return isRemainTimeAnimation; }

    engine::UILabel* RemainTimeLabel() const;
    AbstractGauge* FishHpGauge() const;
    AbstractGauge* TensionGauge() const;
    engine::UILabel* HintLabel() const;
    engine::UITexture* Icon() const;
    engine::UISprite* MissWarningImage() const;

protected:
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    const MasterFish* fish() const;
    int32_t fishHpMax() const;
    int32_t fishTension() const;

    void changeState(State state);
    // Raises (or lowers) the tension, clamped; true when the pull went past the maximum.
    bool addTension(int32_t value);
    void addFishHp(int32_t value);
    void setMissCount(int32_t count);
    void recoveryFishHp();
    void updateRemainTimeLabel();
    void updateFishing();

    std::string remainTimePath, fishHpGaugePath, tensionGaugePath, hintPath, iconPath, missWarningPath;

    State currentState = State::None;
    std::shared_ptr<FishingData> fishingData;
    int32_t fishHp = 0;
    float recoveryHpTimer = 0.0f;
    int32_t tension = 0;
    int32_t tensionMax = 0;
    float recoveryTensionValue = 0.0f;
    float recoveryTensionTimer = 0.0f;
    int32_t missCount = 0;
    float remainTime = 0.0f;
    bool isRemainTimeAnimation = false;
    bool tutorialWait = false;
    WorldPauseHold pause;
};

} // namespace kingdom
