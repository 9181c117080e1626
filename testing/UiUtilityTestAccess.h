// UiUtilityTestAccess: stands in for the bundle manager of the screens' icon and model loads, so that tests answer each request when they choose, by order or by name.
#pragma once

#include <memory>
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
    // Answers the first waiting request of that name and kind with the asset, once; false when
    // none waits.
    static bool Answer(std::vector<Request>& requests, std::string_view name, AssetBundleManager::FileType type,
                       const std::shared_ptr<engine::Object>& asset)
    {
        for (Request& request : requests) {
            if (request.name == name && request.type == type && request.finish) {
                AssetBundleManager::FinishDelegate finish = std::move(request.finish);
                request.finish = nullptr;
                finish(asset);
                return true;
            }
        }
        return false;
    }

    // Captures into the list for its own lifetime.
    class Scope {
    public:
        explicit Scope(std::vector<Request>& requests) { Capture(requests); }
        ~Scope() { Release(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};

} // namespace kingdom
