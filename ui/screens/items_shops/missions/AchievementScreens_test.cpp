// Tests of the achievement screens: the list's rows of four by tab, the medal drawer by completion and its cancelled loads, the details area, and the announcement with the review request after a marriage.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/AchievementAnswers.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/AppSettings.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterGuide.h"
#include "platform/codec/Json.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UITexture.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "testing/UiUtilityTestAccess.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/AchievementGetPanel.h"
#include "ui/screens/items_shops/missions/AchievementInfoDrawer.h"
#include "ui/screens/items_shops/missions/AchievementListCell.h"
#include "ui/screens/items_shops/missions/AchievementListPanel.h"
#include "ui/screens/life_town/guides/GuidePanel.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::achievement_screens_test {
namespace {

namespace fs = std::filesystem;
using Kind = AchievementData::Kind;

// Nine status medals, two battle medals and kinds that only announce or only guide.
constexpr const char* kDefinitions = R"({
  "Knight":       {"view": "1", "index": "1", "sort_type": "Status", "title": "Knight", "description": "Join the knights.", "message": "You are a knight.", "icon": "medal_knight"},
  "Farmer":       {"view": "1", "index": "2", "sort_type": "Status", "title": "Farmer", "description": "Join the farmers.", "message": "You are a farmer.", "icon": "medal_farmer"},
  "Gunner":       {"view": "1", "index": "3", "sort_type": "Status", "icon": "medal_gunner"},
  "Striker":      {"view": "1", "index": "4", "sort_type": "Status", "icon": "medal_striker"},
  "Priest":       {"view": "1", "index": "5", "sort_type": "Status", "icon": "medal_priest"},
  "Royal":        {"view": "1", "index": "6", "sort_type": "Status", "icon": "medal_royal"},
  "Monarch":      {"view": "1", "index": "7", "sort_type": "Status", "icon": "medal_monarch"},
  "Chairman":     {"view": "1", "index": "8", "sort_type": "Status", "icon": "medal_chairman"},
  "People":       {"view": "1", "index": "9", "sort_type": "Status", "icon": "medal_people"},
  "FirstWin":     {"view": "1", "index": "10", "sort_type": "Battle", "icon": "medal_firstwin"},
  "BattleMaster": {"view": "1", "index": "11", "sort_type": "Battle", "icon": "medal_battlemaster"},
  "Marriage":     {"view": "1", "index": "12", "sort_type": "Friends", "title": "Wedding", "icon": "medal_marriage"},
  "Rich":         {"guide": "40"},
  "Talk":         {"title": "Hidden"}
})";

// Drives the achievement panels through the real root with a small, fixed set of definitions.
// SetUp builds a temporary resource folder, points the resource root at it, makes a small kingdom
// with a fresh achievement record and diverts medal loads into requests. Since no medal arrives
// until a test calls finish on its request, the tests decide when, and in which order, loads
// complete. OpenList and CellOf give access to the panel and its row objects, and TearDown puts
// the shared state back for later tests.
class AchievementScreensTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Process id and test name make the folder unique, so tests running in parallel don't
        // overwrite each other's definitions.
        folder = fs::temp_directory_path() /
                 ("achievement_screens_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "Text");
        // Read before SetRoot below, which replaces the root that the prefabs and the system text
        // are taken from.
        const fs::path shipped = engine::Resources::Root();
        // The prefabs are linked rather than copied. The target has to be absolute, as a relative
        // one would be resolved from the temporary folder.
        fs::create_directory_symlink(fs::absolute(shipped / "Prefab"), folder / "Prefab");
        // Text is a real folder instead of a link, so the definitions written next can lie beside
        // the copied system text without touching the shipped files.
        fs::copy_file(shipped / "Text" / "SystemText_en.txt", folder / "Text" / "SystemText_en.txt");
        std::ofstream(folder / "Text" / "AchievementData_en.txt") << kDefinitions;
        engine::Resources::SetRoot(folder.string());
        // Both caches are dropped after the root has changed, so texts and definitions read from
        // here on come from the temporary folder.
        SystemTextExt::ClearCache();
        AchievementData::RefreshJson();
        testing::MakeSmallKingdom(18145);
        // Achievements count from the kingdom's first day on.
        WorldData::SaveData()->Today()->Set(GameDate(192, 3, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        Master::Initialize();
        // A new record for each test, made after the definitions were refreshed, so no completed
        // medal carries over from another test.
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        // From here on a medal load waits in requests until a test answers it.
        UiUtilityTestAccess::Capture(requests);
        engine::UrlOpener::Reset();
    }
    void TearDown() override
    {
        // The capture writes into the fixture's own vector, so it is released before anything else
        // is torn down and before that vector dies.
        UiUtilityTestAccess::Release();
        Master::Initialize();
        UiFixture::TearDown();
        AchievementData::RefreshJson();
        engine::Resources::SetRoot("");
        SystemTextExt::ClearCache();
        std::error_code ignored;
        // Removes the link to the prefabs, not the prefabs: remove_all doesn't follow symbolic
        // links. The error_code overload keeps a failed removal from throwing.
        fs::remove_all(folder, ignored);
    }

    static AchievementData& Record() { return *WorldData::Achievement(); }
    // A label that wasn't found reads differently from one with an empty text, so a comparison
    // with "" can't pass by accident.
    static std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string Row(const std::vector<Kind>& kinds)
    {
        std::string s;
        for (Kind kind : kinds) {
            // Each name is followed by a space, the last one too, which is why the expected
            // strings end in one, as in "People ".
            s += std::string(EnumUtility::GetName(kind)) + " ";
        }
        return s;
    }
    static std::vector<size_t> RowSizes(const AchievementListPanel& panel)
    {
        std::vector<size_t> sizes;
        for (const auto& row : panel.Rows()) {
            sizes.push_back(row.data.size());
        }
        return sizes;
    }
    // The row objects the grid shows, by the row they show.
    static AchievementListCell* CellOf(AchievementListPanel& panel, int row)
    {
        LightweightGrid* grid = panel.Grid();
        if (!grid) {
            return nullptr;
        }
        for (const auto& info : grid->List()) {
            engine::GameObject* o = info.Obj.Get();
            // Row objects are reused, so a cell is picked by the row number it stands for now, and
            // inactive objects are passed over.
            if (o && info.Number == row && o->ActiveSelf()) {
                return o->GetComponent<AchievementListCell>();
            }
        }
        return nullptr;
    }
    // Answers every waiting medal load with a texture.
    void AnswerAll()
    {
        // The waiting loads are moved out before they are answered, so a load started by an answer
        // lands in requests without disturbing this loop. The clear gives the moved-from vector a
        // definite empty state.
        std::vector<UiUtilityTestAccess::Request> waiting = std::move(requests);
        requests.clear();
        for (auto& r : waiting) {
            r.finish(std::make_shared<engine::Texture2D>(4, 4));
        }
    }
    AchievementListPanel* OpenList()
    {
        engine::GameObject* object = root->AddAchievementListPanel();
        AchievementListPanel* panel = object ? object->GetComponent<AchievementListPanel>() : nullptr;
        // Gives the grid a few frames to put its row objects in place before a test looks for
        // cells.
        Frames(3);
        return panel;
    }

    fs::path folder;
    std::vector<UiUtilityTestAccess::Request> requests;
};

TEST_F(AchievementScreensTest, NineMedalsUnderATabMakeRowsOfFourFourAndOne)
{
    AchievementListPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::IsPauseWorld()) << "the list pauses the world";
    // Nine Status, two Battle and one Friends medal make twelve. Rich and Talk have no view text
    // and are left out.
    EXPECT_EQ(RowSizes(*panel), (std::vector<size_t>{4, 4, 4})) << "All: twelve medals with a view text";
    EXPECT_FALSE(panel->MicroWindowLabel()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(panel->MicroWindowLabel()), SystemTextExt::Text(SystemText::ListNoCell));
    EXPECT_FALSE(panel->IsDetailsShown());

    engine::UIPopupList* tabs = panel->FilterPullDown();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->Items().size(), 8u) << "All and the seven tabs";
    EXPECT_EQ(tabs->Items()[1], SystemTextExt::Text(SystemText::AchievementSortStatus));
    // The pull-down is set by its displayed text, so the tab is named through the same system text
    // that filled it.
    tabs->SetValue(SystemTextExt::Text(SystemText::AchievementSortStatus));
    Frames(3);
    // Nine medals split at 4 and 8, which leaves one for the third row: People, with index 9.
    EXPECT_EQ(RowSizes(*panel), (std::vector<size_t>{4, 4, 1}));
    EXPECT_EQ(Row(panel->Rows()[2].data), "People ");

    AchievementListCell* last = CellOf(*panel, 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Drawer(0)->Kind(), Kind::People);
    // Slot 0 holds People, so slots 1 to 3 are the ones that must have been emptied.
    for (int i = 1; i < AchievementListCell::LineIconNum; ++i) {
        EXPECT_FALSE(last->Drawer(i)->Icon()->Enabled()) << "slot " << i << " is empty";
    }
    testing::SoundProbe sounds;
    ASSERT_TRUE(testing::UiHelper::TapObject(last->Button(2)->GetGameObject()));
    // The cell plays its sound before the panel turns down the empty slot's None, so a sound
    // without details is the expected pair.
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
    EXPECT_FALSE(panel->IsDetailsShown()) << "an empty slot opens nothing";

    // Another tab starts again from its first medal.
    tabs->SetValue(SystemTextExt::Text(SystemText::AchievementSortBattle));
    Frames(3);
    EXPECT_EQ(RowSizes(*panel), (std::vector<size_t>{2}));
    AchievementListCell* first = CellOf(*panel, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Row(first->Kinds()), "FirstWin BattleMaster ");
    const AchievementListCell* second = CellOf(*panel, 1);
    // Either outcome is fine: the grid may have no active object for row 1, or keep one whose
    // kinds were emptied.
    EXPECT_TRUE(!second || second->Kinds().empty()) << "no second row is shown";

    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/AchievementListPanel(Clone)/Footer/CloseButton"));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(AchievementScreensTest, TheDetailsShowTheBlankMedalUntilCompletedThenTheOwnMedalAndMessage)
{
    AchievementListPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    AchievementListCell* first = CellOf(*panel, 0);
    ASSERT_NE(first, nullptr);
    // Forgets the loads made by the rows, so the count below covers the details area alone.
    requests.clear();

    ASSERT_TRUE(testing::UiHelper::TapObject(first->Button(0)->GetGameObject()));
    ASSERT_TRUE(panel->IsDetailsShown());
    AchievementInfoDrawer* details = panel->DetailsDrawer();
    EXPECT_EQ(details->Kind(), Kind::Knight);
    ASSERT_EQ(requests.size(), 1u);
    // Knight isn't completed yet, so the blank medal is requested although the definition names
    // medal_knight.
    EXPECT_EQ(requests[0].name, "medal_blank");
    EXPECT_EQ(requests[0].type, AssetBundleManager::FileType::EtcTexture);
    EXPECT_EQ(Text(details->TitleLabel()), SystemTextExt::Text(SystemText::AchievementNotComplete));
    EXPECT_EQ(Text(details->DescriptionLabel()), "Join the knights.");
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/AchievementListPanel(Clone)/Details/CloseButton"));
    EXPECT_FALSE(panel->IsDetailsShown());

    ASSERT_TRUE(Record().SetComplete(Kind::Knight));
    requests.clear();
    // Called directly instead of by a tap. The same drawer is filled again and must now follow the
    // completed state in all three parts.
    panel->SelectCell(Kind::Knight);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "medal_knight");
    EXPECT_EQ(Text(details->TitleLabel()), "Knight");
    EXPECT_EQ(Text(details->DescriptionLabel()), "You are a knight.");
    // The texture is delivered only now, so the checks after it show that an answered load really
    // reaches the medal.
    AnswerAll();
    EXPECT_TRUE(details->Icon()->Enabled());
    EXPECT_NE(details->Icon()->MainTexture(), nullptr);

    panel->SelectCell(Kind::None);
    EXPECT_EQ(details->Kind(), Kind::Knight) << "None changes nothing";
    panel->Close();
}

TEST_F(AchievementScreensTest, AReusedDrawerOrRowNeverShowsTheMedalOfItsFormerKind)
{
    ASSERT_TRUE(Record().SetComplete(Kind::Knight));
    AchievementListPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    AchievementListCell* cell = CellOf(*panel, 0);
    ASSERT_NE(cell, nullptr);

    // The row is refilled with another row's kinds before its medals arrive.
    requests.clear();
    // Four kinds start four loads, which stay unanswered.
    cell->Initialize(panel, {Kind::Knight, Kind::Farmer, Kind::Gunner, Kind::Striker});
    // Set aside so that they can be answered late, after the row has been given other kinds.
    std::vector<UiUtilityTestAccess::Request> stale = std::move(requests);
    requests.clear();
    // One kind for four slots: slot 0 cancels its old load by starting a new one, while slots 1 to
    // 3 are cancelled and hidden by the cell.
    cell->Initialize(panel, {Kind::FirstWin});
    // The old loads finish after the refill. Their cancel flags must keep the textures out of all
    // four slots, including slot 0, which is waiting for its own medal.
    for (auto& r : stale) {
        r.finish(std::make_shared<engine::Texture2D>(4, 4));
    }
    for (int i = 0; i < AchievementListCell::LineIconNum; ++i) {
        EXPECT_FALSE(cell->Drawer(i)->Icon()->Enabled()) << "slot " << i << " took a late medal";
        EXPECT_EQ(cell->Drawer(i)->Icon()->MainTexture(), nullptr) << "slot " << i;
    }
    // Just slot 0 asked for a medal after the refill, and FirstWin isn't completed, so it is the
    // blank one.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "medal_blank");
    AnswerAll();
    EXPECT_TRUE(cell->Drawer(0)->Icon()->Enabled()) << "the row's own medal still arrives";

    // A row with no kinds hides everything.
    cell->Initialize(panel, {});
    for (engine::GameObject* child : cell->GetGameObject().Children()) {
        EXPECT_FALSE(child->ActiveSelf());
    }
    panel->Close();
}

TEST_F(AchievementScreensTest, TheAnnouncementPausesPlaysItsSoundAndClosesOnce)
{
    ASSERT_TRUE(Record().SetComplete(Kind::Knight));
    // Created before the panel opens, so the announcement's sound can't be missed.
    testing::SoundProbe sounds;
    int closed = 0;
    engine::GameObject* object = root->AddAchievementGetPanel(Kind::Knight, [&closed] { ++closed; });
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<AchievementGetPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Kind(), Kind::Knight);
    // The announcement holds a mission pause, unlike the list, which pauses with the mode Etc.
    EXPECT_TRUE(WorldData::IsMission());
    EXPECT_EQ(Text(panel->Drawer()->TitleLabel()), "Knight");
    // The sound belongs to the panel's first frame; the two frames that follow show that it isn't
    // repeated.
    Frames(1);
    EXPECT_EQ(sounds.Count("se_missionclear"), 1u);
    Frames(2);
    EXPECT_EQ(sounds.Count("se_missionclear"), 1u) << "only on the first frame";

    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/AchievementGetPanel(Clone)/CloseButton"));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::IsMission());
    // Knight closes straight away; the question before closing belongs to the marriage medal.
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "no review request for other kinds";
}

TEST_F(AchievementScreensTest, TheMarriageMedalAsksForAReviewAndEitherAnswerClosesOnce)
{
    AppSettings::Reset();
    // Both answers run through the same steps, as each must close the panel and run the callback
    // exactly once.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        engine::UrlOpener::Reset();
        int closed = 0;
        engine::GameObject* object = root->AddAchievementGetPanel(Kind::Marriage, [&closed] { ++closed; });
        ASSERT_NE(object, nullptr);
        auto* panel = object->GetComponent<AchievementGetPanel>();
        Frames(1);
        // The first click opens the alert and leaves the panel standing; closing is left to the
        // alert's answer.
        panel->CloseButtonClick();
        EXPECT_FALSE(panel->IsClosed()) << "the question comes first";
        AlertPanel* alert = testing::UiHelper::TopAlert();
        ASSERT_NE(alert, nullptr);
        ASSERT_TRUE(testing::UiHelper::TapAlertButton(yes ? SystemText::Yes : SystemText::No));
        EXPECT_TRUE(panel->IsClosed());
        // A frame passes before counting, so a second closing that came late would show up as 2.
        Frames(1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
        EXPECT_FALSE(WorldData::IsMission());
        // Holds for yes as well: with the settings reset there is no address to open.
        EXPECT_EQ(engine::UrlOpener::OpenCount(), 0) << "no store address in this build's settings";
        Frames(1);
    }
}

TEST_F(AchievementScreensTest, OnlyAKindWithAViewTextIsAnnouncedWhileAGuideStillOpens)
{
    // Talk has a title but neither a view text nor a guide, so the opener returns null and no
    // panel is added.
    EXPECT_EQ(root->AddAchievementGetPanel(Kind::Talk, nullptr), nullptr);
    EXPECT_EQ(root->PanelCount(), 0) << "no view text: nothing opens";

    engine::JsonValue page = {{"id", "40"}, {"next_id", "0"}, {"message", "Money grows."}};
    // The record's id matches the "guide" entry of Rich, which has no view text; the guide has to
    // open regardless.
    Master::AddGuideRecord(*MasterGuide::FromJson(page));
    engine::GameObject* opened = root->AddAchievementGetPanel(Kind::Rich, nullptr);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened->GetComponent<GuidePanel>(), nullptr) << "the guide opens without an announcement";
    EXPECT_TRUE(root->FindPanels<AchievementGetPanel>().empty());
}

// While nobody plays the field (whole days passing, or the game alone), the headless player closes
// each announcement, and declines the review request of a marriage.
TEST_F(AchievementScreensTest, TheHeadlessPlayerClosesAnnouncementsAndDeclinesTheReview)
{
    // False means that nothing was waiting, which sets this apart from the true results below.
    EXPECT_FALSE(AchievementAnswers::Answer()) << "nothing to answer";
    engine::GameObject* object = root->AddAchievementGetPanel(Kind::Knight, nullptr);
    ASSERT_NE(object, nullptr);
    auto* knight = object->GetComponent<AchievementGetPanel>();
    EXPECT_TRUE(AchievementAnswers::Answer());
    EXPECT_TRUE(knight->IsClosed());
    Frames(1);

    engine::UrlOpener::Reset();
    object = root->AddAchievementGetPanel(Kind::Marriage, nullptr);
    ASSERT_NE(object, nullptr);
    auto* marriage = object->GetComponent<AchievementGetPanel>();
    // A marriage takes two answers: the first clicks the announcement's close button, which raises
    // the review request and leaves the panel open.
    EXPECT_TRUE(AchievementAnswers::Answer());
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr) << "the review request";
    EXPECT_FALSE(marriage->IsClosed());
    // The second answer declines the request, and that is what closes the panel.
    EXPECT_TRUE(AchievementAnswers::Answer());
    EXPECT_TRUE(marriage->IsClosed());
    Frames(1);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(engine::UrlOpener::OpenCount(), 0) << "declined: the store page stays closed";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::achievement_screens_test
