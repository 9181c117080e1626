// UIScrollBar: the references to its two widgets.
#include "platform/widgets/UIScrollBar.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIWidget.h"

namespace engine {

namespace {

// Turns paths from the fields into widget references on demand. Reading fields stores only the
// paths; the first getter call finds the widget and keeps it in the reference, which later calls
// return.
UIWidget* resolve(const GameObject& from, Ref<UIWidget>& ref, const std::string& path)
{
    // A failed lookup leaves the reference empty, so the next call tries again.
    if (!ref && !path.empty()) {
        if (GameObject* o = from.FindChild(path)) {
            ref = o->GetComponent<UIWidget>();
        }
    }
    return ref.Get();
}

} // namespace

void UIScrollBar::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "foreground", foregroundPath);
    Fields::Read(fields, "background", backgroundPath);
    Fields::Read(fields, "value", value);
}

UIWidget* UIScrollBar::ForegroundWidget() const
{
    // The getter is const but fills the reference as a cache, hence the cast.
    return resolve(GetGameObject(), const_cast<UIScrollBar*>(this)->foreground, foregroundPath);
}

UIWidget* UIScrollBar::BackgroundWidget() const
{
    return resolve(GetGameObject(), const_cast<UIScrollBar*>(this)->background, backgroundPath);
}

void UIScrollBar::SetForegroundWidget(UIWidget* widget)
{
    foreground = widget;
    // Without clearing the path, setting null would be undone by the next getter call, which would
    // look the old widget up again.
    foregroundPath.clear();
}

void UIScrollBar::SetBackgroundWidget(UIWidget* widget)
{
    background = widget;
    backgroundPath.clear();
}

} // namespace engine
