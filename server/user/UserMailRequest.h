// UserMailRequest: "mail.php", one mailbox command per request: list, read, send, delete and history.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "master/ArticleType.h"
#include "server/user/User.h"
#include "server/user/UserRequest.h"

namespace kingdom {

// No retries and no communication error code. A list answer adds the new mails, drops the unread
// ones the server no longer lists and saves the mailbox; a failed list drops the unread mails.
class UserMailRequest : public UserRequest {
public:
#define KINGDOM_USER_MAIL_COMMAND(X) X(List, 0) X(Read, 1) X(Send, 2) X(Delete, 3) X(History, 4)
    KINGDOM_ENUM_IN_CLASS(Command, int32_t, KINGDOM_USER_MAIL_COMMAND)
#undef KINGDOM_USER_MAIL_COMMAND

    using ListHistorysCallback = std::function<void(User::MailList)>;

    static constexpr std::string_view keyMailCmd = "mail_cmd";
    static constexpr std::string_view keyMailLimit = "mail_limit";
    static constexpr std::string_view keyUnreadList = "unreadList";
    static constexpr int32_t DefaultLimitMail = 100;

    std::string_view File() const override { return "mail.php"; }

    // List: "mail_top" = the last mail's id when not 0; loads the mailbox file when the list is
    // absent (after the parameters are made).
    UserMailRequest();
    // Read, or Delete with the flag; the action runs once when the server confirms that id.
    UserMailRequest(uint32_t msgId, bool isDelete, std::function<void()> endMedal);
    // Send: "mail_msg" = account name, subject and body, each followed by the two characters '\' 'n'.
    UserMailRequest(std::string to, std::string subject, std::string body, uint32_t itemId, uint32_t count,
                    ArticleType kind);
    // History of the mails older than the id (all when 0); the callback gets the list, or null on
    // failure. The request is kept alive until the next one.
    static std::shared_ptr<UserMailRequest> ReqMailHistory(uint32_t oldestId, ListHistorysCallback callback);

    Command MailCmd() const { return mailCmd; }
    static int32_t LimitMail() { return limitMail; }
    static void ResetClassState();

    // A mail row of an answer; null when it does not read. New mails are unread and changed.
    static std::shared_ptr<MailData> MailFromRow(const engine::JsonValue& row);

protected:
    void success() override;
    void error() override;

private:
    struct HistoryTag {};
    UserMailRequest(HistoryTag, uint32_t oldestId, ListHistorysCallback callback);

    void listAnswer();
    void readAnswer();
    void historyAnswer();

    Command mailCmd = Command::List;
    std::function<void()> endMedal;
    uint32_t endArgId = 0;
    ListHistorysCallback listHistorysCallback;

    static inline int32_t limitMail = DefaultLimitMail;
    static inline std::shared_ptr<UserMailRequest> dummyHistorysRequest;
};

} // namespace kingdom
