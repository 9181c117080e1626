// TabObject: making, laying out, removing and switching the tabs of a strip.
#include "ui/screens/title_hud/widgets/TabObject.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

// Keeps a strip of toggles cloned from one hidden template and held in objList in the order they
// were added. Initialization has to run first, because Add refuses to work until valid is set. Add
// and EnableTab leave work for Update: the one raises updateFlag for a layout, the other queues a
// key with its frame number. Update lays the strip out first and then switches on the keys that
// have waited a frame. The toggles are held through engine::Ref and tested before use, so a tab
// destroyed elsewhere is passed over.
void TabObject::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Tab", tabPath);
    engine::Fields::Read(fields, "TabsRoot", tabsRootPath);
    engine::Fields::Read(fields, "Background", backgroundPath);
    engine::Fields::Read(fields, "Depth", depth);
    engine::Fields::Read(fields, "Group", group);
    engine::Fields::Read(fields, "DragScrollFlag", DragScrollFlag);
}

engine::GameObject* TabObject::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UISprite* TabObject::background() const
{
    engine::GameObject* o = child(backgroundPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

// The owner is taken on each call, but the rest runs once: a second pass would add depth to the
// widgets again, so a sprite at 1 with depth 5 would go to 6 and then to 11.
void TabObject::Initialization(AbstractPanel* owner)
{
    panel = owner;
    if (valid) {
        return;
    }
    valid = true;
    engine::GameObject* tab = child(tabPath);
    if (!tab || !child(tabsRootPath) || !background() || !owner) {
        return;
    }
    tab->SetActive(false);
    updateFlag = false;
    // Raised before any tab is cloned, so copies made by Add start from the template's raised
    // depth and need no change of their own. The template has just been made inactive, hence the
    // flag that takes in inactive children.
    for (engine::UIWidget* widget : engine::Hierarchy::ComponentsInChildren<engine::UIWidget>(GetGameObject(), true)) {
        widget->SetDepth(widget->Depth() + depth);
    }
    if (auto* drag = background()->GetGameObject().GetComponent<engine::UIDragScrollView>()) {
        drag->SetEnabled(DragScrollFlag);
    }
}

bool TabObject::isEnableButton() const
{
    const AbstractPanel* owner = panel.Get();
    return owner && owner->IsEnableButtons() && valid;
}

void TabObject::Add(const std::string& label, std::function<void(bool)> act)
{
    // A label already in the strip keeps its tab and its first callback; the new act is dropped.
    if (!valid || objList.count(label) != 0) {
        return;
    }
    engine::GameObject* tab = child(tabPath);
    engine::GameObject* tabsRoot = child(tabsRootPath);
    if (!tab || !tabsRoot) {
        return;
    }
    engine::GameObject* copy = engine::SceneLoader::Clone(*tab, tabsRoot);
    if (!copy) {
        return;
    }
    // Named by its label, so that each tab of the strip can be found by its path.
    copy->SetName(label);
    // The copy is taken from the hidden template, so it has to be switched on itself.
    copy->SetActive(true);
    engine::UIToggle* toggle = copy->GetComponent<engine::UIToggle>();
    if (!toggle) {
        engine::DestroyImmediate(copy);
        return;
    }
    toggle->SetGroup(group);
    // Set before the callback is attached below, so the starting state is not reported to act. The
    // map is still empty for the first tab, which is why that one starts on.
    toggle->Set(objList.empty());
    engine::Ref<engine::UIToggle> held(toggle);
    // The handler holds a Ref instead of the bare pointer and looks the toggle up when it runs. An
    // empty act is allowed: the tab then switches without reporting.
    WidgetUtility::SetToggle(toggle, [held, act = std::move(act)] {
        if (engine::UIToggle* t = held.Get(); t && act) {
            act(t->Value());
        }
    });
    if (engine::UILabel* text = copy->GetComponentInChildren<engine::UILabel>(true)) {
        text->SetText(label);
    }
    if (auto* drag = copy->GetComponent<engine::UIDragScrollView>()) {
        drag->SetEnabled(DragScrollFlag);
    }
    objList.emplace(label, held);
    updateFlag = true;
}

// The label leaves objList first, so TabToggle no longer finds it and the label is free for a new
// Add. The handlers are cleared before the object is hidden and destroyed, so act hears nothing of
// the tab's end.
void TabObject::Remove(const std::string& label)
{
    auto it = objList.find(label);
    if (it == objList.end()) {
        return;
    }
    engine::UIToggle* toggle = it->second.Get();
    objList.erase(it);
    if (toggle) {
        toggle->OnChange.clear();
        toggle->GetGameObject().SetActive(false);
        engine::Destroy(&toggle->GetGameObject());
    }
}

void TabObject::Resize(int32_t value)
{
    if (engine::UISprite* strip = background()) {
        width = value;
        strip->SetWidth(value);
    }
}

// Stores the current frame with the key. A label not in the strip at this moment is ignored, and
// is not remembered for a tab added later.
void TabObject::EnableTab(const std::string& key)
{
    if (objList.count(key) != 0) {
        enableLater.emplace_back(key, engine::Time::FrameCount());
    }
}

engine::UIToggle* TabObject::TabToggle(const std::string& label) const
{
    auto it = objList.find(label);
    return it == objList.end() ? nullptr : it->second.Get();
}

std::vector<std::string> TabObject::Labels() const
{
    std::vector<std::string> labels;
    for (const auto& [label, toggle] : objList) {
        labels.push_back(label);
    }
    return labels;
}

// Places tab k at step / 2 - w / 2 + k * step, measured from the middle of the strip. With w = 600
// and three tabs, step is 200 and the centres are -200, 0 and 200; with five, step is 120 and they
// run from -240 to 240.
void TabObject::layout()
{
    const engine::UISprite* strip = background();
    if (!strip || objList.empty()) {
        return;
    }
    const int32_t w = strip->Width();
    const auto n = static_cast<int32_t>(objList.size());
    const int32_t tabWidth = n < 4 ? fewTabWidth : w / n;
    // One or two tabs still take thirds of the strip from the left, so a lone tab on a 600 strip
    // sits at -200, not in the middle. From four tabs on, the integer division drops the
    // remainder: 605 / 4 gives 151.
    const int32_t step = n < 4 ? static_cast<int32_t>(std::nearbyint(static_cast<double>(w) / 3.0)) : w / n;
    int32_t k = 0;
    for (const auto& [label, held] : objList) {
        if (engine::UIToggle* toggle = held.Get()) {
            engine::GameObject& tab = toggle->GetGameObject();
            tab.GetTransform().SetLocalPosition(
                {static_cast<float>(step) / 2.0f - static_cast<float>(w) / 2.0f + static_cast<float>(k * step), 0, 0});
            if (engine::UIWidget* widget = tab.GetComponent<engine::UIWidget>()) {
                widget->SetWidth(tabWidth);
            }
        }
        // Counted even when the toggle is gone, so its place stays empty and the tabs after it
        // keep theirs.
        ++k;
    }
}

void TabObject::Update()
{
    // Several tabs added in one frame share a single layout.
    if (updateFlag) {
        updateFlag = false;
        layout();
    }
    const int64_t frame = engine::Time::FrameCount();
    std::vector<std::string> due;
    for (auto it = enableLater.begin(); it != enableLater.end();) {
        // Strictly earlier frames only: a key queued in frame 10 waits through an Update of frame
        // 10 and is switched in frame 11.
        if (it->second < frame) {
            due.push_back(it->first);
            it = enableLater.erase(it);
        } else {
            ++it;
        }
    }
    // Switched after the queue has been walked, because Set can run a tab's act, and an act that
    // calls EnableTab would grow enableLater under the iterator. Each key is looked up again, as
    // an earlier act may have removed its tab.
    for (const std::string& key : due) {
        if (engine::UIToggle* toggle = TabToggle(key)) {
            toggle->Set(true);
        }
    }
}

void TabObject::OnDestroy()
{
    // Labels() returns a copy, which is needed because Remove erases from objList during the loop.
    for (const std::string& label : Labels()) {
        Remove(label);
    }
}

} // namespace kingdom
