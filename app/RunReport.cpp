// RunReport: watches the game after each frame and tells what changed, one prefixed line each.
#include "app/RunReport.h"

#include <algorithm>

#include "app/DayChangeAnswers.h"
#include "app/ScriptPlayer.h"
#include "battle/BattleData.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/EnumUtility.h"
#include "field/AbstractController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "world/BackLogData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace {

// Compares the game's state after each frame with what the previous call left in the fields, and
// hands a line to the callback for a difference worth telling. AfterFrame drives it in a fixed
// order: scene, load notices, drawing, day count, morning, battle, save. A finished save prints
// nothing and is only kept for Summary. Since changes are found by comparison, one that begins and
// ends between two calls goes unseen.
constexpr const char* TitleScene = "Title";
constexpr const char* CreateScene = "CharacterCreate";

// The world's day count; -1 without a world.
int32_t DayIndex()
{
    const auto& save = WorldData::SaveData();
    const auto today = save ? save->Today() : nullptr;
    // Sixteen steps of the value make one day: 47 gives day 2, 48 gives day 3.
    return today ? today->Value() / 16 : -1;
}

// "year 192 day 3": days counted from 1, as the calendar shows them.
std::string DateText(int32_t dayIndex) { return "year " + std::to_string(dayIndex / 30) + " day " + std::to_string(dayIndex % 30 + 1); }

std::string AreaText(AreaName area)
{
    const std::string name = EnumUtility::ToString(area);
    const std::optional<std::string> shown = AreaData::GetAreaName(area);
    return shown && !shown->empty() ? *shown + " (" + name + ")" : name;
}

// One line for a message that may hold line breaks.
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

RunReport::RunReport(Line line, bool drawing) : line(std::move(line)), drawing(drawing) {}

void RunReport::AfterFrame(engine::Runtime& runtime, int64_t frame, const testing::ScriptPlayer* player)
{
    if (sceneName.empty()) {
        sceneName = runtime.ActiveScene().Name(); // the first scene, told at the start
    } else if (runtime.ActiveScene().Name() != sceneName) {
        scene(runtime.ActiveScene().Name(), frame, player);
    }
    // What a world load said of records that start anew.
    for (const std::string& notice : WorldData::TakeLoadNotices()) {
        line("load: " + notice);
    }
    // The player's area is drawn creature by creature after an area change.
    if (const int32_t waiting = WorldData::ListDelayViewCount(); waiting != drawWaiting) {
        // Only a falling count is told: from 0 to 12 is just remembered, from 12 to 9 prints "9
        // waiting". The count is stored either way, so the next frame compares with the latest
        // one.
        if (drawing && waiting < drawWaiting) {
            line("drawing: " + sceneName + " " + std::to_string(WorldData::getCharactersCount()) + " actors, " +
                 std::to_string(waiting) + " waiting at frame " + std::to_string(frame));
        }
        drawWaiting = waiting;
    }
    // The days passed, and the morning: once a day change is over, with the news it wrote.
    const int32_t day = DayIndex();
    if (day >= 0 && WorldData::PlayerData()) {
        // A smaller day index only moves the starting point; days already counted in daysPassed
        // stay.
        if (lastDay < 0 || day < lastDay) {
            lastDay = day; // the first day seen, or a new kingdom: no night has passed yet
        } else if (day > lastDay) {
            // The difference is added rather than one, so a jump from day 5760 to 5763 counts
            // three days.
            daysPassed += day - lastDay;
            lastDay = day;
        }
    }
    if (WorldData::IsDailyAngel()) {
        dayChanging = true;
    } else if (dayChanging) {
        // The flag is cleared even when no world is left to tell of, so an ended day change cannot
        // print its morning later.
        dayChanging = false;
        if (day >= 0) {
            morning(day);
        }
    }
    battle();
    save();
}

void RunReport::scene(const std::string& name, int64_t frame, const testing::ScriptPlayer* player)
{
    // The old name is kept because sceneName is overwritten here, and the title's reason depends
    // on the scene that came before.
    const std::string before = sceneName;
    sceneName = name;
    std::string text = "scene: " + name + " at frame " + std::to_string(frame);
    std::string why;
    // Both conditions are needed: with an empty reason the title falls through to the error and
    // step cases below, and character creation to its default text.
    const bool titleRoad = DayChangeAnswers::OnTheTitleRoad() && !DayChangeAnswers::TitleRoadReason().empty();
    if (name == TitleScene) {
        const GameSystem* gs = GameSystem::Instance();
        if (before == "Boot") {
            why = "the game starts";
        } else if (titleRoad) {
            why = DayChangeAnswers::TitleRoadReason();
        } else if (gs && gs->IsHttpFailed() != GameSystem::HttpErrorCode::NoError) {
            why = "after the communication error " + std::to_string(static_cast<int32_t>(gs->IsHttpFailed()));
        } else if (player && !player->CurrentStep().empty()) {
            why = "while the road plays its step '" + player->CurrentStep() + "'";
        }
    } else if (name == CreateScene) {
        why = (titleRoad ? DayChangeAnswers::TitleRoadReason() : std::string("no player is stored for this account")) +
              ": a new character is made";
    }
    if (!why.empty()) {
        text += " (" + why + ")";
    }
    line(text);
}

void RunReport::morning(int32_t day)
{
    line("morning: " + DateText(day));
    const BackLogData news;
    for (int32_t i = 0; i < news.Count(); ++i) {
        line("news: " + OneLine(news[i]));
    }
    const HumanData* player = WorldData::PlayerData();
    int64_t bag = 0;
    if (player && player->BagItems()) {
        // Adds up the pieces, not the kinds: three of one item and two of another make 5.
        for (const auto& [id, count] : *player->BagItems()) {
            bag += count;
        }
    }
    line("status: " + (player ? AreaText(player->NowArea()) : std::string("no player")) + ", money " +
         std::to_string(player ? player->Money() : 0) + ", " + std::to_string(bag) + " in the bag, " +
         std::to_string(WorldData::GetHumans().size()) + " citizens");
}

void RunReport::battle()
{
    const bool now = WorldData::IsBattle5765();
    const AbstractController* controller = AbstractController::GetInstance();
    const std::shared_ptr<BattleData> current = controller ? controller->CurrentBattleData() : nullptr;
    if (now && !inBattle) {
        inBattle = true;
        // Held weakly, so the report does not keep a battle's data alive.
        battleSeen = current;
        // Cleared so that a battle whose data is never seen does not repeat the result of the one
        // before.
        battleResult = 0;
        std::string text = "battle: begins";
        if (current) {
            text += " in " + AreaText(current->Area()) + ", " + std::to_string(current->AllyMembers().size()) + " against " +
                    std::to_string(current->EnemyMembers().size());
        }
        line(text);
    }
    // The result is copied on every frame while the data exists, because it may already be gone on
    // the frame that notices the end.
    if (const std::shared_ptr<BattleData> seen = battleSeen.lock()) {
        battleResult = static_cast<int32_t>(seen->CurrentResult());
    }
    if (!now && inBattle) {
        inBattle = false;
        const auto result = static_cast<BattleData::Result>(battleResult);
        line(std::string("battle: ends: ") + (result == BattleData::Result::Win    ? "won"
                                              : result == BattleData::Result::Lose ? "lost"
                                                                                   : "no side won"));
        battleSeen.reset();
    }
}

void RunReport::save()
{
    const GameSystem* gs = GameSystem::Instance();
    const bool now = gs && gs->IsNowSaving();
    // Only the step from saving to not saving counts, and a failed save leaves the previous
    // lastSave standing.
    if (saving && !now && !WorldData::IsLastSaveFailed()) {
        const std::string prefix = FileSystem::getSaveFolder(); // "sv1_"
        // Drops the two leading letters and the closing underscore: "sv1_" has 4 characters, so
        // substr(2, 1) gives "1". The size check keeps the unsigned subtraction from wrapping on a
        // shorter prefix, which is then shown whole.
        const std::string slot = prefix.size() >= 3 ? prefix.substr(2, prefix.size() - 3) : prefix;
        const std::optional<DateTime> clock = DateTime::FromTicks(engine::DeviceClock::Now());
        const int32_t day = DayIndex();
        lastSave = "slot " + slot + (day >= 0 ? ", " + DateText(day) : std::string()) +
                   (clock ? ", device time " + clock->ToString() : std::string());
    }
    // Stored last, since the check above needs the previous frame's value.
    saving = now;
}

std::string RunReport::Summary(int64_t frames) const
{
    // "not saved" also stands when every save of the run failed, because only a successful one
    // fills lastSave.
    return "summary: " + std::to_string(frames) + " frames, " + std::to_string(daysPassed) +
           (daysPassed == 1 ? " in-game day" : " in-game days") + " passed, last save: " +
           lastSave.value_or("not saved") + ", data folder " + engine::Application::PersistentDataFolder();
}

} // namespace kingdom
