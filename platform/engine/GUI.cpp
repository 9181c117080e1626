// GUI: the overlay pass's recorded draw calls.
#include "platform/engine/GUI.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Texture2D.h"

namespace engine {

// Appends to a list that BeginPass empties, so a pass's draws outlast EndPass. The texture's name
// is stored as a copy and stays readable even after the texture is gone.
void GUI::DrawTexture(const Rect& rect, const Texture2D* texture)
{
    if (!inPass) {
        Debug::LogError("a texture was drawn outside the overlay pass");
        return;
    }
    if (!texture) {
        return;
    }
    drawn.push_back({rect, texture, texture->Name(), color});
}

void GUI::BeginPass()
{
    drawn.clear();
    color = Color::White();
    inPass = true;
}

// Unlike BeginPass this leaves the pass closed, so draws are refused until the next one begins.
void GUI::Reset()
{
    drawn.clear();
    color = Color::White();
    inPass = false;
}

} // namespace engine
