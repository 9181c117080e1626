// TextLineCell: the row's lines and its tap.
#include "ui/screens/title_hud/widgets/TextLineCell.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/widgets/UILabel.h"

namespace kingdom {

// A reusable row: Awake links the button to OnClick, and Set gives the row a panel, an index, a
// callback and its texts, or hides it. A tap passes through OnClick, which needs all of a panel,
// enabled buttons and a callback before it reports the index.
void TextLineCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    hasLabels = engine::Fields::Read(fields, "Label", labelPaths);
}

void TextLineCell::Awake()
{
    AbstractMainButton::Awake();
    if (engine::UIButton* button = Button()) {
        WidgetUtility::SetButtonEvent(button, [this] { OnClick(); });
    }
}

engine::UILabel* TextLineCell::Label(size_t i) const
{
    if (i >= labelPaths.size() || labelPaths[i].empty()) {
        return nullptr;
    }
    engine::GameObject* o = engine::ObjectPath::Resolve(GetGameObject(), labelPaths[i]);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void TextLineCell::Set(AbstractPanel* parent, int32_t value, Act callback,
                       const std::vector<std::string>& labelArray)
{
    // Cleared before anything is decided, so a row that turns out empty cannot report the entry it
    // showed before.
    SetPanel(nullptr);
    index = 0;
    act = nullptr;
    if (!hasLabels || !Button() || labelArray.empty()) {
        // A row without lines (a grid position past the list's end) hides itself, button and all.
        for (engine::GameObject* child : GetGameObject().Children()) {
            child->SetActive(false);
        }
        GetGameObject().SetActive(false);
        return;
    }
    // Undoes the hiding of an earlier empty Set, as the same row may be filled again.
    GetGameObject().SetActive(true);
    SetPanel(parent);
    index = value;
    act = std::move(callback);
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(true);
    }
    // Covers the longer of the two lists. With three labels and two texts, the third label is
    // hidden; with three labels and four texts, Label(3) is null and the fourth text is dropped.
    const size_t lines = std::max(labelPaths.size(), labelArray.size());
    for (size_t i = 0; i < lines; ++i) {
        engine::UILabel* label = Label(i);
        if (!label) {
            continue;
        }
        const bool shown = i < labelArray.size();
        label->GetGameObject().SetActive(shown);
        if (shown) {
            label->SetText(labelArray[i]);
        }
    }
}

void TextLineCell::OnClick()
{
    if (Panel() && isEnableButtons() && act) {
        act(index);
    }
}

} // namespace kingdom
