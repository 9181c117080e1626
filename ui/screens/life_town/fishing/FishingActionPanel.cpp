// FishingActionPanel: the wait for the start of the day, the big-fish banner, the timed fight of taps against the line's tension and the hand-back of the result.
#include "ui/screens/life_town/fishing/FishingActionPanel.h"

#include <algorithm>
#include <cmath>

#include "core/media/AssetBundleManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "economy/FishingData.h"
#include "field/AbstractController.h"
#include "field/actors/Human.h"
#include "master/MasterFish.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Puts the area's music of the moment on again after the event music changed.
void replayAreaMusic()
{
    // With no controller present the music is left as it is; callers have changed
    // AreaData::eventBGM beforehand either way.
    if (AbstractController* controller = AbstractController::GetInstance()) {
        controller->playAreaBGM();
    }
}

} // namespace

void FishingActionPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    // Only the paths are kept here. The getters below look the widgets up on every call, so a path
    // left out simply yields null and each user of a getter has to check for it.
    engine::Fields::Read(fields, "RemainTimeLabel", remainTimePath);
    engine::Fields::Read(fields, "FishHpGauge", fishHpGaugePath);
    engine::Fields::Read(fields, "TensionGauge", tensionGaugePath);
    engine::Fields::Read(fields, "HintLabel", hintPath);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "MissWarningImage", missWarningPath);
}

bool FishingActionPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static and shared by all panels of this type, which is why the handlers take
    // the panel as a parameter instead of capturing one.
    static const engine::MessageTable<FishingActionPanel> table{
        {"ScreenButtonClick", [](FishingActionPanel& p, const std::any&) { p.ScreenButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* FishingActionPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* FishingActionPanel::RemainTimeLabel() const
{
    engine::GameObject* o = child(remainTimePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

AbstractGauge* FishingActionPanel::FishHpGauge() const
{
    engine::GameObject* o = child(fishHpGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

AbstractGauge* FishingActionPanel::TensionGauge() const
{
    engine::GameObject* o = child(tensionGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

engine::UILabel* FishingActionPanel::HintLabel() const
{
    engine::GameObject* o = child(hintPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UITexture* FishingActionPanel::Icon() const
{
    engine::GameObject* o = child(iconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

engine::UISprite* FishingActionPanel::MissWarningImage() const
{
    engine::GameObject* o = child(missWarningPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

const MasterFish* FishingActionPanel::fish() const { return fishingData ? fishingData->LotteryFish() : nullptr; }

// The strength is unsigned in the fish's record, so it is capped at INT32_MAX before the cast; a
// larger value would otherwise turn negative. Without a fish the result is 0.
int32_t FishingActionPanel::fishHpMax() const
{
    const MasterFish* f = fish();
    return f ? static_cast<int32_t>(std::min<uint32_t>(f->Hp(), INT32_MAX)) : 0;
}

int32_t FishingActionPanel::fishTension() const
{
    const MasterFish* f = fish();
    return f ? static_cast<int32_t>(std::min<uint32_t>(f->Tension(), INT32_MAX)) : 0;
}

// Sets up the whole fight but does not start it: the panel stays disabled in the Wait state until
// Update moves it on.
void FishingActionPanel::Initialize(std::shared_ptr<FishingData> data)
{
    initialize();
    // The record must be stored before anything below runs, because fishHpMax, fish and the line's
    // maximum are all read through it.
    fishingData = std::move(data);
    pause.Hold(WorldData::PauseMode::Fishing);

    fishHp = fishHpMax();
    if (AbstractGauge* gauge = FishHpGauge()) {
        gauge->Full(false);
    }
    tension = 0;
    const std::shared_ptr<HumanData> fisher = fishingData ? fishingData->HumanData() : nullptr;
    tensionMax = fisher ? fisher->FishingTensionMax() : 0;
    // Tension points lost per second: with a maximum of 100 and a rate of 0.2 the line eases by 20
    // a second.
    recoveryTensionValue = static_cast<float>(tensionMax) * recoveryTensionRate;
    if (AbstractGauge* gauge = TensionGauge()) {
        gauge->Empty(false);
    }
    // Going through the setter also hides the warning image, which would not happen by assigning
    // the field.
    setMissCount(0);
    if (engine::UILabel* hint = HintLabel()) {
        if (const std::optional<std::string> text = SystemTextExt::GetText(SystemText::FishingActionHint)) {
            hint->SetText(*text);
        }
    }

    if (engine::UITexture* icon = Icon()) {
        // The picture loads asynchronously, so the icon stays off until loadTextureFinished has a
        // texture to show.
        icon->SetEnabled(false);
        icon->SetMainTexture(nullptr);
        const MasterFish* f = fish();
        GameSystem* system = GameSystem::Instance();
        AssetBundleManager* bundles = system ? system->AssetBundleManager() : nullptr;
        if (f && f->Picture() && bundles) {
            // The load may finish after the panel is gone, so the callback holds a checked
            // reference and does nothing once that is empty.
            const engine::Ref<FishingActionPanel> self(this);
            bundles->LoadEtcTexture(
                *f->Picture(),
                [self](const std::shared_ptr<engine::Object>& asset) {
                    if (self) {
                        self->loadTextureFinished(asset);
                    }
                },
                this);
        }
    }
    if (engine::UISprite* warning = MissWarningImage()) {
        warning->SetDimensions(AtlasImageExt::GetWidth(AtlasImage::fishing_alert),
                               AtlasImageExt::GetHeight(AtlasImage::fishing_alert));
    }

    SetPanelEnabled(false);
    currentState = State::Wait;
    if (engine::UILabel* label = RemainTimeLabel()) {
        label->SetText("");
    }
}

void FishingActionPanel::loadTextureFinished(const std::shared_ptr<engine::Object>& asset)
{
    auto texture = std::dynamic_pointer_cast<engine::Texture2D>(asset);
    engine::UITexture* icon = Icon();
    // A failed load arrives as null and an asset of another type fails the cast; either way the
    // icon stays hidden and the fight goes on without it.
    if (!texture || !icon) {
        return;
    }
    icon->SetMainTexture(std::move(texture));
    icon->SetEnabled(true);
}

void FishingActionPanel::addMaskCollider()
{
    const engine::Ref<FishingActionPanel> self(this);
    addMaskColliderWhite([self] {
        if (self) {
            self->ScreenButtonClick();
        }
    });
}

// Enters a state and runs what belongs to its start. The normal path is Wait, Effect, Fishing,
// End; Update drives the first and last steps and the banner's callback the middle one.
void FishingActionPanel::changeState(State state)
{
    // This must come before the switch. The Effect case may call changeState(State::Fishing)
    // itself, and assigning afterwards would put the state back to Effect and leave the fight
    // stuck.
    currentState = state;
    switch (state) {
    case State::Effect: {
        AbstractRoot* root = AbstractRoot::Find();
        const engine::Ref<FishingActionPanel> self(this);
        engine::GameObject* banner = root ? root->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::BigFish, nullptr,
                                                                        [self] {
                                                                            if (self) {
                                                                                self->bigFishEffectFinished();
                                                                            }
                                                                        },
                                                                        false)
                                          : nullptr;
        playSE("se_fishbig");
        if (!banner) {
            // Without the banner nothing would ever start the fight.
            changeState(State::Fishing);
        }
        break;
    }
    case State::Fishing: {
        // The event music has to be set before the replay, which would otherwise start the area's
        // usual tune.
        AreaData::eventBGM = "bgm_fishingame";
        replayAreaMusic();
        const std::shared_ptr<HumanData> fisher = fishingData ? fishingData->HumanData() : nullptr;
        const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo();
        // The guide may close (and call back) before Panel returns; only a guide not shown clears the wait here.
        tutorialWait = true;
        const engine::Ref<FishingActionPanel> self(this);
        // The short circuit makes shown false when there is no tutorial data or no fisher, so the
        // wait is then lifted at once.
        const bool shown = tutorial && fisher &&
                           tutorial->Panel(fisher.get(), TutorialData::ID::PanelFishing,
                                           [self] {
                                               if (self) {
                                                   self->tutorialClose();
                                               }
                                           },
                                           true);
        if (!shown) {
            tutorialWait = false;
        }
        // The panel appears even with the guide on top; the fight itself is held back by
        // tutorialWait, which both Update and ScreenButtonClick check.
        SetPanelEnabled(true);
        break;
    }
    case State::End:
        Close();
        break;
    default:
        break;
    }
}

void FishingActionPanel::bigFishEffectFinished()
{
    // A callback that comes after the fight has started or ended is ignored, so the banner cannot
    // start it a second time.
    if (currentState == State::Effect) {
        changeState(State::Fishing);
    }
}

void FishingActionPanel::tutorialClose() { tutorialWait = false; }

// Only Wait and Fishing do work each frame. During Effect the panel is idle until the banner
// reports back, and End has already closed it.
void FishingActionPanel::Update()
{
    AbstractPanel::Update();
    // Checked after the base update, so a panel that is closed by then does not go on with the
    // fight.
    if (isClosed) {
        return;
    }
    switch (currentState) {
    case State::Wait:
        if (!WorldData::IsDailyAngel()) {
            changeState(State::Effect);
        }
        break;
    case State::Fishing:
        if (!tutorialWait) {
            updateFishing();
        }
        break;
    default:
        break;
    }
}

// One frame of the fight: the line eases first, then either the clock and the fish's recovery go
// on or, with the fish worn out, the end is awaited.
void FishingActionPanel::updateFishing()
{
    const float dt = engine::Time::DeltaTime();
    recoveryTensionTimer += dt;
    // Tension is whole points, so time is gathered until it is worth at least one. With a maximum
    // of 100 and frames of 0.016 s, three frames give 0.96 and drain nothing; the fourth reaches
    // 1.28, drains 1 and restarts the timer.
    const int32_t drained = EngineUtility::FloatToInt(std::floor(recoveryTensionTimer * recoveryTensionValue));
    if (drained >= 1) {
        addTension(-drained);
        recoveryTensionTimer = 0.0f;
    }
    // The clock and the recovery run only while the fish has strength left, so a fish already
    // beaten can neither revive nor be lost to the time limit while its gauge is still moving.
    if (fishHp > 0) {
        remainTime += dt;
        // Both ways out leave fishHp above 0, and Close turns that into a failed result.
        if (remainTime >= remainTimeLimit || missCount >= missCountLimit) {
            changeState(State::End);
            return;
        }
        updateRemainTimeLabel();
        recoveryFishHp();
        return;
    }
    AbstractGauge* gauge = FishHpGauge();
    // The gauge animates each change, so the panel stays open until it has visibly run down.
    // Without a gauge there is nothing to wait for.
    if (!gauge || !gauge->IsAnimation()) {
        changeState(State::End);
    }
}

bool FishingActionPanel::addTension(int32_t value)
{
    // Summed in 64 bits, since a strong fish's pull may be close to INT32_MAX. The unclamped sum
    // is kept for the return value: at 90 of 100 a pull of 15 gives 105, stores 100 and returns
    // true, while a pull of 10 lands exactly on 100 and returns false.
    const int64_t sum = int64_t{tension} + value;
    tension = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, tensionMax));
    if (AbstractGauge* gauge = TensionGauge()) {
        gauge->SetValue(static_cast<float>(tension), static_cast<float>(tensionMax), false);
    }
    return sum > tensionMax;
}

// Changes the fish's strength by a signed amount, negative for a pull and positive for recovery,
// and keeps it between 0 and the fish's full strength.
void FishingActionPanel::addFishHp(int32_t value)
{
    const int32_t max = fishHpMax();
    fishHp = static_cast<int32_t>(std::clamp<int64_t>(int64_t{fishHp} + value, 0, max));
    if (AbstractGauge* gauge = FishHpGauge()) {
        // The last argument asks for an animated change; updateFishing waits for that animation
        // before it ends the fight.
        gauge->SetValue(static_cast<float>(fishHp), static_cast<float>(max), true);
    }
}

void FishingActionPanel::ScreenButtonClick()
{
    // A tap while the panel is still hidden, under the banner or under the tutorial would hurt
    // the fish while the clock stands still.
    if (isClosed || currentState != State::Fishing || tutorialWait) {
        return;
    }
    // The damage depends on the tension before this pull, so it must be read before addTension
    // changes it.
    const int32_t before = tension;
    if (addTension(fishTension())) {
        setMissCount(missCount + 1);
        // A pull past the maximum takes only 1 point, however tight the line was, and adds to the
        // run of misses.
        addFishHp(-1);
    } else {
        setMissCount(0);
        // The tighter the line, the harder the pull: at tension 40 the fish loses 41 points, on a
        // slack line just 1. The added 1 makes even the first tap count. Any good pull also ends
        // the run of misses.
        addFishHp(-(before + 1));
    }
    playSE("se_fishpull");
}

void FishingActionPanel::setMissCount(int32_t count)
{
    missCount = count;
    if (engine::UISprite* warning = MissWarningImage()) {
        // With a limit of 4 the warning appears at the fifth miss in a row, five before the tenth
        // ends the fight.
        warning->GetGameObject().SetActive(count > missWarningCount);
    }
}

// Gives the fish back strength in steps at least a second apart. The timer is reset only when a
// whole point was gained, so weak fish recover too: at a full strength of 200 one second gives 4
// points, while at 30 it gives 0.6, and the first point comes after about 1.67 seconds.
void FishingActionPanel::recoveryFishHp()
{
    recoveryHpTimer += engine::Time::DeltaTime();
    if (recoveryHpTimer < recoveryHpTimerMax) {
        return;
    }
    const float gain = recoveryHpTimer * static_cast<float>(fishHpMax()) * recoveryHpRate;
    const int32_t r = EngineUtility::FloatToInt(std::floor(gain));
    if (r >= 1) {
        addFishHp(r);
        recoveryHpTimer = 0.0f;
    }
}

void FishingActionPanel::updateRemainTimeLabel()
{
    engine::UILabel* label = RemainTimeLabel();
    if (!label) {
        return;
    }
    // Rounds down and adds 1, so the countdown never shows 0: with 9.5 seconds left it reads 10,
    // and in the last second 1. The time limit was checked just before, so the difference is still
    // above 0.
    const int32_t k = EngineUtility::FloatToInt(std::floor(remainTimeLimit - remainTime)) + 1;
    // The flag starts the tweens once only, and from then on also decides that the number is
    // shown; until the last ten seconds the label stays blank.
    if (!isRemainTimeAnimation && k <= 10) {
        isRemainTimeAnimation = true;
        if (auto* alpha = label->GetGameObject().GetComponent<engine::TweenAlpha>()) {
            alpha->PlayForward();
        }
        if (auto* scale = label->GetGameObject().GetComponent<engine::TweenScale>()) {
            scale->PlayForward();
        }
    }
    label->SetText(isRemainTimeAnimation ? std::to_string(k) : "");
}

void FishingActionPanel::Close()
{
    // Keeps a second call from counting the attempt and handing over the result twice.
    if (isClosed) {
        return;
    }
    if (const auto achievement = WorldData::Achievement()) {
        // Every attempt counts here, whether or not the fish was caught.
        achievement->UpdateCount(AchievementData::Condition::Fishing, 1);
    }
    pause.Release();
    // The event music must be cleared before the replay, or the fight's tune would simply start
    // again.
    AreaData::eventBGM.reset();
    replayAreaMusic();
    if (fishingData) {
        // Success depends on the fish's strength alone, so closing the panel in the middle of a
        // fight counts as failed.
        fishingData->SetResult(fishHp < 1 ? FishingData::Result::Success : FishingData::Result::Failed);
        // With the fisher or his actor gone the result stays on the record and nothing else runs.
        const std::shared_ptr<HumanData> fisher = fishingData->HumanData();
        if (Human* actor = fisher ? dynamic_cast<Human*>(fisher->ViewObject()) : nullptr) {
            // A separate owner for the record, so it outlives the call even if the panel lets go
            // of its own pointer meanwhile.
            const std::shared_ptr<FishingData> data = fishingData;
            actor->EndFishing(data);
        }
    }
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddFishingActionPanel(const std::shared_ptr<FishingData>& fishingData)
{
    return AddPlainPanel<FishingActionPanel>("FishingActionPanel", fishingData);
}

} // namespace kingdom
