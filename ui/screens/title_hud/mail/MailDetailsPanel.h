// MailDetailsPanel: one mail of the gift box in full, with reply and delete.
#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class MailPanel;

// Fields: those of AbstractPanel and {"SubjectLabel", "DateLabel", "BodyLabel": "<path>"}. The
// mail is the gift box's CurrentMail.
class MailDetailsPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "MailDetailsPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(MailPanel* parentPanel, CloseDelegate closeDelegate);
    void ReplyButtonClick();
    void DeleteButtonClick();
    void deleteMailButtonClick();

    // The text broken at spaces so that no line is wider than width, a unit counting half the font
    // size; a word wider than a line stays whole on its own line.
    static std::string WordWrap(const std::string& text, int width, int fontSize);

private:
    engine::UILabel* label(const std::string& path) const;

    std::string subjectPath;
    std::string datePath;
    std::string bodyPath;
    engine::Ref<MailPanel> parentPanel;
};

} // namespace kingdom
