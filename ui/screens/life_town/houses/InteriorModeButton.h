// InteriorModeButton: the menu's switch into and out of interior mode, with the player's point and held item kept across the scene change; InteriorRemoveAreaButton and InteriorRemoveListButton: the interior-mode HUD's removals.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

class GamePoint;
class HumanData;

// Fields: those of AbstractMainButton. Alert handlers "NoButton" and "YesButton".
class InteriorModeButton : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "InteriorModeButton"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Where the player stood when interior mode was entered; null outside it. While the virtual
    // room is shown, the player's saved record keeps this point instead of the live one.
    static const std::shared_ptr<GamePoint>& PlayerPoint() { return playerPoint; }
    static void SetPlayerPoint(std::shared_ptr<GamePoint> point) { playerPoint = std::move(point); }
    // The item held when interior mode was entered; 0 for none.
    static uint32_t HandItemId() { return handItemId; }
    static void SetHandItemId(uint32_t id) { handItemId = id; }

    // The press: nothing unless the player stands still under manual control and no time skip
    // runs; then the switch question, or the notice that nothing can be placed here.
    void OnClick();
    void NoButton();
    void YesButton();
    // Entering: the point and the held item are remembered and a non-interior item is put away.
    static void temporarilyPlayerData();
    // Leaving: the player stands at the remembered point holding the remembered item again.
    static void temporarilyReturningPlayerData();
    // In interior mode, or a scene whose current area has interior places.
    static bool isInteriorZone();

protected:
    void Start() override;

private:
    static inline std::shared_ptr<GamePoint> playerPoint;
    static inline uint32_t handItemId = 0;
};

// Fields: those of AbstractMainButton.
class InteriorRemoveAreaButton : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "InteriorRemoveAreaButton"; }
    void OnClick();

protected:
    void Start() override;
};

// Fields: those of AbstractMainButton.
class InteriorRemoveListButton : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "InteriorRemoveListButton"; }
    void OnClick();

protected:
    void Start() override;
};

} // namespace kingdom
