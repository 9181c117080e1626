// TabObject: a strip of tabs made at run time from one template tab, keyed by label, one on at a time, each reporting its state to its callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class UISprite;
class UIToggle;
} // namespace engine

namespace kingdom {

class AbstractPanel;

class TabObject : public engine::Component {
public:
    static constexpr int fewTabWidth = 196; // the width of each of up to three tabs

    std::string_view TypeName() const override { return "TabObject"; }
    // Fields: {"Tab", "TabsRoot", "Background"} (paths from this object), "Depth", "Group",
    // "DragScrollFlag".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Set up once: the template hidden, the strip's widgets raised by Depth.
    void Initialization(AbstractPanel* owner);
    // A tab for a new label (the first one starts on); act gets the tab's new state.
    void Add(const std::string& label, std::function<void(bool)> act);
    void Remove(const std::string& label);
    void Resize(int32_t width);
    // Switches the tab on a frame later, with its act.
    void EnableTab(const std::string& key);

    bool isValid() const { return valid; }
    bool isEnableButton() const;
    engine::UIToggle* TabToggle(const std::string& label) const;
    std::vector<std::string> Labels() const;
    int32_t Width() const { return width; }
    // Drags on the strip and its tabs scroll the view around it.
    bool DragScrollFlag = false;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UISprite* background() const;
    void layout();

    std::string tabPath, tabsRootPath, backgroundPath;
    int32_t depth = 0;
    int32_t group = 0;
    int32_t width = 0;
    engine::Ref<AbstractPanel> panel;
    bool valid = false;
    bool updateFlag = false;
    tsl::ordered_map<std::string, engine::Ref<engine::UIToggle>> objList;
    std::vector<std::pair<std::string, int64_t>> enableLater; // key and the frame it was asked in
};

} // namespace kingdom
