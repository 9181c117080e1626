// MicroAlertPanel: the toast's sizing and its fade in, wait and fade out.
#include "ui/screens/title_hud/dialogs/MicroAlertPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/LabelMeasure.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace kingdom {

// Fits a label and its background to one message, then fades the panel in, holds it and fades it
// out. The same object serves message after message: Show activates it and resets its fade, and
// the end of the fade out only deactivates it. The label must be sized before the background,
// which is measured from it.
void MicroAlertPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

engine::UILabel* MicroAlertPanel::messageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UISprite* MicroAlertPanel::backGround() const
{
    engine::GameObject* o = backGroundPath.empty() ? nullptr : GetGameObject().FindChild(backGroundPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

// Without a label this gives 0, and the background then falls back to its minimum: 0 + 32 is below
// 288.
int MicroAlertPanel::messageLabelWidth() const
{
    const engine::UILabel* label = messageLabel();
    return label ? label->Width() : 0;
}

int MicroAlertPanel::messageLabelHeight() const
{
    const engine::UILabel* label = messageLabel();
    return label ? label->Height() : 0;
}

void MicroAlertPanel::Show(const std::string& message)
{
    GetGameObject().SetActive(true);
    // Clears what an earlier message's fade left behind, so that a new message can start while one
    // is still showing.
    ResetFade();
    if (engine::UILabel* label = messageLabel()) {
        // The breaks depend on the label's font size, and a message that yields no result is shown
        // as empty text.
        const std::string text = GetKinsokuText(message, messageLabelWidthMax, label->FontSize()).value_or("");
        label->SetText(text);
        int width = 0;
        int height = 0;
        engine::LabelMeasure::NaturalSize(text, label->FontSize(), width, height);
        // Lines were broken for the 512-pixel width; the label takes the text's own size, at least the minimums.
        label->SetWidth(std::max(width, messageLabelWidthMin));
        label->SetHeight(std::max(height, messageLabelHeightMin));
    }
    if (engine::UISprite* back = backGround()) {
        // The 32 is the sum of both margins. A text of 300 by 60 gives a label of 300 by 80 and a
        // background of 332 by 112.
        back->SetWidth(std::max(messageLabelWidth() + 32, backGroundWidthMin));
        back->SetHeight(std::max(messageLabelHeight() + 32, backGroundHeightMin));
    }
    const engine::Ref<MicroAlertPanel> self = this;
    // Half a second in, one second held and half a second out make about two seconds before the
    // panel hides.
    FadeIn(
        [self] {
            if (self) {
                // Started from the end of the fade in, so the two fades never overlap; the Ref
                // skips it if the panel is gone by then.
                self->FadeOut(
                    [self] {
                        if (self) {
                            self->GetGameObject().SetActive(false);
                        }
                    },
                    fadeDuration, 0);
            }
        },
        fadeDuration, showDuration);
}

} // namespace kingdom
