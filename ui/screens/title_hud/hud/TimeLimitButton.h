// TimeLimitButton: a countdown laid over a dialog button that presses the button by itself while the game plays on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class AbstractPanel;

class TimeLimitButton : public engine::Component {
public:
    std::string_view TypeName() const override { return "TimeLimitButton"; }
    // Fields: {"Hover": "<path>", "CountDownLabel": "<path>", "Button": "<path>", object paths
    // from this object ("" is the object itself, ".." its parent), "LimitTime": 13, "DispTime": 10}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The parts exist, a player exists and the game plays on its own: in a dungeon its automatic
    // exploration has finished, elsewhere automatic gathering is on.
    bool isValid() const;
    // The holding panel is enabled, has the root's focus and takes input.
    bool checkActive() const;
    void updateLabel(int32_t wait);
    void tweenChange(bool flag);
    // The countdown starts again.
    void apothanasia() { wait = LimitTime; }

    float LimitTime = 13.0f;
    float DispTime = 10.0f;
    float Wait() const { return wait; }

    ActionPropaty<int32_t> count{0};
    ActionPropaty<bool> enableFlag{true};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* part(const std::string& path) const;
    engine::UISprite* hover() const;
    engine::UILabel* countDownLabel() const;
    engine::UIButton* button() const;
    // A touch or a mouse press since the last frame.
    static bool anyInput();

    std::string hoverPath, labelPath, buttonPath;
    float wait = 0;
    engine::Ref<AbstractPanel> parentPanel;
    Listener<int32_t> countHandle;
    Listener<bool> enableHandle;
};

} // namespace kingdom
