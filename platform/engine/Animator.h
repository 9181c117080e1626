// Animator: animation states on layers, each with a full-path hash and a normalised play time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class RuntimeAnimatorController;

// What a layer plays at the moment.
struct AnimatorStateInfo {
    int FullPathHash = 0;  // hash of "<layer name>.<state name>"
    int ShortNameHash = 0; // hash of the state name
    // 0 at the state's start, 1 after one full play; a looping state goes on counting (2 after two).
    float NormalizedTime = 0;
    float Length = 0; // seconds of one play
    bool Loop = false;
    // The state's short name or its full path.
    bool IsName(std::string_view name) const;
};

// The controller is data: layers of named states, each with a length, a loop flag and, for a state
// that does not loop, the state that follows once it has played through (none: it holds its end).
// Fields: {"layers": [{"name": "Base Layer", "default": "Idle",
//                      "states": [{"name": "Idle", "length": 1.0, "loop": true, "next": "",
//                                  "curves": [{"component": "Panel", "field": "Flag",
//                                              "keys": [[0.0, 0], [0.5, 1]]}],
//                                  "triggers": {"hit": "Hit"}}]}],
//          "speed": 1.0}
// A state's curves write named fields through the writers added for their component's name: each curve
// holds its last key at or before the state's play time (seconds into the current play), so that
// whole numbers and flags step from key to key. Before its first key a curve writes nothing.
// Layers given in the fields are the controller asset the animator carries; an animator read
// without them has no controller until one is assigned.
class Animator : public Component {
public:
    struct Curve {
        std::string Component; // the type name of the component written to
        std::string Field;
        std::vector<std::pair<float, float>> Keys; // (seconds, value), in time order
    };
    struct State {
        std::string Name;
        float Length = 1.0f;
        bool Loop = false;
        std::string Next;
        std::vector<Curve> Curves;
        // (trigger, state): while the layer plays this state, a set trigger of that name is
        // consumed and the layer starts the named state.
        std::vector<std::pair<std::string, std::string>> OnTrigger;
    };
    struct Layer {
        std::string Name;
        std::vector<State> States;
        std::string DefaultState; // the first state when empty
    };

    // The hash of a state name or path (CRC-32 of its UTF-8 bytes), as the engine names states.
    static int StringToHash(std::string_view name);

    std::string_view TypeName() const override { return "Animator"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Replaces the controller; every layer starts its default state at time 0.
    void SetLayers(std::vector<Layer> layers);
    // The assigned controller asset; null when none is assigned.
    const std::shared_ptr<RuntimeAnimatorController>& GetRuntimeAnimatorController() const { return controller; }
    // Assigns a controller asset (its layers replace the current ones); null removes it and every layer.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> value);
    int LayerCount() const { return static_cast<int>(layers.size()); }
    // Empty / -1 when there is no such layer.
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;

    // An empty info (hashes 0) for a layer that does not exist or has no states.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Whether the layer has a state of that short-name or full-path hash.
    bool HasState(int layer, int stateHash) const;

    // Switches to the state at once, at the given normalised time. The state is a short name or a
    // full path (or the hash of one); layer -1 takes the first layer that has it. An unknown state
    // is a logged no-op.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);

    // Cross-fades into the state over that many seconds (not a share of the state's length): the
    // state starts at once at time 0 and the layer stays in transition until the seconds have
    // played. Layer -1 takes the first layer that has it; an unknown state is a logged no-op.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1);
    // Whether the layer is still fading into its state.
    bool IsInTransition(int layer) const;

    // Parameters by name (flags, whole numbers, values, triggers). They belong to the animator, not
    // to the controller, so they survive a change of controller; an unset one reads false or 0.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a state consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // Receives the values of the curves naming that component (usually one on the same object).
    using FieldWriter = std::function<void(std::string_view field, float value)>;
    void AddFieldWriter(std::string component, FieldWriter writer);

    // Advances every layer by that many seconds (times the speed), then writes the curves of each
    // layer's state at its new time. Update does it once a frame with the frame's scaled time;
    // Advance(0) evaluates the states where they stand.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    struct Playing {
        int state = -1;
        float normalizedTime = 0;
        float transitionLeft = 0; // seconds of cross-fade still to play
    };
    int FindState(int layer, int hash) const;
    void writeCurves(const State& state, float normalizedTime);

    std::shared_ptr<RuntimeAnimatorController> controller;
    std::vector<Layer> layers;
    std::vector<Playing> playing; // one per layer
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, int, std::less<>> integers;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, bool, std::less<>> triggers;
    float speed = 1.0f;
    std::vector<std::pair<std::string, FieldWriter>> writers;
};

} // namespace engine
