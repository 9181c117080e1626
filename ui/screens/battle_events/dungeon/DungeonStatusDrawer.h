// DungeonStatusDrawer: one party member on the dungeon's heads-up panel: name, HP with a trailing damage gauge, SP, and the banner of the run's regeneration or status boost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/PartyManager.h"
#include "platform/engine/Math.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class GameObject;
class TweenPosition;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class AbstractGauge;
class ItemInfoDrawer;

// Fields (paths from the drawer's object): "NameLabel", "HpLabel", "HpGauge", "HpDamageGauge",
// "SpGauge", "ItemInfoDrawerComp", "StatusBackGround", "Tween" (the banner object with its position
// tween); "PoisonColor", "CursedColor" ([r, g, b, a] from 0 to 1).
class DungeonStatusDrawer : public AbstractWidget {
public:
    using PartyMember = PartyManager::PartyData::PartyMember;
    static constexpr float damageDelayTimeMaxDefault = 3.0f;

    std::string_view TypeName() const override { return "DungeonStatusDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Binds the drawer to the member (none: a blank drawer) and draws it once without animation.
    void Initialize(const PartyMember* target);
    void StatusButtonClick() {}

    const PartyMember* Target() const;
    // The item shown on the banner, 0 for none; none before the first binding to a party.
    const ActionPropaty<uint32_t>* StatusLabelItemId() const { return statusLabelItemId.get(); }
    float DamageDelayTime() const { return damageDelayTime; }
    engine::UILabel* NameLabel() const;
    engine::UILabel* HpLabel() const;
    AbstractGauge* HpGauge() const;
    AbstractGauge* HpDamageGauge() const;
    AbstractGauge* SpGauge() const;
    ItemInfoDrawer* ItemInfoDrawerComp() const;
    engine::UISprite* StatusBackGround() const;
    engine::GameObject* TweenObject() const { return child(tweenPath); }

    engine::Color PoisonColor;
    engine::Color CursedColor;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::TweenPosition* tween() const;
    void reflesh(bool isAnimation);
    void statusLabelChanged(uint32_t id);
    void tweenFinished();

    // The member is found again by creature id: the party's member list may move when it grows.
    uint32_t targetId = 0;
    std::shared_ptr<PartyManager::PartyData> partyData;
    std::shared_ptr<ActionPropaty<uint32_t>> statusLabelItemId;
    Listener<uint32_t> statusListener;
    float damageDelayTime = 0;
    float damageDelayTimeMax = damageDelayTimeMaxDefault;

    std::string nameLabelPath, hpLabelPath, hpGaugePath, hpDamageGaugePath, spGaugePath;
    std::string itemInfoDrawerPath, statusBackGroundPath, tweenPath;
};

} // namespace kingdom
