// Startup: the first scene's start-up component: waits for the games-platform sign-in, then changes to the next scene.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class Startup : public engine::Component {
public:
    std::string_view TypeName() const override { return "Startup"; }
    // Reads "NextSceneName".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The scene to load once sign-in is idle; cleared when used.
    const std::string& NextSceneName() const { return nextSceneName; }
    void SetNextSceneName(std::string value) { nextSceneName = std::move(value); }

protected:
    void Update() override;

private:
    std::string nextSceneName;
};

} // namespace kingdom
