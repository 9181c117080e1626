// UrlButton: a button that opens a page of the game's web site in the web panel.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

// Fields: {"button": "<path>", "url": "<relative page address>"}.
class UrlButton : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "UrlButton"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Its children show only with an address.
    void Set(AbstractPanel* owner, std::string address);
    const std::string& Url() const { return url; }
    // The web panel last opened by any URL button; null once it closed.
    static engine::GameObject* PanelObj() { return panelObj.Get(); }

protected:
    void Start() override;

private:
    void onClick();

    std::string url;
    static inline engine::Ref<engine::GameObject> panelObj;
};

} // namespace kingdom
