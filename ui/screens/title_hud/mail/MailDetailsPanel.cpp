// MailDetailsPanel: the subject, date and body of the current mail; reply and the delete confirmation.
#include "ui/screens/title_hud/mail/MailDetailsPanel.h"

#include <algorithm>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "core/util/Utf16.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/mail/MailData.h"
#include "ui/screens/title_hud/mail/MailPanel.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"

namespace kingdom {

// Shows the gift box's current mail and offers reply and delete. Initialize takes the mail from
// the MailPanel it is given and fills the three labels found through the configured paths; a label
// that is missing is passed over. Button clicks arrive by name in HandleMessage. Reply and a
// confirmed delete are handed back to the MailPanel, which works on its own current mail, and the
// panel then closes itself.
void MailDetailsPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "SubjectLabel", subjectPath);
    engine::Fields::Read(fields, "DateLabel", datePath);
    engine::Fields::Read(fields, "BodyLabel", bodyPath);
}

bool MailDetailsPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MailDetailsPanel> table{
        {"ReplyButtonClick", [](MailDetailsPanel& p, const std::any&) { p.ReplyButtonClick(); }},
        {"DeleteButtonClick", [](MailDetailsPanel& p, const std::any&) { p.DeleteButtonClick(); }},
        {"deleteMailButtonClick", [](MailDetailsPanel& p, const std::any&) { p.deleteMailButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path, a missing child and a child without a UILabel give nullptr alike, so callers test
// the result before use.
engine::UILabel* MailDetailsPanel::label(const std::string& path) const
{
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<engine::UILabel>() : nullptr;
}

// Works greedily, one word at a time. With fontSize 20 a unit is 10; at width 40, "a bb" needs 10
// + 10 + 20 = 40 and stays on one line, while "aa bb" needs 50 and breaks before "bb". The space
// at a break is replaced by the newline, and the text's own newlines are kept.
std::string MailDetailsPanel::WordWrap(const std::string& text, int width, int fontSize)
{
    // At least 1, because a font size of 0 or 1 would halve to 0 and no line would ever count as
    // too wide.
    const int64_t unit = std::max(fontSize / 2, 1);
    std::string out;
    bool firstLine = true;
    for (std::string_view line : StringExt::Split(text, '\n')) {
        if (!firstLine) {
            out += '\n';
        }
        firstLine = false;
        int64_t used = 0;
        bool firstWord = true;
        for (std::string_view word : StringExt::Split(line, ' ')) {
            const int64_t w = static_cast<int64_t>(Utf16::Length(word)) * unit;
            // The test on used keeps a break from being made while the line still has no width, as
            // after an empty first word.
            if (!firstWord && used > 0 && used + unit + w > width) {
                out += '\n';
                used = 0;
            } else if (!firstWord) {
                out += ' ';
                used += unit;
            }
            firstWord = false;
            out += word;
            used += w;
        }
    }
    return out;
}

void MailDetailsPanel::Initialize(MailPanel* panel, CloseDelegate closeDelegate)
{
    addCommonParts(SystemTextExt::GetText(SystemText::TitleMessageDetails), true, true);
    initialize();
    parentPanel = panel;
    SetCloseDelegate(std::move(closeDelegate));
    const std::shared_ptr<MailData> mail = panel ? panel->CurrentMail() : nullptr;
    // Without a mail the panel still opens with its title and common parts, and the labels keep
    // the text they had.
    if (!mail) {
        return;
    }
    if (engine::UILabel* subject = label(subjectPath)) {
        subject->SetText(mail->Subject().value_or(""));
    }
    if (engine::UILabel* date = label(datePath)) {
        const SystemText id = panel->ListId() == MailPanel::ListType::ReceivingHistory ? SystemText::ReceivingDate
                                                                                       : SystemText::RealDateFormat;
        const GameSystem* system = GameSystem::Instance();
        // The converted date needs the GameSystem; without one the mail's own date string is shown
        // unchanged.
        const std::string shown = system ? system->ChangeFormatDateStringJST2EST(mail->Date(), false) : mail->Date();
        date->SetText(StringExt::FormatText(SystemTextExt::GetText(id).value_or(""), {shown}));
    }
    if (engine::UILabel* body = label(bodyPath)) {
        // Read before the text is set and put back afterwards, so the label ends with the width
        // its text was wrapped for.
        const int width = body->Width();
        const std::string text = mail->Body().value_or("");
        body->SetText(LanguageSettings::IsEnglish() ? WordWrap(text, width, body->FontSize())
                                                    : GetKinsokuText(body, text).value_or(""));
        body->SetWidth(width);
    }
}

// The MailPanel decides whether a reply is possible, and may open nothing; this panel closes in
// either case.
void MailDetailsPanel::ReplyButtonClick()
{
    playSE("se_ok");
    if (MailPanel* panel = parentPanel.Get()) {
        panel->OnReplyDetailsPanel();
    }
    Close();
}

// Deletes nothing itself. The Yes button carries the name of deleteMailButtonClick, which comes
// back through HandleMessage; No carries an empty name.
void MailDetailsPanel::DeleteButtonClick()
{
    playSE("se_ok");
    OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::GetText(SystemText::MailDeleteConfirm).value_or(""),
                      &GetGameObject(), {{SystemText::No, ""}, {SystemText::Yes, "deleteMailButtonClick"}});
}

void MailDetailsPanel::deleteMailButtonClick()
{
    playSE("se_ok");
    if (MailPanel* panel = parentPanel.Get()) {
        panel->deleteMail();
    }
    Close();
}

engine::GameObject* AbstractRoot::AddMailDetailsPanel(MailPanel* parentpanel, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<MailDetailsPanel>("MailDetailsPanel", parentpanel, std::move(closeDelegate));
}

} // namespace kingdom
