// GameSystem's web pages: their addresses, the in-app web view and the messages of its pages.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "core/util/IntegerText.h"
#include "core/util/StringExt.h"
#include "platform/device/WebView.h"
#include "platform/device/WindowInsets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

namespace {

// The page files of the kinds Regal (2) to Maintenance (11).
constexpr std::array<std::string_view, 10> pageFiles = {
    "privacypolicy.html", "usepolicy.html",   "staff.html",         "inquiry.html",       "info.html",
    "item_info.html",     "gacha_info.html",  "gacha_shop2.html",   "interior_info.html", "maintenance.html"};

// The page reports the browser's user agent back as a message.
constexpr std::string_view userAgentScript = "Unity.call('ua=' + navigator.userAgent);";

// Seconds after a resume before the view's visibility is applied again.
constexpr float resumeVisibilityDelay = 0.3f;

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char holds for bytes above 127 where char is signed.
std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A rectangle as the engine writes it: "(x:0.00, y:60.00, width:1080.00, height:2200.00)".
std::string rectText(const engine::WindowInsets::Rect& r)
{
    char text[160];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(r.x),
                  static_cast<double>(r.y), static_cast<double>(r.width), static_cast<double>(r.height));
    return text;
}

} // namespace

// Gives no value for a type without a page and for an empty store address, so callers must check
// before opening.
std::optional<std::string> GameSystem::GetURL(URLType type)
{
    const int32_t value = static_cast<int32_t>(type);
    if (type == URLType::AppDownload) {
        const std::string& store = AppSettings::StoreUrl();
        return store.empty() ? std::nullopt : std::optional<std::string>(store);
    }
    // The range check keeps the index inside the ten entries: value 2 reads entry 0 and value 11
    // entry 9. Value 5, for example, reads entry 3 and ends in "doc/inquiry.html". The enum's
    // numbers and the table's order must change together.
    if (value >= static_cast<int32_t>(URLType::Regal) && value <= static_cast<int32_t>(URLType::Maintenance)) {
        return GetURLHeader(type) + "doc/" + std::string(pageFiles[static_cast<size_t>(value - 2)]);
    }
    return std::nullopt;
}

// The parts are joined without a separator, so the server address has to bring its own final
// slash.
std::string GameSystem::GetURLHeader(URLType /*type*/)
{
    // The pages exist in English only.
    return AppSettings::WebServerUrl() + "qpx04/" + "en/";
}

// Null until the set-up routine has run, so callers have to check it.
engine::WebView* GameSystem::WebViewObject() const { return webViewObject.Get(); }

// Finishes when the view is initialized or has gone. A second start finds the view in place and
// ends at once, so there is one view at most.
engine::Routine GameSystem::webViewSetUpRoutine()
{
    if (webViewObject) {
        co_return;
    }
    // A view the scene data put on the object already is taken as the one view.
    engine::WebView* view = GetGameObject().GetComponent<engine::WebView>();
    if (!view) {
        view = GetGameObject().AddComponent<engine::WebView>();
    }
    // Set before Init, so the view is already reachable while it is still starting; IsInitialized
    // tells when it is ready.
    webViewObject = view;
    // The callbacks can outlive this object, so they hold a reference that tests false once it is
    // gone, instead of a bare this.
    const engine::Ref<GameSystem> self = this;
    engine::WebView::Options options;
    options.onMessage = [self](const std::string& msg) {
        if (self) {
            self->jsCallKey(msg);
        }
    };
    // Runs for every loaded page. The script's answer comes back through onMessage as "ua=..." and
    // is dropped in jsCallKey.
    options.onLoaded = [self](const std::string&) {
        if (self && self->webViewObject) {
            self->webViewObject->EvaluateJS(std::string(userAgentScript));
        }
    };
    options.onStarted = [self](const std::string& url) {
        if (self) {
            self->jsCallKey(url);
        }
    };
    options.transparent = false;
    options.zoom = true;
    options.userAgent.clear();
    options.roundedCorners = false;
    view->Init(std::move(options));
    // The view is looked up again each frame, since it may be destroyed during the wait; the loop
    // then ends instead of using it.
    while (webViewObject && !webViewObject->IsInitialized()) {
        co_await engine::NextFrame{};
    }
}

engine::Routine GameSystem::webViewResumeRoutine()
{
    co_await engine::WaitSeconds{resumeVisibilityDelay};
    // Fetched only after the wait, because the view may have gone meanwhile. Setting the value it
    // already has applies the visibility again without changing it.
    if (engine::WebView* view = webViewObject.Get()) {
        view->SetVisibility(view->GetVisibility());
    }
}

// Without a view nothing is opened and the delegate is not kept, so it never runs.
void GameSystem::OpenWebView(const std::string& url, WebViewCloseDelegate closeDelegate)
{
    engine::WebView* view = webViewObject.Get();
    if (!view) {
        return;
    }
    view->LoadURL(url);
    // The safe area's rectangle counts y from the bottom; the status bar may reach below it.
    const engine::WindowInsets::Rect safe = engine::WindowInsets::SafeArea();
    const int screenWidth = engine::WindowInsets::ScreenWidth();
    const int screenHeight = engine::WindowInsets::ScreenHeight();
    const int statusBar = getStatusBarHeight();
    const int left = static_cast<int>(safe.x);
    // With a screen height of 2340 and a safe area from 60 to 2260, the gap at the top is 80. A
    // status bar of 40 leaves 80, one of 120 gives 120.
    const int top = static_cast<int>(std::max(static_cast<float>(screenHeight) - (safe.height + safe.y),
                                              static_cast<float>(statusBar)));
    const int right = static_cast<int>(static_cast<float>(screenWidth) - (safe.width + safe.x));
    const int bottom = static_cast<int>(safe.y);
    view->SetMargins(left, top, right, bottom);
    view->SetVisibility(true);
    // One delegate is held at a time; opening again replaces the one before.
    webViewCloseDelegate = std::move(closeDelegate);
    // The view's own close (the back key) ends the same way as the page's "close".
    const engine::Ref<GameSystem> self = this;
    view->SetOnClosed([self] {
        if (self) {
            self->closeWebView();
        }
    });
    engine::Debug::Log(StringExt::FormatText("#10776 safeArea:{0},scren:({1},{2})",
                                             {rectText(safe), std::to_string(screenWidth), std::to_string(screenHeight)}));
    engine::Debug::Log(StringExt::FormatText("#10776 setMargins({0},{1},{2},{3}),status={4}",
                                             {std::to_string(left), std::to_string(top), std::to_string(right),
                                              std::to_string(bottom), std::to_string(statusBar)}));
}

void GameSystem::closeWebView()
{
    engine::WebView* view = webViewObject.Get();
    if (!view) {
        engine::Debug::LogError("#10763 closeWebView ? webViewObject is null ?");
        return;
    }
    // The handler is taken off before the view is hidden, so hiding cannot lead back into this
    // method.
    view->SetOnClosed(nullptr);
    view->SetVisibility(false);
    if (webViewCloseDelegate) {
        // The delegate is moved out and the member cleared before the call. The callback may thus
        // open the view again with a new delegate, which a later clearing would wipe out, and a
        // second close finds nothing to call.
        WebViewCloseDelegate callback = std::move(webViewCloseDelegate);
        webViewCloseDelegate = nullptr;
        callback();
    }
}

void GameSystem::jsCallKey(const std::string& msg)
{
    // This filter must come first: addresses and user agent reports can hold "close" or "inquiry"
    // themselves, as "a/inquiry3" does, and must not act as commands.
    if (msg.starts_with("http") || msg.find('/') != std::string::npos || msg.find("ua=") != std::string::npos) {
        return;
    }
    const std::string lower = lowerAscii(msg);
    if (lower.find("close") != std::string::npos) {
        closeWebView();
        return;
    }
    constexpr std::string_view inquiry = "inquiry";
    const size_t at = lower.find(inquiry);
    if (at == std::string::npos) {
        return;
    }
    int64_t value = 0;
    int32_t index = 1;
    // Lowering keeps the length, so the position found in the lowered text fits the original too.
    // "inquiry2" gives 2, while "inquiry", "inquiryx", "inquiry0" and "inquiry-1" keep index 1.
    // Larger numbers are passed on as they are.
    if (IntegerText::ParseSigned(std::string_view(msg).substr(at + inquiry.size()), 4, value) ==
            IntegerText::Status::Ok &&
        value >= 1) {
        index = static_cast<int32_t>(value);
    }
    openMailerToSupport(index);
}

} // namespace kingdom
