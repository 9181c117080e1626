// Text3LineListPanel: what the screens added to the generic text-line list panels share: the list's grid, note and footer, the rows and the opening.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/title_hud/widgets/Text3LineNodeList.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class FooterButton;
class LightweightGrid;

class Text3LineListPanel : public AbstractPanel {
public:
    // Opens the generic list template, adds the screen's component to it and initialises that;
    // null without the template.
    template <class Panel, class... Args>
    static engine::GameObject* OpenOn(AbstractRoot& root, std::string_view templateName, Args&&... args)
    {
        engine::GameObject* object = root.AddPanel(templateName, true);
        if (!object) {
            return nullptr;
        }
        object->AddComponent<Panel>()->Initialize(std::forward<Args>(args)...);
        return object;
    }

    LightweightGrid* Grid() const { return lightweightGrid.Get(); }
    engine::UILabel* MicroWindowLabel() const { return microWindowLabel.Get(); }
    FooterButton* CloseFooterButton() const { return CloseButton.Get(); }

protected:
    // Takes the grid, the note and the footer from the one list of type T under the panel and
    // binds the rows; null (the parts then missing) without exactly one such list.
    template <class T = Text3LineNodeList>
    T* takeParts(Text3LineNodeList::RowLines lines, Text3LineNodeList::RowAct act)
    {
        T* node = Text3LineNodeList::FindOnly<T>(GetGameObject());
        bindParts(node, std::move(lines), std::move(act));
        return node;
    }
    bool hasParts() const { return lightweightGrid && microWindowLabel && CloseButton; }
    // The common parts with the title, the base set-up, the grid's rows from the top and the
    // footer button closing the panel.
    void open(const std::string& title, int rows);

    engine::Ref<LightweightGrid> lightweightGrid;
    engine::Ref<engine::UILabel> microWindowLabel;
    engine::Ref<FooterButton> CloseButton;

private:
    void bindParts(Text3LineNodeList* node, Text3LineNodeList::RowLines lines, Text3LineNodeList::RowAct act);
};

} // namespace kingdom
