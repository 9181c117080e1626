// MailListCell: one row of the gift box: subject, sender, date line and the attachment and unread marks.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/screens/title_hud/mail/MailPanel.h"

namespace kingdom {

class MailData;

// Fields: {"SubjectLabel", "SenderLabel", "LimitDateLabel", "AttachmentMark", "UnreadMark",
// "nodeButton": "<path>"} (paths from the cell's object).
class MailListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "MailListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(MailPanel* parentPanel, std::shared_ptr<MailData> mail, MailPanel::ListType t);
    void RefleshUnreadMark();
    void OnClick() override;
    const std::shared_ptr<MailData>& Mail() const { return mail; }

private:
    engine::GameObject* child(const std::string& path) const;

    std::string subjectPath;
    std::string senderPath;
    std::string limitDatePath;
    std::string attachmentMarkPath;
    std::string unreadMarkPath;
    std::string nodeButtonPath;
    engine::Ref<MailPanel> parentPanel;
    std::shared_ptr<MailData> mail;
};

} // namespace kingdom
