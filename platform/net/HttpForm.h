// Form fields of an HTTP POST and their application/x-www-form-urlencoded body.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Request or response headers in the order they were given: name, value.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class HttpForm {
public:
    // Fields keep the order they were added; a name may be added more than once.
    void AddField(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields; }

    // "name=value&name=value": every byte outside A-Z a-z 0-9 * - . _ is percent-encoded with
    // capital hex digits, a space becomes "+" (the WHATWG form serializer).
    std::string Encode() const;
    // The headers a POST of this form carries: Content-Type application/x-www-form-urlencoded.
    HttpHeaders Headers() const;

    static std::string EncodeComponent(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> fields;
};

} // namespace engine
