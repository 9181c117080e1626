// RegisterWidgetComponents: one registration per widget and tween type.
#include "platform/widgets/WidgetComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Camera.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenColor.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/BoxCollider2D.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIToggledObjects.h"
#include "platform/widgets/UIWidget.h"

namespace engine {

// Ties the type names used in scene data to the C++ classes they stand for, so that a component
// can be made from its name. Each line pairs one class with one text, and the registry is the only
// thing changed. A new component type needs its own line here before scene data can name it
// through this function.
void RegisterWidgetComponents()
{
    // The base class is registered in its own right, so scene data can hold a plain widget with
    // just a depth, colour and size.
    ComponentRegistry::Register<UIWidget>("UIWidget");
    ComponentRegistry::Register<UICamera>("UICamera");
    ComponentRegistry::Register<UISprite>("UISprite");
    ComponentRegistry::Register<UILabel>("UILabel");
    ComponentRegistry::Register<UIInput>("UIInput");
    ComponentRegistry::Register<UIButton>("UIButton");
    // UIToggle::Set looks for a UIToggledObjects on the same object, so scenes that show and hide
    // objects with a toggle need both names registered.
    ComponentRegistry::Register<UIToggle>("UIToggle");
    ComponentRegistry::Register<UIGrid>("UIGrid");
    // The text is what scene data must spell, so renaming a class must leave its text as it is, or
    // existing data no longer matches.
    ComponentRegistry::Register<TweenColor>("TweenColor");
    ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
    ComponentRegistry::Register<TweenScale>("TweenScale");
    ComponentRegistry::Register<TweenPosition>("TweenPosition");
    ComponentRegistry::Register<UIPanel>("UIPanel");
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<UISlider>("UISlider");
    ComponentRegistry::Register<UIScrollView>("UIScrollView");
    ComponentRegistry::Register<UIScrollBar>("UIScrollBar");
    ComponentRegistry::Register<UIPopupList>("UIPopupList");
    ComponentRegistry::Register<UITexture>("UITexture");
    ComponentRegistry::Register<UITable>("UITable");
    // BoxCollider and BoxCollider2D are separate types with separate names; data written for one
    // does not produce the other.
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<UIToggledObjects>("UIToggledObjects");
    // The camera comes from the engine folder rather than the widgets, but is registered here with
    // them.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<UIDragScrollView>("UIDragScrollView");
    ComponentRegistry::Register<UICenterOnChild>("UICenterOnChild");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
}

} // namespace engine
