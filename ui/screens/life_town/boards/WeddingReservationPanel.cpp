// WeddingReservationPanel: one cell per entry of the booking calendar; a booking shows its couple, a free day the undecided text.
#include "ui/screens/life_town/boards/WeddingReservationPanel.h"

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds the wedding calendar from the shared schedule and holds the world's pause while the panel
// is open. Initialize makes the cells after the base set-up and resets the scroll position last,
// when the rows exist. Each cell copies its entry into labels found through the paths from
// ReadFields, so those must be read before the cell is initialised.
void WeddingReservationPanel::Initialize(CloseDelegate closeDelegate)
{
    pause.Hold(WorldData::PauseMode::Etc);
    SetCloseDelegate(std::move(closeDelegate));
    addCommonParts(SystemTextExt::Text(SystemText::TitleWeddingReservation), true, true);
    initialize();
    createCellList();
    resetScrollViewPosition();
}

void WeddingReservationPanel::createCellList()
{
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    if (!weddings) {
        return;
    }
    for (const auto& info : weddings->ReservedList()) {
        // A null entry makes no cell: entries A, null, B give two cells, not three.
        engine::GameObject* go = info ? createCell() : nullptr;
        if (WeddingReservationCell* cell = go ? go->GetComponent<WeddingReservationCell>() : nullptr) {
            cell->Initialize(*info);
        }
    }
}

void WeddingReservationPanel::Update()
{
    AbstractListPanel::Update();
    // The flag limits the sound to the first Update, however long the panel stays open.
    if (!openSoundPlayed) {
        openSoundPlayed = true;
        playSE("se_winopen");
    }
}

WeddingReservationCell* WeddingReservationPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<WeddingReservationCell>() : nullptr;
}

void WeddingReservationPanel::Close()
{
    // Once the panel is closed, a further call returns here and leaves the pause hold alone.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractListPanel::Close();
}

// ---- One entry ----

void WeddingReservationCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "DateLabel", datePath);
    engine::Fields::Read(fields, "GroomNameLabel", groomPath);
    engine::Fields::Read(fields, "BrideNameLabel", bridePath);
    engine::Fields::Read(fields, "BridgeObject", bridgePath);
}

engine::UILabel* WeddingReservationCell::label(const std::string& path) const
{
    // An unset path, an absent child and a child without a label all give null, which Initialize
    // tests before each write.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* WeddingReservationCell::BridgeObject() const
{
    return bridgePath.empty() ? nullptr : GetGameObject().FindChild(bridgePath);
}

void WeddingReservationCell::Initialize(const WeddingData::Info& info)
{
    const std::shared_ptr<HumanData> male = info.Male();
    const std::shared_ptr<HumanData> female = info.Female();
    std::string date = info.StrDate().value_or("");
    if (male && female) {
        // One death is enough to add the stop text to the date; the booking keeps both names.
        if (!male->IsLiving() || !female->IsLiving()) {
            date += SystemTextExt::Text(SystemText::WeddingReservationStop);
        }
        if (engine::UILabel* l = GroomNameLabel()) {
            l->SetText(male->AutoNameLong().value_or(""));
        }
        if (engine::UILabel* l = BrideNameLabel()) {
            l->SetText(female->AutoNameLong().value_or(""));
        }
    } else {
        // An entry lacking either partner counts as free, even if the other is set. The undecided
        // text goes into the groom's label.
        if (engine::UILabel* l = GroomNameLabel()) {
            l->SetText(SystemTextExt::Text(SystemText::WeddingReservationUndecided));
        }
        if (engine::UILabel* l = BrideNameLabel()) {
            // The cell is a clone, so the bride's label is emptied explicitly instead of keeping
            // the template's text.
            l->SetText("");
        }
    }
    if (engine::UILabel* l = DateLabel()) {
        l->SetText(date);
    }
    if (engine::GameObject* bridge = BridgeObject()) {
        // Set in both cases, so the result does not depend on the template's own active state.
        bridge->SetActive(male && female);
    }
}

engine::GameObject* AbstractRoot::AddWeddingReservationPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<WeddingReservationPanel>("WeddingReservationPanel", std::move(closeDelegate));
}

} // namespace kingdom
