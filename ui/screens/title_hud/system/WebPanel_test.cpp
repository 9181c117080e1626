// Tests of the web, terms and notice panels: the web view's close, the pause, the one-time decision and the page addresses.
#include "ui/screens/title_hud/system/WebPanel.h"

#include <string>

#include <gtest/gtest.h>

#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "platform/device/WebView.h"
#include "platform/engine/GameObject.h"
#include "testing/UiFixture.h"
#include "ui/screens/title_hud/system/NoticeDetailsPanel.h"
#include "ui/screens/title_hud/title/TermsOfServicePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::web_panel_test {
namespace {

// Gives each test a game-system object that holds a web view and little else. The tests drive the
// view directly, so its close reaches the panels just as a closed page would.
class WebPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The expected addresses below are built from these settings. A fatal failure here makes
        // gtest skip the test body, so no test runs on unset addresses.
        ASSERT_TRUE(AppSettings::Load(AppSettings::DefaultPath()));
        // The game-system object's web view without the rest of the game.
        system = engine::GameObject::Create("GameSystem");
        // The view goes on before GameSystem, so it is already there when that component starts
        // and looks for it.
        view = system->AddComponent<engine::WebView>();
        system->AddComponent<GameSystem>();
        // The game-system object takes the view as its own at its start.
        Frames(2);
        // The panels must open their page in the very view the tests hold; with another one,
        // view->Close() would close nothing they watch.
        ASSERT_EQ(GameSystem::Instance()->WebViewObject(), view);
        ASSERT_TRUE(view->IsInitialized());
    }
    void TearDown() override
    {
        AppSettings::Reset();
        UiFixture::TearDown();
    }
    // Neither pointer is deleted here; SetUp fills both anew, as gtest makes a new fixture object
    // for each test.
    engine::GameObject* system = nullptr;
    engine::WebView* view = nullptr;
};

TEST_F(WebPanelTest, ThePageClosesOnlyWhenTheWebViewCloses)
{
    int closed = 0;
    engine::GameObject* object = root->AddWebPanel(GameSystem::URLType::Contact, [&] { ++closed; });
    ASSERT_NE(object, nullptr);
    WebPanel* web = object->GetComponent<WebPanel>();
    EXPECT_EQ(view->Url(), AppSettings::WebServerUrl() + "qpx04/en/doc/inquiry.html");
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Web));
    web->CloseButtonClick();
    // The extra frame would also bring out a close that was merely put off.
    Frames(1);
    EXPECT_FALSE(web->IsClosed()) << "the panel's own button does nothing";
    EXPECT_TRUE(view->Close());
    // No frame runs after the view's close, so the panel's close, its callback and the end of the
    // pause must all happen within that call.
    EXPECT_TRUE(web->IsClosed());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Web));
}

TEST_F(WebPanelTest, PageKindsGiveTheirAddressesAndAKindWithoutOneOpensNothing)
{
    const std::string header = AppSettings::WebServerUrl() + "qpx04/en/";
    EXPECT_EQ(GameSystem::GetURL(GameSystem::URLType::Regal), header + "doc/privacypolicy.html");
    EXPECT_EQ(GameSystem::GetURL(GameSystem::URLType::Maintenance), header + "doc/maintenance.html");
    // The store address stands alone, without the page header in front of it.
    EXPECT_EQ(GameSystem::GetURL(GameSystem::URLType::AppDownload), AppSettings::StoreUrl());
    EXPECT_EQ(GameSystem::GetURL(GameSystem::URLType::None), std::nullopt);
    EXPECT_EQ(root->AddWebPanel(GameSystem::URLType::None, nullptr), nullptr);
    // The null result alone would not show that no panel was left on the root.
    EXPECT_EQ(root->PanelCount(), 0);
}

TEST_F(WebPanelTest, TheTermsDecisionRunsOnceAndTheirPagesOpenInTheWebPanel)
{
    int decided = 0;
    engine::GameObject* object = root->AddTermsOfServicePanel([&] { ++decided; });
    ASSERT_NE(object, nullptr);
    auto* terms = object->GetComponent<TermsOfServicePanel>();
    terms->TermsOfServiceButtonClick();
    ASSERT_NE(root->FindPanel<WebPanel>(), nullptr);
    EXPECT_EQ(root->FindPanel<WebPanel>()->Url(), *GameSystem::GetURL(GameSystem::URLType::TermsOfService));
    view->Close();
    terms->DecisionButtonClick();
    // The second click must not count: decided stays 1, not 2.
    terms->DecisionButtonClick();
    EXPECT_EQ(decided, 1);
    EXPECT_TRUE(terms->IsClosed());
}

TEST_F(WebPanelTest, NoticeDetailsKeepTheirWidthAndRunTheCloseCallback)
{
    int closed = 0;
    engine::GameObject* object = root->AddNoticeDetailsPanel("Notice", "line one\nline two", [&] { ++closed; });
    ASSERT_NE(object, nullptr);
    auto* details = object->GetComponent<NoticeDetailsPanel>();
    EXPECT_EQ(details->TitleLabel()->Text(), "Notice");
    EXPECT_EQ(details->MessageLabel()->Width(), 560);
    // The text has one line break, so two lines, each exactly one font size high.
    EXPECT_EQ(details->MessageLabel()->Height(), 2 * details->MessageLabel()->FontSize());
    details->Close();
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace kingdom::web_panel_test
