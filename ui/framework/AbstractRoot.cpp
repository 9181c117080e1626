// AbstractRoot: the root lookup and the alert opener.
#include "ui/framework/AbstractRoot.h"

#include "platform/engine/GameObject.h"

namespace kingdom {

// Finds the scene's UI root and builds alert dialogs as child objects under it. The root found is
// kept in a static reference shared by all callers; a failed search stores nothing, so the next
// call searches again. Opening an alert picks a template name, creates the object, adds the panel
// and hands it the texts and buttons.
AbstractRoot* AbstractRoot::Find()
{
    if (AbstractRoot* cached = instanceSingleton.Get()) {
        return cached;
    }
    // The order is the priority. An object with the right name but no root component does not end
    // the search.
    for (std::string_view name : {std::string_view("UI Root"), std::string_view("UI Root (2D)")}) {
        if (engine::GameObject* object = engine::GameObject::Find(name)) {
            if (auto* root = object->GetComponent<AbstractRoot>()) {
                instanceSingleton = root;
                return root;
            }
        }
    }
    return nullptr;
}

// The title matters for every type but Bigest: Large without a title gives
// "Alert/NonTitleAlertPanel", the same as Small.
std::string AbstractRoot::AlertTemplatePath(AlertType type, bool hasTitle)
{
    if (type == AlertType::Bigest) {
        return "Alert/BigestAlertPanel";
    }
    return hasTitle ? "Alert/NormalAlertPanel" : "Alert/NonTitleAlertPanel";
}

engine::GameObject* AbstractRoot::AddAlertPanel(AlertType type, std::string messageText,
                                                std::vector<AlertPanel::ButtonParam> buttonParams,
                                                std::optional<std::string> titleText, bool kinsoku)
{
    // Refused before anything is created, so no panel exists and no world pause begins.
    if (buttonParams.empty()) {
        return nullptr;
    }
    // The dialog is built here as an object named after its template; the templates themselves
    // and the panel stack come with the UI framework.
    const std::string path = AlertTemplatePath(type, titleText.has_value());
    // Keeps what follows the last slash: "Alert/BigestAlertPanel" becomes
    // "BigestAlertPanel(Clone)".
    const std::string name = path.substr(path.rfind('/') + 1) + "(Clone)";
    engine::GameObject* object = engine::GameObject::Create(name, &GetGameObject());
    auto* panel = object->AddComponent<AlertPanel>();
    panel->SetAlertTypeValue(static_cast<int32_t>(type));
    // Moves the title away, so the template had to be chosen before this call.
    panel->Initialize(std::move(messageText), std::move(buttonParams), std::move(titleText), kinsoku);
    return object;
}

// Wraps the single button in a list and forwards to the overload above.
engine::GameObject* AbstractRoot::AddAlertPanel(AlertType type, std::string messageText,
                                                AlertPanel::ButtonParam buttonParam,
                                                std::optional<std::string> titleText, bool kinsoku)
{
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.push_back(std::move(buttonParam));
    return AddAlertPanel(type, std::move(messageText), std::move(buttons), std::move(titleText), kinsoku);
}

} // namespace kingdom
