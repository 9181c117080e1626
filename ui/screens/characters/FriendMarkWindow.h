// FriendMarkWindow: the small window in which the player puts a mark on a creature, opened over a screen for one target.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class UIPanel;
}

namespace kingdom {

class AbstractPanel;
class AnimalData;

class FriendMarkWindow : public engine::Component {
public:
    using Action = std::function<void()>;

    std::string_view TypeName() const override { return "FriendMarkWindow"; }

    // Opens the window over panel for the target; the window's widget panel, or null when it did
    // not open.
    engine::UIPanel* Open(AbstractPanel* panel, AnimalData* target, Action closeAction, Action changeAction);
    bool IsOpen() const { return false; }
};

} // namespace kingdom
