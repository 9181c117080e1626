// AnimalModelTestAccess: stands in for the bundle manager of creature models, so that tests answer each asset request when they choose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "field/models/AnimalModel.h"

namespace kingdom {

// Requests wait until the test answers them; Release returns the models to the bundle manager.
class AnimalModelTestAccess {
public:
    struct Request {
        std::string name;
        AssetBundleManager::FileType type;
        AssetBundleManager::FinishDelegate finish;
    };
    static void Capture(std::vector<Request>& requests)
    {
        AnimalModel::assetSource() = [&requests](std::string_view name, AssetBundleManager::FileType type,
                                                 AssetBundleManager::FinishDelegate finish) {
            requests.push_back({std::string(name), type, std::move(finish)});
        };
    }
    static void Release() { AnimalModel::assetSource() = nullptr; }
};

} // namespace kingdom
