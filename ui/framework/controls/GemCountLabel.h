// GemCountLabel: a label that shows the player's gem balance and reports its changes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class GemCountLabel : public engine::Component {
public:
    using CountChangeDelegate = std::function<void()>;

    std::string_view TypeName() const override { return "GemCountLabel"; }

    // format holds "{0}" for the balance (none: the balance alone); takes the first reading.
    void Initialize(std::optional<std::string> format, CountChangeDelegate countChangeDelegate);
    engine::UILabel* label() const;
    bool isInitialized() const { return gemCount >= 0; }
    int32_t GemCount() const { return gemCount; }

protected:
    void Update() override;

private:
    void updateGemCount(bool isFirst);

    int32_t gemCount = -1;
    std::optional<std::string> labelFormat;
    CountChangeDelegate countChangeDelegate;
};

} // namespace kingdom
