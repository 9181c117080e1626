// UiUtilityTestAccess: stands in for the bundle manager of the screens' icon and model loads, so that tests answer each request when they choose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/screens/items_shops/common/ItemUtility.h"

namespace kingdom {

// Requests wait in the list until the test answers them; Release hands the loads back to the
// bundle manager.
class UiUtilityTestAccess {
public:
    struct Request {
        std::string name;
        AssetBundleManager::FileType type;
        AssetBundleManager::FinishDelegate finish;
    };
    static void Capture(std::vector<Request>& requests)
    {
        UiUtility::assetSource() = [&requests](std::string_view name, AssetBundleManager::FileType type,
                                               AssetBundleManager::FinishDelegate finish) {
            requests.push_back({std::string(name), type, std::move(finish)});
        };
    }
    static void Release() { UiUtility::assetSource() = nullptr; }
};

} // namespace kingdom
