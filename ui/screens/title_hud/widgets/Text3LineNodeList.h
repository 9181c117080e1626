// Text3LineNodeList: a scroll list of text-line rows with its footer, as one scene component.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class AbstractPanel;
class FooterButton;
class LightweightGrid;
class ScrollObject;

class Text3LineNodeList : public engine::Component {
public:
    std::string_view TypeName() const override { return "Text3LineNodeList"; }
    // Fields: {"scrollObject", "footerButton": "<object path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    ScrollObject* scrollObject() const;
    FooterButton* footerButton() const;
    // The scroll object's grid and empty-list label; null without a scroll object.
    kingdom::LightweightGrid* LightweightGrid() const;
    engine::UILabel* MicroWindow() const;

    // The lines of the row at an index; empty for none (the row then hides itself).
    using RowLines = std::function<std::vector<std::string>(int32_t index)>;
    using RowAct = std::function<void(int32_t index)>;

    // The one list of type T under the object (inactive ones included); null when there is none
    // or more than one.
    template <class T>
    static T* FindOnly(const engine::GameObject& object)
    {
        T* found = nullptr;
        int count = 0;
        collect<T>(object, found, count);
        return count == 1 ? found : nullptr;
    }
    // Binds the grid to the scroll object's row template and fills each row as a text-line cell
    // of the panel; false without the scroll view or the row template.
    bool BindRows(AbstractPanel* panel, RowLines lines, RowAct act);

private:
    template <class T>
    static void collect(const engine::GameObject& object, T*& found, int& count)
    {
        for (T* t : object.GetComponents<T>()) {
            if (count++ == 0) {
                found = t;
            }
        }
        for (engine::GameObject* child : object.Children()) {
            collect<T>(*child, found, count);
        }
    }

    std::string scrollObjectPath, footerButtonPath;
};

} // namespace kingdom
