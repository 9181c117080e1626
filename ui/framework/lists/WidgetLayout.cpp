// WidgetLayout::ViewModel: binding handlers by name.
#include "ui/framework/lists/WidgetLayout.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIToggle.h"

namespace kingdom::WidgetLayout {

namespace {

// Fills a layout's widget tables from scene data in two steps and binds handlers to the widgets
// found. ReadFields only stores pairs of id and path per table; Awake later resolves each path to
// an object and enters its widget under the id. The table names, the pending lists and the switch
// in Awake share one index, so their order must agree. The Set methods look a widget up by id,
// rename its object if asked, and replace its handlers; before Awake they find only what was
// entered by hand.
template <class W>
W* rename(W* widget, const std::string& name)
{
    // A null widget passes straight through, so callers can look up, rename and test in one
    // condition. An empty name keeps the object's present one.
    if (widget && !name.empty()) {
        widget->GetGameObject().SetName(name);
    }
    return widget;
}

// The tables in their order, as the scene data names them.
constexpr const char* tableNames[] = {"Label", "Sprite", "Toggle", "Button", "Slider", "Texture", "Popup", "View", "SceneObj"};

template <class T>
void addEntry(ViewModel& layout, const std::string& id, engine::GameObject* object)
{
    // A game object is entered itself; the other types are components and must be found on it
    // first.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        layout.Entry(id, object);
    } else if (T* widget = object->GetComponent<T>()) {
        layout.Entry(id, widget);
    }
}

} // namespace

void ViewModel::ReadFields(const nlohmann::ordered_json& fields)
{
    Component::ReadFields(fields);
    engine::Fields::Read(fields, "Id", Id);
    // Starts with one empty list per table, so reading again replaces pairs still waiting instead
    // of adding to them.
    pendingEntries.assign(std::size(tableNames), {});
    for (size_t t = 0; t < std::size(tableNames); ++t) {
        const nlohmann::ordered_json* table = engine::Fields::List(fields, tableNames[t]);
        if (!table) {
            continue;
        }
        for (size_t i = 0; i < table->size(); ++i) {
            const nlohmann::ordered_json& entry = (*table)[i];
            // A malformed entry is reported under its table name and index and then skipped; the
            // rest of the table is still read.
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string()) {
                engine::Fields::Within at(tableNames[t]);
                engine::Fields::Refuse(std::to_string(i), "a pair of texts (id, path)", entry);
                continue;
            }
            pendingEntries[t].emplace_back(entry[0].get<std::string>(), entry[1].get<std::string>());
        }
    }
}

void ViewModel::Awake()
{
    // The pairs are taken out before use, so waking a second time would not enter them twice.
    const auto entries = std::move(pendingEntries);
    pendingEntries.clear();
    for (size_t t = 0; t < entries.size(); ++t) {
        for (const auto& [id, path] : entries[t]) {
            engine::GameObject* object = path.empty() ? &GetGameObject() : GetGameObject().FindChild(path);
            if (!object) {
                continue;
            }
            // The cases follow tableNames: 0 is Label, 7 is View, and 8, SceneObj, falls to the
            // default. A table added to the names needs its own case here, or its entries would be
            // stored as scene objects.
            switch (t) {
            case 0: addEntry<engine::UILabel>(*this, id, object); break;
            case 1: addEntry<engine::UISprite>(*this, id, object); break;
            case 2: addEntry<engine::UIToggle>(*this, id, object); break;
            case 3: addEntry<engine::UIButton>(*this, id, object); break;
            case 4: addEntry<engine::UISlider>(*this, id, object); break;
            case 5: addEntry<engine::UITexture>(*this, id, object); break;
            case 6: addEntry<engine::UIPopupList>(*this, id, object); break;
            case 7: addEntry<ViewModel>(*this, id, object); break;
            default: addEntry<engine::GameObject>(*this, id, object); break;
            }
        }
    }
}

bool ViewModel::SetToggle(const std::string& id, std::function<void()> callback, const std::string& name)
{
    if (engine::UIToggle* toggle = rename(GetToggle(id), name)) {
        toggle->OnChange = {engine::WidgetHandler(std::move(callback))};
    }
    return false;
}

bool ViewModel::SetButton(const std::string& id, std::function<void()> callback, const std::string& name)
{
    if (engine::UIButton* button = rename(GetButton(id), name)) {
        // The old handlers go even when the callback is null, so passing null is the way to unbind
        // a button.
        button->OnClick.clear();
        if (callback) {
            button->OnClick.emplace_back(std::move(callback));
        }
    }
    return false;
}

bool ViewModel::SetPopupList(const std::string& id, std::function<void()> callback, const std::string& name)
{
    if (engine::UIPopupList* popup = rename(GetPopupList(id), name)) {
        popup->OnChange = {engine::WidgetHandler(std::move(callback))};
    }
    return false;
}

} // namespace kingdom::WidgetLayout
