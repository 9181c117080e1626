// UIScrollBar: the bar beside a scroll view, with its foreground (thumb) and background widgets.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {

class UIWidget;

// Fields: {"foreground": "<path from this object>", "background": "<path>", "value": 0}.
class UIScrollBar : public Component {
public:
    std::string_view TypeName() const override { return "UIScrollBar"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    UIWidget* ForegroundWidget() const;
    UIWidget* BackgroundWidget() const;
    void SetForegroundWidget(UIWidget* widget);
    void SetBackgroundWidget(UIWidget* widget);

    float Value() const { return value; }
    void SetValue(float v) { value = v; }

private:
    std::string foregroundPath, backgroundPath;
    Ref<UIWidget> foreground, background;
    float value = 0.0f;
};

} // namespace engine
