// CommonPanel: an empty framed panel whose contents the caller lays out through its named widgets; the world waits while it is open.
#pragma once

#include <functional>
#include <string>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

namespace WidgetLayout {
class ViewModel;
}

class CommonPanel : public AbstractPanel {
public:
    // Receives the panel and the first named-widget layout under it (null when it has none).
    using SetupCallback = std::function<void(CommonPanel* panel, WidgetLayout::ViewModel* layout)>;

    std::string_view TypeName() const override { return "CommonPanel"; }

    void Initialize(const SetupCallback& callback);
    // Only while the panel takes buttons: the world runs again, the sound plays and the panel closes.
    void Close(std::string_view se);
    void Close() override;

protected:
    void OnDestroy() override;

private:
    WorldPauseHold pause; // the reason this panel holds while open
};

} // namespace kingdom
