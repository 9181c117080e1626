// MigrantPasswordInputPanel: the share-code input that looks a migrant up on the server and shows it for taking in.
#pragma once

#include <memory>
#include <string>

#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UIInput;
class UILabel;
} // namespace engine

namespace kingdom {

class MigrantData;

// Fields: those of AbstractPanel and "WarningLabel", "PasswordInputField", "DecisionButton" (paths).
class MigrantPasswordInputPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "MigrantPasswordInputPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    // Input only with more than one free travellers' home.
    void reflesh();
    void DecisionButtonClick();
    // Looks the code up unless a lookup is held.
    void startViewOne(const std::string& pass);
    void successViewOne();
    void errorViewOne();
    void registrationSuccess();

    bool IsCanPasswordInput() const { return isCanPasswordInput; }
    const std::shared_ptr<MigrantData>& Lookup() const { return migrantData; }
    engine::UILabel* WarningLabel() const;
    engine::UIInput* PasswordInputField() const;
    engine::GameObject* DecisionButton() const { return child(decisionButtonPath); }

private:
    engine::GameObject* child(const std::string& path) const;
    void passwordError(const char* handler);

    std::string warningLabelPath;
    std::string passwordInputFieldPath;
    std::string decisionButtonPath;
    bool isCanPasswordInput = false;
    std::shared_ptr<MigrantData> migrantData;
};

} // namespace kingdom
