// RegisterEngineComponents: the factories of the engine's own component types for scene data.
#pragma once

namespace engine {

// Animator, AudioSource, Renderer, MeshRenderer, MeshFilter and ParticleSystem under their type names.
// Calling it again changes nothing.
void RegisterEngineComponents();

} // namespace engine
