// UIPopupList: a drop-down of text items, each with a data object; shows its value in its caption label and announces a changed value to its change list.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/WidgetHandler.h"

namespace engine {

class UILabel;

// Fields: {"items": ["..."], "value": "...", "position": "Auto|Above|Below",
//          "textLabel": "<path of the caption label below the list>", "onChange": [{"target", "method"}]}.
class UIPopupList : public Component {
public:
    enum class Position { Auto = 0, Above = 1, Below = 2 };

    std::string_view TypeName() const override { return "UIPopupList"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    const std::vector<std::string>& Items() const { return items; }
    const std::vector<std::any>& ItemData() const { return itemData; }
    void AddItem(std::string text, std::any data = {});
    void Clear();

    // The shown value (none before one was set).
    const std::optional<std::string>& Value() const { return value; }
    // Shows the value, in the caption label too; when it differs from the shown one the change
    // list runs, with this list as Current() meanwhile. An equal value announces nothing.
    void SetValue(std::string newValue);
    // Shows no value again (the caption empties), announcing nothing.
    void ResetValue();
    // The label that shows the value (its template names it); null without one.
    UILabel* TextLabel() const;
    // The data of the item whose text is the shown value; empty when none.
    std::any SelectedData() const;

    Position OpenPosition() const { return position; }
    void SetOpenPosition(Position p) { position = p; }

    // The list announcing a change right now; null outside an announcement.
    static UIPopupList* Current() { return current; }

    // Run in order by a change of value.
    std::vector<WidgetHandler> OnChange;

protected:
    void Start() override;

private:
    void showValue();

    std::vector<std::string> items;
    std::vector<std::any> itemData;
    std::optional<std::string> value;
    Position position = Position::Auto;
    std::string textLabelPath;
    static UIPopupList* current;
};

} // namespace engine
