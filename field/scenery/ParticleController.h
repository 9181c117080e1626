// ParticleController: plays a particle system only while a creature's body renderer shows.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
} // namespace engine

namespace kingdom {

class AnimalModel;

class ParticleController : public engine::Component {
public:
    std::string_view TypeName() const override { return "ParticleController"; }

    // Follows the model's body renderer; none without a model.
    void Set(const AnimalModel* model);
    bool PlayFlag() const { return playFlag.Value(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void play(bool on);

    engine::Ref<engine::SkinnedMeshRenderer> m_ModelRenderer;
    engine::Ref<engine::ParticleSystem> particle;
    bool particleLooked = false;
    ActionPropaty<bool> playFlag{false};
};

} // namespace kingdom
