// CharacterCreateRoot: the character creation scene's UI root: the one creation panel.
#pragma once

#include <string_view>

#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

class CharacterCreateRoot : public AbstractRoot {
public:
    std::string_view TypeName() const override { return "CharacterCreateRoot"; }
    // Opens "CharacterCreatePanel" on the stack and initialises it; null when it cannot be made.
    engine::GameObject* AddCharacterCreatePanel();

protected:
    // The panel first, then the day's message backlog is deleted.
    void Start() override;
};

} // namespace kingdom
