// ParticleController: the play state follows whether the body renderer is enabled.
#include "field/scenery/ParticleController.h"

#include "field/models/AnimalModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace kingdom {

// Copies the enabled state of a body renderer into an observable flag each frame, and the flag's
// callback starts or stops the particle system. Awake stops the system first and then subscribes;
// OnDestroy drops the subscription, which captures this.
void ParticleController::Awake()
{
    play(false);
    playFlag.Add([this](bool on) { play(on); }, false);
}

void ParticleController::Set(const AnimalModel* model) { m_ModelRenderer = model ? model->FindBodyRenderer() : nullptr; }

void ParticleController::Update()
{
    // With no renderer the flag keeps its last value.
    if (engine::SkinnedMeshRenderer* renderer = m_ModelRenderer.Get()) {
        playFlag.SetValue(renderer->Enabled());
    }
}

void ParticleController::play(bool on)
{
    // Marked even when nothing is found, so the search runs once.
    if (!particleLooked) {
        particle = GetGameObject().GetComponent<engine::ParticleSystem>();
        particleLooked = true;
    }
    engine::ParticleSystem* system = particle.Get();
    if (!system) {
        return;
    }
    if (on) {
        system->Play();
    } else {
        system->Stop();
    }
}

void ParticleController::OnDestroy() { playFlag.RemoveAll(); }

} // namespace kingdom
