// CommonInputPanel: a one-line text input with up to two buttons, each closing the dialog only when its test accepts the text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIButton;
class UIGrid;
class UIInput;
class UILabel;
} // namespace engine

namespace kingdom {

class CommonInputPanel : public AbstractPanel {
public:
    // A button's label, and the test that takes the text and answers whether the dialog may close.
    using ButtonParam = std::pair<std::string, std::function<bool(const std::string&)>>;
    // The corrected text and the warning to show (empty for none); none leaves the text as it is.
    using InputTextCheck = std::function<std::optional<std::pair<std::string, std::string>>(const std::string&)>;

    std::string_view TypeName() const override { return "CommonInputPanel"; }
    // Fields: {"MessageLabel", "InputField", "Grid", "LeftButton", "RightButton", "WarningLabel"}:
    // paths from the panel's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(const std::string& message, const std::string& defaultValue, InputTextCheck inputTextCheck,
                    std::vector<ButtonParam> buttons);
    void leftButtonClick();
    void rightButtonClick();
    // The right button takes presses only while the field holds text.
    void checkInputField();
    void checkSubmitInputField();

private:
    template <class T>
    T* widget(const std::string& path) const;
    void pressButton(size_t n);

    std::string messagePath, inputPath, gridPath, leftPath, rightPath, warningPath;
    std::vector<ButtonParam> buttonParams;
    std::string defaultString;
    InputTextCheck inputTextCheck;
};

} // namespace kingdom
