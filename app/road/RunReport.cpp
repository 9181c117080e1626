// RunReport: watches the game after each frame and tells what changed, one prefixed line each.
#include "app/road/RunReport.h"

#include <algorithm>

#include "app/DayChangeAnswers.h"
#include "app/road/PlayerStatus.h"
#include "app/road/ScriptPlayer.h"
#include "app/road/Screen.h"
#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/EnumUtility.h"
#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"
#include "ui/screens/life_town/talk/TalkButtonChoice.h"
#include "ui/screens/life_town/talk/TalkListCell.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/BackLogData.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::road {

namespace {

constexpr const char* TitleScene = "Title";
constexpr const char* CreateScene = "CharacterCreate";

// One line for a news message that may hold line breaks, as "BackLog.txt" holds it.
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string ItemName(uint32_t id)
{
    const MasterItem* item = Master::GetItemRecord(id);
    const std::optional<std::string> name = item ? item->Name() : std::nullopt;
    return name && !name->empty() ? *name : "item " + std::to_string(id);
}

} // namespace

RunReport::RunReport(Line line)
    : line(std::move(line)),
      // Presses from before this run (an earlier game in the same process) are not this run's.
      pressTold(AlertPanel::LatestPresses().empty() ? 0 : AlertPanel::LatestPresses().back().number)
{
}

void RunReport::AfterFrame(engine::Runtime& runtime, int64_t frame, const ScriptPlayer* player)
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
        if (waiting < drawWaiting) {
            engine::Debug::Log("drawing: " + sceneName + " " + std::to_string(WorldData::getCharactersCount()) + " actors, " +
                               std::to_string(waiting) + " waiting at frame " + std::to_string(frame));
        }
        drawWaiting = waiting;
    }
    // The days passed, and the morning: once a day change is over, with the news it wrote. A new
    // kingdom's clock stands before its start date until its first morning, which is its first day.
    const int32_t day = PlayerStatus::DayIndex();
    const auto& saveData = WorldData::SaveData();
    const bool beforeStart = saveData && saveData->Today() && saveData->Today()->IsBeforeStart();
    if (day >= 0 && WorldData::PlayerData() && !beforeStart) {
        if (lastDay < 0 || day < lastDay) {
            lastDay = day; // the first day seen, or a new kingdom: no night has passed yet
        } else if (day > lastDay) {
            daysPassed += day - lastDay;
            lastDay = day;
        }
    }
    if (WorldData::IsDailyAngel()) {
        dayChanging = true;
    } else if (dayChanging) {
        dayChanging = false;
        if (day >= 0) {
            morning(day);
        }
    }
    if (storedStatusDue && (AreaController::Instance() || !WorldData::PlayerData())) {
        storedStatusDue = false;
        line(PlayerStatus::Line());
    }
    AfterStep();
    save();
}

void RunReport::AfterStep()
{
    AbstractRoot* root = AbstractRoot::Find();
    talk(root);
    alerts(root);
    battle(root);
    belongings();
}

void RunReport::Follow(ScriptPlayer& player)
{
    player.SetAfterStep([this] { AfterStep(); });
}

void RunReport::scene(const std::string& name, int64_t frame, const ScriptPlayer* player)
{
    const std::string before = sceneName;
    sceneName = name;
    std::string text = "scene: " + name + " at frame " + std::to_string(frame);
    std::string why;
    const bool titleRoad = DayChangeAnswers::OnTheTitleRoad() && !DayChangeAnswers::TitleRoadReason().empty();
    // From the title into the field with a player loaded: a stored game goes on.
    const bool storedPlayer = before == TitleScene && name != TitleScene && name != CreateScene && WorldData::PlayerData();
    if (before == CreateScene && name != TitleScene && WorldData::SaveData()) {
        // A new game's kingdom was committed to the slot whole as its character was made.
        lastSave = slotText(" (the starting kingdom)");
    }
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
    } else if (storedPlayer) {
        why = "the stored player goes on";
        loaded = slotDay();
    }
    if (!why.empty()) {
        text += " (" + why + ")";
    }
    line(text);
    // Its status once the area has its controller, which the status's HP reads.
    storedStatusDue = storedPlayer;
}

void RunReport::morning(int32_t day)
{
    line("morning: " + PlayerStatus::DateText(day));
    const BackLogData news;
    for (int32_t i = 0; i < news.Count(); ++i) {
        line("news: " + OneLine(news[i]));
    }
    line(PlayerStatus::Line());
}

void RunReport::talk(AbstractRoot* root)
{
    TalkPanel* panel = root ? root->FindPanel<TalkPanel>() : nullptr;
    if (!panel || (panel->IsClosed() && panel->GetGameObject().InstanceId() != talkId)) {
        talkId = 0;
        talkChoosing = false;
        return;
    }
    if (panel->GetGameObject().InstanceId() != talkId) {
        talkId = panel->GetGameObject().InstanceId();
        talkTold = 0;
        talkChoosing = false;
    }
    // The choice taken: the lines offered while the talk waits for one, then the one picked, also
    // when the choice ended the talk.
    if (panel->IsWaitChoice() && !panel->IsClosed()) {
        talkChoosing = true;
        talkChoices.clear();
        for (int32_t i = 0; i < TalkPanel::choiceMax; ++i) {
            const TalkButtonChoice* button = panel->ChoiceButton(i);
            if (button && button->GetGameObject().ActiveInHierarchy()) {
                talkChoices.emplace_back(button->Choice(), button->title());
            }
        }
    } else if (talkChoosing) {
        talkChoosing = false;
        const auto taken = std::find_if(talkChoices.begin(), talkChoices.end(),
                                        [&](const auto& choice) { return choice.first == panel->ChoiceId(); });
        if (taken != talkChoices.end()) {
            line("talk: the choice \"" + Screen::OneLine(taken->second) + "\" is taken");
        }
    }
    if (panel->IsClosed()) {
        talkId = 0;
        return;
    }
    // Each message as the log shows it, oldest first, once its balloon is there.
    const std::vector<TalkHistory>& history = panel->TalkHistoryList(); // newest first
    // The messages not told yet are those before the first told one.
    const auto told = std::find_if(history.begin(), history.end(),
                                   [&](const TalkHistory& entry) { return entry.Index <= talkTold; });
    if (told == history.begin()) {
        return;
    }
    const std::vector<TalkListCell*> cells = panel->HistoryCells();
    for (auto entry = std::make_reverse_iterator(told); entry != history.rend(); ++entry) {
        const auto cell = std::find_if(cells.begin(), cells.end(),
                                       [&](const TalkListCell* c) { return c && c->Index() == entry->Index; });
        const engine::UILabel* label = cell != cells.end() ? (*cell)->MessageLabel() : nullptr;
        if (!label) {
            break; // its balloon comes in a later frame
        }
        const AnimalData* speaker = panel->Member(static_cast<TalkPanel::TalkSide>(entry->TalkSide));
        const std::optional<std::string> name = speaker ? speaker->FullName() : std::nullopt;
        line("talk: " + name.value_or("someone") + ": " + Screen::OneLine(label->PlainText()));
        talkTold = entry->Index;
    }
}

void RunReport::alerts(AbstractRoot* root)
{
    // The presses first: the dialog a press closed may be gone already, and the next one may be open.
    for (const AlertPanel::Press& press : AlertPanel::LatestPresses()) {
        if (press.number > pressTold) {
            pressTold = press.number;
            line("alert: " + Screen::Shown(press.button) + " is pressed on \"" + Screen::Shown(press.message) + "\"");
        }
    }
    std::vector<uint64_t> open;
    if (root) {
        for (const AlertPanel* alert : root->FindPanels<AlertPanel>()) {
            if (alert->IsClosed()) {
                continue;
            }
            const uint64_t id = alert->GetGameObject().InstanceId();
            open.push_back(id);
            if (std::find(alertsOpen.begin(), alertsOpen.end(), id) == alertsOpen.end()) {
                line("alert: " + Screen::AlertText(*alert) + " opens");
            }
        }
    }
    alertsOpen = std::move(open);
}

void RunReport::battle(AbstractRoot* root)
{
    const bool now = WorldData::IsBattle5765();
    const AbstractController* controller = AbstractController::GetInstance();
    std::shared_ptr<BattleData> current = controller ? controller->CurrentBattleData() : nullptr;
    // A battle the field's controller does not hold is the one its screen shows.
    if (now && !current && root) {
        if (const BattlePanel* shown = root->FindPanel<BattlePanel>()) {
            current = shown->Battle();
        }
    }
    // A battle told as ended when its screen closed may hold the world's battle state a while longer
    // (a dungeon's walk on): it is not begun again.
    if (!now) {
        endedEarly = false;
    }
    // The world waits for a battle (a contest's bout being prepared) before there is one: it begins
    // once the battle is made, with its fighters.
    if (now && !inBattle && current && (!endedEarly || current != battleEnded.lock())) {
        inBattle = true;
        battleScreenSeen = false;
        endedEarly = false;
        battleSeen = current;
        battleResult = 0;
        battleGiven.clear();
        std::string text = "battle: begins in " + PlayerStatus::AreaText(current->Area()) + ", " +
                           std::to_string(current->AllyMembers().size()) + " against " +
                           std::to_string(current->EnemyMembers().size());
        std::string enemies;
        for (const std::shared_ptr<BattleMember>& enemy : current->EnemyMembers()) {
            enemies += (enemies.empty() ? "" : ", ") + enemy->FullName().value_or("an enemy") + " (HP " +
                       std::to_string(enemy->NowHP()) + ")";
        }
        line(text + (enemies.empty() ? "" : ": " + enemies));
    }
    if (const std::shared_ptr<BattleData> seen = battleSeen.lock()) {
        // What a won battle gives is read once, as it is won: the members' experience, the reward and
        // the levels it is measured against stay as they are until the frame the battle ends in.
        const auto result = static_cast<int32_t>(seen->CurrentResult());
        if (seen->CurrentResult() == BattleData::Result::Win && result != battleResult) {
            battleGiven = battleGains(*seen);
        }
        battleResult = result;
    }
    // The battle's screen is looked for only while a battle is followed, not in every frame outside one.
    const BattlePanel* screen = inBattle && root ? root->FindPanel<BattlePanel>() : nullptr;
    const bool screenOpen = screen && !screen->IsClosed();
    battleScreenSeen = battleScreenSeen || screenOpen;
    // It ends as its screen closes, or as the world's battle is over where no screen was seen.
    if (inBattle && (!now || (battleScreenSeen && !screenOpen))) {
        inBattle = false;
        endedEarly = now;
        battleEnded = battleSeen;
        const auto result = static_cast<BattleData::Result>(battleResult);
        line(std::string("battle: ends: ") +
             (result == BattleData::Result::Win    ? "won" + battleGiven
              : result == BattleData::Result::Lose ? "lost"
                                                   : "no side won"));
        battleSeen.reset();
    }
}

std::string RunReport::battleGains(const BattleData& battle) const
{
    const HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<BattleMember> fighter = player ? battle.FindMember(player->AnimalId()) : nullptr;
    const std::shared_ptr<AnimalData> data = fighter ? fighter->Data() : nullptr;
    std::string gains;
    if (data) {
        for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
            if (const int32_t exp = BattleResultExpPanel::ShownParamExp(*fighter, *data, *player, code); exp > 0) {
                gains += (gains.empty() ? "" : ", ") + AnimalData::GetParamText(code).value_or(EnumUtility::ToString(code)) +
                         " +" + std::to_string(exp);
            }
        }
        for (size_t i = 0; i < BattleResultExpPanel::skillLength; ++i) {
            const auto slot = static_cast<SkillSlot>(i + 1);
            if (const int32_t exp = BattleResultExpPanel::ShownSkillExp(*fighter, *data, slot); exp > 0) {
                gains += (gains.empty() ? "" : ", ") + data->GetActiveSkill(slot).Name().value_or("a skill") + " +" +
                         std::to_string(exp);
            }
        }
    }
    std::string text = "; experience: " + (gains.empty() ? std::string("none") : gains);
    if (const std::optional<RewardData> reward = battle.GetRewardData()) {
        text += "; reward: " + std::to_string(reward->Num()) + " " + reward->GetName().value_or("item " + std::to_string(reward->Id()));
    }
    return text;
}

void RunReport::belongings()
{
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        owner = nullptr;
        return;
    }
    // The bag's items held, by id; built only where the bag is kept or has changed.
    const auto held = [player] {
        std::map<uint32_t, int32_t> bag;
        if (player->BagItems()) {
            for (const auto& [id, count] : *player->BagItems()) {
                if (count != 0) {
                    bag[id] = count;
                }
            }
        }
        return bag;
    };
    // Another player, or the same one loaded again: what it holds now is where its changes start.
    if (player != owner || player->AnimalId() != ownerId) {
        owner = player;
        ownerId = player->AnimalId();
        bagSeen = held();
        moneySeen = player->Money();
        return;
    }
    const int64_t money = player->Money();
    if (money != moneySeen) {
        line(std::string(money > moneySeen ? "got: " : "spent: ") + std::to_string(money > moneySeen ? money - moneySeen : moneySeen - money) +
             " gold, money " + std::to_string(money));
        moneySeen = money;
    }
    // Most calls find the bag as it was: that is checked in place, without a copy of it.
    size_t heldKinds = 0;
    bool same = true;
    if (player->BagItems()) {
        for (const auto& [id, count] : *player->BagItems()) {
            if (count != 0) {
                ++heldKinds;
                const auto was = bagSeen.find(id);
                same = same && was != bagSeen.end() && was->second == count;
            }
        }
    }
    if (same && heldKinds == bagSeen.size()) {
        return;
    }
    std::map<uint32_t, int32_t> bag = held();
    std::map<uint32_t, int32_t> ids = bagSeen;
    ids.insert(bag.begin(), bag.end());
    for (const auto& [id, unused] : ids) {
        const auto was = bagSeen.find(id);
        const auto is = bag.find(id);
        const int32_t before = was != bagSeen.end() ? was->second : 0;
        const int32_t after = is != bag.end() ? is->second : 0;
        if (after != before) {
            line(std::string(after > before ? "got: " : "spent: ") + std::to_string(after > before ? after - before : before - after) +
                 " " + ItemName(id) + ", " + std::to_string(after) + " in the bag");
        }
    }
    bagSeen = std::move(bag);
}

void RunReport::save()
{
    const GameSystem* gs = GameSystem::Instance();
    const bool now = gs && gs->IsNowSaving();
    if (saving && !now && !WorldData::IsLastSaveFailed()) {
        lastSave = slotText("");
    }
    saving = now;
}

std::string RunReport::slotDay()
{
    const std::string prefix = FileSystem::getSaveFolder(); // "sv1_"
    const std::string slot = prefix.size() >= 3 ? prefix.substr(2, prefix.size() - 3) : prefix;
    const int32_t day = PlayerStatus::DayIndex();
    return "slot " + slot + (day >= 0 ? ", " + PlayerStatus::DateText(day) : std::string());
}

std::string RunReport::slotText(const std::string& what)
{
    const std::optional<DateTime> clock = DateTime::FromTicks(engine::DeviceClock::Now());
    return slotDay() + what + (clock ? ", device time " + clock->ToString() : std::string());
}

std::string RunReport::Summary(int64_t frames) const
{
    return "summary: " + std::to_string(frames) + " frames, " + std::to_string(daysPassed) +
           (daysPassed == 1 ? " in-game day" : " in-game days") + " passed, last save: " +
           lastSave.value_or(loaded ? "not saved since the load of " + *loaded : std::string("not saved")) +
           ", data folder " + engine::Application::PersistentDataFolder();
}

} // namespace kingdom::road
