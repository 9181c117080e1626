// EnchantChangeListCell: filling a bag row from its item and the working record, its icon load and its tap.
#include "ui/screens/characters/enchant/EnchantChangeListCell.h"

#include <charconv>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/EnchantData.h"
#include "master/MasterItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/enchant/EnchantChangeListPanel.h"

namespace kingdom {

namespace {

// A float's shortest decimal form ("1.5", "2").
std::string enchantIncreaseNumber(float value)
{
    // This overload of std::to_chars writes the fewest digits that read back to the same float and
    // adds no terminating null, so the string is cut at result.ptr. 32 characters hold the
    // shortest form of any float.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

} // namespace

// Stores paths, not pointers: the accessors search the row again on each call, and a path left
// empty gives null there.
void EnchantChangeListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "EquippedMark", equippedMarkPath);
    engine::Fields::Read(fields, "EffectLabel", effectLabelPath);
    engine::Fields::Read(fields, "IncreaseLabel", increaseLabelPath);
    engine::Fields::Read(fields, "nameLabel", nameLabelPath);
    engine::Fields::Read(fields, "numLabel", numLabelPath);
    engine::Fields::Read(fields, "SemiTransWidgets", semiTransPath);
    engine::Fields::Read(fields, "icon", iconPath);
}

// Gives null for an empty path, a child that is not found and a child without the component, so
// callers need a single check.
template <class T>
T* EnchantChangeListCell::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

engine::GameObject* EnchantChangeListCell::EquippedMark() const
{
    return equippedMarkPath.empty() ? nullptr : GetGameObject().FindChild(equippedMarkPath);
}
engine::UILabel* EnchantChangeListCell::EffectLabel() const { return part<engine::UILabel>(effectLabelPath); }
engine::UILabel* EnchantChangeListCell::IncreaseLabel() const { return part<engine::UILabel>(increaseLabelPath); }
engine::UILabel* EnchantChangeListCell::NameLabel() const { return part<engine::UILabel>(nameLabelPath); }
engine::UILabel* EnchantChangeListCell::NumLabel() const { return part<engine::UILabel>(numLabelPath); }
engine::UIWidget* EnchantChangeListCell::SemiTransWidgets() const { return part<engine::UIWidget>(semiTransPath); }
engine::UITexture* EnchantChangeListCell::Icon() const { return part<engine::UITexture>(iconPath); }

void EnchantChangeListCell::Initialize(EnchantChangeListPanel* parent, const ItemData& rowItem)
{
    // Set before the check of the parts, so Item() and ParentPanel() answer with the new values
    // even when the row is left as it is.
    parentPanel = parent;
    item = rowItem;
    engine::UIButton* button = Button();
    engine::GameObject* mark = EquippedMark();
    engine::UILabel* effect = EffectLabel();
    engine::UILabel* increase = IncreaseLabel();
    engine::UILabel* name = NameLabel();
    engine::UILabel* num = NumLabel();
    engine::UIWidget* dimmed = SemiTransWidgets();
    engine::UITexture* texture = Icon();
    // One check for all parts; the lines below use them without testing again.
    if (!button || !mark || !effect || !increase || !name || !num || !dimmed || !texture || !parent) {
        return;
    }
    const bool exists = item.IsExist();
    // Must come before the lines for the mark and the increase: it switches all direct children
    // on, and those two are then shown or hidden by their own conditions.
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(exists);
    }
    if (!exists) {
        return;
    }
    SetPanel(parent);
    // The handler keeps a Ref and tests it on each tap, since the tap comes long after this call
    // has returned.
    const engine::Ref<EnchantChangeListCell> self(this);
    WidgetUtility::SetButtonEvent(button, [self] {
        if (EnchantChangeListCell* cell = self.Get()) {
            cell->buttonCleck();
        }
    });
    // The row may still be loading the icon of an earlier item. That load is flagged first, and
    // iconLoadInfo then follows the new one, which OnDestroy can cancel in turn.
    IconLoadCancel();
    iconLoadInfo = UiUtility::Item().Icon(this, texture, item);
    UiUtility::Item().NameLabel(name, item);
    // The default colour is set explicitly, as the same row may have shown a sphere before.
    name->SetColor(item.IsSphere() ? AbstractRoot::EnchantSphereColor : AbstractRoot::DefaultTextColor);
    num->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::AmountFormat), {std::to_string(item.count)}));
    const EnchantData* record = parent->Enchant();
    // Looks in the panel's working record, so the mark follows edits that are not yet decided.
    mark->SetActive(record && record->Find(item.id));
    const MasterItem* row = item.Item();
    effect->SetText(row ? row->GetEnchantEffectText(1).value_or("") : std::string());
    // Zero stands for no increase and hides the label; 1.5 puts "+1.5" into the format.
    const float perStack = row ? row->GetEnchantIncrease() : 0.0f;
    increase->GetGameObject().SetActive(perStack > 0.0f);
    if (perStack > 0.0f) {
        increase->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::EnchantIncreaseFormat),
                                                {"+" + enchantIncreaseNumber(perStack)}));
    }
    // Dimming does not block the tap: SelectCell makes the same test and answers with a refusal
    // message.
    dimmed->SetAlpha(parent->IsCanEquipItem(item.id) ? 1.0f : 0.5f);
}

void EnchantChangeListCell::IconLoadCancel()
{
    // The flag is set on the shared object before the row drops its pointer, so another holder can
    // still see it. A second call finds null and does nothing.
    if (iconLoadInfo) {
        iconLoadInfo->Cancel = true;
        iconLoadInfo = nullptr;
    }
}

void EnchantChangeListCell::OnDestroy()
{
    IconLoadCancel();
    AbstractMainButton::OnDestroy();
}

void EnchantChangeListCell::buttonCleck()
{
    EnchantChangeListPanel* parent = parentPanel.Get();
    if (parent && isEnableButtons()) {
        parent->SelectCell(item);
    }
}

} // namespace kingdom
