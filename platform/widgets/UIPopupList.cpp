// UIPopupList: items, the shown value in its caption and its change announcement.
#include "platform/widgets/UIPopupList.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"

namespace engine {

// Keeps item texts in one vector and their data objects in a second one, matched by index, plus an
// optional value. A change of value passes through storing, then the caption, then the change
// list, while the static pointer below names the list that is announcing. The two vectors must
// stay equally long, because the data lookup uses an index found in the texts.
UIPopupList* UIPopupList::current = nullptr;

void UIPopupList::ReadFields(const nlohmann::ordered_json& fields)
{
    std::vector<std::string> texts;
    if (Fields::Read(fields, "items", texts)) {
        items = texts;
        // Items read from fields carry no data, so each gets an empty std::any and the indices
        // still match.
        itemData.assign(items.size(), std::any());
    }
    std::string text;
    if (Fields::Read(fields, "value", text)) {
        // Stored directly rather than through SetValue, so loading runs no handlers; Start writes
        // it to the caption later.
        value = text;
    }
    if (Fields::Read(fields, "position", text)) {
        position = text == "Above" ? Position::Above : (text == "Below" ? Position::Below : Position::Auto);
    }
    Fields::Read(fields, "textLabel", textLabelPath);
    WidgetHandler::ReadList(fields, "onChange", OnChange);
}

void UIPopupList::AddItem(std::string text, std::any data)
{
    items.push_back(std::move(text));
    itemData.push_back(std::move(data));
}

void UIPopupList::Clear()
{
    items.clear();
    itemData.clear();
}

// A value the template gives is shown once the caption's object exists.
void UIPopupList::Start()
{
    if (value) {
        showValue();
    }
}

UILabel* UIPopupList::TextLabel() const
{
    GameObject* object = textLabelPath.empty() ? nullptr : GetGameObject().FindChild(textLabelPath);
    return object ? object->GetComponent<UILabel>() : nullptr;
}

void UIPopupList::showValue()
{
    if (UILabel* label = TextLabel()) {
        label->SetText(value.value_or(""));
    }
}

void UIPopupList::ResetValue()
{
    value.reset();
    showValue();
}

void UIPopupList::SetValue(std::string newValue)
{
    // Having no value differs from having an empty text, so SetValue("") on a fresh list still
    // announces.
    if (value && *value == newValue) {
        return;
    }
    value = std::move(newValue);
    showValue();
    // A handler may set another list's value; restoring the saved pointer afterwards makes this
    // list current again for its remaining handlers.
    UIPopupList* previous = current;
    current = this;
    WidgetHandler::ExecuteAll(OnChange, &GetGameObject());
    current = previous;
}

std::any UIPopupList::SelectedData() const
{
    if (!value) {
        return {};
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // The first match wins, so of two items with the same text only the earlier one's data can
        // be returned.
        if (items[i] == *value) {
            return itemData[i];
        }
    }
    return {};
}

} // namespace engine
