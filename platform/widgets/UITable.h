// UITable: lays its child objects out one below the other, in child or name order.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class GameObject;

// Fields: {"sorted": false, "rowHeight": 100, "hideInactive": true}.
class UITable : public Component {
public:
    std::string_view TypeName() const override { return "UITable"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    bool Sorted = false;
    float RowHeight = 100.0f;
    bool HideInactive = true;
    // With sorting, names that are decimal numbers compare by their value ("2" before "10").
    bool NumericNames = false;

    // The children that take a row, in row order (by name when sorted).
    std::vector<GameObject*> GetChildList() const;
    // Moves each child of the list to its row, from the table's origin downwards.
    void Reposition();
    int RepositionCount() const { return repositions; }

private:
    int repositions = 0;
};

} // namespace engine
