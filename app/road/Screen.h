// Screen: what a player sees, read as the frame shows it: the open stacked panels with their classes, the HUD, the top alert, the web view, and whether a label's words are on screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class UIPopupList;
class WebView;
} // namespace engine

namespace kingdom {
class AlertPanel;
class AreaMainPanel;
} // namespace kingdom

namespace kingdom::road {

class Screen {
public:
    // The text on one line: each line break written as a backslash and "n" (a carriage return as a
    // backslash and "r"), as the steps' outputs and the see step write them.
    static std::string OneLine(std::string_view text);
    // A text as a player reads it on one line: its colour codes removed, as a label shows it, and its
    // line breaks written as OneLine writes them.
    static std::string Shown(std::string_view text);
    // An alert as a player reads it, on one line: its title and message in quotes, then "with the
    // buttons A, B", each as Shown writes it.
    static std::string AlertText(const AlertPanel& alert);

    // The open stacked panels, top first.
    static std::vector<engine::GameObject*> OpenPanelObjects();
    // An open panel as the steps' outputs name it: its object's name and its class ("NAME (class C)"),
    // which the wait steps take alike.
    static std::string PanelWithClass(const engine::GameObject& object);
    // The open panels, top first, each with its class, separated by commas.
    static std::string OpenPanelNames();
    // A stacked panel is open whose class is name, or whose object's name is name with or without
    // "(Clone)".
    static bool HasPanel(const std::string& name);
    // The field's HUD; null when none is open.
    static AreaMainPanel* Hud();
    // The web view on screen; null when none is shown.
    static engine::WebView* ShownWebView();

    // A component on the object that no start pass has started yet although it is active and enabled:
    // what its Start sets (a system text label's word, a panel's own texts) is not on screen yet.
    static bool StartPending(const engine::GameObject& object);
    // The object's words are as the screen shows them: neither it nor an object above it waits for a
    // start pass.
    static bool Drawn(const engine::GameObject& object);
    // Some active object at or below this one waits for a start pass.
    static bool PendingBelow(const engine::GameObject& object);
    // Why a player cannot read what the component on the object shows: the object or one above it is
    // inactive, the component is switched off, the label is fully transparent, or a panel around it
    // draws nothing; empty when it shows.
    static std::string Hidden(const engine::GameObject& object, const engine::Component& shown);
    // What the label or pull-down at path shows ("it shows \"...\""), or holds and why it is not shown,
    // for a see step that gave up.
    static std::string SeenText(const std::string& path);
    // A pull-down's entries as the lines print them, joined by commas; empty without entries.
    static std::string PopupEntries(const engine::UIPopupList& popup);
};

} // namespace kingdom::road
