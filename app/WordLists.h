// WordLists: the road steps, and the words they take from the data the game loads: scene tags, areas, item ids and system text ids.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kingdom {

class WordLists {
public:
    // Prints the list named kind ("tags", "areas", "items" or "texts"), one word a line with what it
    // stands for; false when the data cannot be read.
    static bool Print(const std::string& kind, const std::function<void(const std::string&)>& line);
    // The road steps as the README lists them, one Markdown list entry a step ("steps").
    static std::vector<std::string> StepList();
};

} // namespace kingdom
