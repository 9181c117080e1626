// AssetBundleManager: the downloadable asset-bundle component on the persistent game-system object (its loads come later).
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class AssetBundleManager : public engine::Component {
public:
    std::string_view TypeName() const override { return "AssetBundleManager"; }
};

} // namespace kingdom
