// TutorialData: the kingdom's finished tutorial IDs, the guide rows that decide when one fires, and its save record.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "core/util/EnumTable.h"
#include "ui/framework/TutorialIDList.h"
#include "world/AchievementData.h"

namespace kingdom {

class HumanData;

class TutorialData {
public:
    KINGDOM_ENUM_IN_CLASS(ID, int32_t, KINGDOM_TUTORIAL_ID)

    using CloseDelegate = std::function<void()>;

    static constexpr std::string_view keyYear = "year";
    static constexpr std::string_view keyDay = "day";
    static constexpr std::string_view keyHour = "hour";
    static constexpr std::string_view keyMission = "mission";
    static constexpr std::string_view keyArea = "area";
    static constexpr std::string_view keyGuide = "guide";
    static constexpr std::string_view keyItem = "item";
    static constexpr std::string_view keyReport = "report";
    static constexpr std::string_view keySingle = "single";
    static constexpr std::string_view keyTarget = "target";
    static constexpr std::string_view keyCount = "count";
    static constexpr std::string_view keyMyHome = "MyHome";

    // A new record: changed, nothing finished.
    TutorialData() = default;
    // A record read from the open save file.
    explicit TutorialData(bool load);

    // Raises one ID for the player; true when it fired. Direct raises pass single true; the close
    // callback goes to the guide queue, or runs at once when no guide is queued.
    bool Panel(HumanData* me, ID id, CloseDelegate closeDelegate, bool single);
    bool IsFinished(ID id) const;
    // The row's guide number; 0 without one.
    uint32_t GetTutorialGuide(ID id);
    const std::vector<ID>& Finished() const { return listFinished; }

    // The hooks: the part of the day changed, the day change ended, the player entered an area,
    // holds items, or an achievement was announced.
    void ChangeTime();
    void CloseAngelWindow() { ChangeTime(); }
    void EnterArea(HumanData* pc);
    void GetItem(HumanData* pc);
    void GetAchievement(HumanData* pc, AchievementData::Kind kind);

    void Save5792() const;
    static std::shared_ptr<TutorialData> Load5792();

    bool IsChanged() const { return isChanged; }
    void SetIsChanged(bool value) { isChanged = value; }
    // Written by the running world save; its change mark clears once that save is committed.
    bool IsWrittenPending() const { return isWrittenPending; }
    void SetIsWrittenPending(bool value) { isWrittenPending = value; }

private:
    // A value of a row: absent (or empty), a text, or damaged (not a text).
    struct RowValue {
        std::optional<std::string> text;
        bool damaged = false;
    };

    bool setup();
    const nlohmann::ordered_json* getTutorialData(ID id);
    RowValue getTutorialString(ID id, std::string_view key);
    // The value as an unsigned decimal: 0 when absent, none when damaged or not a number.
    std::optional<uint32_t> getTutorialValue(ID id, std::string_view key);
    std::optional<uint32_t> getTutorialMission(ID id) { return getTutorialValue(id, keyMission); }

    bool testQuest(HumanData* me, ID id);
    bool testDate(ID id);
    bool testArea(HumanData* me, ID id);
    bool testItems(HumanData* me, ID id);
    bool testSingle(HumanData* me, ID id, bool single);
    bool testCount(ID id);

    std::vector<ID> pickupList(std::initializer_list<std::string_view> keys);
    static void groupPanels(HumanData* pc, const std::vector<ID>& list);

    bool isChanged = true;
    bool isWrittenPending = false;
    std::vector<ID> listFinished;
    std::shared_ptr<const nlohmann::ordered_json> dicTutorial;
    std::optional<ID> cacheId;
    const nlohmann::ordered_json* cacheData = nullptr;
    std::vector<ID> listItem;
    std::vector<ID> listArea;
    std::vector<ID> listTime;
};

} // namespace kingdom
