// CommonInputPanel: the field, its check and the two buttons; the root's opener.
#include "ui/screens/title_hud/dialogs/CommonInputPanel.h"

#include <nlohmann/json.hpp>

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Finds the dialog's widgets by the paths read from its fields and wires them to the caller's
// functions. Editing refreshes the right button, submitting runs the caller's text check, and a
// click runs that button's own test, which decides whether the dialog closes. ReadFields must come
// before Initialize, because an empty path finds no widget and a missing widget ends the set-up.
// Widgets are looked up again at each use, so no pointers to them are kept.
void CommonInputPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messagePath);
    engine::Fields::Read(fields, "InputField", inputPath);
    engine::Fields::Read(fields, "Grid", gridPath);
    engine::Fields::Read(fields, "LeftButton", leftPath);
    engine::Fields::Read(fields, "RightButton", rightPath);
    engine::Fields::Read(fields, "WarningLabel", warningPath);
}

// An empty path, a missing child and a missing component all give null, so callers need a single
// test.
template <class T>
T* CommonInputPanel::widget(const std::string& path) const
{
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

void CommonInputPanel::Initialize(const std::string& message, const std::string& defaultValue,
                                  InputTextCheck check, std::vector<ButtonParam> buttons)
{
    initialize();
    engine::UILabel* messageLabel = widget<engine::UILabel>(messagePath);
    engine::UIInput* input = widget<engine::UIInput>(inputPath);
    engine::UIGrid* grid = widget<engine::UIGrid>(gridPath);
    engine::UIButton* left = widget<engine::UIButton>(leftPath);
    engine::UIButton* right = widget<engine::UIButton>(rightPath);
    engine::UILabel* warning = widget<engine::UILabel>(warningPath);
    // All six widgets are required. If one is missing, the dialog takes the close click before the
    // caller's buttons and check are stored.
    if (!messageLabel || !input || !grid || !left || !right || !warning) {
        CloseButtonClick();
        return;
    }
    buttonParams = std::move(buttons);
    defaultString = defaultValue;
    messageLabel->SetText(message);
    input->SetValue(defaultValue);
    inputTextCheck = std::move(check);
    // The handlers hold a Ref instead of this, so one that fires after the panel is gone does
    // nothing.
    engine::Ref<CommonInputPanel> self(this);
    auto bind = [self](void (CommonInputPanel::*handler)()) {
        return engine::WidgetHandler([self, handler] {
            if (CommonInputPanel* panel = self.Get()) {
                (panel->*handler)();
            }
        });
    };
    // Assigning a whole list replaces earlier handlers, so a second Initialize does not make them
    // run twice.
    input->OnChange = {bind(&CommonInputPanel::checkInputField)};
    input->OnSubmit = {bind(&CommonInputPanel::checkSubmitInputField)};
    warning->SetText("");
    left->OnClick = {bind(&CommonInputPanel::leftButtonClick)};
    right->OnClick = {bind(&CommonInputPanel::rightButtonClick)};
    // The right button takes the second pair, the left one the first.
    for (auto [button, n] : {std::pair{right, size_t{1}}, std::pair{left, size_t{0}}}) {
        // With one pair, 1 < 1 hides the right button and 0 < 1 shows the left; with no pairs both
        // are hidden.
        const bool shown = n < buttonParams.size();
        button->GetGameObject().SetActive(shown);
        if (shown) {
            if (auto* label = button->GetGameObject().GetComponentInChildren<engine::UILabel>(true)) {
                label->SetText(buttonParams[n].first);
            }
        }
    }
    grid->SetEnabled(true);
    grid->Reposition();
    // Brings the right button in line with the default text: an empty default leaves it disabled
    // until something is entered.
    checkInputField();
}

// Works on an empty field too, since the text only switches the right button.
void CommonInputPanel::leftButtonClick()
{
    if (isEnableButtons() && !buttonParams.empty()) {
        pressButton(0);
    }
}

void CommonInputPanel::rightButtonClick()
{
    if (buttonParams.size() >= 2) {
        pressButton(1);
    }
}

void CommonInputPanel::pressButton(size_t n)
{
    if (!isEnableButtons() || n >= buttonParams.size()) {
        return;
    }
    const engine::UIInput* input = widget<engine::UIInput>(inputPath);
    // A copy keeps the function alive while it runs, even if the caller's code changes
    // buttonParams meanwhile.
    const std::function<bool(const std::string&)> test = buttonParams[n].second;
    // A false answer, or a pair without a test, leaves the dialog open.
    if (input && test && test(input->Value())) {
        Close();
    }
}

void CommonInputPanel::checkInputField()
{
    const engine::UIInput* input = widget<engine::UIInput>(inputPath);
    WidgetUtility::ButtonSetEnabled(widget<engine::UIButton>(rightPath), input && !input->Value().empty());
}

// The caller's check runs only on submit; pressButton gives its test the text as it stands.
void CommonInputPanel::checkSubmitInputField()
{
    engine::UIInput* input = widget<engine::UIInput>(inputPath);
    if (inputTextCheck && input) {
        // A result of {"Ann", ""} puts Ann in the field and clears the warning, while no result
        // leaves both the text and an earlier warning in place.
        if (std::optional<std::pair<std::string, std::string>> checked = inputTextCheck(input->Value())) {
            input->SetValue(checked->first);
            if (engine::UILabel* warning = widget<engine::UILabel>(warningPath)) {
                warning->SetText(checked->second);
                warning->SetColor(AbstractRoot::WarningTextColor);
            }
        }
    }
    // The correction may have emptied or filled the field, so the right button is judged again.
    checkInputField();
}

engine::GameObject* AbstractRoot::AddCommonInputPanel(const std::string& message, const std::string& defaultValue,
                                                      CommonInputPanel::InputTextCheck inputTextCheck,
                                                      std::vector<CommonInputPanel::ButtonParam> buttons)
{
    return AddPlainPanel<CommonInputPanel>("Common/CommonInputPanel", message, defaultValue, std::move(inputTextCheck),
                                           std::move(buttons));
}

} // namespace kingdom
