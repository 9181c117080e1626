// AreaMoneyButton: the count towards the player's money, frozen by pauses and fades, and the ranking button.
#include "ui/screens/title_hud/hud/AreaMoneyButton.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/util/WidgetUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/KingdomRankingPanel.h"
#include "ui/screens/title_hud/dialogs/CoinEffect.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Moves a displayed amount of money towards the player's real amount, and opens the money ranking
// on a press. Awake forgets the old amount and wires the button, Start shows the current amount,
// and from then on Update compares existValue with the player's money, starts a count when they
// differ and advances it by one step per call. Whatever ends a count goes through immediateSet,
// which reads the money afresh, so the display lands on the exact amount. existValue and humanId
// are static, so the instances share them and they outlive a single button.
void AreaMoneyButton::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "MoneyLabel", moneyLabelPath);
    engine::Fields::Read(fields, "coinEffect", coinEffectPath);
}

void AreaMoneyButton::SyncNowMoney()
{
    existValue.reset();
    humanId = HumanData::PlayerId();
}

void AreaMoneyButton::ResetClassState()
{
    existValue.reset();
    humanId = 0;
}

engine::UILabel* AreaMoneyButton::label() const
{
    engine::GameObject* o = moneyLabelPath.empty() ? nullptr : GetGameObject().FindChild(moneyLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

CoinEffect* AreaMoneyButton::coin() const
{
    engine::GameObject* o = coinEffectPath.empty() ? nullptr : GetGameObject().FindChild(coinEffectPath);
    return o ? o->GetComponent<CoinEffect>() : nullptr;
}

void AreaMoneyButton::Awake()
{
    AbstractMainButton::Awake();
    SyncNowMoney();
    counting = false;
    engine::GameObject* icon = iconPath.empty() ? nullptr : GetGameObject().FindChild(iconPath);
    CoinEffect* effect = coin();
    // If one of these parts is missing, no press handler is installed, though Update still runs
    // and copes with a missing label or effect.
    if (!Panel() || !Button() || !icon || !icon->GetComponent<engine::UISprite>() || !label() || !effect) {
        return;
    }
    existValue.reset();
    effect->AreaMainEffectCut = false;
    WidgetUtility::SetButtonEvent(Button(), [this] {
        AbstractPanel* owner = Panel();
        if (!owner || !owner->IsEnableButtons()) {
            return;
        }
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddKingdomRankingPanel(KingdomRankingPanel::Tab::Money);
        }
        playSE("se_ok");
    });
}

void AreaMoneyButton::Start() { immediateSet(); }

void AreaMoneyButton::immediateSet()
{
    const HumanData* player = WorldData::PlayerData();
    // Without a player the amount becomes empty, and refleshLabel then leaves the old text
    // standing.
    existValue = player ? std::optional<int32_t>(player->Money()) : std::nullopt;
    refleshLabel();
    counting = false;
    if (CoinEffect* effect = coin()) {
        effect->Cancel();
    }
}

void AreaMoneyButton::refleshLabel()
{
    engine::UILabel* l = label();
    if (!l || !existValue) {
        return;
    }
    l->SetText(std::to_string(*existValue));
    l->SetColor(*existValue >= WarningMoney ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor);
}

// The text is refreshed before the enabled state changes, so a button that reappears does not
// start with a stale amount.
void AreaMoneyButton::SetEnable(bool flag)
{
    refleshLabel();
    SetEnabled(flag);
}

void AreaMoneyButton::Update()
{
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        counting = false;
        return;
    }
    // A switch of the played character, or the dead player's view, shows the amount without a count.
    if (WorldData::SwapPCBusy() || player->IsDeadViewPC()) {
        immediateSet();
        return;
    }
    // A new id empties existValue, so the other character's money is set directly below instead of
    // being counted up from the previous one's.
    if (player->AnimalId() != humanId) {
        SyncNowMoney();
    }
    const AbstractPanel* owner = Panel();
    if (WorldData::IsPauseWorld() || (owner && owner->IsFade())) {
        if (counting) {
            immediateSet();
        }
        return;
    }
    if (!existValue) {
        immediateSet();
    }
    if (!counting && *existValue != player->Money()) {
        // The subtraction is done in 64 bits because two int32_t amounts can lie further apart
        // than an int32_t holds.
        const int64_t difference = static_cast<int64_t>(player->Money()) - *existValue;
        counting = true;
        progress = 0;
        // Progress runs from 0 to 1 per call, not per second. A difference of 10 gives a step of
        // 0.1, about 10 calls; a difference of 1000 is held at minStep, 0.025, about 40 calls.
        step = std::max(1.0f / static_cast<float>(std::llabs(difference)), minStep);
        from = *existValue;
        to = player->Money();
        if (CoinEffect* effect = coin()) {
            effect->Add(difference > 0, [] {});
        }
    }
    if (!counting) {
        return;
    }
    progress += step;
    if (progress < 1.0f) {
        // From 600 to 1600 the first step shows 600 + 1000 * 0.025 = 625. The target stays fixed
        // during a count; money that changes meanwhile appears when immediateSet ends it.
        existValue = from + static_cast<int32_t>(static_cast<float>(static_cast<int64_t>(to) - from) * progress);
        refleshLabel();
    } else {
        immediateSet();
    }
}

} // namespace kingdom
