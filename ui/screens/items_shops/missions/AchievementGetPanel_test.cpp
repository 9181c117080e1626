// AbstractRoot::AddAchievementGetPanel: an achievement's guide or its announcement.
#include "ui/screens/items_shops/missions/AchievementGetPanel.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterGuide.h"
#include "platform/codec/Json.h"
#include "platform/engine/Resources.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/guides/GuidePanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::achievement_get_panel_test {
namespace {

namespace fs = std::filesystem;

// Checks both outcomes of the root's achievement opener against a temporary resource folder. The
// test writes its own definitions, in which Rich names guide 40 and Friend has just a view text,
// and registers a matching guide record. It then opens both kinds with one shared close counter. A
// local guard puts the resource root back and deletes the folder when the test body ends.
class OpenerRootTest : public testing::UiFixture {};

// An achievement that names a guide opens it at once, outside the queue, with the caller's callback,
// and the guide is what the opener returns.
TEST_F(OpenerRootTest, AnAchievementWithAGuideReturnsTheGuide)
{
    // The process id and the test's name keep test processes running side by side out of each
    // other's folder.
    const fs::path folder = fs::temp_directory_path() /
                            ("opener_test_" + std::to_string(::getpid()) + "_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder / "Text");
    // The shipped resources come back however the test ends.
    struct Restore {
        fs::path folder;
        // A failed ASSERT returns from the test body early, so the clean-up sits in a destructor.
        ~Restore()
        {
            AchievementData::RefreshJson();
            engine::Resources::SetRoot("");
            SystemTextExt::ClearCache();
            std::error_code ignored;
            // The error_code overload reports a failure instead of throwing; an exception leaving
            // a destructor would end the test program.
            fs::remove_all(folder, ignored);
        }
    } restore{folder};
    const fs::path shipped = engine::Resources::Root();
    // The link target is made absolute because a relative one would be resolved from the temporary
    // folder.
    fs::create_directory_symlink(fs::absolute(shipped / "Prefab"), folder / "Prefab");
    fs::copy_file(shipped / "Text" / "SystemText_en.txt", folder / "Text" / "SystemText_en.txt");
    std::ofstream(folder / "Text" / "AchievementData_en.txt")
        << R"({"Rich": {"view": "1", "guide": "40"}, "Friend": {"view": "1"}})";
    engine::Resources::SetRoot(folder.string());
    AchievementData::RefreshJson();
    WorldData::SetAchievement(std::make_shared<AchievementData>());
    engine::JsonValue page = {{"id", "40"}, {"next_id", "0"}, {"message", "Money grows."}};
    // The id 40 is the one Rich's "guide" entry names.
    Master::AddGuideRecord(*MasterGuide::FromJson(page));

    int closed = 0;
    engine::GameObject* opened = root->AddAchievementGetPanel(AchievementData::Kind::Rich, [&closed] { ++closed; });
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened->GetComponent<GuidePanel>(), nullptr);
    EXPECT_EQ(AbstractRoot::StackGuideCount(), 0u) << "outside the queue";
    opened->GetComponent<GuidePanel>()->Close();
    EXPECT_EQ(closed, 1);
    engine::GameObject* announced = root->AddAchievementGetPanel(AchievementData::Kind::Friend, [&closed] { ++closed; });
    ASSERT_NE(announced, nullptr) << "no guide: the announcement itself";
    EXPECT_NE(announced->GetComponent<AchievementGetPanel>(), nullptr);
}

} // namespace
} // namespace kingdom::achievement_get_panel_test
