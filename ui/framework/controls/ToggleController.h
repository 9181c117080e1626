// ToggleController: the tab-toggle group of a panel and the content objects its tabs show.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class UIToggle;
} // namespace engine

namespace kingdom {

class ToggleController : public engine::Component {
public:
    std::string_view TypeName() const override { return "ToggleController"; }
    // Fields: {"Toggles": ["<path from this object>", ...]}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The toggles in slot order; a slot whose toggle is gone reads null.
    std::vector<engine::UIToggle*> Toggles() const;
    void SetToggles(std::vector<engine::UIToggle*> toggles);

    // Toggle i on exactly when i = ofs (a negative ofs turns all off).
    void SetActiveToggle(int ofs);
    engine::UIToggle* ActiveToggle() const;
    // The index of the active toggle, 0 when none is on.
    int ActiveToggleIndex() const;
    // The objects the active toggle shows; empty when none is on or it lists none.
    std::vector<engine::GameObject*> ActiveContents() const;
    // The objects of the toggles on when first asked, kept from then on.
    std::vector<engine::GameObject*> Contents();
    void TabButtonClick();
    void OnValueChange() {}

protected:
    void Awake() override;

private:
    void resolve() const;

    std::vector<std::string> togglePaths;
    mutable std::vector<engine::Ref<engine::UIToggle>> toggles;
    mutable bool resolved = false;
    std::vector<engine::Ref<engine::GameObject>> contents;
    bool contentsMade = false;
};

} // namespace kingdom
