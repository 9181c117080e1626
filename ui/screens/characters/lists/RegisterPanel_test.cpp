// Tests of the register: the name's input limit per language, the name and home searches, the result pages and the go button for premium and other players.
#include "ui/screens/characters/lists/RegisterPanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIPopupList.h"
#include "server/features/PremiumData.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/family/FamilyTreeProfilePanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::register_panel_test {
namespace {

using Sex = ProfileData::SexCode;

// Drives the register through the real panels: each test opens the search panel or a result list
// on the root, lets frames run, and reads the rows, buttons and top panel. SetUp builds a small
// kingdom with two visible women and a hidden one, so the expected counts and names rest on these
// people. Language, device clock and premium state are shared by the whole process, so TearDown
// puts them back after the tests that change them. Helpers that open a panel return null when the
// expected one did not appear, and the tests assert on that before going on.
class RegisterPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        PremiumData::ResetClassState();
        // English is the starting point for every test: both the input limit and the matching of
        // case depend on the language.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        testing::MakeSmallKingdom(17602);
        joanna = testing::AddKingdomCitizen("Joanna", 30, Sex::Female);
        annie = testing::AddKingdomCitizen("Annie", 25, Sex::Female);
        hidden = testing::AddKingdomCitizen("Anneke", 40, Sex::Female);
        // Her name also contains "ann" when case is ignored, so a search that forgot the hidden
        // flag would show one row too many.
        hidden->SetIsHide(true);
    }
    void TearDown() override
    {
        // Undoes the Japanese setting and the fixed clock that single tests leave behind, before
        // the base fixture is torn down.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        engine::DeviceClock::UseSystem();
        PremiumData::ResetClassState();
        UiFixture::TearDown();
    }
    RegisterPanel* OpenRegister()
    {
        engine::GameObject* object = root->AddRegisterPanel();
        Frames(1);
        return object ? object->GetComponent<RegisterPanel>() : nullptr;
    }
    // Takes the result list from the top of the panel stack, since the click itself returns
    // nothing. Null means that the top panel is not a result list.
    RegisterListPanel* Search(RegisterPanel& panel)
    {
        panel.SearchButtonClick();
        Frames(1);
        engine::GameObject* top = testing::UiHelper::TopPanel();
        return top ? top->GetComponent<RegisterListPanel>() : nullptr;
    }
    // Opens the list directly with the given people, without a search, so a test decides exactly
    // who is in it and in what number.
    RegisterListPanel* OpenResults(const std::vector<std::shared_ptr<HumanData>>& humans)
    {
        engine::GameObject* object = root->AddRegisterListPanel(humans, std::string("Results"));
        Frames(1);
        return object ? object->GetComponent<RegisterListPanel>() : nullptr;
    }
    static std::vector<std::shared_ptr<HumanData>> Crowd(int count)
    {
        std::vector<std::shared_ptr<HumanData>> crowd;
        for (int i = 0; i < count; ++i) {
            // Even indexes are women and odd ones men, so an even count splits in half: 350 people
            // give 175 men. Ages run from 20 to 49 and then repeat.
            crowd.push_back(testing::AddKingdomCitizen("P" + std::to_string(i), static_cast<uint8_t>(20 + i % 30),
                                                       i % 2 ? Sex::Male : Sex::Female));
        }
        return crowd;
    }
    // A missing object or one without a UIButton counts as not enabled.
    static bool Enabled(engine::GameObject* button)
    {
        auto* b = button ? button->GetComponent<engine::UIButton>() : nullptr;
        return b && b->IsEnabled();
    }
    static std::vector<std::string> Names(const RegisterListPanel& list)
    {
        std::vector<std::string> names;
        for (int i = 0; i < list.CellCount(); ++i) {
            // Rows are read in the order shown; a citizen without a name appears as "?" so that
            // the list keeps its length.
            names.push_back(list.Cell(i)->Human()->Name().value_or("?"));
        }
        return names;
    }

    std::shared_ptr<HumanData> joanna, annie, hidden;
};

TEST_F(RegisterPanelTest, TheNameTakesTwelveCharactersInEnglishAndSixOtherwise)
{
    struct Case {
        Languages language;
        std::string typed;
        std::string kept;
    };
    // Thirteen letters lose the last one, exactly twelve stay whole, and seven kana are cut to
    // six. The kana take three bytes each in UTF-8, so the case also shows that characters are
    // counted, not bytes.
    for (const Case& c : {Case{Languages::English, "ABCDEFGHIJKLM", "ABCDEFGHIJKL"},
                          Case{Languages::English, "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
                          Case{Languages::Japanese, "あいうえおかき", "あいうえおか"}}) {
        // Set before the panel opens, so each case gets a panel opened under its own language.
        LanguageSettings::SetCurrentLanguage(c.language);
        RegisterPanel* panel = OpenRegister();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->InputField()->Type(c.typed));
        EXPECT_EQ(panel->InputField()->Value(), c.kept);
        panel->Close();
        Frames(2);
    }
}

TEST_F(RegisterPanelTest, TheNameSearchListsTheLivingVisibleAndMatchesCaseOnlyInEnglish)
{
    RegisterPanel* panel = OpenRegister();
    ASSERT_NE(panel, nullptr);
    // Only the Etc bit is tested, because the pause mode is a set of flags and others may be set
    // beside it.
    EXPECT_NE(WorldData::CurrentPauseMode() & WorldData::PauseMode::Etc, WorldData::PauseMode::None);
    // Nothing has been typed yet: an empty name lists everyone who may be shown.
    RegisterListPanel* all = Search(*panel);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->CellCount(), 3) << "Alan, Joanna and Annie; the hidden one left out";
    EXPECT_EQ(all->ResultText(), StringExt::FormatText(SystemTextExt::Text(SystemText::SearchResultFormat), {"3"}));
    all->Close();
    Frames(2);

    // In English the case is ignored: "ann" is found inside "Joanna" and at the start of "Annie".
    panel->InputField()->Type("ann");
    RegisterListPanel* found = Search(*panel);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Names(*found), (std::vector<std::string>{"Joanna", "Annie"}));
    found->Close();
    Frames(2);

    // The field still holds "ann". Now case counts, so "Annie" with its capital A drops out and
    // "Joanna" stays.
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    RegisterListPanel* exact = Search(*panel);
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(Names(*exact), (std::vector<std::string>{"Joanna"})) << "the text must appear as typed";
    exact->Close();
    Frames(2);
    panel->Close();
    Frames(1);
    // The pause must last as long as the search panel and end with it; closing the result lists
    // above did not close the panel.
    EXPECT_EQ(WorldData::CurrentPauseMode() & WorldData::PauseMode::Etc, WorldData::PauseMode::None);
}

TEST_F(RegisterPanelTest, TheLastHomeEntrySearchesTheWholeKingdom)
{
    RegisterPanel* panel = OpenRegister();
    ASSERT_NE(panel, nullptr);
    engine::UIPopupList* pullDown = panel->PullDown();
    ASSERT_EQ(pullDown->Items().size(), 9u);
    EXPECT_EQ(panel->CurrentCategory(), AreaData::HomeCategory::Unique);
    EXPECT_EQ(pullDown->Items().back(), SystemTextExt::Text(SystemText::HomeCategoryAll));
    // The search button is shared by both tabs; the active toggle decides which search it runs.
    panel->Tabs()->SetActiveToggle(RegisterPanel::tabHomeCategory);
    RegisterListPanel* unique = Search(*panel);
    ASSERT_NE(unique, nullptr);
    // Nobody here lives in a home of the first category, and the search still opens a list, with
    // no rows.
    EXPECT_EQ(unique->CellCount(), 0);
    unique->Close();
    Frames(2);

    // Picks the entry by its text, as the pull-down does; the last text maps to Unknown, which
    // stands for no restriction by home.
    pullDown->SetValue(pullDown->Items().back());
    EXPECT_EQ(panel->CurrentCategory(), AreaData::HomeCategory::Unknown);
    RegisterListPanel* everyone = Search(*panel);
    ASSERT_NE(everyone, nullptr);
    EXPECT_EQ(everyone->CellCount(), static_cast<int>(WorldData::GetHumans().size()));
}

TEST_F(RegisterPanelTest, PagesOfAHundredWithTheirButtonsAndAFilterChangeBackToTheFirst)
{
    struct Case {
        int count;
        int pageMax;
        int lastPageRows;
    };
    // The page number starts at 0, so PageMax is the index of the last page: 100 people fill page
    // 0 alone, and the 101st opens page 1 with a single row.
    for (const Case& c : {Case{100, 0, 100}, Case{101, 1, 1}}) {
        RegisterListPanel* list = OpenResults(Crowd(c.count));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->PageMax(), c.pageMax) << c.count;
        EXPECT_FALSE(Enabled(list->PrevPageButton()));
        EXPECT_EQ(Enabled(list->NextPageButton()), c.pageMax > 0);
        // Calls the handler directly, even when the button is disabled: with 100 people the page
        // must stay at 0 and keep its 100 rows.
        list->NextPageButtonClick();
        Frames(1);
        EXPECT_EQ(list->PageNow(), c.pageMax);
        EXPECT_EQ(list->CellCount(), c.lastPageRows) << c.count;
        EXPECT_EQ(Enabled(list->PrevPageButton()), c.pageMax > 0);
        EXPECT_FALSE(Enabled(list->NextPageButton()));
        list->Close();
        Frames(2);
    }

    RegisterListPanel* list = OpenResults(Crowd(350));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 3; ++i) {
        list->NextPageButtonClick();
        Frames(1);
    }
    EXPECT_EQ(list->PageNow(), 3);
    // Pages 0 to 2 hold 300 of the 350 people, which leaves 50 for page 3.
    EXPECT_EQ(list->CellCount(), 50);
    // The filter leaves 175 men, enough for pages 0 and 1 only, so staying on page 3 would point
    // past the end. The list goes back to page 0, which is full with 100 rows.
    list->TypePullDown()->SetValue(HumanListPanel::TypeText(HumanListPanel::TypePullDownCategory::Male));
    Frames(1);
    EXPECT_EQ(list->PageNow(), 0);
    EXPECT_EQ(list->CellCount(), 100);
}

// The member panel of a row other than the first opens and closes by its buttons, also when the
// citizen's model cannot be made (no costume row here): no loading overlay stays over it.
TEST_F(RegisterPanelTest, TheSecondRowsMemberPanelOpensAndCloses)
{
    // Guards the premise of the test: with a costume row present, the case of the failing model
    // would no longer be covered.
    ASSERT_EQ(Master::GetCostumeRecord(annie->WrapCostumeId()), nullptr) << "a model that cannot be made";
    RegisterListPanel* list = OpenResults({joanna, annie});
    ASSERT_NE(list, nullptr);
    const std::string listPath = testing::UiHelper::PathOf(list->GetGameObject());
    // Cells are numbered from 0, so cell_1 is the second row, Annie. The tap goes through the
    // object's path instead of calling a handler.
    ASSERT_TRUE(testing::UiHelper::Tap(listPath + "/Scroll/Grid/cell_1"));
    Frames(30);
    engine::GameObject* top = testing::UiHelper::TopPanel();
    ASSERT_NE(top, nullptr);
    auto* member = top->GetComponent<FamilyTreeProfilePanel>();
    ASSERT_NE(member, nullptr);
    // Compares the profile itself, which shows that the panel belongs to the tapped row and not to
    // the first.
    EXPECT_EQ(member->Profile(), annie->Profile());
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(*top) + "/CloseButton"));
    EXPECT_TRUE(member->IsClosed());
    Frames(2);
    EXPECT_EQ(testing::UiHelper::TopPanel(), &list->GetGameObject());
}

TEST_F(RegisterPanelTest, TheGoButtonOffersTheMeetingToPremiumPlayersAndThePremiumPanelToOthers)
{
    RegisterListPanel* list = OpenResults({joanna});
    ASSERT_NE(list, nullptr);
    auto* cell = dynamic_cast<RegisterListCell*>(list->Cell(0));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->GoButton()->ActiveSelf());
    // SetUp cleared the premium state, so this first click comes from a player without premium.
    cell->GoButtonClick();
    Frames(1);
    EXPECT_NE(testing::UiHelper::TopPanel()->GetComponent<PremiumPanel>(), nullptr);
    testing::UiHelper::TopPanel()->GetComponent<PremiumPanel>()->Close();
    Frames(2);

    const DateTime now(2030, 5, 1, 12, 0, 0);
    // The clock is fixed before the premium end is set, so the end, 30 days later on 31 May 2030,
    // lies ahead whatever the real date is.
    engine::DeviceClock::SetFixed(now.Ticks());
    const nlohmann::ordered_json premium{{"premium", GameSystem::Date2String(now.AddDays(30))}};
    ASSERT_TRUE(PremiumData::UpdatePremium(premium));
    ASSERT_TRUE(PremiumData::IsPremium());
    cell->GoButtonClick();
    Frames(1);
    engine::GameObject* top = testing::UiHelper::TopPanel();
    ASSERT_NE(top, nullptr);
    // rfind with position 0 can match only at the start, so this is a prefix test and anything
    // after the prefix in the object's name is allowed.
    EXPECT_EQ(top->Name().rfind("ItemUseConfirmPanel", 0), 0u) << top->Name();

    joanna->Profile()->Kill(*WorldData::SaveData()->Today());
    // A new list is opened after the death, so its row is set up with the citizen already dead and
    // must hide the button.
    RegisterListPanel* again = OpenResults({joanna});
    auto* deadCell = dynamic_cast<RegisterListCell*>(again->Cell(0));
    ASSERT_NE(deadCell, nullptr);
    EXPECT_FALSE(deadCell->GoButton()->ActiveSelf());
}

} // namespace
} // namespace kingdom::register_panel_test
