// WarpMoveListCell: a slot's look and buttons, the jump with its skip confirmation and the register and add-slot buttons.
#include "ui/screens/title_hud/hud/WarpMoveListCell.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/features/PremiumData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "ui/screens/title_hud/hud/WarpMoveListPanel.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Paints one row of the warp list from the save data and turns its button messages into alerts,
// jumps and calls on the panel. Initialize must run first, since the later lookups and taps rely
// on the panel reference and slot number it stores. Taps arrive by name through HandleMessage, and
// an alert's answer comes back the same way under another name, such as goYesButtonClick. The area
// is not cached here: WarpArea asks SaveInfo again at each call. Moving the player and closing the
// list are left to the panel's StartAutoMove.
void WarpMoveListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "AreaNameLabel", areaNamePath);
    engine::Fields::Read(fields, "GoButton", goPath);
    engine::Fields::Read(fields, "RegisterButton", registerPath);
    engine::Fields::Read(fields, "AddSlotButton", addSlotPath);
    engine::Fields::Read(fields, "NormalCell", normalCellPath);
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "BackGroundNormalColor", backGroundNormalColor);
    engine::Fields::Read(fields, "BackGroundAddSlotColor", backGroundAddSlotColor);
    engine::Fields::Read(fields, "AreaNameColor1", areaNameColor1);
    engine::Fields::Read(fields, "AreaNameColor2", areaNameColor2);
}

bool WarpMoveListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once on the first message and shared by the cells; the lambdas capture nothing and get
    // their cell as an argument.
    static const engine::MessageTable<WarpMoveListCell> table{
        {"GoButtonClick", [](WarpMoveListCell& c, const std::any&) { c.GoButtonClick(); }},
        {"RegisterButtonClick", [](WarpMoveListCell& c, const std::any&) { c.RegisterButtonClick(); }},
        {"AddSlotButtonClick", [](WarpMoveListCell& c, const std::any&) { c.AddSlotButtonClick(); }},
        {"shopButtonClick", [](WarpMoveListCell& c, const std::any&) { c.shopButtonClick(); }},
        {"goYesButtonClick", [](WarpMoveListCell& c, const std::any&) { c.goYesButtonClick(); }},
        {"chargeButtonClick", [](WarpMoveListCell& c, const std::any&) { c.chargeButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

engine::GameObject* WarpMoveListCell::child(const std::string& path) const
{
    // An unset path gives null without a search, so callers must treat a part as optional.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

AreaName WarpMoveListCell::WarpArea() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The add-slot test comes first so that -1 is not passed to GetWarpArea as a slot number.
    return index == AddSlotIndex || !info ? AreaName::unknown : info->GetWarpArea(index);
}

bool WarpMoveListCell::IsEmptySlot() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without save data this is false, so "not empty" does not prove that WarpArea returns a known
    // area.
    return index != AddSlotIndex && info && info->IsEmptyWarpArea(index);
}

std::optional<std::string> WarpMoveListCell::warpAreaName() const
{
    const AreaName area = WarpArea();
    return area == AreaName::unknown ? std::nullopt : AreaData::GetAreaName(area);
}

void WarpMoveListCell::Initialize(WarpMoveListPanel* panel, int32_t slot)
{
    parentPanel = panel;
    index = slot;
    const bool addSlot = index == AddSlotIndex;
    engine::GameObject* labelObject = child(areaNamePath);
    // The label gates the whole look: without it the normal and add-slot parts are not switched
    // and no colour is set. The two buttons further down are still updated.
    if (engine::UILabel* label = labelObject ? labelObject->GetComponent<engine::UILabel>() : nullptr) {
        engine::GameObject* background = child(backGroundPath);
        engine::UISprite* back = background ? background->GetComponent<engine::UISprite>() : nullptr;
        if (engine::GameObject* normal = child(normalCellPath)) {
            normal->SetActive(!addSlot);
        }
        if (engine::GameObject* add = AddSlotButton()) {
            add->SetActive(addSlot);
        }
        if (addSlot) {
            if (back) {
                back->SetColor(backGroundAddSlotColor);
            }
        } else {
            // No name means an unregistered slot or an area without a name; both get the
            // placeholder text and the second colour.
            const std::optional<std::string> name = warpAreaName();
            label->SetText(name ? *name : SystemTextExt::Text(SystemText::NotRegistration));
            label->SetColor(name ? areaNameColor1 : areaNameColor2);
            if (back) {
                back->SetColor(backGroundNormalColor);
            }
        }
    }
    const HumanData* player = WorldData::PlayerData();
    const AreaName here = player ? player->NowArea() : AreaName::unknown;
    if (engine::GameObject* go = GoButton()) {
        const AreaName area = WarpArea();
        // Go is hidden where a jump has no target: on the add-slot cell, on an empty slot, and on
        // a slot holding the area the player is already in.
        go->SetActive(!addSlot && area != AreaName::unknown && area != here);
        if (engine::UIButton* button = go->GetComponent<engine::UIButton>()) {
            // A player who may not travel now still sees the button, but disabled; visibility
            // depends on the slot, enabling on the player.
            button->SetIsEnabled(player && !player->IsHomeRestraint() && !player->IsDeadViewPC());
        }
    }
    if (engine::GameObject* reg = RegisterButton()) {
        // This depends on where the player stands and not on the slot's content, so a filled slot
        // can be registered again; the panel then asks about overwriting.
        reg->SetActive(!addSlot && !AreaData::IsFomosArea(here) && !AreaData::IsPvpArea(here));
    }
}

void WarpMoveListCell::GoButtonClick()
{
    playSE("se_ok");
    // Premium players jump at once, with no confirmation and no skip taken.
    if (PremiumData::IsPremium()) {
        jump();
        return;
    }
    const int32_t left = WorldData::GetLeftSkipCount();
    // With 0 skips left the alert offers charging; with 1 or more it asks for confirmation and
    // shows the number. Nothing is spent until goYesButtonClick.
    if (left < 1) {
        OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::WarpMoveSkipShortageConfirm), &GetGameObject(),
                          {{SystemText::Charge, "chargeButtonClick"}, {SystemText::Close, ""}});
        return;
    }
    OpenStandardAlert(AbstractRoot::AlertType::Normal,
                      StringExt::FormatText(SystemTextExt::Text(SystemText::WarpMoveSkipConfirm), {std::to_string(left)}), &GetGameObject(),
                      {{SystemText::Yes, "goYesButtonClick"}, {SystemText::Close, ""}}, SystemTextExt::Text(SystemText::WarpMoveTitle));
}

void WarpMoveListCell::goYesButtonClick()
{
    playSE("se_ok");
    // The skip is taken only for a jump that happened.
    WarpMoveListPanel* panel = parentPanel.Get();
    // The count is read again because it may have changed while the alert was open. StartAutoMove
    // stands last since it has effects: with 3 skips a refused jump leaves 3, an accepted one
    // leaves 2.
    if (panel && WorldData::GetLeftSkipCount() >= 1 && panel->StartAutoMove(WarpArea())) {
        WorldData::DecSkipCount(1);
    }
}

void WarpMoveListCell::jump()
{
    if (WarpMoveListPanel* panel = parentPanel.Get()) {
        // The result is ignored because this path has no skip to take.
        panel->StartAutoMove(WarpArea());
    }
}

void WarpMoveListCell::chargeButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddSkipItemListPanel(nullptr);
    }
}

void WarpMoveListCell::RegisterButtonClick()
{
    playSE("se_ok");
    if (WarpMoveListPanel* panel = parentPanel.Get()) {
        // The panel remembers this cell until its alert is answered.
        panel->RegisterButtonClick(this);
    }
}

void WarpMoveListCell::AddSlotButtonClick()
{
    AbstractListCell::OnClick();
    if (WarpMoveListPanel* panel = parentPanel.Get()) {
        // The panel opens the slot shop only if this cell's index is AddSlotIndex.
        panel->SelectCell(this);
    }
}

void WarpMoveListCell::shopButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddShopPanel(101, nullptr);
    }
}

} // namespace kingdom
