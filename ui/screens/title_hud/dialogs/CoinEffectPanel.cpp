// CoinEffectPanel: the mask, the one effect and the close; the root's opener.
#include "ui/screens/title_hud/dialogs/CoinEffectPanel.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/CoinEffect.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows one coin effect over a mask while the world is paused, then closes. Initialize finds the
// effect, holds the Effect pause and starts the burst with a callback that closes the panel. A tap
// on the mask only cancels the effect, whose stop runs that same callback, so both ways end in
// Close.
void CoinEffectPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "coinEffect", coinEffectPath);
}

void CoinEffectPanel::Initialize(bool plus, bool se, bool mask, CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    maskEnable = mask;
    if (engine::GameObject* o = coinEffectPath.empty() ? nullptr : GetGameObject().FindChild(coinEffectPath)) {
        coinEffect = o->GetComponent<CoinEffect>();
    }
    initialize();
    // Held before the effect is checked; without an effect, Close releases it again at once.
    pause.Hold(WorldData::PauseMode::Effect);
    CoinEffect* effect = coinEffect.Get();
    if (!effect) {
        Close();
        return;
    }
    // Set before Add, which plays the sound right away.
    effect->SeFlag = se;
    engine::Ref<CoinEffectPanel> self(this);
    effect->Add(plus, [self] {
        if (CoinEffectPanel* panel = self.Get()) {
            panel->Close();
        }
    });
}

void CoinEffectPanel::addMaskCollider()
{
    engine::Ref<CoinEffectPanel> self(this);
    // With maskEnable the mask is white at 0.65 opacity, otherwise black at 0.004 and practically
    // invisible; both take the tap that cancels.
    const engine::Color color = maskEnable ? engine::Color(1.0f, 1.0f, 1.0f, 0.65f) : engine::Color(0.0f, 0.0f, 0.0f, 0.004f);
    AbstractPanel::addMaskCollider(color, [self] {
        if (CoinEffectPanel* panel = self.Get()) {
            panel->CoinEffectCancel();
        }
    });
}

void CoinEffectPanel::CoinEffectCancel()
{
    if (CoinEffect* effect = coinEffect.Get()) {
        effect->Cancel();
    }
}

// A second call returns early, so the pause is released and the base close run only once.
void CoinEffectPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

void CoinEffectPanel::OnDestroy()
{
    // Gone without its close (a scene change): the world must not stay paused for it.
    pause.Release();
}

engine::GameObject* AbstractRoot::AddCoinEffectPanel(bool plus, bool se, bool maskEnable, AbstractPanel::CloseDelegate closed)
{
    return AddPlainPanel<CoinEffectPanel>("Effect/CoinEffectPanel", plus, se, maskEnable, std::move(closed));
}

} // namespace kingdom
