// HouseSelectListPanel: the candidates with their marks, the confirmation of a choice and the single report at the close; the root's opener.
#include "ui/screens/life_town/houses/HouseSelectListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

void HouseSelectListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

bool HouseSelectListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // These names must match the strings given to the alert's buttons in SelectCell, since that is
    // how the answer to the confirmation finds its way back to this panel.
    static const engine::MessageTable<HouseSelectListPanel> table{
        {"noButtonClick", [](HouseSelectListPanel& p, const std::any&) { p.noButtonClick(); }},
        {"yesButtonClick", [](HouseSelectListPanel& p, const std::any&) { p.yesButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UILabel* HouseSelectListPanel::MessageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// The candidates and both people have to be stored before createCellList, which reads them to
// choose the rows and their marks. The people are plain pointers that the panel does not own, and
// either may be null.
void HouseSelectListPanel::Initialize(std::vector<AreaName> houses, FinishDelegate finished, std::string message,
                                      HumanData* me, HumanData* partner)
{
    // The hold lasts for the whole choice and is released in Close.
    pause.Hold(WorldData::PauseMode::Etc);
    if (engine::UILabel* label = MessageLabel()) {
        label->SetText(message);
    }
    myData = me;
    partnerData = partner;
    newHouses = std::move(houses);
    finishDelegate = std::move(finished);
    addCommonParts(SystemTextExt::Text(SystemText::TitleHouseSelect), true, true);
    initialize();
    createCellList();
    refleshScrollView();
}

void HouseSelectListPanel::createCellList()
{
    for (AreaName house : newHouses) {
        // A candidate counts as new unless one of the two people lives there, and the player's own
        // home is tested first. If me lives in A and partner in B, the candidates A, B and C are
        // marked as my current, the partner's current and new; if both live in A, it is marked as
        // mine.
        SystemText mark = SystemText::NewHouse;
        if (myData && myData->HomeArea() == house) {
            mark = SystemText::MyCurrentHouse;
        } else if (partnerData && partnerData->HomeArea() == house) {
            mark = SystemText::PartnerCurrentHouse;
        }
        engine::GameObject* go = createCell();
        if (HouseSelectListCell* cell = go ? go->GetComponent<HouseSelectListCell>() : nullptr) {
            cell->Initialize(this, house, SystemTextExt::Text(mark));
        }
    }
}

HouseSelectListCell* HouseSelectListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<HouseSelectListCell>() : nullptr;
}

// The choice is recorded before it is confirmed, because the alert's answer arrives later as a
// message without the house. Yes then uses the recorded value and No clears it. An unknown house
// is recorded too, but asks for no confirmation.
void HouseSelectListPanel::SelectCell(HouseSelectListCell* cell)
{
    if (!cell) {
        return;
    }
    playSE("se_node");
    selectedHouse = cell->House();
    if (selectedHouse == AreaName::unknown) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        // Both buttons send their message to this panel's own object, where HandleMessage picks it
        // up.
        engine::GameObject* self = &GetGameObject();
        root->AddAlertPanel(
            AbstractRoot::AlertType::Small,
            StringExt::FormatText(SystemTextExt::Text(SystemText::FamilyNameConfirm), {AreaData::GetAreaName(selectedHouse)}),
            {AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::No), self, std::string("noButtonClick"), true,
                                     AtlasImage::button_foot_green, false, true),
             AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Yes), self, std::string("yesButtonClick"), true,
                                     AtlasImage::button_foot_green, false, true)},
            std::nullopt, false);
    }
}

void HouseSelectListPanel::noButtonClick()
{
    playSE("se_cancel");
    // Clearing the choice keeps a refused house from being reported if the list is closed
    // afterwards. The list stays open, so another candidate can be tapped.
    selectedHouse = AreaName::unknown;
}

void HouseSelectListPanel::yesButtonClick()
{
    // Without a recorded house there is nothing to confirm, so the list stays open.
    if (selectedHouse == AreaName::unknown) {
        return;
    }
    playSE("se_ok");
    Close();
}

// This is the single place where the result is reported, whether the player confirmed or just
// closed the list. The pause is released first, then the delegate runs, and the base close comes
// last, so the panel is still open while the delegate runs.
void HouseSelectListPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    if (FinishDelegate finished = std::move(finishDelegate)) {
        // Moving from a delegate need not leave it empty, so it is cleared explicitly before the
        // call. If the callback closes this panel again, that inner Close finds no delegate and
        // the result is not reported twice.
        finishDelegate = nullptr;
        // The receiver has to accept unknown as an answer: it is what arrives when the player
        // refuses a house and then closes the list.
        finished(selectedHouse);
    }
    AbstractListPanel::Close();
}

// ---- A candidate ----

void HouseSelectListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messagePath);
    engine::Fields::Read(fields, "HouseNameLabel", houseNamePath);
}

// Shared lookup for both labels; a path that was not given or an object without a label yields
// null, and Initialize skips that text.
engine::UILabel* HouseSelectListCell::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* HouseSelectListCell::MessageLabel() const { return label(messagePath); }
engine::UILabel* HouseSelectListCell::HouseNameLabel() const { return label(houseNamePath); }

void HouseSelectListCell::Initialize(HouseSelectListPanel* parent, AreaName area, std::string message)
{
    parentPanel = parent;
    // The area itself is kept as well as shown, because the displayed name may be empty when the
    // area has none.
    house = area;
    if (engine::UILabel* name = HouseNameLabel()) {
        name->SetText(AreaData::GetAreaName(area).value_or(""));
    }
    if (engine::UILabel* text = MessageLabel()) {
        text->SetText(message);
    }
}

// The base click is not called, so the response to a tap, including its sound, comes from the
// panel's SelectCell.
void HouseSelectListCell::OnClick()
{
    if (HouseSelectListPanel* parent = parentPanel.Get()) {
        parent->SelectCell(this);
    }
}

engine::GameObject* AbstractRoot::AddHouseSelectListPanel(std::vector<AreaName> newHouses,
                                                          HouseSelectFinishDelegate finishDelegate, std::string message,
                                                          HumanData* me, HumanData* partner)
{
    return AddPlainPanel<HouseSelectListPanel>("HouseSelectListPanel", std::move(newHouses), std::move(finishDelegate),
                                               std::move(message), me, partner);
}

} // namespace kingdom
