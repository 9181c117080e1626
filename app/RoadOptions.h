// RoadOptions: the app's options that a road's "# options:" line gives and the command line leaves out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kingdom {

class RoadOptions {
public:
    // The words of the road's first "# options:" line (split at blanks; no quoting), options with
    // their values, left out where the command line already parsed into cli gave the option; none,
    // with why, when the road cannot be read.
    static std::optional<std::vector<std::string>> Missing(const std::string& road, const CLI::App& cli, std::string& why);
};

} // namespace kingdom
