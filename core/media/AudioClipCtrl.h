// AudioClipCtrl: loads one sound from its bundle into a given audio source (the field's ambient sounds) and plays it on request.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Component;
} // namespace engine

namespace kingdom {

// The load starts at construction and runs on behalf of the owner component `mono`: once the
// sound's data is loaded the source holds it at volume 0 (not looping when nonLoop) and success
// runs; when the data fails (or the source is gone by then), failure runs; when the bundle yields
// no sound, or the owner is gone by then, neither runs. Until the clip is loaded the operations do
// nothing and read 0 or false.
class AudioClipCtrl {
public:
    AudioClipCtrl(engine::Component* mono, engine::AudioSource* source, std::string_view id, bool nonLoop,
                  std::function<void()> successCallback, std::function<void()> failureCallback);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    float Volume() const;
    void SetVolume(float value);
    bool IsLoaded() const { return state->isLoaded; }

private:
    // Shared with the load in flight, which may end after this holder is gone.
    struct State {
        std::shared_ptr<engine::AudioClip> clip;
        engine::Ref<engine::Component> mono;
        std::function<void()> successCallback;
        std::function<void()> failureCallback;
        bool isLoaded = false;
        engine::Ref<engine::AudioSource> amb;
        bool nonLoop = false;
    };

    static engine::Routine waitForData(std::shared_ptr<State> state);
    // The source once the clip is loaded, else null.
    engine::AudioSource* loadedSource() const;

    std::shared_ptr<State> state;
};

} // namespace kingdom
