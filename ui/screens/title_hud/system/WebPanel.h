// WebPanel: the in-app web page: holds the world still and closes only when the web view reports that it closed.
#pragma once

#include <string>

#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class WebPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "WebPanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for Web and shows the game system's web view on url; the view's close
    // closes the panel.
    void Initialize(const std::string& url, CloseDelegate closeDelegate);
    // The panel's own close button does nothing: only the web view closes it.
    void CloseButtonClick() override {}
    void Close() override;

    const std::string& Url() const { return url; }

private:
    std::string url;
    bool pausing = false;
};

} // namespace kingdom
