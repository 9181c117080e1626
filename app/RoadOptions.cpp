// RoadOptions: reading a road's options line and leaving out what the command line gives.
#include "app/RoadOptions.h"

#include <sstream>

#include <CLI/CLI.hpp>

#include "app/road/ScriptPlayer.h"

namespace kingdom {

std::vector<std::string> RoadOptions::Words(const std::vector<std::string>& lines)
{
    static constexpr std::string_view prefix = "# options:";
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) != 0) {
            continue;
        }
        std::vector<std::string> words;
        std::istringstream in(line.substr(prefix.size()));
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        return words;
    }
    return {};
}

std::optional<std::vector<std::string>> RoadOptions::Missing(const std::string& road, const CLI::App& cli, std::string& why)
{
    const std::optional<std::vector<std::string>> lines = road::ScriptPlayer::ReadLines(road);
    if (!lines) {
        why = "'" + road + "' cannot be read";
        return std::nullopt;
    }
    std::vector<std::string> missing;
    bool taking = false; // the option under way was not given on the command line
    bool seenOption = false;
    for (const std::string& word : Words(*lines)) {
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
