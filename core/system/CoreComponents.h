// RegisterCoreComponents: the factories of the core's component types, registered before the first scene loads.
#pragma once

namespace kingdom {

// Registers every component type of the core under its type name, together with the other
// components that the first scene's persistent object holds (the request queue, the schedule, the
// sign-in); the UI's are registered by RegisterUiComponents (ui/screens/UiComponents.h), which the
// program calls beside this one. Calling it again changes nothing.
void RegisterCoreComponents();

} // namespace kingdom
