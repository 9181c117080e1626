// The web view stand-in in a frame loop: initialised a frame after Init, page events a frame after
// a load, page messages to the callback, margins and visibility kept.
#include "platform/device/WebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine::web_view_test {
namespace {

// Steps a runtime by hand to show in which frame the web view's events arrive. The first test goes
// through initialisation, one page load and one message, with the callbacks adding to a single
// list so that their order can be checked too. The second test covers closing, which needs no
// frames, and counts the reports.
constexpr float Frame = 1.0f / 60.0f;

TEST(WebViewTest, PagesAndMessagesArriveThroughTheCallbacks)
{
    Runtime runtime;
    GameObject* host = GameObject::Create("GameSystem");
    auto* view = host->AddComponent<WebView>();
    std::vector<std::string> events;
    EXPECT_FALSE(view->ReceiveMessage("early")) << "nothing to deliver to before Init";

    WebView::Options options;
    options.onMessage = [&](const std::string& m) { events.push_back("message:" + m); };
    // Calls back into the view from inside its own frame step, as a page handler would; one load
    // therefore leaves exactly one recorded script.
    options.onLoaded = [&](const std::string& u) {
        events.push_back("loaded:" + u);
        view->EvaluateJS("Unity.call('ua=' + navigator.userAgent)");
    };
    options.onStarted = [&](const std::string& u) { events.push_back("started:" + u); };
    view->Init(options);
    EXPECT_FALSE(view->IsInitialized());
    // The options leave userAgent empty, which selects the default.
    EXPECT_EQ(view->UserAgent(), WebView::DefaultUserAgent);
    runtime.Step(Frame);
    EXPECT_TRUE(view->IsInitialized());

    view->LoadURL("https://web.example/qpx04/en/doc/inquiry.html");
    view->SetMargins(0, 80, 0, 60);
    view->SetVisibility(true);
    // Asking for a page reports nothing by itself; both events wait for the next step.
    EXPECT_TRUE(events.empty());
    runtime.Step(Frame);
    EXPECT_EQ(events, (std::vector<std::string>{"started:https://web.example/qpx04/en/doc/inquiry.html",
                                                "loaded:https://web.example/qpx04/en/doc/inquiry.html"}));
    EXPECT_EQ(view->EvaluatedScripts().size(), 1u);
    // A further frame with no new load must add nothing, so the list stays at two entries.
    runtime.Step(Frame);
    EXPECT_EQ(events.size(), 2u) << "a page loads once";

    // Delivered during the call, so no step is needed before looking at the list.
    EXPECT_TRUE(view->ReceiveMessage("inquiry2"));
    EXPECT_EQ(events.back(), "message:inquiry2");
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_EQ(view->GetMargins().top, 80);
    EXPECT_EQ(view->GetMargins().bottom, 60);
    view->SetVisibility(false);
    EXPECT_FALSE(view->GetVisibility());
    EXPECT_EQ(view->Url(), "https://web.example/qpx04/en/doc/inquiry.html");
}

TEST(WebViewTest, TheUsersCloseHidesTheViewAndReportsOnce)
{
    Runtime runtime;
    auto* view = GameObject::Create("GameSystem")->AddComponent<WebView>();
    int closed = 0;
    view->SetOnClosed([&] { ++closed; });
    // The refused close must leave the callback in place, or the first real close below would have
    // nothing to report to.
    EXPECT_FALSE(view->Close()) << "a hidden view cannot be closed";
    EXPECT_EQ(closed, 0);
    view->SetVisibility(true);
    EXPECT_TRUE(view->Close());
    EXPECT_FALSE(view->GetVisibility());
    // Showing the view again makes it closable again but does not bring the callback back, so the
    // count stays at 1.
    view->SetVisibility(true);
    EXPECT_TRUE(view->Close());
    EXPECT_EQ(closed, 1) << "the callback is used up by the first close";
}

} // namespace
} // namespace engine::web_view_test
