// Text3LineNodeList: its parts found by path.
#include "ui/screens/title_hud/widgets/Text3LineNodeList.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/widgets/TextLineCell.h"

namespace kingdom {

namespace {

// Finds the list's scroll object and footer by path on each call and connects the grid's rows to
// two callbacks. The accessors pass null along when a path is empty or unresolved or the component
// is absent. BindRows stores a function in the grid that turns a row index into lines and hands
// them to the row's TextLineCell.
template <class T>
T* part(const engine::Component& owner, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : engine::ObjectPath::Resolve(owner.GetGameObject(), path);
    return o ? o->GetComponent<T>() : nullptr;
}

kingdom::LightweightGrid* gridOf(const ScrollObject* scroll) { return scroll ? scroll->LightweightGrid.Get() : nullptr; }

engine::UILabel* microWindowOf(const ScrollObject* scroll) { return scroll ? scroll->MicroWindow.Get() : nullptr; }

} // namespace

void Text3LineNodeList::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
    engine::Fields::Read(fields, "footerButton", footerButtonPath);
}

ScrollObject* Text3LineNodeList::scrollObject() const { return part<ScrollObject>(*this, scrollObjectPath); }
FooterButton* Text3LineNodeList::footerButton() const { return part<FooterButton>(*this, footerButtonPath); }
kingdom::LightweightGrid* Text3LineNodeList::LightweightGrid() const { return gridOf(scrollObject()); }
engine::UILabel* Text3LineNodeList::MicroWindow() const { return microWindowOf(scrollObject()); }

bool Text3LineNodeList::BindRows(AbstractPanel* panel, RowLines lines, RowAct act)
{
    ScrollObject* scroll = scrollObject();
    // The class name needs its namespace here, because inside the member function the plain name
    // means the method LightweightGrid().
    kingdom::LightweightGrid* grid = gridOf(scroll);
    // The checks run from left to right, so BindGrid is reached only with both references valid.
    // On false the grid's onInitializeItem is left as it was.
    if (!scroll || !grid || !ItemSelectList::BindGrid(*scroll, *grid, MicroWindow())) {
        return false;
    }
    // The stored function may run long after this call, so the panel is held through a Ref and
    // looked up again for each row.
    const engine::Ref<AbstractPanel> owner(panel);
    grid->onInitializeItem = [owner, lines = std::move(lines), act = std::move(act)](engine::GameObject* row, int index) {
        TextLineCell* cell = row ? row->GetComponent<TextLineCell>() : nullptr;
        if (!cell) {
            return;
        }
        AbstractPanel* p = owner.Get();
        // With the panel gone or no lines function, the row gets an empty list, which makes
        // TextLineCell::Set hide it. The cell takes its own copy of act, so the stored function
        // can serve further rows.
        cell->Set(p, index, act, p && lines ? lines(index) : std::vector<std::string>{});
    };
    return true;
}

} // namespace kingdom
