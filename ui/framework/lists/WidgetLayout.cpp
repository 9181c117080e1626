// WidgetLayout::ViewModel: binding handlers by name.
#include "ui/framework/lists/WidgetLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIToggle.h"

namespace kingdom::WidgetLayout {

namespace {

template <class W>
W* rename(W* widget, const std::string& name)
{
    if (widget && !name.empty()) {
        widget->GetGameObject().SetName(name);
    }
    return widget;
}

} // namespace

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
