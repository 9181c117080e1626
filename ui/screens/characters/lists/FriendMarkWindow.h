// FriendMarkWindow: the small window in which the player puts a mark on a creature, opened over a screen for one target.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class UIPanel;
} // namespace engine

namespace kingdom {

class AbstractPanel;
class AnimalData;

// Fields: {"Panel", "CloseButton": "<path>", "MarkButton": ["<path>", ...] (button i sets mark i;
// its children are its cursor), "DebugTraceButton", "DebugTraceLabel": "<path>"}; paths from this
// object.
class FriendMarkWindow : public engine::Component {
public:
    using Action = std::function<void()>;

    std::string_view TypeName() const override { return "FriendMarkWindow"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Opens the window over panel for the target; the window's widget panel, or null when it did
    // not open.
    engine::UIPanel* Open(AbstractPanel* panel, AnimalData* target, Action closeAction, Action changeAction);
    bool IsOpen() const;

    void changeMarker(int mark);
    void closeButton();
    AnimalData* Target() const { return npc.lock().get(); }
    engine::GameObject* Window() const { return child(panelPath); }
    engine::GameObject* MarkButton(int mark) const;
    int MarkButtonCount() const { return static_cast<int>(markButtonPaths.size()); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    bool allowsInput() const;
    void windowEnable(bool enable);
    void cursor(int mark);
    void close();
    void bindButtons(bool bind);

    std::string panelPath;
    std::string closeButtonPath;
    std::vector<std::string> markButtonPaths;
    std::string debugTraceButtonPath;
    std::string debugTraceLabelPath;
    std::weak_ptr<AnimalData> npc;
    engine::Ref<AbstractPanel> parentPanel;
    Action closeAction;
    Action changeAction;
    bool firstFrame = true;
};

} // namespace kingdom
