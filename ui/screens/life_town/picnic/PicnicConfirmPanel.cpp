// PicnicConfirmPanel: building the member rows beside the layout's fixed ones, removing a member, and the departure to the picnic; the root's opener.
#include "ui/screens/life_town/picnic/PicnicConfirmPanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "events/ScheduleSystem.h"
#include "field/AreaController.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UITable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/picnic/PicnicCell.h"
#include "ui/screens/life_town/picnic/PicnicListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the party about to leave and turns the confirmation into a picnic event. The members are
// read from the choice screen's list, which this panel refers to but does not own, so a removal is
// made there and the rows are then rebuilt. There are two ways out: going back drops the close
// delegate first, while a departure keeps it so that closing uses the item. ReadFields has to
// precede Initialize, which finds the table, template and buttons by the stored paths.
void PicnicConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Grid", gridPath);
    engine::Fields::Read(fields, "PicnicCellNode", cellNodePath);
    engine::Fields::Read(fields, "CloseButton", closeButtonPath);
    engine::Fields::Read(fields, "departureBtn", departurePath);
}

bool PicnicConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // One table serves all instances, so each entry takes the panel as an argument. Names it does
    // not hold go on to AbstractPanel.
    static const engine::MessageTable<PicnicConfirmPanel> table{
        {"alertCancel", [](PicnicConfirmPanel& p, const std::any&) { p.alertCancel(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* PicnicConfirmPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

const std::vector<std::shared_ptr<PicnicData>>* PicnicConfirmPanel::selectList() const
{
    // The result points into the choice screen's own list, so it must not be kept beyond that
    // screen's life.
    const PicnicListPanel* list = picnicListPanel.Get();
    return list ? &list->SelectList() : nullptr;
}

void PicnicConfirmPanel::Initialize(const ItemData& picnicItem, PicnicListPanel* listPanel, CloseDelegate closeDelegate)
{
    // Without the table or the row template nothing is bound or stored, and the close delegate is
    // not taken over.
    if (!GridObject() || !child(cellNodePath)) {
        return;
    }
    const engine::Ref<PicnicConfirmPanel> self(this);
    const auto bind = [self, this](const std::string& path, void (PicnicConfirmPanel::*handler)()) {
        engine::GameObject* o = child(path);
        if (FooterButton* button = o ? o->GetComponent<FooterButton>() : nullptr) {
            button->SetButtonEvent(this, [self, handler] {
                if (PicnicConfirmPanel* p = self.Get()) {
                    (p->*handler)();
                }
            });
        }
    };
    bind(closeButtonPath, &PicnicConfirmPanel::CloseButtonClick);
    bind(departurePath, &PicnicConfirmPanel::DepartureButtonClick);
    item = picnicItem;
    // Must be set before createList, which reaches the chosen members through it.
    picnicListPanel = listPanel;
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    createList();
}

void PicnicConfirmPanel::createList()
{
    engine::GameObject* grid = GridObject();
    engine::GameObject* node = child(cellNodePath);
    if (!grid || !node) {
        return;
    }
    // The template itself is never shown as a member; each clone is switched on separately below.
    node->SetActive(false);
    for (engine::GameObject* row : grid->Children()) {
        // Other children go at once, before new rows are added, or a rebuild after a removal would
        // list members twice.
        if (row != node && row->Name() != "0" && row->Name() != "9") {
            engine::DestroyImmediate(row);
        }
    }
    if (const std::vector<std::shared_ptr<PicnicData>>* chosen = selectList()) {
        std::vector<PicnicData> members;
        if (HumanData* player = WorldData::PlayerData()) {
            // The choice screen's list does not supply the player, who is put in front here. With
            // two chosen friends the rows are "1" for the player, "2" and "3" for the friends.
            members.emplace_back(std::static_pointer_cast<AnimalData>(player->shared_from_this()), false);
        }
        for (const std::shared_ptr<PicnicData>& d : *chosen) {
            members.push_back(*d);
        }
        const engine::Ref<PicnicConfirmPanel> self(this);
        for (size_t i = 0; i < members.size(); ++i) {
            engine::GameObject* row = engine::SceneLoader::Clone(*node, grid);
            PicnicCell* cell = row ? row->GetComponent<PicnicCell>() : nullptr;
            if (!cell) {
                continue;
            }
            row->SetActive(true);
            // The chosen members' invite button serves as the remove button. The null detail
            // callback makes the cell hide its detail button.
            cell->Set(
                members[i],
                [self](const PicnicData& member) {
                    if (PicnicConfirmPanel* p = self.Get()) {
                        p->deleteMember(member);
                    }
                },
                nullptr);
            cell->SetName(std::to_string(i + 1));
        }
    }
    if (engine::UITable* table = grid->GetComponent<engine::UITable>()) {
        table->Reposition();
    }
}

void PicnicConfirmPanel::deleteMember(const PicnicData& member)
{
    if (PicnicListPanel* list = picnicListPanel.Get()) {
        // The choice screen has to change its list first, since createList reads that list afresh.
        list->SelectedButton(member);
        createList();
    }
}

// Sent by the close button of the alert that DepartureButtonClick raises. It leaves by the same
// route as the close button, so the item is not used.
void PicnicConfirmPanel::alertCancel()
{
    playSE("se_cancel");
    CloseButtonClick();
}

void PicnicConfirmPanel::CloseButtonClick()
{
    SetCloseDelegate(nullptr);
    AbstractPanel::CloseButtonClick();
}

// All checks come before Close, because closing is what uses the item. A missing choice screen or
// controller leaves this panel open and changes nothing.
void PicnicConfirmPanel::DepartureButtonClick()
{
    PicnicListPanel* list = picnicListPanel.Get();
    if (!list) {
        return;
    }
    // Checked again at the tap, because members may have been removed on this panel since it
    // opened.
    if (!list->IsDepartureButtonEnable()) {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::WarningParticipantsCount),
                                AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                        "alertCancel", true, AtlasImage::button_foot_green, false, true),
                                std::nullopt, true);
        }
        return;
    }
    AreaController* controller = AreaController::Instance();
    if (!controller) {
        return;
    }
    // A picnic that names no event with a place uses nothing: back to the choice.
    if (AreaController::PicnicEventLabel(item.Item()) == ScheduleSystem::EventLabel::Unknown) {
        CloseButtonClick();
        return;
    }
    // Gathered before Close, which also closes the choice screen that holds the list. The player
    // goes in first, then the chosen in their order.
    std::vector<std::shared_ptr<HumanData>> party;
    if (HumanData* player = WorldData::PlayerData()) {
        party.push_back(std::static_pointer_cast<HumanData>(player->shared_from_this()));
    }
    for (const std::shared_ptr<PicnicData>& d : list->SelectList()) {
        // The cast leaves out an entry that is null or not a HumanData.
        if (std::shared_ptr<HumanData> man = std::dynamic_pointer_cast<HumanData>(d->Data)) {
            party.push_back(std::move(man));
        }
    }
    // Looked up before Close runs the delegate that uses the item.
    const MasterItem* master = item.Item();
    // Closing uses the item and closes the choice screen with its pause, before the party leaves.
    Close();
    if (controller->SetPicnicEvent(master, std::move(party)) != ScheduleSystem::EventLabel::Unknown) {
        playSE("se_ok");
    }
}

engine::GameObject* AbstractRoot::AddPicnicConfirmPanel(const ItemData& item, PicnicListPanel* picnicList,
                                                        AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PicnicConfirmPanel>("PicnicConfirmPanel", item, picnicList, std::move(closeDelegate));
}

} // namespace kingdom
