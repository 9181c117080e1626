// Tests of the profile labels: the sex text, the age while living or the death day after, and job and home only while the person lives.
#include "ui/screens/characters/profile/ProfileInfoDrawer.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/family/FamilyTreeProfilePanel.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::profile_info_drawer_test {
namespace {

// Drives a ProfileInfoDrawer taken from a real FamilyTreeProfilePanel, so the label paths of that
// panel's template are tested together with the drawing. One test hands the same drawer a living
// adult, the same man after his death, a small child and then null. Because the drawer is reused,
// text left over from an earlier person would show up as a failure.
class ProfileInfoDrawerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first and the kingdom second, before the panel is added. A fatal
        // assertion here keeps the test body from running, so drawer can be used there without a
        // check.
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18122);
        object = root->AddPanel("FamilyTreeProfilePanel", true);
        ASSERT_NE(object, nullptr);
        drawer = object->GetComponent<ProfileInfoDrawer>();
        ASSERT_NE(drawer, nullptr);
    }
    // An unbound label yields a text of its own, so the checks for "" cannot pass merely because
    // the label was not found.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string T(SystemText id) { return SystemTextExt::Text(id); }

    engine::GameObject* object = nullptr;
    ProfileInfoDrawer* drawer = nullptr;
};

TEST_F(ProfileInfoDrawerTest, ALivingAdultShowsAgeJobAndHomeAndTheDeadTheirDeathDay)
{
    auto man = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    drawer->Initialize(man->Profile());
    EXPECT_EQ(Text(drawer->NameLabel()), man->Profile()->FullName().value_or(""));
    EXPECT_EQ(Text(drawer->SexLabel()), T(SystemText::Unmarried) + T(SystemText::AdultMale));
    EXPECT_EQ(Text(drawer->AgeLabel()), "30 (" + man->AgeLevelText().value_or("") + ")");
    EXPECT_EQ(Text(drawer->JobLabel()), man->JobTitleLabel().value_or("").empty() ? T(SystemText::None)
                                                                                  : *man->JobTitleLabel());
    ASSERT_NE(drawer->AliveObject(), nullptr);
    EXPECT_TRUE(drawer->AliveObject()->ActiveSelf());

    const GameDate& today = *WorldData::SaveData()->Today();
    // Kill changes the profile alone as far as the test is concerned; the labels follow once
    // Initialize is called again.
    man->Profile()->Kill(today);
    drawer->Initialize(man->Profile());
    EXPECT_EQ(Text(drawer->AgeLabel()), T(SystemText::Deathday) + today.YearDayString().value_or(""));
    EXPECT_EQ(Text(drawer->JobLabel()), "");
    EXPECT_EQ(Text(drawer->AddressLabel()), "");
    EXPECT_FALSE(drawer->AliveObject()->ActiveSelf());

    // At age 3 the sex text is the child's single word, with no marital status before it.
    auto girl = testing::AddKingdomCitizen("Ivy", 3, ProfileData::SexCode::Female);
    drawer->Initialize(girl->Profile());
    EXPECT_EQ(Text(drawer->SexLabel()), T(SystemText::ChildFemale));

    drawer->Initialize(nullptr);
    EXPECT_EQ(Text(drawer->NameLabel()), "");
    EXPECT_EQ(Text(drawer->AgeLabel()), "");
    EXPECT_FALSE(drawer->AliveObject()->ActiveSelf());
}

} // namespace
} // namespace kingdom::profile_info_drawer_test
