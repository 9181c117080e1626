// RegisterEngineComponents: the factories of the engine's own component types for scene data.
#pragma once

namespace engine {

// Animator, AudioSource, Renderer, MeshRenderer, MeshFilter, ParticleSystem and the sphere and capsule
// colliders under their type names (the box collider registers with the widgets).
// Calling it again changes nothing.
void RegisterEngineComponents();

} // namespace engine
