// Tests of the wedding's family name choice: the two names, a pick answered No then another answered Yes, and a close before any pick.
#include "ui/screens/characters/family/MarriageFamilyNameSelectPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::marriage_family_name_select_panel_test {
namespace {

// Runs the name choice on a small seeded kingdom with a groom and a bride from different families.
// Open creates the panel through the root and appends every callback value to results, so the
// tests can check both how often the callback ran and what it carried. Paused reads the Etc pause
// mode, which should be on while the panel is open and off once it has closed.
class FamilyNameTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15107);
        SystemTextExt::ClearCache();
        groom = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
        bride = testing::AddKingdomCitizen("Berta", 28, ProfileData::SexCode::Female);
        // With equal names the tests could not tell which pick was handed back.
        ASSERT_NE(groom->FamilyName(), bride->FamilyName()) << "two households";
    }
    MarriageFamilyNameSelectPanel* Open()
    {
        engine::GameObject* object =
            root->AddMarriageFamilyNameSelectPanel(groom.get(), bride.get(), [this](const std::optional<std::string>& name) {
                // Kept as a list and not as a single value, so a second call would show as a size
                // of 2.
                results.push_back(name);
            });
        return object ? object->GetComponent<MarriageFamilyNameSelectPanel>() : nullptr;
    }
    static bool Paused() { return WorldData::CheckPauseMode(WorldData::PauseMode::Etc); }

    std::shared_ptr<HumanData> groom;
    std::shared_ptr<HumanData> bride;
    std::vector<std::optional<std::string>> results;
};

TEST_F(FamilyNameTest, ThePickAnsweredYesIsHandedBackOnce)
{
    MarriageFamilyNameSelectPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Paused());
    ASSERT_NE(panel->MaleFamilyNameLabel(), nullptr);
    EXPECT_EQ(panel->MaleFamilyNameLabel()->Text(), groom->FamilyName());
    EXPECT_EQ(panel->FemaleFamilyNameLabel()->Text(), bride->FamilyName());

    panel->MaleFamilyNameButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::FamilyNameConfirm), {groom->FamilyName()}));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    EXPECT_FALSE(panel->IsClosed());
    // No must neither close the panel nor run the callback, although the groom's name is already
    // stored by then.
    EXPECT_TRUE(results.empty());

    panel->FemaleFamilyNameButtonClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_TRUE(panel->IsClosed());
    ASSERT_EQ(results.size(), 1u);
    // The bride's name has replaced the groom's from the pick that was answered No.
    EXPECT_EQ(results[0], std::optional<std::string>(bride->FamilyName()));
    EXPECT_FALSE(Paused());
}

TEST_F(FamilyNameTest, ClosingBeforeAnyPickHandsBackNoName)
{
    MarriageFamilyNameSelectPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->CloseButtonClick();
    ASSERT_EQ(results.size(), 1u);
    // nullopt, and not an empty string, is how the caller recognises that no name was picked.
    EXPECT_EQ(results[0], std::nullopt);
    EXPECT_FALSE(Paused());
}

} // namespace
} // namespace kingdom::marriage_family_name_select_panel_test
