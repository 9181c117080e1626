// Animation: clip-based animation on a scene object: named clips with a length, per-clip time and speed, play and stop, and clip events that call a named method.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// A call by method name at a time of a clip; the object's components receive it with the string
// parameter as the argument (std::string).
struct AnimationEvent {
    float Time = 0;
    std::string FunctionName;
    std::string StringParameter;
};

struct AnimationClip {
    std::string Name;
    float Length = 0;
    std::vector<AnimationEvent> Events;
    void AddEvent(AnimationEvent event) { Events.push_back(std::move(event)); }
};

// The play state of one clip on its component.
struct AnimationState {
    std::shared_ptr<AnimationClip> Clip;
    float Time = 0;
    float Speed = 1;
    bool Playing = false;
    const std::string& Name() const { return Clip->Name; }
    float Length() const { return Clip->Length; }
};

// Fields: {"clips": [{"name": "Opening", "length": 4.0,
//                      "events": [{"time": 1.0, "function": "OnHit", "parameter": ""}]}],
//          "playAutomatically": false}
// A clip plays once: when its time reaches its length it stops and its time returns to 0. Events
// fire when a frame's advance passes their time (an event at 0 fires on the first advance).
class Animation : public Component {
public:
    std::string_view TypeName() const override { return "Animation"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Adds a clip (replacing one of the same name) and its stopped state.
    void AddClip(AnimationClip clip);
    int ClipCount() const { return static_cast<int>(states.size()); }
    // The states in the component's clip order.
    std::vector<AnimationState*> States();
    // Null when there is no clip of that name.
    AnimationState* GetState(std::string_view name);
    AnimationClip* GetClip(std::string_view name);

    // Plays the clip and stops every other one; a clip that already plays keeps its time. False
    // (logged) for an unknown clip.
    bool Play(std::string_view name);
    // Stops every clip, or the named one, and rewinds it to 0.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Advances the playing clips by that many seconds (times each clip's speed), firing their
    // events. Update does it once a frame with the frame's scaled time.
    void Advance(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<std::unique_ptr<AnimationState>> states;
    bool playAutomatically = false;
};

} // namespace engine
