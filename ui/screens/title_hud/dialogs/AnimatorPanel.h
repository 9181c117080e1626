// AnimatorPanel: a full-screen white-out or black-out animation that stops at its numbered points and hands control to the callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/RootServices.h"

namespace engine {
class Animator;
class UISprite;
} // namespace engine

namespace kingdom {

class AnimatorPanel : public AbstractPanel {
public:
    using AnimationType = RootServices::AnimatorType;

    // Called with the panel's object at the point of its number; the callback resumes the panel
    // when its work is done.
    using Callback = RootServices::AnimatorCallback;

    std::string_view TypeName() const override { return "AnimatorPanel"; }
    // Fields: {"startStat": "<state>", "bgSprite": "<path to the colour plane>"}. The animation's
    // curves write "CallbackNumber" and "CloseFlag" of the component "AnimatorPanel".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(AnimationType type, CloseDelegate closeDelegate, std::vector<Callback> callbacks);
    void Pause();
    void Resume();
    // Resumes the animator panel of that object when it is still there (for callbacks that finish later).
    static void Resume(const engine::Ref<engine::GameObject>& panel);
    // The animation, its start state and the observed point number exist.
    bool isValid() const;
    // A close during the object's destruction does not destroy it again.
    bool isDestroy() const override { return !destroyFlag; }

    int32_t CallbackNumber = 0;
    bool CloseFlag = false;
    const ActionPropaty<int32_t>& CallbackNumberValue() const { return callbackNumber; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void initializeOnce();
    void dispatch(int32_t number);

    std::string startStat;
    std::string bgSpritePath;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::UISprite> bgSprite;
    ActionPropaty<int32_t> callbackNumber{0};
    bool observed = false; // the observed point number has been made
    std::vector<Callback> callbacks;
    bool initFlag = true;
    bool destroyFlag = false;
};

} // namespace kingdom
