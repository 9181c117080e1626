// RegisterFieldComponents: registers the field's scene components by the type names scene data uses.
#pragma once

namespace kingdom {

void RegisterFieldComponents();

} // namespace kingdom
