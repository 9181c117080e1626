// AreaRoot: the UI root of the walking scenes, on the copy of the widget template "UI Root"; so far the root itself and its HUD opener.
#pragma once

#include <string_view>

#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

class AnimalData;

class AreaRoot : public AbstractRoot {
public:
    std::string_view TypeName() const override { return "AreaRoot"; }

    // The field's UI root; null elsewhere.
    static AreaRoot* FindAreaRoot() { return dynamic_cast<AreaRoot*>(Find()); }
    // Starts the mission button's progress animation.
    void StartMisisonProgressAnimation()
    {
        // pending: the field HUD's mission button ("AreaMainPanel")
    }

    // Opens the conversation screen of the two.
    void AddTalkPanel(AnimalData* /*from*/, AnimalData* /*to*/)
    {
        // pending: the conversation screen ("TalkPanel")
    }

    // Opens the field HUD.
    void AddMainPanel()
    {
        // pending: the field HUD ("AreaMainPanel")
    }
};

} // namespace kingdom
