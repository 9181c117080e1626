// RegisterUiComponents: the factories of the UI framework's and the screens' component types for scene data.
#pragma once

namespace kingdom {

// Calling it again changes nothing.
void RegisterUiComponents();

} // namespace kingdom
