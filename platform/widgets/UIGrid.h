// UIGrid: lays its child objects out in cells, in an order by name, position or a custom comparison.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class GameObject;

// Fields: {"sorting": "None|Alphabetic|Horizontal|Vertical|Custom", "arrangement":
// "Horizontal|Vertical", "cellWidth": 200, "cellHeight": 200, "maxPerLine": 0, "hideInactive": true}.
class UIGrid : public Component {
public:
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };
    enum class Arrangement { Horizontal, Vertical };
    // Negative when a comes before b, 0 for a tie, positive when after (a three-way comparison).
    using Comparison = std::function<int(const GameObject& a, const GameObject& b)>;

    std::string_view TypeName() const override { return "UIGrid"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    Sorting SortingMode = Sorting::None;
    Arrangement ArrangementMode = Arrangement::Horizontal;
    float CellWidth = 200.0f;
    float CellHeight = 200.0f;
    // Cells per line before the next line starts; 0 puts all in one line.
    int MaxPerLine = 0;
    // Inactive children take no cell.
    bool HideInactive = true;
    // Used with Sorting::Custom; without it the children keep their order.
    Comparison OnCustomSort;

    // The children that take cells, in cell order (ties keep child order).
    std::vector<GameObject*> GetChildList() const;
    // Moves each child of the list to its cell: line after line from the grid's origin, x to the
    // right and y downwards.
    void Reposition();

protected:
    void Start() override { Reposition(); }
};

} // namespace engine
