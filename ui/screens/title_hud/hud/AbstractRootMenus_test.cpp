// Tests of the menus built from menu data: entries by year, group and master rows; the menu panels' cells and the nested pause; the info menu's marks.
#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/UiComponents.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/hud/InfoMenuPanel.h"
#include "ui/screens/title_hud/hud/MenuCell.h"
#include "ui/screens/title_hud/hud/MenuPanel.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::abstract_root_menus_test {
namespace {

using Kind = AbstractRoot::MenuKind;

// Checks the menus at two levels: as plain entry lists from the root's MenuEntries, and as opened
// panels with their cells and pause. Each test starts from an empty kingdom whose one added
// citizen is the player, then changes the date, the player's group or the master rows and asks for
// the entries again. Shown turns a list into short strings so that label, visibility and enabled
// state are compared in one step. Entries are often addressed by index, so hidden ones count
// towards the position.
class MenusTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterUiComponents();
        testing::StartEmptyKingdom(7);
        player = testing::AddKingdomCitizen("Pia", 20, ProfileData::SexCode::Female);
        // Makes the new citizen the player, so that the group set on her later decides what the
        // menus offer.
        HumanData::SetPlayerId(player->ManId());
    }
    static void SetYear(int32_t year)
    {
        // Only the year varies between calls; month, hour and the rest stay fixed, so a difference
        // in the entries comes from the year alone.
        WorldData::SaveData()->Today()->Set(GameDate(year, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    // The entries as "label" with "-" when hidden and "x" when disabled.
    std::vector<std::string> Shown(Kind kind)
    {
        std::vector<std::string> shown;
        for (const MenuPanel::MenuData& entry : root->MenuEntries(kind)) {
            // The hidden mark comes before the disabled one, so an entry that is both reads
            // "label-x". A comparison with label + "-" therefore also proves that the hidden entry
            // is enabled.
            shown.push_back(entry.Label() + (entry.ActiveFlag() ? "" : "-") + (entry.EnableFlag() ? "" : "x"));
        }
        return shown;
    }
    std::shared_ptr<HumanData> player;
};

TEST_F(MenusTest, ACupYearChangesTheTournamentEntriesAndHidesTheLeagueAndRankings)
{
    SetYear(193);
    // Guards the premise: if 193 were no cup year, the checks below would fail for a misleading
    // reason.
    ASSERT_TRUE(WorldData::SaveData()->Today()->IsDDCupYear());
    EXPECT_EQ(Shown(Kind::Board)[3], SystemTextExt::Text(SystemText::DDCupTournament));
    const std::vector<std::string> knights = Shown(Kind::Knights);
    // The size is asserted before the entries are indexed. It also shows that the hidden last
    // entry is kept in the list rather than left out.
    ASSERT_EQ(knights.size(), 5u);
    EXPECT_EQ(knights[2], SystemTextExt::Text(SystemText::DDCupTournament));
    EXPECT_EQ(knights[4], SystemTextExt::Text(SystemText::KnightsChooseTournament) + "-");
    EXPECT_EQ(Shown(Kind::Strikers)[2], SystemTextExt::Text(SystemText::StrikersLeague) + "-");
    const std::vector<std::string> gunners = Shown(Kind::Gunners);
    EXPECT_EQ(gunners[2], SystemTextExt::Text(SystemText::GunnerExploreRanking) + "-");
    EXPECT_EQ(gunners[3], SystemTextExt::Text(SystemText::GunnerApplicantRanking) + "-");

    // The next year is no cup year. MenuEntries is asked again for each check, so the same root
    // now has to give the ordinary tournament names and unhide the league.
    SetYear(194);
    EXPECT_EQ(Shown(Kind::Board)[3], SystemTextExt::Text(SystemText::KnightsChivalricTournament));
    EXPECT_EQ(Shown(Kind::Knights)[2], SystemTextExt::Text(SystemText::KnightsChivalricTournament));
    EXPECT_EQ(Shown(Kind::Knights)[4], SystemTextExt::Text(SystemText::KnightsChooseTournament));
    EXPECT_EQ(Shown(Kind::Strikers)[2], SystemTextExt::Text(SystemText::StrikersLeague));
}

TEST_F(MenusTest, ResignationIsOfferedOnlyToTheGroupsMembers)
{
    const std::string resign = SystemTextExt::Text(SystemText::Resignation);
    // Not a knight: four shown entries, the resignation hidden.
    std::vector<std::string> knights = Shown(Kind::Knights);
    // A hidden entry ends in "-", so counting the strings with another last character counts the
    // shown ones.
    EXPECT_EQ(std::count_if(knights.begin(), knights.end(), [](const std::string& s) { return s.back() != '-'; }), 4);
    EXPECT_EQ(knights[3], resign + "-");
    player->SetCompany(HumanData::Group::Knight);
    EXPECT_EQ(Shown(Kind::Knights)[3], resign);
    // Being a knight gives no right to resign from the gunners: the entry depends on the group of
    // the menu, not on having a group at all.
    EXPECT_EQ(Shown(Kind::Gunners)[4], resign + "-");
    player->SetCompany(HumanData::Group::Farmer);
    EXPECT_EQ(Shown(Kind::Farmers)[2], resign);
}

TEST_F(MenusTest, TheEquipmentMenuFollowsItsMasterItems)
{
    // Neither item: six entries, recycle and the third trade shop hidden.
    std::vector<std::string> equipment = Shown(Kind::Equipment);
    ASSERT_EQ(equipment.size(), 6u);
    EXPECT_EQ(equipment[3], SystemTextExt::Text(SystemText::WeaponRecycle) + "-");
    EXPECT_EQ(equipment[4], SystemTextExt::Text(SystemText::TradeShop3) + "-");
    testing::AddBagItemRow(4810, {});
    // The row for 3201 exists but its effect_value2 is 0, which is not enough for the training
    // entry. That entry is left out altogether, unlike recycle, which is listed as hidden while
    // its item is lacking.
    testing::AddBagItemRow(3201, {{"effect_value2", "0"}});
    equipment = Shown(Kind::Equipment);
    ASSERT_EQ(equipment.size(), 6u) << "no training without effectValue2";
    EXPECT_EQ(equipment[3], SystemTextExt::Text(SystemText::WeaponRecycle));
    // A second record under the id 3201, now with effect_value2 of 2. The training entry appears
    // at index 3 and the list grows from six to seven, so the positions after it move by one.
    Master::AddItemRecord(*MasterItem::FromJson({{"item_id", "3201"}, {"attribute", "Bag"}, {"effect_value2", "2"}}));
    equipment = Shown(Kind::Equipment);
    ASSERT_EQ(equipment.size(), 7u);
    EXPECT_EQ(equipment[3], SystemTextExt::Text(SystemText::SkillTrainingTitle));
}

TEST_F(MenusTest, TheAmberTradeShopOpensNothingWithoutItsGacha)
{
    const std::vector<MenuPanel::MenuData> shop = root->MenuEntries(Kind::Shop);
    ASSERT_EQ(shop.size(), 8u);
    ASSERT_EQ(shop[3].Label(), SystemTextExt::Text(SystemText::TradeShop1));
    // The entry does have a callback; it is the call that yields null and leaves no panel on the
    // root. A missing callback would be a different case.
    ASSERT_TRUE(shop[3].Callback());
    EXPECT_EQ(shop[3].Callback()(), nullptr);
    EXPECT_EQ(root->PanelCount(), 0);
}

TEST_F(MenusTest, TheShareCodeInputOffersMembershipToAPlayerWhoIsNoMember)
{
    const std::string label = SystemTextExt::Text(SystemText::MigrantPasswordInput);
    // The entry is searched by its label, so its position in the character menu may change. A
    // match returns from the test, and the failure at the end is reached when no label matched.
    for (const MenuPanel::MenuData& entry : root->MenuEntries(Kind::Character)) {
        if (entry.Label() != label) {
            continue;
        }
        ASSERT_TRUE(entry.Callback());
        engine::GameObject* opened = entry.Callback()();
        ASSERT_NE(opened, nullptr);
        PremiumPanel* panel = opened->GetComponent<PremiumPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isInduction());
        panel->Close();
        return;
    }
    ADD_FAILURE() << "no share-code input entry";
}

TEST_F(MenusTest, AMenuPanelShowsHiddenAndDisabledCellsAndRunsTheEntry)
{
    int opened = 0;
    engine::GameObject* object = root->AddPanel("MenuPanel", true);
    ASSERT_NE(object, nullptr);
    auto* menu = object->GetComponent<MenuPanel>();
    // The two flags after the callback are shown and enabled: "Hidden" has false, true and
    // "Disabled" has true, false. The first callback returns null, so running it counts the press
    // without opening a screen. The last label is the one that selects another kind of cell.
    menu->Initialize("Title", {MenuPanel::MenuData("Open", [&]() -> engine::GameObject* { ++opened; return nullptr; }),
                               MenuPanel::MenuData("Hidden", nullptr, false, true),
                               MenuPanel::MenuData("Disabled", nullptr, true, false),
                               MenuPanel::MenuData(SystemTextExt::Text(SystemText::InteriorMode), nullptr)});
    Frames(1);
    // The hidden entry has a node too, so the node index equals the entry index.
    ASSERT_EQ(menu->Nodes().size(), 4u);
    engine::GameObject* open = menu->Nodes()[0].Get();
    EXPECT_EQ(open->GetComponent<MenuCell>()->ButtonLabel()->Text(), "Open");
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(menu->Nodes()[1]->ActiveSelf()) << "made but hidden";
    EXPECT_TRUE(menu->Nodes()[2]->ActiveSelf());
    EXPECT_FALSE(menu->Nodes()[2]->GetComponent<engine::UIButton>()->IsEnabled());
    EXPECT_EQ(menu->Nodes()[3]->GetComponent<MenuCell>(), nullptr) << "the interior-mode button";
    EXPECT_TRUE(testing::UiHelper::TapObject(*open));
    EXPECT_EQ(opened, 1);
}

TEST_F(MenusTest, TheBoardMenusOpenTheGossipInstitutionSchoolAndParliamentScreens)
{
    // Each entry by its label and the screen component it opens.
    const auto opens = [this](Kind kind, const std::string& label, std::string_view type) {
        // Finds the entry by label, runs it, checks the component by its type name and closes it.
        // The ASSERT macros return from the lambda alone, so one failing entry does not stop the
        // checks that follow.
        for (const MenuPanel::MenuData& entry : root->MenuEntries(kind)) {
            if (entry.Label() != label) {
                continue;
            }
            ASSERT_TRUE(entry.Callback()) << label;
            engine::GameObject* opened = entry.Callback()();
            ASSERT_NE(opened, nullptr) << label;
            engine::Component* screen = opened->GetComponentByTypeName(type);
            ASSERT_NE(screen, nullptr) << label << " opens " << type;
            // GetComponentByTypeName gives a plain component; the cast is needed to reach Close.
            auto* panel = dynamic_cast<AbstractPanel*>(screen);
            ASSERT_NE(panel, nullptr);
            // Each screen is closed and given a frame before the next one opens, so that the pause
            // check at the end sees whether a hold was left behind.
            panel->Close();
            Frames(1);
            return;
        }
        ADD_FAILURE() << "no entry " << label;
    };
    const auto text = [](SystemText id) { return SystemTextExt::Text(id); };
    opens(Kind::Board, text(SystemText::ParliamentaryBoard), "ParliamentaryPanel");
    opens(Kind::Gossip, text(SystemText::Hero), "GossipHeroPanel");
    opens(Kind::Gossip, text(SystemText::VoskChild), "GossipMemberListPanel");
    opens(Kind::Gossip, text(SystemText::TitleFishMaster), "GossipMemberListPanel");
    opens(Kind::Knights, text(SystemText::KnightsMemberList), "GroupMemberListPanel");
    opens(Kind::Gunners, text(SystemText::EventList), "GroupEventListPanel");
    opens(Kind::School, text(SystemText::StudentList), "GroupMemberListPanel");
    opens(Kind::School, text(SystemText::TeacherList), "SchoolTeacherListPanel");
    opens(Kind::School, text(SystemText::SchoolLessonList), "SchoolLessonListPanel");
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "every screen released what it held";
}

TEST_F(MenusTest, TheNamedMenusAndTheirTitles)
{
    // The kind of menu is part of the object's name, which tells apart menus that share the one
    // MenuPanel template.
    engine::GameObject* board = root->AddBoardMenuPanel();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Name(), "MenuPanel(Board)");
    EXPECT_EQ(root->AddGossipMenuPanel()->Name(), "MenuPanel(Gossip)");
    EXPECT_EQ(root->AddCharacterMenuPanel()->Name(), "MenuPanel(Character)");
}

// The info menu holds the pause; the board menu opened from it does not release it.
TEST_F(MenusTest, TheOutermostMenuHoldsThePause)
{
    engine::GameObject* info = root->AddInfoMenuPanel();
    ASSERT_NE(info, nullptr);
    auto* infoMenu = info->GetComponent<InfoMenuPanel>();
    EXPECT_TRUE(infoMenu->IsMenuPauseStart());
    EXPECT_TRUE(WorldData::IsMenu());
    // The board menu opens while the info menu already holds the pause, so it must not count
    // itself as the one that started it.
    infoMenu->BoardMenuOpenButtonClick();
    Frames(1);
    auto menus = root->FindPanels<MenuPanel>();
    // FindPanels finds one MenuPanel, the board menu; the info menu is still open but is of
    // another type.
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_FALSE(menus[0]->IsMenuPauseStart());
    menus[0]->Close();
    // Frames pass after the close, so a release that came late would show up in the check below.
    Frames(2);
    EXPECT_TRUE(WorldData::IsMenu()) << "still paused by the info menu";
    infoMenu->Close();
    Frames(2);
    EXPECT_FALSE(WorldData::IsMenu());
}

TEST_F(MenusTest, TheInfoMenuHidesThePanelCheckFromOrdinaryAccounts)
{
    engine::GameObject* info = root->AddInfoMenuPanel();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(InfoMenuPanel::isActiveCheckBrokenPanelButton());
    EXPECT_FALSE(info->FindChild("CheckBrokenPanelButton")->ActiveSelf());
    // The handler is called directly, past the hidden button, to show that it has a refusal of its
    // own.
    info->GetComponent<InfoMenuPanel>()->CheckBrokenPanelButtonClick();
    Frames(2);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "the check does not run";
}

TEST_F(MenusTest, ThePanelCheckCountsEveryTemplateAndNamesTheBrokenOnes)
{
    const InfoMenuPanel::BrokenPanelReport report = InfoMenuPanel::CheckPanelTemplates();
    // Without this lower bound, a check that visited no template would also report zero broken
    // ones and pass.
    EXPECT_GT(report.total, 10);
    EXPECT_EQ(report.broken, 0) << report.names;
    // The fields are total, broken and names: {3, 1, "A"} gives one broken panel out of three,
    // with the names on a line of their own.
    EXPECT_EQ(InfoMenuPanel::BrokenPanelMessage({3, 1, "A"}), "3個のパネルのうち1個のパネルが壊れていました\nA");
}

} // namespace
} // namespace kingdom::abstract_root_menus_test
