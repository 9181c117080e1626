// Startup: the once-a-frame wait for sign-in and the first scene change, which has no fade.
#include "core/system/Startup.h"

#include <nlohmann/json.hpp>

#include "core/system/GameSystem.h"
#include "platform/engine/Fields.h"
#include "server/account/GooglePlayZeroTapSignIn.h"

namespace kingdom {

void Startup::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "NextSceneName", nextSceneName);
}

void Startup::Update()
{
    if (GooglePlayZeroTapSignIn::IsBusy()) {
        return;
    }
    if (nextSceneName.empty()) {
        return;
    }
    GameSystem* gs = GameSystem::Instance();
    if (!gs) {
        return;
    }
    const std::string name = std::move(nextSceneName);
    nextSceneName.clear();
    gs->LoadScene(name, 0.0f, false);
}

} // namespace kingdom
