// Tests of the maintenance and version-up scenes: the end date, the page (only a web address), then the title; the store page.
#include "ui/screens/title_hud/title/MaintenanceRoot.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/WebView.h"
#include "platform/widgets/UILabel.h"
#include "testing/GameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/system/WebPanel.h"

namespace kingdom::maintenance_root_test {
namespace {

// Boots a game to the title for each test, then enters one of the two scenes and taps by calling
// the panel's ScreenButtonClick directly. Store has to come before Open, because the panel reads
// the notice once, in its Start. Open waits for scene and panel together and returns null when
// they do not appear, which the tests assert on.
class MaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        ASSERT_TRUE(game.RunUntil([&] { return game.SceneName() == "Title"; }, 300));
    }
    // Writes a notice with the members the panel looks up. Without an address the member is left
    // out altogether, which is a different case from an empty string.
    void Store(std::optional<std::string> url)
    {
        engine::SerialObject notice;
        notice.type = "Dictionary";
        notice.members.insert_or_assign("end_maintenance", engine::SerialValue(std::string("2026-12-28 15:00:00")));
        if (url) {
            notice.members.insert_or_assign("url_maintenance", engine::SerialValue(*url));
        }
        ASSERT_TRUE(FileSystem::Current()->WriteCryptoObj("maintenance", engine::SerialValue(std::move(notice))));
    }
    template <class T>
    T* Open(const char* scene)
    {
        if (std::string_view(scene) == "Maintenance") {
            GameSystem::GoMaintenanceScene();
        } else {
            GameSystem::GoVersionUpScene();
        }
        T* panel = nullptr;
        game.RunUntil([&] {
            engine::GameObject* o = engine::GameObject::Find(std::string("UI Root/") + std::string(T().TypeName()));
            // The pointer is set anew on each try, so a panel counts only while the scene wanted
            // is the current one.
            panel = game.SceneName() == scene && o ? o->GetComponent<T>() : nullptr;
            return panel != nullptr;
        }, 300);
        // A few more frames give Start time to fill the labels and the address before the caller
        // reads them.
        game.RunFrames(2);
        return panel;
    }

    testing::GameFixture game;
};

TEST_F(MaintenanceTest, TheFirstTapShowsThePageOnlyForAWebAddressAndTheNextGoesToTheTitle)
{
    const std::string standard = *GameSystem::GetURL(GameSystem::URLType::Maintenance);
    struct Case {
        std::optional<std::string> stored;
        std::string page;
    };
    // The last case is a filled address whose scheme is no web scheme; it must lead to the same
    // page as no address at all.
    for (const Case& c : {Case{std::nullopt, standard}, Case{"https://status.example/now", "https://status.example/now"},
                          Case{"javascript:alert(1)", standard}}) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        Store(c.stored);
        auto* panel = Open<MaintenancePanel>("Maintenance");
        ASSERT_NE(panel, nullptr);
        auto* message = panel->GetGameObject().FindChild("Message1Label")->GetComponent<engine::UILabel>();
        // Only the year is compared, so neither the wording nor a time zone shift matters: 28
        // December at 15:00 stays in 2026 in any zone.
        EXPECT_NE(message->Text().find("2026"), std::string::npos) << message->Text();
        EXPECT_EQ(panel->NextUrl(), c.page);
        panel->ScreenButtonClick();
        WebPanel* web = AbstractRoot::Find()->FindPanel<WebPanel>();
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->Url(), c.page);
        GameSystem::Instance()->GetGameObject().GetComponent<engine::WebView>()->Close();
        // The first tap used up the address, so this one takes the other branch. Arriving at the
        // title also puts the game back where the next case starts.
        panel->ScreenButtonClick();
        ASSERT_TRUE(game.RunUntil([&] { return game.SceneName() == "Title"; }, 300));
    }
}

TEST_F(MaintenanceTest, VersionUpTapsOpenTheStorePage)
{
    auto* panel = Open<VersionUpPanel>("VersionUP");
    ASSERT_NE(panel, nullptr);
    panel->ScreenButtonClick();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), *GameSystem::GetURL(GameSystem::URLType::AppDownload));
}

} // namespace
} // namespace kingdom::maintenance_root_test
