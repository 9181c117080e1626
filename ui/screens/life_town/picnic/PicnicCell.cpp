// PicnicCell: filling a candidate's row and passing its taps on, never for the player's own row.
#include "ui/screens/life_town/picnic/PicnicCell.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"

namespace kingdom {

// Fills one list row from an optional PicnicData and sends its button taps back to the screen that
// owns the list. ReadFields must run first, because it stores the paths through which each part is
// looked up again on every access. Set keeps a copy of the data and both callbacks, rebinds the
// buttons and then draws the row. A tap later runs a click handler that checks the stored data
// again before calling back.
void PicnicCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "Marker", markerPath);
    engine::Fields::Read(fields, "NameLabel", namePath);
    engine::Fields::Read(fields, "RelationLabel", relationPath);
    engine::Fields::Read(fields, "InviteButton", invitePath);
    engine::Fields::Read(fields, "InviteLabel", inviteLabelPath);
    engine::Fields::Read(fields, "DetailButton", detailPath);
    engine::Fields::Read(fields, "NodeBg", nodeBgPath);
    engine::Fields::Read(fields, "animalInfoDrawer", drawerPath);
}

engine::GameObject* PicnicCell::child(const std::string& path) const
{
    // An empty path gives null here, so the callers treat each part as optional.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* PicnicCell::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* PicnicCell::NameLabel() const { return label(namePath); }
engine::UILabel* PicnicCell::RelationLabel() const { return label(relationPath); }
engine::UILabel* PicnicCell::InviteLabel() const { return label(inviteLabelPath); }

engine::UISprite* PicnicCell::NodeBg() const
{
    engine::GameObject* o = child(nodeBgPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

void PicnicCell::SetName(const std::string& name) { GetGameObject().SetName(name); }

// False both for a row without data and for an empty slot whose Data is null.
bool PicnicCell::isPlayerRow() const { return data && data->Data && data->Data->IsPlayer(); }

void PicnicCell::Set(const std::optional<PicnicData>& value, Action invite, Action detail)
{
    data = value;
    inviteButtonAction = std::move(invite);
    detailButtonAction = std::move(detail);
    // The click handlers hold this Ref instead of a bare pointer and do nothing when it yields
    // null.
    const engine::Ref<PicnicCell> self(this);
    const auto bind = [self](engine::GameObject* o, bool on, void (PicnicCell::*handler)()) {
        engine::UIButton* button = o ? o->GetComponent<engine::UIButton>() : nullptr;
        if (!button) {
            return;
        }
        // Set can run again on the same row. Without the clear, handlers would pile up and one tap
        // would call back twice.
        button->OnClick.clear();
        if (on) {
            button->OnClick.emplace_back([self, handler] {
                if (PicnicCell* c = self.Get()) {
                    (c->*handler)();
                }
            });
        }
    };
    bind(InviteButton(), static_cast<bool>(inviteButtonAction), &PicnicCell::inviteButtonClick);
    bind(DetailButton(), static_cast<bool>(detailButtonAction), &PicnicCell::detailButtonClick);

    // The drawer is the one part for which an empty path means the row's own object.
    engine::GameObject* drawerObject = drawerPath.empty() ? &GetGameObject() : child(drawerPath);
    AnimalInfoDrawer* drawer = drawerObject ? drawerObject->GetComponent<AnimalInfoDrawer>() : nullptr;
    // Without a drawer the row keeps its old look, though the data and callbacks are already
    // stored.
    if (!drawer) {
        return;
    }
    // Only the children are hidden; the row object's own active state is left as it was.
    if (!data) {
        for (engine::GameObject* c : GetGameObject().Children()) {
            c->SetActive(false);
        }
        return;
    }
    GetGameObject().SetActive(true);
    // An earlier Set may have hidden children, so all are switched on first and the exceptions are
    // hidden afterwards. The reverse order would undo them.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(true);
    }
    // A detail button that would do nothing (no callback, or the player's own row) is not shown.
    if (engine::GameObject* detail = DetailButton(); detail && (!detailButtonAction || isPlayerRow())) {
        detail->SetActive(false);
    }
    engine::GameObject* marker = Marker();
    engine::UILabel* name = NameLabel();
    engine::UILabel* relation = RelationLabel();
    if (AnimalData* being = data->Data.get()) {
        // Tests for the presence of a warning, not its text: a citizen at night yields an empty
        // string, which still counts and gives 0.5.
        const float alpha = data->WarningMsg().has_value() ? 0.5f : 1.0f;
        if (marker) {
            marker->SetActive(true);
        }
        if (relation) {
            relation->GetGameObject().SetActive(true);
            relation->SetAlpha(alpha);
        }
        drawer->Initialize(being);
        if (name) {
            name->SetAlpha(alpha);
        }
        if (engine::UILabel* invite = InviteLabel()) {
            invite->SetText(SystemTextExt::Text(data->Selected ? SystemText::Remove : SystemText::Invitation));
        }
        if (engine::UISprite* bg = NodeBg()) {
            bg->SetColor(data->Selected ? AbstractRoot::SelectedCellColor : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
        // Comes after the general activation above, so the player's row ends without marker and
        // invite button and cannot be removed from the party.
        if (being->IsPlayer()) {
            if (marker) {
                marker->SetActive(false);
            }
            if (engine::GameObject* invite = InviteButton()) {
                invite->SetActive(false);
            }
        }
    } else {
        // Data is set but holds nobody: the row stands for a free slot.
        if (name) {
            name->SetText(SystemTextExt::Text(SystemText::CharacterSlotEmpty));
        }
        if (relation) {
            relation->GetGameObject().SetActive(false);
        }
        if (marker) {
            marker->SetActive(false);
        }
    }
}

void PicnicCell::inviteButtonClick()
{
    if (data && !isPlayerRow() && inviteButtonAction) {
        // The callback may destroy this row: the confirm panel's one rebuilds its list. The local
        // copy keeps the argument valid until the call returns.
        const PicnicData copy = *data;
        inviteButtonAction(copy);
    }
}

void PicnicCell::detailButtonClick()
{
    if (data && !isPlayerRow() && detailButtonAction) {
        const PicnicData copy = *data;
        detailButtonAction(copy);
    }
}

} // namespace kingdom
