// ZoneCell: the marker's modes, its once-a-frame placing and its taps.
#include "ui/screens/title_hud/hud/ZoneCell.h"

#include <nlohmann/json.hpp>

#include "economy/GardenData.h"
#include "field/InteriorModeController.h"
#include "field/Zone.h"
#include "field/zones/ZoneGarden.h"
#include "field/zones/ZoneInterior.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"

namespace kingdom {

// Drives a marker that follows a place on screen, showing its icon and name and, for furniture, a
// rotate button. Initialize binds the place and ends hidden; Show, Hide and the option calls then
// change the mode, and updatePosition turns mode, timer and camera visibility into what is seen.
// Update repeats that step and destroys the marker once its place is gone. A tap tries the garden
// list first and otherwise sends the player to the place.
void ZoneCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "IconObject", iconObjectPath);
    engine::Fields::Read(fields, "IconSprite", iconSpritePath);
    engine::Fields::Read(fields, "IconPin", iconPinPath);
    engine::Fields::Read(fields, "Rotate", rotatePath);
    engine::Fields::Read(fields, "NameObject", nameObjectPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
}

bool ZoneCell::HandleMessage(std::string_view name, const std::any& argument)
{
    // The spelling of setIinteriorRotate must stay the same here and in the handler name given in
    // Initialize.
    static const engine::MessageTable<ZoneCell> table{
        {"AutoMoveButtonClick", [](ZoneCell& c, const std::any&) { c.AutoMoveButtonClick(); }},
        {"setIinteriorRotate", [](ZoneCell& c, const std::any&) { c.setIinteriorRotate(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

engine::GameObject* ZoneCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UISprite* ZoneCell::sprite(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::UISprite* ZoneCell::IconSprite() const { return sprite(iconSpritePath); }
engine::UISprite* ZoneCell::IconPin() const { return sprite(iconPinPath); }

engine::UIButton* ZoneCell::Rotate() const
{
    engine::GameObject* o = child(rotatePath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

WorldData::Tag ZoneCell::Tag() const
{
    kingdom::Zone* place = zone.Get();
    // Untagged covers both a marker not yet bound and one whose place has gone.
    return place ? place->Tag() : WorldData::Tag::Untagged;
}

// An image without a name sets an empty sprite name; callers hide the sprite themselves when there
// is no icon.
void ZoneCell::showImage(engine::UISprite* target, AtlasImage image)
{
    if (target) {
        target->SetSpriteName(AtlasImageExt::GetName(image).value_or(""));
        target->SetDimensions(AtlasImageExt::GetWidth(image), AtlasImageExt::GetHeight(image));
    }
}

// ---- Set-up ----

void ZoneCell::Initialize(kingdom::Zone* place, AtlasImage image, const std::optional<std::string>& name)
{
    zone = engine::Ref<kingdom::Zone>(place);
    icon = image;
    if (!name || name->empty()) {
        if (engine::GameObject* nameObject = NameObject()) {
            engine::Destroy(nameObject);
            // Clearing both paths makes later NameObject calls return null instead of searching
            // for the destroyed object.
            nameObjectPath.clear();
            nameLabelPath.clear();
        }
    } else if (engine::GameObject* o = child(nameLabelPath)) {
        if (engine::UILabel* label = o->GetComponent<engine::UILabel>()) {
            label->SetText(*name);
        }
    }
    const bool hasIcon = icon != AtlasImage::None;
    if (engine::UISprite* s = IconSprite()) {
        showImage(s, icon);
        s->GetGameObject().SetActive(hasIcon);
    }
    if (engine::UISprite* pin = IconPin()) {
        pin->GetGameObject().SetActive(hasIcon);
    }
    if (engine::UIButton* rotate = Rotate()) {
        // Hidden at first for any place; updatePosition shows it when the conditions for turning
        // are met.
        rotate->GetGameObject().SetActive(false);
        if (isFurniture()) {
            // The handler holds a Ref, so a click that arrives after the cell is gone does
            // nothing.
            engine::Ref<ZoneCell> self(this);
            rotate->OnClick = {engine::WidgetHandler(
                [self] {
                    if (ZoneCell* cell = self.Get()) {
                        cell->setIinteriorRotate();
                    }
                },
                "setIinteriorRotate")};
        }
    }
    // Applies the place's own icon again and sets the mode to None, so a new marker stays hidden
    // until Show is called.
    HideOption();
    // Set last: Update takes a missing zone as a reason to destroy the marker, which must not
    // happen before a place was bound.
    isInit = true;
}

// ---- Modes ----

void ZoneCell::Show(ShowModes mode)
{
    // Restarting the timer means a repeated call extends the display: Show(Normal) at 2.5 seconds
    // gives about 3 more, not 0.5.
    showTimer = 0;
    showMode = mode;
    updatePosition();
}

void ZoneCell::Hide()
{
    showTimer = 0;
    showMode = ShowModes::None;
    updatePosition();
}

void ZoneCell::ShowOption(AtlasImage image)
{
    if (engine::UISprite* s = IconSprite()) {
        // The icon field is left alone, so HideOption can bring the normal icon back.
        showImage(s, image);
        s->GetGameObject().SetActive(true);
    }
    if (engine::UISprite* pin = IconPin()) {
        pin->GetGameObject().SetActive(false);
    }
    // An option has no time limit; it stays until HideOption, Hide or another Show.
    Show(ShowModes::Infinity);
}

void ZoneCell::HideOption()
{
    const bool hasIcon = icon != AtlasImage::None;
    if (engine::UISprite* s = IconSprite()) {
        showImage(s, icon);
        s->GetGameObject().SetActive(hasIcon);
    }
    if (engine::UISprite* pin = IconPin()) {
        pin->GetGameObject().SetActive(hasIcon);
    }
    Hide();
}

bool ZoneCell::isFurniture() const
{
    // The cast gives null for a missing zone as well, so an unbound marker counts as no furniture.
    return dynamic_cast<ZoneInterior*>(zone.Get()) != nullptr;
}

bool ZoneCell::isNextToPlayer() const
{
    auto* furniture = dynamic_cast<ZoneInterior*>(zone.Get());
    return furniture && furniture->IsConnectPlayer();
}

// ---- Placing ----

void ZoneCell::updatePosition()
{
    bool visible = false;
    kingdom::Zone* place = zone.Get();
    const bool interior = InteriorModeController::IsVirtualMode();
    if (showMode != ShowModes::None && place && GetGameObject().ActiveSelf()) {
        // Only Normal mode counts time. Infinity keeps the 0 set by Show and so never reaches the
        // limit.
        if (showMode == ShowModes::Normal) {
            showTimer += engine::Time::DeltaTime();
        }
        // At 2.99 seconds a frame of 0.02 gives 3.01, which ends the display. The nested call goes
        // one level deep at most, since mode None skips this block, and it hides the parts.
        if (showTimer >= showTimerLimit) {
            showTimer = 0;
            showMode = ShowModes::None;
            updatePosition();
            return;
        }
        // In interior mode a place that fails the interior visibility test is dimmed to a quarter
        // instead of hidden.
        const float alpha = interior && !place->InteriorVisibleInCamera() ? 0.25f : 1.0f;
        if (engine::UISprite* pin = IconPin()) {
            pin->SetAlpha(alpha);
        }
        if (engine::UISprite* s = IconSprite()) {
            s->SetAlpha(alpha);
        }
        // Stays false when the block is skipped, so the name and icon are switched off below.
        visible = place->IsVisibleInCamera();
    }
    if (engine::GameObject* nameObject = NameObject()) {
        nameObject->SetActive(visible);
    }
    if (engine::GameObject* iconObject = IconObject()) {
        iconObject->SetActive(visible);
    }
    bool rotateShown = false;
    if (engine::UIButton* rotate = Rotate()) {
        // Independent of the show mode: the rotate button can appear while the icon and name are
        // hidden, but only for turnable furniture with the player next to it.
        rotateShown = place && interior && place->ValidRotate() && isFurniture() && isNextToPlayer();
        rotate->GetGameObject().SetActive(rotateShown);
    }
    AbstractRoot* root = Root();
    // The position is computed only when something is shown, and the rotate button alone is enough
    // to need it.
    if ((visible || rotateShown) && place && root) {
        GetTransform().SetLocalPosition(root->WorldToRootPosition(place->HelpMarkerPosition(), root->MainCamera()));
    }
}

void ZoneCell::Update()
{
    updatePosition();
    // updatePosition has already hidden the parts by now, as it found no place.
    if (isInit && !zone) {
        engine::Destroy(&GetGameObject());
    }
}

void ZoneCell::OnDestroy()
{
    if (engine::UIButton* rotate = Rotate()) {
        // Drops the handler before the base class tears the widget down.
        rotate->OnClick.clear();
    }
    AbstractWidget::OnDestroy();
}

// ---- Taps ----

void ZoneCell::AutoMoveButtonClick()
{
    playSE("se_ok");
    // Opening the garden list replaces the walk; any failure there falls through to GotoObject.
    if (openGardenList()) {
        return;
    }
    kingdom::Zone* place = zone.Get();
    HumanData* player = playerData();
    if (place && player) {
        player->GotoObject(&place->GetGameObject());
    }
}

void ZoneCell::setIinteriorRotate()
{
    if (isFurniture()) {
        // The call names no place, so this cell's zone only decides whether the tap counts.
        kingdom::Zone::InteriorRotate(1);
        playSE("se_loop");
    }
}

bool ZoneCell::openGardenList()
{
    auto* farm = dynamic_cast<ZoneFarm*>(zone.Get());
    // Both the type and the tag must match, so a ZoneFarm with another tag is treated as an
    // ordinary place.
    if (!farm || farm->Tag() != WorldData::Tag::Farm) {
        return false;
    }
    const auto& gardens = WorldData::CurrentAreaGardens();
    if (!gardens) {
        return false;
    }
    std::shared_ptr<GardenData> garden;
    for (const std::shared_ptr<GardenData>& g : *gardens) {
        // Null entries are skipped and the first garden with the farm's block number is taken.
        if (g && g->BlockNo() == farm->BlockNo()) {
            garden = g;
            break;
        }
    }
    HumanData* player = playerData();
    // A block that is not the player's own returns false, so the tap walks there instead.
    if (!garden || !player || !player->IsMyGarden(garden->Type(), garden->SoilNo(), garden->BlockNo())) {
        return false;
    }
    AreaRoot* root = dynamic_cast<AreaRoot*>(Root());
    AreaMainPanel* hud = root ? root->MainPanel() : nullptr;
    // Needs an AreaRoot with a main panel; under another root the list cannot open and the result
    // is false.
    return hud && root->AddGardenListPanel(hud) != nullptr;
}

} // namespace kingdom
