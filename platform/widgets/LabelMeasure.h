// LabelMeasure: the size a label's text takes by itself, headless: its longest line in characters by its line count.
#pragma once

#include <string_view>

namespace engine {

class UILabel;

class LabelMeasure {
public:
    // Each character a square of the font size (a label has no measure of its own glyphs here).
    static void NaturalSize(std::string_view text, int fontSize, int& width, int& height);
    // The label takes its text's own size (colour codes not counted).
    static void MakePixelPerfect(UILabel& label);
};

} // namespace engine
