// RunReport: what the headless game tells of its run on standard output: scene changes with their reason, each in-game morning with the night's news, battles, the saves, and a summary at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace kingdom {

class BattleData;

namespace testing {
class ScriptPlayer;
}

class RunReport {
public:
    using Line = std::function<void(const std::string&)>;

    // line takes each report line; with drawing, the drawing of an area's creatures is told too.
    explicit RunReport(Line line, bool drawing = false);

    // After each frame (frame: the frames run so far): a change of scene, with its reason for the
    // title and the character creation; the morning once a day change is over (the date, the news
    // of the morning report as "BackLog.txt" holds them, and the player's status); a
    // battle's start and end with its result; a save that ended. player: the road, if one plays.
    void AfterFrame(engine::Runtime& runtime, int64_t frame, const testing::ScriptPlayer* player);

    // The in-game days passed since the first one seen in the field (a new kingdom's first morning).
    int32_t DaysPassed() const { return daysPassed; }
    // The end of the run: frames, days passed, the last save (or "not saved") and the data folder.
    std::string Summary(int64_t frames) const;

private:
    void scene(const std::string& name, int64_t frame, const testing::ScriptPlayer* player);
    void morning(int32_t day);
    void battle();
    void save();

    Line line;
    bool drawing = false;
    std::string sceneName;
    int32_t drawWaiting = 0;
    int32_t lastDay = -1; // the last day seen
    int32_t daysPassed = 0;
    bool dayChanging = false; // a day change runs
    bool inBattle = false;
    std::weak_ptr<BattleData> battleSeen;
    int32_t battleResult = 0;
    bool saving = false;
    std::optional<std::string> lastSave;
};

} // namespace kingdom
