// RoadOptions: reading a road's options line and leaving out what the command line gives.
#include "app/RoadOptions.h"

#include <CLI/CLI.hpp>

#include "app/road/RoadFile.h"

namespace kingdom {

std::optional<std::vector<std::string>> RoadOptions::Missing(const std::string& road, const CLI::App& cli, std::string& why)
{
    const std::optional<std::vector<std::string>> lines = road::RoadFile::ReadLines(road);
    if (!lines) {
        why = "'" + road + "' cannot be read";
        return std::nullopt;
    }
    std::vector<std::string> missing;
    bool taking = false; // the option under way was not given on the command line
    bool seenOption = false;
    for (const std::string& word : road::RoadFile::OptionWords(*lines)) {
        if (word.rfind("--", 0) == 0) {
            seenOption = true;
            const std::string name = word.substr(0, word.find('='));
            const CLI::Option* option = cli.get_option_no_throw(name);
            // An option the game does not know is passed on, to be refused by name.
            taking = !option || option->count() == 0;
        } else if (!seenOption) {
            why = "'" + word + "' does not follow an option";
            return std::nullopt;
        }
        if (taking) {
            missing.push_back(word);
        }
    }
    return missing;
}

} // namespace kingdom
