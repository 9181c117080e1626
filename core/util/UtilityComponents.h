// RegisterUtilityComponents: the factories of the small scene components and of the engine and widget types they stand on.
#pragma once

namespace kingdom {

// Registers ActiveSetter, InstantiatePrefabStarter, LoadLevelAdditiveStarter, MaterialColorChanger
// and PlayerMoveCursor, together with the engine's (Animator, renderers, meshes, particle effects)
// and the widget kit's component types that scene data pairs them with. Calling it again changes
// nothing.
void RegisterUtilityComponents();

} // namespace kingdom
