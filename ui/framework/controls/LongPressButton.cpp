// LongPressButton: the press call and the repeats in real time, so paused game time does not stop them.
#include "ui/framework/controls/LongPressButton.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Time.h"

namespace kingdom {

// Turns press, hover and drag-out messages into calls by name on a target object: one at the
// press, then repeats while isPress stays set. OnPress sets the flag and the first deadline, and
// Update compares that deadline with the real-time clock. Release, hover-out, drag-out and
// disabling clear the flag. Target and method names come from the fields or from Initialize.
void LongPressButton::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "methodObject", methodObjectPath);
    engine::Fields::Read(fields, "pressMethodName", pressMethodName);
    engine::Fields::Read(fields, "intervalMethodName", intervalMethodName);
    engine::Fields::Read(fields, "interval", interval);
}

bool LongPressButton::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<LongPressButton> table{
        {"OnPress",
         [](LongPressButton& b, const std::any& a) {
             // The pointer form of any_cast gives null for an argument that is no bool, so such a
             // message counts as a release.
             const bool* pressed = std::any_cast<bool>(&a);
             b.OnPress(pressed && *pressed);
         }},
        {"OnHover",
         [](LongPressButton& b, const std::any& a) {
             const bool* over = std::any_cast<bool>(&a);
             b.OnHover(over && *over);
         }},
        {"OnDragOut", [](LongPressButton& b, const std::any&) { b.OnDragOut(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

void LongPressButton::Initialize(engine::GameObject* object, std::string pressName, std::string intervalName,
                                 float seconds)
{
    methodObject = object;
    pressMethodName = std::move(pressName);
    intervalMethodName = std::move(intervalName);
    interval = seconds;
}

void LongPressButton::Start()
{
    // A target already set by Initialize wins over the path from the fields.
    if (!methodObject && !methodObjectPath.empty()) {
        methodObject = engine::GameObject::Find(methodObjectPath);
    }
}

void LongPressButton::OnPress(bool pressed)
{
    // Set before the target check, so IsPress() reports the hold even without a target.
    isPress = pressed;
    if (!methodObject) {
        return;
    }
    nextTime = engine::Time::RealtimeSinceStartup() + interval;
    if (pressed) {
        call(pressMethodName);
    }
}

void LongPressButton::OnHover(bool over)
{
    if (!over) {
        isPress = false;
    }
}

void LongPressButton::OnDragOut() { isPress = false; }

void LongPressButton::OnDisable() { isPress = false; }

void LongPressButton::Update()
{
    const double now = engine::Time::RealtimeSinceStartup();
    if (!methodObject || !isPress || !(nextTime < now)) {
        return;
    }
    // Counted from now, not from the old deadline, so a slow frame brings one call and no burst to
    // catch up.
    nextTime = now + interval;
    call(intervalMethodName);
}

void LongPressButton::call(const std::string& methodName) const
{
    if (engine::GameObject* o = methodObject.Get(); o && !methodName.empty()) {
        o->SendMessage(methodName);
    }
}

} // namespace kingdom
