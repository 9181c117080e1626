// The desktop stand-in of the in-app web view: a component that opens addresses, passes page messages back and hides.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// No page is drawn or run on the desktop: the view reports itself initialised in the first frame
// after Init, a loaded address reports "started" and "loaded" in the next frame, scripts given to
// EvaluateJS are recorded, and messages from a page's scripts come from ReceiveMessage (the test's
// hand), each straight to the message callback.
class WebView : public Component {
public:
    using Callback = std::function<void(const std::string&)>;
    struct Options {
        Callback onMessage; // a message posted by the page's scripts
        Callback onLoaded;  // the page finished loading (its address)
        Callback onStarted; // the page started loading (its address)
        bool transparent = false;
        bool zoom = true;
        std::string userAgent; // empty: the default
        bool roundedCorners = false;
    };
    using ClosedCallback = std::function<void()>;
    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    static constexpr const char* DefaultUserAgent =
        "Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36";

    std::string_view TypeName() const override { return "WebViewObject"; }

    void Init(Options value);
    bool IsInitialized() const { return initialized; }
    const Options& GetOptions() const { return options; }
    std::string UserAgent() const { return options.userAgent.empty() ? DefaultUserAgent : options.userAgent; }

    void LoadURL(std::string url);
    const std::string& Url() const { return url; }
    void EvaluateJS(std::string script);
    const std::vector<std::string>& EvaluatedScripts() const { return scripts; }

    void SetMargins(int left, int top, int right, int bottom);
    Margins GetMargins() const { return margins; }
    void SetVisibility(bool visible) { shown = visible; }
    bool GetVisibility() const { return shown; }

    // The callback for when the user closes the view (the back key or the view's own close);
    // replaces the previous one.
    void SetOnClosed(ClosedCallback callback) { onClosed = std::move(callback); }
    // The user closes the view: it hides and reports once to the callback kept at that moment.
    // False when it was not shown.
    bool Close();

    // A page script posts a message; false, delivering nothing, before Init.
    bool ReceiveMessage(const std::string& message);

protected:
    void Update() override;

private:
    Options options;
    bool initCalled = false;
    bool initialized = false;
    std::string url;
    bool loadPending = false;
    std::vector<std::string> scripts;
    Margins margins;
    bool shown = false;
    ClosedCallback onClosed;
};

} // namespace engine
