// CutInSprite: a band that slides sideways by its own width over a duration.
#pragma once

#include <cstdint>
#include <string>

#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UISprite.h"

namespace kingdom {

#define KINGDOM_CUT_IN_SPRITE_TYPE(X) X(Left, 0) X(Right, 1)

// Fields: {"Target": "<path of a sprite anchored on its left and right sides>"}.
class CutInSprite : public engine::Component {
public:
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_CUT_IN_SPRITE_TYPE)

    static constexpr float DefaultDuration = 0.5f;

    std::string_view TypeName() const override { return "CutInSprite"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // A duration of 0 or less takes 0.5 s.
    void StartAnimation(Type type, float duration);
    bool IsAnimation() const { return isAnimation; }
    float Duration() const { return duration; }
    engine::UISprite* Target() const;
    void SetTarget(engine::UISprite* sprite) { target = sprite; }

protected:
    void Update() override;

private:
    std::string targetPath;
    engine::Ref<engine::UISprite> target;
    Type type = Type::Left;
    float timer = 0;
    float duration = 0;
    bool isAnimation = false;
};

} // namespace kingdom
