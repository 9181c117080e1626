// RunReport: what the headless game tells of its run on standard output: scene changes with their reason, each in-game morning with the night's news, the talks, the alerts, battles with what they gave, what the player got and spent, the saves, and a summary at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
}

namespace kingdom {
class AbstractRoot;
class BattleData;
} // namespace kingdom

namespace kingdom::road {

class ScriptPlayer;

class RunReport {
public:
    using Line = std::function<void(const std::string&)>;

    // line takes each report line. The drawing of an area's creatures after an area change goes to
    // the game's log (shown at --log-level log).
    explicit RunReport(Line line);

    // After each frame (frame: the frames run so far): a change of scene, with its reason for the
    // title, the character creation and the stored player's way in (then its status); the morning
    // once a day change is over (the date, the news of the morning report as "BackLog.txt" holds
    // them, and the player's status); each message a talk shows and each choice taken; each alert as
    // it opens and each alert button pressed; a battle's start with the enemies and its end with its
    // result and what it gave; each change of the bag or the money; a save that ended. player: the
    // road, if one plays.
    void AfterFrame(engine::Runtime& runtime, int64_t frame, const ScriptPlayer* player);

    // What a step did at once, told right after its line: a talk's choice taken and its messages, an
    // alert opened or pressed, a battle begun or ended, a change of the bag or the money.
    void AfterStep();
    // The road's steps tell through AfterStep what each did, also several steps in one frame.
    void Follow(ScriptPlayer& player);

    // The in-game days passed since the first one seen in the field (a new kingdom's first morning).
    int32_t DaysPassed() const { return daysPassed; }
    // The end of the run: frames, days passed, the last save (or "not saved", since the load of the
    // slot when a stored player went on) and the data folder.
    std::string Summary(int64_t frames) const;

private:
    void scene(const std::string& name, int64_t frame, const ScriptPlayer* player);
    void morning(int32_t day);
    // root: the screen root of this frame, if any.
    void talk(AbstractRoot* root);
    void alerts(AbstractRoot* root);
    void battle(AbstractRoot* root);
    // The end line's "; experience ..., reward ..." of a won battle, as its result screens show them.
    std::string battleGains(const BattleData& battle) const;
    void belongings();
    void save();
    // "slot 1, year Y day D": the slot and the world's day.
    static std::string slotDay();
    // "slot 1, year Y day D<what>, device time T": the slot as it now holds the world.
    static std::string slotText(const std::string& what);

    Line line;
    std::string sceneName;
    bool storedStatusDue = false; // the stored player's way in is told, its status not yet
    int32_t drawWaiting = 0;
    int32_t lastDay = -1; // the last day seen
    int32_t daysPassed = 0;
    bool dayChanging = false; // a day change runs
    // The talk panel shown (its object's id), the newest of its messages told, its choice offered.
    uint64_t talkId = 0;
    int32_t talkTold = 0;
    bool talkChoosing = false;
    std::vector<std::pair<int32_t, std::string>> talkChoices;
    // The alerts open at the last frame (their objects' ids) and the last press told.
    std::vector<uint64_t> alertsOpen;
    uint64_t pressTold = 0;
    bool inBattle = false;
    std::weak_ptr<BattleData> battleSeen;
    int32_t battleResult = 0;
    std::string battleGiven; // what the battle seen gives, as read when it was won
    bool battleScreenSeen = false; // the battle seen has shown its screen
    // Told as ended as its screen closed, while the world's battle state holds on (a dungeon's walk on).
    bool endedEarly = false;
    std::weak_ptr<BattleData> battleEnded;
    // The player whose bag and money were last seen, and what they held.
    const void* owner = nullptr;
    uint32_t ownerId = 0;
    std::map<uint32_t, int32_t> bagSeen;
    int64_t moneySeen = 0;
    bool saving = false;
    std::optional<std::string> lastSave;
    std::optional<std::string> loaded; // the slot and day a stored player went on from
};

} // namespace kingdom::road
