// EffectSeTemporaryLoad: the base of the battle and dungeon preloaders: sounds and effects loaded once per name ahead of their first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Component.h"

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace kingdom {

class MasterEffect;

class EffectSeTemporaryLoad : public engine::Component {
public:
    std::string_view TypeName() const override { return "EffectSeTemporaryLoad"; }

    // Every sound requested, with its clip once loaded (null until then, or for good when no bundle
    // manager was there to ask); the clips are held until the component goes.
    const tsl::ordered_map<std::string, std::shared_ptr<engine::AudioClip>>& Cache() const { return cache; }
    // Every effect requested, once each.
    const std::vector<std::string>& EffectCheck() const { return effectCheck; }

    // Loads one sound once; nothing for an empty name.
    void loadSe(const std::string& seName);
    // Loads the effect of the row with that id, or of the first row with that name.
    void effectLoad(uint32_t effectId);
    void effectLoad(const std::string& effectName);
    // Scans a created effect object for the sounds and effects its animations call.
    void effectCreated(engine::GameObject* go);

protected:
    EffectSeTemporaryLoad() = default;
    // Releases the sounds held.
    void OnDestroy() override;

private:
    void effectLoadSub(const MasterEffect* row);

    tsl::ordered_map<std::string, std::shared_ptr<engine::AudioClip>> cache;
    std::vector<std::string> effectCheck;
};

} // namespace kingdom
