// MailData: one mail of the player's gift box: its text, attachment, read and delete marks, and its record in the mailbox file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "master/ArticleType.h"

namespace engine {
class SerialValue;
struct SerialObject;
} // namespace engine

namespace kingdom {

// Every holder (User::Mail, the screens) shares the same objects. The text holds sender, subject
// and body as lines; the server writes a line break as the two characters backslash and 'n'.
class MailData {
public:
#define KINGDOM_MAIL_INDEX_KEY(X) X(Sender, 0) X(Subject, 1) X(Body, 2)
    KINGDOM_ENUM_IN_CLASS(IndexKey, int32_t, KINGDOM_MAIL_INDEX_KEY)
#undef KINGDOM_MAIL_INDEX_KEY

    // The limit date reported for a mail without one.
    static constexpr std::string_view unlimitedDate = "2037-12-31 23:59:59";
    // The date of a mail that came without one.
    static constexpr std::string_view noDate = "1967-01-11 06:35:00";

    // A new mail, unread and changed, for the current account; null without a text. An empty text
    // is kept as none; an empty date gives noDate, an empty limit none.
    static std::shared_ptr<MailData> Create(uint32_t mId, const std::optional<std::string>& mStr, uint32_t iId,
                                            uint32_t iCnt, ArticleType kind, bool disableReply, std::string_view when,
                                            std::string_view end);

    // ---- Fields ----
    uint32_t MessageId() const { return msgId; }
    uint32_t RawItemId() const { return itemId; }
    uint32_t ItemCount() const { return itemCount; }
    ArticleType AttachType() const { return attachType; }
    bool ReadedFlag() const { return readedFlag; }
    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }
    const std::optional<std::string>& StrMailData() const { return strMailData; }
    uint32_t ReceiverId() const { return receiverId; }

    // ---- Marks ----
    // Sets the read flag and the changed mark when not yet read.
    void SetReaded();
    void SetDelete();
    void SetDisableBulk() { disableBulk = true; }
    void CancelDisableBulk() { disableBulk = false; }

    // ---- Derived values ----
    bool IsGift() const;
    bool IsItem() const;
    bool IsWeapon() const;
    bool IsSkill() const;
    bool IsGem() const;
    uint32_t ItemId() const { return attachType == ArticleType::Item ? itemId : 0; }
    uint32_t WeaponId() const { return attachType == ArticleType::Weapon ? itemId : 0; }
    uint32_t SkillId() const { return attachType == ArticleType::Skill ? itemId : 0; }
    int32_t Gem() const { return attachType == ArticleType::Money ? static_cast<int32_t>(itemCount) : 0; }
    ItemData Item();
    WeaponData Weapon();
    SkillData Skill();
    // No limit, or the limit text is later than the server-corrected now.
    bool IsEnableLimit() const;
    bool IsReaded() const { return readedFlag || !IsEnableLimit(); }
    bool IsDisableBulk() const { return disableBulk || !IsEnableLimit(); }
    bool IsDelete() const { return deleteFlag; }
    bool IsDisableReply() const { return readonlyFlag; }
    const std::string& Date() const { return date; }
    std::string LimitDate() const;
    bool IsEmptyLimit() const { return LimitDate() == unlimitedDate; }
    std::optional<std::string> Sender() { return Part(IndexKey::Sender); }
    std::optional<std::string> Subject() { return Part(IndexKey::Subject); }
    std::optional<std::string> Body() { return Part(IndexKey::Body); }
    bool IsMyMail() const;

    // ---- Mailbox file record ----
    // The fewest bytes a record takes: five numbers, two flags and three absent texts.
    static constexpr size_t LeastRecordBytes = 25;
    // Writes the record; the changed mark is cleared unless the writer has flagged an error.
    void Save8885();
    // Reads one record; null when refused (id 0, receiver 0 or another account, no text).
    static std::shared_ptr<MailData> Load8885();

    // ---- Object serializer form (the earlier mailbox "pl_mbox") ----
    static constexpr std::string_view SerialTypeName = "MailData";
    // Null when the value is no readable mail object or has no text.
    static std::shared_ptr<MailData> FromSerial(const engine::SerialValue& value);
    engine::SerialObject GetObjectData() const;

private:
    MailData() = default;
    std::optional<std::string> Part(IndexKey key);
    void parse();

    bool changed = false;
    uint32_t msgId = 0;
    uint32_t itemId = 0;
    uint32_t itemCount = 0;
    ArticleType attachType = ArticleType::Item;
    ItemData item;
    std::optional<WeaponData> weapon;
    std::optional<SkillData> skill;
    bool readedFlag = false;
    bool disableBulk = false;
    bool readonlyFlag = false;
    bool deleteFlag = false;
    std::string date;
    std::optional<std::string> limitDate;
    std::optional<std::string> strMailData;
    std::optional<tsl::ordered_map<IndexKey, std::string>> dicDat;
    uint32_t receiverId = 0;
};

} // namespace kingdom
