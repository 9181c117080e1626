// WidgetLayout::ViewModel: a template part's widgets by name, with handlers bound by name and its enabled state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIToggle.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace kingdom::WidgetLayout {

class ViewModel;

// One named entry of a table; names compare exactly and the first of a name wins.
template <class T>
struct TableBase {
    std::string Id;
    engine::Ref<T> Object;
};

using LabelInfo = TableBase<engine::UILabel>;
using SpriteInfo = TableBase<engine::UISprite>;
using ToggleInfo = TableBase<engine::UIToggle>;
using ButtonInfo = TableBase<engine::UIButton>;
using SliderInfo = TableBase<engine::UISlider>;
using TextureInfo = TableBase<engine::UITexture>;
using PopupListInfo = TableBase<engine::UIPopupList>;
using ViewModelInfo = TableBase<ViewModel>;
using SceneObjectInfo = TableBase<engine::GameObject>;

class ViewModel : public engine::Component {
public:
    std::string_view TypeName() const override { return "WidgetLayout.ViewModel"; }
    // Fields: {"Id": "<name>", "Label": [["<name>", "<path>"], ...], "Sprite": [...], "Toggle",
    // "Button", "Slider", "Texture", "Popup", "View", "SceneObj"}: each entry names a widget by
    // its path from the layout's object ("" the object itself). The widgets are looked up when the
    // layout wakes; a path without a widget of the table's kind adds no entry.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    std::string Id;
    ActionPropaty<bool> enabledState{false};

    std::vector<LabelInfo> Label;
    std::vector<SpriteInfo> Sprite;
    std::vector<ToggleInfo> Toggle;
    std::vector<ButtonInfo> Button;
    std::vector<SliderInfo> Slider;
    std::vector<TextureInfo> Texture;
    std::vector<PopupListInfo> Popup;
    std::vector<ViewModelInfo> View;
    std::vector<SceneObjectInfo> SceneObj;

    void Entry(const std::string& id, engine::UILabel* w) { Label.push_back({id, w}); }
    void Entry(const std::string& id, engine::UISprite* w) { Sprite.push_back({id, w}); }
    void Entry(const std::string& id, engine::UIToggle* w) { Toggle.push_back({id, w}); }
    void Entry(const std::string& id, engine::UIButton* w) { Button.push_back({id, w}); }
    void Entry(const std::string& id, engine::UISlider* w) { Slider.push_back({id, w}); }
    void Entry(const std::string& id, engine::UITexture* w) { Texture.push_back({id, w}); }
    void Entry(const std::string& id, engine::UIPopupList* w) { Popup.push_back({id, w}); }
    void Entry(const std::string& id, ViewModel* w) { View.push_back({id, w}); }
    void Entry(const std::string& id, engine::GameObject* w) { SceneObj.push_back({id, w}); }

    template <class T>
    static T* GetObject(const std::vector<TableBase<T>>& table, const std::string& id)
    {
        for (const TableBase<T>& entry : table) {
            if (entry.Id == id) {
                return entry.Object.Get();
            }
        }
        return nullptr;
    }

    engine::UILabel* GetLabel(const std::string& id) const { return GetObject(Label, id); }
    engine::UISprite* GetSprite(const std::string& id) const { return GetObject(Sprite, id); }
    engine::UIToggle* GetToggle(const std::string& id) const { return GetObject(Toggle, id); }
    engine::UIButton* GetButton(const std::string& id) const { return GetObject(Button, id); }
    engine::UISlider* GetSlider(const std::string& id) const { return GetObject(Slider, id); }
    engine::UITexture* GetTexture(const std::string& id) const { return GetObject(Texture, id); }
    engine::UIPopupList* GetPopupList(const std::string& id) const { return GetObject(Popup, id); }
    ViewModel* GetViewModel(const std::string& id) const { return GetObject(View, id); }
    engine::GameObject* GetSceneObject(const std::string& id) const { return GetObject(SceneObj, id); }

    // Bind one handler by name in place of the widget's whole handler list, renaming the
    // widget's object to name when given; false on every path. A button with a null callback
    // is left without click handlers.
    bool SetToggle(const std::string& id, std::function<void()> callback, const std::string& name);
    bool SetButton(const std::string& id, std::function<void()> callback, const std::string& name);
    bool SetPopupList(const std::string& id, std::function<void()> callback, const std::string& name);

protected:
    void Awake() override;
    void OnEnable() override { enabledState.SetValue(true); }
    void OnDisable() override { enabledState.SetValue(false); }
    void OnDestroy() override { enabledState.RemoveAll(); }

private:
    // The scene data's entries per table, in the tables' order, until the layout wakes.
    std::vector<std::vector<std::pair<std::string, std::string>>> pendingEntries;
};

} // namespace kingdom::WidgetLayout
