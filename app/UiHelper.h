// UiHelper: what UI tests share: the scene's UI root from its template, the top panel, alert buttons by system text and taps by path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::testing {

class UiHelper {
public:
    // A UI root made from the template "Etc/UIRoot" (named "UI Root"); null without a resource
    // loader or template.
    static AbstractRoot* MakeRoot()
    {
        engine::GameObject* object = ResourceLoad::Etc("UIRoot");
        if (!object) {
            return nullptr;
        }
        object->SetName("UI Root");
        return object->GetComponent<AbstractRoot>();
    }

    // A bare root in place of the active scene's own "UI Root" objects (the title's, whose title
    // road opens alerts and panels of its own).
    static AbstractRoot* ReplaceSceneRoot()
    {
        std::vector<engine::GameObject*> sceneRoots;
        for (engine::GameObject* object : engine::Runtime::Current()->ActiveScene().Roots()) {
            if (object->Name() == "UI Root") {
                sceneRoots.push_back(object);
            }
        }
        for (engine::GameObject* object : sceneRoots) {
            engine::DestroyImmediate(object);
        }
        return MakeRoot();
    }

    // The top entry of the root's panel stack; null for an empty stack or no root.
    static engine::GameObject* TopPanel()
    {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root || root->PanelCount() == 0) {
            return nullptr;
        }
        return root->StackObjects().back();
    }

    // The topmost open alert of the stack; null when none is open.
    static AlertPanel* TopAlert()
    {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return nullptr;
        }
        auto alerts = root->FindPanels<AlertPanel>();
        for (auto it = alerts.rbegin(); it != alerts.rend(); ++it) {
            if (!(*it)->IsClosed()) {
                return *it;
            }
        }
        return nullptr;
    }

    // Taps the button of the top alert whose label shows the system text; false when there is
    // no such button or the tap was refused.
    static bool TapAlertButton(SystemText id)
    {
        AlertPanel* alert = TopAlert();
        const std::string text = SystemTextExt::GetText(id).value_or("");
        if (!alert || text.empty()) {
            return false;
        }
        for (int i = 0; i < AlertPanel::buttonMax; ++i) {
            engine::GameObject* slot = alert->ButtonSlot(i);
            auto* label = slot ? slot->GetComponentInChildren<engine::UILabel>(true) : nullptr;
            if (slot && slot->ActiveInHierarchy() && label && label->PlainText() == text) {
                return TapObject(*slot);
            }
        }
        return false;
    }

    // Drags the scroll view by pixels toward the end of its contents (negative: toward the start).
    static void ScrollBy(engine::UIScrollView& view, float pixels) { view.MoveRelative({0, pixels, 0}); }
    // A finger on the button at that path (refused under a mask or the loading overlay).
    static bool Tap(std::string_view path) { return engine::UIButton::Tap(path); }
    // The same on that very object (names of stacked copies repeat).
    static bool TapObject(engine::GameObject& object)
    {
        auto* button = object.GetComponent<engine::UIButton>();
        return button && !engine::UIButton::IsBlocked(object) && button->Click();
    }

    // The object's path from its scene root ("UI Root/Panel(Clone)/Buttons/Button1").
    static std::string PathOf(const engine::GameObject& object)
    {
        std::string path = object.Name();
        for (const engine::GameObject* p = object.Parent(); p; p = p->Parent()) {
            path = p->Name() + "/" + path;
        }
        return "/" + path;
    }
};

} // namespace kingdom::testing
