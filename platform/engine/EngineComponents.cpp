// RegisterEngineComponents: one registration per engine component type.
#include "platform/engine/EngineComponents.h"

#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Light.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/NavMeshObstacle.h"
#include "platform/engine/NavMeshSurface.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace engine {

// Pairs each engine component type with the text name that ComponentRegistry knows it by. The
// compiler checks the type but not the string, so a misspelled or swapped name still builds and
// would only show when that name is looked up. A new engine component needs both its header and a
// line here.
void RegisterEngineComponents()
{
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<Renderer>("Renderer");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<NavMeshSurface>("NavMeshSurface");
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
    ComponentRegistry::Register<NavMeshObstacle>("NavMeshObstacle");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<Light>("Light");
    // No include above is named after this type, nor after the two colliders; their declarations
    // arrive through the others, so an include that looks unneeded may still be holding up one of
    // these lines.
    ComponentRegistry::Register<ImageEffect>("ImageEffect");
}

} // namespace engine
