// UITable: its fields, row order and layout.
#include "platform/widgets/UITable.h"

#include <algorithm>
#include <string_view>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {

// Orders a table's children and stacks them in rows. Reposition takes its rows from GetChildList,
// which drops children without a row and then sorts if asked; the name helpers here supply the
// numeric order. An empty name does not count as decimal.
bool isDecimalName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Decimal names by value (a shorter one without leading zeros is smaller), before any other name;
// other names by their text.
bool tableNameLess(const std::string& a, const std::string& b)
{
    const bool da = isDecimalName(a);
    const bool db = isDecimalName(b);
    if (da && db) {
        // Compares digits as text, so long names cannot overflow a number type. Leading zeros are
        // cut first: "007" becomes "7", and "000" becomes empty because min limits the not-found
        // position to the length. "2" then precedes "10" by length alone.
        const std::string_view x = std::string_view(a).substr(std::min(a.find_first_not_of('0'), a.size()));
        const std::string_view y = std::string_view(b).substr(std::min(b.find_first_not_of('0'), b.size()));
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    }
    if (da != db) {
        return da;
    }
    return a < b;
}

} // namespace

void UITable::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "sorted", Sorted);
    Fields::Read(fields, "rowHeight", RowHeight);
    Fields::Read(fields, "hideInactive", HideInactive);
    Fields::Read(fields, "numericNames", NumericNames);
}

std::vector<GameObject*> UITable::GetChildList() const
{
    std::vector<GameObject*> list;
    for (GameObject* child : GetGameObject().Children()) {
        // A child waiting to be destroyed is still among the children, but must not leave a gap in
        // the rows.
        if (child->IsDestroyRequested() || (HideInactive && !child->ActiveSelf())) {
            continue;
        }
        list.push_back(child);
    }
    if (Sorted) {
        const bool numeric = NumericNames;
        // The sort is stable, so children whose names compare equal, such as "7" and "007" in
        // numeric order, keep their child order.
        std::stable_sort(list.begin(), list.end(), [numeric](const GameObject* a, const GameObject* b) {
            return numeric ? tableNameLess(a->Name(), b->Name()) : a->Name() < b->Name();
        });
    }
    return list;
}

void UITable::Reposition()
{
    ++repositions;
    float y = 0.0f;
    for (GameObject* child : GetChildList()) {
        child->GetTransform().SetLocalPosition(Vector3(0.0f, y, 0.0f));
        // Y grows upwards, so rows go down: with height 100 they sit at 0, -100, -200. Skipped
        // children keep their old position.
        y -= RowHeight;
    }
}

} // namespace engine
