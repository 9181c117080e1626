// FooterButton: skins by sprite name, the premium switch, the label through its system-text label, the label above the button.
#include "ui/screens/title_hud/hud/FooterButton.h"

#include <nlohmann/json.hpp>

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

namespace {

// Dresses a footer button: its sprite, its label and its click all reach the widgets through
// lookups that may come back null, so a template lacking a part leaves the matching setter without
// effect. ReadFields stores only the label's path, and Label() resolves it on first use for the
// depth, text and click code. SetSkin and SetPremium write the same button sprite, but SetPremium
// works from the sprite name it found on its first call, not from the one now shown.
std::string spriteName(AtlasImage image) { return AtlasImageExt::GetName(image).value_or(""); }

engine::UISprite* buttonSprite(const engine::UIButton* button)
{
    return button ? button->GetGameObject().GetComponent<engine::UISprite>() : nullptr;
}

} // namespace

const std::array<SystemText, 24>& FooterButton::FooterTypeTable()
{
    using T = SystemText;
    // The position is the meaning: a template's FooterTypeIndex counts into this list from 0, so 0
    // is Close and 23 is BulkReceipt. Inserting or reordering entries would shift the words of
    // existing templates. Change stands at both 3 and 13.
    static const std::array<SystemText, 24> table{
        T::Close,  T::Quit,     T::RemoveAllFurnishings, T::Change,         T::ExpressionChange, T::Detail,
        T::LimitedEventRankingReceipt, T::AllCare, T::AllHarvest, T::Setting, T::Decision,     T::Revoke,
        T::Back,   T::Change,   T::GoMarket,             T::Shop,           T::Record,           T::SaveCoordinate,
        T::ToWear, T::Cancel,   T::Option,               T::Traning,        T::No,               T::BulkReceipt};
    return table;
}

void FooterButton::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "label", labelPath);
    engine::Fields::Read(fields, "FooterTypeIndex", footerTypeIndex);
}

engine::UILabel* FooterButton::Label() const
{
    // A failed search is not remembered, so the next call tries again. A label given through
    // SetLabelWidget wins over the path, because the search runs only while the reference is
    // empty.
    if (!label && !labelPath.empty()) {
        if (engine::GameObject* o = GetGameObject().FindChild(labelPath)) {
            const_cast<FooterButton*>(this)->label = o->GetComponent<engine::UILabel>();
        }
    }
    return label.Get();
}

void FooterButton::Start() { SetDepth(); }

void FooterButton::SetButtonEvent(AbstractPanel* parentPanel, std::function<void()> buttonCallback)
{
    engine::UIButton* b = Button();
    // The check comes before SetPanel, so an incomplete call leaves the panel and any earlier
    // click binding as they were.
    if (!b || !Label() || !parentPanel || !buttonCallback) {
        return;
    }
    SetPanel(parentPanel);
    // The click holds a checked reference instead of a bare this, so it does nothing once the
    // button is gone. The gate is asked at each click, not when binding.
    const engine::Ref<FooterButton> self = this;
    WidgetUtility::SetButtonEvent(b, [self, callback = std::move(buttonCallback)] {
        if (self && self->isEnableButtons()) {
            callback();
        }
    });
}

void FooterButton::SetEnable(bool flag) { WidgetUtility::ButtonSetEnabled(Button(), flag); }

void FooterButton::SetActive(bool flag) { GetGameObject().SetActive(flag); }

void FooterButton::SetLabel(const std::string& text)
{
    engine::UILabel* l = Label();
    if (!l) {
        return;
    }
    if (auto* systemText = l->GetGameObject().GetComponent<SystemTextLabel>()) {
        systemText->SetTextDirect(text);
    } else {
        l->SetText(text);
    }
}

void FooterButton::SetSkin(BackSkin value)
{
    // Rows follow the numbers of BackSkin, so Green (2) picks button_green2 with button_green2_on
    // when pressed.
    static const std::array<std::pair<AtlasImage, AtlasImage>, 3> sprites{{
        {AtlasImage::button_green, AtlasImage::button_on},
        {AtlasImage::button_red, AtlasImage::button_on},
        {AtlasImage::button_green2, AtlasImage::button_green2_on},
    }};
    // As an unsigned number a negative skin becomes huge, so the single comparison below rejects
    // both ends of the range.
    const auto index = static_cast<size_t>(value);
    if (index < sprites.size()) {
        if (engine::UISprite* sprite = buttonSprite(Button())) {
            sprite->SetSpriteName(spriteName(sprites[index].first));
        }
        pressedSprite = spriteName(sprites[index].second);
    }
    skin = value;
}

void FooterButton::SetPremium(bool enable)
{
    engine::UISprite* sprite = buttonSprite(Button());
    if (!sprite) {
        return;
    }
    // Taken once, before the first change, so that turning premium off can bring the original
    // sprite back.
    if (!defaultSprite) {
        defaultSprite = sprite->SpriteName();
    }
    std::string shown = *defaultSprite;
    // Two green sprites have a red counterpart; another name, such as button_foot_blue, stays
    // unchanged.
    if (enable) {
        if (shown == spriteName(AtlasImage::button_foot_green)) {
            shown = spriteName(AtlasImage::button_foot_red);
        } else if (shown == spriteName(AtlasImage::button_green)) {
            shown = spriteName(AtlasImage::button_red);
        }
    }
    sprite->SetSpriteName(shown);
}

void FooterButton::SetColor(const engine::Color& color, bool isChangePressed)
{
    if (engine::UIButton* b = Button()) {
        WidgetUtility::ButtonChangeColor(&b->GetGameObject(), color, isChangePressed);
    }
}

void FooterButton::SetDepth()
{
    engine::UILabel* l = Label();
    const engine::UISprite* widget = buttonSprite(Button());
    if (l && widget) {
        // Depth is relative to the button's sprite: a sprite at 4 puts the label at 6.
        l->SetDepth(widget->Depth() + 2);
    }
}

} // namespace kingdom
