// Labels: the colour codes that are taken out of the shown text, and the brackets that stay.
#include "platform/widgets/UILabel.h"

#include <gtest/gtest.h>

namespace engine::ui_label_test {
namespace {

TEST(UILabelTest, ColourCodesAreStrippedFromTheShownText)
{
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"[ff0000]Red[-] plain", "Red plain"},
        {"[FF00FF80]half[-]", "half"},
        {"[item] [12345] [ff00zz]x", "[item] [12345] [ff00zz]x"},
        {"open [ff0000", "open [ff0000"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UILabel::StripColorCodes(c.text), c.shown) << c.text;
    }
}

} // namespace
} // namespace engine::ui_label_test
