// Animator: layer states, their hashes and their play time.
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// Transitions through states of length 0 could go on for ever within one advance.
constexpr int MaxTransitionsPerAdvance = 64;

// Joins the names with a dot, so state "Idle" on layer "Base Layer" is hashed as "Base
// Layer.Idle". Lookup and state info both go through here, which keeps their hashes comparable.
int FullPathHash(const Animator::Layer& layer, const Animator::State& state)
{
    return Animator::StringToHash(layer.Name + "." + state.Name);
}
} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    // The CRC-32 of an empty string is 0, the same value an info without a state holds in both
    // hashes. Without this test such an info would answer true to an empty name.
    if (FullPathHash == 0 && ShortNameHash == 0) {
        return false;
    }
    int hash = Animator::StringToHash(name);
    return hash == FullPathHash || hash == ShortNameHash;
}

// The first crc32 call, with a null buffer, only fetches the start value; the second runs over the
// bytes of the name. uLong may be 64 bits wide, so the result is narrowed to 32 bits before it
// becomes an int. A hash with its top bit set is therefore negative, and the sign must not be used
// to tell a valid hash from a missing one.
int Animator::StringToHash(std::string_view name)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    return static_cast<int>(static_cast<uint32_t>(crc));
}

namespace {
// The layers of a controller's JSON form; none without a "layers" array.
std::optional<std::vector<Animator::Layer>> ReadLayers(const nlohmann::ordered_json& fields)
{
    // A missing list gives nullopt, while an empty one gives an empty vector. FromJson turns the
    // first into no controller and the second into a controller with no layers.
    const nlohmann::ordered_json* layers = Fields::List(fields, "layers");
    if (!layers) {
        return std::nullopt;
    }
    std::vector<Animator::Layer> read;
    for (size_t li = 0; li < layers->size(); ++li) {
        const nlohmann::ordered_json& l = (*layers)[li];
        Fields::Within atLayer("layers", li);
        Animator::Layer layer;
        Fields::Read(l, "name", layer.Name);
        Fields::Read(l, "default", layer.DefaultState);
        if (const nlohmann::ordered_json* states = Fields::List(l, "states")) {
            for (size_t si = 0; si < states->size(); ++si) {
                const nlohmann::ordered_json& sd = (*states)[si];
                Fields::Within atState("states", si);
                Animator::State state;
                Fields::Read(sd, "name", state.Name);
                Fields::Read(sd, "length", state.Length);
                Fields::Read(sd, "loop", state.Loop);
                Fields::Read(sd, "next", state.Next);
                if (const nlohmann::ordered_json* triggers = Fields::Object(sd, "triggers")) {
                    Fields::Within inTriggers("triggers");
                    // ordered_json keeps the order of the text, so OnTrigger lists the triggers as
                    // they were written. Advance relies on that order when several of them are set
                    // at once.
                    for (const auto& [trigger, target] : triggers->items()) {
                        if (std::optional<std::string> to = Fields::AsString(target, trigger)) {
                            state.OnTrigger.emplace_back(trigger, std::move(*to));
                        }
                    }
                }
                if (const nlohmann::ordered_json* curves = Fields::List(sd, "curves")) {
                    for (size_t ci = 0; ci < curves->size(); ++ci) {
                        const nlohmann::ordered_json& cd = (*curves)[ci];
                        Fields::Within atCurve("curves", ci);
                        Animator::Curve curve;
                        Fields::Read(cd, "component", curve.Component);
                        Fields::Read(cd, "field", curve.Field);
                        if (const nlohmann::ordered_json* keys = Fields::List(cd, "keys")) {
                            Fields::Within inKeys("keys");
                            for (size_t ki = 0; ki < keys->size(); ++ki) {
                                const nlohmann::ordered_json& key = (*keys)[ki];
                                // A malformed key is reported and left out, and reading goes on,
                                // so one pass can meet further mistakes in the same data.
                                if (!key.is_array() || key.size() != 2) {
                                    Fields::Refuse(std::to_string(ki), "a pair of numbers (time, value)", key);
                                    continue;
                                }
                                Fields::Within atKey(std::to_string(ki));
                                const std::optional<float> time = Fields::AsFloat(key[0], "0");
                                const std::optional<float> value = Fields::AsFloat(key[1], "1");
                                if (time && value) {
                                    curve.Keys.emplace_back(*time, *value);
                                }
                            }
                        }
                        // writeCurves stops at the first key later than the play time, so the keys
                        // must be in time order. The sort is stable: of two keys at the same time
                        // the one written last stays last, and its value is the one that gets
                        // written.
                        std::stable_sort(curve.Keys.begin(), curve.Keys.end(),
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
                        state.Curves.push_back(std::move(curve));
                    }
                }
                layer.States.push_back(std::move(state));
            }
        }
        read.push_back(std::move(layer));
    }
    return read;
}
} // namespace

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(std::string name,
                                                                               const nlohmann::ordered_json& json)
{
    // Has to be alive before ReadLayers runs, since it is asked afterwards whether any field was
    // refused. One refused field drops the whole controller, not just the layer it stands in.
    Fields::Check check;
    std::optional<std::vector<Animator::Layer>> layers = ReadLayers(json);
    if (!layers) {
        return nullptr;
    }
    if (check.Failed()) {
        Debug::LogError("animator controller '" + name + "' refused: " + check.Error());
        return nullptr;
    }
    return std::make_shared<RuntimeAnimatorController>(std::move(name), std::move(*layers));
}

// The speed is read on its own and applies even when no controller comes out of the fields. In
// that case the current controller and its layers stay as they are.
void Animator::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "speed", speed);
    if (auto read = RuntimeAnimatorController::FromJson("", fields)) {
        SetRuntimeAnimatorController(std::move(read));
    }
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> value)
{
    controller = std::move(value);
    // SetLayers takes its argument by value, so the animator plays from its own vector of layers.
    // Parameters and field writers are not touched by the change.
    SetLayers(controller ? controller->Layers() : std::vector<Layer>{});
}

void Animator::SetLayers(std::vector<Layer> value)
{
    layers = std::move(value);
    // Every layer gets a fresh play state: no state, time 0, no fade. A layer without states keeps
    // the -1, which Advance and GetCurrentAnimatorStateInfo test before they index into the
    // states.
    playing.assign(layers.size(), Playing{});
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& l = layers[i];
        if (l.States.empty()) {
            continue;
        }
        // The default may be a short name or a full path. One that matches no state falls back to
        // the first state without a log entry.
        int start = l.DefaultState.empty() ? 0 : FindState(static_cast<int>(i), StringToHash(l.DefaultState));
        playing[i].state = start < 0 ? 0 : start;
    }
}

std::string Animator::GetLayerName(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? layers[layer].Name : std::string();
}

int Animator::GetLayerIndex(std::string_view layerName) const
{
    for (int i = 0; i < LayerCount(); ++i) {
        if (layers[i].Name == layerName) {
            return i;
        }
    }
    return -1;
}

// Compares hashes of both the short name and the full path, computed anew for each state on each
// call. With duplicate names the earlier state wins. A full path includes the layer's name, so
// "Face.Jump" is not found on "Base Layer" even if that has a "Jump" too. A layer out of range
// gives -1, so callers can pass one unchecked.
int Animator::FindState(int layer, int hash) const
{
    if (layer < 0 || layer >= LayerCount()) {
        return -1;
    }
    const Layer& l = layers[layer];
    for (size_t i = 0; i < l.States.size(); ++i) {
        if (StringToHash(l.States[i].Name) == hash || FullPathHash(l, l.States[i]) == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    // The info is a snapshot and does not follow the animator as it advances.
    AnimatorStateInfo info;
    if (layer < 0 || layer >= LayerCount() || playing[layer].state < 0) {
        return info;
    }
    const Layer& l = layers[layer];
    const State& s = l.States[playing[layer].state];
    info.FullPathHash = FullPathHash(l, s);
    info.ShortNameHash = StringToHash(s.Name);
    info.NormalizedTime = playing[layer].normalizedTime;
    info.Length = s.Length;
    info.Loop = s.Loop;
    return info;
}

bool Animator::HasState(int layer, int stateHash) const { return FindState(layer, stateHash) >= 0; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime)
{
    // Any negative layer searches them all in order; otherwise the range is that single layer.
    // With no layers at all the range is empty, and a layer out of range finds nothing, so both
    // end in the warning below.
    int from = layer < 0 ? 0 : layer;
    int to = layer < 0 ? LayerCount() - 1 : layer;
    for (int i = from; i <= to; ++i) {
        int state = FindState(i, stateNameHash);
        if (state >= 0) {
            playing[i].state = state;
            playing[i].normalizedTime = normalizedTime;
            // An immediate switch ends a fade that was still running on the layer. The new state's
            // curves are not written until the next Advance.
            playing[i].transitionLeft = 0;
            return;
        }
    }
    Debug::LogWarning("animator on '" + GetGameObject().Name() + "' has no state of hash " +
                      std::to_string(stateNameHash));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer)
{
    const int hash = StringToHash(stateName);
    const int from = layer < 0 ? 0 : layer;
    const int to = layer < 0 ? LayerCount() - 1 : layer;
    for (int i = from; i <= to; ++i) {
        const int state = FindState(i, hash);
        if (state >= 0) {
            playing[i].state = state;
            playing[i].normalizedTime = 0;
            // The fade is only a countdown that IsInTransition reads: the old state is forgotten
            // at once and no values are blended. A negative duration counts as 0, so the layer is
            // not in transition at all.
            playing[i].transitionLeft = std::max(0.0f, fixedTransitionDuration);
            return;
        }
    }
    Debug::LogWarning("animator on '" + GetGameObject().Name() + "' has no state '" + std::string(stateName) + "'");
}

bool Animator::IsInTransition(int layer) const
{
    return layer >= 0 && layer < LayerCount() && playing[layer].transitionLeft > 0;
}

void Animator::Advance(float seconds)
{
    float step = seconds * speed;
    for (size_t i = 0; i < layers.size(); ++i) {
        Playing& p = playing[i];
        if (p.state < 0) {
            continue;
        }
        const Layer& l = layers[i];
        // Triggers are looked at before any time is played, so the state they start receives the
        // whole step. The first set trigger whose target exists wins and ends the search, so a
        // layer follows at most one per call. A trigger whose target is unknown stays set. Once
        // consumed, it reads as unset for the layers that come after this one.
        for (const auto& [trigger, target] : l.States[p.state].OnTrigger) {
            const int to = IsTriggerSet(trigger) ? FindState(static_cast<int>(i), StringToHash(target)) : -1;
            if (to >= 0) {
                ResetTrigger(trigger);
                p.state = to;
                p.normalizedTime = 0.0f;
                break;
            }
        }
        // The countdown uses the scaled step, so at speed 2 a fade of 0.5 seconds is over after
        // 0.25 seconds of frame time.
        p.transitionLeft = std::max(0.0f, p.transitionLeft - step);
        float left = step; // seconds still to play on this layer
        for (int n = 0; n < MaxTransitionsPerAdvance; ++n) {
            const State& s = l.States[p.state];
            // A length of 0 cannot be divided by, so such a state counts as played through at
            // once.
            if (s.Length <= 0.0f) {
                p.normalizedTime = 1.0f;
            } else {
                p.normalizedTime += left / s.Length;
            }
            // A looping state, or one with nothing to follow, keeps its time counting past 1. Only
            // a state that has ended and names a next one goes on below.
            if (s.Loop || s.Next.empty() || p.normalizedTime < 1.0f) {
                break;
            }
            int next = FindState(static_cast<int>(i), StringToHash(s.Next));
            // An unknown next state acts like none: the layer stays here and its time goes on past
            // 1.
            if (next < 0) {
                break;
            }
            // The time played past the end goes on in the next state.
            left = s.Length > 0.0f ? (p.normalizedTime - 1.0f) * s.Length : 0.0f;
            // The time left had to be computed before this reset. For example, a state of length
            // 1.0 at 0.75 that advances by 0.5 reaches 1.25, leaving 0.25 seconds; a next state of
            // length 0.5 then starts at 0.5.
            p.state = next;
            p.normalizedTime = 0.0f;
            if (left <= 0.0f) {
                break;
            }
        }
        // Only the state the layer ends up in writes its curves; states passed through within this
        // call write nothing.
        writeCurves(l.States[p.state], p.normalizedTime);
    }
}

// Writers are kept for the animator's lifetime, across changes of controller, so whatever a writer
// captures must live as long. Several writers under one component name are all called, in the
// order they were added.
void Animator::AddFieldWriter(std::string component, FieldWriter writer)
{
    writers.emplace_back(std::move(component), std::move(writer));
}

void Animator::writeCurves(const State& state, float normalizedTime)
{
    if (state.Curves.empty()) {
        return;
    }
    // Seconds into the current play: a looping state starts again each play, another holds its end.
    const float played = state.Loop ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0f);
    // Keys are in seconds, so the share of the play is scaled by the length. A looping state of
    // length 1.0 at 2.25 reads its keys at 0.25; a state of length 2.0 that does not loop reads
    // them at 2.0 once it has ended.
    const float at = played * state.Length;
    for (const Curve& curve : state.Curves) {
        const std::pair<float, float>* value = nullptr;
        for (const auto& key : curve.Keys) {
            if (key.first > at) {
                break;
            }
            value = &key;
        }
        // Null when the curve has no keys or its first one is still to come.
        if (!value) {
            continue;
        }
        for (const auto& [component, writer] : writers) {
            // Calling an empty std::function would throw, so a writer added without a target is
            // skipped. The value is written on every advance, even when it has not changed.
            if (component == curve.Component && writer) {
                writer(curve.Field, value->second);
            }
        }
    }
}

namespace {

// Looks up without inserting, so reading an unset parameter leaves the map as it was. The
// transparent comparator (std::less<>) lets find take the string_view without building a string.
template <class T>
T readParameter(const std::map<std::string, T, std::less<>>& map, std::string_view name)
{
    const auto it = map.find(name);
    return it == map.end() ? T{} : it->second;
}

} // namespace

// Each kind of parameter has its own map, so one name can hold a flag, a number and a trigger
// independently.
void Animator::SetBool(std::string_view name, bool value) { bools.insert_or_assign(std::string(name), value); }
bool Animator::GetBool(std::string_view name) const { return readParameter(bools, name); }
void Animator::SetInteger(std::string_view name, int value) { integers.insert_or_assign(std::string(name), value); }
int Animator::GetInteger(std::string_view name) const { return readParameter(integers, name); }
void Animator::SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }
float Animator::GetFloat(std::string_view name) const { return readParameter(floats, name); }
void Animator::SetTrigger(std::string_view name) { triggers.insert_or_assign(std::string(name), true); }
// Stores false instead of erasing the entry; a reset trigger and one never set read the same.
void Animator::ResetTrigger(std::string_view name) { triggers.insert_or_assign(std::string(name), false); }
bool Animator::IsTriggerSet(std::string_view name) const { return readParameter(triggers, name); }

void Animator::Update() { Advance(Time::DeltaTime()); }

} // namespace engine
