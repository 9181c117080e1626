// AbstractRoot: the UI root of a scene: finding it and opening alert dialogs under it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/AlertPanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AbstractRoot : public engine::Component {
public:
#define KINGDOM_ABSTRACT_ROOT_ALERT_TYPE(X) X(Small, 0) X(Normal, 1) X(Large, 2) X(Bigest, 3)
    KINGDOM_ENUM_IN_CLASS(AlertType, int32_t, KINGDOM_ABSTRACT_ROOT_ALERT_TYPE)
#undef KINGDOM_ABSTRACT_ROOT_ALERT_TYPE

    std::string_view TypeName() const override { return "AbstractRoot"; }

    // The scene's UI root: the cached one while it lives, else the root on the scene object named
    // "UI Root", else on "UI Root (2D)"; null when there is none.
    static AbstractRoot* Find();

    // Opens an alert under the root and returns its scene object; null without buttons.
    engine::GameObject* AddAlertPanel(AlertType type, std::string messageText,
                                      std::vector<AlertPanel::ButtonParam> buttonParams,
                                      std::optional<std::string> titleText, bool kinsoku);
    engine::GameObject* AddAlertPanel(AlertType type, std::string messageText, AlertPanel::ButtonParam buttonParam,
                                      std::optional<std::string> titleText, bool kinsoku);

    // The template an alert of that type and title uses.
    static std::string AlertTemplatePath(AlertType type, bool hasTitle);

private:
    static inline engine::Ref<AbstractRoot> instanceSingleton;
};

} // namespace kingdom
