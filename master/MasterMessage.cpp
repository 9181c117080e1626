// MasterMessage: the message row's fields as the download and the cache carry them.
#include "master/MasterMessage.h"

#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "master/MasterRowReader.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

namespace {

// The seven conditions: an empty text means no condition and is not an unknown name, so they are
// read here rather than by the row reader.
template <class E>
E parseCondition(std::string_view text)
{
    // E{} is the enumerator with value 0, which serves as None. A known name such as "Rain" gives
    // its enumerator; an unknown one such as "Sandstorm" gives None and sets the enumeration
    // error.
    return text.empty() ? E{} : EnumUtility::Parse<E>(text);
}

} // namespace

// The one table behind ReadJson, ReadCache and WriteCache, so a changed key changes the download
// and the cache form together. It is built on the first call and shared afterwards. Fields not
// marked Required keep their defaults when missing: no motion and face 0. The seven conditions are
// not in it; each function that uses the table handles them itself.
const MasterRowReader<MasterMessage>& MasterMessage::reader()
{
    using R = MasterRowReader<MasterMessage>;
    static const R table{
        R::Field<&MasterMessage::id>("id", R::Required),
        R::Field<&MasterMessage::key>("key", R::Required),
        R::Field<&MasterMessage::msg>("msg", R::Required),
        R::Field<&MasterMessage::motion>("motion"),
        R::Field<&MasterMessage::face>("face"),
        R::Field<&MasterMessage::date>("date", R::Required),
    };
    return table;
}

namespace {

// Cache and JSON share the keys; the cache keeps the fields in declaration order, the conditions
// between the keyword and the text.
constexpr std::string_view conditionKeys[] = {"hour", "weather", "season", "speaker", "listener", "character", "you_char"};

} // namespace

std::optional<MasterMessage> MasterMessage::FromJson(const engine::JsonValue& row)
{
    MasterMessage message;
    if (!reader().ReadJson(row, message)) {
        return std::nullopt;
    }
    // The views start out empty, so a missing key reads like an empty text, as no condition. They
    // point into the row's own strings and are parsed before the function returns.
    std::string_view texts[std::size(conditionKeys)];
    for (size_t i = 0; i < std::size(conditionKeys); ++i) {
        if (const engine::JsonValue* value = engine::Json::Find(row, conditionKeys[i])) {
            // A condition that is not a text, such as a season of 2, makes the whole row
            // unreadable, whereas an unknown name only loses its condition.
            if (!value->is_string()) {
                return std::nullopt;
            }
            texts[i] = value->get_ref<const std::string&>();
        }
    }
    // The indexes follow the order of conditionKeys, and the compiler cannot check it because all
    // entries are plain texts. Swapping "speaker" and "listener" in that list alone would silently
    // exchange the two conditions.
    message.hour = parseCondition<MsgHour>(texts[0]);
    message.weather = parseCondition<MsgWeather>(texts[1]);
    message.season = parseCondition<MsgSeason>(texts[2]);
    message.speaker = parseCondition<MsgPerson>(texts[3]);
    message.listener = parseCondition<MsgPerson>(texts[4]);
    message.character = parseCondition<MsgCharacter>(texts[5]);
    message.youCharacter = parseCondition<MsgCharacter>(texts[6]);
    return message;
}

// Unlike FromJson this has no way to refuse a row: a condition that is missing or not a text
// becomes None.
MasterMessage MasterMessage::FromCache(const engine::SerialInfo& entry)
{
    MasterMessage message;
    reader().ReadCache(entry, message);
    auto text = [&](std::string_view key) -> std::string_view {
        const engine::SerialValue* value = entry.Find(key);
        const std::string* s = value ? value->Get<std::string>() : nullptr;
        return s ? std::string_view(*s) : std::string_view();
    };
    message.hour = parseCondition<MsgHour>(text("hour"));
    message.weather = parseCondition<MsgWeather>(text("weather"));
    message.season = parseCondition<MsgSeason>(text("season"));
    message.speaker = parseCondition<MsgPerson>(text("speaker"));
    message.listener = parseCondition<MsgPerson>(text("listener"));
    message.character = parseCondition<MsgCharacter>(text("character"));
    const std::string_view you = text("you_char");
    // GetObjectData writes this key for every row, so a single row without it is enough to mark
    // the caches. The row itself is still returned.
    if (you.empty()) {
        // Caches written before the listener's character was a condition.
        GameSystem::NeedReloadData();
    }
    message.youCharacter = parseCondition<MsgCharacter>(you);
    return message;
}

// The reader writes the plain fields into an object of its own, and they are copied over one by
// one so that the conditions land between "key" and "msg". The order of these statements is the
// order of the fields in the cache.
engine::SerialObject MasterMessage::GetObjectData() const
{
    const engine::SerialObject plain = reader().WriteCache(*this, SerialTypeName);
    engine::SerialObject entry;
    entry.type = plain.type;
    auto copy = [&](const char* key) { entry.members.insert_or_assign(key, plain.members.at(key)); };
    copy("id");
    copy("key");
    // Conditions are stored by name, not by number. Reordering an enumeration leaves old caches
    // readable, but renaming a member makes its cached name unknown.
    entry.members.insert_or_assign("hour", EnumUtility::ToString(hour));
    entry.members.insert_or_assign("weather", EnumUtility::ToString(weather));
    entry.members.insert_or_assign("season", EnumUtility::ToString(season));
    entry.members.insert_or_assign("speaker", EnumUtility::ToString(speaker));
    entry.members.insert_or_assign("listener", EnumUtility::ToString(listener));
    entry.members.insert_or_assign("character", EnumUtility::ToString(character));
    entry.members.insert_or_assign("you_char", EnumUtility::ToString(youCharacter));
    copy("msg");
    copy("motion");
    copy("face");
    copy("date");
    return entry;
}

std::optional<std::string> MasterMessage::getStrJson(std::string_view key, const engine::JsonValue& json)
{
    const engine::JsonValue* value = engine::Json::Find(json, key);
    // The type check has to stand before get_ref, which throws when the value is not a string.
    if (!value || !value->is_string() || value->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

} // namespace kingdom
