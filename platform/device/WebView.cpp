// The web view's frame step: initialisation and page loads complete one frame after they are asked for.
#include "platform/device/WebView.h"

namespace engine {

// Init and LoadURL only note what is wanted, and Update turns it into state changes and page
// callbacks in a later frame. A load asked for before Init stays pending until the view is
// initialised, and a second address given meanwhile replaces the first. Messages and closing do
// not wait for a frame: they call back at once.
void WebView::Init(Options value)
{
    options = std::move(value);
    initCalled = true;
}

void WebView::LoadURL(std::string address)
{
    url = std::move(address);
    loadPending = true;
}

void WebView::EvaluateJS(std::string script) { scripts.push_back(std::move(script)); }

void WebView::SetMargins(int left, int top, int right, int bottom) { margins = Margins{left, top, right, bottom}; }

bool WebView::Close()
{
    if (!shown) {
        return false;
    }
    shown = false;
    // Taken out and cleared before the call, so a callback that registers a new one through
    // SetOnClosed does not have it wiped afterwards.
    ClosedCallback callback = std::move(onClosed);
    onClosed = nullptr;
    if (callback) {
        callback();
    }
    return true;
}

bool WebView::ReceiveMessage(const std::string& message)
{
    if (!initCalled) {
        return false;
    }
    if (options.onMessage) {
        options.onMessage(message);
    }
    return true;
}

void WebView::Update()
{
    if (initCalled && !initialized) {
        initialized = true;
        // Ends the frame here, so with Init and LoadURL called together the first frame
        // initialises and the second reports the page.
        return;
    }
    if (initialized && loadPending) {
        // Cleared before the callbacks, so a LoadURL made inside one sets it again and is served
        // in the next frame.
        loadPending = false;
        const std::string address = url; // a callback may load another page
        if (options.onStarted) {
            options.onStarted(address);
        }
        if (options.onLoaded) {
            options.onLoaded(address);
        }
    }
}

} // namespace engine
