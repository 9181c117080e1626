// AreaMainPanelCutInAnimation: the HUD's cut-in strip that slides in from one side, stays a moment and fades away, frozen while the world is paused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"

namespace engine {
class UISprite;
}

namespace kingdom {

#define KINGDOM_CUT_IN_ANIMATION_TYPE(X) X(Left, 0) X(Right, 1)

class AreaMainPanelCutInAnimation : public engine::Component {
public:
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_CUT_IN_ANIMATION_TYPE)

    static constexpr float slideRate = 2.0f;   // the slide takes 1 / slideRate seconds
    static constexpr float fadeStart = 1.5f;   // seconds until the strip starts fading
    static constexpr float fadeRate = 2.0f;    // alpha lost per second while fading

    std::string_view TypeName() const override { return "AreaMainPanelCutInAnimation"; }
    // Fields: {"Target": "<path to the strip's sprite from this object; empty: this object>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Places the strip one width outside its side, transparent, and starts the slide.
    void StartAnimation(Type type);
    // The strip exists and shows.
    bool IsAnimation() const;
    engine::UISprite* Target() const;
    float Timer() const { return timer; }

protected:
    void Update() override;

private:
    std::string targetPath;
    Type type = Type::Left;
    float timer = 0;
};

} // namespace kingdom
