// MailData: the mail's text parts, derived values and mailbox-file record.
#include "ui/screens/title_hud/mail/MailData.h"

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "platform/codec/ObjectSerializer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds mail records from raw values and converts them to and from two stored forms, the mailbox
// record and the serializer object. Both loaders end in Create and then put back the stored read
// flag and receiver, which Create sets afresh. The text stays as it came; the first request for a
// part splits it into a cached map, and Create itself causes that split by asking for the sender.
// Attachment objects are also built on first use. Marks raise the changed flag, and a save without
// error clears it.
std::shared_ptr<MailData> MailData::Create(uint32_t mId, const std::optional<std::string>& mStr, uint32_t iId,
                                           uint32_t iCnt, ArticleType kind, bool disableReply, std::string_view when,
                                           std::string_view end)
{
    if (!mStr) {
        return nullptr;
    }
    std::shared_ptr<MailData> mail(new MailData());
    mail->msgId = mId;
    mail->itemId = iId;
    mail->itemCount = iCnt;
    mail->attachType = kind;
    mail->readonlyFlag = disableReply;
    if (!mStr->empty()) {
        mail->strMailData = *mStr;
    }
    mail->date = when.empty() ? std::string(noDate) : std::string(when);
    if (!end.empty()) {
        mail->limitDate = std::string(end);
    }
    // Sender() runs the parse, so dicDat is filled before the write below goes through it. The
    // text has to be set by now, or the split would be cached without it.
    const std::optional<std::string> sender = mail->Sender();
    if (!sender || sender->empty()) {
        mail->readonlyFlag = true;
        (*mail->dicDat)[IndexKey::Sender] = SystemTextExt::GetText(SystemText::Notice).value_or("");
    }
    // Load8885 and FromSerial pass here too, so the mails they return carry the changed mark.
    mail->changed = true;
    mail->receiverId = WorldData::MyAccountNumber();
    return mail;
}

void MailData::parse()
{
    // The map is made before the text check, so a mail without text gets an empty map and is not
    // parsed again on each request.
    dicDat.emplace();
    if (!strMailData) {
        return;
    }
    std::string text;
    text.reserve(strMailData->size());
    for (size_t i = 0; i < strMailData->size(); ++i) {
        // The bound on i + 1 lets a lone backslash at the end through as an ordinary character, as
        // is a backslash before any letter but 'n'.
        if ((*strMailData)[i] == '\\' && i + 1 < strMailData->size() && (*strMailData)[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += (*strMailData)[i];
        }
    }
    size_t start = 0;
    int32_t line = 0;
    while (true) {
        const size_t stop = text.find('\n', start);
        const std::string part = text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
        if (line < static_cast<int32_t>(IndexKey::Body)) {
            (*dicDat)[static_cast<IndexKey>(line)] = part;
        } else if (line == static_cast<int32_t>(IndexKey::Body)) {
            (*dicDat)[IndexKey::Body] = part;
        } else {
            (*dicDat)[IndexKey::Body] += "\n" + part;
        }
        ++line;
        // The part before this check is already stored, so a text that ends in a break yields a
        // last empty part: "Bob" plus one break has an empty subject, not a missing one.
        if (stop == std::string::npos) {
            break;
        }
        start = stop + 1;
    }
}

std::optional<std::string> MailData::Part(IndexKey key)
{
    if (!dicDat) {
        parse();
    }
    auto it = dicDat->find(key);
    if (it == dicDat->end()) {
        return std::nullopt;
    }
    return it->second;
}

void MailData::SetReaded()
{
    if (!readedFlag) {
        readedFlag = true;
        changed = true;
    }
}

void MailData::SetDelete()
{
    if (!deleteFlag) {
        deleteFlag = true;
        changed = true;
    }
}

bool MailData::IsGift() const
{
    // An item needs an id and a count, while a weapon or skill needs just its id, so a count of 0
    // is still a gift. Money ignores the id and reads the count as signed: 0xFFFFFFFF becomes -1
    // and is no gift.
    switch (attachType) {
    case ArticleType::Item:
        return itemId != 0 && itemCount != 0;
    case ArticleType::Weapon:
    case ArticleType::Skill:
        return itemId != 0;
    case ArticleType::Money:
        return static_cast<int32_t>(itemCount) > 0;
    }
    // Reached by a kind outside the cases, which a number cast from a stored record can produce.
    return false;
}

bool MailData::IsItem() const { return attachType == ArticleType::Item && IsGift(); }
bool MailData::IsWeapon() const { return attachType == ArticleType::Weapon && IsGift(); }
bool MailData::IsSkill() const { return attachType == ArticleType::Skill && IsGift(); }
bool MailData::IsGem() const { return attachType == ArticleType::Money && IsGift(); }

ItemData MailData::Item()
{
    if (!IsItem()) {
        return ItemData::None();
    }
    // The item member has no optional around it, so its own IsExist() tells whether it has been
    // built.
    if (!item.IsExist()) {
        item = ItemData(itemId, static_cast<int32_t>(itemCount));
    }
    return item;
}

WeaponData MailData::Weapon()
{
    if (!IsWeapon()) {
        return WeaponData::None();
    }
    if (!weapon) {
        weapon = WeaponData(itemId, 0, 0);
    }
    return *weapon;
}

SkillData MailData::Skill()
{
    if (!IsSkill()) {
        return SkillData::None();
    }
    if (!skill) {
        skill = SkillData(itemId, SkillSlot::None, 0);
    }
    return *skill;
}

bool MailData::IsEnableLimit() const
{
    if (!limitDate || limitDate->empty()) {
        return true;
    }
    const GameSystem* system = GameSystem::Instance();
    // Text order equals time order only while both dates are zero-padded with the year first, as
    // in "2030-05-01 10:00:00". A limit equal to now has lapsed, and without a GameSystem a
    // limited mail counts as lapsed.
    return system && *limitDate > system->NowDateString();
}

std::string MailData::LimitDate() const
{
    return limitDate && !limitDate->empty() ? *limitDate : std::string(unlimitedDate);
}

bool MailData::IsMyMail() const { return receiverId == WorldData::MyAccountNumber(); }

void MailData::Save8885()
{
    // This order is the file layout, and Load8885 has to read the same fields in the same order.
    // The delete and bulk marks are not written, so they do not outlive a save and load.
    SaveManager::Write(msgId);
    SaveManager::Write(itemId);
    SaveManager::Write(itemCount);
    SaveManager::Write(static_cast<int32_t>(attachType));
    SaveManager::Write(readedFlag);
    SaveManager::Write(readonlyFlag);
    SaveManager::Write(strMailData.value_or(std::string()));
    SaveManager::Write(date);
    SaveManager::Write(limitDate.value_or(std::string()));
    SaveManager::Write(receiverId);
    if (!SaveManager::IsError()) {
        changed = false;
    }
}

std::shared_ptr<MailData> MailData::Load8885()
{
    const uint32_t id = SaveManager::ReadUInt();
    const uint32_t attachId = SaveManager::ReadUInt();
    const uint32_t count = SaveManager::ReadUInt();
    const int32_t kind = SaveManager::ReadInt();
    const bool readed = SaveManager::ReadBool();
    const bool readonly = SaveManager::ReadBool();
    std::string text = SaveManager::ReadString();
    const std::string when = SaveManager::ReadString();
    const std::string end = SaveManager::ReadString();
    const uint32_t receiver = SaveManager::ReadUInt();
    // The refusal comes after all ten reads, so the reader already stands at the next record and
    // the caller can go on.
    if (id == 0 || receiver == 0 || receiver != WorldData::MyAccountNumber() || text.empty()) {
        return nullptr;
    }
    auto mail = Create(id, text, attachId, count, static_cast<ArticleType>(kind), readonly, when, end);
    if (mail) {
        mail->readedFlag = readed;
        mail->receiverId = receiver;
    }
    return mail;
}

std::shared_ptr<MailData> MailData::FromSerial(const engine::SerialValue& value)
{
    const std::shared_ptr<engine::SerialObject>* object = value.Get<std::shared_ptr<engine::SerialObject>>();
    // Get gives a pointer to a shared pointer, so both levels are checked before the type name is
    // read.
    if (!object || !*object || (*object)->type != SerialTypeName) {
        return nullptr;
    }
    engine::SerialInfo info(**object);
    const uint32_t id = info.GetUInt32("msgId");
    const uint32_t attachId = info.GetUInt32("itemId");
    const uint32_t count = info.GetUInt32("itemCount");
    const int32_t kind = info.GetInt32("attachType");
    const bool readed = info.GetBoolean("readedFlag");
    const bool readonly = info.GetBoolean("readonlyFlag");
    const std::string when = info.GetString("date");
    const engine::SerialValue* text = info.Find("strMailData");
    const engine::SerialValue* end = info.Find("limitDate");
    const uint32_t receiver = info.GetUInt32("receiverId");
    // There is no account check here, unlike in Load8885: a mail for another account is returned
    // with its receiver kept, and IsMyMail tells the two apart.
    if (info.Failed() || !text || text->IsNull() || !text->Get<std::string>()) {
        return nullptr;
    }
    const std::string* endText = end ? end->Get<std::string>() : nullptr;
    auto mail = Create(id, *text->Get<std::string>(), attachId, count, static_cast<ArticleType>(kind), readonly, when,
                       endText ? *endText : std::string());
    if (mail) {
        mail->readedFlag = readed;
        mail->receiverId = receiver;
    }
    return mail;
}

engine::SerialObject MailData::GetObjectData() const
{
    engine::SerialObject object{std::string(SerialTypeName), {}};
    auto put = [&object](std::string_view key, engine::SerialValue value) {
        object.members.insert_or_assign(std::string(key), std::move(value));
    };
    put("msgId", msgId);
    put("itemId", itemId);
    put("itemCount", itemCount);
    put("attachType", static_cast<int32_t>(attachType));
    put("readedFlag", readedFlag);
    put("readonlyFlag", readonlyFlag);
    // An absent text becomes a null value, not an empty string. FromSerial refuses a null text but
    // takes a null limit as no limit. The keys must match the names it looks up.
    put("strMailData", strMailData ? engine::SerialValue(*strMailData) : engine::SerialValue());
    put("date", date);
    put("limitDate", limitDate ? engine::SerialValue(*limitDate) : engine::SerialValue());
    put("receiverId", receiverId);
    return object;
}

} // namespace kingdom
