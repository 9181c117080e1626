// WarpMoveListPanel: the slot cells, the cannot-move message, registering, the jump, the shops and the switch to the map.
#include "ui/screens/title_hud/hud/WarpMoveListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/NoMoveNotice.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "ui/screens/title_hud/hud/WarpMoveListCell.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Builds the warp list and carries out what its cells ask for: jumping, registering the current
// area and buying slots. Registering takes two steps: RegisterButtonClick stores the cell and
// opens an alert, and the answer returns as the useWarpAreaRegistration message, which works on
// the stored cell. Initialize pauses the animals and Close resumes them, unless continuationPause
// hands the pause on to whatever follows. Callbacks given to other panels hold a Ref to this one
// and check it, since the list may close before they run.
AreaName nowArea()
{
    const HumanData* player = WorldData::PlayerData();
    return player ? player->NowArea() : AreaName::unknown;
}

} // namespace

void WarpMoveListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "NotMoveMessageObject", notMoveObjectPath);
    engine::Fields::Read(fields, "NotMoveMessageLabel", notMoveLabelPath);
}

bool WarpMoveListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<WarpMoveListPanel> table{
        {"useWarpAreaRegistration", [](WarpMoveListPanel& p, const std::any&) { p.useWarpAreaRegistration(); }},
        {"warpAreaAddSlotChargesShopClosed", [](WarpMoveListPanel& p, const std::any&) { p.warpAreaAddSlotChargesShopClosed(); }},
        {"AutoMoveButtonClick", [](WarpMoveListPanel& p, const std::any&) { p.AutoMoveButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::GameObject* WarpMoveListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

void WarpMoveListPanel::Initialize(CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    // Paired with ResumeAllAnimals in Close; both must use the same Map mode.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Map);
    addCommonParts(SystemTextExt::Text(SystemText::WarpMoveTitle), true, true);
    initialize();
    createCellList();
    resetScrollViewPosition();
    continuationPause = false;
    if (engine::GameObject* message = child(notMoveObjectPath)) {
        ShowNoMoveNotice(*message, child(notMoveLabelPath));
    }
    if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::WarpMove, nullptr, true);
    }
}

void WarpMoveListPanel::createCellList()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        // Without save data there are no cells, and the message label keeps its text.
        return;
    }
    const auto make = [this](int32_t index) {
        engine::GameObject* go = createCell();
        if (WarpMoveListCell* cell = go ? go->GetComponent<WarpMoveListCell>() : nullptr) {
            cell->Initialize(this, index);
        }
    };
    // With a limit of 5 and an add-slot offer, the loop makes slots 0 to 4 and the add-slot cell
    // follows with index -1, six cells in total.
    for (int32_t i = 0; i < info->LimitWarpArea(); ++i) {
        make(i);
    }
    if (info->IsAddWarpSlot()) {
        make(WarpMoveListCell::AddSlotIndex);
    }
    engine::GameObject* labelObject = child(messageLabelPath);
    if (engine::UILabel* label = labelObject ? labelObject->GetComponent<engine::UILabel>() : nullptr) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::WarpMoveMessage), {std::to_string(info->WarpAreaCount()),
                                                                                 std::to_string(info->LimitWarpArea())}));
    }
    // Asks LateUpdate for one more scroll reset, after the cells of this build exist.
    resetPositionFlag = true;
}

void WarpMoveListPanel::LateUpdate()
{
    AbstractListPanel::LateUpdate();
    if (resetPositionFlag) {
        // Cleared first, so one build causes one reset and the player can scroll freely
        // afterwards.
        resetPositionFlag = false;
        resetScrollViewPosition();
    }
}

WarpMoveListCell* WarpMoveListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<WarpMoveListCell>() : nullptr;
}

bool WarpMoveListPanel::StartAutoMove(AreaName area)
{
    HumanData* player = WorldData::PlayerData();
    // A missing player or a refused move returns false with the list still open, which lets the
    // cell keep the player's skip.
    if (!player || !player->StartAutoMove(area, true)) {
        return false;
    }
    playSE("se_magiccircle");
    Close();
    return true;
}

void WarpMoveListPanel::SelectCell(WarpMoveListCell* cell)
{
    // Ordinary slots are ignored here; they act through their own Go and Register buttons.
    if (cell && cell->Index() == WarpMoveListCell::AddSlotIndex) {
        engine::Ref<WarpMoveListPanel> self(this);
        openShop(SlotShopId, [self] {
            // The list may be gone when the shop closes, so the Ref is resolved only then.
            if (WarpMoveListPanel* p = self.Get()) {
                p->warpAreaAddSlotChargesShopClosed();
            }
        });
    }
}

void WarpMoveListPanel::RegisterButtonClick(WarpMoveListCell* cell)
{
    // Stored even if the method returns early below, so an older choice cannot be used by a later
    // answer.
    selectCell = cell;
    const MasterItem* item = Master::GetItemRecord(RegistrationItemId);
    if (!cell || !item) {
        return;
    }
    const AreaName here = nowArea();
    const std::string hereName = AreaData::GetAreaName(here).value_or("");
    std::string message;
    std::vector<AlertPanel::ButtonParam> buttons;
    engine::GameObject* self = &GetGameObject();
    // Close carries no message name, so it does not lead to a registration.
    buttons.emplace_back(SystemTextExt::Text(SystemText::Close), self, std::nullopt, true, AtlasImage::button_foot_green, false, true);
    // This slot already holds the current area, so the alert just says so and offers no button
    // that would spend an item.
    if (cell->WarpArea() == here) {
        message = StringExt::FormatText(SystemTextExt::Text(SystemText::WarpRegisteredArea), {hereName});
    } else {
        const HumanData* player = WorldData::PlayerData();
        const int32_t n = player ? player->CountItem(RegistrationItemId) : 0;
        if (n < 1) {
            message = StringExt::FormatText(SystemTextExt::Text(SystemText::WarpRegisterItemNotHave), {item->Name(), std::to_string(n)});
            // Shop sends the same message as Yes below; useWarpAreaRegistration picks between shop
            // and registration by the item count at that time.
            buttons.emplace_back(SystemTextExt::Text(SystemText::Shop), self, std::string("useWarpAreaRegistration"), true,
                                 AtlasImage::button_foot_red, false, true);
        } else {
            // A filled slot gets the overwrite warning first and the normal question is appended.
            // For a slot holding area A, with the player in B and 3 items, the text names A, then
            // asks about the item, B and 3.
            if (!cell->IsEmptySlot()) {
                message = StringExt::FormatText(SystemTextExt::Text(SystemText::WarpRegisterOverwriteConfirm), {cell->warpAreaName()});
            }
            message += StringExt::FormatText(SystemTextExt::Text(SystemText::WarpRegisterConfirm), {item->Name(), hereName, std::to_string(n)});
            buttons.emplace_back(SystemTextExt::Text(SystemText::Yes), self, std::string("useWarpAreaRegistration"), true,
                                 AtlasImage::button_foot_green, false, true);
        }
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message), std::move(buttons),
                            SystemTextExt::Text(SystemText::WarpRegisterConfirmTitle), true);
    }
}

void WarpMoveListPanel::useWarpAreaRegistration()
{
    WarpMoveListCell* cell = selectCell.Get();
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The chosen cell may have vanished while the alert was open, for instance through a rebuild
    // of the list.
    if (!cell || !player || !info) {
        return;
    }
    // Checked again here, because the alert reflects the count at the time it was opened.
    if (!player->IsHaveItem(RegistrationItemId)) {
        // No callback is needed: the cells show no item count, so buying the item changes nothing
        // in the list.
        openShop(RegistrationShopId, nullptr);
        return;
    }
    // The item is taken and the slot written before SavePC, so one save covers both. The refresh
    // comes last because it may replace the cell whose index is read here.
    player->AddItem(RegistrationItemId, -1);
    info->AddWarpArea(cell->Index(), player->NowArea());
    WorldData::SavePC(true, true);
    RefleshCellList();
}

// A bought slot changes the limit and perhaps the add-slot offer, so the cells are built again.
void WarpMoveListPanel::warpAreaAddSlotChargesShopClosed() { RefleshCellList(); }

void WarpMoveListPanel::openShop(int32_t shopId, CloseDelegate closed)
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddShopPanel(static_cast<uint32_t>(shopId), std::move(closed));
    }
}

void WarpMoveListPanel::AutoMoveButtonClick()
{
    // With a close delegate the list gives way: the delegate is dropped so that this closing does
    // not run it, and the pause flag is set before Close, which reads it. The animals then stay
    // paused.
    if (CloseDelegateRef()) {
        SetCloseDelegate(nullptr);
        continuationPause = true;
        Close();
        return;
    }
    playSE("se_ok");
    if (AbstractRoot* root = AbstractRoot::Find()) {
        engine::Ref<WarpMoveListPanel> self(this);
        // Without a delegate the list stays open beneath the auto-move panel and closes through
        // this callback.
        root->AddAutoMoveListPanel([self] {
            if (WarpMoveListPanel* p = self.Get()) {
                p->Close();
            }
        });
    }
}

void WarpMoveListPanel::Close()
{
    // A second call must not resume the animals again, as another panel may have paused them
    // meanwhile.
    if (isClosed) {
        return;
    }
    AbstractListPanel::Close();
    if (!continuationPause) {
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Map);
    }
}

// A member of AbstractRoot defined here, where the full panel type needed by the template is
// known.
engine::GameObject* AbstractRoot::AddWarpMoveListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<WarpMoveListPanel>("WarpMoveListPanel", std::move(closeDelegate));
}

} // namespace kingdom
