// InteriorModeButton: the interior arrangement's button; so far the player's point remembered when the arrangement began.
#pragma once

#include <memory>
#include <utility>

namespace kingdom {

class GamePoint;

class InteriorModeButton {
public:
    // Where the player stood when the interior arrangement began; null outside it. While the
    // virtual room is shown, the player's saved record keeps this point instead of the live one.
    static const std::shared_ptr<GamePoint>& PlayerPoint() { return playerPoint; }
    static void SetPlayerPoint(std::shared_ptr<GamePoint> point) { playerPoint = std::move(point); }

private:
    static inline std::shared_ptr<GamePoint> playerPoint;
};

} // namespace kingdom
