// ThinkData: the condition keys of citizens and animals, the person resolver and the goal expression.
#include "behaviour/ThinkData.h"

#include <charconv>
#include <functional>

#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "economy/ItemLabel.h"
#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MofuData.h"
#include "people/profile/ProfileData.h"
#include "society/KingData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The type of out sets the accepted range. A mask with bit 31 set, such as 2147483648, is read
// into a uint32_t but rejected for an int32_t, so the age and day masks use the unsigned type.
template <typename T>
bool tryNumber(std::string_view text, T& out)
{
    return ThinkData::TryNumber(text, out);
}

// Keeps empty pieces, so "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// The result is therefore never empty, and callers may read its first and last piece unchecked.
// The pieces are views and must not outlive the text.
std::vector<std::string_view> split(std::string_view text, char sep)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return pieces;
        }
        start = at + 1;
    }
}

bool contains(const AreaData::AreaList& areas, AreaName area)
{
    return std::find(areas.begin(), areas.end(), area) != areas.end();
}

// Whole years from a birth date to the date value d.
int32_t yearsAt(const GameDate& birth, int32_t d)
{
    // Division drops the unfinished year, so a person counts as one year older only once a full
    // LimitDay days have passed.
    return GameDate::DiffDay(birth.Value(), d) / GameDate::LimitDay;
}

int32_t dayOf(int32_t value)
{
    // A date value has sixteen steps to a day: 32 to 47 all divide to 2. The remainder then leaves
    // the day within the year.
    return (value / 16) % GameDate::LimitDay;
}

} // namespace

// ---- Resolver ----

ThinkData::manMng::manMng(HumanData* man) : baseMan(man)
{
    usedFlags["my"] = true;
    // Seeding "my" means it is found without a lookup. For a null citizen the list is empty, so
    // walks over it simply find nobody.
    lists["my"] = man ? std::vector<HumanData*>{man} : std::vector<HumanData*>{};
}

bool ThinkData::manMng::IsHeader(std::string_view word)
{
    // A first piece counts as a header only if it is listed here. A new relation word needs an
    // entry here and a branch in Persons, or it resolves to the citizen alone.
    static constexpr std::string_view words[] = {"my",   "child",   "son",     "daughter", "parents",
                                                 "mama", "papa",    "husband", "lover",    "family"};
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// The lists hold raw pointers, so the shared pointer is stored in keep to hold the person alive as
// long as this resolver. An id that finds nobody is skipped without leaving a gap.
void ThinkData::manMng::add(std::vector<HumanData*>& list, uint32_t id)
{
    std::shared_ptr<HumanData> man = WorldData::FindLifeHuman(id);
    if (man) {
        list.push_back(man.get());
        keep.push_back(std::move(man));
    }
}

// Fills the slot at most once per relation. The flag is separate from the slot because a null slot
// may also mean "looked up, nobody there", and that answer must be remembered too.
HumanData* ThinkData::manMng::single(std::string_view header, std::shared_ptr<HumanData>& slot)
{
    const std::string key(header);
    if (!usedFlags.contains(key)) {
        usedFlags[key] = true;
        if (header == "husband") {
            slot = baseMan->GetHusband();
        } else if (header == "lover") {
            slot = baseMan->GetLover();
        } else {
            const bool female = header == "mama";
            // Mother and father come from the parents list, the first one of the fitting sex.
            // Looking the person up again by id yields a shared pointer for the slot, since the
            // list has only raw ones.
            for (HumanData* parent : Persons("parents")) {
                if (female ? parent->IsFemale() : parent->IsMale()) {
                    slot = WorldData::FindLifeHuman(parent->ManId());
                    break;
                }
            }
        }
        // Somebody who is no longer living counts as absent, so every single relation gives either
        // a living person or null.
        if (slot && !slot->IsLiving()) {
            slot.reset();
        }
    }
    return slot.get();
}

// Each list is built on the first request and then served from lists, so all conditions tested
// with this resolver see the same persons in the same order. The reference belongs to the resolver
// and must not be kept beyond it.
const std::vector<HumanData*>& ThinkData::manMng::Persons(std::string_view header)
{
    if (!IsHeader(header) || baseMan == nullptr) {
        return lists["my"];
    }
    const std::string key(header);
    if (auto found = lists.find(key); found != lists.end()) {
        return found->second;
    }
    std::vector<HumanData*> list;
    const std::shared_ptr<ProfileData>& profile = baseMan->Profile();
    if (header == "child" || header == "son" || header == "daughter") {
        if (profile) {
            for (uint32_t id : profile->Children().value_or(std::vector<uint32_t>{})) {
                add(list, id);
            }
        }
        if (header != "child") {
            const bool male = header == "son";
            // Sons and daughters are the child list with the others removed. A child for whom
            // neither sex test holds ends up in neither list.
            std::erase_if(list, [male](HumanData* man) { return male ? !man->IsMale() : !man->IsFemale(); });
        }
    } else if (header == "parents") {
        if (profile) {
            for (uint32_t id : profile->Parents().value_or(std::vector<uint32_t>{})) {
                add(list, id);
            }
        }
    } else if (header == "mama" || header == "papa" || header == "husband" || header == "lover") {
        std::shared_ptr<HumanData>& slot =
            header == "mama" ? mother : header == "papa" ? father : header == "husband" ? husband : lover;
        if (HumanData* man = single(header, slot)) {
            list.push_back(man);
        }
    } else if (header == "family") {
        // The order is husband, children, parents, then brothers, without the citizen. It matters
        // because the key tests stop at the first fitting person, who then becomes the found one.
        if (HumanData* man = single("husband", husband)) {
            list.push_back(man);
        }
        for (std::string_view part : {"child", "parents"}) {
            // This call may add the part's own list to the cache, so its entries are copied into
            // the family list straight away. The recursion ends there, as neither part asks for
            // another list.
            const std::vector<HumanData*>& more = Persons(part);
            list.insert(list.end(), more.begin(), more.end());
        }
        if (profile) {
            for (uint32_t id : profile->Brothers().value_or(std::vector<uint32_t>{})) {
                add(list, id);
            }
        }
    }
    // Empty lists are stored as well, so a relation without persons is not searched again.
    return lists[key] = std::move(list);
}

// ---- Value syntax ----

ThinkData::sepKeyword::sepKeyword(std::string_view value, bool notFlag) : notFlag(notFlag), keyCommand(value)
{
    // "child-birthday-before" becomes header child, command birthday, footer before. Without a
    // known header the whole text stays the command, so "-5" or a label containing "-" survives
    // intact, but "birthday-before" is not split either: a footer needs a header, if only "my".
    const std::vector<std::string_view> pieces = split(value, '-');
    if (pieces.size() >= 2 && manMng::IsHeader(pieces[0])) {
        keyHeader = std::string(pieces[0]);
        keyCommand = std::string(pieces[1]);
        if (pieces.size() >= 3) {
            // The footer is recognised only as the last of three or more pieces, so "child-before"
            // has the command "before". With more than three pieces the command is the one just
            // ahead of the footer; without a valid footer it stays the second piece.
            const std::string_view last = pieces.back();
            if (last == "current" || last == "before" || last == "after") {
                keyFooter = std::string(last);
                keyCommand = std::string(pieces[pieces.size() - 2]);
            }
        }
    }
}

int32_t ThinkData::sepKeyword::Offset() const
{
    return keyFooter == "before" ? -1 : keyFooter == "after" ? 1 : 0;
}

namespace {
using Test = std::function<bool(HumanData*)>;
} // namespace

// The key tests share one walk: the first person of the header's list that passes (or, with
// invert, fails) the plain test is found.
class ThinkData::keyBase : public ThinkData::sepKeyword {
public:
    using sepKeyword::sepKeyword;

protected:
    // With invert it looks for the first person who fails the test, not for a list in which
    // everybody fails. For two children, one at home, "not home" holds and finds the other one. An
    // empty list gives false either way.
    bool visit(ThinkData::manMng& mng, const Test& plain, bool invert)
    {
        for (HumanData* man : mng.Persons(keyHeader)) {
            if (plain(man) != invert) {
                currentHuman = man;
                return true;
            }
        }
        return false;
    }
    // For conditions that do not depend on a person, such as a day or a year: the header is
    // ignored and the citizen is the one found.
    bool self(ThinkData::manMng& mng, bool holds)
    {
        if (holds) {
            currentHuman = mng.BaseMan();
        }
        return holds;
    }
};

// "all" holds for the citizen whatever the header names, even when that list is empty. The not
// flag has no effect on this key.
class ThinkData::keySex : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        if (keyCommand == "all") {
            return self(mng, true);
        }
        if (keyCommand == "male" || keyCommand == "female") {
            const bool male = keyCommand == "male";
            return visit(mng, [male](HumanData* man) { return male ? man->IsMale() : man->IsFemale(); }, false);
        }
        return false;
    }
};

// Takes a word or a number read as a set of ages: 96 has bits 5 and 6 set and so fits persons aged
// 5 or 6. The not flag has no effect here.
class ThinkData::keyAge : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        if (keyCommand == "adult") {
            return visit(mng, [](HumanData* man) { return man->IsAdult(); }, false);
        }
        if (keyCommand == "child") {
            return visit(mng, [](HumanData* man) { return !man->IsAdult(); }, false);
        }
        if (keyCommand == "left2year") {
            return visit(mng, [](HumanData* man) { return !man->IsLifeOver2Year(); }, false);
        }
        uint32_t mask = 0;
        if (!tryNumber(keyCommand, mask)) {
            return false;
        }
        // The remainder keeps the shift below 32, as a larger shift would be undefined. Ages that
        // lie 32 apart share a bit.
        return visit(mng, [mask](HumanData* man) { return ((mask >> (static_cast<uint32_t>(man->Age()) % 32)) & 1) != 0; }, false);
    }
};

// Tests the date with a footer that moves it: "before" holds the day ahead of the event and
// "after" the day following it. The not flag plays no part, and without a current date nothing
// holds.
class ThinkData::keyDay : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        const GameDate* now = WorldData::Today();
        if (now == nullptr) {
            return false;
        }
        const int32_t o = Offset();
        const int32_t day = now->ValueDay();
        if (keyCommand == "birthday") {
            return visit(mng, [&](HumanData* man) {
                const std::shared_ptr<ProfileData>& profile = man->Profile();
                if (!profile || !profile->BirthDay()) {
                    return false;
                }
                // The birthday is shifted, not today. With "before" a birthday on day 12 matches
                // day 11, and one on day 0 wraps to (0 - 1 + 30) % 30 = 29. Adding 30 keeps the
                // remainder from going negative.
                return (profile->BirthDay()->ValueDay() + o + 30) % 30 == day;
            }, false);
        }
        if (keyCommand == "admission" || keyCommand == "graduation") {
            const bool admission = keyCommand == "admission";
            const int32_t mark = admission ? GameDate::AdmissionDay : GameDate::GraduationDay;
            const int32_t age = admission ? ProfileData::AgeStudent : ProfileData::AgeAdult;
            // Here today is shifted instead, in the opposite direction: for "before" d is
            // tomorrow, which must then be the day of the ceremony.
            const int32_t d = now->AddDay(-o);
            // The date is the same for all persons, so a wrong day ends the test before anybody is
            // resolved.
            if (dayOf(d) != mark) {
                return false;
            }
            return visit(mng, [&](HumanData* man) {
                const std::shared_ptr<ProfileData>& profile = man->Profile();
                if (!profile || !profile->BirthDay()) {
                    return false;
                }
                const int32_t years = yearsAt(*profile->BirthDay(), d);
                const bool onMark = profile->BirthDay()->ValueDay() == mark;
                // Takes in those who reach the age on the ceremony day itself and those who are
                // one year short and reach it before the next one. Somebody born on the mark is
                // held to the exact age, so nobody fits in two successive years.
                return (years == age && onMark) || (years + 1 == age && !onMark);
            }, false);
        }
        if (keyCommand == "battle" || keyCommand == "date") {
            // Only today's and tomorrow's fights and dates can be asked for, so "after" never
            // holds.
            if (o > 0) {
                return false;
            }
            const bool before = o < 0;
            if (keyCommand == "battle") {
                return visit(mng, [before](HumanData* man) { return before ? man->IsTomorrowFight() : man->IsTodayFight(); }, false);
            }
            return visit(mng, [before](HumanData* man) {
                const std::shared_ptr<CoupleDate>& date = before ? man->TomorrowDate() : man->TodayDate();
                // A date record whose partner id is 0 counts as no date.
                return date && date->Who() != 0;
            }, false);
        }
        if (keyCommand == "fishing") {
            // Unlike the other words, this one looks only at the first person of the list: if that
            // one is not an adult, later ones are not tried.
            const std::vector<HumanData*>& list = mng.Persons(keyHeader);
            if (keyFooter != "current" || !now->IsFishingCompetition() || list.empty() || !list.front()->IsAdult()) {
                return false;
            }
            currentHuman = list.front();
            return true;
        }
        uint32_t mask = 0;
        if (!tryNumber(keyCommand, mask)) {
            return false;
        }
        // Bit n stands for day n. On day 4 with "before" the offset is -1, so bit 5 is read and a
        // mask of 32 holds. The double remainder keeps the shift between 0 and 31 for negative
        // results too.
        const int32_t r = ((day - o) % 32 + 32) % 32;
        return self(mng, ((mask >> r) & 1) != 0);
    }
};

// The counterpart of the day key for whole years. The not flag has no effect, which is why the cup
// year has its own opposite word, "noDD".
class ThinkData::keyYear : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        const GameDate* now = WorldData::Today();
        if (now == nullptr) {
            return false;
        }
        const int32_t o = Offset();
        if (keyCommand == "all") {
            return self(mng, true);
        }
        if (keyCommand == "DD" || keyCommand == "noDD") {
            const bool cup = GameDate(now->AddDay(-o)).IsDDCupYear();
            return self(mng, keyCommand == "DD" ? cup : !cup);
        }
        if (keyCommand == "admission" || keyCommand == "graduation") {
            const int32_t age = keyCommand == "admission" ? ProfileData::AgeStudent : ProfileData::AgeAdult;
            // The footer moves this test by a whole year of LimitDay days, so "before" asks about
            // the coming year.
            const int32_t d = now->AddDay(-GameDate::LimitDay * o);
            return visit(mng, [&](HumanData* man) {
                const std::shared_ptr<ProfileData>& profile = man->Profile();
                if (!profile || !profile->BirthDay()) {
                    return false;
                }
                const int32_t years = yearsAt(*profile->BirthDay(), d);
                const bool reached = dayOf(d) >= profile->BirthDay()->ValueDay();
                // True throughout the calendar year in which the person reaches the age. Born on
                // day 20, on day 5 they are one year short with the birthday ahead, and on day 25
                // they have the age with the birthday past. On day 5 of the next year neither half
                // holds.
                return (years == age && reached) || (years + 1 == age && !reached);
            }, false);
        }
        if (keyCommand == "marriaged" || keyCommand == "pregnant") {
            if (keyFooter != "current") {
                return false;
            }
            if (keyCommand == "marriaged") {
                return visit(mng, [](HumanData* man) { return man->IsNewMarriage(); }, false);
            }
            return visit(mng, [](HumanData* man) { return man->IsFemale() && man->IsPregnancy(); }, false);
        }
        int32_t year = 0;
        if (!tryNumber(keyCommand, year)) {
            return false;
        }
        // "before" holds in the year ahead of the given one: for year 12, 12 - 1 equals 11. The
        // sum is made in 64 bits so that an extreme number cannot overflow.
        return self(mng, static_cast<int64_t>(year) + o == now->ValueYear());
    }
};

// A comma list of which one fitting word is enough, tried in written order. "king" and "prince"
// are tested on the citizen whatever the header says, while group words use the header's persons.
// Unknown words are passed over.
class ThinkData::keyJob : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        for (std::string_view word : split(keyCommand, ',')) {
            if (word == "all") {
                return self(mng, true);
            }
            if (word == "king") {
                if (mng.BaseMan()->IsKing()) {
                    return self(mng, true);
                }
                continue;
            }
            if (word == "prince") {
                const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
                const std::shared_ptr<KingData>& king = info ? info->KingData() : nullptr;
                // The check against 0 keeps a missing successor from matching a citizen whose id
                // is 0.
                if (king && king->SuccessorId() != 0 && king->SuccessorId() == mng.BaseMan()->ManId()) {
                    return self(mng, true);
                }
                continue;
            }
            // The position in this table is cast straight to HumanData::Group, so its order must
            // stay in step with that enum.
            static constexpr std::string_view groups[] = {"unknown", "royal",  "temple",   "knight", "striker",
                                                          "gunner",  "farmer", "people",   "traveler", "school"};
            const auto at = std::find(std::begin(groups), std::end(groups), word);
            if (at == std::end(groups)) {
                continue;
            }
            const auto group = static_cast<HumanData::Group>(at - std::begin(groups));
            if (visit(mng, [group](HumanData* man) { return man->Company() == group; }, false)) {
                return true;
            }
        }
        return false;
    }
};

// A comma list like the job key, tried name by name: the first name that fits anybody decides who
// is found, even if a later name fits an earlier person.
class ThinkData::keyRank : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        for (std::string_view name : split(keyCommand, ',')) {
            const FusionRank rank = EnumUtility::Parse<FusionRank>(name);
            // These two values never match through this key, even if a person's rank group equals
            // them.
            if (rank == FusionRank::Adult || rank == FusionRank::Child) {
                continue;
            }
            if (visit(mng, [rank](HumanData* man) { return man->RankGroup() == rank; }, false)) {
                return true;
            }
        }
        return false;
    }
};

// Takes a number whose bit n stands for hour n, so 768 covers hours 8 and 9, or the word "date",
// which compares the hour with the person's date today.
class ThinkData::keyHourH : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        const GameDate* now = WorldData::Today();
        if (now == nullptr) {
            return false;
        }
        const int32_t h = static_cast<int32_t>(now->ValueHour());
        int32_t mask = 0;
        // Text that is not a number does not end the test. It counts as a plain result of false,
        // which the not flag then turns into true.
        bool number = tryNumber(keyCommand, mask);
        if (keyCommand == "date") {
            const bool found = visit(mng, [&](HumanData* man) {
                const std::shared_ptr<CoupleDate>& date = man->TodayDate();
                if (!date || date->Who() == 0) {
                    return false;
                }
                const int32_t t = static_cast<int32_t>(date->When());
                if (keyFooter == "before") {
                    // "before" means exactly the hour ahead: a date at 15 fits at 14 but not at
                    // 13.
                    return notFlag ? t != h + 1 : t == h + 1;
                }
                if (keyFooter == "current") {
                    if (notFlag) {
                        return h != t;
                    }
                    // From the hour of the date onwards, so a date at 14 still fits at 20. Hour 3
                    // never counts, however early the date is.
                    return h != 3 && h >= t;
                }
                return false;
            }, false);
            if (found) {
                return true;
            }
            number = false;
        }
        const bool plain = number && mask != 0 && ((mask >> h) & 1) != 0;
        return self(mng, plain != notFlag);
    }
};

// Tests where the header's persons are now. The not flag works here, and "all" with it can never
// hold.
class ThinkData::keyAreaH : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        if (keyCommand == "all") {
            return self(mng, !notFlag);
        }
        if (keyCommand == "home") {
            return visit(mng, [](HumanData* man) { return man->IsArrivedHome(); }, notFlag);
        }
        if (keyCommand == "mofu") {
            const AreaData::AreaList& areas = AreaData::MofuAreas();
            if (notFlag) {
                return visit(mng, [&](HumanData* man) {
                    return std::any_of(areas.begin(), areas.end(), [man](AreaName a) { return man->NowArea() != a; });
                }, false);
            }
            return visit(mng, [&](HumanData* man) { return contains(areas, man->NowArea()); }, false);
        }
        if (keyCommand == "rendezvous") {
            return visit(mng, [this](HumanData* man) {
                const std::shared_ptr<CoupleDate>& date = man->TodayDate();
                if (!date || date->Who() == 0) {
                    return false;
                }
                // The flag is applied inside the test rather than passed to visit. Inverting the
                // whole test would also accept persons who have no date at all.
                return (man->NowArea() == date->Rendezvous()) != notFlag;
            }, false);
        }
        const AreaName area = EnumUtility::Parse<AreaName>(keyCommand);
        // A name that gives no usable area fails even with the not flag, so a mistyped area cannot
        // turn into "anywhere else".
        if (!AreaNameExt::IsEnable(area)) {
            return false;
        }
        return visit(mng, [area](HumanData* man) { return man->NowArea() == area; }, notFlag);
    }
};

// The number is a lower bound that includes the amount itself. With the not flag it finds the
// first person who has less.
class ThinkData::keyGold : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        int32_t amount = 0;
        if (!tryNumber(keyCommand, amount)) {
            return false;
        }
        return visit(mng, [amount](HumanData* man) { return man->Money() >= amount; }, notFlag);
    }
};

// The command is a label with an optional count after a comma, 1 if left out. With a count of 3 a
// person needs at least three, and with the not flag at most two.
class ThinkData::keyItem : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        const std::vector<std::string_view> pieces = split(keyCommand, ',');
        int32_t count = 1;
        if (pieces.size() >= 2 && !tryNumber(pieces[1], count)) {
            return false;
        }
        const uint32_t id = ItemLabel::Label2Value(pieces[0]);
        // An unknown label or a count below 1 fails before the not flag is considered, so bad data
        // never holds.
        if (id == 0 || count < 1) {
            return false;
        }
        return visit(mng, [id, count](HumanData* man) { return man->CountItem(id) >= count; }, notFlag);
    }
};

class ThinkData::keyCharacter : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        if (keyCommand == "all") {
            return self(mng, true);
        }
        // Every word differs only in the getter it calls, so the branches pick a member pointer
        // and one walk serves them all. The words are compared exactly as spelled here, and rows
        // must use the same spelling.
        bool (HumanData::*flag)() const = nullptr;
        if (keyCommand == "positive") {
            flag = &HumanData::IsPositive;
        } else if (keyCommand == "dilligence") {
            flag = &HumanData::IsDiligence;
        } else if (keyCommand == "gentle") {
            flag = &HumanData::IsGentle;
        } else if (keyCommand == "passive") {
            flag = &HumanData::IsPassive;
        } else if (keyCommand == "inactive") {
            flag = &HumanData::IsInactive;
        } else if (keyCommand == "cruel") {
            flag = &HumanData::IsCruel;
        } else {
            return false;
        }
        return visit(mng, [flag](HumanData* man) { return (man->*flag)(); }, notFlag);
    }
};

// Each word picks a plain test and one shared walk applies it with the not flag. "all" ignores
// that flag, and an unknown word fails with or without it.
class ThinkData::keyConditionH : public keyBase {
public:
    using keyBase::keyBase;
    bool IsTrue(manMng& mng) override
    {
        if (keyCommand == "all") {
            return self(mng, true);
        }
        Test plain;
        if (keyCommand == "tired") {
            plain = [](HumanData* man) { return man->IsFatigueNPC(); };
        } else if (keyCommand == "happy") {
            plain = [](HumanData* man) {
                // Mood is partly chance: a person who is not plainly happy passes if the mood
                // reaches a random mark around zero. With a mood of 50 any mark up to 50 passes.
                // The mark is drawn anew for each person and each test, so repeated tests can
                // differ.
                return man->IsHappy() || man->Happy() >= EngineUtility::RangeRandom(0, 255) - 127;
            };
        } else if (keyCommand == "unhappy") {
            plain = [](HumanData* man) {
                // Draws its own mark, independent of the one for "happy", so one person can pass
                // both words or neither at the same moment.
                return man->IsUnHappy() || man->Happy() < EngineUtility::RangeRandom(0, 255) - 127;
            };
        } else if (keyCommand == "hungry") {
            plain = [](HumanData* man) { return man->IsHungry(); };
        } else if (keyCommand == "stuffed") {
            plain = [](HumanData* man) { return !man->IsHungry(); };
        } else if (keyCommand == "born") {
            plain = [](HumanData* man) { return man->IsCriticalCondition(); };
        } else if (keyCommand == "kitoku") {
            plain = [](HumanData* man) { return man->IsHaveBaby(); };
        } else {
            return false;
        }
        return visit(mng, plain, notFlag);
    }
};

// Makes the checker for the key, runs it once and hands out the person it settled on. That pointer
// is kept alive by the resolver, so it must not be used after mng is gone. An unknown key or a
// missing citizen returns early and leaves found untouched.
bool ThinkData::TestKey(std::string_view key, std::string_view value, bool notFlag, manMng& mng, HumanData** found)
{
    if (mng.BaseMan() == nullptr) {
        return false;
    }
    std::unique_ptr<sepKeyword> checker;
    if (key == "sex") {
        checker = std::make_unique<keySex>(value, notFlag);
    } else if (key == "age") {
        checker = std::make_unique<keyAge>(value, notFlag);
    } else if (key == "day") {
        checker = std::make_unique<keyDay>(value, notFlag);
    } else if (key == "year") {
        checker = std::make_unique<keyYear>(value, notFlag);
    } else if (key == "job") {
        checker = std::make_unique<keyJob>(value, notFlag);
    } else if (key == "rank") {
        checker = std::make_unique<keyRank>(value, notFlag);
    } else if (key == "hour") {
        checker = std::make_unique<keyHourH>(value, notFlag);
    } else if (key == "area") {
        checker = std::make_unique<keyAreaH>(value, notFlag);
    } else if (key == "gold") {
        checker = std::make_unique<keyGold>(value, notFlag);
    } else if (key == "item") {
        checker = std::make_unique<keyItem>(value, notFlag);
    } else if (key == "character") {
        checker = std::make_unique<keyCharacter>(value, notFlag);
    } else if (key == "condition") {
        checker = std::make_unique<keyConditionH>(value, notFlag);
    } else {
        return false;
    }
    // The checkers set their person only when they hold, so a failed test reports null instead of
    // a stale person.
    const bool holds = checker->IsTrue(mng);
    if (found) {
        *found = holds ? checker->CurrentHuman() : nullptr;
    }
    return holds;
}

// ---- Animal keys ----

bool ThinkData::testAnimal(const Row& row, AnimalData* mob)
{
    // The tribe is required: a row without one fits no animal. It is also the one condition that
    // the not flag leaves alone.
    const auto tribe = row.find("tribe");
    if (mob == nullptr || tribe == row.end() || tribe->second != EnumUtility::GetName(mob->Tribe())) {
        return false;
    }
    const auto notAt = row.find("not");
    // The flag reverses each condition separately, not their combination. A row with "not", an
    // area and an hour needs both the area and the hour to miss.
    const bool notFlag = notAt != row.end() && EngineUtility::ParseBool(notAt->second);
    if (const auto it = row.find("area"); it != row.end()) {
        const std::string& value = it->second;
        bool plain = false;
        if (value == "all") {
            plain = true;
        } else if (value == "home") {
            const AreaName home = mob->HomeArea();
            // The check for a usable home keeps an animal without one from counting as at home
            // when its present area is equally unset.
            plain = AreaNameExt::IsEnable(home) && mob->NowArea() == home;
        } else if (value == "mofu") {
            plain = contains(AreaData::MofuAreas(), mob->NowArea());
        } else {
            plain = EnumUtility::GetName(mob->NowArea()) == value;
        }
        // A condition passes when its plain result differs from the flag, so this one comparison
        // covers both the normal and the reversed case. The hour and condition parts use it too.
        if (plain == notFlag) {
            return false;
        }
    }
    if (const auto it = row.find("hour"); it != row.end()) {
        const GameDate* now = WorldData::Today();
        int32_t mask = 0;
        tryNumber(std::string_view(it->second), mask);
        const int32_t h = now ? static_cast<int32_t>(now->ValueHour()) : 0;
        // Without a clock, or with a mask of 0, the plain result is false. Such a row is therefore
        // rejected normally but passes this step under the not flag.
        const bool plain = now != nullptr && mask != 0 && ((mask >> h) & 1) != 0;
        if (plain == notFlag) {
            return false;
        }
    }
    if (const auto it = row.find("condition"); it != row.end()) {
        const std::string& value = it->second;
        // "all" skips the step entirely, so here the not flag does not reject it, unlike "all" for
        // the area.
        if (value != "all") {
            bool plain = false;
            if (value == "naked") {
                const auto* mofu = dynamic_cast<const MofuData*>(mob);
                plain = mofu && mofu->IsNaked();
            } else if (value == "hungry") {
                // Hunger is not a state of the animal here: it means that there is food to be had,
                // which FindImuFoods decides.
                plain = FindImuFoods(mob) != nullptr;
            } else {
                return false;
            }
            if (plain == notFlag) {
                return false;
            }
        }
    }
    return true;
}

// ---- Goal expression ----

AreaName ThinkData::ChoiceGoal(std::string_view value, AnimalData* being)
{
    if (being == nullptr) {
        return AreaName::unknown;
    }
    if (value == "all") {
        // No list of free areas gives unknown, which callers must treat as having no goal.
        const std::optional<AreaData::AreaList> areas = AreaData::FreeRandomAreas(being);
        return areas ? AreaData::LotteryRandomArea(&*areas) : AreaName::unknown;
    }
    if (value == "now") {
        return being->NowArea();
    }
    if (value == "home") {
        return being->HomeArea();
    }
    if (value == "mofu") {
        return AreaData::LotteryRandomArea(&AreaData::MofuAreas());
    }
    if (value == "rendezvous") {
        const HumanData* man = being->GetHuman();
        // Without a partner for today the being stays where it is, so this word gives the present
        // area rather than unknown.
        if (man && man->TodayDateWho() != 0) {
            return man->TodayDateRendezvous();
        }
        return being->NowArea();
    }
    AreaData::AreaList areas;
    for (std::string_view piece : split(value, ',')) {
        if (piece.empty()) {
            continue;
        }
        const AreaName area = EnumUtility::Parse<AreaName>(piece);
        // Areas the being may not enter are dropped before the draw, so the choice falls evenly on
        // the rest. If none remain the goal is unknown.
        if (AreaData::TestDungeonLicense(being, area, true, false)) {
            areas.push_back(area);
        }
    }
    if (areas.empty()) {
        return AreaName::unknown;
    }
    // A Lada already in one of the listed areas stays there and no draw is made. Other beings may
    // be sent to a different one.
    if (being->Tribe() == AnimalData::TribeCode::Lada && contains(areas, being->NowArea())) {
        return being->NowArea();
    }
    // The upper bound must be exclusive for the index to stay valid: three areas give 0, 1 or 2.
    // An area written twice in the value takes two places and is drawn twice as often.
    return areas[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(areas.size())))];
}

} // namespace kingdom
