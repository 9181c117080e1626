// MainButton: the event hexagon 90 x 106, the others 92 x 104, the icon at its natural size, the object named after it.
#include "ui/screens/title_hud/hud/MainButton.h"

#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "core/util/WidgetSpriteExt.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "ui/framework/controls/AtlasImageExt.h"

namespace kingdom {

// Sets up a hexagonal HUD button from sprite paths, an icon and a depth given as scene fields.
// ReadFields stores the paths, Awake turns them into sprite references, and Set then applies
// depths, frame, sizes and icon. The setters for image and depth only store a value, so Set must
// run again before the change shows. A click bound through SetButtonEvent is tested against the
// button's gate on each press, not when it is bound.
const std::array<AtlasImage, 15>& MainButton::AtlasImageArray()
{
    using A = AtlasImage;
    static const std::array<AtlasImage, 15> icons{
        A::menu_event,   A::menu_quest, A::menu_giftbox, A::menu_notice, A::menu_support,
        A::menu_lottery, A::menu_shop,  A::menu_setting, A::menu_fast,   A::menu_guide,
        A::menu_friend,  A::menu_warp,  A::menu_kingdom, A::menu_character, A::menu_combat};
    return icons;
}

void MainButton::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    // The order must match the slots array in Awake, since index i here is the path for index i
    // there.
    const std::array<const char*, 4> keys{"hexSprite", "infoSprite", "newMarkSprite", "buttonSprite"};
    for (size_t i = 0; i < keys.size(); ++i) {
        engine::Fields::Read(fields, keys[i], spritePaths[i]);
    }
    std::string name;
    if (engine::Fields::Read(fields, "Image", name)) {
        image = EnumUtility::Parse<AtlasImage>(name);
    }
    engine::Fields::Read(fields, "Depth", depth);
}

void MainButton::Awake()
{
    AbstractMainButton::Awake();
    std::array<engine::Ref<engine::UISprite>*, 4> slots{&hexSprite, &infoSprite, &newMarkSprite, &buttonSprite};
    for (size_t i = 0; i < slots.size(); ++i) {
        // A reference that is already set is kept. A path that finds no sprite leaves its slot
        // null, and Set then does nothing.
        if (!*slots[i] && !spritePaths[i].empty()) {
            engine::GameObject* o = GetGameObject().FindChild(spritePaths[i]);
            *slots[i] = o ? o->GetComponent<engine::UISprite>() : nullptr;
        }
    }
    Set();
}

void MainButton::Set()
{
    engine::UIButton* b = Button();
    engine::UISprite* hex = hexSprite.Get();
    engine::UISprite* info = infoSprite.Get();
    engine::UISprite* mark = newMarkSprite.Get();
    engine::UISprite* back = buttonSprite.Get();
    if (!b || !hex || !info || !mark || !back) {
        return;
    }
    // Depths stack from the stored value: with 5, the frame gets 5, the icon 6 and the button's
    // own sprite 7.
    hex->SetDepth(depth);
    info->SetDepth(depth + 1);
    const bool event = image == AtlasImage::menu_event;
    hex->SetSpriteName(AtlasImageExt::GetName(event ? AtlasImage::skill_frame_e : AtlasImage::skill_frame).value_or(""));
    hex->SetDimensions(event ? 90 : 92, event ? 106 : 104);
    // Copies the size just given to the frame, so it must follow that call.
    back->SetDimensions(hex->Width(), hex->Height());
    const std::string name = AtlasImageExt::GetName(image).value_or("");
    info->SetSpriteName(name);
    WidgetSpriteExt::Snap(info);
    // Each layout hides the mark again, so call SetNew(true) after Set, not before.
    mark->GetGameObject().SetActive(false);
    GetGameObject().SetName(name);
    if (auto* widget = b->GetGameObject().GetComponent<engine::UISprite>()) {
        widget->SetDepth(depth + 2);
    }
}

void MainButton::SetButtonEvent(AbstractPanel* parentPanel, std::function<void()> buttonCallback)
{
    engine::UIButton* b = Button();
    if (!b || !parentPanel || !buttonCallback) {
        return;
    }
    SetPanel(parentPanel);
    // The click holds a reference and tests it first, so a press after the button is gone does
    // nothing.
    const engine::Ref<MainButton> self = this;
    WidgetUtility::SetButtonEvent(b, [self, callback = std::move(buttonCallback)] {
        if (self && self->isEnableButtons()) {
            callback();
        }
    });
}

void MainButton::SetActive(bool flag) { GetGameObject().SetActive(flag); }

void MainButton::SetNew(bool flag)
{
    if (engine::UISprite* mark = newMarkSprite.Get()) {
        mark->GetGameObject().SetActive(flag);
    }
}

void MainButton::setHexEnable()
{
    engine::UISprite* hex = hexSprite.Get();
    const engine::UIButton* b = Button();
    if (hex && b) {
        // Binding a click does not update the alpha, so call this after SetButtonEvent to lift a
        // dimmed frame from 0.3 to 1.
        hex->SetAlpha(b->OnClick.empty() ? 0.3f : 1.0f);
    }
}

} // namespace kingdom
