// ActiveSetter: shows one object of a list at a time, in turn, each for its own number of seconds.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

// Fields: {"Objects": ["<object path>", ...], "Times": [seconds, ...]}: Times[i] is how long
// Objects[i] stays shown. An empty path leaves an empty entry, which is skipped.
class ActiveSetter : public engine::Component {
public:
    std::string_view TypeName() const override { return "ActiveSetter"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    std::vector<engine::Ref<engine::GameObject>> Objects;
    std::vector<float> Times;

    int CurrentOffset() const { return currentOffset; }
    float TimerNow() const { return timerNow; }
    float TimerMax() const { return timerMax; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void show(int index);

    std::vector<std::string> objectPaths;
    float timerNow = 0;
    float timerMax = 0;
    int currentOffset = 0;
};

} // namespace kingdom
