// UILabel: its text and the colour codes in it.
#include "platform/widgets/UILabel.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"

namespace engine {

namespace {
// The length of the colour code starting at text[i], or 0 when none starts there.
size_t ColorCodeLength(std::string_view text, size_t i)
{
    if (text[i] != '[') {
        return 0;
    }
    // substr stops at the end of the text, so a bracket near the end compares unequal and nothing
    // is read past it.
    if (text.substr(i, 3) == "[-]") {
        return 3;
    }
    for (size_t digits : {6u, 8u}) {
        // This check also keeps the digit loop inside the text. In "[ff0000]" the closing bracket
        // is at index 7, which gives a code length of 8.
        if (i + digits + 1 < text.size() && text[i + digits + 1] == ']') {
            bool hex = true;
            for (size_t k = 1; k <= digits; ++k) {
                // The cast matters because isxdigit is undefined for negative values, which a
                // plain char can hold.
                hex = hex && std::isxdigit(static_cast<unsigned char>(text[i + k]));
            }
            if (hex) {
                return digits + 2;
            }
        }
    }
    return 0;
}
} // namespace

void UILabel::ReadFields(const nlohmann::ordered_json& fields)
{
    UIWidget::ReadFields(fields);
    Fields::Read(fields, "text", text);
    Fields::Read(fields, "fontSize", fontSize);
    Fields::Read(fields, "font", fontName);
}

void UILabel::WriteFields(nlohmann::ordered_json& fields) const
{
    UIWidget::WriteFields(fields);
    fields["text"] = text;
    fields["fontSize"] = fontSize;
    fields["font"] = fontName;
}

std::string UILabel::StripColorCodes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // A bracket that starts no code gives 0 and is copied like any other character, so i moves
        // forward on every pass.
        if (size_t n = ColorCodeLength(text, i)) {
            i += n;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

} // namespace engine
