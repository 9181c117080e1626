// CoinEffect: the bursts, their sounds and the stop.
#include "ui/screens/title_hud/dialogs/CoinEffect.h"

#include <nlohmann/json.hpp>

#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/UIButton.h"
#include "ui/screens/title_hud/hud/AreaMoneyButton.h"
#include "ui/framework/root/AbstractWidget.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Plays a burst of coins for a rise or fall of the player's money. All control runs through the
// observed value playing: Update, Add, Cancel and a click on the background button set it, and
// changed, bound to it in Awake, starts or ends the burst. While AutoFlag is set, Update compares
// the money with the last amount it saw; Add switches that off and plays a single burst whose
// callback runs at the stop.
void CoinEffect::ReadFields(const nlohmann::ordered_json& fields)
{
    Component::ReadFields(fields);
    engine::Fields::Read(fields, "coin1", coin1Path);
    engine::Fields::Read(fields, "coin2", coin2Path);
    engine::Fields::Read(fields, "backgroundButton", buttonPath);
    engine::Fields::Read(fields, "rendererOrder", rendererOrder);
    engine::Fields::Read(fields, "AutoFlag", AutoFlag);
    engine::Fields::Read(fields, "SeFlag", SeFlag);
    engine::Fields::Read(fields, "AreaMainEffectCut", AreaMainEffectCut);
}

// Without a player the amount counts as 0.
int32_t CoinEffect::playerMoney()
{
    const HumanData* player = WorldData::PlayerData();
    return player ? player->Money() : 0;
}

void CoinEffect::Awake()
{
    auto find = [this](const std::string& path) -> engine::GameObject* {
        return path.empty() ? nullptr : GetGameObject().FindChild(path);
    };
    if (engine::GameObject* o = find(coin1Path)) {
        coin1 = o->GetComponent<engine::ParticleSystem>();
    }
    if (engine::GameObject* o = find(coin2Path)) {
        coin2 = o->GetComponent<engine::ParticleSystem>();
    }
    if (engine::GameObject* o = find(buttonPath)) {
        backgroundButton = o->GetComponent<engine::UIButton>();
    }
    made = coin1 && coin2;
    if (!made) {
        return;
    }
    for (engine::ParticleSystem* burst : {coin1.Get(), coin2.Get()}) {
        burst->LocalScaling = true;
        burst->SortingOrder = rendererOrder;
    }
    // The amount at the start is the baseline, so money the player already has sets off no burst.
    money = playerMoney();
    // Bound only after both bursts were found, since changed relies on the chosen one being there.
    playing.Add(ActionPropaty<int32_t>::ListenerType::Bind(this, &CoinEffect::changed), true);
    if (engine::UIButton* button = backgroundButton.Get()) {
        engine::Ref<CoinEffect> self(this);
        button->OnClick = {engine::WidgetHandler([self] {
            if (CoinEffect* effect = self.Get()) {
                effect->playing.SetValue(Stopped);
            }
        })};
    }
}

void CoinEffect::changed(int32_t value)
{
    engine::UIButton* button = backgroundButton.Get();
    if (value == Gain || value == Loss) {
        if (button) {
            button->GetGameObject().SetActive(true);
        }
        // A gain plays coin1 with "se_sell", a loss coin2 with "se_buy". The object is made active
        // before Play, and the Stop in between makes a burst that is still running begin again.
        engine::ParticleSystem* burst = value == Gain ? coin1.Get() : coin2.Get();
        burst->GetGameObject().SetActive(true);
        burst->Stop();
        burst->Play();
        if (SeFlag) {
            AbstractWidget::playSE(value == Gain ? "se_sell" : "se_buy");
        }
        if (AreaMainEffectCut) {
            AreaMoneyButton::SyncNowMoney();
        }
        return;
    }
    for (engine::ParticleSystem* burst : {coin1.Get(), coin2.Get()}) {
        if (burst) {
            burst->Stop();
            burst->GetGameObject().SetActive(false);
        }
    }
    if (button) {
        button->GetGameObject().SetActive(false);
    }
    if (onStopped) {
        // Moved out and cleared before the call: the callback runs once, and if it calls Add, the
        // new callback stored there is not wiped afterwards.
        std::function<void()> callback = std::move(onStopped);
        onStopped = nullptr;
        callback();
    }
}

// The first burst that is shown decides, coin1 before coin2; when neither is shown, the effect
// counts as stopped.
bool CoinEffect::isStop() const
{
    for (const engine::ParticleSystem* burst : {coin1.Get(), coin2.Get()}) {
        if (burst && burst->GetGameObject().ActiveSelf() && burst->GetGameObject().ActiveInHierarchy()) {
            return !burst->IsPlaying();
        }
    }
    return true;
}

void CoinEffect::Update()
{
    if (!made || busy) {
        return;
    }
    // A finished burst is set back to Stopped before the money is compared, so that a second gain
    // in a row is again a change of value.
    if (isStop()) {
        playing.SetValue(Stopped);
    }
    if (AutoFlag) {
        const int32_t now = playerMoney();
        // From 100 to 80, for example, playing becomes Loss and 80 is the amount the next frame
        // compares with.
        if (now != money) {
            const bool up = now > money;
            money = now;
            playing.SetValue(up ? Gain : Loss);
        }
    }
}

void CoinEffect::Add(bool plusFlag, std::function<void()> callback)
{
    AutoFlag = false;
    // While busy is set, an Update that runs during the switch leaves playing alone.
    busy = true;
    onStopped = std::move(callback);
    playing.SetValue(plusFlag ? Gain : Loss);
    busy = false;
}

// Ends the burst by the same path as a natural stop, so a callback given to Add runs here too.
void CoinEffect::Cancel() { playing.SetValue(Stopped); }

void CoinEffect::OnDestroy()
{
    playing.RemoveAll();
    if (engine::UIButton* button = backgroundButton.Get()) {
        button->OnClick.clear();
    }
}

} // namespace kingdom
