// ServerSavePendingMark: the HUD's note that the kingdom is not yet saved on the server while a failed server save waits for its retry.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

// Shows its label (with SystemText::ServerSavePending) while ServerSaveRetry::IsPending holds and
// hides it otherwise; the component's own object stays active so that it can follow.
class ServerSavePendingMark : public engine::Component {
public:
    std::string_view TypeName() const override { return "ServerSavePendingMark"; }
    // Fields: {"label": "<path from this object of the label's object>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool IsShown() const { return shown; }

protected:
    void Start() override;
    void Update() override;

private:
    void show(bool value);

    std::string labelPath;
    bool shown = false;
};

} // namespace kingdom
