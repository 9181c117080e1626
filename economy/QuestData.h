// QuestData: a citizen's quest book: the quests taken on and the quests completed, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/RealRange.h"
#include "core/util/DateTime.h"
#include "economy/ItemData.h"
#include "economy/QuestCurrent.h"
#include "master/MasterQuest.h"

namespace kingdom {

class AnimalData;
class HumanData;

// The book stores quest ids, real-world dates and counters only; the quest rows are looked up
// when needed.
class QuestData {
public:
    using Row = MasterQuest;
    using RowPtr = std::shared_ptr<MasterQuest>;

    // Most quests a book holds at once.
    static constexpr int32_t limitCurrent = 20;
    static constexpr uint32_t UnlockWarpButtonQuestId = 212;
    static constexpr uint32_t UnlockShopGuideQuestId = 99;
    static constexpr uint32_t UnlockSchoolCostumeId = 5519;
    static constexpr uint32_t TutorialQuestId = 999;
    static constexpr uint32_t RestartQuestId = 205;
    static constexpr uint32_t LibraryTalkQuestId = 204;
    // At most this many offers from one steward.
    static constexpr size_t limitStewardOffers = 6;

    // One quest taken on (QuestCurrent); id 0 marks an empty record.
    using Current = QuestCurrent;

    // One quest completed; id 0 marks an empty record.
    class Finished {
    public:
        static constexpr int8_t WeekNone = -1;

        Finished() = default;
        // mode is the quest's mode at completion; weekValue its weekday condition or WeekNone.
        Finished(uint32_t qID, const DateTime& realDay, uint8_t mode, int8_t weekValue)
            : qID(qID), realDay(realDay), mode(mode), weekValue(weekValue)
        {
        }
        // The quest completed now: its mode, and its weekday for a DayOfWeek quest.
        Finished(uint32_t qID, const MasterQuest* row);

        const MasterQuest* GetMaster() const;
        uint32_t DoneGuideId() const;

        uint32_t QuestID() const { return qID; }
        const DateTime& RealDay() const { return realDay; }
        uint8_t Mode() const { return mode; }
        void SetMode(uint8_t value) { mode = value; }
        int8_t WeekValue() const { return weekValue; }
        void SetWeekValue(int8_t value) { weekValue = value; }

        // qID; only for a quest: realDay (text), mode (1 byte), weekValue (1 signed byte).
        void Save5792() const;
        static Finished Load5792();

        bool operator==(const Finished& other) const
        {
            return qID == other.qID && realDay == other.realDay && mode == other.mode && weekValue == other.weekValue;
        }

    private:
        uint32_t qID = 0;
        DateTime realDay = DateTime::MinValue();
        uint8_t mode = 0;
        int8_t weekValue = WeekNone;
        mutable RowPtr masterQ;
    };

    // A view over one packet list of a quest row.
    class QuestArg {
    public:
        using Packets = std::vector<MasterQuest::QuestPacket>;
        using Kinds = std::vector<AchievementData::Kind>;

        QuestArg(Packets data, std::optional<std::string> msg);

        // The count of the first packet of the type; later ones of the same type do not add.
        int32_t accessCount(MasterQuest::RewardType type) const;
        int32_t Gold() const { return accessCount(MasterQuest::RewardType::Gold); }
        int32_t JobPoint() const { return accessCount(MasterQuest::RewardType::Job); }
        int32_t ExplorePoint() const { return accessCount(MasterQuest::RewardType::Explore); }
        int32_t SchoolPoint() const { return accessCount(MasterQuest::RewardType::School); }
        int32_t CountryLevel() const { return accessCount(MasterQuest::RewardType::CountryLevel); }
        int32_t CountryExp() const { return accessCount(MasterQuest::RewardType::CountryExp); }
        // Every Item packet as a stack, in packet order; none without one.
        std::optional<std::vector<ItemData>> Items() const;
        uint32_t Item(int32_t index) const;
        int32_t Count(int32_t index) const;
        // Agility, Strength and Spirit (AnimalData::ParamCode values 0, 1, 2) to Speed, Stamina
        // and Spirit packets; 0 for any other code.
        int32_t Param3S(int32_t code) const;
        bool IsEnableAchievement() const { return achievement.has_value(); }
        const std::optional<Kinds>& Achievement() const { return achievement; }
        const std::optional<std::string>& Message() const { return msg; }
        const Packets& Data() const { return data; }

        // Whether the citizen meets the packets as needs.
        bool TestNeed(const HumanData* man) const;

    private:
        const MasterQuest::QuestPacket* itemPacket(int32_t index) const;

        Packets data;
        std::optional<std::string> msg;
        std::optional<Kinds> achievement;
    };

    // The preconditions of a quest row.
    class QuestPre {
    public:
        explicit QuestPre(const MasterQuest* row);

        uint32_t End() const;
        uint32_t End2() const;
        MasterQuest::Daily Week() const;
        MasterQuest::KindList Achievement() const;
        bool IsDaily() const;
        // The real-time offer window and the weekday condition hold now.
        bool TestReal() const;
        // Every precondition holds for the taker; the giver plays no part.
        bool Test(const HumanData* man, const AnimalData* owner) const;

    private:
        const MasterQuest* data = nullptr;
        std::optional<RealRange> range;
        std::optional<QuestArg> preArg;
    };

    QuestData() = default;

    // The completed quests, made empty on first use.
    std::vector<Finished>& ListCompleted();
    const std::optional<std::vector<Finished>>& CompletedRecords() const { return listCompleted; }
    // The current quests in the order taken; none until the first (always present after a load).
    std::optional<std::vector<Current>>& ListCurrent() { return listCurrent; }
    const std::optional<std::vector<Current>>& ListCurrent() const { return listCurrent; }
    // More than limitCurrent - 1 quests are current.
    bool IsLimit() const;
    // Whether the quest counts as completed: any completion record without retry; with retry a
    // daily, weekday or weekly quest only until its reset (modes as the quest rows number them:
    // Daily 2, DayOfWeek 3, Weekly 4).
    bool IsCompleted(uint32_t qID, bool retry) const;

    bool IsTutorialFinished() const { return IsCompleted(TutorialQuestId, false); }

    // The reset rules; the quest day begins at 17:00 and the quest week on Monday at 17:00.
    static bool IsChangeDaily(const DateTime& begDate, const DateTime& nowDate);
    static bool IsChangeDayOfWeek(const DateTime& begDate, const DateTime& nowDate, int32_t week);
    static bool IsChangeWeekly(const DateTime& begDate, const DateTime& today);
    // Now minus 17 hours.
    static DateTime GetDailyMorning10Now();

    // ---- Row lookups ----

    // The quest row through a one-entry cache (a miss is remembered too); null for 0 or no row.
    static RowPtr findQuest(uint32_t qID);
    static MasterQuest::Mode Mode(uint32_t qID);
    static MasterQuest::OwnerType Owner(uint32_t qID);
    static MasterQuest::ViewGroup Group(uint32_t qID);
    static int32_t Days(uint32_t qID);
    static std::optional<std::string> Title(uint32_t qID);
    static std::optional<std::string> Message(uint32_t qID);
    static std::optional<std::string> Area(uint32_t qID);
    static std::optional<std::string> PreEndDate(uint32_t qID);
    static MasterQuest::Daily PreWeekDaily(uint32_t qID);
    static MasterQuest::OwnerType getOwnerValue(const MasterQuest& row) { return row.Owner(); }
    static MasterQuest::Mode getModeValue(const MasterQuest& row) { return row.QuestMode(); }
    static std::optional<QuestArg> GetRewardInfo(uint32_t qID);
    static std::optional<QuestArg> GetNeedInfo(uint32_t qID);
    static std::optional<std::string> GetTalkQuestMessage(const MasterQuest* row);
    static std::optional<std::string> GetTalkRequestMessage(const MasterQuest* row);

    // ---- The book ----

    // The first current record of the quest; null when it is not current.
    Current* FindCurrent(uint32_t qID);
    // Days left; 0 when not current or its reset has passed.
    int32_t Left(uint32_t qID);
    bool SetReaded(uint32_t qID);
    MasterQuest::KindList GetTalkQuestAchievement(const HumanData* man, uint32_t qID);
    bool TestBlinkGold();
    bool TestBlinkItem(uint32_t itemId);
    bool TestBlinkPoint(MasterQuest::RewardType rewardType);

    // ---- Life cycle ----

    bool IsAchievement(HumanData* man, uint32_t qID);
    // The quest's message on completion; none when it was not completed.
    std::optional<std::string> Complete(HumanData* man, uint32_t qID);
    bool Cancel(HumanData* man, uint32_t questId);
    std::vector<uint32_t> UpdateLeftDay(HumanData* man);
    bool CancelDaily(HumanData* man);
    // The offer-window test for the player, dropping at most one quest; the current count.
    int32_t TestRealOver();
    bool checkRealLimit(HumanData* man, uint32_t qID, const MasterQuest* row);
    void CleanDustQuest();
    void RestartQuest();
    // Takes over the other book's completed quests; both current lists end empty or dropped.
    void Dup(QuestData& other);
    const std::optional<std::vector<uint32_t>>& GetRealOverList() const { return listRealOver; }
    void CleanRealOverList() { listRealOver.reset(); }

    // ---- Hand-over ----

    static bool testQuestArg(const QuestArg* arg, const HumanData* man);
    // Forward: achievements, the need's gold and items taken, then arg's rewards; reverse gives
    // back only gold and items. False when nothing was done.
    static bool giveQuestArg(const QuestArg* arg, HumanData* man, bool reverse, const QuestArg* need);
    static bool getReadyGive(HumanData* man, const MasterQuest* row, bool give);
    static void removeMissionKind(const HumanData* man, const MasterQuest* row);

    // ---- Offers and taking on ----

    static bool Begin(HumanData* man, uint32_t qID, bool testOnly, AnimalData* owner);
    static bool ShopBegin(HumanData* man, uint32_t qID, bool testOnly, MasterQuest::OwnerType shop);
    static bool _Begin(HumanData* man, uint32_t qID, bool testOnly, AnimalData* owner, MasterQuest::OwnerType shop);
    static bool begin(HumanData* man, const RowPtr& row, bool testOnly, AnimalData* owner, MasterQuest::OwnerType shop);
    static std::optional<std::vector<uint32_t>> ScanNewer(HumanData* man, HumanData* own);
    static std::optional<std::vector<uint32_t>> ScanNewSteward(HumanData* man, AnimalData* own);
    static std::optional<std::vector<uint32_t>> ScanShopNewer(HumanData* man, MasterQuest::OwnerType ownerType);
    static std::optional<std::vector<uint32_t>> getCacheNewList(uint32_t who, uint32_t own);
    static void setCacheNewList(uint32_t who, uint32_t own, const std::optional<std::vector<uint32_t>>& list);
    static void clearCacheNewList();
    // Takes every offered system quest; the number the player took.
    static int32_t StartNewSystemQuest(HumanData* hd);
    const MasterQuest* GetCurrentLibrary(HumanData* man, int32_t index);
    const MasterQuest* GetCurrentTavern(HumanData* man, int32_t index);
    const MasterQuest* GetCurrentHuman(HumanData* pc, const HumanData* own, int32_t index);

    // The shared caches back to their start (new game, tests).
    static void ResetClassState();

    // Completed count (int32) and records, then current count (int32) and records.
    void Save5792() const;
    static QuestData Load5792();

private:
    static bool isDeadViewPlayer(const HumanData* man);
    const MasterQuest* getCurrentSteward(HumanData* man, int32_t index, bool library);
    void removeCurrent(uint32_t qID);
    std::optional<std::string> finished(HumanData* man, uint32_t qID, const MasterQuest* row);

    static inline uint32_t cacheFindId = 0;
    static inline RowPtr cacheQuestMaster;
    static inline std::optional<std::vector<uint32_t>> cacheNewerList;
    static inline int64_t cacheNewDate = 0;
    static inline uint32_t cacheNewMan = 0;
    static inline uint32_t cacheNewOwn = 0;

    std::optional<std::vector<Finished>> listCompleted;
    std::optional<std::vector<Current>> listCurrent;
    std::optional<std::vector<uint32_t>> listRealOver; // memory only
};

} // namespace kingdom
