// AnimalModelTestAccess: stands in for the bundle manager of creature models, so that tests answer each asset request when they choose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "field/models/AnimalModel.h"
#include "platform/engine/AssetBundleAsset.h"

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
    // Answers every waiting request: a model template with a small skinned body, nothing for the rest.
    static void AnswerWithBody(std::vector<Request>& requests)
    {
        while (!requests.empty()) {
            Request r = std::move(requests.front());
            requests.erase(requests.begin());
            if (r.type == AssetBundleManager::FileType::CharacterPrefab) {
                const std::string text = nlohmann::ordered_json{
                    {"name", r.name},
                    {"children", {{{"name", "body"},
                                   {"components", {{{"type", "SkinnedMeshRenderer"},
                                                    {"fields", {{"materials", {"bodyMaterial_h"}}}}}}}}}}}
                                             .dump();
                r.finish(engine::AssetBundleAsset::Create(r.name, engine::AssetBundleAsset::Kind::Json,
                                                          std::vector<uint8_t>(text.begin(), text.end())));
            } else {
                r.finish(nullptr);
            }
        }
    }
};

} // namespace kingdom
