// DungeonController: the end of a stage with its clear effect, points and world time, the change to the next stage, the results, and the clear messages of the next-stage screens.
#include "field/DungeonController.h"

#include "battle/DungeonData.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "core/util/BehaviourExtensions.h"
#include "core/util/StringExt.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "field/DungeonScreen.h"
#include "field/cameras/AreaCamera.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "server/account/TovikKPI.h"
#include "server/user/UserTableWriteRequest.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/controls/Vibration.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/AnimatorPanel.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Mode = LocalSaveData::AnimationMode;
using Kind = AchievementData::Kind;

// The achievement of finishing the dungeon of the area; None for the challenge dungeons.
Kind areaAchievement(AreaName area)
{
    // The dungeons ending in _k, _s and _m fold into one achievement per letter, so finishing one
    // of the four is enough to complete it. dungeon_1 has an achievement of its own.
    switch (area) {
    case AreaName::dungeon_1: return Kind::QuestDungeon_1;
    case AreaName::dungeon_1_k:
    case AreaName::dungeon_2_k:
    case AreaName::dungeon_3_k:
    case AreaName::dungeon_4_k: return Kind::QuestDungeon_k;
    case AreaName::dungeon_1_s:
    case AreaName::dungeon_2_s:
    case AreaName::dungeon_3_s:
    case AreaName::dungeon_4_s: return Kind::QuestDungeon_s;
    case AreaName::dungeon_1_m:
    case AreaName::dungeon_2_m:
    case AreaName::dungeon_3_m:
    case AreaName::dungeon_4_m: return Kind::QuestDungeon_m;
    default: break;
    }
    // The event areas are mapped by position: value 1002 gives index 2, which is
    // QuestDungeon_ev_3. The array is indexed without a check of its own, so the bounds here must
    // match its six entries. Another event area needs both a longer array and a higher upper
    // bound.
    const auto value = static_cast<int32_t>(area);
    if (value >= 1000 && value <= 1005) {
        static constexpr std::array<Kind, 6> events{Kind::QuestDungeon_ev_1, Kind::QuestDungeon_ev_2,
                                                    Kind::QuestDungeon_ev_3, Kind::QuestDungeon_ev_4,
                                                    Kind::QuestDungeon_ev_5, Kind::QuestDungeon_ev_6};
        return events[static_cast<size_t>(value - 1000)];
    }
    return Kind::None;
}

// Ignores Kind::None, so the answer of areaAchievement can be passed straight in. It also does
// nothing while the world has no achievement data.
void stagesCompleteAchievement(Kind kind)
{
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement(); achievement && kind != Kind::None) {
        achievement->SetComplete(kind);
    }
}

} // namespace

// True only on the last step of a stage that leads nowhere: no row drawn from a next-stage lottery
// and no fixed next stage. The last step of a stage whose next stage is 2 is a stage clear but not
// a finish. Without dungeon data the answer is false. Several steps of the clear ask this anew
// instead of passing the answer on, so changing the step or either id in between changes the path
// taken.
bool DungeonController::IsFinish() const
{
    const kingdom::DungeonData* dd = DungeonData();
    return dd && dd->IsStepMax() && dd->NextStageLotteryResultId() == 0 && dd->NextStageId() == 0;
}

// ---- Stage clear ----

void DungeonController::startStageClear()
{
    openMainPanel();
    if (root) {
        root->TapIconEnabled(false);
    }
    // The callbacks run later, when the controller may be gone. They therefore hold a Ref and ask
    // it again each time instead of using this. The other delayed callbacks in this file do the
    // same.
    engine::Ref<DungeonController> self(this);
    BehaviourExtensions::WaitFewSecondsAndRun(this, 0.5f, [self] {
        DungeonController* c = self.Get();
        if (!c) {
            return;
        }
        // Read after the wait, so automatic exploration that finishes during that half second
        // still lets the banner close by itself.
        const bool autoClose = autoExploreFinished();
        // The way on to stageClear hangs on this callback alone. It goes to the banner, and it is
        // called directly when no banner can be opened, because otherwise the points, the world
        // time and the results would not be reached.
        auto closed = [self] {
            if (DungeonController* again = self.Get()) {
                again->stageClear();
            }
        };
        AbstractRoot* ui = AbstractRoot::Find();
        if (c->IsFinish()) {
            AreaData::eventBGM = "bgm_matchafter";
            playSE("se_dungeonclear");
            if (!ui || !ui->AddSlideInParticleEffectPanel(AbstractRoot::SlideInParticleEffectType::AreaClear, nullptr,
                                                          closed, autoClose)) {
                closed();
            }
        } else {
            playSE("se_areaclear");
            if (!ui || !ui->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::StageClear, nullptr, closed, autoClose)) {
                closed();
            }
        }
    });
}

// Books the cleared stage after the banner: the report, the points, the members, the world time
// and then the panel. It must run once per stage, since a second call would add the points and the
// time again. Whatever has to wait and try again goes back to addStageClearPanel, not to this
// method.
void DungeonController::stageClear()
{
    kingdom::DungeonData* dd = DungeonData();
    if (!dd || !partyData) {
        return;
    }
    TovikKPI::SendDungeonStageClear(dd->DungeonName(), static_cast<int32_t>(dd->StageId()));
    dd->ClearNextEvent();
    if (!dd->IsEventJobDungeon()) {
        dd->AddClearPoint(static_cast<int32_t>(dd->ClearPoint()));
    }
    // The ids are copied before StageClear is called, so the loop doesn't depend on the list of
    // active members staying the same while members are being changed. The lambda runs once, and
    // the range-for keeps its result alive until the loop ends.
    for (const uint32_t who : [&] {
             std::vector<uint32_t> ids;
             for (const PartyMember* pm : partyData->ActiveMember()) {
                 ids.push_back(pm->Who());
             }
             return ids;
         }()) {
        partyData->StageClear(who);
    }
    // A stage costs world time only outside event dungeons and only with an elapsed time above 0.
    // The order counts: the world moves on first, then the members are updated, and then the
    // status drawer is set up from the state after that time.
    if (!dd->IsEventDungeon() && dd->ElapsedTime() > 0) {
        worldProc(dd->ElapsedTime());
        WorldData::SetDisableSimleSavePC();
        UpdatePartyMembers();
        if (root) {
            root->InitializeStatusDrawer();
        }
    }
    addStageClearPanel();
}

// Lets everything that must come before the clear panel have its turn: a tutorial, an open guide,
// then a skipped-time event. Each ends this call and leads back to the top, so several can follow
// one another. Because it can run many times for one stage, nothing that counts points or time
// belongs here.
void DungeonController::addStageClearPanel()
{
    engine::Ref<DungeonController> self(this);
    auto again = [self] {
        if (DungeonController* c = self.Get()) {
            c->addStageClearPanel();
        }
    };
    if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo();
        tutorial && tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::FloorClear, again, true)) {
        return;
    }
    // A routine looks once a frame until the guide is gone. The Ref travels as a parameter, not as
    // a capture, because the lambda is a temporary: its captures would die with it at the first
    // wait, while parameters are copied into the coroutine's own frame.
    if (WorldData::IsGuideView()) {
        StartCoroutine([](engine::Ref<DungeonController> who) -> engine::Routine {
            while (WorldData::IsGuideView()) {
                co_await engine::NextFrame{};
            }
            if (DungeonController* c = who.Get()) {
                c->addStageClearPanel();
            }
        }(self));
        return;
    }
    GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    // The delay panel gets the same callback, so a further event still waiting is found on the
    // next pass.
    if (schedule && !ScheduleSystem::IsReservedEvent() && schedule->IsSkipTimeEvent()) {
        if (autoExploreFinished()) {
            Vibration::Play();
        }
        schedule->PrintDelayPanel(again);
        return;
    }
    const int32_t active = partyData ? partyData->ActiveMemberCount() : 0;
    // A finished party with one active member, or none, goes straight to the results. With one
    // member and a next stage the clear panel still opens, with false as its first argument.
    if (active <= 1 && IsFinish()) {
        startResults();
        return;
    }
    // Closing the panel opens the results only after a finish. Otherwise this callback does
    // nothing, and the change of stage isn't started by it.
    auto closed = [self] {
        DungeonController* c = self.Get();
        if (c && c->IsFinish()) {
            c->startResults();
        }
    };
    if (AbstractRoot* ui = AbstractRoot::Find()) {
        if (IsEventDungeon()) {
            ui->AddLimitedEventDungeonStageClearPanel(active > 1, closed);
        } else {
            ui->AddDungeonStageClearPanel(active > 1, closed);
        }
    }
}

void DungeonController::startResults()
{
    if (root) {
        root->AddResultExpPanel();
    }
}

// ---- The next stage ----

void DungeonController::nextStageLoader(const std::optional<std::string>& previousScene)
{
    // Equal names keep the scene and only set the party's state anew, and two empty optionals
    // count as equal too. The old name must therefore be read before the party changes its stage,
    // or the two would always match and no scene would load.
    if (WorldData::StageSceneName() != previousScene) {
        WorldData::LoadCurrentAreaScene(false);
        return;
    }
    setWalkAnimation(false);
    changeIdleOrWalking();
}

// Skip mode, or a missing camera, changes the stage at once. Otherwise two things run side by
// side: the routine that walks the party off, and the black-out that starts 0.75 seconds later.
// They meet only through walkEffectFlag, which is set here; clearing it ends the walk.
void DungeonController::nextStageTransition(const std::optional<std::string>& previousScene)
{
    if (static_cast<Mode>(exploreAnimationMode()) == Mode::Skip || !areaCamera) {
        nextStageLoader(previousScene);
        return;
    }
    walkEffectFlag = true;
    engine::Ref<DungeonController> self(this);
    // The party walks off while the screen blacks out; it steps back once the effect ends.
    StartCoroutine([](engine::Ref<DungeonController> who) -> engine::Routine {
        DungeonController* c = who.Get();
        if (!c) {
            co_return;
        }
        // The camera stays put while the party walks off.
        engine::Ref<AreaCamera> follow = c->areaCamera;
        if (AreaCamera* camera = follow.Get()) {
            camera->SetEnabled(false);
        }
        engine::Time::SetTimeScale(static_cast<Mode>(exploreAnimationMode()) == Mode::High ? 2.0f : 1.0f);
        c->setWalkAnimation(true);
        co_await engine::WaitSeconds{0.125f};
        co_await engine::NextFrame{};
        float walked = 0;
        // The controller is fetched anew on every turn, as it may be destroyed during a wait. The
        // walk also ends when the camera is gone or has been switched on by something else.
        while ((c = who.Get()) != nullptr && c->walkEffectFlag && follow.Get() && !follow->Enabled()) {
            const float d = engine::Time::DeltaTime() * walkSpeed;
            c->characterWalk(0, 0, d);
            walked += d;
            co_await engine::NextFrame{};
        }
        // The sum of the steps is taken back in one move: three frames of 0.2 make 0.6 and then a
        // shift of -0.6. This also happens after an early end of the loop, so a controller that
        // still lives has its party back where it started.
        if ((c = who.Get()) != nullptr) {
            c->characterWalk(0, 0, -walked);
        }
        // The camera comes on after the step back, so it doesn't start following from the
        // walked-off position.
        if (AreaCamera* camera = follow.Get()) {
            camera->SetEnabled(true);
        }
    }(self));
    BehaviourExtensions::WaitFewSecondsAndRun(this, 0.75f, [self, previousScene] {
        AbstractRoot* ui = AbstractRoot::Find();
        DungeonController* c = self.Get();
        if (!c) {
            return;
        }
        // Two callbacks, in the order of the panel's calls: the first only lets it go on, the
        // second changes the stage. Dropping the first would move the change to the panel's first
        // call.
        std::vector<AbstractRoot::AnimatorCallback> callbacks;
        callbacks.emplace_back([](engine::GameObject* panel) {
            if (AnimatorPanel* p = panel ? panel->GetComponent<AnimatorPanel>() : nullptr) {
                p->Resume();
            }
        });
        callbacks.emplace_back([self, previousScene](engine::GameObject* panel) {
            DungeonController* again = self.Get();
            if (!again) {
                return;
            }
            // Clearing the flag ends the walk. The two frames after it give the routine time to
            // step the party back and switch the camera on before the stage is entered. The panel
            // is resumed only after the loader has been called.
            again->walkEffectFlag = false;
            engine::Ref<engine::GameObject> held(panel);
            BehaviourExtensions::WaitFewFramesAndRun(again, 2, [self, previousScene, held] {
                if (DungeonController* last = self.Get()) {
                    last->nextStageLoader(previousScene);
                }
                AnimatorPanel::Resume(held);
            });
        });
        // Without a panel neither callback would come, so the walk is ended and the stage entered
        // from here.
        if (!ui || !ui->AddAnimatorPanel(AbstractRoot::AnimatorType::BlackOut, nullptr, std::move(callbacks))) {
            c->walkEffectFlag = false;
            c->nextStageLoader(previousScene);
        }
    });
}

// Moves the party on in a fixed order: the old scene name is remembered, the stage data change,
// the title and gauge follow, tired members retire and the transition starts. The save at the end
// doesn't wait for the retire alert, so the stored run already stands on the new stage while the
// alert is open.
void DungeonController::ChangeNextStage()
{
    if (!partyData) {
        return;
    }
    const std::optional<std::string> previousScene = WorldData::StageSceneName();
    updateSaveEventId();
    partyData->ChangeNextStage();
    if (root) {
        if (const kingdom::DungeonData* dd = DungeonData()) {
            root->SetTitleLabelText(dd->StageName());
        }
    }
    updateStepGauge(false);
    if (autoExploreFinished()) {
        GameSystem::SetEnableAutoExplore();
    }
    // The finish flag is copied before it is cleared, because the retire alert below needs it
    // again.
    autoExploreFinishKeep = autoExploreFinished();
    setAutoExploreFinish(false);
    changeState(States::Idle);

    // No value and an empty list both mean that nobody leaves. An id that no longer finds its
    // member gets an empty name in its line of the alert.
    const std::optional<std::vector<uint32_t>> retired = partyData->ThinkNextStageForNPC(false, false);
    if (retired && !retired->empty()) {
        std::string lines;
        for (const uint32_t who : *retired) {
            const PartyMember* pm = partyData->FindMember(who);
            if (!lines.empty()) {
                lines += "\n";
            }
            lines += StringExt::FormatText(SystemTextExt::Text(SystemText::DungeonRetireMessage),
                                           {pm ? pm->FullName().value_or("") : std::string()});
        }
        UpdatePartyMembers();
        if (root) {
            root->InitializeStatusDrawer();
        }
        // The finish flag is put back for the time of the alert. Both ways out, the close button
        // and the failure to open, must clear it and start the transition: a flag left set would
        // make the next clear banner close by itself.
        setAutoExploreFinish(autoExploreFinishKeep);
        engine::Ref<DungeonController> self(this);
        AlertPanel::ButtonParam close(
            SystemTextExt::Text(SystemText::Close),
            [self, previousScene] {
                setAutoExploreFinish(false);
                playSE("se_cancel");
                if (DungeonController* c = self.Get()) {
                    c->nextStageTransition(previousScene);
                }
            },
            true, AtlasImage::button_foot_green, true, true);
        AbstractRoot* ui = AbstractRoot::Find();
        if (!ui || !ui->AddAlertPanel(AbstractRoot::AlertType::Normal, lines, std::move(close),
                                      SystemTextExt::Text(SystemText::DungeonRetireTitle), true)) {
            setAutoExploreFinish(false);
            nextStageTransition(previousScene);
        }
    } else {
        nextStageTransition(previousScene);
    }
    const AreaName area = CurrentArea();
    const kingdom::DungeonData* dd = DungeonData();
    if ((area == AreaName::dungeon_3_k || area == AreaName::dungeon_3_m || area == AreaName::dungeon_3_s) && dd &&
        dd->StageId() == 6) {
        offerTutorial(static_cast<int32_t>(TutorialData::ID::FirstStage6));
    }
    save();
}

// ---- Results ----

void DungeonController::ResultFinished(int32_t totalPoint)
{
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    const PartyMember* player = Player();
    // The finish and both ids are read before Finish or ExitPlayer runs, so the later steps don't
    // depend on what those calls leave of the party.
    const bool finished = IsFinish();
    kingdom::DungeonData* dd = DungeonData();
    const uint32_t dungeonId = dd ? dd->DungeonId() : 0;
    const uint32_t stageId = dd ? dd->StageId() : 0;
    // FirstDungeon counts even when the player has no HP left, while the area's own achievement
    // needs a player still standing. Leaving before the finish completes neither.
    if (finished) {
        stagesCompleteAchievement(Kind::FirstDungeon);
        if (player && !player->IsEmptyHP()) {
            stagesCompleteAchievement(areaAchievement(CurrentArea()));
        }
        if (parties && player) {
            parties->Finish(player->Who());
        }
    } else if (parties) {
        parties->ExitPlayer();
    }
    // Points are kept and sent only for at least 1 point in an event dungeon: 0 points there, or
    // 25 in an ordinary dungeon, return at once. In the event case the points are stored before
    // the request starts, and pointRequestOK loads the scene once they have been sent.
    if (totalPoint < 1 || !IsEventDungeon()) {
        UserSkillWriteRequest::SaveSkill();
        ReturnEntranceArea(true);
        return;
    }
    std::string option;
    // Dungeon 3 and stage 1 give "3,1". If either id is 0 the option stays empty.
    if (dungeonId != 0 && stageId != 0) {
        option = std::to_string(dungeonId) + "," + std::to_string(stageId);
    }
    ReturnEntranceArea(false);
    GameSystem::SaveLocalEventPoint(totalPoint, option);
    StartPointRequest();
}

// Finishes what ResultFinished began with event points. The skills, the player and the area name
// are all saved before the scene is loaded, so the load finds the area the player now stands in.
void DungeonController::pointRequestOK()
{
    AbstractController::pointRequestOK();
    UserSkillWriteRequest::SaveSkill();
    WorldData::SavePC(true, false);
    WorldData::ResetWaitDraw();
    if (const HumanData* player = playerData()) {
        WorldData::SaveCurrentAreaName(player->NowArea());
    }
    WorldData::LoadCurrentAreaScene(false);
}

// ---- Clear messages ----

const nlohmann::ordered_json* DungeonController::dungeonMessage()
{
    // The flag is set before the read, so a table that can't be loaded is tried once and not on
    // every call. A table whose root isn't an object also gives null, which lets clearMessage
    // search it without a check. The controller owns the table, so the pointer is good only as
    // long as the controller lives.
    if (!dungeonMessageLoaded) {
        dungeonMessageLoaded = true;
        if (auto table = ResourceLoad::Json(LanguageSettings::GetResourceFileName("", "DungeonMessage", ""))) {
            _dungeonMessage = std::make_unique<const nlohmann::ordered_json>(std::move(*table));
        }
    }
    return _dungeonMessage && _dungeonMessage->is_object() ? _dungeonMessage.get() : nullptr;
}

// Buckets are named by their lower bound: 24 gives "1", 25 gives "25" and 100 still gives "75".
// The key "100" is for rates above 100 and only for a kind that has it; without it 150 falls back
// to "75". The other keys are returned without asking whether the table holds them.
std::string DungeonController::RetireRateKey(int32_t rate, const nlohmann::ordered_json* kind)
{
    if (rate == 0) {
        return "0";
    }
    if (rate < 25) {
        return "1";
    }
    if (rate < 50) {
        return "25";
    }
    if (rate < 75) {
        return "50";
    }
    if (rate <= 100) {
        return "75";
    }
    return kind && kind->is_object() && kind->contains("100") ? "100" : "75";
}

// Goes down through section, kind and bucket and gives null as soon as a level is missing, so
// callers need a single check. The result points into the controller's table and must not outlive
// it.
const nlohmann::ordered_json* DungeonController::clearMessage(std::string_view section, const PartyMember* pm)
{
    if (!pm) {
        return nullptr;
    }
    std::string kindKey;
    // IsImu is asked first, so it wins over the human kinds. Whoever is neither has no message.
    if (pm->IsImu()) {
        kindKey = "imu";
    } else if (pm->IsHuman()) {
        kindKey = pm->IsMale() ? (pm->IsAdult() ? "man" : "boy") : (pm->IsAdult() ? "woman" : "girl");
    } else {
        return nullptr;
    }
    const nlohmann::ordered_json* table = dungeonMessage();
    if (!table) {
        return nullptr;
    }
    // find is needed here: operator[] on a const object must not be given a missing key.
    const auto sectionIt = table->find(std::string(section));
    if (sectionIt == table->end() || !sectionIt->is_object()) {
        return nullptr;
    }
    const auto kindIt = sectionIt->find(kindKey);
    if (kindIt == sectionIt->end() || !kindIt->is_object()) {
        return nullptr;
    }
    // The kind's own object goes into the choice of the bucket, since one kind may have a "100"
    // entry and another not.
    const auto leaf = kindIt->find(RetireRateKey(pm->RetireRate(), &*kindIt));
    return leaf == kindIt->end() ? nullptr : &*leaf;
}

const nlohmann::ordered_json* DungeonController::GetStageClearMessage(const PartyMember* pm, bool keep)
{
    return clearMessage(keep ? "StageClearKeep" : "StageClear", pm);
}

const nlohmann::ordered_json* DungeonController::GetDungeonClearMessage(const PartyMember* pm)
{
    return clearMessage("DungeonClear", pm);
}

} // namespace kingdom
