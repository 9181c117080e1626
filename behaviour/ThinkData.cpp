// ThinkData: loading the rows, the daily and per-being lists, the weighted choices and the starts of the chosen rows.
#include "behaviour/ThinkData.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/Debug.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "society/CompanyData.h"
#include "society/CompanyTemple.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Bits 0 to 29 are set, so a row whose day text cannot be parsed passes for every day value from 0
// to 29.
constexpr uint32_t allDaysMask = 0x3FFFFFFF;
// These keys are tested when a being's list for the day is built, and the outcome is cached with
// that list. Keys that can change within the day belong in localKeys.
constexpr std::string_view personalKeys[] = {"sex", "age", "day", "year", "job", "rank"};
// These keys are tested again at every choice, against the rows that already passed the personal
// keys.
constexpr std::string_view localKeys[] = {"hour", "area", "gold", "item", "character", "condition"};

template <typename T>
bool parseNumber(std::string_view text, T& out)
{
    return ThinkData::TryNumber(text, out);
}

// Returns a pointer into the row itself, so it lasts only as long as the row table. Null means the
// key is absent, which callers treat differently from a present but unparsable text.
const std::string* value(const ThinkData::Row& row, std::string_view key)
{
    const auto it = row.find(std::string(key));
    return it == row.end() ? nullptr : &it->second;
}

bool notFlag(const ThinkData::Row& row)
{
    const std::string* text = value(row, "not");
    return text && EngineUtility::ParseBool(*text);
}

// A row without a "choice" key weighs 1, and a text that is not a number weighs 0. The explicit 0
// is needed because a failed parse leaves w at 1.
int32_t weight(const ThinkData::Row& row)
{
    const std::string* text = value(row, "choice");
    int32_t w = 1;
    if (text && !parseNumber(std::string_view(*text), w)) {
        w = 0;
    }
    return w;
}

// The temple's candidate for a post.
std::shared_ptr<HumanData> templeCandidate(CompanyTemple::TempleRank rank)
{
    // Null comes back when there is no company data, no temple or no case for the rank, so callers
    // need only one null test.
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<CompanyTemple> temple = companys ? companys->Temples : nullptr;
    if (!temple) {
        return nullptr;
    }
    switch (rank) {
    case CompanyTemple::TempleRank::MikoMaster: return temple->ScanNewMikoMasterCandidate();
    case CompanyTemple::TempleRank::PriestMaster: return temple->ScanNewPriestMasterCandidate();
    case CompanyTemple::TempleRank::MikoSlave: return temple->ScanNewMikoSlaveCandidate();
    case CompanyTemple::TempleRank::PriestSlave: return temple->ScanNewPriestSlaveCandidate();
    default: return nullptr;
    }
}

} // namespace

// The whole text must be one number that fits T: "12a" fails, and so does "70000" for uint16_t. On
// failure out keeps its old value, which lets callers set a default beforehand.
template <typename T>
bool ThinkData::TryNumber(std::string_view text, T& out)
{
    // std::from_chars does not accept a leading plus, so one is removed here. Without the second
    // test "+-5" would then be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

// The template body lives in this source file, so other source files can link only against the
// types instantiated here.
template bool ThinkData::TryNumber<int32_t>(std::string_view, int32_t&);
template bool ThinkData::TryNumber<uint32_t>(std::string_view, uint32_t&);
template bool ThinkData::TryNumber<uint16_t>(std::string_view, uint16_t&);

ThinkData::ThinkData()
{
    // The rows are loaded only when no table is present. If loading fails, dicOriginals stays
    // without a value and the next construction tries again.
    if (!dicOriginals) {
        load();
    }
    listTodaysTable.reset();
    eachTables.reset();
}

// Builds the complete table in a local map and assigns it at the end, so a missing or malformed
// resource leaves dicOriginals as it was.
void ThinkData::load()
{
    const std::optional<nlohmann::ordered_json> json = ResourceLoad::Json("ThinkData");
    if (!json || !json->is_object()) {
        return;
    }
    RowMap rows;
    for (const auto& [name, body] : json->items()) {
        uint16_t id = 0;
        // Id 0 is refused because the choice methods return 0 to say that nothing was started.
        if (!parseNumber(std::string_view(name), id) || id == 0) {
            continue;
        }
        // Different names can give the same id, as "7", "07" and "+7" all parse to 7. The ordered
        // JSON type keeps the order of the resource, so the earliest one wins.
        if (rows.contains(id)) {
            engine::Debug::Log("ThinkData: row " + name + " repeats an id; the first one is kept");
            continue;
        }
        Row row;
        // A body that is not an object still gives a row, but an empty one. It can enter a human's
        // list, yet it never starts because it has no "action".
        if (body.is_object()) {
            for (const auto& [key, text] : body.items()) {
                // Values that are not strings are stored as their JSON text, 5 as "5" and true as
                // "true", so the tests only ever deal with strings.
                row[key] = text.is_string() ? text.get<std::string>() : text.dump();
            }
        }
        rows.emplace(id, std::move(row));
    }
    dicOriginals = std::move(rows);
}

const ThinkData::RowMap& ThinkData::Originals()
{
    // Gives callers a valid reference even when nothing is loaded.
    static const RowMap empty;
    return dicOriginals ? *dicOriginals : empty;
}

// Row pointers and references obtained earlier end with the table. The next constructed ThinkData
// loads it again.
void ThinkData::ResetOriginals()
{
    dicOriginals.reset();
}

const ThinkData::Row* ThinkData::pickupOriginalJson(uint16_t id)
{
    if (id == 0 || !dicOriginals) {
        return nullptr;
    }
    const auto it = dicOriginals->find(id);
    return it == dicOriginals->end() ? nullptr : &it->second;
}

// Only discards the lists; the next TodaysList call rebuilds them for the date then in force.
// Pointers returned by TodaysList must not be kept across this call.
void ThinkData::InitialyzeDaily()
{
    listTodaysTable.reset();
    eachTables.reset();
}

// Keeps the ids whose "day" or "year" admits the current date. The year is looked at only when the
// row has no "day" key, and a row with neither is always kept.
void ThinkData::makeAllTodaysList()
{
    // Leaves both lists without a value, so a later call tries again once rows exist.
    if (!dicOriginals || dicOriginals->empty()) {
        return;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info && info->Today() ? info->Today().get() : nullptr;
    listTodaysTable.emplace();
    eachTables.emplace();
    // Without save data the day and year count as 0 and no cup year is assumed.
    const int32_t day = today ? today->ValueDay() : 0;
    const int32_t year = today ? today->ValueYear() : 0;
    const bool cup = today && today->IsDDCupYear();
    for (const auto& [id, row] : *dicOriginals) {
        if (const std::string* mask = value(row, "day")) {
            uint32_t bits = allDaysMask;
            if (!parseNumber(std::string_view(*mask), bits)) {
                bits = allDaysMask;
            }
            // The number is a bit mask indexed by the day value: 10 is binary 1010, so it admits
            // days 1 and 3. The shift is defined only for day values from 0 to 31.
            if (((bits >> day) & 1) == 0) {
                continue;
            }
        } else if (const std::string* y = value(row, "year")) {
            // "DD" is a word rather than a year number and admits the row only in a cup year.
            if (*y == "DD") {
                if (!cup) {
                    continue;
                }
            } else {
                uint32_t number = static_cast<uint32_t>(year);
                // An unparsable year is replaced by the current one, so the comparison below
                // succeeds and the row stays in.
                if (!parseNumber(std::string_view(*y), number)) {
                    number = static_cast<uint32_t>(year);
                }
                if (number != static_cast<uint32_t>(year)) {
                    continue;
                }
            }
        }
        listTodaysTable->push_back(id);
    }
}

// Returns the cached list or builds it on first use. Null means no being or no rows at all today,
// while an empty list means that rows exist but none suit this being.
const std::vector<uint16_t>* ThinkData::TodaysList(AnimalData* mob)
{
    if (mob == nullptr) {
        return nullptr;
    }
    // Must be the same key that makeMyTodaysList stores under, otherwise the cache would never be
    // hit.
    const uint32_t key = mob->GetHuman() ? mob->GetHuman()->ManId() : mob->AnimalId();
    if (listTodaysTable && eachTables) {
        if (const auto it = eachTables->find(key); it != eachTables->end()) {
            return &it->second;
        }
    }
    return makeMyTodaysList(mob);
}

// Expects a non-null mob, which TodaysList has already checked. The shared list for the day is
// made first if needed, and that step also creates eachTables.
const std::vector<uint16_t>* ThinkData::makeMyTodaysList(AnimalData* mob)
{
    if (!listTodaysTable) {
        makeAllTodaysList();
    }
    if (!listTodaysTable || listTodaysTable->empty()) {
        return nullptr;
    }
    std::vector<uint16_t> mine;
    HumanData* man = mob->GetHuman();
    const std::string tribe(EnumUtility::GetName(mob->Tribe()));
    // One manMng is built up front and reused for every row; beings without human data get none.
    std::optional<manMng> mng;
    if (man) {
        mng.emplace(man);
    }
    for (uint16_t id : *listTodaysTable) {
        const Row& row = dicOriginals->at(id);
        if (man) {
            if (testPersonal(row, *mng)) {
                mine.push_back(id);
            }
        } else {
            // Here a row must name the being's tribe. One without a "tribe" key is for humans
            // only, since testPersonal lets it through and this branch does not.
            const std::string* t = value(row, "tribe");
            if (t && *t == tribe) {
                mine.push_back(id);
            }
        }
    }
    const uint32_t key = man ? man->ManId() : mob->AnimalId();
    // An empty result is stored too, so a being with no suitable rows is not tested again until
    // the lists are reset.
    return &((*eachTables)[key] = std::move(mine));
}

// All personal keys present in the row must pass. As a side effect tmpTarget ends as the last
// other person found by a key, or the being itself if none was.
bool ThinkData::testPersonal(const Row& row, manMng& mng)
{
    if (const std::string* t = value(row, "tribe"); t && *t != "Human") {
        return false;
    }
    tmpTarget = mng.BaseMan();
    for (std::string_view key : personalKeys) {
        const std::string* text = value(row, key);
        if (!text) {
            continue;
        }
        HumanData* found = nullptr;
        // Inversion is fixed to false, so a row's "not" has no effect on personal keys.
        if (!TestKey(key, *text, false, mng, &found)) {
            return false;
        }
        if (found && found != mng.BaseMan()) {
            tmpTarget = found;
        }
    }
    return true;
}

// Works like testPersonal for the changeable keys, but hands the row's "not" flag to each key's
// test. It overwrites tmpTarget on every call, so the caller must copy the target before testing
// another row.
bool ThinkData::testLocal(const Row& row, manMng& mng)
{
    tmpTarget = mng.BaseMan();
    const bool invert = notFlag(row);
    for (std::string_view key : localKeys) {
        const std::string* text = value(row, key);
        if (!text) {
            continue;
        }
        HumanData* found = nullptr;
        if (!TestKey(key, *text, invert, mng, &found)) {
            return false;
        }
        if (found && found != mng.BaseMan()) {
            tmpTarget = found;
        }
    }
    return true;
}

// Walks the weights, taking each from r until nothing is left. With weights 2 and 3, r from 0 to 2
// gives index 0, 3 to 5 gives index 1, and 6 gives -1.
int32_t ThinkData::PickHuman(std::span<const int32_t> weights, int32_t r)
{
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 1) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t ThinkData::PickAnimal(std::span<const int32_t> weights, int32_t r)
{
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        // For whole numbers this is the same condition as the one in PickHuman.
        if (r <= 0) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Fixed states are handled first and bypass the rows. Otherwise it draws by weight among the rows
// that pass now, and redraws without a row whose action would not start.
uint16_t ThinkData::choiceThinkHuman(HumanData* man)
{
    if (man->IsDeadViewPC()) {
        if (const std::shared_ptr<HumanData> dead = man->GetDeadPlayer()) {
            man->StartFreeMove(man->TestHome(man->NowArea()) ? AreaName::unknown : dead->BedArea());
        }
        // Returned even when there is no dead player or the move was refused, so ChoiceAndExecute
        // does not add its own free move.
        return IdDeadView;
    }
    if (man->IsCriticalCondition()) {
        man->GoHome();
        return IdCritical;
    }
    if (man->IsHaveBaby()) {
        man->GoHome();
        return IdHaveBaby;
    }
    manMng mng(man);
    const std::vector<uint16_t>* mine = TodaysList(man);
    if (mine == nullptr) {
        return 0;
    }
    // The three vectors are parallel: one index means the same row in each, so entries must be
    // added and erased together.
    std::vector<int32_t> weights;
    std::vector<HumanData*> targets;
    std::vector<uint16_t> ids;
    int64_t sum = 0;
    for (uint16_t id : *mine) {
        const Row& row = dicOriginals->at(id);
        if (testLocal(row, mng)) {
            weights.push_back(weight(row));
            // Copied at once, because the next testLocal call resets tmpTarget.
            targets.push_back(tmpTarget);
            ids.push_back(id);
            // The 64-bit sum keeps several large weights from overflowing.
            sum += weights.back();
        }
    }
    if (sum <= 0) {
        return 0;
    }
    while (!ids.empty()) {
        // Capping at INT32_MAX - 1 leaves room for the top + 1 passed below.
        const int32_t top = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX - 1));
        const int32_t at = PickHuman(weights, EngineUtility::RangeRandom(0, top + 1));
        if (at < 0) {
            return 0;
        }
        const auto index = static_cast<size_t>(at);
        if (choiceThinkHuman(man, ids[index], targets[index])) {
            return ids[index];
        }
        // The weight has to leave the sum before it is erased, or the next draw would range beyond
        // the remaining weights. Each failed pass removes one row, so the loop ends.
        sum -= weights[index];
        weights.erase(weights.begin() + at);
        targets.erase(targets.begin() + at);
        ids.erase(ids.begin() + at);
    }
    return 0;
}

// Starts the row's action and reports whether it began. False makes the weighted choice drop this
// row and draw again.
bool ThinkData::choiceThinkHuman(HumanData* man, uint16_t id, HumanData* target)
{
    const Row* row = pickupOriginalJson(id);
    const std::string* action = row ? value(*row, "action") : nullptr;
    if (action == nullptr) {
        return false;
    }
    const std::string* goal = value(*row, "goal");
    const std::string* option = value(*row, "option");
    const std::string_view word = *action;
    if (word == "talk") {
        const std::string* who = value(*row, "talk");
        AnimalData* partner = target;
        // Keeps the partner alive while only the raw pointer is passed on.
        std::shared_ptr<AnimalData> hold;
        if (who == nullptr) {
            hold = man->SelectTalkFriend();
            partner = hold.get();
        } else if (*who == "pc") {
            partner = WorldData::PlayerData();
        } else if (*who == "date") {
            // Without a date today the partner stays the target found by the row's tests. If that
            // is the being itself, the check at the end of this branch refuses the talk.
            const std::shared_ptr<CoupleDate>& date = man->TodayDate();
            if (date && date->Who() != 0) {
                hold = date->Data();
                if (hold) {
                    partner = hold.get();
                }
            }
        } else if (*who == "lover") {
            std::shared_ptr<HumanData> lover = man->GetAllLover();
            if (!lover) {
                lover = man->NewLoverInFriends();
            }
            if (lover && !man->IsAlreadyTalk(lover.get(), false)) {
                hold = lover;
                partner = lover.get();
            }
        }
        return partner != nullptr && partner != man && man->StartTalkMove(partner);
    }
    if (word == "move") {
        // A missing goal gives unknown, which must then pass IsEnable before any move starts.
        const AreaName area = goal ? ChoiceGoal(*goal, man) : AreaName::unknown;
        return AreaNameExt::IsEnable(area) && man->StartFreeMove(area);
    }
    if (word == "free") {
        return man->StartFreeMove(AreaName::unknown);
    }
    if (word == "delivery") {
        const AreaName area = goal ? ChoiceGoal(*goal, man) : AreaName::unknown;
        return AreaNameExt::IsEnable(area) && man->StartDelivery(area);
    }
    if (word == "farm") {
        return man->StartFarmMove(option ? std::optional<std::string>(*option) : std::nullopt);
    }
    if (word == "shop") {
        return man->StartShop(option ? EngineUtility::ParseInt(*option) : 0);
    }
    if (word == "smith") {
        // While time is being skipped the weapon is improved directly and no walk starts.
        // Returning false lets the caller go on to draw another row.
        if (WorldData::IsSkipping()) {
            man->PowerupWeaponNPC();
            return false;
        }
        return man->StartSmith();
    }
    if (word == "herb") {
        return man->StartGetHerb(AreaName::unknown);
    }
    if (word == "mine") {
        return man->StartGetMine(AreaName::unknown);
    }
    if (word == "fishing") {
        return man->StartFishingMove(AreaName::unknown);
    }
    if (word == "shearing") {
        return man->StartShearing(AreaName::unknown);
    }
    if (word == "pickfree") {
        return man->StartPickupFree(AreaName::unknown);
    }
    if (word == "makeMedicine") {
        return man->StartMakeMedicine();
    }
    if (word == "makeCraft") {
        return man->StartMakeCraft();
    }
    if (word == "makePerfume") {
        return man->StartMakePerfume();
    }
    if (word == "loom") {
        return man->StartLoom();
    }
    if (word == "pickupItem") {
        // Picking up is attempted only if at least one area is listed with normal drops.
        const std::shared_ptr<DropData>& drops = WorldData::DropData();
        const std::optional<std::vector<AreaName>> areas = drops ? drops->ListAreaNormal() : std::nullopt;
        return areas && !areas->empty() && man->StartPickupItem();
    }
    if (word == "giveup" || word == "engage") {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        const std::shared_ptr<CompanyTemple> temple = companys ? companys->Temples : nullptr;
        if (!temple) {
            return false;
        }
        std::shared_ptr<HumanData> next;
        const uint32_t me = man->ManId();
        // The two masters hand over through "giveup" without further conditions. Any other case
        // needs the marriage flag or an old lover, and then a slave post held by this person.
        if (word == "giveup" && temple->WhoPriestMaster() == me) {
            next = templeCandidate(CompanyTemple::TempleRank::PriestMaster);
        } else if (word == "giveup" && temple->WhoMikoMaster() == me) {
            next = templeCandidate(CompanyTemple::TempleRank::MikoMaster);
        } else {
            if (!man->IsWantMarryFlag() && !man->GetOldLover()) {
                return false;
            }
            if (temple->WhoPriestSlave() == me) {
                next = templeCandidate(CompanyTemple::TempleRank::PriestSlave);
            } else if (temple->WhoMikoSlave() == me) {
                next = templeCandidate(CompanyTemple::TempleRank::MikoSlave);
            }
        }
        // next is still null when the person holds no matching post or no candidate was found. The
        // handover itself begins as a talk with the candidate.
        return next && next.get() != man && man->StartTalkMove(next.get());
    }
    return false;
}

// Draws only once, unlike the human choice. If the drawn row does not start, the later rows are
// tried in list order.
uint16_t ThinkData::choiceThinkAnimal(AnimalData* mob)
{
    const std::vector<uint16_t>* mine = TodaysList(mob);
    if (mine == nullptr) {
        return 0;
    }
    std::vector<int32_t> weights;
    std::vector<uint16_t> ids;
    int64_t sum = 0;
    for (uint16_t id : *mine) {
        const Row& row = dicOriginals->at(id);
        if (testAnimal(row, mob)) {
            weights.push_back(weight(row));
            ids.push_back(id);
            sum += weights.back();
        }
    }
    if (sum < 1) {
        return 0;
    }
    const int32_t top = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
    const int32_t first = PickAnimal(weights, EngineUtility::RangeRandom(0, top));
    if (first < 0) {
        return 0;
    }
    // Rows before the drawn one are not tried: with five rows and index 2 drawn, only 2, 3 and 4
    // get a chance.
    for (size_t i = static_cast<size_t>(first); i < ids.size(); ++i) {
        if (startAnimal(dicOriginals->at(ids[i]), mob)) {
            return ids[i];
        }
    }
    return 0;
}

bool ThinkData::startAnimal(const Row& row, AnimalData* mob)
{
    const std::string* goalText = value(row, "goal");
    const AreaName goal = goalText ? ChoiceGoal(*goalText, mob) : AreaName::unknown;
    const std::string* action = value(row, "action");
    if (action == nullptr) {
        return false;
    }
    if (*action == "free") {
        // An unknown goal is accepted here, whereas "move" below requires an enabled area.
        return mob->StartFreeMove(goal);
    }
    if (*action == "move") {
        return AreaNameExt::IsEnable(goal) && mob->StartFreeMove(goal);
    }
    if (*action == "eat") {
        // The food found is used only as proof that some exists here; the drop itself is not
        // passed on. FindImuFoods returns null for other tribes, so they cannot eat this way.
        return FindImuFoods(mob) != nullptr && mob->StartPickupItem();
    }
    if (*action == "clear") {
        if (mob->Tribe() != AnimalData::TribeCode::SacredBeast) {
            return false;
        }
        // Takes two choices when the beast is elsewhere: the first walks it to the orchard, and a
        // later one made there starts the clearing.
        if (mob->NowArea() == AreaName::area_orchard) {
            return mob->StartClearMove();
        }
        return mob->StartFreeMove(AreaName::area_orchard);
    }
    return false;
}

uint16_t ThinkData::ChoiceAndExecute(AnimalData* mob)
{
    if (mob == nullptr) {
        return 0;
    }
    uint16_t answer = 0;
    // Both conditions are needed: a being with human data but another tribe takes the animal path.
    if (HumanData* man = mob->GetHuman(); man && mob->Tribe() == AnimalData::TribeCode::Human) {
        answer = choiceThinkHuman(man);
    } else {
        answer = choiceThinkAnimal(mob);
    }
    // When no row started, a free move is tried as the last resort. The answer stays 0 only if
    // that is refused as well.
    if (answer == 0 && mob->StartFreeMove(AreaName::unknown)) {
        answer = IdFreeMove;
    }
    return answer;
}

std::shared_ptr<DropData::DropInfo> ThinkData::FindDropItem(const AnimalData* mob)
{
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (mob == nullptr || !drops) {
        return nullptr;
    }
    const DropData::DropList list = drops->ListNormal(mob->NowArea());
    if (list.empty()) {
        return nullptr;
    }
    // The upper bound given to RangeRandom must be exclusive, since an index equal to the size
    // would lie past the end.
    return list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
}

std::shared_ptr<DropData::DropInfo> ThinkData::FindImuFoods(const AnimalData* mob)
{
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (mob == nullptr || !drops || mob->Tribe() != AnimalData::TribeCode::Imu) {
        return nullptr;
    }
    DropData::DropList list = drops->FindImuFood(mob->NowArea());
    // Drops with owner 0 or owned by this being are removed, which leaves those that belong to
    // someone else. Only the local list shrinks.
    std::erase_if(list, [mob](const std::shared_ptr<DropData::DropInfo>& drop) {
        return drop->Owner() == 0 || drop->Owner() == mob->AnimalId();
    });
    if (list.empty()) {
        return nullptr;
    }
    return list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
}

} // namespace kingdom
