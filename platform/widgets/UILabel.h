// UILabel: a widget that shows a text; colour codes in the text ("[rrggbb]", "[rrggbbaa]", "[-]") colour parts of it.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/UIWidget.h"

namespace engine {

// Fields: those of UIWidget and {"text": "...", "fontSize": 20, "font": "<bitmap font name>"}.
class UILabel : public UIWidget {
public:
    std::string_view TypeName() const override { return "UILabel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    void WriteFields(nlohmann::ordered_json& fields) const override;

    // The text as set, colour codes included.
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // The bitmap font the label draws with, by name (BitmapFont::Find); empty for none.
    const std::string& FontName() const { return fontName; }
    void SetFontName(std::string value) { fontName = std::move(value); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value; }
    // The colour of the text's outline effect.
    const engine::Color& EffectColor() const { return effectColor; }
    void SetEffectColor(const engine::Color& value) { effectColor = value; }
    // The text's vertical colour gradient, top and bottom.
    const engine::Color& GradientTop() const { return gradientTop; }
    void SetGradientTop(const engine::Color& value) { gradientTop = value; }
    const engine::Color& GradientBottom() const { return gradientBottom; }
    void SetGradientBottom(const engine::Color& value) { gradientBottom = value; }

    // The text as read on screen: without its colour codes.
    std::string PlainText() const { return StripColorCodes(text); }
    // Removes "[" + 6 or 8 hex digits + "]" and "[-]"; other brackets stay.
    static std::string StripColorCodes(std::string_view text);

private:
    std::string text;
    std::string fontName;
    int fontSize = 20;
    engine::Color effectColor = engine::Color::White();
    engine::Color gradientTop = engine::Color::White();
    engine::Color gradientBottom = engine::Color::White();
};

} // namespace engine
