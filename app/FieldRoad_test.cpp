// Scenarios: a new guest creates his player and lives three in-game days; the player is stored; back at the title the stored player reaches the field with its HUD, lives two in-game days, saves to the server with logout and is back at the title; or it gathers, sits and prays in the port.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "server/http/HttpSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIButton.h"
#include "testing/ScriptRoad.h"
#include "testing/UiHelper.h"
#include "testing/devserver/DevServerState.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "ui/screens/title_hud/AreaRoot.h"
#include "ui/screens/title_hud/SaveOrLogoutButton.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom::field_road_test {
namespace {

std::string script(const char* name)
{
    return (std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "scripts" / "autoplay" / name).string();
}

class FieldRoadTest : public ::testing::Test {
protected:
    // Plays the script as the app does; the frames of a "days" step last daySeconds of game time, the
    // others the usual frame. With untilDays the script ends before its first "days" step.
    testing::ScriptPlayer::Status Play(const char* name, float daySeconds, bool untilDays = false)
    {
        auto lines = testing::ScriptPlayer::ReadLines(script(name));
        EXPECT_TRUE(lines) << name;
        if (!lines) {
            return testing::ScriptPlayer::Status::Failed;
        }
        if (untilDays) {
            lines->erase(std::find_if(lines->begin(), lines->end(),
                                      [](const std::string& line) { return line.rfind("days", 0) == 0; }),
                         lines->end());
        }
        return testing::PlayDaysOnServer(fixture, std::move(*lines), {"days"}, daySeconds, log, {});
    }
    // The last step's line, the scene and the open panels.
    std::string Last()
    {
        std::string text = (log.empty() ? "" : log.back()) + " in " + fixture.Game().SceneName() + ", panels:";
        if (AbstractRoot* root = AbstractRoot::Find()) {
            for (engine::GameObject* o : root->StackObjects()) {
                text += " " + (o ? o->Name() : std::string("-"));
            }
        }
        if (AlertPanel* alert = testing::UiHelper::TopAlert()) {
            text += ", alert: " + alert->MessageText();
        }
        text += ", server calls:";
        const auto calls = fixture.Server().Received();
        for (size_t i = calls.size() > 30 ? calls.size() - 30 : 0; i < calls.size(); ++i) {
            text += " " + calls[i].script;
        }
        return text;
    }

    // A new guest's player, after its first three days when liveDays, stored on the server with its
    // starting sword and skill, back at the title; the stored player's id.
    uint32_t StorePlayer(bool liveDays)
    {
        uint32_t id = 0;
        storePlayer(id, liveDays);
        return id;
    }

private:
    void storePlayer(uint32_t& id, bool liveDays)
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        const std::string base = fixture.Server().BaseUrl();
        AppSettings::SetAssetServerUrls({base + "cache/", base + "nocache/"});
        // Half-second frames let the script's three days pass in a few thousand frames.
        ASSERT_EQ(Play("new-game.txt", 0.5f, !liveDays), testing::ScriptPlayer::Status::Done) << Last();
        ASSERT_NE(WorldData::PlayerData(), nullptr);
        EXPECT_TRUE(WorldData::PlayerData()->IsTraveler()) << "the new player arrived as a traveller";
        ASSERT_NE(AreaRoot::FindAreaRoot(), nullptr);
        EXPECT_NE(AreaRoot::FindAreaRoot()->MainPanel(), nullptr);
        // The requests of the first minutes in the field end before the player goes back to the title.
        ASSERT_TRUE(fixture.RunUntil([] { return !GameSystem::Instance()->HttpManager()->IsCommunication(); }, 30));
        ASSERT_EQ(GameSystem::Instance()->IsHttpFailed(), GameSystem::HttpErrorCode::NoError) << Last();
        // The development server gave the new account its starting sword and skill, which the title's
        // load of a stored player asks for.
        fixture.Server().WithState([](devserver::DevServerState& state) {
            ASSERT_EQ(state.Accounts().size(), 1u);
            const devserver::DevAccount account = state.Accounts().front();
            EXPECT_EQ(account.tables.value("user_weapon", engine::JsonValue::object()).size(), 1u);
            EXPECT_EQ(account.tables.value("user_skill", engine::JsonValue::object()).size(), 1u);
        });
        // The player is stored on the server too (its weapons and skills among it), as the title's
        // load of a stored player asks the server for them.
        int saved = 0;
        GameSystem::Instance()->StartSaveProc([&saved] { saved = 1; }, [&saved] { saved = -1; }, true, false);
        ASSERT_TRUE(fixture.RunUntil([&saved] { return saved != 0; }, 60));
        ASSERT_EQ(saved, 1) << Last();
        id = WorldData::PlayerData()->AnimalId();
        GameSystem::Instance()->GoTitle();
    }

protected:
    testing::ServerGameFixture fixture;
    std::vector<std::string> log;
};

TEST_F(FieldRoadTest, ANewPlayerLivesThreeDaysThenComesBackAsTheStoredPlayerForTwoMoreAndLogsOut)
{
    const uint32_t playerId = StorePlayer(true);
    ASSERT_NE(playerId, 0u) << Last();

    const int32_t firstDay = WorldData::SaveData() ? WorldData::SaveData()->Today()->Value() : 0;
    ASSERT_EQ(Play("field-days.txt", 0.5f), testing::ScriptPlayer::Status::Done) << Last();
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_EQ(WorldData::PlayerData()->AnimalId(), playerId) << "the stored player, not a new one";
    EXPECT_GE(GameDate::DiffDay(firstDay, WorldData::SaveData()->Today()->Value()), 2);
    ASSERT_NE(AreaRoot::FindAreaRoot(), nullptr);
    ASSERT_NE(AreaRoot::FindAreaRoot()->MainPanel(), nullptr);

    // The logout button on a panel of a test template under the field's root.
    engine::GameObject* host = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({
        "name": "Host", "components": [{"type": "UIPanel"}, {"type": "AbstractPanel"}],
        "children": [{"name": "LogoutButton", "components": [{"type": "UISprite"}, {"type": "UIButton"},
            {"type": "SaveOrLogoutButton", "fields": {"type": "Logout"}}]}]})"),
                                                           &AreaRoot::FindAreaRoot()->GetGameObject());
    ASSERT_NE(host, nullptr);
    fixture.Game().RunFrames(1);
    const size_t saves = fixture.Server().Received().size();
    ASSERT_TRUE(host->FindChild("LogoutButton")->GetComponent<engine::UIButton>()->Click());
    const auto answer = [&](SystemText button) {
        return fixture.RunUntil([&] { return testing::UiHelper::TapAlertButton(button); }, 60);
    };
    ASSERT_TRUE(answer(SystemText::OK)) << "the logout question";
    ASSERT_TRUE(answer(SystemText::GoNext)) << "the logout's success, after the server save";
    EXPECT_GT(fixture.Server().Received().size(), saves);
    EXPECT_TRUE(fixture.RunUntil([&] { return fixture.Game().SceneName() == "Title"; }, 60));
}

// The stored player walks through the port: it gathers at the herb spot, sits on the bench and
// prays at the shrine, each as the action button would have it.
TEST_F(FieldRoadTest, AStoredPlayerGathersSitsAndPraysInThePort)
{
    const uint32_t playerId = StorePlayer(false);
    ASSERT_NE(playerId, 0u) << Last();
    ASSERT_EQ(Play("citizen-work.txt", testing::GameFixture::FrameSeconds), testing::ScriptPlayer::Status::Done)
        << Last();
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_EQ(WorldData::PlayerData()->AnimalId(), playerId);
}

} // namespace
} // namespace kingdom::field_road_test
