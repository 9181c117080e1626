// DinnerMessage: the dinner entries by id, today's entry by condition and priority, the family fighter test, the name keywords and the speaker's wording.
#include "talk/DinnerMessage.h"

#include <algorithm>
#include <charconv>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "events/scripts/EventData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "talk/ConvertMessage.h"
#include "talk/TalkMessage.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Json = nlohmann::ordered_json;
using HumanPtr = std::shared_ptr<HumanData>;

// Accepts a string only when the whole of it is one decimal integer that fits int64. "12" and "-3"
// pass; "", "+3", "12a", " 12" and an overflowing value give none. Entry ids, day conditions and
// priorities all go through here, so this decides what counts as a number in the resource.
std::optional<int64_t> number(const std::string& text)
{
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first foreign character, so the end pointer has to be
    // checked as well as the error code; otherwise "12a" would pass as 12.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional<int64_t>(value) : std::nullopt;
}

// Lets the resource write a value either as 12 or as "12". Other JSON types, null included, become
// an empty string, which number() then rejects.
std::string textOf(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : (value.is_number() ? value.dump() : std::string());
}

// The result is non-null only when HasCouple() holds. Callers rely on that and use Male() and
// Female() without testing them for null.
std::shared_ptr<WeddingData::Info> wedding()
{
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    const std::shared_ptr<WeddingData::Info> info = weddings ? weddings->Today() : nullptr;
    return info && info->HasCouple() ? info : nullptr;
}

// People are matched by ManId and not by pointer, so two objects for the same person count as
// equal. Null list entries are skipped, and a null man is in no list.
bool contains(const std::vector<HumanPtr>& list, const HumanData* man)
{
    return man && std::any_of(list.begin(), list.end(), [man](const HumanPtr& h) { return h && h->ManId() == man->ManId(); });
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, so a value that itself contains the searched
    // string cannot make this loop run forever. The searched string must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

const std::vector<Json>& DinnerMessage::loadJsonDinner()
{
    if (listJsonDinner) {
        return *listJsonDinner;
    }
    // The list is created before the resource is read, so a failed read leaves an empty list that
    // counts as loaded, and later calls do not try again.
    listJsonDinner.emplace();
    const std::optional<Json> resource = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "DinnerMessage", ""));
    if (!resource) {
        return *listJsonDinner;
    }
    std::vector<std::pair<int64_t, Json>> entries;
    for (const auto& [id, entry] : resource->items()) {
        // Entries whose key is not an integer, or whose value is not an object, are dropped, so
        // later code can call find() on an entry without checking its type.
        const std::optional<int64_t> n = number(id);
        if (!n || !entry.is_object()) {
            continue;
        }
        Json withId = entry;
        withId["id"] = id;
        entries.emplace_back(*n, std::move(withId));
    }
    // Sorting uses the numeric id, which puts "9" before "10" where a text sort would not. Ids of
    // equal value, such as "7" and "07", keep their order in the resource.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [id, entry] : entries) {
        listJsonDinner->push_back(std::move(entry));
    }
    return *listJsonDinner;
}

bool DinnerMessage::testFighter(bool isFinalMatch)
{
    const std::shared_ptr<EventData::HumanList> home = evtData ? evtData->ScanFamilyHome(evtData->CurrentArea()) : nullptr;
    std::optional<EventData::HumanList> fighters = evtData ? evtData->GetCurrentFighters() : std::nullopt;
    if (!home || home->empty() || !fighters || fighters->empty()) {
        return false;
    }
    // The home list is shared with its owner, so the striker filter below works on a copy. The
    // fighters are already a local value and can be trimmed in place.
    EventData::HumanList family = *home;
    const GameDate* now = WorldData::Today();
    // The day is tested here as well as in eligible(), because in a cup year the final match falls
    // on another day and strikers then stay in both lists.
    if (isFinalMatch && now && !now->IsDDCupYear() && now->ValueDay() == 22) {
        const auto striker = [](const HumanPtr& h) { return h && h->IsStriker(); };
        std::erase_if(family, striker);
        std::erase_if(*fighters, striker);
        if (family.empty() || fighters->empty()) {
            return false;
        }
    }
    return std::any_of(family.begin(), family.end(), [&](const HumanPtr& h) { return contains(*fighters, h.get()); });
}

bool DinnerMessage::eligible(const Json& entry)
{
    // An entry without a condition suits every day. One with a condition is tried first as a day
    // number, then as a Condition name.
    const auto condition = entry.find("condition");
    if (condition == entry.end()) {
        return true;
    }
    const std::string text = textOf(*condition);
    const GameDate* now = WorldData::Today();
    if (const std::optional<int64_t> day = number(text)) {
        // The written day is one higher than ValueDay(): "12" matches when ValueDay() is 11. The
        // 17 and 22 further down are compared with ValueDay() directly, without this shift.
        return now && *day == now->ValueDay() + 1;
    }
    // A text that matches no enum name leaves None in place, so such an entry is treated as having
    // no condition.
    Condition what = Condition::None;
    for (const EnumItem& item : EnumUtility::Items<Condition>()) {
        if (item.name == text) {
            what = static_cast<Condition>(item.value);
        }
    }
    // evtData is used here without a null test. That holds because findJsonDinner returns before
    // calling eligible() when there is no event.
    const auto familyHome = [&]() { return evtData->ScanFamilyHome(evtData->CurrentArea()); };
    switch (what) {
    case Condition::None: return true;
    case Condition::Funeral: return evtData->IsTodayFuneralFamily();
    case Condition::BirthDay: {
        const std::shared_ptr<EventData::HumanList> home = familyHome();
        return home && std::any_of(home->begin(), home->end(), [&](const HumanPtr& h) { return h && evtData->IsTodayBirthday(h.get()); });
    }
    case Condition::Marriage: {
        const std::shared_ptr<WeddingData::Info> info = wedding();
        const std::shared_ptr<EventData::HumanList> home = familyHome();
        return info && home && (contains(*home, info->Male().get()) || contains(*home, info->Female().get()));
    }
    case Condition::WhiteNight: return now && now->IsWhiteNight();
    case Condition::DragonMatch: return now && now->IsWhiteNight() && testFighter(false);
    case Condition::FinalMatch:
        // The day is 17 in a cup year and 22 otherwise. testFighter repeats the 22 for its striker
        // rule, so the two places must change together.
        return now && now->ValueDay() == (now->IsDDCupYear() ? 17 : 22) && testFighter(true);
    case Condition::MatchDay: return testFighter(false);
    }
    return false;
}

std::optional<Json> DinnerMessage::findJsonDinner()
{
    if (!evtData) {
        return std::nullopt;
    }
    // The pointers refer to elements of listJsonDinner and stay valid only while that list is not
    // replaced. The chosen entry is returned as a copy, so the result does not depend on it.
    std::vector<const Json*> found;
    for (const Json& entry : loadJsonDinner()) {
        if (eligible(entry)) {
            found.push_back(&entry);
        }
    }
    if (found.empty()) {
        return std::nullopt;
    }
    // A missing or non-integer priority counts as 0, so an entry with a negative priority ranks
    // below one that states none.
    const auto priority = [](const Json* entry) {
        const auto p = entry->find("priority");
        return p == entry->end() ? int64_t{0} : number(textOf(*p)).value_or(0);
    };
    std::stable_sort(found.begin(), found.end(), [&](const Json* a, const Json* b) { return priority(a) > priority(b); });
    const int64_t top = priority(found.front());
    // After the sort the entries sharing the top priority stand at the front. With priorities 5,
    // 0, 5 the order becomes 5, 5, 0 and group is 2, so the draw is between indexes 0 and 1, and
    // the entry with 0 has no chance.
    const auto group = static_cast<int32_t>(
        std::count_if(found.begin(), found.end(), [&](const Json* e) { return priority(e) == top; }));
    return *found[static_cast<size_t>(EngineUtility::RangeRandom(0, group))];
}

std::optional<std::string> DinnerMessage::getSpeakMsg(const HumanData* speaker, const Json& words)
{
    if (!speaker || !words.is_object()) {
        return std::nullopt;
    }
    // A child without a wording of its own gets the grown one, but an adult never gets the
    // child's. contains() must come first, since operator[] on a const object requires the key to
    // exist.
    const auto pick = [&](const char* young, const char* grown) -> std::optional<std::string> {
        if (speaker->IsChild() && words.contains(young) && words[young].is_string()) {
            return words[young].get<std::string>();
        }
        return words.contains(grown) && words[grown].is_string() ? std::optional<std::string>(words[grown].get<std::string>())
                                                                  : std::nullopt;
    };
    if (speaker->IsMale()) {
        return pick("boy", "man");
    }
    if (speaker->IsFemale()) {
        return pick("girl", "woman");
    }
    return std::nullopt;
}

// isName tells Convert how to read a null result. True with null means a name keyword whose person
// is absent, which cancels the speech; false means the keyword should be looked up in today's
// entry. The returned pointer does not own the person.
HumanData* DinnerMessage::personOf(const std::string& keyword, bool& isName)
{
    isName = true;
    // Matches Act00Name to Act09Name; "Act03Name" asks the event for "Actor03". The size test
    // comes first, so reading characters 3 and 4 stays within the string.
    if (keyword.size() == 9 && keyword.compare(0, 3, "Act") == 0 && keyword.compare(5, 4, "Name") == 0 &&
        std::isdigit(static_cast<unsigned char>(keyword[3])) && std::isdigit(static_cast<unsigned char>(keyword[4])) &&
        keyword[3] == '0') {
        HumanData* actor = evtData ? evtData->GetActorHuman("Actor" + keyword.substr(3, 2)) : nullptr;
        if (actor && actor->IsLiving()) {
            return actor;
        }
        // For an actor who is absent or not living the flag goes back to false, so the dinner
        // entry may supply a wording under this same keyword.
        isName = false;
        return nullptr;
    }
    if (keyword == "BDName") {
        const std::shared_ptr<EventData::HumanList> home = evtData ? evtData->GetHomeMember() : nullptr;
        if (home) {
            for (const HumanPtr& h : *home) {
                if (h && evtData->IsTodayBirthday(h.get())) {
                    return h.get();
                }
            }
        }
        return nullptr;
    }
    if (keyword == "FuneralName") {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const HumanPtr dead = info && info->TodayDead() ? WorldData::FindHuman(info->TodayDead()->Who()) : nullptr;
        return dead.get();
    }
    if (keyword == "MarryName") {
        const std::shared_ptr<WeddingData::Info> info = wedding();
        const std::shared_ptr<EventData::HumanList> home = evtData ? evtData->GetHomeMember() : nullptr;
        if (info && home) {
            // If both partners live in this home, the one who comes first in the member list is
            // named.
            for (const HumanPtr& h : *home) {
                if (h && (h->ManId() == info->Male()->ManId() || h->ManId() == info->Female()->ManId())) {
                    return h.get();
                }
            }
        }
        return nullptr;
    }
    isName = false;
    return nullptr;
}

std::optional<std::string> DinnerMessage::Convert(HumanData* speaker, const std::optional<std::string>& msg)
{
    if (!msg || msg->empty()) {
        return msg;
    }
    std::string text = *msg;
    std::optional<Json> entry;
    bool chosen = false;
    // Each step resolves one keyword and replaces all its copies. Inserted wording may bring new
    // keywords, which later steps pick up; MaxReplace stops wordings that refer to each other in a
    // circle.
    for (int32_t step = 0;; ++step) {
        if (step >= MaxReplace) {
            engine::Debug::Log("DinnerMessage: keywords keep coming back; the speech is left as it stands");
            break;
        }
        const std::optional<std::string> keyword = ConvertMessage::getKeyword(text);
        if (!keyword) {
            break;
        }
        bool isName = false;
        HumanData* person = personOf(*keyword, isName);
        std::string value;
        if (isName) {
            if (!person) {
                return std::nullopt;
            }
            // The form of address is built in two stages: ConvertMessage turns the generic "you"
            // into this speaker's term for the person, and TalkMessage expands what that term
            // contains. If the second stage yields nothing, the first result is used.
            const std::string master = ConvertMessage::Convert("$(You)$", speaker, person, false, false);
            if (master.empty()) {
                return std::nullopt;
            }
            const std::optional<std::string> talk = TalkMessage::Convert(master, speaker, person);
            value = talk && !talk->empty() ? *talk : master;
        } else {
            // The entry is drawn once per speech. Since findJsonDinner picks at random, a draw per
            // keyword could mix wordings from different entries in one speech.
            if (!chosen) {
                entry = findJsonDinner();
                chosen = true;
            }
            // With no entry today the text is returned with its open keywords still in it, whereas
            // an entry that lacks the keyword or a wording for this speaker cancels the speech.
            if (!entry) {
                return text;
            }
            if (!entry->contains(*keyword)) {
                return std::nullopt;
            }
            const std::optional<std::string> words = getSpeakMsg(speaker, (*entry)[*keyword]);
            if (!words) {
                return std::nullopt;
            }
            value = *words;
        }
        replaceAll(text, "$(" + *keyword + ")$", value);
    }
    return text;
}

} // namespace kingdom
