// DebugQuality: the level switch and the button's face.
#include "ui/screens/title_hud/system/DebugQuality.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/QualitySettings.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"

namespace kingdom {

// Polls the engine's quality level every frame and passes the matching sprite name through
// spriteAct to spriteChanged, which puts it on the button's sprite. A press arrives as the message
// "SetQuality" and changes only the engine's level; the faces of all such buttons follow from
// their own Update.
void DebugQuality::ReadFields(const nlohmann::ordered_json& fields) { engine::Fields::Read(fields, "level", level); }

bool DebugQuality::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<DebugQuality> table{
        {"SetQuality", [](DebugQuality& d, const std::any&) { d.SetQuality(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

engine::UIButton* DebugQuality::button()
{
    // Remembers that the search was made, not that it succeeded, so a missing button is not
    // searched for again, nor is one added later found.
    if (!buttonLooked) {
        buttonLooked = true;
        m_Button = GetGameObject().GetComponent<engine::UIButton>();
    }
    return m_Button.Get();
}

std::string DebugQuality::spriteName() const
{
    return engine::QualitySettings::GetQualityLevel() == level ? "button_on" : "button_blue";
}

void DebugQuality::Awake()
{
    // Set before the listener is attached, so the first name it can receive is a real one and not
    // the property's initial empty string.
    spriteAct.SetDirectValue(spriteName());
    spriteHandle = Listener<std::string>([this](const std::string& name) { spriteChanged(name); });
    spriteAct.Add(spriteHandle, true);
}

void DebugQuality::Update() { spriteAct.SetValue(spriteName()); }

// The listener captures this component and must not outlive it.
void DebugQuality::OnDestroy() { spriteAct.RemoveAll(); }

void DebugQuality::spriteChanged(const std::string& name)
{
    engine::UIButton* b = button();
    if (!b) {
        return;
    }
    // The button draws every state with its object's sprite.
    if (auto* face = b->GetGameObject().GetComponent<engine::UISprite>()) {
        face->SetSpriteName(name);
    }
}

void DebugQuality::SetQuality()
{
    if (engine::QualitySettings::GetQualityLevel() != level) {
        engine::QualitySettings::SetQualityLevel(level);
    }
}

} // namespace kingdom
