// MailInputPanel: writing a mail to the support desk or an ally, with one held item named as attachment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIInput;
class UIPopupList;
} // namespace engine

namespace kingdom {

class AllianceManager;
class MailPanel;

// Fields: those of AbstractPanel and {"PopupListTo", "PopupListAttach": "<path>"}; the input
// fields are the children "SubjectInputField" and "BodyInputField", the alliance holder the
// AllianceManager on the panel's object.
class MailInputPanel : public AbstractPanel {
public:
    // The support desk's name as the server knows it.
    static constexpr std::string_view supportName = "サポート";
    static constexpr int32_t limitSubject = 64;
    static constexpr int32_t limitBody = 500;

    std::string_view TypeName() const override { return "MailInputPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(MailPanel* panel, std::optional<std::string> to);
    void remakeAllianceList(const std::optional<std::string>& to);
    void SendButtonClick();
    void CancelButtonClick();
    void sendSureYesButtonClick();
    void addAlertOKPanel(const std::string& message);
    void Close() override;

    const std::vector<std::string>& ToList() const { return toList; }
    const std::string& NotEmptyMark() const { return notEmptyMark; }
    engine::UIInput* SubjectField() const { return subjectField.Get(); }
    engine::UIInput* BodyField() const { return bodyField.Get(); }
    engine::UIPopupList* PopupListTo() const;
    engine::UIPopupList* PopupListAttach() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::string popupToPath;
    std::string popupAttachPath;
    engine::Ref<MailPanel> mailPanel;
    engine::Ref<engine::UIInput> subjectField;
    engine::Ref<engine::UIInput> bodyField;
    engine::Ref<AllianceManager> allianceMng;
    std::string inputTo;
    std::string inputSubject;
    std::string inputBody;
    std::optional<std::string> inputAttach;
    std::vector<std::string> toList;
    std::string notEmptyMark;
    bool activated = false;
};

} // namespace kingdom
