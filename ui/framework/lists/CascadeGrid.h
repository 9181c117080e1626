// CascadeGrid: a paged grid with a fixed set of node objects (columns by rows) showing one page of entries at a time.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/framework/lists/LightweightGrid.h"

namespace engine {
class UIGrid;
}

namespace kingdom {

class CascadeGrid : public engine::Component {
public:
    std::string_view TypeName() const override { return "CascadeGrid"; }

    engine::Ref<engine::GameObject> nodeObj;
    engine::Vector2 Range;
    // Fills a node for an entry; entries at or past the count reach it too, to be hidden.
    LightweightGrid::InitializeItem onInitializeItem;

    void Set(int count, bool pageClear);
    // Moves by val pages; "se_ok" and a redraw only when the page changed.
    void AddPage(int val);
    // Whether AddPage(val) would change the page.
    bool TestPageChange(int val);
    // Re-limits the page to the count and redraws.
    void RefleshNode();

    int Page() const { return page; }
    int MaxPage() const;
    bool Validation() const;
    const std::vector<LightweightGrid::ObjectInfo>& List() const { return list; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int perPage() const;
    void initialize();
    bool addPage(int val);
    void updateNode();

    engine::Ref<engine::UIGrid> grid;
    int page = 0;
    int max = 0;
    std::vector<LightweightGrid::ObjectInfo> list;
    bool initializeCheck = false;
};

} // namespace kingdom
