// Input: the touch list, the mouse and the per-frame button edges.
#include "platform/engine/Input.h"

namespace engine {

Input::Touch Input::GetTouch(int32_t index)
{
    return index >= 0 && index < TouchCount() ? touches[static_cast<size_t>(index)] : Touch();
}

void Input::SetMouse(const Vector3& position, bool leftHeld)
{
    mousePosition = position;
    mouseHeld = leftHeld;
}

void Input::Reset()
{
    touches.clear();
    mousePosition = Vector3();
    mouseHeld = mouseHeldBefore = mouseDown = mouseUp = false;
}

void Input::BeginFrame()
{
    mouseDown = mouseHeld && !mouseHeldBefore;
    mouseUp = !mouseHeld && mouseHeldBefore;
    mouseHeldBefore = mouseHeld;
}

} // namespace engine
