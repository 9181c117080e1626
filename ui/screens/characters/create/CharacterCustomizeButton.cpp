// CharacterCustomizeButton: the press that leads to the costume change and the sprite that follows the premium state.
#include "ui/screens/characters/create/CharacterCustomizeButton.h"

#include "core/util/EnumUtility.h"
#include "core/util/WidgetUtility.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "server/features/PremiumData.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AbstractWidget.h"

namespace kingdom {

// Each image keeps its default from the header when its field is absent, because parsing runs only
// after a successful read.
void CharacterCustomizeButton::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "button", buttonPath);
    std::string image;
    if (engine::Fields::Read(fields, "premiumButtonImage", image)) {
        premiumButtonImage = EnumUtility::Parse<AtlasImage>(image);
    }
    if (engine::Fields::Read(fields, "normalButtonImage", image)) {
        normalButtonImage = EnumUtility::Parse<AtlasImage>(image);
    }
}

AbstractPanel* CharacterCustomizeButton::RootPanel() const
{
    // Starts at this object itself and climbs through the parents, so the nearest panel wins.
    for (engine::GameObject* o = &GetGameObject(); o; o = o->Parent()) {
        if (auto* panel = o->GetComponent<AbstractPanel>()) {
            return panel;
        }
    }
    return nullptr;
}

engine::UIButton* CharacterCustomizeButton::Button() const
{
    // With a path set but no such child, the result is null and not this object's own button.
    engine::GameObject* o = buttonPath.empty() ? &GetGameObject() : GetGameObject().FindChild(buttonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

// Checks everything before binding. If one part is missing it returns early and leaves the
// button's current handler and sprite as they were.
void CharacterCustomizeButton::Set(AnimalData* animal, std::function<void()> buttonClick,
                                   AbstractPanel::CloseDelegate closeDelegate)
{
    AbstractPanel* panel = RootPanel();
    engine::UIButton* button = Button();
    if (!panel || !AbstractRoot::Find() || !button || !animal || !(animal->IsHuman() || animal->IsImu())) {
        return;
    }
    // The handler and the close callback may run after the panel or this component is gone, so
    // both are held as references that are tested before use. The animal is captured as a plain
    // pointer and must stay alive while the button is bound.
    const engine::Ref<AbstractPanel> owner = panel;
    const engine::Ref<CharacterCustomizeButton> self = this;
    WidgetUtility::SetButtonEvent(button, [owner, self, animal, buttonClick = std::move(buttonClick),
                                           closeDelegate = std::move(closeDelegate)] {
        if (!owner || !owner->IsEnableButtons()) {
            return;
        }
        if (buttonClick) {
            buttonClick();
        }
        if (AbstractRoot* root = AbstractRoot::Find()) {
            // closeDelegate is copied, not moved, so the button still has it for the next press.
            root->AddCostumeChangeWarningPanel(animal, [owner, self, closeDelegate] {
                if (!owner) {
                    return;
                }
                // Without this component only the sprite refresh is skipped; closeDelegate still
                // runs as long as the panel exists.
                if (self) {
                    self->refleshButtonImage();
                }
                if (closeDelegate) {
                    closeDelegate();
                }
            });
        }
        AbstractWidget::playSE("se_ok");
    });
    refleshButtonImage();
}

void CharacterCustomizeButton::refleshButtonImage()
{
    engine::UIButton* button = Button();
    auto* sprite = button ? button->GetGameObject().GetComponent<engine::UISprite>() : nullptr;
    if (!sprite) {
        return;
    }
    // With the default images, premium shows the green button and no premium the red one.
    const AtlasImage image = PremiumData::IsPremium() ? normalButtonImage : premiumButtonImage;
    sprite->SetSpriteName(AtlasImageExt::GetName(image).value_or(""));
}

// The button may belong to another object and outlive this component, so its handler, with the
// delegates it holds, is removed here.
void CharacterCustomizeButton::OnDestroy() { WidgetUtility::SetButtonEvent(Button(), nullptr); }

} // namespace kingdom
