// AchievementData: completion, counters, definitions, the derived lists and the record "ws_achievement".
#include "world/AchievementData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterDungeonStage.h"
#include "master/MasterEnemy.h"
#include "master/MasterEnemyGroup.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "server/account/TovikKPI.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "society/KingData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"
#include "world/calendar/GameDate.h"
#include "world/HistoryData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "field/AreaController.h"

namespace kingdom {

// One table serves every record. It is empty until the first lookup, and RefreshJson empties it
// again.
std::shared_ptr<const nlohmann::ordered_json> AchievementData::jsonData;

namespace {

using Kind = AchievementData::Kind;
using Condition = AchievementData::Condition;

// A member of the enumeration by its exact name; nothing for any other text.
template <class E>
std::optional<E> FindByName(std::string_view name)
{
    // The match is exact and case-sensitive, so a definition whose spelling differs from the
    // enumeration is treated as naming nothing. FromBits turns the item's stored number back into
    // the member.
    for (const EnumItem& item : EnumUtility::Items<E>()) {
        if (item.name == name) {
            return enum_detail::FromBits<E>(item.value);
        }
    }
    return std::nullopt;
}

bool IsLiveCondition(Condition cond)
{
    // These are the conditions that CurrentCount computes from the player and the date. The two
    // switches must agree: a live condition left out here would be added to saveCount by
    // UpdateCount, while CurrentCount went on ignoring that stored number.
    switch (cond) {
    case Condition::Gold:
    case Condition::Day:
    case Condition::Speed:
    case Condition::Stamina:
    case Condition::Spirit:
    case Condition::All3S: return true;
    default: return false;
    }
}

bool IsEventKind(Kind kind)
{
    return std::find(AchievementData::eventKinds.begin(), AchievementData::eventKinds.end(), kind) !=
           AchievementData::eventKinds.end();
}

bool IsPvpKind(Kind kind)
{
    // The eight arena kinds are also in eventKinds, so two rules can cancel them: the event tie
    // checked by CleanEventAchievement and the PvP check in IsCompleted.
    return std::find(AchievementData::pvpLabels.begin(), AchievementData::pvpLabels.end(), kind) !=
           AchievementData::pvpLabels.end();
}

// A definition value as text: strings as they are, numbers in their decimal form.
std::optional<std::string> ValueText(const nlohmann::ordered_json& def, std::string_view key)
{
    const auto it = def.find(key);
    if (it == def.end()) {
        return std::nullopt;
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    // A JSON 12 becomes "12", so callers parse both notations the same way. Fractions, booleans,
    // nulls, arrays and objects count as no value.
    if (it->is_number_integer()) {
        return it->dump();
    }
    return std::nullopt;
}

// The per-dungeon kind of an area: the area name without its "dungeon" prefix appended to the
// generic kind's name; None for an event dungeon or when no such kind exists.
Kind DungeonKind(Kind generic, AreaName area)
{
    if (AreaData::IsEventDungeon(area)) {
        return Kind::None;
    }
    // Only the length of the prefix is used. An area named "dungeon_4_k" loses its first seven
    // characters, and FirstBossKill plus "_4_k" gives FirstBossKill_4_k. A name of seven
    // characters or fewer, such as "unknown", has no suffix and gives None.
    constexpr size_t prefix = std::string_view("dungeon").size();
    const std::string_view areaName = EnumUtility::GetName(area);
    if (areaName.size() <= prefix) {
        return Kind::None;
    }
    const std::string name = std::string(EnumUtility::GetName(generic)) + std::string(areaName.substr(prefix));
    return FindByName<Kind>(name).value_or(Kind::None);
}

// The limited event that is within its active dates now, or null.
const MasterLimitedEvent* ActiveLimitedEvent()
{
    const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
    return event && event->IsActiveDate() ? event : nullptr;
}

// The name of the boss of a dungeon area: the leader of the first boss group along the area
// dungeon's stages, else the group's last enemy that exists; "???" when there is none.
std::string BossName(AreaName area)
{
    constexpr std::string_view unknownBoss = "???";
    // The self-link test further down catches only a stage that names itself as the next. This
    // limit also ends a longer loop, such as stage 3 to 4 and back to 3, after 30 stages.
    constexpr int32_t maxStages = 30;
    const MasterDungeon* dungeon = Master::GetDungeonRecord(area);
    if (!dungeon) {
        return std::string(unknownBoss);
    }
    // StageNum() is used as the id of the first stage to look at; from there the walk follows
    // NextStageId().
    uint32_t stageId = dungeon->StageNum();
    for (int32_t walked = 0; walked < maxStages; ++walked) {
        const MasterDungeonStage* stage = Master::GetDungeonStageRecord(dungeon->Id(), stageId);
        if (!stage) {
            break;
        }
        if (stage->BossGroupId() != 0) {
            const MasterEnemyGroup* group = Master::GetEnemyGroupRecord(stage->BossGroupId());
            if (!group) {
                break;
            }
            if (const MasterEnemy* leader = Master::GetEnemyRecord(group->LeaderEnemyId())) {
                return leader->Name();
            }
            // The slots are tried from the highest down, and ids without an enemy record are
            // passed over. Whatever the result, the walk ends at the first stage with a boss
            // group, so a later group is not considered.
            for (int32_t slot = MasterEnemyGroup::EnemyNumLimit - 1; slot >= 0; --slot) {
                if (const MasterEnemy* enemy = Master::GetEnemyRecord(group->GetEnemyId(slot))) {
                    return enemy->Name();
                }
            }
            break;
        }
        const uint32_t next = stage->NextStageId();
        if (next == 0 || next == stageId) {
            break;
        }
        stageId = next;
    }
    return std::string(unknownBoss);
}

// The chronicle line of a first dungeon or a first boss kill, in the player's area.
void WriteDungeonChronicle(Kind org, const HumanData& player)
{
    const std::shared_ptr<HistoryData>& history = WorldData::History();
    if (!history) {
        return;
    }
    const AreaName area = player.NowArea();
    if (org == Kind::FirstDungeon) {
        history->AddHistoryString(HistoryData::Kind::DungeonSuccess, player.FullName(), AreaData::GetAreaName(area));
    } else {
        history->AddHistoryBossKill(player.FullName(), AreaData::GetAreaName(area), BossName(area));
    }
}

} // namespace

AchievementData::AchievementData() = default;
AchievementData::~AchievementData() = default;

// ---- Definitions ----

const nlohmann::ordered_json* AchievementData::loadJson()
{
    if (!jsonData) {
        std::optional<nlohmann::ordered_json> table =
            ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "AchievementData", ""));
        // A failed load leaves jsonData empty, so the next call tries again. The raw pointer
        // returned below lives only as long as somebody shares the table.
        if (!table) {
            return nullptr;
        }
        jsonData = std::make_shared<const nlohmann::ordered_json>(std::move(*table));
    }
    return jsonData.get();
}

void AchievementData::RefreshJson() { jsonData.reset(); }

const nlohmann::ordered_json* AchievementData::definition(Kind what)
{
    // A remembered miss is a hit too and returns null without searching the table. The returned
    // pointer is kept alive by cacheJson alone, so a lookup of another kind may invalidate it;
    // getValue therefore hands out copies of the text.
    if (cacheValid && cacheKind == what) {
        return cacheJson.get();
    }
    cacheKind = what;
    cacheJson.reset();
    const nlohmann::ordered_json* table = loadJson();
    // A miss is remembered only once the table is there: while it is missing each lookup tries
    // to load it again.
    cacheValid = table != nullptr;
    if (table && table->is_object()) {
        const auto it = table->find(EnumUtility::GetName(what));
        if (it != table->end() && it->is_object()) {
            // Shares ownership of the table, so a refresh cannot leave the entry dangling.
            cacheJson = std::shared_ptr<const nlohmann::ordered_json>(jsonData, &*it);
        }
    }
    return cacheJson.get();
}

std::optional<std::string> AchievementData::getValue(Kind what, std::string_view key)
{
    const nlohmann::ordered_json* def = definition(what);
    return def ? ValueText(*def, key) : std::nullopt;
}

uint32_t AchievementData::getUInt(Kind what, std::string_view key)
{
    const std::optional<std::string> text = getValue(what, key);
    // A missing key and a written "0" look the same to callers, which is why GetGuide reports no
    // guide as 0.
    return text ? EngineUtility::ParseUInt(*text) : 0;
}

std::optional<std::string> AchievementData::GetTitle(Kind what) { return getValue(what, "title"); }
std::optional<std::string> AchievementData::GetDescription(Kind what) { return getValue(what, "description"); }
std::optional<std::string> AchievementData::GetFinishMessage(Kind what) { return getValue(what, "message"); }
std::optional<std::string> AchievementData::GetIconName(Kind what) { return getValue(what, "icon"); }

AchievementData::SortType AchievementData::GetSortType(Kind what)
{
    const std::optional<std::string> text = getValue(what, "sort_type");
    return text ? FindByName<SortType>(*text).value_or(SortType::None) : SortType::None;
}

uint32_t AchievementData::GetViewIndex(Kind what) { return getUInt(what, "index"); }
uint32_t AchievementData::GetGuide(Kind what) { return getUInt(what, "guide"); }

bool AchievementData::GetViewFlag(Kind what)
{
    const std::optional<std::string> text = getValue(what, "view");
    // Presence is what counts, not meaning: the text "0" or "false" also makes the kind visible.
    return text && !text->empty();
}

int32_t AchievementData::NeedCount(Kind what)
{
    // Without a target the count is ignored. SetComplete reads the resulting 0 as "no counter
    // needed" and lets a direct completion through.
    const std::optional<std::string> target = getValue(what, keyTarget);
    if (!target || target->empty()) {
        return 0;
    }
    return static_cast<int32_t>(getUInt(what, keyCount));
}

int32_t AchievementData::CurrentCount(Kind what)
{
    const std::optional<std::string> target = getValue(what, keyTarget);
    if (!target || target->empty()) {
        return 0;
    }
    // A target that names no condition counts as 0, so SetComplete keeps refusing a kind that has
    // such a target and a count of 1 or more.
    const std::optional<Condition> cond = FindByName<Condition>(*target);
    return cond ? CurrentCount(*cond) : 0;
}

// ---- Counters ----

int32_t AchievementData::CurrentCount(Condition cond) const
{
    // Stored counters read as 0 without a player as well, so in that state SetComplete refuses a
    // kind that needs a count.
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        return 0;
    }
    switch (cond) {
    case Condition::Gold: return player->Money();
    case Condition::Day: {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        if (!info || !info->Today()) {
            return 0;
        }
        GameDate start;
        start.RecoverSecAngel();
        return GameDate::DiffDay(start, *info->Today());
    }
    case Condition::Speed: return player->GetParam(AnimalData::ParamCode::Agility).Now;
    case Condition::Stamina: return player->GetParam(AnimalData::ParamCode::Strength).Now;
    case Condition::Spirit: return player->GetParam(AnimalData::ParamCode::Spirit).Now;
    case Condition::All3S:
        // The weakest of the three decides: 40, 55 and 32 give 32, so a count of 40 is reached
        // only when all three are at least 40.
        return std::min({player->AgilityNow(), player->StrengthNow(), player->SpiritNow()});
    default: {
        // A counter that was never raised has no entry. Looking it up with find keeps this read
        // from adding one to the saved record.
        const auto it = saveCount.find(cond);
        return it == saveCount.end() ? 0 : it->second;
    }
    }
}

int32_t AchievementData::UpdateCount(Condition cond, int32_t add)
{
    // Activity during the making of the initial world neither changes a counter nor completes
    // anything.
    if (WorldData::IsMakingInitialData()) {
        return 0;
    }
    int32_t value;
    if (IsLiveCondition(cond)) {
        value = CurrentCount(cond);
    } else {
        const auto it = saveCount.find(cond);
        // The sum is made in 64 bits and then clamped, so 2147483647 plus 1 stays at 2147483647
        // instead of overflowing. A negative add is possible and lowers the counter.
        const int64_t sum = static_cast<int64_t>(it == saveCount.end() ? 0 : it->second) + add;
        value = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
        // The new value must be stored before the completions below, because SetComplete reads the
        // counter again through CurrentCount and would refuse the kind on the old value.
        saveCount.insert_or_assign(cond, value);
        changed = true;
    }
    // This stops a definition with a target but no count from being completed by a counter at 0 or
    // below. Above 0, such a definition is reached at once.
    if (value <= 0) {
        return value;
    }
    const nlohmann::ordered_json* table = loadJson();
    if (!table || !table->is_object()) {
        return value;
    }
    // Hold the table: a completion may refresh the definitions.
    const std::shared_ptr<const nlohmann::ordered_json> keep = jsonData;
    const std::string_view condName = EnumUtility::GetName(cond);
    // The kinds are gathered first and completed after the loop, since a completion can itself
    // raise counters and rebuild lists.
    std::vector<Kind> reached;
    for (const auto& [name, def] : keep->items()) {
        if (!def.is_object()) {
            continue;
        }
        const std::optional<std::string> target = ValueText(def, keyTarget);
        if (!target || *target != condName) {
            continue;
        }
        const std::optional<std::string> count = ValueText(def, keyCount);
        // With a count of "10", a value of 9 skips the kind and 10 reaches it. Kinds completed
        // earlier are gathered again each time; SetComplete turns them away.
        if (count && EngineUtility::ParseInt(*count) > value) {
            continue;
        }
        if (const std::optional<Kind> kind = FindByName<Kind>(name)) {
            reached.push_back(*kind);
        }
    }
    // Completions go to the world's current record, which need not be this object. Without one,
    // the counter is still raised but nothing is completed.
    const std::shared_ptr<AchievementData>& world = WorldData::Achievement();
    for (Kind kind : reached) {
        if (world) {
            world->SetComplete(kind);
        }
    }
    return value;
}

// ---- Completion ----

bool AchievementData::isCompletedNow(Kind what) const
{
    return std::find(listCompleted.begin(), listCompleted.end(), what) != listCompleted.end();
}

bool AchievementData::SetComplete(Kind org)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Nothing can be completed before the world has a date that has reached its start. This test
    // comes before the boss counters, so kills in that state are not counted either.
    if (!info || !info->Today() || info->Today()->IsBeforeStart()) {
        return false;
    }
    HumanData* player = WorldData::PlayerData();
    if (player && player->IsDeadViewPC()) {
        return false;
    }
    // From here kind is the achievement to record, while org still tells how the call was made.
    // The chronicle and the boss counters depend on org.
    Kind kind = org;
    if (org == Kind::FirstDungeon || org == Kind::FirstBossKill) {
        kind = DungeonKind(org, player ? player->NowArea() : AreaName::unknown);
    }
    // Boss counters are raised before the tests below, so repeated kills and kills in dungeons
    // without a kind of their own still count. UpdateCount may complete other kinds through a
    // nested SetComplete before this call goes on.
    if (org == Kind::FirstBossKill) {
        if (const std::shared_ptr<AchievementData>& world = WorldData::Achievement()) {
            world->UpdateCount(Condition::Boss, 1);
            if (kind == Kind::FirstBossKill_4_k) {
                world->UpdateCount(Condition::Boss4K, 1);
            } else if (kind == Kind::FirstBossKill_4_s) {
                world->UpdateCount(Condition::Boss4S, 1);
            } else if (kind == Kind::FirstBossKill_4_m) {
                world->UpdateCount(Condition::Boss4M, 1);
            }
        }
    }
    if (kind == Kind::None || isCompletedNow(kind)) {
        return false;
    }
    // This guards direct calls as well as those from UpdateCount: with a need of 50, a counter at
    // 49 refuses. A need of 0 or less skips the test.
    const int32_t need = NeedCount(kind);
    if (need >= 1 && CurrentCount(kind) < need) {
        return false;
    }
    // This comes last among the tests because it acts on the world: once the player has been
    // settled as a resident, nothing below can refuse the completion.
    if (kind == Kind::People && !changeTravelerToPeople()) {
        return false;
    }
    // The kind must be in the list before buildLists and isOpen run, as they look for finished
    // prerequisites there.
    listCompleted.push_back(kind);
    changed = true;
    if (player && (org == Kind::FirstDungeon || org == Kind::FirstBossKill)) {
        WriteDungeonChronicle(org, *player);
    }
    // A kind with neither a view text nor a guide is completed silently.
    if (GetViewFlag(kind) || GetGuide(kind) != 0) {
        appendWaitView(kind);
    }
    if (!listActive) {
        // The lists are built now if nobody has asked for them yet. Otherwise they are rebuilt
        // only when this completion wakes at least one sleeping kind, since other completions
        // leave the division as it is.
        buildLists();
    } else if (listSleep && std::any_of(listSleep->begin(), listSleep->end(), [this](Kind k) { return isOpen(k); })) {
        buildLists();
    }
    WorldData::SavePC(true, false);
    TovikKPI::SendAchievement(kind);
    // The tie is the id of the active limited event, or 0 when none is active.
    // CleanEventAchievement later compares it with the event of that time.
    if (IsEventKind(kind)) {
        const MasterLimitedEvent* event = ActiveLimitedEvent();
        if (!eventAchievements) {
            eventAchievements.emplace();
        }
        eventAchievements->insert_or_assign(kind, event ? event->EventId() : 0u);
    }
    return true;
}

bool AchievementData::changeTravelerToPeople()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<HumanData> player = WorldData::FindHuman(HumanData::PlayerId());
    return player && companys && companys->Traveler && companys->Traveler->ChangeTraveler2People(player);
}

bool AchievementData::SetCompletes(std::span<const Kind> org)
{
    const HumanData* player = WorldData::PlayerData();
    if (!player || player->IsDeadViewPC() || org.empty()) {
        return false;
    }
    int32_t success = 0;
    int32_t failure = 0;
    for (Kind kind : org) {
        // SetComplete also returns false for a kind completed earlier, so the second test
        // separates that from a refusal. A failure does not stop the loop: the remaining kinds are
        // still tried, and those that succeed stay completed.
        if (SetComplete(kind) || isCompletedNow(kind)) {
            ++success;
        } else {
            ++failure;
        }
    }
    return success > 0 && failure == 0;
}

bool AchievementData::IsCompleted(Kind what)
{
    if (!isCompletedNow(what)) {
        return false;
    }
    // This query can change the record. The order of the tests matters, because
    // IsCancelAchievement stores the event id: it is asked only for an arena kind that is actually
    // completed.
    if (IsPvpKind(what) && IsCancelAchievement()) {
        for (Kind kind : pvpLabels) {
            Cancel(kind);
        }
        return false;
    }
    return true;
}

bool AchievementData::IsCompleted(std::span<const Kind> list)
{
    if (list.empty()) {
        return false;
    }
    // The check stops at the first kind that is not completed. It goes through the single-kind
    // overload, so it can cancel the arena kinds as well.
    return std::all_of(list.begin(), list.end(), [this](Kind kind) { return IsCompleted(kind); });
}

void AchievementData::Cancel(Kind clr) { std::erase(listCompleted, clr); }

void AchievementData::RestartAchievement() { Cancel(Kind::People); }

bool AchievementData::IsCancelAchievement()
{
    const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
    if (!event || !event->IsPvp() || !event->IsHoldingPeriod()) {
        return true;
    }
    const int32_t eventId = static_cast<int32_t>(event->EventId());
    // The id is kept in the preferences, not in the saved record. With 0 stored and event 12
    // holding, the first call stores 12 and answers true; later calls answer false until another
    // event id appears.
    if (engine::PlayerPrefs::GetInt(keyPvpEventId, 0) == eventId) {
        return false;
    }
    engine::PlayerPrefs::SetInt(keyPvpEventId, eventId);
    engine::PlayerPrefs::Save();
    return true;
}

// ---- Lists and the announcement queue ----

bool AchievementData::isOpen(Kind what)
{
    if (isCompletedNow(what)) {
        return true;
    }
    // "finished" names the kind that must be completed first. It is compared as text, so a name
    // that matches no completed kind keeps this one asleep.
    const std::optional<std::string> finished = getValue(what, "finished");
    if (!finished || finished->empty()) {
        return true;
    }
    return std::any_of(listCompleted.begin(), listCompleted.end(),
                       [&](Kind done) { return EnumUtility::GetName(done) == *finished; });
}

void AchievementData::buildLists()
{
    // Both lists are replaced together, and each kind lands in exactly one of them. Kinds without
    // a view text go to the active list, and ActiveList filters them out before display.
    listActive.emplace();
    listSleep.emplace();
    loadJson();
    for (const EnumItem& item : EnumUtility::Items<Kind>()) {
        const Kind kind = enum_detail::FromBits<Kind>(item.value);
        if (!GetViewFlag(kind) || isOpen(kind)) {
            listActive->push_back(kind);
        } else {
            listSleep->push_back(kind);
        }
    }
}

const AchievementData::KindList& AchievementData::List()
{
    if (!listActive) {
        buildLists();
    }
    // The reference is to the record's own list, which a later SetComplete may rebuild. Copy it
    // before completing kinds while walking over it.
    return *listActive;
}

AchievementData::KindList AchievementData::ActiveList()
{
    KindList shown;
    for (Kind kind : List()) {
        if (GetViewFlag(kind)) {
            shown.push_back(kind);
        }
    }
    // Each index is looked up once, before sorting, because a lookup goes through the one-entry
    // cache and parses text. A kind without an index gets 0 and comes first.
    std::vector<std::pair<uint32_t, Kind>> keyed;
    keyed.reserve(shown.size());
    for (Kind kind : shown) {
        keyed.emplace_back(GetViewIndex(kind), kind);
    }
    // Kinds with equal indexes keep their order from List(), so the display does not shuffle
    // between calls.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        shown[i] = keyed[i].second;
    }
    return shown;
}

void AchievementData::appendWaitView(Kind what)
{
    // While the world is paused, the area controller's delay for the achievement panel is
    // restarted for the new entry.
    if (WorldData::IsPauseWorld()) {
        if (AreaController* controller = AreaController::Instance()) {
            controller->ResetDelayTimerAchievementPanel();
        }
    }
    if (!listWaitView) {
        listWaitView.emplace();
    }
    listWaitView->push_back(what);
}

void AchievementData::RemoveWaitView(Kind what)
{
    if (listWaitView) {
        // Only the first occurrence is removed, and the others keep their order.
        const auto it = std::find(listWaitView->begin(), listWaitView->end(), what);
        if (it != listWaitView->end()) {
            listWaitView->erase(it);
        }
    }
    changed = true;
}

// ---- Cooking ----

bool AchievementData::IsCooked(uint32_t itemId) const
{
    return listCooked && std::find(listCooked->begin(), listCooked->end(), itemId) != listCooked->end();
}

bool AchievementData::AddCookingList(uint32_t what)
{
    if (!listCooked) {
        // An empty list is saved the same way as an absent one, so creating it before the refusal
        // below has no effect on the record.
        listCooked.emplace();
    }
    if (what == 0 || IsCooked(what)) {
        return false;
    }
    listCooked->push_back(what);
    changed = true;
    return true;
}

// ---- After a load ----

void AchievementData::CleanEventAchievement()
{
    // Without a map there is nothing to compare and no kind is cancelled. A loaded record always
    // has a map, even an empty one, so there an event kind without a tie is cancelled.
    if (!eventAchievements) {
        return;
    }
    const MasterLimitedEvent* event = ActiveLimitedEvent();
    // A tie to event 7 is dropped, and its kind cancelled, once event 8 is active. With no active
    // event the current id is 0, so only ties recorded as 0 remain.
    const uint32_t current = event ? event->EventId() : 0;
    for (Kind kind : eventKinds) {
        const auto it = eventAchievements->find(kind);
        if (it != eventAchievements->end() && it->second == current) {
            continue;
        }
        if (it != eventAchievements->end()) {
            eventAchievements->erase(it);
        }
        Cancel(kind);
    }
}

// The given names of the first monarch (id 34) of the Japanese starting kingdom; the name's
// position + 1 picks King1 .. King7.
constexpr std::array<std::string_view, 7> firstKingNames{"レオン", "アーサー", "カイル", "ロラン",
                                                         "エリク", "ジーク", "ノア"};

void AchievementData::UpdateKing8605()
{
    if (!LanguageSettings::IsJapanese()) {
        return;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->KingData()) {
        return;
    }
    const KingData& king = *info->KingData();
    uint32_t first = king.FirstKingId();
    // When no first monarch is recorded, the predecessor stands in. If that is 0 too, there has
    // been no succession to look at, and King0 is completed.
    if (first == 0) {
        first = king.BeforeId();
    }
    if (first == 0) {
        SetComplete(Kind::King0);
        return;
    }
    uint16_t number = 0;
    // The name is compared only when the recorded first monarch is 34, not when the predecessor
    // stood in. The second name, at position 1, gives number 2 and so King2; any other monarch or
    // name leaves 0, which is King0.
    if (king.FirstKingId() == 34) {
        if (const std::shared_ptr<ProfileData> profile = WorldData::FindProfile(34)) {
            const auto it = std::find(firstKingNames.begin(), firstKingNames.end(), profile->Name());
            if (it != firstKingNames.end()) {
                number = static_cast<uint16_t>(it - firstKingNames.begin() + 1);
            }
        }
    }
    if (first != king.KingId() && king.IsCoronation()) {
        SetComplete(Kind::SecondKing);
    }
    // This addition needs King0 to King7 to have consecutive numbers in the enumeration, as does
    // the loop in Recover10305.
    SetComplete(static_cast<Kind>(static_cast<uint16_t>(Kind::King0) + number));
}

void AchievementData::Recover10305()
{
    for (uint16_t k = static_cast<uint16_t>(Kind::King0); k <= static_cast<uint16_t>(Kind::King7); ++k) {
        // One completed monarch kind is enough to leave the record alone, so a later call cannot
        // add a second one.
        if (isCompletedNow(static_cast<Kind>(k))) {
            return;
        }
    }
    UpdateKing8605();
}

// ---- Saved record ----
//
// 1. waiting to be announced: uint16 count, count x uint16 kind
// 2. completed:               uint16 count, count x uint16 kind
// 3. cooked recipes:          uint16 count, count x uint32 item id
// 4. counters:                uint16 count, count x (byte condition, int32 value)
// 5. event achievements:      uint16 count, count x (uint16 kind, uint32 event id)
// A section that starts after an error of the writer, or whose list is absent or empty, is the
// count 0 alone.

namespace {

// The number of elements a section writes: 0 after an error, at most what a count can say.
size_t SectionCount(size_t size)
{
    // The size is limited before callers narrow it to uint16, so the written count cannot wrap
    // round and disagree with the elements that follow.
    return SaveManager::IsError() ? 0 : std::min(size, SaveManager::MaxCount);
}

void WriteKinds(const std::vector<Kind>* list)
{
    const size_t count = list ? SectionCount(list->size()) : 0;
    SaveManager::Write(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) {
        // Kinds are saved by number. Inserting or reordering members of the enumeration would
        // change the meaning of existing records.
        SaveManager::Write(static_cast<uint16_t>((*list)[i]));
    }
}

std::vector<Kind> ReadKinds()
{
    std::vector<Kind> list;
    const uint16_t count = SaveManager::ReadUShort();
    // The second argument is the size of one element in bytes, here 2 for a uint16 kind. A refused
    // count leaves the list empty.
    if (!SaveManager::CheckCount(count, 2)) {
        return list;
    }
    for (uint16_t i = 0; i < count; ++i) {
        list.push_back(static_cast<Kind>(SaveManager::ReadUShort()));
    }
    return list;
}

} // namespace

void AchievementData::Save5792() const
{
    // The five sections carry no tags, so Load5792 must read them in this same order and with the
    // same widths.
    WriteKinds(listWaitView ? &*listWaitView : nullptr);
    WriteKinds(&listCompleted);

    const size_t cooked = listCooked ? SectionCount(listCooked->size()) : 0;
    SaveManager::Write(static_cast<uint16_t>(cooked));
    for (size_t i = 0; i < cooked; ++i) {
        SaveManager::Write((*listCooked)[i]);
    }

    const size_t counters = SectionCount(saveCount.size());
    SaveManager::Write(static_cast<uint16_t>(counters));
    size_t written = 0;
    // The second condition ends the loop at the announced count even if the map holds more. The
    // map keeps insertion order, so a loaded record lists its counters in the same order.
    for (auto it = saveCount.begin(); it != saveCount.end() && written < counters; ++it, ++written) {
        // The cast fixes the field at one byte. The int32 value after it makes 5 bytes per
        // counter, the size Load5792 passes to CheckCount.
        SaveManager::Write(static_cast<uint8_t>(it->first));
        SaveManager::Write(it->second);
    }

    const size_t events = eventAchievements ? SectionCount(eventAchievements->size()) : 0;
    SaveManager::Write(static_cast<uint16_t>(events));
    written = 0;
    if (eventAchievements) {
        for (auto it = eventAchievements->begin(); it != eventAchievements->end() && written < events; ++it, ++written) {
            SaveManager::Write(static_cast<uint16_t>(it->first));
            SaveManager::Write(it->second);
        }
    }
}

std::shared_ptr<AchievementData> AchievementData::Load5792()
{
    auto record = std::make_shared<AchievementData>();
    record->listWaitView = ReadKinds();
    record->listCompleted = ReadKinds();

    const uint16_t cooked = SaveManager::ReadUShort();
    // With a count of 0 the list stays absent, which IsCooked and Save5792 treat like an empty
    // one.
    if (cooked != 0 && SaveManager::CheckCount(cooked, 4)) {
        record->listCooked.emplace();
        for (uint16_t i = 0; i < cooked; ++i) {
            record->listCooked->push_back(SaveManager::ReadUInt());
        }
    }

    const uint16_t counters = SaveManager::ReadUShort();
    const uint16_t counterReads = SaveManager::CheckCount(counters, 5) ? counters : 0;
    for (uint16_t i = 0; i < counterReads; ++i) {
        const auto cond = static_cast<Condition>(SaveManager::ReadByte());
        const int32_t value = SaveManager::ReadInt();
        record->saveCount.insert_or_assign(cond, value);
    }

    // A new record starts out marked as changed; one just loaded matches what was saved, so the
    // mark is taken off.
    record->changed = false;
    record->listActive.reset();
    record->listSleep.reset();

    // The map is created even when no ties follow, because CleanEventAchievement does nothing
    // without one.
    record->eventAchievements.emplace();
    const uint16_t events = SaveManager::ReadUShort();
    const uint16_t eventReads = SaveManager::CheckCount(events, 6) ? events : 0;
    for (uint16_t i = 0; i < eventReads; ++i) {
        const auto kind = static_cast<Kind>(SaveManager::ReadUShort());
        const uint32_t eventId = SaveManager::ReadUInt();
        // Both fields are read before this test, so dropping a tie to None does not shift the
        // reading of the next pair. If a kind occurs twice, the later tie wins.
        if (kind != Kind::None) {
            record->eventAchievements->insert_or_assign(kind, eventId);
        }
    }
    return record;
}

} // namespace kingdom
