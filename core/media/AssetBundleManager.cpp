// AssetBundleManager: the component's type, registered with the other core components.
#include "core/media/AssetBundleManager.h"
