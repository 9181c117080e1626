// ConvertMessage: the context of a conversion, the row tests and the keyword replacement.
#include "talk/ConvertMessage.h"

#include <algorithm>

#include "battle/DragonDropCup.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "master/MasterMessage.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/Debug.h"
#include "society/CompanyData.h"
#include "society/KingData.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using P = MsgPerson;
using Rel = BloodData::Relation;
using Group = HumanData::Group;

// Turns the marked keywords of a talk line into the text, motion or face of a master message row
// that fits the speaker, the listener and the present moment. Convert builds one context, whose
// constructor reads the hour, seasons, weather and kinship in both directions, and hands it with
// each keyword to Master::FindMatchMessage. TestCondition judges a single row against that
// context. Its person conditions go through testPerson, which picks a function from the
// personTests table by the code's value, while listSingles and listPairs decide whether a partner
// is needed.
HumanData* citizen(AnimalData* a) { return a && a->IsHuman() ? a->GetHuman() : nullptr; }

// Yields null when there is no company data, and otherwise whatever DDCup holds, so each caller
// tests the pointer before using it.
std::shared_ptr<DragonDropCup> cup()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys ? companys->DDCup : nullptr;
}

bool isDDCupYear()
{
    const GameDate* now = WorldData::Today();
    return now && now->IsDDCupYear();
}

bool isDragonSlayer()
{
    const std::shared_ptr<DragonDropCup> dd = cup();
    return dd && dd->IsDragonSlayer();
}

// person was born before partner (or on the same day with the smaller person id).
bool older(const HumanData* person, const HumanData* partner)
{
    // A person without a profile is neither older nor younger than anyone: both answers are false,
    // since younger() is this same test with the two swapped.
    return person->Profile() && partner->Profile() && partner->Profile()->IsElder(person->Profile().get());
}

bool younger(const HumanData* person, const HumanData* partner) { return older(partner, person); }

// A missing list counts as an empty one.
bool inList(const std::optional<std::vector<uint32_t>>& ids, uint32_t id)
{
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// The rank is read from the keeper's side only. The other person may hold a different one, so
// acquaintance() asks in both directions.
FriendRank rankOf(const HumanData* keeper, const HumanData* other) { return keeper->FindFriendRank(other->ManId()); }

// Two people of the same home area are never acquaintances here, however low their ranks.
// Otherwise both ranks must be at or below Acquaintance, so one side ranking the other higher is
// enough to fail the test.
bool acquaintance(const HumanData* a, const HumanData* b)
{
    return a->HomeArea() != b->HomeArea() && rankOf(a, b) <= FriendRank::Acquaintance &&
           rankOf(b, a) <= FriendRank::Acquaintance;
}

// The arguments change places on the way: family(m, y) passes the partner y first and the tested
// person m second.
bool family(const HumanData* a, const HumanData* b) { return BloodData::TestSpeakFamily(b, a); }

bool isKin(Rel kin, std::initializer_list<Rel> any) { return std::find(any.begin(), any.end(), kin) != any.end(); }

// The winner is compared by person id, not by pointer. Without a cup or a winner nobody is a hero.
bool hero(const HumanData* a)
{
    const std::shared_ptr<DragonDropCup> dd = cup();
    const std::shared_ptr<HumanData> winner = dd ? dd->TournamentWinner() : nullptr;
    return winner && winner->ManId() == a->ManId();
}

// An entry in the cup counts only in a cup year; in other years the answer is no, even if
// IsEntry() would say yes.
bool ddParticipant(const HumanData* a)
{
    const std::shared_ptr<DragonDropCup> dd = cup();
    return isDDCupYear() && dd && dd->IsEntry(a);
}

// A king is a monarch only while IsCoronation() is true; while it is false, prince() accepts him
// instead.
bool monarch(const HumanData* a)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->KingData() && a->IsKing() && info->KingData()->IsCoronation();
}

bool prince(const HumanData* a)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->KingData()) {
        return false;
    }
    // There are two ways to be prince: as a king whose IsCoronation() is false, or as the person
    // whose id is stored as successor, king or not.
    return (a->IsKing() && !info->KingData()->IsCoronation()) || info->KingData()->SuccessorId() == a->ManId();
}

// Two bands of the enumeration pass: Friends up to Fiance, and everything above Husband. The
// comparisons use the numeric values, so reordering FriendRank or inserting a rank changes who
// passes P::Friend.
bool friendlyRank(FriendRank rank) { return (rank >= FriendRank::Friends && rank <= FriendRank::Fiance) || rank > FriendRank::Husband; }

// One test per person code: (person, partner, kin); the partner is null for a single test.
using PersonTest = bool (*)(const HumanData* me, const HumanData* you, Rel kin);

// The table is built on the first call and shared afterwards. t{} starts every entry as null and
// at() stores a function at the index equal to the code's numeric value, so a code without a test
// keeps a null entry, which testPerson must check before calling. The write itself is unchecked: a
// code with a value of 83 or more needs a larger array first.
const std::array<PersonTest, 83>& personTests()
{
    static const std::array<PersonTest, 83> table = [] {
        std::array<PersonTest, 83> t{};
        const auto at = [&t](P code) -> PersonTest& { return t[static_cast<size_t>(code)]; };
        at(P::Male) = [](const HumanData* m, const HumanData*, Rel) { return m->IsAdult() && m->IsMale(); };
        at(P::Female) = [](const HumanData* m, const HumanData*, Rel) { return m->IsAdult() && m->IsFemale(); };
        at(P::Boy) = [](const HumanData* m, const HumanData*, Rel) { return m->IsChild() && m->IsMale(); };
        at(P::Girl) = [](const HumanData* m, const HumanData*, Rel) { return m->IsChild() && m->IsFemale(); };
        at(P::Adult) = [](const HumanData* m, const HumanData*, Rel) { return m->IsAdult(); };
        at(P::Child) = [](const HumanData* m, const HumanData*, Rel) { return m->IsChild(); };
        at(P::Elder) = [](const HumanData* m, const HumanData* y, Rel) { return older(m, y); };
        at(P::Younger) = [](const HumanData* m, const HumanData* y, Rel) { return younger(m, y); };
        at(P::YoungerMale) = [](const HumanData* m, const HumanData* y, Rel) { return m->IsMale() && younger(m, y); };
        at(P::YoungerFemale) = [](const HumanData* m, const HumanData* y, Rel) {
            return m->IsFemale() && younger(m, y);
        };
        // An engaged partner counts as a lover too, while P::Fiance further down accepts only the
        // engaged.
        at(P::Lover) = [](const HumanData* m, const HumanData* y, Rel) { return m->IsLover(y) || m->IsFiance(y); };
        at(P::Mate) = [](const HumanData* m, const HumanData* y, Rel) { return m->IsHusband(y); };
        at(P::BestFriend) = [](const HumanData* m, const HumanData* y, Rel) { return m->IsBestFriend(y); };
        at(P::CloseFriendMale) = [](const HumanData* m, const HumanData* y, Rel) {
            return m->IsMale() && m->IsGoodFriend(y);
        };
        at(P::CloseFriendFemale) = [](const HumanData* m, const HumanData* y, Rel) {
            return m->IsFemale() && m->IsGoodFriend(y);
        };
        at(P::FriendMale) = [](const HumanData* m, const HumanData* y, Rel) { return m->IsMale() && m->IsFriend(y); };
        at(P::FriendFemale) = [](const HumanData* m, const HumanData* y, Rel) {
            return m->IsFemale() && m->IsFriend(y);
        };
        at(P::Acquaintance) = [](const HumanData* m, const HumanData* y, Rel) { return acquaintance(m, y); };
        // k tells what the tested person is to the partner, so this holds when m is the partner's
        // grandfather, not the other way round. testPerson chooses the direction before the call.
        at(P::GrandFather) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::GrandFather; };
        at(P::GrandMother) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::GrandMother; };
        at(P::Father) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::Father; };
        at(P::Mother) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::Mother; };
        // The two step-parent codes follow the in-law relations, so a row for StepFather fits a
        // FatherInLaw.
        at(P::StepFather) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::FatherInLaw; };
        at(P::StepMother) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::MotherInLaw; };
        // Rel::Child is accepted besides Son and Daughter. The Son and Daughter codes below need
        // the exact relation, so a kin of Rel::Child passes here and fails there.
        at(P::MyChild) = [](const HumanData*, const HumanData*, Rel k) {
            return isKin(k, {Rel::Daughter, Rel::Son, Rel::Child});
        };
        at(P::MyChildMajor) = [](const HumanData* m, const HumanData*, Rel k) {
            return isKin(k, {Rel::Daughter, Rel::Son, Rel::Child}) && m->IsAdult();
        };
        at(P::MyChildMinor) = [](const HumanData* m, const HumanData*, Rel k) {
            return isKin(k, {Rel::Daughter, Rel::Son, Rel::Child}) && m->IsChild();
        };
        at(P::Son) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::Son; };
        at(P::Daughter) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::Daughter; };
        at(P::ElderSister) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::OldestSister; };
        at(P::YoungerSister) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::LittleSister; };
        at(P::ElderBrother) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::OldestBrother; };
        at(P::YoungerBrother) = [](const HumanData*, const HumanData*, Rel k) { return k == Rel::LittleBrother; };
        // Being older is not enough: the relation must also have a value below Fiance, which ties
        // this test to the order of the Relation enumeration.
        at(P::RelationElder) = [](const HumanData* m, const HumanData* y, Rel k) {
            return older(m, y) && k < Rel::Fiance;
        };
        at(P::Monarch) = [](const HumanData* m, const HumanData*, Rel) { return monarch(m); };
        at(P::Prince) = [](const HumanData* m, const HumanData*, Rel) { return prince(m); };
        at(P::WarriorMajor) = [](const HumanData* m, const HumanData*, Rel) {
            return m->IsKnightOld() || m->IsStrikerOld() || m->IsGunnerOld();
        };
        at(P::WarriorMinor) = [](const HumanData* m, const HumanData*, Rel) {
            return m->IsFighter() || m->Company() == Group::Gunner;
        };
        at(P::KnightMajor) = [](const HumanData* m, const HumanData*, Rel) { return m->IsKnightOld(); };
        at(P::KnightMinor) = [](const HumanData* m, const HumanData*, Rel) { return m->Company() == Group::Knight; };
        at(P::StrikerMajor) = [](const HumanData* m, const HumanData*, Rel) { return m->IsStrikerOld(); };
        at(P::StrikerMinor) = [](const HumanData* m, const HumanData*, Rel) { return m->Company() == Group::Striker; };
        at(P::GunnerMajor) = [](const HumanData* m, const HumanData*, Rel) { return m->IsGunnerOld(); };
        at(P::GunnerMinor) = [](const HumanData* m, const HumanData*, Rel) { return m->Company() == Group::Gunner; };
        at(P::Worker) = [](const HumanData* m, const HumanData*, Rel) { return m->Company() == Group::Farmer; };
        at(P::Citizen) = [](const HumanData* m, const HumanData*, Rel) { return m->IsAdult() && !m->IsTraveler(); };
        at(P::Traveler) = [](const HumanData* m, const HumanData*, Rel) { return m->IsTraveler(); };
        at(P::Baby) = [](const HumanData* m, const HumanData*, Rel) { return m->IsBaby(); };
        // The company must lie between Royal and Farmer inclusive by enumeration order, so moving
        // a group in that enumeration changes who counts.
        at(P::ExecutiveAcquaintance) = [](const HumanData* m, const HumanData* y, Rel) {
            const Group g = m->Company();
            return m->IsAdult() && g >= Group::Royal && g <= Group::Farmer && acquaintance(m, y);
        };
        at(P::Family) = [](const HumanData* m, const HumanData* y, Rel) { return family(m, y); };
        at(P::ElderFamily) = [](const HumanData* m, const HumanData* y, Rel) { return older(m, y) && family(m, y); };
        at(P::YoungerFamily) = [](const HumanData* m, const HumanData* y, Rel) {
            return younger(m, y) && family(m, y);
        };
        // m is looked up in the partner's Brothers list and the kin value is ignored, so the
        // answer depends on what the partner's profile stores. A partner without a profile or a
        // list has no siblings.
        at(P::Sibling) = [](const HumanData* m, const HumanData* y, Rel) {
            return y->Profile() && inList(y->Profile()->Brothers(), m->ManId());
        };
        at(P::ElderSibling) = [](const HumanData* m, const HumanData* y, Rel) {
            return y->Profile() && inList(y->Profile()->Brothers(), m->ManId()) && older(m, y);
        };
        at(P::YoungerSibling) = [](const HumanData* m, const HumanData* y, Rel) {
            return y->Profile() && inList(y->Profile()->Brothers(), m->ManId()) && younger(m, y);
        };
        // Family is excluded first, so a family member ranked as a friend does not match. The rank
        // is the one m holds for the partner.
        at(P::Friend) = [](const HumanData* m, const HumanData* y, Rel) {
            return !family(m, y) && friendlyRank(rankOf(m, y));
        };
        // The list belongs to the partner, so the test passes when m is a parent of y and not when
        // m is the child.
        at(P::Parents) = [](const HumanData* m, const HumanData* y, Rel) {
            return y->Profile() && inList(y->Profile()->Parents(), m->ManId());
        };
        at(P::NPC) = [](const HumanData* m, const HumanData*, Rel) { return !m->IsPlayer(); };
        at(P::PC) = [](const HumanData* m, const HumanData*, Rel) { return m->IsPlayer(); };
        at(P::Student) = [](const HumanData* m, const HumanData*, Rel) { return m->IsStudent(); };
        at(P::Toddler) = [](const HumanData* m, const HumanData*, Rel) { return m->IsToddler(); };
        at(P::SonMinor) = [](const HumanData* m, const HumanData*, Rel k) { return k == Rel::Son && !m->IsAdult(); };
        at(P::SonMajor) = [](const HumanData* m, const HumanData*, Rel k) { return k == Rel::Son && m->IsAdult(); };
        at(P::DaughterMinor) = [](const HumanData* m, const HumanData*, Rel k) {
            return k == Rel::Daughter && !m->IsAdult();
        };
        at(P::DaughterMajor) = [](const HumanData* m, const HumanData*, Rel k) {
            return k == Rel::Daughter && m->IsAdult();
        };
        at(P::CloseMaleMinor) = [](const HumanData* m, const HumanData* y, Rel) {
            return !m->IsAdult() && m->IsMale() && m->IsGoodFriend(y);
        };
        at(P::CloseFemaleMinor) = [](const HumanData* m, const HumanData* y, Rel) {
            return !m->IsAdult() && m->IsFemale() && m->IsGoodFriend(y);
        };
        at(P::FriendFemaleMinor) = [](const HumanData* m, const HumanData* y, Rel) {
            return !m->IsAdult() && m->IsFemale() && m->IsFriend(y);
        };
        at(P::FriendMaleMinor) = [](const HumanData* m, const HumanData* y, Rel) {
            return !m->IsAdult() && m->IsMale() && m->IsFriend(y);
        };
        at(P::FamilyMinor) = [](const HumanData* m, const HumanData* y, Rel) { return !m->IsAdult() && family(m, y); };
        at(P::FamilyBoyMinor) = [](const HumanData* m, const HumanData* y, Rel) {
            return !m->IsAdult() && m->IsMale() && family(m, y);
        };
        at(P::FamilyGirlMinor) = [](const HumanData* m, const HumanData* y, Rel) {
            return !m->IsAdult() && m->IsFemale() && family(m, y);
        };
        at(P::Fiance) = [](const HumanData* m, const HumanData* y, Rel) { return m->IsFiance(y); };
        at(P::Hero) = [](const HumanData* m, const HumanData*, Rel) { return hero(m); };
        // The cup winner is a dragoon only when the cup also reports the dragon slain. He then
        // fits both Hero and Dragoon.
        at(P::Dragoon) = [](const HumanData* m, const HumanData*, Rel) { return hero(m) && isDragonSlayer(); };
        at(P::DDParticipant) = [](const HumanData* m, const HumanData*, Rel) { return ddParticipant(m); };
        at(P::DDKnight) = [](const HumanData* m, const HumanData*, Rel) { return m->IsKnight() && ddParticipant(m); };
        at(P::DDStriker) = [](const HumanData* m, const HumanData*, Rel) {
            return m->IsStriker() && ddParticipant(m);
        };
        at(P::DDGunner) = [](const HumanData* m, const HumanData*, Rel) { return m->IsGunner() && ddParticipant(m); };
        at(P::NewAdult) = [](const HumanData* m, const HumanData*, Rel) {
            const GameDate* now = WorldData::Today();
            return now && now->ValueDay() == 29 && m->Age() + 1 == ProfileData::AgeAdult;
        };
        return t;
    }();
    return table;
}

template <size_t N> bool contains(const std::array<P, N>& list, P code)
{
    return std::find(list.begin(), list.end(), code) != list.end();
}

} // namespace

// These codes are tested with a null partner, so a function listed here must not read its second
// argument. Butler1 and Butler2 are answered by testPerson before it looks at either list. The
// header repeats the array size, so adding a code means changing both places.
const std::array<MsgPerson, 31> ConvertMessage::listSingles = {
    P::Male,     P::Female,     P::Boy,         P::Girl,        P::Adult,       P::Child,         P::Monarch,
    P::Prince,   P::WarriorMajor, P::WarriorMinor, P::KnightMajor, P::KnightMinor, P::StrikerMajor, P::StrikerMinor,
    P::GunnerMajor, P::GunnerMinor, P::Worker, P::Citizen,     P::Traveler,    P::Butler1,       P::Butler2,
    P::Baby,     P::NPC,        P::PC,          P::Student,     P::Toddler,     P::Hero,          P::Dragoon,
    P::DDParticipant, P::DDKnight, P::DDStriker};

// These codes need a partner: testPerson demands two different beings that are both citizens
// before it calls their functions. A code in neither list never fits, whatever the table holds for
// it.
const std::array<MsgPerson, 49> ConvertMessage::listPairs = {
    P::Elder,           P::Younger,         P::YoungerMale,    P::YoungerFemale,    P::Lover,
    P::Mate,            P::BestFriend,      P::CloseFriendMale, P::CloseFriendFemale, P::FriendMale,
    P::FriendFemale,    P::Acquaintance,    P::GrandFather,    P::GrandMother,      P::Father,
    P::Mother,          P::StepFather,      P::StepMother,     P::MyChild,          P::MyChildMajor,
    P::MyChildMinor,    P::Son,             P::Daughter,       P::ElderSister,      P::YoungerSister,
    P::ElderBrother,    P::YoungerBrother,  P::RelationElder,  P::ExecutiveAcquaintance, P::Family,
    P::ElderFamily,     P::YoungerFamily,   P::Sibling,        P::ElderSibling,     P::YoungerSibling,
    P::Friend,          P::Parents,         P::SonMinor,       P::SonMajor,         P::DaughterMinor,
    P::DaughterMajor,   P::CloseMaleMinor,  P::CloseFemaleMinor, P::FriendFemaleMinor, P::FriendMaleMinor,
    P::FamilyMinor,     P::FamilyBoyMinor,  P::FamilyGirlMinor, P::Fiance};

// What cannot be read keeps its declared default: hour Morning and both seasons None without a
// date, and both relations Unknown unless speaker and listener are citizens.
ConvertMessage::ConvertMessage(AnimalData* spk, AnimalData* lsn) : speaker(spk), listener(lsn)
{
    if (const GameDate* now = WorldData::Today()) {
        curHour = now->ValueHour();
        curSeasonV = now->ValueSeasonDay();
        curSeason4 = now->ValueSeason4();
    }
    curWeather = WorldData::CurrentWeather();
    const HumanData* player = WorldData::PlayerData();
    // The player's place decides, not the speaker's: while the player is inside, the indoor rules
    // replace the general weather for whoever is talking.
    if (player && AreaData::IsInside(player->NowArea())) {
        const GameDate* now = WorldData::Today();
        // Star day and white night come before the zones, so indoors these days are clear even
        // when the plain has rain.
        if (now && (now->IsStarDay() || now->IsWhiteNight())) {
            curWeather = WeatherData::WeatherType::Clear;
        } else if (const auto& zones = WorldData::Weathers()) {
            // On other days the Plain zone's weather counts indoors. If that zone has no entry or
            // a null one, the general weather read above remains.
            const auto it = zones->find(AreaData::WeatherZone::Plain);
            if (it != zones->end() && it->second) {
                curWeather = it->second->CurrentWeather();
            }
        }
    }
    const HumanData* s = citizen(spk);
    const HumanData* l = citizen(lsn);
    // Both directions are stored because either person may be the one tested. GetRelation(a, b)
    // tells what b is to a: when a father speaks to his son, you2me is Father and me2you is what
    // the son is to him.
    if (s && l) {
        me2you = BloodData::GetRelation(s->Profile(), l->Profile());
        you2me = BloodData::GetRelation(l->Profile(), s->Profile());
    }
}

std::optional<std::string> ConvertMessage::getKeyword(std::string_view text)
{
    const size_t head = text.find(headKey);
    if (head == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t from = head + headKey.size();
    // Searching from behind the opening mark skips a stray closing one: ")$ $(late)$" yields
    // "late".
    const size_t foot = text.find(footKey, from);
    // An empty pair at the front ends the search at once, so "$()$ $(x)$" yields nothing although
    // a keyword follows.
    if (foot == std::string_view::npos || foot == from) {
        return std::nullopt;
    }
    return std::string(text.substr(from, foot - from));
}

std::string ConvertMessage::Convert(const std::string& msg, AnimalData* spk, AnimalData* lsn, bool isMotion,
                                    bool isFace)
{
    // A text without an opening mark returns before any context is built, so a plain line costs
    // one search.
    if (msg.find(headKey) == std::string::npos) {
        return msg;
    }
    // One context serves the whole conversion, so its keywords are judged by the same stored hour,
    // weather and kinship.
    const ConvertMessage cm(spk, lsn);
    std::string text = msg;
    // Each round handles the first keyword left in the text, including one brought in by an
    // earlier replacement.
    for (int32_t done = 0;; ++done) {
        const std::optional<std::string> key = getKeyword(text);
        if (!key) {
            break;
        }
        const MasterMessage* row = Master::FindMatchMessage(*key, cm);
        // A keyword without a fitting row ends the whole conversion: its marks stay and later
        // keywords are not tried. This holds for the face variant too, so its result can be the
        // original text instead of a number.
        if (row == nullptr) {
            break;
        }
        // The face returns before anything is replaced, so later keywords have no say. If both
        // flags are set, the motion variant wins.
        if (isFace && !isMotion) {
            return std::to_string(row->FaceNumber());
        }
        // With the row "ha $(echo)$" for echo, the rounds with done at 0 to 63 add one "ha " each,
        // and the next one stops with 64 of them before the placeholder. The count covers all
        // keywords together, so a text with more than 64 different ones also stops here.
        if (done >= MaxReplace) {
            engine::Debug::Log("ConvertMessage: keyword \"" + *key + "\" keeps coming back; the text is left as it stands");
            break;
        }
        const std::string placeholder = std::string(headKey) + *key + std::string(footKey);
        // A row without a motion gives an empty string, which removes the placeholder from the
        // motion text.
        const std::string with = isMotion ? row->MotionName().value_or("") : row->Message();
        std::string next;
        size_t pos = 0;
        // All places of this keyword are replaced in one pass. The search goes on in the old text
        // behind the placeholder, never in the inserted text, so a row containing its own keyword
        // cannot trap this loop; the count of the outer loop deals with it.
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, pos)) {
            next.append(text, pos, at - pos);
            next += with;
            pos = at + placeholder.size();
        }
        // The rest behind the last placeholder is copied here; without it, the text after the
        // final keyword would be lost.
        next.append(text, pos, std::string::npos);
        text = std::move(next);
    }
    return text;
}

// A condition of None passes, so a row with None throughout fits anybody at any time and can serve
// as a fallback. Speaker and listener have separate conditions and both must hold. A being that is
// no citizen reaches testSeason as null.
bool ConvertMessage::TestCondition(const MasterMessage* row) const
{
    if (row == nullptr) {
        return false;
    }
    return testHour(row->Hour()) && testWeather(row->Weather()) &&
           testSeason(row->Season(), citizen(speaker), citizen(listener)) && testPerson(row->Speaker(), speaker) &&
           testPerson(row->Listener(), listener) && testCharacter(row->Character(), speaker) &&
           testCharacter(row->YouCharacter(), listener);
}

bool ConvertMessage::testHour(MsgHour hour) const
{
    using H = GameDate::Hour;
    switch (hour) {
    case MsgHour::None: return true;
    // Day means anything but Night, so an evening fits both Day and Evening.
    case MsgHour::Day: return curHour != H::Night;
    case MsgHour::Morning: return curHour == H::Morning;
    case MsgHour::Afternoon: return curHour == H::Afternoon;
    case MsgHour::Evening: return curHour == H::Evening;
    case MsgHour::Night: return curHour == H::Night;
    case MsgHour::MorningAndAfternoon: return curHour == H::Morning || curHour == H::Afternoon;
    case MsgHour::EveningAndNight: return curHour == H::Evening || curHour == H::Night;
    }
    return false;
}

bool ConvertMessage::testWeather(MsgWeather weather) const
{
    using W = WeatherData::WeatherType;
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The CLV codes ask for the kingdom's level and ignore the weather. They are lower bounds:
    // level 45 fits CLV40, CLV30 and CLV20 but not CLV50. Without save data the level is 0 and
    // none of them fits.
    const int32_t level = info ? info->CurrentCountryLevel() : 0;
    switch (weather) {
    case MsgWeather::None: return true;
    // Clear counts as fine, so the clear sky the constructor sets for an indoor star day fits this
    // code.
    case MsgWeather::Fine: return curWeather == W::Fine || curWeather == W::Clear;
    case MsgWeather::Cloudy: return curWeather == W::Cloudy || curWeather == W::Mist;
    case MsgWeather::Rain: return curWeather == W::Rain;
    case MsgWeather::Snow: return curWeather == W::Snow;
    case MsgWeather::Fog: return curWeather == W::Fog;
    case MsgWeather::CLV70: return level >= 70;
    case MsgWeather::CLV60: return level >= 60;
    case MsgWeather::CLV50: return level >= 50;
    case MsgWeather::CLV40: return level >= 40;
    case MsgWeather::CLV30: return level >= 30;
    case MsgWeather::CLV20: return level >= 20;
    }
    return false;
}

bool ConvertMessage::isMatchDay() const
{
    const GameDate* now = WorldData::Today();
    if (now == nullptr) {
        return false;
    }
    // The white night is asked first, so it is a match day even outside the window below or on a
    // holiday.
    if (now->IsWhiteNight()) {
        return true;
    }
    const int32_t day = now->ValueDay();
    // Days count from 0. The window runs from 4 to 17 in a cup year and from 4 to 22 otherwise, so
    // day 20 lies inside it in an ordinary year and outside it in a cup year. Holidays within the
    // window are left out.
    return !now->IsHoliday() && day >= 4 && day < (now->IsDDCupYear() ? 18 : 23);
}

bool ConvertMessage::testSeason(MsgSeason season, const HumanData* spk, const HumanData* lsn) const
{
    using S = GameDate::Season;
    const GameDate* now = WorldData::Today();
    // Without a date, -1 equals none of the days below. Days count from 0, so a code with a number
    // in its name compares with one less: Day18 holds on day 17.
    const int32_t day = now ? now->ValueDay() : -1;
    // Either stored season may match, because a special day has a season value of its own: day 19
    // of year 2 answers to both EclipseDay and Autumn.
    const auto isSeason = [this](S s) { return curSeasonV == s || curSeason4 == s; };
    switch (season) {
    case MsgSeason::None: return true;
    case MsgSeason::NewYearsDay: return day == 0;
    case MsgSeason::Spring: return isSeason(S::Spring);
    case MsgSeason::Summer: return isSeason(S::Summer);
    case MsgSeason::Autumn: return isSeason(S::Autumn);
    case MsgSeason::Winter: return isSeason(S::Winter);
    case MsgSeason::EclipseDay: return isSeason(S::EclipseDay);
    case MsgSeason::WhiteNight: return isSeason(S::WhiteNight);
    case MsgSeason::HarvestDay:
    case MsgSeason::Festival8: return day == 7;
    case MsgSeason::BeforeStar: return day == 18;
    case MsgSeason::Wheat5: return day == 4;
    case MsgSeason::Festival7: return day == 6;
    case MsgSeason::Fruit22: return day == 21;
    case MsgSeason::Last30: return day == 29;
    case MsgSeason::NotHoliday: return now && !now->IsHoliday();
    case MsgSeason::Holiday: return now && now->IsHoliday();
    case MsgSeason::ActiveEvent: {
        const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
        return event && event->IsActiveDate();
    }
    case MsgSeason::Day2: return day == 1;
    case MsgSeason::Day3: return day == 2;
    case MsgSeason::Day4: return day == 3;
    case MsgSeason::Day9: return day == 8;
    case MsgSeason::Day18: return day == 17;
    case MsgSeason::Day24: return day == 23;
    case MsgSeason::Day25: return day == 24;
    case MsgSeason::Day29: return day == 28;
    case MsgSeason::MatchDay: return isMatchDay();
    // Without a date isMatchDay() is false, so this code holds then, unlike NotHoliday, which
    // needs a date.
    case MsgSeason::NotMatchDay: return !isMatchDay();
    case MsgSeason::SpeakerBD: return spk && spk->IsBirthday();
    case MsgSeason::ListenerBD: return lsn && lsn->IsBirthday();
    case MsgSeason::BothBD: return spk && lsn && spk->IsBirthday() && lsn->IsBirthday();
    // Only the speaker's marriage counts. The year must differ, so the wedding day itself is no
    // anniversary: for a marriage on day 12 of year 3, day 12 of year 4 fits and day 12 of year 3
    // does not.
    case MsgSeason::WeddingAnniv: {
        if (!spk || !spk->IsMarriaged() || now == nullptr) {
            return false;
        }
        const std::shared_ptr<FamilyData> home = spk->Familys();
        const std::shared_ptr<GameDate>& married = home ? home->MarriageDay() : nullptr;
        return married && married->ValueDay() == day && married->ValueYear() != now->ValueYear();
    }
    case MsgSeason::RichHarvest:
    case MsgSeason::CheapHarvest: {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        // One expression serves both codes. On day 7 with save data exactly one of them holds:
        // RichHarvest when IsWorkBudget() is true, CheapHarvest when it is false.
        return day == 7 && info && info->IsWorkBudget() == (season == MsgSeason::RichHarvest);
    }
    case MsgSeason::WhiteNightDragoon:
        // The hour is compared by enumeration order, so changing the order of GameDate::Hour would
        // change which hours pass.
        return now && now->IsWhiteNight() && curHour >= GameDate::Hour::Evening && isDragonSlayer();
    // The four summer codes follow each other without gap or overlap: days 9 to 10, 11, 12 to 14
    // and 15 to 16.
    case MsgSeason::EarlySummer: return day == 9 || day == 10;
    case MsgSeason::SummerSolstice: return day == 11;
    case MsgSeason::MidSummer: return day >= 12 && day <= 14;
    case MsgSeason::LateSummer: return day == 15 || day == 16;
    }
    return false;
}

// None is answered first, so an unconditional code passes even for a null being. Otherwise man
// must be the speaker or the listener of this context, compared by pointer.
bool ConvertMessage::testPerson(MsgPerson code, AnimalData* man) const
{
    if (code == P::None) {
        return true;
    }
    if (man == nullptr || (man != speaker && man != listener)) {
        return false;
    }
    // The butler codes are answered ahead of the table because they read the steward's group, not
    // a HumanData.
    if (code == P::Butler1 || code == P::Butler2) {
        const StewardData* butler = man->GetSteward();
        return butler && butler->Company() == (code == P::Butler1 ? StewardGroup::Tavern : StewardGroup::Library);
    }
    AnimalData* partner = man == speaker ? listener : speaker;
    const size_t index = static_cast<size_t>(code);
    // The range check must come before the indexing, and the null check covers codes that have no
    // function.
    if (index >= personTests().size() || personTests()[index] == nullptr) {
        return false;
    }
    const HumanData* person = citizen(man);
    // A being talking to itself also comes here with pair codes. Those fail on listSingles, so no
    // pair function is called with a null partner.
    if (partner == man || !contains(listPairs, code)) {
        return person && contains(listSingles, code) && personTests()[index](person, nullptr, Rel::Unknown);
    }
    const HumanData* other = citizen(partner);
    if (!person || !other) {
        return false;
    }
    // The relation passed must say what the tested person is to the partner. For a father speaking
    // to his son, testing the speaker passes you2me, which is Father; the other value would make
    // the son pass as the father.
    return personTests()[index](person, other, man == speaker ? you2me : me2you);
}

bool ConvertMessage::testCharacter(MsgCharacter code, const AnimalData* man)
{
    if (code == MsgCharacter::None) {
        return true;
    }
    // Null or a being that is not human fails every character code except None.
    const HumanData* h = man && man->IsHuman() ? man->GetHuman() : nullptr;
    if (h == nullptr) {
        return false;
    }
    switch (code) {
    case MsgCharacter::None: return true;
    case MsgCharacter::Gentle3: return h->IsGentle3();
    case MsgCharacter::Gentle2: return h->IsGentle2();
    case MsgCharacter::Gentle1: return h->IsGentle1();
    case MsgCharacter::Gentle0: return h->IsGentle0();
    case MsgCharacter::GentlePos: return h->IsGentlePos();
    case MsgCharacter::GentleNeg: return h->IsGentleNeg();
    case MsgCharacter::Positive3: return h->IsPositive3();
    case MsgCharacter::Positive2: return h->IsPositive2();
    case MsgCharacter::Positive1: return h->IsPositive1();
    case MsgCharacter::Positive0: return h->IsPositive0();
    case MsgCharacter::Diligent3: return h->IsDiligent3();
    case MsgCharacter::Diligent2: return h->IsDiligent2();
    case MsgCharacter::Diligent1: return h->IsDiligent1();
    case MsgCharacter::Diligent0: return h->IsDiligent0();
    }
    return false;
}

} // namespace kingdom
