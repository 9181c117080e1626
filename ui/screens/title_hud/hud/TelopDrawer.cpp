// TelopDrawer: the ticker's checks for waiting lines, the run of one line and the band's fade.
#include "ui/screens/title_hud/hud/TelopDrawer.h"

#include <nlohmann/json.hpp>

#include "field/InteriorModeController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/widgets/LabelMeasure.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "talk/TelopData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs waiting messages across the screen, switching between Idle and Showing. While Idle, Update
// looks for a message once a second; when it finds one, showMessage brings in the band and starts
// the label's run. The end of the run calls OnFinishedMessageAnimation, which removes that message
// and either starts the next or fades the band out and returns to Idle. A message stays in
// WorldData's list while it runs, so the count includes it.
void TelopDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

bool TelopDrawer::HandleMessage(std::string_view name, const std::any& argument)
{
    // The keys are the method names that the tweens' finish callbacks carry; renaming one here
    // without the template would cut the step that leads on from a finished run.
    static const engine::MessageTable<TelopDrawer> table{
        {"OnFinishedMessageAnimation", [](TelopDrawer& t, const std::any&) { t.OnFinishedMessageAnimation(); }},
        {"OnFinishedBackGroundAnimation",
         [](TelopDrawer& t, const std::any&) { t.OnFinishedBackGroundAnimation(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

engine::UISprite* TelopDrawer::BackGround() const
{
    engine::GameObject* o = backGroundPath.empty() ? nullptr : GetGameObject().FindChild(backGroundPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::UILabel* TelopDrawer::MessageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::TweenAlpha* TelopDrawer::backGroundTween() const
{
    engine::UISprite* band = BackGround();
    return band ? band->GetGameObject().GetComponent<engine::TweenAlpha>() : nullptr;
}

// The tween sits on the label's own object, so without a label there is no run either.
engine::TweenPosition* TelopDrawer::messageTween() const
{
    engine::UILabel* label = MessageLabel();
    return label ? label->GetGameObject().GetComponent<engine::TweenPosition>() : nullptr;
}

// Without a root the width is 0, which also makes the path and the duration of a run 0.
int32_t TelopDrawer::screenWidth() const
{
    AbstractRoot* root = Root();
    return root ? root->ScreenWidth() : 0;
}

void TelopDrawer::Awake()
{
    if (InteriorModeController::IsVirtualMode()) {
        GetGameObject().SetActive(false);
        SetEnabled(false);
    }
}

void TelopDrawer::Start()
{
    if (engine::UISprite* band = BackGround()) {
        band->GetGameObject().SetActive(false);
    }
    if (engine::UILabel* label = MessageLabel()) {
        label->GetGameObject().SetActive(false);
        // This width holds until the first message, when showMessage fits the label to its text.
        label->SetWidth(screenWidth());
    }
}

void TelopDrawer::Update()
{
    const bool paused = WorldData::IsPauseWorld();
    if (currentState == state::Idle) {
        // Returning before the timer is advanced means paused time does not count towards the next
        // check.
        if (paused) {
            return;
        }
        timer += engine::Time::DeltaTime();
        if (timer < timerLimit) {
            return;
        }
        // The timer is not touched while Showing, so it is still 0 when the ticker gets back to
        // Idle and a full second passes before the next check.
        timer = 0;
        const auto& lines = WorldData::TelopMessages();
        if (lines && lines->Count() > 0) {
            currentState = state::Showing;
            showMessage();
        }
        return;
    }
    // A pause freezes the band and the running line.
    if (engine::TweenAlpha* fade = backGroundTween()) {
        fade->SetEnabled(!paused);
    }
    if (engine::TweenPosition* run = messageTween()) {
        run->SetEnabled(!paused);
    }
}

void TelopDrawer::showMessage()
{
    const auto& lines = WorldData::TelopMessages();
    if (engine::UISprite* band = BackGround()) {
        band->GetGameObject().SetActive(true);
        if (engine::TweenAlpha* fade = backGroundTween()) {
            fade->PlayForward();
        }
    }
    if (engine::UILabel* label = MessageLabel()) {
        label->GetGameObject().SetActive(true);
        // The text has to be set before MakePixelPerfect, which sizes the label to it.
        label->SetText(lines ? lines->GetMessage().value_or("") : "");
        engine::LabelMeasure::MakePixelPerfect(*label);
        if (engine::TweenPosition* run = messageTween()) {
            const float width = static_cast<float>(screenWidth());
            run->From = engine::Vector3(width, 0, 0);
            run->To = engine::Vector3(-width, 0, 0);
            // The path is two screen widths long: at a width of 1280 the label goes from 1280 to
            // -1280 in 12.8 s, about 200 pixels a second whatever the length of the text.
            run->Duration = width * secondsPerPixel;
            // The same tween serves one message after another, so it must be rewound or the next
            // would begin at the far end.
            run->ResetToBeginning();
            run->PlayForward();
        }
    }
    playSE("se_telop");
}

void TelopDrawer::OnFinishedMessageAnimation()
{
    const auto& lines = WorldData::TelopMessages();
    if (lines) {
        // The finished message has to go before the count is read; otherwise it would still be
        // counted and shown again.
        lines->Delete();
    }
    if (lines && lines->Count() > 0) {
        // The state stays Showing, so the next message follows at once, without waiting for the
        // one-second check.
        showMessage();
        return;
    }
    if (engine::TweenAlpha* fade = backGroundTween()) {
        fade->PlayReverse();
    }
    if (engine::UILabel* label = MessageLabel()) {
        label->SetText("");
        label->GetGameObject().SetActive(false);
    }
    currentState = state::Idle;
}

// Called at the end of both fades. The alpha tells them apart: near 1 after fading in, when the
// band must stay, and near 0 after fading out, when it is hidden.
void TelopDrawer::OnFinishedBackGroundAnimation()
{
    engine::UISprite* band = BackGround();
    if (band && band->Alpha() < 0.01f) {
        band->GetGameObject().SetActive(false);
    }
}

} // namespace kingdom
