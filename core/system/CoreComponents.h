// RegisterCoreComponents: the factories of the core's component types, registered before the first scene loads.
#pragma once

namespace kingdom {

// Registers every component type of the core under its type name, together with the other
// components that the first scene's persistent object and the scenes' UI roots hold (the request
// queue, the schedule, the sign-in, the UI root and its alerts). Calling it again changes nothing.
void RegisterCoreComponents();

} // namespace kingdom
