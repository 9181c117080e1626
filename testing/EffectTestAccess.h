// EffectTestAccess: stands in for the effect bundle, so that tests deliver bundle templates when they choose.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "field/effects/Effect.h"

namespace kingdom {

class EffectTestAccess {
public:
    struct Request {
        std::string name;
        std::function<void(const std::shared_ptr<engine::Object>&)> finish;
    };
    static void Capture(std::vector<Request>& requests)
    {
        Effect::bundleSource() = [&requests](std::string_view name, Effect::FinishDelegate finish) {
            requests.push_back({std::string(name), std::move(finish)});
        };
    }
    static void Release() { Effect::bundleSource() = nullptr; }
};

} // namespace kingdom
