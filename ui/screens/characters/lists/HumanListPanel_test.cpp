// Tests of the citizen list and the vote list: the kind filters and age orders, the pull-down notices, the vote's confirmation and callbacks, and the empty vote list.
#include "ui/screens/characters/lists/HumanListPanel.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/VoteListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_list_panel_test {
namespace {

using Type = HumanListPanel::TypePullDownCategory;
using Sort = HumanListPanel::SortPullDownCategory;
using Sex = ProfileData::SexCode;

// Checks the citizen list and the vote list by opening them through the root on a small kingdom of
// known people. The fixture makes the people, Open shows the list and runs a frame, and Choose
// sets the kind before the order, with a frame after each so that one change is handled before the
// next. The vote tests gather callbacks in locals captured by reference, and read the pause by
// masking the Etc bit, so other pause bits do not affect the result.
bool EtcPaused() { return (WorldData::CurrentPauseMode() & WorldData::PauseMode::Etc) != WorldData::PauseMode::None; }

class HumanListPanelTest : public testing::UiFixture {
protected:
    // Twins Ann and Ben (same birthday, Ann made first), an older married man, a boy and a girl.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(17601);
        ann = testing::AddKingdomCitizen("Ann", 30, Sex::Female);
        ben = testing::AddKingdomCitizen("Ben", 30, Sex::Male);
        carl = testing::AddKingdomCitizen("Carl", 50, Sex::Male);
        boy = testing::AddKingdomCitizen("Dave", 4, Sex::Male);
        girl = testing::AddKingdomCitizen("Eve", 5, Sex::Female);
        // Flo is there to make Carl a married man. She is a citizen but is left out of everyone,
        // so no expected list names her.
        const std::shared_ptr<HumanData> wife = testing::AddKingdomCitizen("Flo", 48, Sex::Female);
        auto family = FamilyData::CreateMarried("Carls", AreaName::area_castletown_1_1_1F, carl->ManId(), wife->ManId(),
                                                WorldData::SaveData()->Today().get());
        carl->Profile()->SetMarriage(family->FamilyId());
        wife->Profile()->SetMarriage(family->FamilyId());
        WorldData::ListFamilys().push_back(family);
        // The ages run 5, 50, 30, 4, 30, which is no age order, so a list that merely kept its
        // input would fail the age cases.
        everyone = {girl, carl, ben, boy, ann};
    }
    HumanListPanel* Open(const std::vector<std::shared_ptr<HumanData>>& humans)
    {
        engine::GameObject* object = root->AddHumanListPanel(humans, std::string("People"));
        Frames(1);
        return object ? object->GetComponent<HumanListPanel>() : nullptr;
    }
    static std::vector<std::string> Names(const HumanListPanel& panel)
    {
        std::vector<std::string> names;
        for (int i = 0; i < panel.CellCount(); ++i) {
            HumanListCell* cell = panel.Cell(i);
            // A row without a person yields a marker instead of being skipped, so the names stay
            // in step with the rows.
            names.push_back(cell && cell->Human() ? cell->Human()->Name().value_or("?") : "<none>");
        }
        return names;
    }
    void Choose(HumanListPanel& panel, Type type, Sort sort)
    {
        // The pull-down is set by its shown text, as a player's choice would be; the frame lets
        // the panel take the kind before the order changes.
        panel.TypePullDown()->SetValue(HumanListPanel::TypeText(type));
        Frames(1);
        panel.SortPullDown()->SetValue(HumanListPanel::SortText(sort));
        Frames(1);
    }

    std::shared_ptr<HumanData> ann, ben, carl, boy, girl;
    std::vector<std::shared_ptr<HumanData>> everyone;
};

TEST_F(HumanListPanelTest, FiltersKeepTheirCitizensAndAgeOrdersBreakTiesOnCreatureId)
{
    HumanListPanel* panel = Open(everyone);
    ASSERT_NE(panel, nullptr);
    // Creature ids are not handed out in the order of making: the expected orders name them.
    const auto byId = [](std::vector<std::shared_ptr<HumanData>> list) {
        // The list is passed by value, so sorting here leaves the caller's order alone.
        std::sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x->ManId() < y->ManId(); });
        std::vector<std::string> names;
        for (const auto& h : list) {
            names.push_back(h->Name().value_or("?"));
        }
        return names;
    };
    // Ann and Ben tie on age, so their expected order is worked out from the ids at run time and
    // reused in both age orders.
    const std::vector<std::string> twins = byId({ann, ben});
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    // Nothing has been chosen yet: the rows must already be in id order although everyone was
    // handed over mixed.
    EXPECT_EQ(Names(*panel), byId(everyone)) << "no order: creature ids";
    struct Case {
        Type type;
        Sort sort;
        std::vector<std::string> names;
    };
    // The cases run on one panel, each starting from the choice before it, and the last must bring
    // back the opening order. By age the list is Carl 50, the twins 30, Eve 5, Dave 4. The single
    // kinds drop Carl, who is married, and also the children, so only Ben and Ann remain.
    for (const Case& c : {Case{Type::All, Sort::AgeDescending, join({{"Carl"}, twins, {"Eve", "Dave"}})},
                          Case{Type::All, Sort::AgeAscending, join({{"Dave", "Eve"}, twins, {"Carl"}})},
                          Case{Type::Male, Sort::AgeAscending, {"Dave", "Ben", "Carl"}},
                          Case{Type::Female, Sort::AgeDescending, {"Ann", "Eve"}},
                          Case{Type::SingleMale, Sort::None, {"Ben"}},
                          Case{Type::SingleFemale, Sort::None, {"Ann"}},
                          Case{Type::Migrant, Sort::None, {}},
                          Case{Type::All, Sort::None, byId(everyone)}}) {
        Choose(*panel, c.type, c.sort);
        EXPECT_EQ(panel->TypeValue(), c.type);
        EXPECT_EQ(panel->SortValue(), c.sort);
        EXPECT_EQ(Names(*panel), c.names) << HumanListPanel::TypeText(c.type) << " / " << HumanListPanel::SortText(c.sort);
    }
    // On equal ages both functions put the lower id first. Ascending is therefore not descending
    // read backwards: the twins keep their order in both.
    EXPECT_EQ(HumanListPanel::AgeDescendingSortFunc(*ann, *ben), ann->ManId() < ben->ManId());
    EXPECT_EQ(HumanListPanel::AgeAscendingSortFunc(*ann, *ben), ann->ManId() < ben->ManId());
    EXPECT_TRUE(HumanListPanel::AgeDescendingSortFunc(*carl, *ann));
    EXPECT_TRUE(HumanListPanel::AgeAscendingSortFunc(*ann, *carl));
}

TEST_F(HumanListPanelTest, TheFirstSelectionIsSwallowedLaterOnesRebuildWithASoundAndASecondInitializeKeepsTheChoice)
{
    // The probe is made before the panel opens, so a sound played while the pull-downs are being
    // filled would be counted below.
    testing::SoundProbe sounds;
    HumanListPanel* panel = Open(everyone);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sounds.Count("se_input"), 0u);
    // Six kinds and three orders, as many as the filter cases use.
    EXPECT_EQ(panel->TypePullDown()->Items().size(), 6u);
    EXPECT_EQ(panel->SortPullDown()->Items().size(), 3u);

    Choose(*panel, Type::Female, Sort::AgeDescending);
    // One sound for each of the two pull-downs that Choose changes.
    EXPECT_EQ(sounds.Count("se_input"), 2u);
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Ann", "Eve"}));

    // The new people include two males. Had the kind fallen back to All, four names would show
    // instead of Ann and Eve.
    panel->Initialize({boy, girl, ann, ben}, std::string("Again"));
    Frames(1);
    EXPECT_EQ(panel->TypeValue(), Type::Female);
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Ann", "Eve"}));
}

TEST_F(HumanListPanelTest, APlainRowOpensTheMembersPanel)
{
    HumanListPanel* panel = Open({ben});
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CellCount(), 1);
    panel->Cell(0)->OnClick();
    Frames(1);
    engine::GameObject* top = testing::UiHelper::TopPanel();
    ASSERT_NE(top, nullptr);
    // Finding the text at position 0 tests a prefix, because an opened panel's name can carry a
    // suffix such as (Clone).
    EXPECT_EQ(top->Name().rfind("FamilyTreeProfilePanel", 0), 0u) << top->Name();
}

TEST_F(HumanListPanelTest, VotingRunsTheVoteThenTheCloseOnceAndReleasesThePause)
{
    std::vector<std::string> calls;
    // Both callbacks write to the same vector, so their order is checked along with their number.
    engine::GameObject* object = root->AddVoteListPanel(
        {ann, ben}, [&](HumanData* chosen) { calls.push_back("vote " + chosen->Name().value_or("?")); },
        [&] { calls.push_back("closed"); });
    Frames(1);
    auto* panel = object ? object->GetComponent<VoteListPanel>() : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(EtcPaused());
    ASSERT_EQ(panel->CellCount(), 2);
    auto* cell = dynamic_cast<VoteListCell*>(panel->Cell(1));
    ASSERT_NE(cell, nullptr);

    cell->VoteButtonClick();
    Frames(1);
    // Back must leave the vote open: no callback runs, and the same cell can ask again below.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Back));
    Frames(2);
    EXPECT_TRUE(calls.empty());

    cell->VoteButtonClick();
    Frames(1);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Vote));
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"vote Ben", "closed"}));
    // Further frames give a repeated close the chance to show itself.
    Frames(2);
    EXPECT_EQ(calls.size(), 2u) << "closed once";
    EXPECT_FALSE(EtcPaused());
}

TEST_F(HumanListPanelTest, AnEmptyVoteListClosesAtOnceAndTheEventGoesOn)
{
    int closed = 0;
    bool voted = false;
    engine::GameObject* object = root->AddVoteListPanel({}, [&](HumanData*) { voted = true; }, [&] { ++closed; });
    // No frame runs before the next checks, so the panel has to close during the opening call
    // itself while its object can still be read.
    auto* panel = object ? object->GetComponent<VoteListPanel>() : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsClosed());
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(voted);
    EXPECT_FALSE(EtcPaused());
}

} // namespace
} // namespace kingdom::human_list_panel_test
