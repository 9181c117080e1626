// LabelMeasure: counting lines and characters of a text.
#include "platform/widgets/LabelMeasure.h"

#include <algorithm>

#include "platform/widgets/UILabel.h"

namespace engine {

// Estimates a text's size from its character and line counts, and can give a label that size.
void LabelMeasure::NaturalSize(std::string_view text, int fontSize, int& width, int& height)
{
    int longest = 0;
    int current = 0;
    // Empty text has no lines and so no height; a trailing newline adds one.
    int lines = text.empty() ? 0 : 1;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((c & 0xC0) != 0x80) {
            // UTF-8 continuation bytes are skipped, so a two-byte letter counts once.
            longest = std::max(longest, ++current);
        }
    }
    width = longest * fontSize;
    height = lines * fontSize;
}

void LabelMeasure::MakePixelPerfect(UILabel& label)
{
    int width = 0;
    int height = 0;
    NaturalSize(label.PlainText(), label.FontSize(), width, height);
    label.SetDimensions(width, height);
}

} // namespace engine
