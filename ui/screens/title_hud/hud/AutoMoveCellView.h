// AutoMoveCellView: one area button of the auto-move map.
#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AutoMovePanel;

// Fields: {"label", "position": "<path>"} (paths from this object; "." for the object itself).
// The button on this object reports the area to the panel when it is pressed.
class AutoMoveCellView : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "AutoMoveCellView"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(AutoMovePanel* parentPanel, AreaName area, AreaData::MapType type, float x, float y);
    void OnSelect(bool selected);
    AreaName Area() const { return area; }
    bool ButtonEnabled() const;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string labelPath;
    std::string positionPath;
    engine::Ref<AutoMovePanel> parentPanel;
    AreaName area = AreaName::unknown;
};

} // namespace kingdom
