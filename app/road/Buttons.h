// Buttons: the buttons a player taps: the words they show, which one a step takes by its words, and whether a tap on one is taken now, or why not.
#pragma once

#include <string>

namespace engine {
class GameObject;
class UIButton;
} // namespace engine

namespace kingdom {
class AlertPanel;
}

namespace kingdom::road {

class Buttons {
public:
    // The first label's text of a button, as tap-entry reads it; empty without a label, or while the
    // label is not on screen yet (its start pass has not run).
    static std::string Label(const engine::GameObject& button);
    // The alert's shown button whose label, as the screen shows it, reads word; null for none.
    static engine::GameObject* OfAlert(const AlertPanel& alert, const std::string& word);
    // The first button below under, depth first, whose first label reads text (tap-entry's button);
    // null for none.
    static engine::GameObject* Labelled(engine::GameObject* under, const std::string& text);
    // What the active buttons below the object read, as tap-entry takes them, for a tap-entry that
    // found none reading its text.
    static std::string WordsBelow(const engine::GameObject& under);
    // Why the button itself refuses a tap (its isEnabled off, or its collider switched off); empty when
    // it takes one.
    static std::string OwnRefusal(const engine::GameObject& object, const engine::UIButton& button);
    // Why the panel of the button at that object ignores a tap there in its present state (a banner's
    // mask while the banner still slides in); empty when the panel takes it.
    static std::string PanelIgnores(const engine::GameObject& object);
    // Why a tap on the button at that object would not be taken now (PanelIgnores among the reasons);
    // empty when it would.
    static std::string TapRefusal(const engine::GameObject* object);
    // Taps the button once the tap would be taken: true once its handler ran; false while the tap
    // would not be taken, with why in wait.
    static bool TapWhenTaken(engine::GameObject* object, std::string& wait);
};

} // namespace kingdom::road
