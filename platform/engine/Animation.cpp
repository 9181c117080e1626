// Animation: clips, their play state and their events.
#include "platform/engine/Animation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

// Reads clips from scene data, keeps one play state for each clip name and sends a clip's events
// as messages to the game object while time passes. Clips come in through ReadFields or AddClip,
// Start may play the first of them, and Update passes the frame time to Advance, where all timing
// happens. Play and Stop only change the states that Advance works from. Event handlers may call
// back into this component during Advance, so it holds on to the clips and looks their states up
// again.
void Animation::ReadFields(const nlohmann::ordered_json& fields)
{
    Component::ReadFields(fields);
    Fields::Read(fields, "playAutomatically", playAutomatically);
    const nlohmann::ordered_json* clips = Fields::List(fields, "clips");
    if (!clips) {
        return;
    }
    for (size_t i = 0; i < clips->size(); ++i) {
        const nlohmann::ordered_json& c = (*clips)[i];
        Fields::Within atClip("clips", i);
        AnimationClip clip;
        Fields::Read(c, "name", clip.Name);
        Fields::Read(c, "length", clip.Length);
        if (const nlohmann::ordered_json* events = Fields::List(c, "events")) {
            for (size_t k = 0; k < events->size(); ++k) {
                const nlohmann::ordered_json& ed = (*events)[k];
                Fields::Within atEvent("events", k);
                AnimationEvent event;
                Fields::Read(ed, "time", event.Time);
                Fields::Read(ed, "function", event.FunctionName);
                Fields::Read(ed, "parameter", event.StringParameter);
                clip.AddEvent(std::move(event));
            }
        }
        AddClip(std::move(clip));
    }
}

void Animation::AddClip(AnimationClip clip)
{
    // Shared ownership lets Advance finish a clip's events even when a handler replaces the clip.
    auto shared = std::make_shared<AnimationClip>(std::move(clip));
    for (auto& state : states) {
        if (state->Clip->Name == shared->Name) {
            // A clip of the same name takes over the old one's place in the list but not its time
            // or playing flag. The old state is freed, so pointers to it from GetState or States
            // no longer hold.
            state = std::make_unique<AnimationState>(AnimationState{shared});
            return;
        }
    }
    states.push_back(std::make_unique<AnimationState>(AnimationState{shared}));
}

// The pointers stay valid while clips of other names are added, because each state is allocated on
// its own and only the list grows.
std::vector<AnimationState*> Animation::States()
{
    std::vector<AnimationState*> all;
    for (auto& state : states) {
        all.push_back(state.get());
    }
    return all;
}

AnimationState* Animation::GetState(std::string_view name)
{
    for (auto& state : states) {
        if (state->Clip->Name == name) {
            return state.get();
        }
    }
    return nullptr;
}

AnimationClip* Animation::GetClip(std::string_view name)
{
    AnimationState* state = GetState(name);
    return state ? state->Clip.get() : nullptr;
}

bool Animation::Play(std::string_view name)
{
    // An unknown name leaves whatever is playing untouched.
    AnimationState* chosen = GetState(name);
    if (!chosen) {
        Debug::LogWarning("Animation: no clip '" + std::string(name) + "' on '" + GetGameObject().Name() + "'");
        return false;
    }
    // The other clips stop and rewind, but the chosen one keeps its time: playing a clip that is
    // already running does not restart it.
    for (auto& state : states) {
        if (state.get() != chosen && state->Playing) {
            state->Playing = false;
            state->Time = 0;
        }
    }
    chosen->Playing = true;
    return true;
}

void Animation::Stop()
{
    for (auto& state : states) {
        state->Playing = false;
        state->Time = 0;
    }
}

void Animation::Stop(std::string_view name)
{
    if (AnimationState* state = GetState(name)) {
        state->Playing = false;
        state->Time = 0;
    }
}

bool Animation::IsPlaying() const
{
    for (const auto& state : states) {
        if (state->Playing) {
            return true;
        }
    }
    return false;
}

bool Animation::IsPlaying(std::string_view name) const
{
    for (const auto& state : states) {
        if (state->Clip->Name == name) {
            return state->Playing;
        }
    }
    return false;
}

void Animation::Advance(float seconds)
{
    // A handler may stop, play or destroy: walk the clips by name and re-check each step.
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (auto& state : states) {
        if (state->Playing) {
            clips.push_back(state->Clip);
        }
    }
    // Tells after each handler whether this component still exists; members may be touched only
    // while it does.
    const Ref<Animation> self(this);
    for (const auto& clip : clips) {
        AnimationState* state = self ? GetState(clip->Name) : nullptr;
        // Skips a clip that an earlier handler stopped or replaced; comparing the clip itself
        // catches a new one under the same name.
        if (!state || !state->Playing || state->Clip != clip) {
            continue;
        }
        const float from = state->Time;
        const float to = from + seconds * state->Speed;
        // Stored before the events go out, so a handler that stops the clip has the last word on
        // its time.
        state->Time = to;
        for (const AnimationEvent& event : clip->Events) {
            // An event at 0 could never lie after the start of a step, so it gets its own rule: it
            // goes out with the step that leaves 0. A step of no length does not send it.
            const bool passed = (event.Time > from && event.Time <= to) || (from == 0 && event.Time == 0 && to > 0);
            // Only the loss of the component holds back the remaining events; a handler that stops
            // the clip does not.
            if (passed && self) {
                GetGameObject().SendMessage(event.FunctionName, std::any(event.StringParameter));
            }
        }
        if (!self) {
            return;
        }
        // Looked up again because a handler may have replaced the clip and so freed the earlier
        // state.
        state = GetState(clip->Name);
        // A clip ends without looping and drops the time left over: with length 1, a step from
        // 0.75 to 1.25 sends an event at 1, then stops the clip and rewinds it to 0.
        if (state && state->Clip == clip && state->Playing && state->Time >= clip->Length) {
            state->Playing = false;
            state->Time = 0;
        }
    }
}

void Animation::Start()
{
    // The first clip is the one added earliest, and replacing it by name keeps its place.
    if (playAutomatically && !states.empty()) {
        Play(states.front()->Clip->Name);
    }
}

void Animation::Update() { Advance(Time::DeltaTime()); }

} // namespace engine
