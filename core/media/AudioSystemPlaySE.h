// AudioSystemPlaySE: a scene component that plays one named sound effect after a delay and then removes itself.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace kingdom {

// Fields: {"SEName": "se_get", "DelayTime": 0.5}.
class AudioSystemPlaySE : public engine::Component {
public:
    std::string_view TypeName() const override { return "AudioSystemPlaySE"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    std::string SEName;
    // Seconds after the first frame.
    float DelayTime = 0;

protected:
    void Update() override;

private:
    float time = 0;
    bool played = false;
};

} // namespace kingdom
