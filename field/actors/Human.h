// Human: the citizen actor, the player's included: the citizen's model and hand item, its speeds, seats and beds, weapons while exploring, death and revival, and the piano.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "economy/ItemData.h"
#include "field/Animal.h"
#include "master/MasterItem.h"
#include "people/HumanData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/GamePoint.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace kingdom {

class HumanModel;
class HumanTestAccess;
class Lada;
class Mofu;

// Sources: Human.cpp (creation, model, speeds, animation hooks, states), HumanHandItem.cpp (the
// held object and the explore weapons), HumanStanding.cpp (seats, beds and the eased stand-up
// moves), HumanPiano.cpp (the piano performance).
class Human : public Animal {
public:
    enum class HarvestResult : int32_t { Get = 0, Drop = 1, Error = 2 };

    static constexpr std::string_view flagNameHaveItem = "haveItem";
    static constexpr std::string_view keyHugBabyFlag = "hug_baby";
    static constexpr float agentSpeedPlayer = 5.0f;
    static constexpr float agentSpeedPlayerRunning = 9.0f;
    static constexpr float agentSpeedDateLeader = 6.0f;
    static constexpr float agentSpeedDateChaser = 7.0f;
    // Seconds of the eased moves off a seat and out of a bed.
    static constexpr float standUpSeconds = 0.8f;
    static constexpr float getUpSeconds = 1.5f;

    std::string_view TypeName() const override { return "Human"; }

    // The actor of the record made from the base template "Character/Base/" + WrapBaseName at the
    // position; the delegate runs once its model has loaded. Null when the template is missing.
    static Human* Create(HumanData* record, const engine::Vector3& position, InitializedDelegate initialized);

    // ---- The record and the model ----
    HumanData* humanData() const { return GetHuman(); }
    HumanModel* humanModel() const;
    engine::GameObject* body() const;
    bool isLoadedModel() const { return IsLoadedModel(); }
    // The "ItemTarget" child of the right-hand anchor; null while the model loads or without one.
    engine::Transform* ItemTarget() const;
    // The record's point after the player's view position was copied into it.
    std::shared_ptr<GamePoint> nowPoint();

    // ---- Looks ----
    void ReloadAccessoryModel();
    void ChangeFaceParts(HumanData::Expression exEyebrow, HumanData::Expression exEyes, HumanData::Expression exMouse);
    void UpdateHairStyle();
    void UpdateHairColor();
    void UpdateBeard();

    // ---- Hand item ----
    // Shows the record's hand item while it stands (outside dungeons and battles), else none.
    void UpdateHandItem();
    void RemoveHandItemObject();
    // Empties the hand in the record (which redraws it here).
    void RemoveHandItem();
    engine::GameObject* HandItemObject() const { return handItemObject.Get(); }

    // ---- Piano ----
    // Starts a performance at the piano seat (the player in a field scene, shown); false when refused.
    bool startProcPiano(const ItemData& score);
    // Stops a running performance; for the player only.
    void StopPiano();
    bool IsPlayPiano() const { return isPlayPiano; }

    // ---- Overrides, in slot order ----
    float agentSpeed() const override;
    void startAreaState(State prevState) override;
    void procAreaState() override;
    void endAreaState(State nextState) override;
    void startDungeonState(State prevState) override;
    void endDungeonState(State nextState) override;
    void startBattleState(State prevState) override;
    void endBattleState(State nextState) override;
    void initializeAnimalModel() override;
    void createModel() override;
    void setModel(engine::GameObject* model) override;
    int32_t GetAnimationLayer() const override;
    void setWalking(bool walking) override;
    void setRunning(bool running) override;
    void SetSwimming(bool swimming) override;
    void BattleStartAnimation(MatchData::Group group) override;
    void BattleEndAnimation() override;
    void DieAnimation(bool isTransition, bool IsMatch) override;
    void RevivalAnimation() override;
    bool IsStandingAnimation() const override { return isStandingAnimation; }
    void SitDown() override;
    void StandUp(const engine::Vector3& position) override;
    void GetUp(const engine::Vector3& position) override;

    // ---- The ranch work a citizen starts on touching an animal ----
    // In view, happiness 4 or less, at the ranch.
    bool IsCanBrushing(Lada* lada) const;
    // In view, happiness above 0, at the ranch, and the citizen the player or in the farmer costume.
    bool IsCanMilking(Lada* lada) const;
    // Not shorn yet.
    bool IsCanShearing(Mofu* mofu) const;
    bool StartBrushing(Lada* /*lada*/)
    {
        // pending: the citizen's ranch and shearing work
        return false;
    }
    bool StartMilking(Lada* /*lada*/)
    {
        // pending: the citizen's ranch and shearing work
        return false;
    }
    bool StartShearing(Mofu* /*mofu*/)
    {
        // pending: the citizen's ranch and shearing work
        return false;
    }

    // Houses: item filters and the dinner wait
    // (HumanItemFilters.cpp). Filters of the item pickers: each offers the items that answer true.
    static bool IsFatigueRecoveryFilter(const ItemData& item);
    static bool IsFeedFilter(const ItemData& item);
    static bool IsFishingBaitFilter(const ItemData& item);
    static bool IsBasketFilter(const ItemData& item);
    static bool IsBarleyFilter(const ItemData& item);
    static bool IsDeliveryFilter(const ItemData& item);
    static bool IsStoreBazaarFilter(const ItemData& item);
    // A seed with a non-zero effect value whose crop may be planted in the garden.
    static std::function<bool(const ItemData&)> SeedFilter(class ZoneGarden* garden);
    // Furniture of the interior zone's category.
    static std::function<bool(const ItemData&)> InteriorFilter(class ZoneInterior* zone);
    // The use callback of the fatigue-recovery list: a still owned item goes into the hand and
    // gathering runs with it.
    std::function<void(const ItemData&)> FatigueRecoverySelected(std::function<void(const ItemData&)> gatherFunc);
    // The close callback of the coin effect after a purchase: closes the purchase panel.
    static std::function<void()> ClosePurchasePanel(class AbstractPanel* panel);
    // The chosen item exists, the citizen has some of it and it is a fatigue-recovery item.
    bool checkFatigueRecoveryExist(const ItemData& item) const;
    // The world is paused or the player plays a working motion.
    bool isDelayDinner() const;
    // Turns a meal at home into the Dinner event: the player's at once, another's once 0.5 s
    // pass free of delay, unless the citizen left, time skips or the home has eaten today.
    void beginWaitDinner();

protected:
    void OnDestroy() override;

private:
    friend class HumanTestAccess;

    void createHandItemObject(const ItemData& item);
    void loadExploreWeapon();

    // Seats and beds.
    void standFromZone(WorldData::Tag tag, const engine::Vector3& position);
    void startStanding(engine::GameObject& marker, float duration, const engine::Vector3& position);
    void finishedStanding();

    // Piano steps.
    void procPianoInit();
    void procPiano();
    void procPianoPlaying();
    void procPianoStop();
    void procPianoEnd() { stopPiano(); }
    void stopPiano();
    void SetPlayPiano(bool enabled) { AnimatorSetBool("play piano", enabled); }
    void playPianoSE(std::string_view name);
    void stopPianoSE();
    // The music volume plus add, not past limit in the direction of the change; written and applied.
    void fadeBgm(float add, float limit);

    engine::Ref<engine::GameObject> handItemObject;
    std::optional<std::string> handItemPictureName;
    MasterItem::ItemSize handItemPictureSize = MasterItem::ItemSize::S;
    engine::Vector3 finishedStandingDestination;
    bool isStandingAnimation = false;
    void (Human::*mPianoStat)() = nullptr;
    bool isPlayPiano = false;
    std::optional<float> pianoVol;
    bool pianoMotionFlag = false;
};

} // namespace kingdom
