// Tests of the gunner ranking: shared ranks by this year's explore points, the help button and its alert for applicants only, the empty list's text, the menu and desk openers and the ranking pause.
#include "ui/screens/battle_events/events/GunnerRankingPanel.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/EarnedPoints.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/MenuPanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::gunner_ranking_panel_test {
namespace {

using Mode = GunnerRankingPanel::Mode;

// Exercises the gunner ranking through the root's openers, in a small kingdom built anew for each
// test. Gunner adds a citizen with chosen points, Open creates the panel by mode, and Row reads a
// cell back from the scroll table. The tests put citizens into the corps or its candidate list
// before opening, because the panel takes its list once, in Initialize. They then compare rows,
// texts, sounds and the world pause with what was put in.
class GunnerRankingPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(17149);
    }
    std::shared_ptr<HumanData> Gunner(const std::string& name, int32_t points)
    {
        auto man = testing::AddKingdomCitizen(name, 30, ProfileData::SexCode::Male);
        // The first figure is this year's points and the second the total, kept 1000 higher. A row
        // that showed the total by mistake would read 1,120 instead of 120.
        HumanDataTestAccess::explorePoint(*man) = EarnedPoints(points, points + 1000);
        return man;
    }
    GunnerRankingPanel* Open(Mode mode)
    {
        engine::GameObject* object = root->AddGunnerRankingPanel(mode);
        return object ? object->GetComponent<GunnerRankingPanel>() : nullptr;
    }
    static GunnerRankingCell* Row(GunnerRankingPanel& panel, int index)
    {
        const auto rows = panel.ScrollViewTable()->Children();
        // The hidden template is the table's first child, so row 0 is child 1. An index past the
        // last row gives null instead of reading beyond the list.
        const auto at = static_cast<size_t>(index) + 1; // after the row template
        return at < rows.size() ? rows[at]->GetComponent<GunnerRankingCell>() : nullptr;
    }
};

TEST_F(GunnerRankingPanelTest, MembersAreRankedByThisYearsExplorePointsWithSharedRanks)
{
    CompanyGunner* gunners = WorldData::Companys()->Gunners.get();
    auto low = Gunner("Low", 120);
    auto a = Gunner("Ace", 300);
    auto b = Gunner("Bo", 300);
    for (const auto& man : {low, a, b}) {
        // A negative result counts as a refusal, and the test stops there since the expected row
        // count would no longer hold.
        ASSERT_GE(gunners->AddMember(man), 0);
    }
    GunnerRankingPanel* panel = Open(Mode::Explore);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CellCount(), 3);
    const std::vector<std::string> ranks{Row(*panel, 0)->RankLabel()->Text(), Row(*panel, 1)->RankLabel()->Text(),
                                         Row(*panel, 2)->RankLabel()->Text()};
    EXPECT_EQ(ranks, (std::vector<std::string>{"1", "1", "3"}));
    // Low joined first and still stands last, which shows that points and not the order of joining
    // decide the place. The two citizens with 300 points are not told apart, because nothing here
    // fixes their order.
    EXPECT_EQ(Row(*panel, 2)->Data(), low.get());
    EXPECT_EQ(Row(*panel, 2)->PointLabel()->Text(), "120 points");
    // The cell falls back to an empty text and this check to a question mark, so a citizen without
    // a name would fail the comparison.
    EXPECT_EQ(Row(*panel, 0)->NameLabel()->Text(), Row(*panel, 0)->Data()->AutoNameLong().value_or("?"));
    EXPECT_FALSE(panel->HelpButton()->GetGameObject().ActiveSelf()) << "the members' view has no help";
    EXPECT_FALSE(panel->NoCellLabel()->GetGameObject().ActiveSelf());
}

// A tapped row opens its citizen's profile over the ranking, which stays open below it.
TEST_F(GunnerRankingPanelTest, ATappedRowOpensThatCitizensProfile)
{
    CompanyGunner* gunners = WorldData::Companys()->Gunners.get();
    auto first = Gunner("Ace", 300);
    auto second = Gunner("Bo", 120);
    for (const auto& man : {first, second}) {
        ASSERT_GE(gunners->AddMember(man), 0);
    }
    GunnerRankingPanel* panel = Open(Mode::Explore);
    ASSERT_NE(panel, nullptr);
    // Row 1 is the second row. Tapping it rather than the first shows that each cell passes on its
    // own citizen.
    GunnerRankingCell* row = Row(*panel, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Data(), second.get());
    testing::SoundProbe sounds;
    ASSERT_TRUE(testing::UiHelper::TapObject(row->GetGameObject()));
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
    ProfilePanel* profile = root->FindPanel<ProfilePanel>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Data(), second.get());
    EXPECT_EQ(panel->ChildPanel(), &profile->GetGameObject()) << "the profile is the ranking's child";
    EXPECT_FALSE(panel->IsClosed());
}

TEST_F(GunnerRankingPanelTest, ApplicantsGetTheHelpButtonAndItsAlert)
{
    CompanyGunner* gunners = WorldData::Companys()->Gunners.get();
    // The date is set before the candidate is added. The desk test below passes 5 where this one
    // passes 0, and so lies outside the application period.
    WorldData::SaveData()->Today()->Set(GameDate(194, 0, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    auto applicant = Gunner("App", 50);
    applicant->SetCompany(HumanData::Group::People);
    ASSERT_GE(gunners->AddCandidate(applicant, false), 0);
    GunnerRankingPanel* panel = Open(Mode::Applicant);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CellCount(), 1);
    EXPECT_EQ(Row(*panel, 0)->Data(), applicant.get());
    ASSERT_TRUE(panel->HelpButton()->GetGameObject().ActiveSelf());

    testing::SoundProbe sounds;
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/GunnerRankingPanel(Clone)/HelpButton"));
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), SystemTextExt::Text(SystemText::GunnerRankingHelpMessage));
    EXPECT_EQ(alert->ButtonCount(), 1);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    // One frame is run after the tap before the alert is looked for again, so that its closing can
    // take effect.
    Frames(1);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_FALSE(panel->IsClosed()) << "the help closes alone";
}

TEST_F(GunnerRankingPanelTest, ACorpsWithoutMembersShowsTheNoRowText)
{
    testing::SoundProbe sounds;
    for (Mode mode : {Mode::Explore, Mode::Applicant}) {
        // The probe keeps counting across both passes, so each pass compares with its own starting
        // count: 0 to 1 for the first panel, then 1 to 2.
        const size_t opened = sounds.Count("se_winopen");
        GunnerRankingPanel* panel = Open(mode);
        ASSERT_NE(panel, nullptr);
        // The opening sound is played by Start and not by Initialize, so a frame is run before it
        // is counted.
        Frames(1);
        EXPECT_EQ(sounds.Count("se_winopen"), opened + 1);
        EXPECT_EQ(panel->CellCount(), 0);
        ASSERT_TRUE(panel->NoCellLabel()->GetGameObject().ActiveSelf());
        EXPECT_EQ(panel->NoCellLabel()->Text(), SystemTextExt::Text(SystemText::RankingNoCell));
        EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Ranking));
        panel->Close();
        // The second call must end at the panel's isClosed check. The pause and the panel count
        // below are tested only after both calls.
        panel->Close();
        EXPECT_FALSE(WorldData::IsPauseWorld());
        EXPECT_EQ(root->PanelCount(), 0);
    }
}

TEST_F(GunnerRankingPanelTest, TheGunnersMenuAndTheDeskOpenTheRankings)
{
    WorldData::SaveData()->Today()->Set(GameDate(194, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    struct Case {
        SystemText entry;
        bool help;
    };
    // Each entry is paired with the expected state of the help button, the visible difference
    // between the members' and the applicants' view.
    for (const Case& c : {Case{SystemText::GunnerExploreRanking, false}, Case{SystemText::GunnerApplicantRanking, true}}) {
        const std::vector<MenuPanel::MenuData> entries = root->MenuEntries(AbstractRoot::MenuKind::Gunners);
        // The entry is found by its label, so the test does not depend on the order of the menu.
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const MenuPanel::MenuData& e) {
            return e.Label() == SystemTextExt::Text(c.entry);
        });
        ASSERT_NE(entry, entries.end());
        ASSERT_TRUE(entry->ActiveFlag());
        ASSERT_TRUE(entry->Callback());
        // The first pair of parentheses fetches the stored function and the second runs it, which
        // opens the panel and returns its object.
        engine::GameObject* opened = entry->Callback()();
        ASSERT_NE(opened, nullptr) << SystemTextExt::Text(c.entry);
        GunnerRankingPanel* panel = opened->GetComponent<GunnerRankingPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->HelpButton()->GetGameObject().ActiveSelf(), c.help);
        EXPECT_EQ(panel->CommonParts()->FindChildByName("TitleLabel")->GetComponent<engine::UILabel>()->Text(),
                  SystemTextExt::Text(c.entry));
        // Closed before the next pass, so that the desk's panel is the only ranking left for the
        // count of one at the end.
        panel->Close();
    }
    // Out of the application period the gunners' desk shows the applicants' ranking.
    EXPECT_EQ(root->AddGunnerReceiptPanel(), nullptr);
    // The desk call returned null although it opened a ranking, so the panel has to be looked up
    // through the root.
    auto panels = root->FindPanels<GunnerRankingPanel>();
    ASSERT_EQ(panels.size(), 1u);
    // The help button is active only in applicant mode, so this tells which of the two rankings
    // the desk opened.
    EXPECT_TRUE(panels.front()->HelpButton()->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace kingdom::gunner_ranking_panel_test
