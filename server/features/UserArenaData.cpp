// UserArenaData: the arena commands, their answers, the ticket additions and the queries.
#include "server/features/UserArenaData.h"

#include <algorithm>
#include <map>

#include "core/util/EnumUtility.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/IntegerText.h"
#include "core/util/Utf16.h"
#include "master/MasterCostume.h"
#include "people/looks/CostumeData.h"
#include "people/looks/AppearanceData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "server/features/PvpArenaRequest.h"
#include "society/CompanyData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaNameExt.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using Kind = AchievementData::Kind;

// Runs an arena session as a chain of server commands, started by a constructor, CancelPVP or a
// Start method. beginCom checks the status and the in-flight flag, stores the callbacks and makes
// the request; onFinishedLoad or onErrorLoad ends the command, updates the state and calls the
// stored callback. The state sits in a shared Run that the request handlers hold too, while the
// five ticket stocks are static and common to all objects. The queries read what the last answers
// left, and EnemyHumanData turns the opponent record into a citizen.
struct UserArenaData::Run {
    uint32_t userId = 0;
    // Taken from the opponent record or, in an answer without one, from the enemy_id text. 0 means
    // no opponent, and you() then returns null even if a record is present.
    uint32_t enemyId = 0;
    int32_t usedTickets = 0;
    int32_t usedPreferential = 0;
    int32_t usedComplimentary = 0;
    int32_t tmpPoint = 0;
    int32_t countBattles = 0;
    int32_t totalWinCount = 0;
    // The last status the server named. Status() shows Wait in its place during a command, but
    // beginCom compares with this stored value.
    StatusArena status = StatusArena::Unknown;
    // Sorted ascending and filled once: as soon as it holds a number, onFinishedLoad reads no
    // further bonus list.
    std::vector<int32_t> winBonus;
    // The command accepted last. As a Run has one command in flight at a time, this tells
    // onFinishedLoad and onErrorLoad whose callbacks to take.
    kindCom communication = kindCom::init;
    std::optional<UserArenaPlayer> myArena;
    std::optional<UserArenaPlayer> youArena;
    // From the command's making until its last send has ended.
    bool inFlight = false;
    // Set by a failed command and cleared when beginCom accepts the next one.
    bool lastError = false;
    // Entries last from beginCom to the end of their command. Null callbacks are not stored, so a
    // missing key means that nobody wants to be told.
    std::map<kindCom, CallbackSuccess> userCBok;
    std::map<kindCom, CallbackFailed> userCBng;
    // The opponent citizen made for the battle; a new opponent record forgets it.
    std::shared_ptr<HumanData> cacheEnemy;
};

namespace {

std::string idText(uint32_t eventId) { return std::to_string(eventId); }

std::string commandName(UserArenaData::kindCom command) { return std::string(EnumUtility::GetName(command)); }

// Does nothing without a player citizen. It runs after a ticket addition and again when an answer
// has changed a stock.
void clearPlayerBag()
{
    if (HumanData* player = WorldData::PlayerData()) {
        player->RefreshBagCache(false);
    }
}

// A present, non-empty decimal counter; a text that does not read keeps the value.
bool readCounter(const engine::JsonValue& answer, std::string_view key, int32_t& into)
{
    const std::optional<std::string> text = engine::Json::GetString(answer, key);
    // False also tells the caller that the value was left alone; onFinishedLoad uses this to tell
    // a counter that was sent from one that was not.
    if (!text || text->empty()) {
        return false;
    }
    const std::optional<int64_t> value = IntegerText::Signed(*text, 4);
    if (!value) {
        return false;
    }
    into = static_cast<int32_t>(*value);
    return true;
}

void cancelAll(AchievementData& achievement, std::initializer_list<Kind> kinds)
{
    for (Kind kind : kinds) {
        achievement.Cancel(kind);
    }
}

// Completes or cancels the straight-win achievements by bands of the count: 15, 10 to 14, 5 to 9,
// and below. A completion happens only when a changed count lands exactly on 5, 10 or 15. Under
// reset, a changed count of 5 to 14 cancels the marks above its band: 12 cancels Straight15 alone,
// 7 cancels Straight15 and Straight10. An unchanged count does nothing without reset, and with it
// cancels all three.
void straightWins(AchievementData& achievement, bool changed, int32_t counts, bool reset)
{
    if (changed && counts > UserArenaData::LimitCountBattles) {
        return;
    }
    if (changed && counts == UserArenaData::LimitCountBattles) {
        achievement.SetComplete(Kind::QusetArena_Straight15);
    } else if (changed && counts >= 10) {
        if (reset) {
            achievement.Cancel(Kind::QusetArena_Straight15);
        }
        if (counts == 10) {
            achievement.SetComplete(Kind::QuestArena_win10);
            achievement.SetComplete(Kind::QusetArena_Straight10);
        }
    } else if (changed && counts >= 5) {
        if (reset) {
            cancelAll(achievement, {Kind::QusetArena_Straight15, Kind::QusetArena_Straight10});
        }
        if (counts == 5) {
            achievement.SetComplete(Kind::QusetArena_Straight5);
        }
    } else if (reset) {
        cancelAll(achievement, {Kind::QusetArena_Straight15, Kind::QusetArena_Straight10, Kind::QusetArena_Straight5});
    }
}

// Wins needed, each paired with its achievement. totalWins tests every row on its own, so a new
// step only needs a new row and the array size.
constexpr std::array<std::pair<int32_t, Kind>, 5> totalWinKinds{{{1, Kind::QuestArena_win1},
                                                                 {10, Kind::QuestArena_win10},
                                                                 {50, Kind::QuestArena_win50},
                                                                 {100, Kind::QuestArena_win100},
                                                                 {150, Kind::QuestArena_win150}}};

// Brings the total-win achievements in line with the total. A changed total of 50 completes win1,
// win10 and win50 in one call and cancels win100 and win150. Under reset all five are cancelled
// and a changed total goes back to 0; total refers to the Run's own counter, so TotalWinCount()
// then gives 0 as well.
void totalWins(AchievementData& achievement, bool changed, int32_t& total, bool reset)
{
    if (reset) {
        if (changed) {
            total = 0;
        }
        for (const auto& [need, kind] : totalWinKinds) {
            achievement.Cancel(kind);
        }
        return;
    }
    if (!changed) {
        return;
    }
    std::vector<Kind> reached;
    for (const auto& [need, kind] : totalWinKinds) {
        if (total >= need) {
            reached.push_back(kind);
        } else {
            achievement.Cancel(kind);
        }
    }
    if (!reached.empty()) {
        achievement.SetCompletes(reached);
    }
}

} // namespace

// ---- Construction and commands ----

UserArenaData::UserArenaData(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG) : run(std::make_shared<Run>())
{
    // my() needs an account number other than 0; without it the My queries give their defaults
    // even when a record has arrived.
    run->userId = WorldData::MyAccountNumber();
    // A new Run is idle and Unknown, so beginCom cannot refuse this init.
    startInitialLoad(eventId, 0, 0, 0, 0, 0, std::move(cbOK), std::move(cbNG));
}

UserArenaData::UserArenaData(int32_t ticket, int32_t preferential, int32_t complimentary, int32_t annihilation,
                             int32_t experience, bool fromGift)
    : run(std::make_shared<Run>())
{
    run->userId = WorldData::MyAccountNumber();
    // For a gift the init is still sent, without additions, so its answer can still bring the
    // current stocks.
    if (fromGift) {
        ticket = preferential = complimentary = annihilation = experience = 0;
    }
    startInitialLoad(0, ticket, preferential, complimentary, annihilation, experience, nullptr, nullptr);
}

// Builds the arguments of init. Additions go out only when positive, except annihilation, which is
// sent with either sign and left out only at 0. The five counts are neighbouring int32_t
// parameters in the order ticket, preferential, complimentary, annihilation, experience, so the
// compiler does not notice two of them swapped.
void UserArenaData::startInitialLoad(uint32_t eventId, int32_t ticket, int32_t preferential, int32_t complimentary,
                                     int32_t annihilation, int32_t experience, CallbackSuccess cbOK, CallbackFailed cbNG)
{
    RequestParams arg;
    arg[std::string(keyCmd)] = commandName(kindCom::init);
    arg[std::string(keyEventId)] = idText(eventId);
    if (ticket > 0) {
        arg["buy_ticket"] = std::to_string(ticket);
    }
    if (complimentary > 0) {
        arg["add_complimentary"] = std::to_string(complimentary);
    }
    if (preferential > 0) {
        arg["add_preferential"] = std::to_string(preferential);
    }
    if (annihilation != 0) {
        arg["add_killyou"] = std::to_string(annihilation);
    }
    if (experience > 0) {
        arg["add_experience"] = std::to_string(experience);
    }
    beginCom(StatusArena::Unknown, kindCom::init, std::move(cbOK), std::move(cbNG), std::move(arg));
}

// The one gate through which commands pass. While a command is in flight, or when the stored
// status is not the needed one, it calls cbNG at once, sends nothing and leaves the state as it
// was. Otherwise it files the callbacks under the command, marks the Run busy and makes the
// request. True means accepted, not successful: the outcome comes through the callbacks.
bool UserArenaData::beginCom(StatusArena need, kindCom next, CallbackSuccess cbOK, CallbackFailed cbNG, RequestParams arg)
{
    if (run->inFlight || run->status != need) {
        if (cbNG) {
            cbNG();
        }
        return false;
    }
    run->communication = next;
    run->userCBok.erase(next);
    run->userCBng.erase(next);
    if (cbOK) {
        run->userCBok[next] = std::move(cbOK);
    }
    if (cbNG) {
        run->userCBng[next] = std::move(cbNG);
    }
    // Set before the request is made, so that a handler running that early would not have its
    // clearing of the flag overwritten here.
    run->inFlight = true;
    run->lastError = false;
    // The handlers capture the Run and not this object, because AddTicket and CancelPVP drop their
    // object as soon as the request is made.
    std::shared_ptr<Run> state = run;
    HttpRequest::Make<PvpArenaRequest>(
        arg, [state](HttpRequest* request) { onFinishedLoad(state, request ? request->Response() : nullptr); },
        [state](HttpRequest*) { onErrorLoad(state); }, RetryCount);
    return true;
}

bool UserArenaData::StartEntry(uint32_t eventId, const UserArenaPlayer& pvpPc, CallbackSuccess cbOK, CallbackFailed cbNG)
{
    RequestParams arg;
    // The fighter travels as one JSON text inside a single parameter.
    arg[std::string(keyMyData)] = engine::Json::Dump(pvpPc.ToJson());
    arg[std::string(keyEventId)] = idText(eventId);
    return beginCom(StatusArena::Unknown, kindCom::entry, std::move(cbOK), std::move(cbNG), std::move(arg));
}

bool UserArenaData::StartPay(uint32_t eventId, int32_t count, CallbackSuccess cbOK, CallbackFailed cbNG,
                             int32_t complimentary, int32_t preferential, int32_t experience)
{
    RequestParams arg;
    arg[std::string(keyUseTicket)] = std::to_string(count);
    arg[std::string(keyUseComplimentary)] = std::to_string(complimentary);
    arg[std::string(keyUsePreferential)] = std::to_string(preferential);
    arg[std::string(keyUseExperience)] = std::to_string(experience);
    arg[std::string(keyEventId)] = idText(eventId);
    return beginCom(StatusArena::Entry, kindCom::pay, std::move(cbOK), std::move(cbNG), std::move(arg));
}

namespace {

// Arguments for the commands that need no more than their name and the event: lose, win, next and
// abort.
RequestParams commandArg(UserArenaData::kindCom command, uint32_t eventId)
{
    RequestParams arg;
    arg[std::string(UserArenaData::keyCmd)] = commandName(command);
    arg[std::string(UserArenaData::keyEventId)] = idText(eventId);
    return arg;
}

} // namespace

bool UserArenaData::StartLose(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG)
{
    // Lose and win both need Start. What status follows is not decided here; it comes with the
    // answer.
    return beginCom(StatusArena::Start, kindCom::lose, std::move(cbOK), std::move(cbNG), commandArg(kindCom::lose, eventId));
}

bool UserArenaData::StartWin(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG)
{
    return beginCom(StatusArena::Start, kindCom::win, std::move(cbOK), std::move(cbNG), commandArg(kindCom::win, eventId));
}

bool UserArenaData::StartNext(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG)
{
    return beginCom(StatusArena::Next, kindCom::next, std::move(cbOK), std::move(cbNG), commandArg(kindCom::next, eventId));
}

bool UserArenaData::StartAbort(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG)
{
    // beginCom takes a single needed status, but abort is allowed from two, so the test is made
    // here and the current status is passed on as the needed one. beginCom then has no ground to
    // refuse, which is why a refused abort never calls cbNG.
    if (run->inFlight || (run->status != StatusArena::Entry && run->status != StatusArena::Next)) {
        return false;
    }
    return beginCom(run->status, kindCom::abort, std::move(cbOK), std::move(cbNG), commandArg(kindCom::abort, eventId));
}

// Sends nothing, unlike the public constructors, so that CancelPVP can send an init with arguments
// of its own.
UserArenaData::UserArenaData() : run(std::make_shared<Run>())
{
    run->userId = WorldData::MyAccountNumber();
}

void UserArenaData::CancelPVP()
{
    UserArenaData cancel;
    RequestParams arg;
    arg[std::string(keyCmd)] = commandName(kindCom::init);
    arg[std::string(keyEventId)] = "0";
    arg["pvp_cancel"] = "true";
    // The local object ends with this method. Its Run lives on in the request handlers, and the
    // counters of the answer still reach the static stocks.
    cancel.beginCom(StatusArena::Unknown, kindCom::init, nullptr, nullptr, std::move(arg));
}

// ---- Ticket additions ----

void UserArenaData::AddTicket(int32_t count, bool fromGift)
{
    // The temporary object sends its init and is gone at the end of this statement. The stock is
    // not raised here: CountTickets() shows the addition only once the answer has brought the new
    // number.
    UserArenaData(count, 0, 0, 0, 0, fromGift);
    clearPlayerBag();
}

void UserArenaData::AddPreferential(int32_t count, bool fromGift)
{
    UserArenaData(0, count, 0, 0, 0, fromGift);
    clearPlayerBag();
}

void UserArenaData::AddComplimentary(int32_t count, bool fromGift)
{
    UserArenaData(0, 0, count, 0, 0, fromGift);
    clearPlayerBag();
}

void UserArenaData::AddAnnihilation(int32_t count, bool fromGift)
{
    UserArenaData(0, 0, 0, count, 0, fromGift);
    clearPlayerBag();
}

void UserArenaData::AddFreeExperienceTicket(int32_t count, bool fromGift)
{
    UserArenaData(0, 0, 0, 0, count, fromGift);
    clearPlayerBag();
}

// ---- Answers ----

void UserArenaData::onFinishedLoad(const std::shared_ptr<Run>& run, const engine::JsonValue* answer)
{
    // Cleared ahead of the callback at the end, which may start the next command; beginCom would
    // refuse it with the flag still set.
    run->inFlight = false;
    run->lastError = false;
    const bool reset = AchievementData::IsCancelAchievement();
    const engine::JsonValue empty = engine::JsonValue::object();
    // A null or non-object answer is treated as an empty object: no value is read, but the command
    // still ends and its success callback is still called. The empty object needs a name because
    // result is a reference.
    const engine::JsonValue& result = answer && answer->is_object() ? *answer : empty;

    if (const engine::JsonValue* mine = engine::Json::GetObject(result, keyMyData)) {
        run->myArena = UserArenaPlayer::FromJson(*mine);
    }
    if (const engine::JsonValue* enemy = engine::Json::GetObject(result, keyEnemyData)) {
        // A record that does not read leaves youArena empty. enemyId then keeps its earlier
        // number, and you() returns null.
        run->youArena = UserArenaPlayer::FromJson(*enemy);
        run->cacheEnemy.reset();
        if (run->youArena) {
            run->enemyId = run->youArena->Who();
        }
    } else if (const std::optional<std::string> id = engine::Json::GetString(result, keyEnemyId); id && !id->empty()) {
        if (const std::optional<uint64_t> value = IntegerText::Unsigned(*id, 4)) {
            run->enemyId = static_cast<uint32_t>(*value);
        }
    }

    // Taken before reading, since readCounter writes straight into the static stocks. The bag
    // cache is refreshed only if one of the five really differs afterwards.
    const std::array<int32_t, 5> stocksBefore{countTickets, countComplimentary, countPreferential, countAnnihilation,
                                              countExperience};
    const int32_t battlesBefore = run->countBattles;
    const int32_t totalBefore = run->totalWinCount;
    readCounter(result, keyTicketLeft, countTickets);
    readCounter(result, keyTicketUsed, run->usedTickets);
    readCounter(result, keyComplimentaryLeft, countComplimentary);
    readCounter(result, keyComplimentaryUsed, run->usedComplimentary);
    readCounter(result, keyPreferentialLeft, countPreferential);
    readCounter(result, keyPreferentialUsed, run->usedPreferential);
    readCounter(result, keyAnnihilationLeft, countAnnihilation);
    readCounter(result, keyExperienceLeft, countExperience);
    readCounter(result, keyPoint, run->tmpPoint);
    // For the achievements a counter has changed only if it was sent and differs from before. The
    // same count of 5 answered twice therefore completes nothing the second time.
    const bool hasCounts = readCounter(result, keyCount, run->countBattles);
    const bool hasTotal = readCounter(result, keyTotalWin, run->totalWinCount);
    if (stocksBefore != std::array<int32_t, 5>{countTickets, countComplimentary, countPreferential, countAnnihilation,
                                               countExperience}) {
        clearPlayerBag();
    }

    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        straightWins(*achievement, hasCounts && run->countBattles != battlesBefore, run->countBattles, reset);
        totalWins(*achievement, hasTotal && run->totalWinCount != totalBefore, run->totalWinCount, reset);
    } else if (reset && hasTotal && run->totalWinCount != totalBefore) {
        run->totalWinCount = 0;
    }

    if (const std::optional<std::string> status = engine::Json::GetString(result, keyStatus)) {
        for (const EnumItem& item : EnumUtility::Items<StatusArena>()) {
            // The status is matched by its name; a text that fits no item leaves the status as it
            // was.
            if (item.name == *status) {
                run->status = static_cast<StatusArena>(item.value);
            }
        }
    }
    if (run->winBonus.empty()) {
        if (const engine::JsonValue* bonus = engine::Json::GetObject(result, keyBonus)) {
            for (const auto& [key, value] : bonus->items()) {
                // Entries that are not texts, are empty or do not read are left out, so the list
                // can be shorter than the one sent.
                if (!value.is_string() || value.get<std::string>().empty()) {
                    continue;
                }
                if (const std::optional<int64_t> number = IntegerText::Signed(value.get<std::string>(), 4)) {
                    run->winBonus.push_back(static_cast<int32_t>(*number));
                }
            }
            // WinBonus() takes the number of wins as a position in this list, so the smallest
            // bonus has to come first.
            std::stable_sort(run->winBonus.begin(), run->winBonus.end());
        }
    }
    const kindCom command = run->communication;
    // The callback is copied out and both entries are erased before the call. A callback may thus
    // start the same command again, and the entries it stores are not wiped afterwards.
    CallbackSuccess ok = run->userCBok.count(command) ? run->userCBok[command] : nullptr;
    run->userCBok.erase(command);
    run->userCBng.erase(command);
    if (ok) {
        ok();
    }
}

// Ends a command that failed. Status, counters and records stay as they were, so the same command
// can be started again, even from within the callback.
void UserArenaData::onErrorLoad(const std::shared_ptr<Run>& run)
{
    run->inFlight = false;
    run->lastError = true;
    const kindCom command = run->communication;
    CallbackFailed ng = run->userCBng.count(command) ? run->userCBng[command] : nullptr;
    run->userCBok.erase(command);
    run->userCBng.erase(command);
    if (ng) {
        ng();
    }
}

// ---- Queries ----

UserArenaData::StatusArena UserArenaData::Status() const { return run->inFlight ? StatusArena::Wait : run->status; }
bool UserArenaData::IsConnection() const { return run->inFlight; }
bool UserArenaData::IsError() const { return run->lastError; }
UserArenaData::kindCom UserArenaData::Communication() const { return run->communication; }
int32_t UserArenaData::UsedTicketCount() const { return run->usedTickets; }
int32_t UserArenaData::UsedPreferentialCount() const { return run->usedPreferential; }
int32_t UserArenaData::UsedComplimentaryCount() const { return run->usedComplimentary; }
int32_t UserArenaData::CurrentScore() const { return run->tmpPoint; }
int32_t UserArenaData::CountBattles() const { return run->countBattles; }
int32_t UserArenaData::TotalWinCount() const { return run->totalWinCount; }
std::vector<int32_t> UserArenaData::WinBonusList() const { return run->winBonus; }
// The Run's number by itself, which can be known before any record is; EnemyId() needs both and
// gives the record's number.
uint32_t UserArenaData::EnemyIdValue() const { return run->enemyId; }

int32_t UserArenaData::BoostValue() const
{
    if (run->usedComplimentary >= 1) {
        return 3;
    }
    return run->usedPreferential >= 1 ? 2 : 1;
}

int32_t UserArenaData::WinBonus(int32_t winCount) const
{
    if (run->winBonus.empty()) {
        return 0;
    }
    // With bonuses 10, 20 and 30, two wins give index 1 and so 20, five wins are held at 30, and 0
    // or fewer give 10. The subtraction is done in 64 bits, so the lowest int32_t does not
    // overflow.
    const int64_t index = std::clamp<int64_t>(static_cast<int64_t>(winCount) - 1, 0, static_cast<int64_t>(run->winBonus.size()) - 1);
    return run->winBonus[static_cast<size_t>(index)];
}

// Gives the record as it stands, without the account number test that my() makes.
const std::optional<UserArenaData::UserArenaPlayer>& UserArenaData::MyArena() const { return run->myArena; }
const std::optional<UserArenaData::UserArenaPlayer>& UserArenaData::YouArena() const { return run->youArena; }

// The pointer leads into the Run's record and must not be kept: a later answer can overwrite or
// empty that record.
const UserArenaData::UserArenaPlayer* UserArenaData::my() const
{
    return run->userId != 0 && run->myArena ? &*run->myArena : nullptr;
}

const UserArenaData::UserArenaPlayer* UserArenaData::you() const
{
    return run->enemyId != 0 && run->youArena ? &*run->youArena : nullptr;
}

// The My queries ask my() afresh each time and, without a record, fall back to 0, Unknown, None,
// nullopt or null. The Enemy queries do the same through you().
std::optional<std::string> UserArenaData::MyName() const { return my() ? std::optional(my()->Fullname()) : std::nullopt; }
int32_t UserArenaData::MySpeed() const { return my() ? my()->GetParam(0) : 0; }
int32_t UserArenaData::MyStamina() const { return my() ? my()->GetParam(1) : 0; }
int32_t UserArenaData::MySpirit() const { return my() ? my()->GetParam(2) : 0; }
uint32_t UserArenaData::MyCostume() const { return my() ? my()->CostumeId() : 0; }
int32_t UserArenaData::MyAge() const { return my() ? my()->Age() : 0; }
ProfileData::SexCode UserArenaData::MySex() const { return my() ? my()->Sex() : ProfileData::SexCode::Unknown; }
uint32_t UserArenaData::MyAccessory(int32_t type) const { return my() ? my()->GetAccessory(type) : 0; }
WeaponData UserArenaData::MyWeapon() const { return my() ? my()->GetWeapon() : WeaponData::None(); }
SkillData UserArenaData::MySkill(SkillSlot slot) const { return my() ? my()->GetSkill(slot) : SkillData::None(); }
std::shared_ptr<AppearanceData> UserArenaData::MyFace() const { return my() ? my()->GetAppearanceData() : nullptr; }
int32_t UserArenaData::MyPower() const { return my() ? my()->PowerPoint() : 0; }
std::optional<std::string> UserArenaData::MyWinMessage() const { return my() ? my()->WinMessage() : std::nullopt; }
std::shared_ptr<EnchantData> UserArenaData::MyEnchantData() const { return my() ? my()->GetEnchantData() : nullptr; }
uint32_t UserArenaData::EnemyId() const { return you() ? you()->Who() : 0; }
std::optional<std::string> UserArenaData::EnemyName() const { return you() ? std::optional(you()->Fullname()) : std::nullopt; }
int32_t UserArenaData::EnemySpeed() const { return you() ? you()->GetParam(0) : 0; }
int32_t UserArenaData::EnemyStamina() const { return you() ? you()->GetParam(1) : 0; }
int32_t UserArenaData::EnemySpirit() const { return you() ? you()->GetParam(2) : 0; }
ProfileData::SexCode UserArenaData::EnemySex() const { return you() ? you()->Sex() : ProfileData::SexCode::Unknown; }
int32_t UserArenaData::EnemyAge() const { return you() ? you()->Age() : 0; }
uint32_t UserArenaData::EnemyAccessory(int32_t type) const { return you() ? you()->GetAccessory(type) : 0; }
WeaponData UserArenaData::EnemyWeapon() const { return you() ? you()->GetWeapon() : WeaponData::None(); }
SkillData UserArenaData::EnemySkill(SkillSlot slot) const { return you() ? you()->GetSkill(slot) : SkillData::None(); }
std::shared_ptr<AppearanceData> UserArenaData::EnemyFace() const { return you() ? you()->GetAppearanceData() : nullptr; }
int32_t UserArenaData::EnemyPower() const { return you() ? you()->PowerPoint() : 0; }
std::shared_ptr<JobTitle> UserArenaData::EnemyJob() const { return you() ? you()->Job() : nullptr; }
std::shared_ptr<EnchantData> UserArenaData::EnemyEnchantData() const { return you() ? you()->GetEnchantData() : nullptr; }
std::optional<std::string> UserArenaData::EnemyWinMessage() const { return you() ? you()->WinMessage() : std::nullopt; }

uint32_t UserArenaData::EnemyCostume() const
{
    if (!you()) {
        return 0;
    }
    const uint32_t item = you()->CostumeId();
    const MasterCostume* costume = CostumeData::GetItemCostume(item, you()->Sex());
    // An item for which no costume is found is kept; only a costume that was found and stops ghost
    // talk turns the result into 0.
    return costume && costume->IsStopTalkGhost() ? 0 : item;
}

// The stocks are static and do not end with any object, so they need this explicit reset. The
// player's bag cache is not touched here.
void UserArenaData::ResetClassState()
{
    countTickets = 0;
    countExperience = 0;
    countAnnihilation = 0;
    countPreferential = 0;
    countComplimentary = 0;
}

std::pair<std::string, std::string> UserArenaData::SplitEnemyName(const std::string& name, const std::string& separator)
{
    const std::string mark = Utf16::Substring(separator, 0, 1);
    std::vector<std::string> parts;
    // An empty mark would be found at every position without moving forward, and the loop below
    // would not end. The whole name is then taken as one part.
    if (mark.empty()) {
        parts.push_back(name);
    } else {
        size_t from = 0;
        for (size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, from)) {
            parts.push_back(name.substr(from, at - from));
            from = at + mark.size();
        }
        parts.push_back(name.substr(from));
    }
    if (parts.size() == 1) {
        return {parts[0], std::string()};
    }
    // Two parts are returned as they are, even when one is empty: with a space as separator, a
    // name ending in its only space gives an empty family name.
    if (parts.size() == 2) {
        return {parts[0], parts[1]};
    }
    // Two neighbouring empty parts stand for one separator written in the name.
    for (size_t i = 0; i + 1 < parts.size();) {
        // With a space as separator, the parts A, empty, empty, B become A, space, B. Every merge
        // shortens the list, so starting again from 0 comes to an end.
        if (parts[i].empty() && parts[i + 1].empty()) {
            parts[i] = separator;
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            i = 0;
        } else {
            ++i;
        }
    }
    std::string first;
    std::string family;
    bool anyFront = false;
    bool anyBack = false;
    size_t front = 0;
    size_t back = parts.size();
    // The parts A, B, C, D are taken as A, D, B, C, giving A B as first name and C D as family
    // name. With an odd number the middle part goes to the first name: A, B, C gives A B and C. An
    // empty part adds the separator even when it is the first on its side.
    for (bool fromFront = true; front < back; fromFront = !fromFront) {
        if (fromFront) {
            const std::string& part = parts[front++];
            first += (anyFront || part.empty() ? separator : std::string()) + part;
            anyFront = true;
        } else {
            const std::string& part = parts[--back];
            // Parts from the back are put in front of what is already there, which keeps the
            // family name in reading order.
            family = part + (anyBack || part.empty() ? separator : std::string()) + family;
            anyBack = true;
        }
    }
    return {first.empty() ? separator : first, family.empty() ? separator : family};
}

std::shared_ptr<HumanData> UserArenaData::EnemyHumanData()
{
    HumanData* player = WorldData::PlayerData();
    // These tests come before the cache, so even a citizen already made is not returned when the
    // player is gone or the home area is not valid.
    if (run->enemyId == 0 || !run->youArena || !player || !AreaNameExt::IsEnable(player->HomeArea()) ||
        EnemySex() == ProfileData::SexCode::Unknown) {
        return nullptr;
    }
    if (run->cacheEnemy) {
        return run->cacheEnemy;
    }
    const auto [first, family] = SplitEnemyName(EnemyName().value_or(""),
                                                SystemTextExt::GetText(SystemText::NameSeparator).value_or(" "));
    const AreaName home = player->HomeArea();
    // The opponent wears looks of its own, so that the record keeps its own.
    const auto looks = [this] {
        const std::shared_ptr<AppearanceData> face = EnemyFace();
        return face ? std::make_shared<AppearanceData>(*face) : nullptr;
    };
    std::shared_ptr<HumanData> man;
    // Looks for an arena opponent already in the world. One that is not a HumanData leaves man
    // null, and the search goes on.
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        if (mob && mob->IsEnemyPvP()) {
            if ((man = std::dynamic_pointer_cast<HumanData>(mob))) {
                break;
            }
        }
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!man) {
        man = HumanData::NewGrown(first, family, info ? info->Today().get() : nullptr, EnemySex(), EnemyAge(), looks(),
                                  nullptr, home, nullptr);
        if (!man) {
            return nullptr;
        }
    }
    // Done for a new citizen as well as a reused one, so both end up with the record's sex, age,
    // first name and looks and the player's home. The family name is not among these arguments and
    // is set on the household below, if there is one.
    man->RecycleEnemyPvP(EnemySex(), EnemyAge(), home, first, looks());
    if (const std::shared_ptr<FamilyData> household = man->Familys()) {
        household->SetName(family);
    }
    man->ChangeToEnemyPvP(*this);
    WorldData::AddAnimal(man);
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        companys->AddListHuman(man);
    }
    man->InitNowArea(AreaName::area_pvp_arena);
    // Stored only after the setup is done: a citizen that could not be made leaves the cache
    // empty, and the next call tries again.
    run->cacheEnemy = man;
    return man;
}

void UserArenaData::FinishdEnemy() { WorldData::FinishdAllEnemyPvP(); }

} // namespace kingdom
