// EnchantEquipCell: filling a slot cell from its entry, its button's caption and sprites, and the dispatch of its button.
#include "ui/screens/characters/enchant/EnchantEquipCell.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/screens/characters/enchant/EnchantChangeListPanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace kingdom {

// Only the paths are stored. The widgets are looked up on each use, so the cell's children need
// not exist yet when the fields are read.
void EnchantEquipCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "Button", buttonPath);
    engine::Fields::Read(fields, "ButtonLabel", buttonLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

// The cell's own table is asked first and the base only when it has no entry for the name. The
// table is static and shared by all cells, so its handler gets the cell as an argument.
bool EnchantEquipCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<EnchantEquipCell> table{
        {"ButtonClick", [](EnchantEquipCell& c, const std::any&) { c.ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

// Null when the path is empty, the child is missing or it lacks the component. Callers must check,
// which lets a layout leave out any of these parts.
template <class T>
T* EnchantEquipCell::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

engine::UIButton* EnchantEquipCell::Button() const { return part<engine::UIButton>(buttonPath); }
engine::UILabel* EnchantEquipCell::ButtonLabel() const { return part<engine::UILabel>(buttonLabelPath); }
engine::UILabel* EnchantEquipCell::MessageLabel() const { return part<engine::UILabel>(messageLabelPath); }
ItemInfoDrawer* EnchantEquipCell::InfoDrawer() const { return GetGameObject().GetComponent<ItemInfoDrawer>(); }

// Can be called again on the same cell. The members are set first, even for an inactive cell,
// because buttonType reads them further down and on every click.
void EnchantEquipCell::Initialize(EnchantChangeListPanel* parent, int32_t cellIndex,
                                  std::optional<EnchantData::EquipData> entry, bool addLimit, bool isActive)
{
    parentPanel = parent;
    index = cellIndex;
    item = std::move(entry);
    isAddLimit = addLimit;
    active = isActive;
    // The children are switched, not the cell's own object, which therefore keeps its active
    // state.
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(active);
    }
    if (!active) {
        return;
    }
    const ItemData shown = item ? item->Item : ItemData::None();
    if (ItemInfoDrawer* drawer = InfoDrawer()) {
        drawer->Initialize(shown);
        // A free slot gets the text for nothing equipped; the unlock offer also shows no item but
        // must not look like a free slot.
        if (!isAddLimit && !shown.IsExist()) {
            if (engine::UILabel* name = drawer->EnchantNameLabel()) {
                name->SetText(SystemTextExt::Text(SystemText::EquipNone));
            }
        }
    }
    engine::UIButton* button = Button();
    const bool showButton = isAddLimit || shown.IsExist();
    if (button) {
        button->GetGameObject().SetActive(showButton);
    }
    engine::UILabel* message = MessageLabel();
    if (!showButton) {
        if (message) {
            // Clears the tip that an earlier unlock offer may have left in this cell. The caption
            // can stay, as the button is hidden.
            message->SetText("");
        }
        return;
    }
    SystemText caption = SystemText::None;
    const ButtonType type = buttonType();
    switch (type) {
    case ButtonType::AddLimit: caption = SystemText::Add; break;
    case ButtonType::Remove: caption = SystemText::Remove; break;
    case ButtonType::Smelt: caption = SystemText::Smelt; break;
    case ButtonType::Release: caption = SystemText::Release; break;
    case ButtonType::None: break;
    }
    if (engine::UILabel* label = ButtonLabel()) {
        label->SetText(caption == SystemText::None ? std::string() : SystemTextExt::Text(caption));
    }
    // Remove and Release keep this green pair. The unlock offer changes only the normal sprite to
    // red, while Smelt changes both.
    AtlasImage normal = AtlasImage::button_green;
    AtlasImage pressed = AtlasImage::button_on;
    if (isAddLimit) {
        normal = AtlasImage::button_red;
    } else if (type == ButtonType::Smelt) {
        normal = AtlasImage::button_green2;
        pressed = AtlasImage::button_green2_on;
    }
    if (engine::UISprite* sprite = button ? button->GetGameObject().GetComponent<engine::UISprite>() : nullptr) {
        sprite->SetSpriteName(AtlasImageExt::GetName(normal).value_or(""));
    }
    // Only the name is kept here, for readers of PressedSprite; an image without a name gives an
    // empty string.
    pressedSprite = AtlasImageExt::GetName(pressed).value_or("");
    if (message) {
        message->SetText(isAddLimit ? SystemTextExt::Text(SystemText::EnchantAddLimitTips) : std::string());
    }
}

// The first match wins. A lent sphere can be taken back; another lent entry offers Smelt if the
// panel says it can be smelted. The rest is Release, so an entry that is not lent, even a sphere,
// can only be released. Without a panel Smelt is never offered.
EnchantEquipCell::ButtonType EnchantEquipCell::buttonType() const
{
    if (isAddLimit) {
        return ButtonType::AddLimit;
    }
    if (!item || !item->Item.IsExist()) {
        return ButtonType::None;
    }
    if (item->Item.IsSphere() && item->Lend) {
        return ButtonType::Remove;
    }
    EnchantChangeListPanel* parent = parentPanel.Get();
    if (parent && parent->IsCanSmelt(item->Item) && item->Lend) {
        return ButtonType::Smelt;
    }
    return ButtonType::Release;
}

// A click does nothing, not even a sound, while the panel is gone or takes no input. The type is
// worked out afresh, so the action follows the entry and the panel's present answer on smelting,
// not the caption text.
void EnchantEquipCell::ButtonClick()
{
    EnchantChangeListPanel* parent = parentPanel.Get();
    if (!parent || !parent->IsEnableButtons()) {
        return;
    }
    playSE("se_ok");
    switch (buttonType()) {
    case ButtonType::AddLimit: parent->SelectAddLimit(this); break;
    case ButtonType::Remove: parent->SelectRemove(this); break;
    case ButtonType::Smelt: parent->SelectSmelt(this); break;
    default: parent->SelectRelease(this); break;
    }
}

} // namespace kingdom
