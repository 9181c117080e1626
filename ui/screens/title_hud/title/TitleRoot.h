// TitleRoot: the title scene's UI root: the title music and the one title panel.
#pragma once

#include <string>

#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

class TitleRoot : public AbstractRoot {
public:
    std::string_view TypeName() const override { return "TitleRoot"; }
    void initialize() override;
    // Opens "TitlePanel" on the stack and initialises it; null when it cannot be made.
    engine::GameObject* AddTitlePanel();
    // The stored current area's name.
    std::string SceneName() const;

protected:
    void Update() override;
};

} // namespace kingdom
