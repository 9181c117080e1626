// GamePause: pauses the world with a chosen reason for as long as its object exists; a reason already set by another keeps its owner.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "world/registry/WorldData.h"

namespace kingdom {

class GamePause : public engine::Component {
public:
    std::string_view TypeName() const override { return "GamePause"; }
    // Fields: {"pauseMode": "<WorldData::PauseMode name>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    WorldData::PauseMode PauseModeValue() const { return pauseMode; }
    void SetPauseMode(WorldData::PauseMode value) { pauseMode = value; }
    // The reason was already set when this object was made.
    bool ExistPause() const { return existPause; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    WorldData::PauseMode pauseMode = WorldData::PauseMode::None;
    bool existPause = false;
};

} // namespace kingdom
