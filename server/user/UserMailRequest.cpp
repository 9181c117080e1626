// UserMailRequest: the mailbox commands' parameters and answers.
#include "server/user/UserMailRequest.h"

#include <algorithm>

#include "core/util/EnumUtility.h"
#include "core/util/IntegerText.h"
#include "server/http/AnswerRows.h"
#include "server/user/UserRowFields.h"
#include "ui/screens/title_hud/mail/MailData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

RequestParams mailRequestCommandParams(UserMailRequest::Command command)
{
    // The skip parameters are the base of each mailbox command, and the command goes on top of
    // them as its enum name. Renaming a member of Command therefore changes what is sent.
    RequestParams params = WorldData::MakeSkipParam();
    params[std::string(UserMailRequest::keyMailCmd)] = std::string(EnumUtility::GetName(command));
    return params;
}

RequestParams topParams(UserMailRequest::Command command, uint32_t top)
{
    RequestParams params = mailRequestCommandParams(command);
    // 0 means that there is no mail to count from, so the key is left out instead of being sent as
    // "0".
    if (top != 0) {
        params["mail_top"] = std::to_string(top);
    }
    return params;
}

RequestParams readParams(uint32_t msgId, bool isDelete)
{
    RequestParams params = WorldData::MakeSkipParam();
    params["mail_id"] = std::to_string(msgId);
    // One function serves both commands because they differ only in this name; the mail is named
    // by "mail_id" in either case.
    params[std::string(UserMailRequest::keyMailCmd)] =
        std::string(EnumUtility::GetName(isDelete ? UserMailRequest::Command::Delete : UserMailRequest::Command::Read));
    return params;
}

RequestParams sendParams(const std::string& to, const std::string& subject, const std::string& body, uint32_t itemId,
                         uint32_t count, ArticleType kind)
{
    RequestParams params = mailRequestCommandParams(UserMailRequest::Command::Send);
    params["mail_to"] = to;
    // The line marks travel as the two characters '\' 'n', not as line breaks.
    params["mail_msg"] = WorldData::MyAccountName().value_or("") + "\\n" + subject + "\\n" + body + "\\n";
    params["mail_item"] = std::to_string(itemId);
    params["mail_count"] = std::to_string(count);
    params["attach_type"] = std::string(EnumUtility::GetName(kind));
    return params;
}

// An ArticleType given by member name only.
std::optional<ArticleType> articleByName(std::string_view name)
{
    // The name has to match exactly. A number given as text is not accepted as a member's value.
    for (const EnumItem& entry : EnumUtility::Items<ArticleType>()) {
        if (entry.name == name) {
            return static_cast<ArticleType>(entry.value);
        }
    }
    return std::nullopt;
}

std::string firstDate(const engine::JsonValue& row)
{
    // The first key with a text that is not empty wins: an empty "date" with a filled
    // "modify_date" gives the latter. With none of the three the result is an empty text, and the
    // mail is still made.
    for (std::string_view key : {"date", "modify_date", "create_date"}) {
        std::optional<std::string> text = engine::Json::GetString(row, key);
        if (text && !text->empty()) {
            return *text;
        }
    }
    return {};
}

// Drops every mail that does not count as read.
void dropUnread()
{
    // The list itself is changed and not replaced, so every holder of the shared list sees the
    // mails go.
    if (const User::MailList& list = User::Mail()) {
        std::erase_if(*list, [](const std::shared_ptr<MailData>& mail) { return !mail->IsReaded(); });
    }
}

} // namespace

UserMailRequest::UserMailRequest() : UserRequest(User::Type::Mail, topParams(Command::List, User::FindLastMailID()))
{
    mailCmd = Command::List;
    // listAnswer compares the rows with the box that is held, so a box not yet in memory is loaded
    // from its file before the answer can arrive.
    if (!User::Mail()) {
        User::LoadMail();
    }
}

// The command that is sent comes from readParams; mailCmd only selects how the answer is handled,
// and Read and Delete share readAnswer. endArgId keeps the id so that the answer can be matched to
// this mail.
UserMailRequest::UserMailRequest(uint32_t msgId, bool isDelete, std::function<void()> endMedal)
    : UserRequest(User::Type::Mail, readParams(msgId, isDelete)), mailCmd(Command::Read), endMedal(std::move(endMedal)),
      endArgId(msgId)
{
}

// A sent mail has no callback and its answer is not looked into: success() has nothing of its own
// to do for Send.
UserMailRequest::UserMailRequest(std::string to, std::string subject, std::string body, uint32_t itemId, uint32_t count,
                                 ArticleType kind)
    : UserRequest(User::Type::Mail, sendParams(to, subject, body, itemId, count, kind)), mailCmd(Command::Send)
{
}

// The tag keeps this constructor apart from the read and delete one, which also begins with a
// message id.
UserMailRequest::UserMailRequest(HistoryTag, uint32_t oldestId, ListHistorysCallback callback)
    : UserRequest(User::Type::Mail, topParams(Command::History, oldestId)), mailCmd(Command::History),
      listHistorysCallback(std::move(callback))
{
}

std::shared_ptr<UserMailRequest> UserMailRequest::ReqMailHistory(uint32_t oldestId, ListHistorysCallback callback)
{
    std::shared_ptr<UserMailRequest> request(new UserMailRequest(HistoryTag{}, oldestId, std::move(callback)));
    Enqueue(request);
    dummyHistorysRequest = request;
    return request;
}

void UserMailRequest::ResetClassState()
{
    // Both values are static and outlive a single request: limitMail keeps what the last list
    // answer said until it is put back here.
    limitMail = DefaultLimitMail;
    dummyHistorysRequest.reset();
}

std::shared_ptr<MailData> UserMailRequest::MailFromRow(const engine::JsonValue& row)
{
    if (!row.is_object()) {
        return nullptr;
    }
    const std::optional<uint32_t> id = user_row::Unsigned(row, "message_id");
    std::optional<uint32_t> itemId = user_row::Unsigned(row, "item_id");
    std::optional<uint32_t> count = user_row::Unsigned(row, "item_count");
    const std::optional<int32_t> readonly = user_row::Signed(row, "readonly_flag");
    // All four numbers have to read, even for a mail without an attachment, whose item fields are
    // then set to 0. A row lacking one of them is refused as a whole.
    if (!id || !itemId || !count || !readonly) {
        return nullptr;
    }
    ArticleType kind = ArticleType::Item;
    const std::optional<std::string> attach = engine::Json::GetString(row, "attach_type");
    // Without an attachment type the item fields have no meaning: a row with item 10, count 3 and
    // an empty "attach_type" becomes a mail with item 0 and count 0.
    if (!attach || attach->empty()) {
        itemId = 0;
        count = 0;
    } else if (std::optional<ArticleType> named = articleByName(*attach)) {
        kind = *named;
    } else {
        // An unknown type refuses the row. Falling back to Item would read the id as that of an
        // item and could hand out the wrong thing.
        return nullptr;
    }
    return MailData::Create(*id, engine::Json::GetString(row, "message_text"), *itemId, *count, kind, *readonly != 0,
                            firstDate(row), engine::Json::GetString(row, "limit_date").value_or(""));
}

void UserMailRequest::success()
{
    // The answer is worked through before the base class gets its turn, so the mailbox is up to
    // date by the time HttpRequest::success() runs.
    switch (mailCmd) {
    case Command::List:
        listAnswer();
        break;
    case Command::Read:
    case Command::Delete:
        readAnswer();
        break;
    case Command::History:
        historyAnswer();
        break;
    case Command::Send:
        break;
    }
    HttpRequest::success();
}

void UserMailRequest::listAnswer()
{
    const JsonValue* answer = Response();
    if (!answer || !answer->is_object()) {
        // Even without a usable answer the save runs, so changes waiting in the box are still sent
        // and written.
        User::SaveMail(false);
        return;
    }
    // A copy, because the limit entry is taken out below and the answer itself is const. What
    // remains is the unread list and the mail rows.
    JsonValue rows = *answer;
    if (const std::optional<std::string> limit = engine::Json::GetString(rows, keyMailLimit)) {
        // A limit that does not read leaves the earlier limitMail in force.
        if (const std::optional<int64_t> value = IntegerText::Signed(*limit, 4)) {
            limitMail = static_cast<int32_t>(*value);
        }
    }
    // Taken out whether or not it was readable; otherwise the loop would treat it as a mail row
    // and log it as skipped.
    rows.erase(std::string(keyMailLimit));
    if (!User::Mail()) {
        User::SetMail(std::make_shared<std::vector<std::shared_ptr<MailData>>>());
    }
    std::vector<std::shared_ptr<MailData>>& list = *User::Mail();
    for (const auto& [key, value] : rows.items()) {
        if (key == keyUnreadList) {
            std::vector<uint32_t> unread;
            if (value.is_object()) {
                for (const auto& [unused, idText] : value.items()) {
                    if (idText.is_string()) {
                        if (std::optional<uint64_t> id = IntegerText::Unsigned(idText.get<std::string>(), 4)) {
                            unread.push_back(static_cast<uint32_t>(*id));
                        }
                    }
                }
            }
            // Unread mails that the server no longer names are dropped; read ones stay, since
            // their read command may still have to be sent. With 3 and 5 unread, 7 read and only 5
            // named, 3 goes and 5 and 7 stay. If the value is no object, no id is named and all
            // unread mails go.
            std::erase_if(list, [&](const std::shared_ptr<MailData>& mail) {
                return !mail->IsReaded() && std::find(unread.begin(), unread.end(), mail->MessageId()) == unread.end();
            });
            continue;
        }
        std::shared_ptr<MailData> mail = MailFromRow(value);
        // A bad row is logged and passed over, so it does not cost the player the other mails. A
        // row whose id is already in the box is ignored without a message, and the held mail keeps
        // its own state.
        if (!mail) {
            LogSkippedRow("the mail list answer", key, value);
        } else if (!User::FindMail(mail->MessageId())) {
            // Its gift was given already; the save below sends the read again.
            if (User::IsGiftGiven(mail->MessageId())) {
                mail->SetReaded();
            }
            list.push_back(std::move(mail));
        }
    }
    // One save after all rows, so the file is written at most once per answer. SaveMail also sends
    // the read commands for the mails marked above.
    User::SaveMail(false);
}

void UserMailRequest::readAnswer()
{
    // Without a callback there is nothing to confirm. The test for 0 also matters below, where a
    // row without a readable id counts as 0 and must not match.
    if (!endMedal || endArgId == 0) {
        return;
    }
    if (const JsonValue* answer = Response(); answer && answer->is_object()) {
        for (const auto& [key, value] : answer->items()) {
            if (!value.is_object()) {
                continue;
            }
            const std::optional<uint64_t> id = IntegerText::Unsigned(engine::Json::GetString(value, "message_id").value_or(""), 4);
            // Only a row with this very mail's id confirms the command. An answer without it
            // leaves the callback uncalled, and with it the gift and the removal from the given
            // gifts.
            if (id.value_or(0) == endArgId) {
                // Taken out of the member before it is called, so it can run only once, even if
                // the action leads back to this request.
                std::function<void()> action = std::move(endMedal);
                endMedal = nullptr;
                action();
                return;
            }
        }
    }
}

void UserMailRequest::historyAnswer()
{
    if (!listHistorysCallback) {
        return;
    }
    // A list of its own, apart from User::Mail(): history mails are only shown to the caller and
    // never get into the saved box.
    auto list = std::make_shared<std::vector<std::shared_ptr<MailData>>>();
    if (const JsonValue* answer = Response(); answer && answer->is_object()) {
        for (const auto& [key, value] : answer->items()) {
            if (std::shared_ptr<MailData> mail = MailFromRow(value)) {
                // History mails count as read. The changed mark is cleared after that, because
                // nothing about them has to be saved or sent.
                mail->SetReaded();
                mail->SetIsChanged(false);
                list->push_back(std::move(mail));
            } else {
                LogSkippedRow("the mail history answer", key, value);
            }
        }
    }
    // Called once with a list, which is empty when the answer held no usable row. A failed request
    // gives null instead, so the caller can tell the two apart.
    ListHistorysCallback callback = std::move(listHistorysCallback);
    listHistorysCallback = nullptr;
    callback(std::move(list));
}

// A failed read command needs no step here. Its callback has not run, so an id noted by
// SetGiftGiven is still there, and when the server lists the mail again, listAnswer marks it as
// read and the command goes out once more.
void UserMailRequest::error()
{
    HttpRequest::error();
    if (mailCmd == Command::List) {
        // Only the list in memory loses its unread mails; no save is made here, so the file is not
        // touched by the failure.
        dropUnread();
    } else if (mailCmd == Command::History && listHistorysCallback) {
        ListHistorysCallback callback = std::move(listHistorysCallback);
        listHistorysCallback = nullptr;
        callback(nullptr);
    }
}

} // namespace kingdom
