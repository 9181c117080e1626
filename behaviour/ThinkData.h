// ThinkData: the think table of the loaded world: rows of string-valued conditions filtered for the day, per being and per decision, drawn by weight to start an action.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "economy/DropData.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AnimalData;
class HumanData;

// One object per loaded world (WorldData::ThinkData); the rows are read once and shared by every
// such object for the rest of the run.
class ThinkData {
public:
    // One row: key -> value, every value a text.
    using Row = tsl::ordered_map<std::string, std::string>;
    using RowMap = tsl::ordered_map<uint16_t, Row>;

    // The answers for the fixed outcomes of a citizen and for the fallback free move.
    static constexpr uint16_t IdDeadView = 1;
    static constexpr uint16_t IdCritical = 2;
    static constexpr uint16_t IdHaveBaby = 3;
    static constexpr uint16_t IdFreeMove = 0xFFFF;

    // The persons of one citizen's decision, resolved on first use and kept for that decision.
    class manMng {
    public:
        explicit manMng(HumanData* man);
        HumanData* BaseMan() const { return baseMan; }
        // The persons a header word names, in order ("my" and unknown words: the citizen alone).
        const std::vector<HumanData*>& Persons(std::string_view header);
        static bool IsHeader(std::string_view word);

    private:
        HumanData* single(std::string_view header, std::shared_ptr<HumanData>& slot);
        void add(std::vector<HumanData*>& list, uint32_t id);

        HumanData* baseMan = nullptr;
        std::vector<std::shared_ptr<HumanData>> keep;
        tsl::ordered_map<std::string, std::vector<HumanData*>> lists;
        tsl::ordered_map<std::string, bool> usedFlags;
        std::shared_ptr<HumanData> husband;
        std::shared_ptr<HumanData> mother;
        std::shared_ptr<HumanData> father;
        std::shared_ptr<HumanData> lover;
    };

    // A citizen's condition value split into header, command and footer at "-".
    class sepKeyword {
    public:
        sepKeyword(std::string_view value, bool notFlag);
        virtual ~sepKeyword() = default;
        virtual bool IsTrue(manMng& /*mng*/) { return false; }
        const std::string& Keyword() const { return keyCommand; }
        const std::string& Header() const { return keyHeader; }
        const std::string& Footer() const { return keyFooter; }
        // -1 for "before", +1 for "after", 0 otherwise.
        int32_t Offset() const;
        HumanData* CurrentHuman() const { return currentHuman; }

    protected:
        bool notFlag = false;
        std::string keyHeader = "my";
        std::string keyCommand;
        std::string keyFooter = "current";
        HumanData* currentHuman = nullptr;
    };

    ThinkData();

    // Today's list and the per-being lists are dropped (the first phase of each day).
    void InitialyzeDaily();
    // Chooses a row for the being and starts its action: the row id, 1, 2 or 3 for the fixed
    // outcomes of a citizen, 0xFFFF when no row started and the free move did, else 0.
    uint16_t ChoiceAndExecute(AnimalData* mob);
    // A Normal drop of the being's area drawn uniformly; none without one.
    static std::shared_ptr<DropData::DropInfo> FindDropItem(const AnimalData* mob);
    // For an imu: a Normal drop of its area owned by somebody else; none otherwise.
    static std::shared_ptr<DropData::DropInfo> FindImuFoods(const AnimalData* mob);
    // The row of an id; none for 0 or an unknown id.
    static const Row* pickupOriginalJson(uint16_t id);

    // The loaded rows in resource order (empty while the resource is missing).
    static const RowMap& Originals();
    // Forgets the loaded rows (tests, a change of resources).
    static void ResetOriginals();

    // The being's rows for today (made on first need); none when today's list is empty.
    const std::vector<uint16_t>* TodaysList(AnimalData* mob);
    // A row's personal test for a citizen (once a day) and its local test (each decision); the
    // local test leaves the found person in TmpTarget.
    bool testPersonal(const Row& row, manMng& mng);
    bool testLocal(const Row& row, manMng& mng);
    // The animal form of the local test.
    static bool testAnimal(const Row& row, AnimalData* mob);
    HumanData* TmpTarget() const { return tmpTarget; }

    // One citizen condition key tested on its own; found receives the person it found.
    static bool TestKey(std::string_view key, std::string_view value, bool notFlag, manMng& mng, HumanData** found);
    // The goal expression: an area for the being, or unknown.
    static AreaName ChoiceGoal(std::string_view value, AnimalData* being);

    // The draw walks: the index chosen by a citizen's draw r (-1 past the end) and the first
    // index an animal's draw r tries (-1 past the end).
    static int32_t PickHuman(std::span<const int32_t> weights, int32_t r);
    static int32_t PickAnimal(std::span<const int32_t> weights, int32_t r);

    // Decimal text with an optional sign; false for anything else or a value outside the type.
    template <typename T>
    static bool TryNumber(std::string_view text, T& out);

private:
    class keyBase;
    class keySex;
    class keyAge;
    class keyDay;
    class keyYear;
    class keyJob;
    class keyRank;
    class keyHourH;
    class keyAreaH;
    class keyGold;
    class keyItem;
    class keyCharacter;
    class keyConditionH;

    void makeAllTodaysList();
    const std::vector<uint16_t>* makeMyTodaysList(AnimalData* mob);
    uint16_t choiceThinkHuman(HumanData* man);
    bool choiceThinkHuman(HumanData* man, uint16_t id, HumanData* target);
    uint16_t choiceThinkAnimal(AnimalData* mob);
    static bool startAnimal(const Row& row, AnimalData* mob);
    static void load();

    std::optional<std::vector<uint16_t>> listTodaysTable;
    std::optional<tsl::ordered_map<uint32_t, std::vector<uint16_t>>> eachTables;
    HumanData* tmpTarget = nullptr;

    static inline std::optional<RowMap> dicOriginals;
};

} // namespace kingdom
