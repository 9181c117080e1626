// FarmPlateListPanel: the current area's farms on the grid, the rows' owner lines and closing.
#include "ui/screens/life_town/farm/FarmPlateListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the farms of the current area as rows of a grid, with the world paused meanwhile.
// ReadFields stores child paths, and the accessors look the parts up from them on each call.
// Initialize takes the pause, connects the grid and its row callback, copies the plates into the
// panel's list and then sets the row count. The callback passes a plate from that list to a cell,
// which only reads it. Close and OnDestroy both give the pause back.
void FarmPlateListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowPath);
    engine::Fields::Read(fields, "closeFooterButton", closeButtonPath);
}

engine::GameObject* FarmPlateListPanel::child(const std::string& path) const
{
    // A path that the layout leaves empty counts as a missing part.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* FarmPlateListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

engine::UILabel* FarmPlateListPanel::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

FooterButton* FarmPlateListPanel::CloseFooterButton() const
{
    engine::GameObject* o = child(closeButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

void FarmPlateListPanel::Initialize()
{
    addCommonParts(AreaData::CurrentAreaName(), true, true);
    // Held before the parts are checked; the early exit below goes through CloseButtonClick, so
    // the pause ends on that way too.
    pause.Hold(WorldData::PauseMode::Etc);
    initialize();
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    FooterButton* closeButton = CloseFooterButton();
    if (!grid || !micro || !closeButton) {
        CloseButtonClick();
        return;
    }
    micro->SetText(SystemTextExt::Text(SystemText::ListNoCell));
    // The scroll object is optional: without it the rows are still filled, only the binding to the
    // grid and the no-entry label is skipped.
    if (engine::GameObject* o = child(scrollObjectPath)) {
        if (ScrollObject* scroll = o->GetComponent<ScrollObject>()) {
            ItemSelectList::BindGrid(*scroll, *grid, micro);
        }
    }
    // The callbacks hold a Ref and test it on each call, so one that arrives after the panel is
    // gone does nothing.
    const engine::Ref<FarmPlateListPanel> self(this);
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        FarmPlateListPanel* p = self.Get();
        FarmPlateListCell* cell = row ? row->GetComponent<FarmPlateListCell>() : nullptr;
        if (!p || !cell) {
            return;
        }
        // An index outside the list gives the cell a null plate, which blanks the row.
        const bool in = index >= 0 && static_cast<size_t>(index) < p->list.size();
        cell->Set(p, in ? &p->list[static_cast<size_t>(index)] : nullptr);
    };
    list.clear();
    // The list must be complete before the grid gets its count, because the row callback reads
    // from it. Without farm data it stays empty and the count is 0.
    if (const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas()) {
        list = farms->GetFarmPlates(WorldData::LoadCurrentAreaName());
    }
    grid->Set(static_cast<int>(list.size()));
    closeButton->SetLabel(SystemTextExt::Text(SystemText::Close));
    closeButton->SetButtonEvent(this, [self] {
        if (FarmPlateListPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
}

void FarmPlateListPanel::Update()
{
    AbstractPanel::Update();
    // The opening sound belongs to the first update and must not repeat on later ones.
    if (!started) {
        started = true;
        playSE("se_winopen");
    }
}

void FarmPlateListPanel::Close()
{
    // A second close stops here, before it reaches the base class again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

void FarmPlateListPanel::OnDestroy()
{
    // The object can be destroyed without a Close, so the pause is released here as well; after a
    // normal close this is a second release.
    pause.Release();
    if (LightweightGrid* grid = Grid()) {
        // Cuts the grid's link to the panel before the base class tears down.
        grid->onInitializeItem = nullptr;
    }
    AbstractPanel::OnDestroy();
}

// ---- A farm's row ----

void FarmPlateListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "AddressLabel", addressPath);
    engine::Fields::Read(fields, "OwnerNameLabel", ownerNamePath);
    engine::Fields::Read(fields, "OwnerHomeLabel", ownerHomePath);
}

engine::UILabel* FarmPlateListCell::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void FarmPlateListCell::Set(FarmPlateListPanel* /*parentPanel*/, const FarmData::FarmPlate* plate)
{
    // A null plate hides the row's children, and a later call with a plate shows them again, so a
    // row can be used for one farm after another.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(plate != nullptr);
    }
    engine::UILabel* address = AddressLabel();
    engine::UILabel* owner = OwnerNameLabel();
    engine::UILabel* home = OwnerHomeLabel();
    if (!plate || !address || !owner || !home) {
        return;
    }
    address->SetText(plate->Address().value_or(""));
    const std::optional<std::string> name = plate->OwnerName();
    // A missing name and an empty name are treated alike: the farm is shown as vacant.
    owner->SetText(name && !name->empty() ? *name : SystemTextExt::Text(SystemText::CharacterSlotEmpty));
    const std::optional<std::string> where = plate->OwnerHome();
    home->SetText(where.value_or(""));
    // Has to come after the loop over the children, which may have just switched this label on.
    home->GetGameObject().SetActive(where && !where->empty());
}

engine::GameObject* AbstractRoot::AddFarmPlateListPanel()
{
    return AddPlainPanel<FarmPlateListPanel>("FarmPlateListPanel");
}

} // namespace kingdom
