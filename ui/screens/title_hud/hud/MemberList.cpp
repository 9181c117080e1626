// MemberList: its popups found by path; the list and footer are the text-line list's.
#include "ui/screens/title_hud/hud/MemberList.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/widgets/UIPopupList.h"

namespace kingdom {

namespace {

// Finds a member list's filter and sort popups from the object paths in its scene fields.
// ReadFields stores the paths, and both getters resolve them through popupAt on each call, so no
// pointer is kept. An empty path, a missing object or one without a popup component gives null,
// which callers must check.
engine::UIPopupList* popupAt(const engine::Component& owner, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : engine::ObjectPath::Resolve(owner.GetGameObject(), path);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

} // namespace

void MemberList::ReadFields(const nlohmann::ordered_json& fields)
{
    Text3LineNodeList::ReadFields(fields);
    engine::Fields::Read(fields, "filterObject", filterObjectPath);
    engine::Fields::Read(fields, "sortObject", sortObjectPath);
}

engine::UIPopupList* MemberList::filterObject() const { return popupAt(*this, filterObjectPath); }
engine::UIPopupList* MemberList::sortObject() const { return popupAt(*this, sortObjectPath); }

} // namespace kingdom
