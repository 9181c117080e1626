// LongPressButton: a button that calls one named method when pressed and another repeatedly while held.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace kingdom {

// Fields: {"methodObject": "<path>", "pressMethodName": "", "intervalMethodName": "", "interval": 0}.
// The widget package's notifications arrive as "OnPress" (bool), "OnHover" (bool) and "OnDragOut".
class LongPressButton : public engine::Component {
public:
    std::string_view TypeName() const override { return "LongPressButton"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Any value may be empty or 0, which leaves the button inert.
    void Initialize(engine::GameObject* methodObject, std::string pressMethodName, std::string intervalMethodName,
                    float interval);
    bool IsPress() const { return isPress; }

    void OnPress(bool pressed);
    void OnHover(bool over);
    void OnDragOut();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void call(const std::string& methodName) const;

    float interval = 0;
    double nextTime = 0;
    bool isPress = false;
    engine::Ref<engine::GameObject> methodObject;
    std::string methodObjectPath;
    std::string pressMethodName;
    std::string intervalMethodName;
};

} // namespace kingdom
