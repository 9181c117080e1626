// MemberList: its parts found by path.
#include "ui/screens/title_hud/MemberList.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/screens/title_hud/FooterButton.h"

namespace kingdom {

namespace {

// Finds the parts of a member list on demand. ReadFields stores the object paths given in the
// scene fields, and the part accessors resolve their path afresh through the part helper on each
// call, so no component pointer is kept here that could outlive its object. Callers must expect
// null from any accessor: for an empty path, one that does not resolve, or an object without the
// wanted component. The grid and label accessors build on scrollObject, so they depend on its path
// alone.
template <class T>
T* part(const engine::Component& owner, const std::string& path)
{
    // An empty path means the part was not set and is never passed to Resolve.
    engine::GameObject* o = path.empty() ? nullptr : engine::ObjectPath::Resolve(owner.GetGameObject(), path);
    return o ? o->GetComponent<T>() : nullptr;
}

kingdom::LightweightGrid* gridOf(const ScrollObject* scroll) { return scroll ? scroll->LightweightGrid.Get() : nullptr; }

engine::UILabel* microWindowOf(const ScrollObject* scroll) { return scroll ? scroll->MicroWindow.Get() : nullptr; }

} // namespace

void MemberList::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "filterObject", filterObjectPath);
    engine::Fields::Read(fields, "sortObject", sortObjectPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
    engine::Fields::Read(fields, "footerButton", footerButtonPath);
}

engine::UIPopupList* MemberList::filterObject() const { return part<engine::UIPopupList>(*this, filterObjectPath); }
engine::UIPopupList* MemberList::sortObject() const { return part<engine::UIPopupList>(*this, sortObjectPath); }
ScrollObject* MemberList::scrollObject() const { return part<ScrollObject>(*this, scrollObjectPath); }
FooterButton* MemberList::footerButton() const { return part<FooterButton>(*this, footerButtonPath); }
kingdom::LightweightGrid* MemberList::LightweightGrid() const { return gridOf(scrollObject()); }
engine::UILabel* MemberList::MicroWindow() const { return microWindowOf(scrollObject()); }

} // namespace kingdom
