// AchievementData: the player's achievement record: completed kinds, activity counters, cooked recipes, the announcement queue, event ties and "ws_achievement".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <tsl/ordered_map.h>

#include "core/util/EnumTable.h"
#include "world/AchievementKindList.h"

namespace kingdom {

// The definitions of the kinds (texts, icon, list tab and position, the counter and count that
// complete a kind, a prerequisite, a guide) come from the design resource "AchievementData" of
// the current language, one JSON object keyed by kind name; every value is text. Without the
// resource nothing is shown or announced and counters complete nothing, while direct completions
// still work.
class AchievementData {
public:
    // None (0) is no achievement.
    KINGDOM_ENUM_IN_CLASS(Kind, uint16_t, KINGDOM_ACHIEVEMENT_KIND)

    // The activity counters. Gold, Day, Speed, Stamina, Spirit and All3S are live values of the
    // player and are never stored.
#define KINGDOM_ACHIEVEMENT_CONDITION(X)                                                             \
    X(None, 0) X(Fishing) X(Harvest) X(Shear) X(PickHerb) X(PickGrass) X(Mine) X(PickFlower) X(Garden) \
    X(Honey) X(Milk) X(Cheese) X(Weave) X(Craft) X(Medicine) X(Perfume) X(Cook) X(Monster) X(Boss)     \
    X(Boss4K) X(Boss4S) X(Boss4M) X(Gold) X(Day) X(Friend) X(Date) X(Speed) X(Stamina) X(Spirit)       \
    X(All3S) X(Insect) X(Dada) X(LadaPoo) X(LadaFeed) X(MatchWin) X(Treasure) X(Smith) X(Bath)         \
    X(Goshi) X(Hug) X(Kiss) X(Make) X(Gem)
    KINGDOM_ENUM_IN_CLASS(Condition, uint8_t, KINGDOM_ACHIEVEMENT_CONDITION)
#undef KINGDOM_ACHIEVEMENT_CONDITION

    // The tab of the achievement list.
#define KINGDOM_ACHIEVEMENT_SORT_TYPE(X)                                                             \
    X(None, 0) X(Status) X(Friends) X(Earn) X(Make) X(Battle) X(Dungeon) X(Activity)
    KINGDOM_ENUM_IN_CLASS(SortType, int32_t, KINGDOM_ACHIEVEMENT_SORT_TYPE)
#undef KINGDOM_ACHIEVEMENT_SORT_TYPE

    using KindList = std::vector<Kind>;
    using CountMap = tsl::ordered_map<Condition, int32_t>;
    using EventMap = tsl::ordered_map<Kind, uint32_t>;

    // The definition keys of the counter and the count that complete a kind.
    static constexpr std::string_view keyTarget = "target";
    static constexpr std::string_view keyCount = "count";
    // The preference key of the PvP event whose arena achievements are current.
    static constexpr std::string_view keyPvpEventId = "#8301eid";
    // The arena kinds, which last only through one PvP event.
    static constexpr std::array<Kind, 8> pvpLabels{
        Kind::QusetArena_Straight15, Kind::QusetArena_Straight10, Kind::QusetArena_Straight5,
        Kind::QuestArena_win150,     Kind::QuestArena_win100,     Kind::QuestArena_win50,
        Kind::QuestArena_win10,      Kind::QuestArena_win1};
    // The kinds tied to the limited event during which they were completed.
    static constexpr std::array<Kind, 14> eventKinds{
        Kind::QuestDungeon_ev_1,     Kind::QuestDungeon_ev_2,     Kind::QuestDungeon_ev_3,
        Kind::QuestDungeon_ev_4,     Kind::QuestDungeon_ev_5,     Kind::QuestDungeon_ev_6,
        Kind::QusetArena_Straight15, Kind::QusetArena_Straight10, Kind::QusetArena_Straight5,
        Kind::QuestArena_win150,     Kind::QuestArena_win100,     Kind::QuestArena_win50,
        Kind::QuestArena_win10,      Kind::QuestArena_win1};

    // An empty record, marked changed. The active and sleeping lists are built on first use.
    AchievementData();
    ~AchievementData();
    AchievementData(const AchievementData&) = delete;
    AchievementData& operator=(const AchievementData&) = delete;

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // ---- Completion ----

    // Completes one kind (FirstDungeon and FirstBossKill become the kind of the player's dungeon);
    // true only when it is completed now.
    bool SetComplete(Kind org);
    // Completes each kind; true when at least one succeeded or was complete already and none failed.
    bool SetCompletes(std::span<const Kind> org);
    // Whether the kind is completed; an arena kind outside its PvP event cancels every arena kind.
    bool IsCompleted(Kind what);
    // True for a non-empty list whose every kind is completed.
    bool IsCompleted(std::span<const Kind> list);
    // Removes the kind from the completed list.
    void Cancel(Kind clr);
    // The player is a traveller again: People is no longer completed.
    void RestartAchievement();
    // Whether arena achievements are to be cancelled now: true unless a PvP event holds and it
    // was already asked about (the first question of a new event stores its id and answers true).
    static bool IsCancelAchievement();
    // The completed kinds in completion order.
    const KindList& CompletedList() const { return listCompleted; }

    // ---- Counters ----

    // Adds to a stored counter (a live one is only read) and completes the kinds whose target
    // it reaches; the counter's value, or 0 while the initial world is being made.
    int32_t UpdateCount(Condition cond, int32_t add);
    // The counter's current value; 0 without a player.
    int32_t CurrentCount(Condition cond) const;
    // The kind's "target" counter value, and its "count"; 0 without a "target".
    int32_t CurrentCount(Kind what);
    int32_t NeedCount(Kind what);

    // ---- Lists and the announcement queue ----

    // The kinds the list may show.
    const KindList& List();
    // The active kinds with a "view" text, by "index", smallest first.
    KindList ActiveList();
    // Completed kinds still to be announced, oldest first.
    KindList WaitViewList() const { return listWaitView.value_or(KindList{}); }
    bool IsWaitView() const { return listWaitView && !listWaitView->empty(); }
    void RemoveWaitView(Kind what);

    // ---- Cooking ----

    bool IsCooked(uint32_t itemId) const;
    // Records a cooked recipe; false for 0 or one already recorded.
    bool AddCookingList(uint32_t what);

    // ---- Definitions (none, 0 or false without a definition or key) ----

    std::optional<std::string> GetTitle(Kind what);
    std::optional<std::string> GetDescription(Kind what);
    std::optional<std::string> GetFinishMessage(Kind what);
    std::optional<std::string> GetIconName(Kind what);
    SortType GetSortType(Kind what);
    uint32_t GetViewIndex(Kind what);
    uint32_t GetGuide(Kind what);
    bool GetViewFlag(Kind what);
    // Forgets the loaded definitions; the next lookup loads them again.
    static void RefreshJson();

    // ---- After a load ----

    // Keeps only the event kinds won during the current limited event.
    void CleanEventAchievement();
    // While the text is Japanese: completes the monarch kind of the kingdom's first monarch
    // (King0 .. King7) and, after a crowned successor, SecondKing.
    void UpdateKing8605();
    // The same when none of King0 .. King7 is completed yet (at the start of a day change).
    void Recover10305();

    // ---- Saved record ----

    // Waiting, completed, cooked, counters, event kinds; see the sources for the layout.
    void Save5792() const;
    static std::shared_ptr<AchievementData> Load5792();

    // Test support: the stored counters and event ties.
    const CountMap& SaveCount() const { return saveCount; }
    const std::optional<EventMap>& EventAchievements() const { return eventAchievements; }

private:
    // The definition of the kind (a one-entry cache); null without one.
    const nlohmann::ordered_json* definition(Kind what);
    std::optional<std::string> getValue(Kind what, std::string_view key);
    uint32_t getUInt(Kind what, std::string_view key);
    bool isOpen(Kind what);
    void buildLists();
    void appendWaitView(Kind what);
    bool isCompletedNow(Kind what) const;
    // The traveller institution settles the player as a resident; false while it cannot.
    bool changeTravelerToPeople();
    static const nlohmann::ordered_json* loadJson();

    bool changed = true;
    std::optional<KindList> listWaitView;
    KindList listCompleted;
    std::optional<KindList> listActive;
    std::optional<KindList> listSleep;
    std::optional<std::vector<uint32_t>> listCooked;
    Kind cacheKind = Kind::None;
    bool cacheValid = false;
    std::shared_ptr<const nlohmann::ordered_json> cacheJson;
    CountMap saveCount;
    std::optional<EventMap> eventAchievements;
    // The refusal of People was logged for this record.
    bool loggedPeopleRefusal = false;

    static std::shared_ptr<const nlohmann::ordered_json> jsonData;
};

} // namespace kingdom
