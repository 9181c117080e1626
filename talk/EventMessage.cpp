// EventMessage: the actor names, the fixed keys of weddings, births, councils, institutions, contests, fishing, arena, fortunes and lessons, and the talk expansion between them.
#include "talk/EventMessage.h"

#include <nlohmann/json.hpp>

#include "behaviour/ActionData.h"
#include "battle/DragonDropCup.h"
#include "battle/FishingCompetition.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/Utf16.h"
#include "events/scripts/EventData.h"
#include "field/AreaController.h"
#include "master/Master.h"
#include "master/MasterFortune.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "talk/TalkMessage.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Text = std::optional<std::string>;
using HumanPtr = std::shared_ptr<HumanData>;
// Stands in for a fixed key whose value is missing or empty, so a gap in the world data shows in
// the speech and does not cancel it.
constexpr std::string_view unknownValue = "???";

std::optional<nlohmann::ordered_json> jsonPvP;
// Set only after a successful read, so a failed read of the resource is tried again at the next
// call.
bool jsonPvPRead = false;
// A fortune message is being expanded: its own placeholder has no value there.
bool inFortune = false;

// Continues behind the inserted value, so a value containing the searched text is not scanned
// again in the same pass. The searched text must not be empty.
void eventReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Looks for the opening mark only. A head without its foot therefore also counts as open, and the
// loops that use this test need their own way to stop.
bool hasHead(const std::string& text) { return text.find(EventMessage::headKey) != std::string::npos; }

// Names and messages are protected before they enter the speech, so that later expansion rounds
// treat them as plain text. EventMessage::Convert reverses this with Restore at the very end. A
// missing value stays missing and later becomes the unknown mark.
Text written(const Text& value) { return value ? Text(TalkMessage::Protect(*value)) : std::nullopt; }
Text fullName(const HumanPtr& man) { return man ? written(man->FullName()) : std::nullopt; }
Text name(const HumanPtr& man) { return man ? written(man->Name()) : std::nullopt; }
Text familyName(const HumanPtr& man) { return man ? Text(TalkMessage::Protect(man->FamilyName())) : std::nullopt; }

const std::shared_ptr<CompanyData>& companys() { return WorldData::Companys(); }
SaveInfo* info() { return WorldData::SaveData().get(); }
HumanPtr player() { return WorldData::FindHuman(HumanData::PlayerId()); }

// An index past the end gives null, which the name helpers turn into a missing value. Lists
// shorter than the number of keys, such as the cup fighters, thus need no test of their own.
HumanPtr at(const std::vector<HumanPtr>& list, size_t index) { return index < list.size() ? list[index] : nullptr; }

// The groom (male) or the bride (female) of today's wedding, whichever partner is of that sex.
HumanPtr spouse(bool male)
{
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    const std::shared_ptr<WeddingData::Info> today = weddings ? weddings->Today() : nullptr;
    if (!today) {
        return nullptr;
    }
    // The partners are chosen by sex and not by their place in the wedding record. Either may be
    // null here, because HasCouple() is not asked.
    for (const HumanPtr& partner : {today->Male(), today->Female()}) {
        if (partner && (male ? partner->IsMale() : partner->IsFemale())) {
            return partner;
        }
    }
    return nullptr;
}
HumanPtr getSinro() { return spouse(true); }
HumanPtr getSinpu() { return spouse(false); }

HumanPtr todayBaby()
{
    SaveInfo* save = info();
    // The birth record names a parent, and the baby is found through that parent. With several
    // babies on one day, the keys speak of the first.
    const HumanPtr parent = save && save->TodayBorn() ? WorldData::FindHuman(save->TodayBorn()->Who()) : nullptr;
    return parent ? at(parent->GetTodayBabys(false), 0) : nullptr;
}

// Takes a pointer to a CompanyData member, so one helper serves the different institutions. It
// gives null both when there is no company data and when that institution is not set. The raw
// pointer does not own anything; callers use it at once and do not keep it.
template <class Company> Company* company(std::shared_ptr<Company> CompanyData::*member)
{
    const std::shared_ptr<CompanyData>& c = companys();
    return c ? ((*c).*member).get() : nullptr;
}

// The field controller's arena run; null without a controller or a match.
UserArenaData* arena()
{
    AreaController* area = AreaController::Instance();
    return area ? area->ArenaData().get() : nullptr;
}
// Without an arena run the count is 0, not a negative number, so scanPvpMessage still searches its
// entries.
int32_t arenaBattleCount()
{
    UserArenaData* a = arena();
    return a ? a->CountBattles() : 0;
}
// Runs the reader only when an arena run exists; otherwise the value is missing. The reader's
// result must convert to Text.
template <class Read> Text fromArena(Read read)
{
    UserArenaData* a = arena();
    return a ? read(*a) : std::nullopt;
}

// Wraps a bare name in head and foot. The table holds finished placeholders, so a search for one
// cannot hit a longer key that merely starts with the same name.
std::string key(std::string_view name) { return std::string(EventMessage::headKey) + std::string(name) + std::string(EventMessage::footKey); }

// The table is built once and kept, so the callbacks must not hold world objects. They capture
// indexes, enum values or other callbacks at most and look people and institutions up when called,
// which keeps them right after another save is loaded.
std::vector<std::pair<std::string, EventMessage::evtStringDelegate>> buildFuncs()
{
    std::vector<std::pair<std::string, EventMessage::evtStringDelegate>> f;
    const auto add = [&f](std::string_view k, EventMessage::evtStringDelegate op) { f.emplace_back(key(k), std::move(op)); };
    add("BabyName", [] { return name(todayBaby()); });
    add("GroomName1", [] { return name(getSinro()); });
    add("GroomName2", [] { return familyName(getSinro()); });
    add("BrideName1", [] { return name(getSinpu()); });
    add("BrideName2", [] { return familyName(getSinpu()); });
    add("NewHomeAddress", []() -> Text {
        const HumanPtr groom = getSinro();
        // The new home is taken from the groom's home area; without a groom the address is
        // missing.
        return groom ? AreaData::GetAreaName(groom->HomeArea()) : std::nullopt;
    });
    add("MasterMiko", []() -> Text {
        CompanyTemple* temple = company(&CompanyData::Temples);
        return temple ? fullName(WorldData::FindLifeHuman(temple->WhoMikoMaster())) : std::nullopt;
    });
    // The keys count from 0 here, voskMr0 to voskMr3, and pass the same number on. Other groups
    // below count from 1, so check the offset before adding a key.
    for (int32_t i = 0; i < 4; ++i) {
        add("voskMr" + std::to_string(i), [i] { return info() ? fullName(info()->GetVoskMemberMale(i)) : std::nullopt; });
    }
    for (int32_t i = 0; i < 4; ++i) {
        add("voskMiss" + std::to_string(i), [i] { return info() ? fullName(info()->GetVoskMemberFemale(i)) : std::nullopt; });
    }
    add("NewLeader", []() -> Text {
        CompanyLeaders* leaders = company(&CompanyData::Leaders);
        return leaders ? fullName(leaders->Leader()) : std::nullopt;
    });
    add("KingName", []() -> Text { return info() && info()->KingData() ? fullName(info()->KingData()->Data()) : std::nullopt; });
    using LG = CompanyLeaders::Groups;
    // The order fixes the key numbers: Gin1Name is the Knight seat, Gin2Name Gunner, Gin3Name
    // Striker and Gin4Name Farmer. Reordering this array would change whom existing texts name.
    const std::array<LG, 4> councils{LG::Knight, LG::Gunner, LG::Striker, LG::Farmer};
    for (size_t i = 0; i < councils.size(); ++i) {
        const LG g = councils[i];
        add("Gin" + std::to_string(i + 1) + "Name", [g]() -> Text {
            CompanyLeaders* leaders = company(&CompanyData::Leaders);
            return leaders ? fullName(leaders->GetMember(g)) : std::nullopt;
        });
    }
    add("NowPolicy", []() -> Text { return info() ? info()->Policy2String(info()->CurrentPolicy()) : std::nullopt; });
    add("NewPolicy", []() -> Text { return info() ? info()->Policy2String(info()->TargetPolicy()) : std::nullopt; });
    using G = HumanData::Group;
    // Adds a pair of keys for one group. The present chief comes from the given callback, because
    // each institution has its own type, while the next chief comes from CompanyData by group.
    const auto chief = [&add](std::string_view now, std::string_view next, std::function<HumanPtr()> leader, G group) {
        add(now, [leader] { return fullName(leader()); });
        add(next, [group]() -> Text { return companys() ? fullName(companys()->NextChief(group)) : std::nullopt; });
    };
    chief("ChiefNowKnight", "ChiefNextKnight", [] { auto* c = company(&CompanyData::Knights); return c ? c->Leader() : nullptr; }, G::Knight);
    chief("ChiefNowStriker", "ChiefNextStriker", [] { auto* c = company(&CompanyData::Strikers); return c ? c->Leader() : nullptr; }, G::Striker);
    chief("ChiefNowGunner", "ChiefNextGunner", [] { auto* c = company(&CompanyData::Gunners); return c ? c->Leader() : nullptr; }, G::Gunner);
    chief("ChiefNowFarmer", "ChiefNextFarmer", [] { auto* c = company(&CompanyData::Farmers); return c ? c->Leader() : nullptr; }, G::Farmer);
    for (int32_t i = 0; i < 12; ++i) {
        // Two keys share a letter: i = 0 gives getWheatA1, i = 1 getWheatA2, i = 2 getWheatB1 and
        // i = 11 getWheatF2. The farmer asked for is i + 1, so the keys cover members 1 to 12.
        const std::string k = std::string("getWheat") + static_cast<char>('A' + i / 2) + std::to_string(i % 2 + 1);
        add(k, [i]() -> Text {
            CompanyFarmer* farmers = company(&CompanyData::Farmers);
            return farmers ? fullName(farmers->GetMember(i + 1)) : std::nullopt;
        });
    }
    add("JudgeNameA", [] { return fullName(WorldData::GetJudgeA()); });
    add("JudgeNameB", [] { return fullName(WorldData::GetJudgeB()); });
    add("JudgeNameC", [] { return fullName(WorldData::GetJudgeC()); });
    using Cat = CompanyKnight::Category;
    for (const auto& [suffix, cat] : {std::pair{"C", Cat::Choose}, std::pair{"K", Cat::Chivalric}}) {
        // A plain copy of the structured binding, taken so that both lambdas can capture it by
        // value.
        const Cat c = cat;
        add(std::string("LeftFighter") + suffix, [c]() -> Text {
            CompanyKnight* knights = company(&CompanyData::Knights);
            return knights ? fullName(knights->GetTodayLeftFighter(c)) : std::nullopt;
        });
        add(std::string("RightFighter") + suffix, [c]() -> Text {
            CompanyKnight* knights = company(&CompanyData::Knights);
            return knights ? fullName(knights->GetTodayRightFighter(c)) : std::nullopt;
        });
    }
    add("LeftFighterD", []() -> Text { auto* cup = company(&CompanyData::DDCup); return cup ? fullName(cup->TodayLeft()) : std::nullopt; });
    add("RightFighterD", []() -> Text { auto* cup = company(&CompanyData::DDCup); return cup ? fullName(cup->TodayRight()) : std::nullopt; });
    for (size_t i = 0; i < 12; ++i) {
        // The number is padded to two digits, giving FighterD00 to FighterD11. Texts must use that
        // form, as "FighterD1" matches no key here.
        add(std::string("FighterD") + (i < 10 ? "0" : "") + std::to_string(i), [i]() -> Text {
            auto* cup = company(&CompanyData::DDCup);
            return cup ? fullName(at(cup->Fighters(), i)) : std::nullopt;
        });
    }
    add("WinnerDD", []() -> Text { auto* cup = company(&CompanyData::DDCup); return cup ? fullName(cup->TournamentWinner()) : std::nullopt; });
    add("LeftFighterS", []() -> Text { auto* s = company(&CompanyData::Strikers); return s ? fullName(s->TodayLeftFighter()) : std::nullopt; });
    add("RightFighterS", []() -> Text { auto* s = company(&CompanyData::Strikers); return s ? fullName(s->TodayRightFighter()) : std::nullopt; });
    for (size_t i = 0; i < 6; ++i) {
        add("FighterS" + std::to_string(i), [i]() -> Text {
            auto* s = company(&CompanyData::Strikers);
            return s ? fullName(at(s->LeagueFighters(), i)) : std::nullopt;
        });
    }
    add("WinnerSL", []() -> Text { auto* s = company(&CompanyData::Strikers); return s ? fullName(s->LeagueWinner()) : std::nullopt; });
    add("FarmMVP", []() -> Text { auto* f = company(&CompanyData::Farmers); return f ? fullName(f->ShopMan()) : std::nullopt; });
    add("VoskMale", [] { return fullName(WorldData::GetGossipVoskKing()); });
    add("VoskFemale", [] { return fullName(WorldData::GetGossipVoskQueen()); });
    add("MasterPriest", []() -> Text { auto* t = company(&CompanyData::Temples); return t ? fullName(t->GetPriestMaster()) : std::nullopt; });
    for (int32_t i = 0; i < 3; ++i) {
        // Key numbers start at 1 and ranks at 0, so FishRank1 reads rank 0. FishWeight below uses
        // the same shift, which keeps a name and its weight together.
        add("FishRank" + std::to_string(i + 1), [i]() -> Text {
            auto* fish = company(&CompanyData::FishCompe);
            return fish ? fullName(fish->RankHuman(i)) : std::nullopt;
        });
    }
    for (int32_t i = 0; i < 4; ++i) {
        add("CandidateGunner" + std::to_string(i), [i]() -> Text {
            auto* g = company(&CompanyData::Gunners);
            return g ? fullName(g->GetVoteMember(i)) : std::nullopt;
        });
    }
    add("gene_type", []() -> Text { const HumanPtr pc = player(); return pc ? pc->GetFortuneTalentString() : std::nullopt; });
    add("NewBabySex", []() -> Text {
        const HumanPtr baby = todayBaby();
        if (!baby) {
            return std::nullopt;
        }
        // A baby that reports neither sex yields a missing value, and the speech then shows the
        // unknown mark.
        return baby->IsMale() ? SystemTextExt::GetText(SystemText::BabyMale)
                              : (baby->IsFemale() ? SystemTextExt::GetText(SystemText::BabyFemale) : std::nullopt);
    });
    add("getWheatPC", []() -> Text {
        const HumanPtr pc = player();
        // A rank below 0 names no farm.
        if (!pc || !pc->IsFarmer() || pc->CompanyRank() < 0 || pc->CompanyRank() > 32) {
            return std::nullopt;
        }
        // Four ranks share one farm: ranks 0 to 3 give index 0, rank 5 gives 1 and rank 31 gives
        // 7. Rank 32 wraps round to index 0 through the remainder.
        return AreaData::GetAreaName(ActionData::GetAreaFarm18((pc->CompanyRank() % 32) / 4));
    });
    add("NamePC", [] { return name(player()); });
    add("LeftPvP", [] { return written(fromArena([](UserArenaData& a) { return a.MyName(); })); });
    add("RightPvP", [] { return written(fromArena([](UserArenaData& a) { return a.EnemyName(); })); });
    add("ScoreLeft", [] { return fromArena([](UserArenaData& a) { return Text(std::to_string(a.MyPower())); }); });
    add("ScoreRight", [] { return fromArena([](UserArenaData& a) { return Text(std::to_string(a.EnemyPower())); }); });
    for (int32_t i = 1; i <= 4; ++i) {
        // The key's name is also the name looked up in the resource, so both strings must stay the
        // same. The battle count chooses the line under that name.
        add("PvPMes" + std::to_string(i), [i] { return EventMessage::scanPvpMessage("PvPMes" + std::to_string(i), arenaBattleCount()); });
    }
    add("WinnerMesLeft", [] { return written(fromArena([](UserArenaData& a) { return a.MyWinMessage(); })); });
    add("WinnerMesRight", [] { return written(fromArena([](UserArenaData& a) { return a.EnemyWinMessage(); })); });
    for (int32_t i = 0; i < 3; ++i) {
        add("FishWeight" + std::to_string(i + 1), [i]() -> Text {
            auto* fish = company(&CompanyData::FishCompe);
            // The weight is read only when the rank is taken. An empty rank shows 0, while a
            // missing competition gives the unknown mark.
            return fish ? Text(std::to_string(fish->RankHuman(i) ? fish->RankWeight(i) : 0)) : std::nullopt;
        });
    }
    add("FortuneMessage", []() -> Text {
        // The callbacks take no arguments, so the speaker reaches them through the static that
        // cvtEvtString sets for the length of its run. Outside such a run this depends on whatever
        // the static then holds.
        HumanData* speaker = EventMessage::CurrentSpeaker();
        const MasterFortune* fortune = speaker ? speaker->CurrentFortune() : nullptr;
        // If producing the fortune's message leads back to this same key, the inner call gives a
        // missing value, which ends the recursion.
        if (!fortune || inFortune) {
            return std::nullopt;
        }
        inFortune = true;
        const Text text = fortune->Message();
        inFortune = false;
        return text ? Text(TalkMessage::Protect(*text)) : std::nullopt;
    });
    add("FortuneItemName", []() -> Text {
        HumanData* speaker = EventMessage::CurrentSpeaker();
        const MasterFortune* fortune = speaker ? speaker->CurrentFortune() : nullptr;
        // An item id of 0 means the fortune has no item, so the master table is not asked.
        const MasterItem* item = fortune && fortune->ItemId() != 0 ? Master::GetItemRecord(fortune->ItemId()) : nullptr;
        return item ? item->Name() : std::nullopt;
    });
    return f;
}

} // namespace

const std::vector<std::pair<std::string, EventMessage::evtStringDelegate>>& EventMessage::EvtFuncs()
{
    // Built on first use and then shared for the rest of the program. The order of the entries is
    // the order in which cvtEvtString tries the keys.
    static const std::vector<std::pair<std::string, evtStringDelegate>> funcs = buildFuncs();
    return funcs;
}

// Drops the cached resource, so the next scanPvpMessage reads it again under the file name
// LanguageSettings gives at that time.
void EventMessage::ResetClassState()
{
    jsonPvP.reset();
    jsonPvPRead = false;
}

std::optional<std::string> EventMessage::scanPvpMessage(std::string_view name, int32_t count)
{
    if (count < 0) {
        return std::nullopt;
    }
    if (!jsonPvPRead) {
        jsonPvP = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "MessagePvP", ""));
        jsonPvPRead = jsonPvP.has_value();
    }
    if (!jsonPvP || jsonPvP->empty()) {
        return std::nullopt;
    }
    // The name must lead to an object whose keys are numbers; any other shape gives a missing
    // value.
    const auto entries = jsonPvP->find(std::string(name));
    if (entries == jsonPvP->end() || !entries->is_object()) {
        return std::nullopt;
    }
    std::optional<int64_t> largest;
    Text largestText;
    for (const auto& [number, value] : entries->items()) {
        char* end = nullptr;
        const long long n = std::strtoll(number.c_str(), &end, 10);
        // The first key that is not a number ends the scan, and only the lines before it compete
        // for the largest. ordered_json keeps the file's order, so the place of such a key
        // matters.
        if (number.empty() || *end != '\0') {
            break;
        }
        // A matching line that is not a string returns a missing value at once and does not fall
        // back to the largest.
        const Text text = value.is_string() ? Text(value.get<std::string>()) : std::nullopt;
        if (n == count) {
            return text;
        }
        if (!largest || n > *largest) {
            largest = n;
            largestText = text;
        }
    }
    return largestText;
}

// Replaces actor placeholders with the way the speaker addresses that actor. A speaker who is not
// human, or a talk without an event, gets the text back unchanged. None means an actor could not
// be named, and cvtEvtString then drops the whole speech.
std::optional<std::string> EventMessage::redmine2150(std::string text, AnimalData* speaker, EventData* evtData)
{
    if (!speaker || !speaker->IsHuman() || !evtData) {
        return text;
    }
    const std::string actorHead = std::string(headKey) + "Actor";
    // The search starts from the front again after each replacement, since the text has changed
    // length and the old offset no longer fits. Replacing all copies at once means a repeated
    // actor is resolved one time only.
    for (size_t at = text.find(actorHead); at != std::string::npos; at = text.find(actorHead)) {
        // find() gives a byte offset, but the Utf16 helpers count UTF-16 units, so the part before
        // the placeholder is measured again. With one "é" in front, at is 2 while the length is 1,
        // and start becomes 3. The 2 added here steps over the head.
        const int32_t start = Utf16::Length(std::string_view(text).substr(0, at)) + 2;
        // An actor key is exactly 7 units long, like "Actor01". A text that ends sooner has no
        // full key, and the speech is refused before Substring could reach past the end.
        if (Utf16::Length(text) < start + 7) {
            return std::nullopt;
        }
        const std::string actorKey = Utf16::Substring(text, start, 7);
        const std::string placeholder = std::string(headKey) + actorKey + std::string(footKey);
        // A placeholder that is not the key's own would never leave the text.
        if (text.compare(at, placeholder.size(), placeholder) != 0) {
            return std::nullopt;
        }
        HumanData* actor = evtData->GetActorHuman(actorKey);
        if (!actor) {
            return std::nullopt;
        }
        // The speaker's form of address for the actor is used, not the actor's plain name. An
        // empty result cancels the speech, where a fixed key would show the unknown mark.
        const Text value = TalkMessage::ConvertProtected("$(You)$", speaker, actor);
        if (!value || value->empty()) {
            return std::nullopt;
        }
        eventReplaceAll(text, placeholder, *value);
    }
    return text;
}

// Repeats three stages until no placeholder head is left or nothing changes: actor placeholders,
// then the fixed keys, then the general talk expansion. Each stage may bring in text that an
// earlier one has to resolve, which is why they run in a loop. None means the speech cannot be
// given.
std::optional<std::string> EventMessage::cvtEvtString(const std::string& msg, AnimalData* speaker, EventData* evtData)
{
    AnimalData* listener = speaker;
    if (evtData) {
        const HumanPtr owner1 = evtData->HumanOwner1();
        const HumanPtr owner2 = evtData->HumanOwner2();
        if (owner1 && owner2) {
            // In a talk between two owners the listener is the one who is not speaking. If the
            // speaker is neither of them, or an owner is missing, the speaker also serves as
            // listener.
            listener = owner1.get() == speaker ? owner2.get() : (owner2.get() == speaker ? owner1.get() : speaker);
        }
    }
    // The previous speaker is kept because a callback may start another expansion from within this
    // one. From here on, every return has to go through done(), or the outer run would go on with
    // the wrong speaker.
    HumanData* kept = currentSpeaker;
    currentSpeaker = speaker && speaker->IsHuman() ? speaker->GetHuman() : nullptr;
    const auto done = [kept](Text result) {
        currentSpeaker = kept;
        return result;
    };
    std::string text = msg;
    // Counts fixed-key replacements over all rounds together, whereas round counts passes of the
    // outer loop. The two share the limit MaxReplace but stop different kinds of endless
    // expansion.
    int32_t replaced = 0;
    for (int32_t round = 0; !text.empty() && hasHead(text); ++round) {
        if (round >= MaxReplace) {
            engine::Debug::Log("EventMessage: the talk expansion keeps bringing placeholders back; the speech is left as it stands");
            break;
        }
        if (evtData) {
            Text actors = redmine2150(text, speaker, evtData);
            if (!actors) {
                return done(std::nullopt);
            }
            text = std::move(*actors);
        }
        // After each replacement the table is searched from its beginning, because the inserted
        // value may contain a key that stands earlier in the table. The loop ends when a full pass
        // finds none.
        for (bool found = true; found;) {
            found = false;
            for (const auto& [placeholder, op] : EvtFuncs()) {
                if (text.find(placeholder) == std::string::npos) {
                    continue;
                }
                if (++replaced > MaxReplace) {
                    engine::Debug::Log("EventMessage: fixed keys keep coming back; the speech is left as it stands");
                    // found is still false here, so this ends the fixed-key search but not the
                    // round; the talk expansion below still gets the text.
                    break;
                }
                const Text value = op();
                // All copies of the placeholder are replaced with one value, so the callback runs
                // once for them. A missing or empty value becomes the unknown mark, which removes
                // the placeholder from the text in any case.
                eventReplaceAll(text, placeholder, value && !value->empty() ? *value : std::string(unknownValue));
                if (text.empty()) {
                    return done(std::nullopt);
                }
                found = true;
                break;
            }
        }
        if (!hasHead(text)) {
            break;
        }
        // The general expansion needs both a speaker and a listener. If a head is still open and
        // there is no speaker, the result is none and the speech is dropped.
        const Text talk = speaker && listener ? TalkMessage::ConvertProtected(text, speaker, listener) : std::nullopt;
        if (!talk || talk->empty()) {
            return done(std::nullopt);
        }
        // No change means this stage knows none of the placeholders that remain, and another round
        // would do the same. The text goes back to Convert, where cvtLesson gets its turn.
        if (*talk == text) {
            break;
        }
        text = *talk;
    }
    return done(text);
}

// Fills in the first lesson keyword found, along with its other copies. Text without such a
// keyword, or without a closing foot, passes through unchanged; a keyword with no lesson for the
// day gives none, and Convert drops the speech.
std::optional<std::string> EventMessage::cvtLesson(std::string text)
{
    const std::string lessonHead = std::string(headKey) + "lesson";
    const size_t at = text.find(lessonHead);
    if (at == std::string::npos) {
        return text;
    }
    const size_t end = text.find(footKey, at + headKey.size());
    if (end == std::string::npos || end == at + headKey.size()) {
        return text;
    }
    // The keyword keeps its "lesson" beginning and is handed to the school whole, without head and
    // foot.
    const std::string keyword = text.substr(at + headKey.size(), end - at - headKey.size());
    const std::shared_ptr<CompanyData>& c = companys();
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    // Without a save or a date the day falls back to 0, and the school is still asked.
    const int32_t day = save && save->Today() ? save->Today()->ValueDay() : 0;
    const Text lesson = c && c->School ? c->School->GetLessonMessage(day, keyword) : std::nullopt;
    if (!lesson || lesson->empty()) {
        return std::nullopt;
    }
    // The lesson goes in after the expansion loop has finished, so placeholders inside the lesson
    // text are not expanded.
    eventReplaceAll(text, std::string(headKey) + keyword + std::string(footKey), *lesson);
    return text;
}

// Text without a head is returned as it came, with no Restore, since nothing in it was protected
// here. Otherwise the event keys go first and the lesson second, so that the lesson step sees only
// what the expansion left over.
std::optional<std::string> EventMessage::Convert(const std::string& msg, AnimalData* speaker, EventData* evtData)
{
    if (msg.empty() || !hasHead(msg)) {
        return msg;
    }
    Text text = cvtEvtString(msg, speaker, evtData);
    if (!text || text->empty()) {
        return text;
    }
    text = cvtLesson(std::move(*text));
    if (!text || text->empty()) {
        return std::nullopt;
    }
    // Restore must come last. Done earlier, it would turn protected names back into ordinary text
    // while the expansion could still read them as placeholders.
    return TalkMessage::Restore(std::move(*text));
}

} // namespace kingdom
