// MasterQuest: the quest row's fields as the download and the cache carry them, its packet lists and its list tests.
#include "master/MasterQuest.h"

#include <array>
#include <string>

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "master/MasterRowReader.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/Debug.h"

namespace kingdom {

namespace {

// Moves a quest between download JSON, the object in memory and a cache entry. Two tables map the
// plain fields because the two stored forms name them differently, while the packet lists are
// handled apart: numbered flat keys in the download, nested lists in the cache. FromJson refuses a
// bad row as a whole and logs it, whereas FromCache keeps what it can read and reports no failure.
// The tests at the end work on the finished lists, and an absent list matches nothing.
constexpr std::array<std::string_view, 4> requiredKeys{"quest_id", "owner", "title", "message"};
// A download key is prefix, field name and slot number, so the second need line is read from
// "need_type2", "need_what2", "need_count2" and "need_achievement2".
constexpr std::array<std::string_view, 4> packetPrefixes{"pre_", "ready_", "need_", "reward_"};
// FromCache and GetObjectData pick these by index, so the order is fixed: pre, readys, needs,
// rewards. Changing a name makes lists in entries already written under the old name come back as
// absent.
constexpr std::array<std::string_view, 4> packetFields{"listPre", "listReadys", "listNeeds", "listRewards"};
// Slots count from 1 to this number; a fourth slot in a row would be ignored without a warning.
constexpr int packetsPerList = 3;

// The text of a key: nullopt when missing, false in the pair when the value is no JSON string.
struct JsonText {
    // Starts as true so that a missing key, returned as a default JsonText, counts as readable.
    bool ok = true;
    std::optional<std::string_view> text;
};

// The returned view points into the string held by the row, so it must not outlive the row;
// FromJson copies the texts it keeps.
JsonText jsonText(const engine::JsonValue& row, std::string_view key)
{
    const engine::JsonValue* value = engine::Json::Find(row, key);
    if (!value) {
        return {};
    }
    if (!value->is_string()) {
        return {false, std::nullopt};
    }
    return {true, std::string_view(value->get_ref<const std::string&>())};
}

// A key whose empty text means the same as a missing one.
std::optional<std::string_view> nonEmpty(const JsonText& t)
{
    return t.text && !t.text->empty() ? t.text : std::nullopt;
}

// A missing key or an empty text succeeds with 0; a value that is no string or does not parse as
// an integer fails, and the caller then drops the row.
template <class T>
bool readNumber(const engine::JsonValue& row, std::string_view key, T& out)
{
    const JsonText t = jsonText(row, key);
    if (!t.ok) {
        return false;
    }
    if (const auto text = nonEmpty(t)) {
        return master_detail::ParseInteger(*text, out);
    }
    out = 0;
    return true;
}

} // namespace

// Inside the initializer the name means the parameter, not the member. Dropping the kind on other
// lines means that two Gold lines with equal numbers compare equal whatever achievement was passed
// in.
MasterQuest::QuestPacket::QuestPacket(RewardType rewardType, uint32_t what, int32_t count, AchievementData::Kind achievement)
    : rewardType(rewardType), what(what), count(count),
      achievement(rewardType == RewardType::Achievement ? achievement : AchievementData::Kind::None)
{
}

// The plain fields of the JSON row; the keys whose empty text means "none", the packets and the
// end achievement are read by FromJson itself.
const MasterRowReader<MasterQuest>& MasterQuest::jsonReader()
{
    using R = MasterRowReader<MasterQuest>;
    // The four fields marked Required are the ones in requiredKeys. FromJson tests that list first
    // so that its warning can name the missing key, so change both together.
    static const R table{
        R::Field<&MasterQuest::mode>("mode"),
        R::Field<&MasterQuest::questId>("quest_id", R::Required),
        R::Field<&MasterQuest::owner>("owner", R::Required),
        R::Field<&MasterQuest::character>("character"),
        R::Field<&MasterQuest::title>("title", R::Required),
        R::Field<&MasterQuest::message>("message", R::Required),
        R::Field<&MasterQuest::preGuideId>("pre_guide_id"),
        R::Field<&MasterQuest::doneGuideId>("done_guide_id"),
        R::Field<&MasterQuest::talk>("talk"),
        R::Field<&MasterQuest::reqTalk>("req"),
        R::Field<&MasterQuest::limitDays>("limit_days"),
        R::Field<&MasterQuest::preFinished>("pre_finished"),
        R::Field<&MasterQuest::preFinished2>("pre_finished2"),
        R::Field<&MasterQuest::preWeek>("pre_week"),
    };
    return table;
}

// The cache keeps every scalar field under its field name; the packet lists go in beside them.
const MasterRowReader<MasterQuest>& MasterQuest::cacheReader()
{
    using R = MasterRowReader<MasterQuest>;
    // GetObjectData looks for the keys "preSeason" and "preOwner1" while it walks the members
    // written from this table. Renaming or removing either one here would silently drop packet
    // lists from the cache entry.
    static const R table{
        R::Field<&MasterQuest::mode>("mode"),
        R::Field<&MasterQuest::questId>("questId"),
        R::Field<&MasterQuest::owner>("owner"),
        R::Field<&MasterQuest::character>("character"),
        R::Field<&MasterQuest::title>("title"),
        R::Field<&MasterQuest::group>("group"),
        R::Field<&MasterQuest::message>("message"),
        R::Field<&MasterQuest::preGuideId>("preGuideId"),
        R::Field<&MasterQuest::doneGuideId>("doneGuideId"),
        R::Field<&MasterQuest::area>("area"),
        R::Field<&MasterQuest::talk>("talk"),
        R::Field<&MasterQuest::reqTalk>("reqTalk"),
        R::Field<&MasterQuest::limitDays>("limitDays"),
        R::Field<&MasterQuest::preFinished>("preFinished"),
        R::Field<&MasterQuest::preFinished2>("preFinished2"),
        R::Field<&MasterQuest::preBeg>("preBeg"),
        R::Field<&MasterQuest::preEnd>("preEnd"),
        R::Field<&MasterQuest::preWeek>("preWeek"),
        R::Field<&MasterQuest::preSeason>("preSeason"),
        R::Field<&MasterQuest::preOwner1>("preOwner1"),
        R::Field<&MasterQuest::preOwner2>("preOwner2"),
        R::Field<&MasterQuest::endClearId>("endClearId"),
    };
    return table;
}

std::optional<MasterQuest> MasterQuest::FromJson(const engine::JsonValue& row)
{
    if (!row.is_object()) {
        return std::nullopt;
    }
    // Only presence is tested here: an empty title passes this step. The warning names the first
    // missing key in the order of the list.
    for (std::string_view key : requiredKeys) {
        if (!engine::Json::Find(row, key)) {
            engine::Debug::LogWarning("master_quest: a row without \"" + std::string(key) + "\" is skipped");
            return std::nullopt;
        }
    }
    MasterQuest quest;
    if (!jsonReader().ReadJson(row, quest)) {
        engine::Debug::LogWarning("master_quest: an unreadable row is skipped");
        return std::nullopt;
    }
    // A quest without the key must end up with None, which is -1; 0 would tie it to Sunday.
    if (!engine::Json::Find(row, "pre_week")) {
        quest.preWeek = static_cast<int32_t>(Daily::None);
    }

    // Keys whose empty text is the same as none.
    const JsonText groupText = jsonText(row, "group");
    const JsonText areaText = jsonText(row, "area");
    const JsonText begText = jsonText(row, "pre_beg");
    const JsonText endText = jsonText(row, "pre_end");
    const JsonText seasonText = jsonText(row, "pre_season");
    const JsonText owner1Text = jsonText(row, "pre_owner");
    const JsonText owner2Text = jsonText(row, "pre_owner2");
    // All seven are checked before any is used. They are optional, yet a value that is present and
    // no string refuses the whole row.
    for (const JsonText* t : {&groupText, &areaText, &begText, &endText, &seasonText, &owner1Text, &owner2Text}) {
        if (!t->ok) {
            engine::Debug::LogWarning("master_quest: an unreadable row is skipped");
            return std::nullopt;
        }
    }
    // Here and in the blocks below, a missing or empty text leaves the member's default, here
    // Unknown, and never reaches Parse.
    if (const auto t = nonEmpty(groupText)) {
        quest.group = EnumUtility::Parse<ViewGroup>(*t);
    }
    if (const auto t = nonEmpty(areaText)) {
        quest.area = std::string(*t);
    }
    if (const auto t = nonEmpty(begText)) {
        quest.preBeg = std::string(*t);
    }
    if (const auto t = nonEmpty(endText)) {
        quest.preEnd = std::string(*t);
    }
    if (const auto t = nonEmpty(seasonText)) {
        quest.preSeason = EnumUtility::Parse<GameDate::Season>(*t);
    }
    if (const auto t = nonEmpty(owner1Text)) {
        quest.preOwner1 = EnumUtility::Parse<PreOwnType>(*t);
    }
    if (const auto t = nonEmpty(owner2Text)) {
        quest.preOwner2 = EnumUtility::Parse<PreOwnType>(*t);
    }

    // The order must match packetPrefixes, since the same index picks the prefix and the target
    // list; swapping two entries would, for example, load rewards as needs.
    PacketList* lists[] = {&quest.listPre, &quest.listReadys, &quest.listNeeds, &quest.listRewards};
    for (size_t l = 0; l < packetPrefixes.size(); ++l) {
        const std::string prefix(packetPrefixes[l]);
        std::vector<QuestPacket> packets;
        // Slots need not be filled from the front. With types in slots 1 and 3 only, the list
        // holds two packets and the slot numbers are lost.
        for (int n = 1; n <= packetsPerList; ++n) {
            const std::string index = std::to_string(n);
            const JsonText typeText = jsonText(row, prefix + "type" + index);
            if (!typeText.ok) {
                engine::Debug::LogWarning("master_quest: an unreadable row is skipped");
                return std::nullopt;
            }
            const auto type = nonEmpty(typeText);
            // A slot without a type is skipped before its other keys are read, so an unreadable
            // count there does not refuse the row.
            if (!type) {
                continue;
            }
            uint32_t what = 0;
            int32_t count = 0;
            const JsonText achievementText = jsonText(row, prefix + "achievement" + index);
            // Once a slot has a type, its numbers must read. A missing count gives 0, while a
            // count such as "abc" drops the quest with all its other lines.
            if (!readNumber(row, prefix + "what" + index, what) || !readNumber(row, prefix + "count" + index, count) ||
                !achievementText.ok) {
                engine::Debug::LogWarning("master_quest: an unreadable row is skipped");
                return std::nullopt;
            }
            const auto achievementName = nonEmpty(achievementText);
            const AchievementData::Kind achievement =
                achievementName ? EnumUtility::Parse<AchievementData::Kind>(*achievementName) : AchievementData::Kind::None;
            packets.emplace_back(EnumUtility::Parse<RewardType>(*type), what, count, achievement);
        }
        // With no filled slot the member stays nullopt, so a list read from the download is either
        // absent or has at least one packet.
        if (!packets.empty()) {
            *lists[l] = std::move(packets);
        }
    }

    // The end achievement is read only from a non-empty text; anything else leaves None.
    const JsonText endClear = jsonText(row, "end_clear");
    // Unlike the keys above, a value that is no string is passed over here without a warning and
    // the row is kept.
    if (endClear.ok && endClear.text && !endClear.text->empty()) {
        quest.endClearId = EnumUtility::Parse<AchievementData::Kind>(*endClear.text);
    }
    return quest;
}

namespace {

// An absent list is still written, as an empty value under its key, so the entry has the same keys
// for each quest. Enum members go in as text and are parsed again by packetsFromCache.
engine::SerialValue packetsToCache(const MasterQuest::PacketList& list)
{
    if (!list) {
        return engine::SerialValue();
    }
    engine::SerialValue::List entries;
    for (const MasterQuest::QuestPacket& packet : *list) {
        engine::SerialObject entry;
        entry.type = std::string(MasterQuest::PacketTypeName);
        entry.members.insert_or_assign("rewardType", EnumUtility::ToString(packet.GetRewardType()));
        entry.members.insert_or_assign("what", packet.What());
        entry.members.insert_or_assign("count", packet.Count());
        entry.members.insert_or_assign("achievement", EnumUtility::ToString(packet.Achievement()));
        entries.emplace_back(std::move(entry));
    }
    return engine::SerialValue(std::move(entries));
}

// A missing key and a value that is no list both give nullopt. Bad entries inside a list are
// skipped one by one and do not fail the quest.
MasterQuest::PacketList packetsFromCache(const engine::SerialValue* value)
{
    const engine::SerialValue::List* entries = value ? value->Get<engine::SerialValue::List>() : nullptr;
    if (!entries) {
        return std::nullopt;
    }
    std::vector<MasterQuest::QuestPacket> packets;
    for (const engine::SerialValue& item : *entries) {
        const auto* object = item.Get<std::shared_ptr<engine::SerialObject>>();
        if (!object || !*object) {
            continue;
        }
        const engine::SerialInfo entry(**object);
        // A missing or non-text member becomes an empty text, which is then what Parse receives.
        auto text = [&](std::string_view key) {
            const engine::SerialValue* v = entry.Find(key);
            const std::string* s = v ? v->Get<std::string>() : nullptr;
            return s ? *s : std::string();
        };
        uint32_t what = 0;
        int32_t count = 0;
        // The numbers start at 0 and keep that when the member is missing, so the line itself is
        // not lost.
        if (const engine::SerialValue* v = entry.Find("what")) {
            master_detail::FromCacheInteger(*v, what);
        }
        if (const engine::SerialValue* v = entry.Find("count")) {
            master_detail::FromCacheInteger(*v, count);
        }
        // Going through the constructor applies the achievement rule again, so a kind stored on a
        // line of another type is dropped here as well.
        packets.emplace_back(EnumUtility::Parse<MasterQuest::RewardType>(text("rewardType")), what, count,
                             EnumUtility::Parse<AchievementData::Kind>(text("achievement")));
    }
    // The result is a present list even when it holds nothing, for example when every entry was
    // skipped. Code that uses the lists must therefore cope with both nullopt and an empty vector.
    return packets;
}

} // namespace

// The table fills the scalar fields, then each list is fetched by its own key. The reader's result
// is not checked, so the caller gets a quest in any case.
MasterQuest MasterQuest::FromCache(const engine::SerialInfo& entry)
{
    MasterQuest quest;
    cacheReader().ReadCache(entry, quest);
    quest.listPre = packetsFromCache(entry.Find(packetFields[0]));
    quest.listReadys = packetsFromCache(entry.Find(packetFields[1]));
    quest.listNeeds = packetsFromCache(entry.Find(packetFields[2]));
    quest.listRewards = packetsFromCache(entry.Find(packetFields[3]));
    return quest;
}

// Writes the scalar fields into a temporary entry first, then copies them over one at a time so
// that the lists can be slipped in at their places.
engine::SerialObject MasterQuest::GetObjectData() const
{
    const engine::SerialObject plain = cacheReader().WriteCache(*this, SerialTypeName);
    // Declaration order: the packet lists sit among the scalar fields.
    engine::SerialObject entry;
    entry.type = plain.type;
    for (const auto& [key, value] : plain.members) {
        // Each list goes in just before the scalar that follows it in the class: listPre before
        // preSeason, and the other three before preOwner1.
        if (key == "preSeason") {
            entry.members.insert_or_assign(std::string(packetFields[0]), packetsToCache(listPre));
        }
        if (key == "preOwner1") {
            entry.members.insert_or_assign(std::string(packetFields[1]), packetsToCache(listReadys));
            entry.members.insert_or_assign(std::string(packetFields[2]), packetsToCache(listNeeds));
            entry.members.insert_or_assign(std::string(packetFields[3]), packetsToCache(listRewards));
        }
        entry.members.insert_or_assign(key, value);
    }
    return entry;
}

std::optional<std::string> MasterQuest::GetViewGroupText(ViewGroup group)
{
    const int32_t g = static_cast<int32_t>(group);
    // Unknown is 0 and falls below the range, as would a negative value; the cast to a plain
    // integer also lets values outside the enum be refused.
    if (g < static_cast<int32_t>(ViewGroup::Daily) || g > static_cast<int32_t>(ViewGroup::Tutorial)) {
        return std::nullopt;
    }
    // Needs the seven group texts to stand together in SystemText in the order of ViewGroup. Daily
    // is 1 and gives the first text, Event is 5 and gives the one four places later.
    return SystemTextExt::GetText(static_cast<SystemText>(static_cast<int32_t>(SystemText::MisisonGroupDaily) + g - 1));
}

// Kinds come back in list order and duplicates are kept. The result is never an empty vector, so
// callers need to test only for nullopt.
MasterQuest::KindList MasterQuest::scanAchievement(const PacketList& list)
{
    if (!list || list->empty()) {
        return std::nullopt;
    }
    std::vector<AchievementData::Kind> kinds;
    for (const QuestPacket& packet : *list) {
        // An Achievement line may still hold None, when its achievement text was missing or empty,
        // and such a line names nothing to report.
        if (packet.GetRewardType() == RewardType::Achievement && packet.Achievement() != AchievementData::Kind::None) {
            kinds.push_back(packet.Achievement());
        }
    }
    if (kinds.empty()) {
        return std::nullopt;
    }
    return kinds;
}

// A range test that relies on the shop owners standing together in OwnerType, from Shop1 at 4 to
// Shop9 at 10. An owner type inserted between them would count as a shop.
bool MasterQuest::IsShopOwner() const
{
    const int32_t o = static_cast<int32_t>(owner);
    return o >= static_cast<int32_t>(OwnerType::Shop1) && o <= static_cast<int32_t>(OwnerType::Shop9);
}

bool MasterQuest::IsNeedGoldQuest() const
{
    return IsNeedPointQuest(RewardType::Gold);
}

// Compares type and id only. The count is not looked at, so a matching line counts even with a
// count of 0.
bool MasterQuest::IsNeedItemQuest(uint32_t what) const
{
    if (!listNeeds) {
        return false;
    }
    for (const QuestPacket& packet : *listNeeds) {
        if (packet.GetRewardType() == RewardType::Item && packet.What() == what) {
            return true;
        }
    }
    return false;
}

// Tells whether some need line has this type, not how much it asks for. The loop stops at the
// first match, and IsNeedGoldQuest is this test with Gold.
bool MasterQuest::IsNeedPointQuest(RewardType pType) const
{
    if (!listNeeds) {
        return false;
    }
    for (const QuestPacket& packet : *listNeeds) {
        if (packet.GetRewardType() == pType) {
            return true;
        }
    }
    return false;
}

} // namespace kingdom
