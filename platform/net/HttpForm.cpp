// The form serializer: field order kept, names and values percent-encoded.
#include "platform/net/HttpForm.h"

namespace engine {

// Collects name and value pairs as given and encodes them when the body is built, so Fields()
// returns the raw text.
void HttpForm::AddField(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }

std::string HttpForm::EncodeComponent(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, bytes above 0x7F are negative and the shift below would index
        // outside the hex table; 0xE7 must give 'E' and '7'.
        const auto c = static_cast<unsigned char>(ch);
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
                          c == '-' || c == '.' || c == '_';
        if (kept) {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0x0F]);
        }
    }
    return out;
}

std::string HttpForm::Encode() const
{
    std::string body;
    for (const auto& [name, value] : fields) {
        // The first field leaves at least "=" in the body, even with empty name and value, so
        // later fields get their separator.
        if (!body.empty()) {
            body.push_back('&');
        }
        body += EncodeComponent(name);
        body.push_back('=');
        body += EncodeComponent(value);
    }
    return body;
}

HttpHeaders HttpForm::Headers() const { return {{"Content-Type", "application/x-www-form-urlencoded"}}; }

} // namespace engine
