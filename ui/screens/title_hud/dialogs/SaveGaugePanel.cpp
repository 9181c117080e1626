// SaveGaugePanel: drawing the save's progress and the slide-out; the root's opener.
#include "ui/screens/title_hud/dialogs/SaveGaugePanel.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/TransformTween.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/widgets/SliderGauge.h"

namespace kingdom {

// Shows how far a save has come and slides the panel away once told that the save ended. Update()
// polls the game system and redraws when the progress changes, going from None to Saving when it
// sees a running save. It doesn't detect the end itself: Finish() has to be called, which starts a
// tween whose callback closes the panel. Widgets that can't be found are skipped.
void SaveGaugePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessagePanel", messagePath);
    engine::Fields::Read(fields, "SavingGauge", gaugePath);
    engine::Fields::Read(fields, "SavingLabel", labelPath);
}

engine::GameObject* SaveGaugePanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

void SaveGaugePanel::Initialize(bool server)
{
    initialize();
    oldStep = 0.0f;
    state = SavingState::None;
    // The label stays blank until the first Update() draws a value.
    if (engine::GameObject* o = child(labelPath); o && o->GetComponent<engine::UILabel>()) {
        o->GetComponent<engine::UILabel>()->SetText("");
    }
    if (engine::GameObject* o = child(gaugePath); o && o->GetComponent<SliderGauge>()) {
        o->GetComponent<SliderGauge>()->Empty(false);
    }
    if (engine::GameObject* note = child(messagePath)) {
        note->SetActive(server);
    }
}

void SaveGaugePanel::addMaskCollider() { addMaskColliderClear(nullptr); }

void SaveGaugePanel::changeState(SavingState value)
{
    if (state != value) {
        state = value;
    }
}

void SaveGaugePanel::draw(float step)
{
    oldStep = step;
    if (engine::GameObject* o = child(gaugePath); o && o->GetComponent<SliderGauge>()) {
        o->GetComponent<SliderGauge>()->SetValue(step, 1.0f, false);
    }
    if (engine::GameObject* o = child(labelPath); o && o->GetComponent<engine::UILabel>()) {
        // Truncated, not rounded: 0.999 gives 99.9 and shows 99%, so a nearly complete save
        // doesn't read as 100%.
        const int32_t percent = EngineUtility::TruncToInt(step * 100.0f);
        o->GetComponent<engine::UILabel>()->SetText(StringExt::FormatText(savingFormat, {std::to_string(percent)}));
    }
}

void SaveGaugePanel::Update()
{
    AbstractPanel::Update();
    GameSystem* gs = GameSystem::Instance();
    const float step = gs ? gs->StepSaving() : 0.0f;
    // In the None state there is no early return, so the first frame draws 0% even though the step
    // equals the initial oldStep of 0.
    if (state == SavingState::None) {
        if (gs && gs->IsNowSaving()) {
            changeState(SavingState::Saving);
        }
    } else if (step == oldStep) {
        // The exact comparison is enough, because oldStep is the very value that was last drawn.
        return;
    }
    draw(step);
}

void SaveGaugePanel::Finish()
{
    // A second call would start another slide on the same object.
    if (state == SavingState::Finishing) {
        return;
    }
    changeState(SavingState::Finishing);
    if (engine::GameObject* note = child(messagePath)) {
        engine::Destroy(note);
        // With the path cleared, later lookups give null instead of finding an object that is due
        // to be destroyed.
        messagePath.clear();
    }
    engine::GameObject& self = GetGameObject();
    // finishY is a height in the parent's space while the tween gets a world position, so the
    // point is converted. Without a parent, local and world position are the same.
    engine::Vector3 local = self.GetTransform().LocalPosition();
    local.y = finishY;
    const engine::Transform* parent = self.GetTransform().Parent();
    const engine::Vector3 target = parent ? parent->TransformPoint(local) : local;
    // The panel can disappear during the 0.4 seconds of the slide; the Ref then turns the callback
    // into a no-op.
    engine::Ref<SaveGaugePanel> panel(this);
    engine::TransformTween::Move(self, target, finishSeconds, engine::Ease::InQuad, [panel] {
        if (SaveGaugePanel* p = panel.Get()) {
            p->moveFinished();
        }
    });
}

void SaveGaugePanel::moveFinished() { Close(); }

engine::GameObject* AbstractRoot::AddSaveGaugePanel(bool server) { return AddPlainPanel<SaveGaugePanel>("SaveGaugePanel", server); }

void RootServices::FinishSaveGauge(engine::GameObject* gauge)
{
    // A null gauge, or an object without this panel, is ignored.
    if (SaveGaugePanel* panel = gauge ? gauge->GetComponent<SaveGaugePanel>() : nullptr) {
        panel->Finish();
    }
}

} // namespace kingdom
