// Tests of the player's flows in the field: the quest guide chain, the save and point retries, the notice after the login bonus, the death ending, the time skip, renames (an item renamed through the name dialog), the job's house and the arena's refusals.
#include "field/AreaController.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/LocalSaveData.h"
#include "core/system/GameSystem.h"
#include "economy/QuestData.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterLocalNotice.h"
#include "master/MasterQuest.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/GameObject.h"
#include "testing/AnimalTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/HistoryLogPanel.h"
#include "ui/screens/characters/lists/PlayerLogPanel.h"
#include "ui/screens/characters/family/TheEndPanel.h"
#include "ui/screens/items_shops/missions/MissionDetailsPanel.h"
#include "ui/screens/life_town/guides/GuidePanel.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "server/user/User.h"
#include "server/user/UserRename.h"
#include "testing/MasterRows.h"
#include "app/UiHelper.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/title/NameInputPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "world/calendar/GameDate.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::area_controller_panels_test {
namespace {

class PlayerFlows : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // One UI root in the scene, the controller's own, as in the game.
        engine::Destroy(&AbstractRoot::Find()->GetGameObject());
        Frame(0.1f);
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
        Frame(0.1f); // the controller starts
    }
    void TearDown() override
    {
        FinishSaving();
        FieldFixture::TearDown();
    }
    // A quest row: its pre-guide, done guide and mode.
    static void QuestRow(uint32_t id, uint32_t preGuide, uint32_t doneGuide, const char* mode)
    {
        Master::AddQuestRecord(MasterQuest::FromJson({{"quest_id", std::to_string(id)},
                                                      {"owner", "Human"},
                                                      {"title", "q"},
                                                      {"message", "m"},
                                                      {"pre_guide_id", std::to_string(preGuide)},
                                                      {"done_guide_id", std::to_string(doneGuide)},
                                                      {"mode", mode}})
                                   .value());
    }
    QuestData& Quests()
    {
        std::optional<QuestData>& book = HumanDataTestAccess::questData(*player);
        if (!book) {
            book.emplace();
        }
        return *book;
    }
    void Current(uint32_t id)
    {
        auto& list = Quests().ListCurrent();
        if (!list) {
            list.emplace();
        }
        list->emplace_back(id, 0, 0, DateTime());
    }
    GuidePanel* OpenGuide() const { return controller->Root() ? controller->Root()->FindPanel<GuidePanel>() : nullptr; }
    AlertPanel* Alert() const { return controller->Root() ? controller->Root()->FindPanel<AlertPanel>() : nullptr; }

    AreaController* controller = nullptr;
};

TEST_F(PlayerFlows, AQuestIsListedOnceAndOnlyALaterOneMovesToTheHead)
{
    EXPECT_FALSE(AbstractController::QuestList().has_value()) << "absent until first use";
    EXPECT_EQ(AbstractController::currentQuestId(), 0u);
    AbstractController::AddQuestList(5);
    AbstractController::AddQuestList(7);
    AbstractController::AddQuestList(5);
    EXPECT_EQ(*AbstractController::QuestList(), (std::vector<uint32_t>{5, 7}));
    AbstractController::changeCurrentQuest(5);
    AbstractController::changeCurrentQuest(9);
    EXPECT_EQ(*AbstractController::QuestList(), (std::vector<uint32_t>{5, 7})) << "head or unlisted: unchanged";
    AbstractController::changeCurrentQuest(7);
    EXPECT_EQ(*AbstractController::QuestList(), (std::vector<uint32_t>{7, 5}));
    AbstractController::ResetQuestList();
    EXPECT_FALSE(AbstractController::QuestList().has_value());
}

TEST_F(PlayerFlows, ATutorialQuestShowsItsGuideThenItsDetailsThenLeaves)
{
    QuestRow(301, 11, 0, "Tutorial");
    Current(301);
    AbstractController::AddQuestList(301);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Talk);
    controller->nextmissionPanel();
    EXPECT_EQ(OpenGuide(), nullptr) << "nothing during a conversation";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Talk);
    // The player on screen in a working motion.
    Animal* actor = engine::GameObject::Create(player->ViewObjectName())->AddComponent<Animal>();
    AnimalTestAccess::SetInitialized(*actor, true);
    AnimalTestAccess::SetAnimationWait(*actor, 60.0f);
    player->SetViewObject(actor);
    player->SetNowArea(WorldData::LoadCurrentAreaName());
    if (!player->GetActionData()) {
        player->setActionData(ActionData::ActionCode::None, player, AreaName::unknown);
    }
    player->SetWorkingMotion(AnimalData::WorkingMotions::WorkTop, {}, ActionData::ActionCode::None);
    ASSERT_TRUE(player->IsWorkingMotion());
    controller->nextmissionPanel();
    EXPECT_EQ(OpenGuide(), nullptr) << "nothing during a working motion";
    player->EndWorkingMotion();
    player->SetViewObject(nullptr);
    engine::Destroy(&actor->GetGameObject());

    controller->nextmissionPanel();
    GuidePanel* guide = OpenGuide();
    ASSERT_NE(guide, nullptr) << "the pre-guide";
    EXPECT_TRUE(controller->IsOpenMissionPanel());
    controller->nextmissionPanel();
    EXPECT_EQ(controller->Root()->FindPanels<GuidePanel>().size(), 1u) << "one quest panel at a time";
    guide->Close();
    // Then the tutorial quest's details; closing them lets the quest leave the list.
    MissionDetailsPanel* details = controller->Root()->FindPanel<MissionDetailsPanel>();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(controller->IsOpenMissionPanel());
    EXPECT_EQ(AbstractController::currentQuestId(), 301u);
    details->CloseButtonClick();
    EXPECT_FALSE(controller->IsOpenMissionPanel());
    EXPECT_TRUE(AbstractController::QuestList()->empty());
}

TEST_F(PlayerFlows, ACompletedQuestWithADoneGuideGoesFirst)
{
    QuestRow(401, 12, 0, "Daily");
    QuestRow(402, 0, 13, "Daily");
    Current(401);
    Quests().ListCompleted().emplace_back(402, Master::GetQuestRecord(402));
    AbstractController::AddQuestList(401);
    AbstractController::AddQuestList(402);
    ASSERT_TRUE(controller->openMissionGuidePanel());
    EXPECT_EQ(AbstractController::currentQuestId(), 402u) << "moved to the head";
    ASSERT_NE(OpenGuide(), nullptr);
    OpenGuide()->Close();
    EXPECT_EQ(*AbstractController::QuestList(), (std::vector<uint32_t>{401})) << "done, and the next guide is offered";
    EXPECT_NE(OpenGuide(), nullptr);
}

TEST_F(PlayerFlows, AQuestWithNeitherGuideNorTutorialStaysAtTheHead)
{
    QuestRow(501, 0, 0, "Daily");
    Current(501);
    AbstractController::AddQuestList(501);
    controller->nextmissionPanel();
    EXPECT_FALSE(controller->IsOpenMissionPanel());
    EXPECT_EQ(AbstractController::currentQuestId(), 501u);
}

TEST_F(PlayerFlows, PointsAndSavesRetryThroughTheirAlerts)
{
    EXPECT_EQ(controller->StartPointRequest(), nullptr) << "no kept points: nothing is sent";
    controller->serverSaveNG();
    AlertPanel* alert = Alert();
    ASSERT_NE(alert, nullptr) << "the retry alert";
    FinishSaving();
    ASSERT_FALSE(gs->IsNowSaving());
    if (gs->SaveDataInfo()) {
        gs->SaveDataInfo()->SetVolumeSE(1.0f);
    }
    const auto oks = [this] {
        const std::vector<std::string>& played = gs->AudioManager()->PlayedSE();
        return std::count(played.begin(), played.end(), std::string("se_ok"));
    };
    ASSERT_TRUE(controller->GetGameObject().SendMessage("saveRetryOKButtonClick"));
    EXPECT_TRUE(gs->IsNowSaving()) << "OK saves again";
    EXPECT_EQ(oks(), 1);
    ASSERT_TRUE(controller->GetGameObject().SendMessage("saveRetryOKButtonClick"));
    EXPECT_EQ(oks(), 1) << "a save runs: the OK does nothing";
}

TEST_F(PlayerFlows, OnlyAnActiveUnreadInfoNoticeFollowsTheLoginBonus)
{
    const auto notice = [](const char* id, const char* category, const char* end) {
        Master::AddLocalNoticeRecord(MasterLocalNotice::FromJson({{"notice_id", id},
                                                                  {"category", category},
                                                                  {"msg", "m"},
                                                                  {"beg_date", "2000-01-01 00:00:00"},
                                                                  {"end_date", end}})
                                         .value());
    };
    notice("61", "4", "2001-01-01 00:00:00");
    notice("62", "1", "2999-01-01 00:00:00");
    notice("63", "4", "2999-01-01 00:00:00");
    notice("64", "4", "2999-01-01 00:00:00");
    GameSystem::SaveNoticeInfo(63);
    controller->loginBonusFinished(nullptr);
    EXPECT_EQ(GameSystem::GetNoticeInfo(), (std::vector<uint32_t>{63, 64})) << "only 64 was shown";
    controller->loginBonusFinished(nullptr);
    EXPECT_EQ(GameSystem::GetNoticeInfo(), (std::vector<uint32_t>{63, 64})) << "nothing new";
}

TEST_F(PlayerFlows, TheDeathEndingOnlyForAGhostRunsItsThreeScreensAndLeavesNothingPaused)
{
    controller->PlayerDeadEnding();
    EXPECT_FALSE(AreaData::eventBGM.has_value()) << "a living player: nothing";
    EXPECT_FALSE(gs->loadingSceneName().has_value());
    MakeGhost();
    ASSERT_TRUE(player->IsDeadViewPC());
    controller->PlayerDeadEnding();
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Ending));
    EXPECT_EQ(AreaData::eventBGM, std::optional<std::string>("bgm_history"));
    // Each screen's close opens the next: the players log, the chronicle, the end screen.
    AbstractRoot* at = AbstractRoot::Find();
    auto* playerLog = at->FindPanel<PlayerLogPanel>();
    ASSERT_NE(playerLog, nullptr);
    playerLog->Close();
    auto* chronicle = at->FindPanel<HistoryLogPanel>();
    ASSERT_NE(chronicle, nullptr);
    chronicle->Close();
    auto* end = at->FindPanel<TheEndPanel>();
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(gs->loadingSceneName().has_value()) << "the end screen waits for the player";
    end->Close();
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Ending)) << "the creatures are resumed";
    EXPECT_FALSE(AreaData::eventBGM.has_value());
    EXPECT_EQ(gs->loadingSceneName(), std::optional<std::string>("Title")) << "the ending ends in the title";
}

TEST_F(PlayerFlows, ATimeSkipRunsOnceAtATimeAndNeedsASkipToPayWith)
{
    EXPECT_FALSE(controller->Skip(true)) << "no skip left";
    EXPECT_FALSE(WorldData::IsSkipping());
    const int32_t before = WorldData::GetLeftSkipCount();
    ASSERT_TRUE(controller->Skip(false));
    EXPECT_TRUE(WorldData::IsSkipping()) << "the fade runs";
    EXPECT_FALSE(controller->Skip(false)) << "a second skip during the fade";
    for (int i = 0; i < 120 && WorldData::IsSkipping(); ++i) {
        Frame(1.0f / 30.0f);
    }
    EXPECT_FALSE(WorldData::IsSkipping());
    EXPECT_EQ(WorldData::GetLeftSkipCount(), before);
}

// The HUD's skip button with one skip left: the screen fades out, the clock runs to the end of the
// part of the day, fades in again and the world goes on into the next part of the day.
TEST_F(PlayerFlows, TheHudsSkipButtonSkipsTheRestOfThePartOfTheDay)
{
    // The account holds the skip counter (its file is not needed here).
    WorldData::SaveAccount("skipper", "pw", 0, std::nullopt, false, std::string("2026-01-02 03:04:05"));
    ASSERT_TRUE(WorldData::AddSkipCount(1));
    Today().Set(GameDate(Today().ValueYear(), Today().ValueDay(), GameDate::Hour::Morning, GameDate::Koku::Second).Value(), 5.0f);
    for (int i = 0; i < 60 && controller->CurrentState() != AreaController::State::Walking; ++i) {
        Frame(0.1f);
    }
    ASSERT_EQ(controller->CurrentState(), AreaController::State::Walking);
    ASSERT_NE(controller->Root(), nullptr);
    AreaMainPanel* hud = controller->Root()->MainPanel();
    ASSERT_NE(hud, nullptr);
    engine::GameObject* skipButton = hud->GetGameObject().FindChild("SkipButton");
    ASSERT_NE(skipButton, nullptr);
    const int32_t day = Today().ValueDay();

    ASSERT_TRUE(skipButton->GetComponent<engine::UIButton>()->Click());
    EXPECT_TRUE(WorldData::IsSkipping()) << "the fade-out runs";
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 0) << "paid with the skip";
    EXPECT_EQ(Today().ValueHour(), GameDate::Hour::Morning);
    for (int i = 0; i < 90 && WorldData::IsSkipping(); ++i) {
        Frame(1.0f / 30.0f);
    }
    ASSERT_FALSE(WorldData::IsSkipping());
    EXPECT_EQ(Today().ValueHour(), GameDate::Hour::Morning);
    EXPECT_EQ(Today().ValueKoku(), GameDate::Koku::Fourth) << "the rest of the morning is skipped";
    for (int i = 0; i < 90; ++i) {
        Frame(1.0f / 30.0f);
    }
    EXPECT_EQ(Today().ValueHour(), GameDate::Hour::Afternoon) << "the world goes on after the fade-in";
    EXPECT_EQ(Today().ValueDay(), day);

    ASSERT_TRUE(skipButton->GetComponent<engine::UIButton>()->Click());
    EXPECT_FALSE(WorldData::IsSkipping()) << "no skip left: nothing runs";
}

TEST_F(PlayerFlows, TheJobsHouseAndRenamesRefuseWhatTheyCannotDo)
{
    EXPECT_FALSE(controller->SelectJobHousePanel(player->HomeArea()));
    const std::shared_ptr<MofuData> mofu = AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get());
    controller->RenameByItem(mofu.get());
    EXPECT_TRUE(controller->RenameAnimalByTalk().has_value()) << "a fur animal opens nothing and stays kept";
    controller->renameByItemInputFinished("Fluff");
    controller->RenameByItem(nullptr);
    EXPECT_FALSE(controller->RenameAnimalByTalk().has_value());
    controller->renameByItemInputFinished("Nobody");
    EXPECT_FALSE(controller->RenameAnimalByTalk().has_value()) << "nothing kept, nothing renamed";
}

// The library renames the player's hat: the dialog refuses a name with a symbol, Back gives the
// player another try, and a good name confirmed with Yes becomes the hat's name, once.
TEST_F(PlayerFlows, AnItemIsRenamedOnceThroughTheNameDialog)
{
    constexpr uint32_t hatId = 7611;
    User::SetRenameItem(nullptr);
    testing::AddBagItemRow(hatId, {{"name", "Old Hat"}, {"flags", "1"}});
    const MasterItem* hat = Master::GetItemRecord(hatId);
    ASSERT_NE(hat, nullptr);
    ASSERT_TRUE(User::IsEnableRename(hatId));
    ASSERT_NE(controller->Root(), nullptr);
    // The start's save and requests show the loading overlay, which takes every tap while it is up.
    for (int i = 0; i < 600 && engine::GameObject::Find("NowLoadingPanel(Clone)"); ++i) {
        Frame(1.0f / 30.0f);
    }
    ASSERT_EQ(engine::GameObject::Find("NowLoadingPanel(Clone)"), nullptr);

    controller->ItemRenameInputOpen(hat);
    NameInputPanel* dialog = controller->Root()->FindPanel<NameInputPanel>();
    ASSERT_NE(dialog, nullptr);
    engine::GameObject& object = dialog->GetGameObject();
    EXPECT_FALSE(object.FindChild("Footer/Cancel")->ActiveSelf()) << "the rename ends only with a name";
    auto* field = object.FindChild("InputField")->GetComponent<engine::UIInput>();
    EXPECT_EQ(field->DefaultText(), "Old Hat");
    engine::GameObject* decision = object.FindChild("Footer/Decision");

    ASSERT_TRUE(field->Type("Hat;"));
    ASSERT_TRUE(testing::UiHelper::TapObject(*decision));
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), SystemTextExt::Text(SystemText::NameInputErrorSymbol));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Back));
    EXPECT_FALSE(dialog->IsClosed());
    EXPECT_FALSE(User::RenameItem()) << "nothing renamed yet";

    ASSERT_TRUE(field->Type(" Lucky Hat "));
    ASSERT_TRUE(testing::UiHelper::TapObject(*decision));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_TRUE(dialog->IsClosed());
    ASSERT_TRUE(User::RenameItem());
    ASSERT_EQ(User::RenameItem()->size(), 1u);
    EXPECT_EQ(User::RenameItem()->front()->ItemId(), hatId);
    EXPECT_EQ(User::RenameItem()->front()->Name(), "Lucky Hat");
    EXPECT_FALSE(User::IsEnableRename(hatId));
    Frame(0.1f);
    controller->ItemRenameInputOpen(hat);
    EXPECT_EQ(controller->Root()->FindPanel<NameInputPanel>(), nullptr) << "a renamed item is not renamed again";
    User::ResetClassState();
}

TEST_F(PlayerFlows, ArenaErrorsEndInTheTitleAlert)
{
    EXPECT_EQ(AreaController::pvpLimitedEventId(), 0u) << "no PvP event is held";
    controller->pvpStartWin(); // no arena client: refused
    AlertPanel* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), SystemTextExt::GetText(SystemText::EndPvPgoTitle).value_or(""))
        << "the arena's event is over";
}

} // namespace
} // namespace kingdom::area_controller_panels_test
