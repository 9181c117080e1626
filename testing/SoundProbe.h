// SoundProbe: a game-system object with its audio component, so that UI tests can read the sound effects played.
#pragma once

#include <string>
#include <vector>

#include "core/media/AudioSystem.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "platform/engine/GameObject.h"

namespace kingdom::testing {

class SoundProbe {
public:
    // Made inside a running test (a runtime and the component factories exist).
    SoundProbe()
    {
        engine::GameObject* holder = engine::GameObject::Create("GameSystem");
        audio = holder->AddComponent<AudioSystem>();
        GameSystem* gs = holder->AddComponent<GameSystem>();
        if (gs->SaveDataInfo()) {
            gs->SaveDataInfo()->SetVolumeSE(1.0f);
        }
    }
    // The effects played since the probe was made, oldest first.
    const std::vector<std::string>& Played() const { return audio->PlayedSE(); }
    size_t Count(const std::string& id) const
    {
        size_t n = 0;
        for (const std::string& s : Played()) {
            n += s == id ? 1 : 0;
        }
        return n;
    }

private:
    AudioSystem* audio = nullptr;
};

} // namespace kingdom::testing
