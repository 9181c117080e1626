// GameSystem's web pages: their addresses and the in-app web view.
#include <algorithm>
#include <array>

#include "core/resources/LanguageSettings.h"
#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "platform/device/WebView.h"
#include "platform/device/WindowInsets.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

namespace {

// The page files of the kinds Regal (2) to Maintenance (11).
constexpr std::array<std::string_view, 10> pageFiles = {
    "privacypolicy.html", "usepolicy.html",   "staff.html",         "inquiry.html",       "info.html",
    "item_info.html",     "gacha_info.html",  "gacha_shop2.html",   "interior_info.html", "maintenance.html"};

} // namespace

std::optional<std::string> GameSystem::GetURL(URLType type)
{
    const int32_t value = static_cast<int32_t>(type);
    if (type == URLType::AppDownload) {
        const std::string& store = AppSettings::StoreUrl();
        return store.empty() ? std::nullopt : std::optional<std::string>(store);
    }
    if (value >= static_cast<int32_t>(URLType::Regal) && value <= static_cast<int32_t>(URLType::Maintenance)) {
        return GetURLHeader(type) + "doc/" + std::string(pageFiles[static_cast<size_t>(value - 2)]);
    }
    return std::nullopt;
}

std::string GameSystem::GetURLHeader(URLType /*type*/)
{
    return AppSettings::WebServerUrl() + std::string(LanguageSettings::ResourceFolder());
}

void GameSystem::OpenWebView(const std::string& url, std::function<void()> closeDelegate)
{
    auto* view = GetGameObject().GetComponent<engine::WebView>();
    if (!view) {
        return;
    }
    if (!view->IsInitialized()) {
        view->Init({});
    }
    view->LoadURL(url);
    // The safe area's rectangle counts y from the bottom; the status bar may reach below it.
    const engine::WindowInsets::Rect safe = engine::WindowInsets::SafeArea();
    const int screenWidth = engine::WindowInsets::ScreenWidth();
    const int screenHeight = engine::WindowInsets::ScreenHeight();
    const auto statusBar = engine::WindowInsets::StatusBarInset();
    const int statusTop = statusBar.Failed() ? 0 : statusBar.value.value_or(0);
    const int left = static_cast<int>(safe.x);
    const int bottom = static_cast<int>(safe.y);
    const int right = std::max(0, screenWidth - static_cast<int>(safe.x + safe.width));
    const int top = std::max(statusTop, screenHeight - static_cast<int>(safe.y + safe.height));
    view->SetMargins(left, top, right, bottom);
    view->SetVisibility(true);
    view->SetOnClosed(std::move(closeDelegate));
}

} // namespace kingdom
