// ScrollSkipButton: six buttons beside a grid that jump to its top or bottom or move by 5 or 20 rows.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class UIButton;
}

namespace kingdom {

class LightweightGrid;

class ScrollSkipButton : public engine::Component {
public:
    std::string_view TypeName() const override { return "ScrollSkipButton"; }

    engine::Ref<engine::UIButton> topButton, prev5Button, prev20Button, bottomButton, next5Button, next20Button;
    engine::Ref<LightweightGrid> lightweightGrid;

    void SetGrid(LightweightGrid* grid);

protected:
    // Wires the buttons before the first frame step (the scene data has set them by then).
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void jump(int step);
};

} // namespace kingdom
