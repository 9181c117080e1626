// UIDragScrollView: marks a widget whose drags scroll a scroll view; switched off, drags on it scroll nothing.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {

class UIScrollView;

// Fields: {"scrollView": "<object path of the scroll view>"}; without one, the nearest scroll
// view above the widget.
class UIDragScrollView : public Component {
public:
    std::string_view TypeName() const override { return "UIDragScrollView"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    UIScrollView* ScrollView() const;

private:
    std::string scrollViewPath;
};

} // namespace engine
