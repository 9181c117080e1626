// MailListCell: filling a row from its mail and the tab, and opening the mail on a tap.
#include "ui/screens/title_hud/mail/MailListCell.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/mail/MailData.h"

namespace kingdom {

namespace {

// Fills one row of the mail list and opens its mail on a tap. MailPanel calls Initialize for a row
// with a mail, or with null for an index outside the list, and the row then shows or hides all its
// children. The kind of list decides what the date line says. A tap goes back to
// MailPanel::ViewMail with the mail kept here.
std::string displayDate(const std::string& date)
{
    const GameSystem* system = GameSystem::Instance();
    return system ? system->ChangeFormatDateStringJST2EST(date, false) : date;
}

std::string formatDate(SystemText id, const std::string& date)
{
    return StringExt::FormatText(SystemTextExt::GetText(id).value_or(""), {displayDate(date)});
}

} // namespace

void MailListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "SubjectLabel", subjectPath);
    engine::Fields::Read(fields, "SenderLabel", senderPath);
    engine::Fields::Read(fields, "LimitDateLabel", limitDatePath);
    engine::Fields::Read(fields, "AttachmentMark", attachmentMarkPath);
    engine::Fields::Read(fields, "UnreadMark", unreadMarkPath);
    engine::Fields::Read(fields, "nodeButton", nodeButtonPath);
}

engine::GameObject* MailListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// May run again on the same row with another mail, so it sets each part anew instead of relying on
// what was there.
void MailListCell::Initialize(MailPanel* panel, std::shared_ptr<MailData> shown, MailPanel::ListType t)
{
    parentPanel = panel;
    mail = std::move(shown);
    engine::GameObject* subjectObject = child(subjectPath);
    engine::GameObject* limitObject = child(limitDatePath);
    engine::UILabel* subject = subjectObject ? subjectObject->GetComponent<engine::UILabel>() : nullptr;
    engine::UILabel* limit = limitObject ? limitObject->GetComponent<engine::UILabel>() : nullptr;
    engine::GameObject* attachment = child(attachmentMarkPath);
    engine::GameObject* unread = child(unreadMarkPath);
    engine::GameObject* buttonObject = child(nodeButtonPath);
    engine::UIButton* button = buttonObject ? buttonObject->GetComponent<engine::UIButton>() : nullptr;
    // The sender label is not required. If any other part or the mail is missing, the whole row is
    // hidden, not shown half filled.
    const bool complete = subject && limit && attachment && unread && button && mail;
    // This has to come before the marks are set: it switches every child on, and the attachment
    // and unread marks are then switched off again where they do not apply.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(complete);
    }
    if (!complete) {
        return;
    }
    subject->SetText(mail->Subject().value_or(""));
    if (engine::GameObject* senderObject = child(senderPath)) {
        if (engine::UILabel* sender = senderObject->GetComponent<engine::UILabel>()) {
            sender->SetText(mail->Sender().value_or(""));
        }
    }
    // The history shows the mail's date in the default colour. Other lists show the limit date in
    // the warning colour, or nothing if the mail has no limit. The "[-]" ends the colour begun by
    // the prefix.
    if (t == MailPanel::ListType::ReceivingHistory) {
        limit->SetText(std::string(AbstractRoot::DefaultTextColorHex) + formatDate(SystemText::ReceivingDate, mail->Date()) +
                       "[-]");
    } else if (!mail->IsEmptyLimit()) {
        limit->SetText(std::string(AbstractRoot::WarningTextColorHex) +
                       formatDate(SystemText::LimitedEventRankingHoldingPeriod, mail->LimitDate()) + "[-]");
    } else {
        limit->SetText("");
    }
    attachment->SetActive(mail->IsGift());
    engine::Ref<MailListCell> self(this);
    // Assigned, not appended, so a row that is filled again keeps a single handler. The handler
    // looks the cell up at the tap and does nothing if it is gone.
    button->OnClick = {engine::WidgetHandler([self] {
        if (MailListCell* cell = self.Get()) {
            cell->OnClick();
        }
    })};
    RefleshUnreadMark();
}

// The mark is shown for a mail that is within its limit and not yet read; with no mail it is off.
void MailListCell::RefleshUnreadMark()
{
    if (engine::GameObject* unread = child(unreadMarkPath)) {
        unread->SetActive(mail && mail->IsEnableLimit() && !mail->ReadedFlag());
    }
}

void MailListCell::OnClick()
{
    MailPanel* panel = parentPanel.Get();
    if (!panel) {
        return;
    }
    AbstractListCell::OnClick();
    // The flag is needed for the call but not used afterwards: with bulk false, viewMail saves the
    // player's data itself.
    bool isSavePc = false;
    panel->ViewMail(mail, false, isSavePc);
}

} // namespace kingdom
