// RegisterWidgetComponents: one registration per widget and tween type.
#include "platform/widgets/WidgetComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/tween/TweenColor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIWidget.h"

namespace engine {

void RegisterWidgetComponents()
{
    ComponentRegistry::Register<UIWidget>("UIWidget");
    ComponentRegistry::Register<UISprite>("UISprite");
    ComponentRegistry::Register<UILabel>("UILabel");
    ComponentRegistry::Register<UIButton>("UIButton");
    ComponentRegistry::Register<UIToggle>("UIToggle");
    ComponentRegistry::Register<UIGrid>("UIGrid");
    ComponentRegistry::Register<TweenColor>("TweenColor");
}

} // namespace engine
