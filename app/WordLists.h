// WordLists: the road steps, and the words they take from the data the game loads: scene tags, areas, item ids and system text ids.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kingdom {

namespace road {
struct RoadWords;
}

class WordLists {
public:
    // Prints the list named kind ("tags", "areas", "items", "texts", "panels" or "steps"), one word a
    // line with what it stands for; false when the data cannot be read. The areas come in two parts:
    // each area with a scene, with its zone tags and where each of its exits leads, then the areas
    // without one. The panels: each panel class with the objects its templates make.
    static bool Print(const std::string& kind, const std::function<void(const std::string&)>& line);
    // The road steps as the README lists them, one Markdown list entry a step ("steps").
    static std::vector<std::string> StepList();
    // The areas that have a scene and the item ids of the development server's item table, which a
    // road's warp, hold and use steps are checked against; null when the item table cannot be read.
    static std::shared_ptr<const road::RoadWords> RoadWordsOfData();
};

} // namespace kingdom
