// MigrantPasswordIssueConfirmPanel: spends one passport to register a character on the server and shows the share code it was issued.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/ItemData.h"
#include "server/features/MigrantCharacter.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;
class MigrantData;

// Fields: those of AbstractPanel and "ConfirmObject", "FinishedObject", "MessageLabel",
// "WarningLabel", "IssueButton", "ShopButton", "CodeLabel" (paths); the passport's ItemInfoDrawer
// sits on the panel's own object.
class MigrantPasswordIssueConfirmPanel : public AbstractPanel {
public:
    static constexpr uint32_t PassportItemId = 4750;

    using FinishedDelegate = std::function<void()>;

    std::string_view TypeName() const override { return "MigrantPasswordIssueConfirmPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // md: the registered migrants the issue list learned (for the same-name warning).
    void Initialize(std::shared_ptr<MigrantData> md, const MigrantCharacter* mc, FinishedDelegate finishedDelegate,
                    CloseDelegate closeDelegate);
    void reflesh();
    void IssueButtonClick();
    void ShopButtonClick();
    void CopyButtonClick();
    void CloseButtonClick() override;
    void successMigrant();
    void errorMigrant();
    void shopClosed();

    bool isFinished() const { return requestCharacter.has_value(); }
    bool isHavePassport() const { return passport.IsExist() && passport.Count() > 0; }
    std::optional<std::string> code() const { return requestCharacter ? requestCharacter->Code() : std::nullopt; }
    const ItemData& Passport() const { return passport; }
    const std::shared_ptr<MigrantData>& Request() const { return request; }
    engine::GameObject* ConfirmObject() const { return child(confirmObjectPath); }
    engine::GameObject* FinishedObject() const { return child(finishedObjectPath); }
    engine::GameObject* IssueButton() const { return child(issueButtonPath); }
    engine::GameObject* ShopButton() const { return child(shopButtonPath); }
    engine::UILabel* MessageLabel() const { return label(messageLabelPath); }
    engine::UILabel* WarningLabel() const { return label(warningLabelPath); }
    engine::UILabel* CodeLabel() const { return label(codeLabelPath); }

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    // A migrant of the same full name is among the registered ones.
    bool isSameNameRegistered() const;

    std::string confirmObjectPath;
    std::string finishedObjectPath;
    std::string messageLabelPath;
    std::string warningLabelPath;
    std::string issueButtonPath;
    std::string shopButtonPath;
    std::string codeLabelPath;
    FinishedDelegate finishedDelegate;
    std::shared_ptr<MigrantData> migrantData;
    std::optional<MigrantCharacter> character;
    std::shared_ptr<MigrantData> request;
    std::optional<MigrantCharacter> requestCharacter;
    ItemData passport;
};

} // namespace kingdom
