// TalkPanel: the widgets of each side (name plates, portraits, profile, marker and costume buttons, status icons), the child panels over the talk, the talkers' postures and the talk particle.
#include <string>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ItemData.h"
#include "field/Animal.h"
#include "field/cameras/FaceCamera.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "talk/TalkCondition.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "ui/screens/characters/profile/CharacterMarkerIcon.h"
#include "ui/screens/characters/costume/CostumeChangePanel.h"
#include "ui/screens/characters/lists/FriendMarkWindow.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/life_town/talk/TalkButtonChoice.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/NamePlateCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The portraits draw the parked models of the character layer.
constexpr int32_t talkPortraitLayer = 15;

// Looks up a child of the panel by path and takes a component from it. The result is null in three
// cases: an empty path, a path with no child, and a child without that component. Callers store it
// as it comes and test for null where they use the widget.
template <class T>
T* talkFieldComponent(engine::GameObject& self, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : self.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

// Resolves the configured paths into references once, so the path strings must be filled before
// this runs. A path that is empty or finds nothing leaves its slot null, and the side methods then
// skip that widget instead of failing.
void TalkPanel::Awake()
{
    engine::GameObject& self = GetGameObject();
    choicePanel = choicePanelPath.empty() ? nullptr : self.FindChild(choicePanelPath);
    cellTemplateLeft = cellTemplateLeftPath.empty() ? nullptr : self.FindChild(cellTemplateLeftPath);
    cellTemplateRight = cellTemplateRightPath.empty() ? nullptr : self.FindChild(cellTemplateRightPath);
    // The loop stops at the shorter of the two lists: with four configured paths, buttons 4 and 5
    // stay null, and a seventh path would be ignored.
    for (size_t i = 0; i < choiceButtons.size() && i < choiceButtonPaths.size(); ++i) {
        choiceButtons[i] = talkFieldComponent<TalkButtonChoice>(self, choiceButtonPaths[i]);
    }
    // Index 0 is the right side and 1 the left in each pair of paths and widgets, the same numbers
    // as TalkSide.
    for (size_t s = 0; s < 2; ++s) {
        namePlates[s] = namePlatePaths[s].empty() ? nullptr : self.FindChild(namePlatePaths[s]);
        animalInfos[s] = talkFieldComponent<AnimalInfoDrawer>(self, animalInfoPaths[s]);
        modelViewports[s] = talkFieldComponent<WidgetViewport>(self, viewportPaths[s]);
        profileButtons[s] = talkFieldComponent<engine::UIButton>(self, profileButtonPaths[s]);
        markerButtons[s] = talkFieldComponent<engine::UIButton>(self, markerButtonPaths[s]);
        markerIcons[s] = talkFieldComponent<CharacterMarkerIcon>(self, markerIconPaths[s]);
        costumeButtons[s] = talkFieldComponent<engine::UIButton>(self, costumeButtonPaths[s]);
        for (size_t i = 0; i < statusIcons[s].size() && i < statusIconPaths[s].size(); ++i) {
            statusIcons[s][i] = talkFieldComponent<engine::UISprite>(self, statusIconPaths[s][i]);
        }
    }
    friendMark = talkFieldComponent<FriendMarkWindow>(self, friendMarkPath);
    uiPanel = self.GetComponent<engine::UIPanel>();
}

// The per-side arrays are indexed by the enum value, and the listener is found as 1 - speakSide,
// so these two values must stay 0 and 1. A change to the enum stops the build here instead of
// swapping the sides.
static_assert(static_cast<int>(TalkPanel::TalkSide::Right) == 0 && static_cast<int>(TalkPanel::TalkSide::Left) == 1);

// The mask keeps the index inside the two-element array whatever value was cast to TalkSide. The
// accessors below do the same and return null for a widget that was not found or is gone.
engine::GameObject* TalkPanel::NamePlate(TalkSide side) const { return namePlates[static_cast<size_t>(side) & 1u].Get(); }
WidgetViewport* TalkPanel::ModelViewport(TalkSide side) const { return modelViewports[static_cast<size_t>(side) & 1u].Get(); }
FaceCamera* TalkPanel::GetFaceCamera(TalkSide side) const { return faceCameras[static_cast<size_t>(side) & 1u].Get(); }
engine::UIButton* TalkPanel::CostumeButton(TalkSide side) const { return costumeButtons[static_cast<size_t>(side) & 1u].Get(); }
engine::UIButton* TalkPanel::ProfileButton(TalkSide side) const { return profileButtons[static_cast<size_t>(side) & 1u].Get(); }
engine::UIButton* TalkPanel::MarkerSelectButton(TalkSide side) const { return markerButtons[static_cast<size_t>(side) & 1u].Get(); }
CharacterMarkerIcon* TalkPanel::MarkerIcon(TalkSide side) const { return markerIcons[static_cast<size_t>(side) & 1u].Get(); }
engine::UISprite* TalkPanel::StatusIcon(TalkSide side, statusIconType type) const
{
    const auto i = static_cast<size_t>(type);
    // The type is checked against a bound rather than masked, since there are three icons: a value
    // of 3 gives null, not another icon.
    return i < 3 ? statusIcons[static_cast<size_t>(side) & 1u][i].Get() : nullptr;
}

// ---- Name plates ----

void TalkPanel::initNamePlate(TalkSide side)
{
    AnimalData* member = Member(side);
    engine::GameObject* plate = NamePlate(side);
    if (!member || !plate) {
        return;
    }
    if (engine::GameObject* o = plate->FindChild("NameLabel")) {
        if (auto* label = o->GetComponent<engine::UILabel>()) {
            label->SetText(member->PlateName().value_or(""));
        }
    }
    engine::GameObject* back = plate->FindChild("BackGround");
    const HumanData* player = WorldData::PlayerData();
    // The rank is the one the player holds toward this talker, not the reverse. Without player
    // data it stays Unknown, and the background is still set.
    const FriendRank rank = player ? player->FindFriendRank(member->AnimalId()) : FriendRank::Unknown;
    NamePlateCell::SetNamePlateBackGround(member, rank, back ? back->GetComponent<engine::UISprite>() : nullptr, nullptr);
}

// ---- Portraits ----

void TalkPanel::initViewports()
{
    for (TalkSide side : {TalkSide::Right, TalkSide::Left}) {
        const auto s = static_cast<size_t>(side);
        WidgetViewport* viewport = modelViewports[s].Get();
        AnimalData* member = Member(side);
        Animal* actor = member ? member->ViewObject() : nullptr;
        // A side without a widget or without an actor in the world is skipped, and its target
        // reference stays as it was.
        if (!viewport || !actor) {
            continue;
        }
        // The camera is made on the first pass and reused afterwards; otherwise each repeat would
        // leave another camera object behind. Each side gets its own world layer, which keeps the
        // two talkers' cameras apart.
        if (!faceCameras[s]) {
            const bool right = side == TalkSide::Right;
            faceCameras[s] = Animal::CreateFaceCamera(actor->GetAnimalModel(), right ? Animal::FaceAngle::Right : Animal::FaceAngle::Left,
                                                      member->Tribe(), right ? WorldData::Layer::TalkRight : WorldData::Layer::TalkLeft,
                                                      engine::CameraClearFlags::Depth);
        }
        FaceCamera* camera = faceCameras[s].Get();
        if (!camera) {
            continue;
        }
        // The viewport takes its direction and angle from the camera's own transform, and they are
        // set before Initialize is called.
        const engine::Transform& t = camera->GetGameObject().GetTransform();
        viewport->CameraDirection = t.LocalPosition();
        viewport->CameraAngle = t.EulerAngles();
        viewport->Initialize(camera->Camera(), talkPortraitLayer);
        engine::GameObject* model = actor->Model();
        viewport->SetCurrentTarget(model ? &model->GetTransform() : nullptr);
        // Remembering the model is what lets updateViewports notice its loss: the reference reads
        // null once the model object is destroyed.
        viewportTargets[s] = model;
    }
}

// Two conditions must hold: the panel's own UIPanel, if there is one, is enabled, and no covering
// panel has cleared viewPortFlag. A missing UIPanel counts as enabled.
bool TalkPanel::viewPortEnable() const
{
    const engine::UIPanel* panel = uiPanel.Get();
    if (panel && !panel->Enabled()) {
        return false;
    }
    return viewPortFlag;
}

// Brings the face cameras and their targets in line with viewPortEnable, then repairs portraits
// whose model was replaced. While the portraits are off, the repair waits until they are on again.
void TalkPanel::updateViewports()
{
    const bool on = viewPortEnable();
    for (const engine::Ref<FaceCamera>& camera : faceCameras) {
        if (FaceCamera* c = camera.Get()) {
            c->SetEnabled(on);
            c->EnableTarget(on);
        }
    }
    if (!on) {
        return;
    }
    for (size_t s = 0; s < 2; ++s) {
        // A viewport whose target reads null has lost its model, for instance after ReloadModel
        // when the costume panel closes. One call of initViewports handles both sides, so the loop
        // ends at the first such side.
        if (modelViewports[s] && !viewportTargets[s]) {
            initViewports();
            return;
        }
    }
}

// Any child panel switches the portraits off and null switches them back on. The base class is
// told first.
void TalkPanel::setChildPanel(engine::GameObject* panel)
{
    AbstractListPanel::setChildPanel(panel);
    setViewPortEnabled(panel == nullptr);
}

// Stores the wish, then applies the combined result: asking for true while the UIPanel is disabled
// still leaves the widgets off. This switches the viewport widgets; the cameras and their targets
// follow in updateViewports.
void TalkPanel::setViewPortEnabled(bool enabled)
{
    viewPortFlag = enabled;
    const bool on = viewPortEnable();
    for (const engine::Ref<WidgetViewport>& viewport : modelViewports) {
        if (WidgetViewport* v = viewport.Get()) {
            v->SetEnabled(on);
        }
    }
}

// Destroys the whole camera object, not just the component. Clearing the reference afterwards lets
// initViewports build a new camera.
void TalkPanel::destroyFaceCameras()
{
    for (engine::Ref<FaceCamera>& camera : faceCameras) {
        if (FaceCamera* c = camera.Get()) {
            engine::Destroy(&c->GetGameObject());
        }
        camera = nullptr;
    }
}

// ---- Profile buttons ----

void TalkPanel::initProfile()
{
    for (size_t s = 0; s < 2; ++s) {
        engine::UIButton* button = profileButtons[s].Get();
        if (!button) {
            continue;
        }
        const AnimalData* member = Member(static_cast<TalkSide>(s));
        button->GetGameObject().SetActive(member && !member->IsPlayer() && (member->IsHuman() || member->IsImu()));
    }
}

void TalkPanel::profileButtonClick(TalkSide side)
{
    if (!isEnableButtons()) {
        return;
    }
    playSE("se_ok");
    openProfilePanel(Member(side));
}

void TalkPanel::ProfileLeftButtonClick() { profileButtonClick(TalkSide::Left); }
void TalkPanel::ProfileRightButtonClick() { profileButtonClick(TalkSide::Right); }

// ---- Markers ----

void TalkPanel::initMarker()
{
    for (size_t s = 0; s < 2; ++s) {
        AnimalData* member = Member(static_cast<TalkSide>(s));
        const bool shown = member && !member->IsPlayer();
        if (CharacterMarkerIcon* icon = markerIcons[s].Get()) {
            icon->GetGameObject().SetActive(shown);
            if (shown) {
                icon->Initialize(member);
            }
        }
        if (engine::UIButton* button = markerButtons[s].Get()) {
            button->GetGameObject().SetActive(shown);
        }
    }
}

// Does nothing while buttons are disabled or another child panel is open, so windows do not stack
// over the talk.
void TalkPanel::MarkerSelectOpenButtonClick()
{
    FriendMarkWindow* window = friendMark.Get();
    if (!isEnableButtons() || ChildPanel() || !window) {
        return;
    }
    AnimalData* target = nullptr;
    // Takes the first talker who is not the player, looking at the right side first. With the
    // player on the right and a citizen on the left, the citizen is the target.
    for (AnimalData* m : {rightMember(), leftMember()}) {
        if (m && !m->IsPlayer()) {
            target = m;
            break;
        }
    }
    if (!target || !target->IsLiving()) {
        return;
    }
    // The close callback holds a Ref, not a bare pointer, because the talk may be destroyed before
    // the window closes.
    const engine::Ref<TalkPanel> self(this);
    engine::UIPanel* opened = window->Open(
        this, target,
        [self] {
            if (TalkPanel* p = self.Get()) {
                p->SetChildPanel(nullptr);
            }
        },
        nullptr);
    if (opened) {
        // Registering the window as child panel hides the portraits. The callback above clears it
        // again, which brings them back.
        SetChildPanel(&opened->GetGameObject());
    }
}

// ---- Costume buttons ----

bool TalkPanel::isCustomizeButtonEnable(AnimalData* data)
{
    if (!data) {
        return false;
    }
    HumanData* player = WorldData::PlayerData();
    if (data->IsHuman()) {
        if (data->IsPlayer() || !player) {
            return false;
        }
        const std::shared_ptr<ProfileData> profile = WorldData::FindProfile(data->AnimalId());
        return TalkCondition::ChkYouFriendRel3(player, data) && profile && profile->IsLiving();
    }
    if (ImuData* imu = data->GetImu(); imu && imu->IsLiving()) {
        return imu->IsOwner(player);
    }
    return false;
}

void TalkPanel::initCostume()
{
    costumePanel = nullptr;
    for (size_t s = 0; s < 2; ++s) {
        if (engine::UIButton* button = costumeButtons[s].Get()) {
            button->GetGameObject().SetActive(isCustomizeButtonEnable(Member(static_cast<TalkSide>(s))));
        }
    }
}

// Works on the enabled state and leaves visibility to initCostume. A button hidden there is
// skipped; a shown one is greyed out as soon as the talker's flag goes false, and comes back with
// it.
void TalkPanel::updateCostumeButtons()
{
    for (size_t s = 0; s < 2; ++s) {
        engine::UIButton* button = costumeButtons[s].Get();
        if (!button || !button->GetGameObject().ActiveSelf()) {
            continue;
        }
        const AnimalData* member = Member(static_cast<TalkSide>(s));
        WidgetUtility::ButtonSetEnabled(button, member && member->IsTalkCostumeButtonEnable());
    }
}

void TalkPanel::CostumeLeftButtonClick() { costumePanelOpen(leftMember()); }
void TalkPanel::CostumeRightButtonClick() { costumePanelOpen(rightMember()); }

void TalkPanel::costumePanelOpen(AnimalData* member)
{
    playSE("se_ok");
    HumanData* player = playerData();
    AbstractRoot* root = Root();
    if (!player || !member || !root) {
        return;
    }
    const ItemData hand = player->HandItem();
    // A wearable item in the player's hand gives a warning in place of the costume panel. The
    // return comes before the portraits are switched off, so they stay visible behind the alert.
    if (hand.id != 0 && CostumeChangePanel::IsCanEquip(member, hand)) {
        const std::string message =
            StringExt::FormatText(SystemTextExt::GetText(SystemText::CostumeButtonWarning).value_or(""), {hand.Name()});
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, message,
                            AlertPanel::ButtonParam(SystemTextExt::GetText(SystemText::Close).value_or(""), nullptr, std::nullopt,
                                                    true, AtlasImage::button_foot_green, false, true),
                            std::nullopt, false);
        return;
    }
    // The costume panel is opened through the root and not as a child panel, so setChildPanel does
    // not run and the portraits must be switched off here.
    setViewPortEnabled(false);
    const engine::Ref<TalkPanel> self(this);
    // The callback keeps the id and looks the being up again, since the talker may have left the
    // world while the panel was open.
    const uint32_t id = member->AnimalId();
    costumePanel = root->AddCostumeChangePanel(member, [self, id] {
        TalkPanel* p = self.Get();
        if (!p) {
            return;
        }
        p->costumePanel = nullptr;
        if (const std::shared_ptr<AnimalData> m = WorldData::FindAnimal(id); m && m->ViewObject()) {
            // The reload replaces the model so that the new outfit shows. The portrait then loses
            // its target, and updateViewports frames the new model once the portraits are on.
            m->ViewObject()->ReloadModel();
        }
        p->setViewPortEnabled(true);
    });
    if (!costumePanel) {
        // Nothing opened, so no close will bring the portraits back.
        setViewPortEnabled(true);
    }
}

// ---- Status icons ----

void TalkPanel::initStatusIcon()
{
    for (size_t s = 0; s < 2; ++s) {
        const AnimalData* member = Member(static_cast<TalkSide>(s));
        const HumanData* man = member ? member->GetHuman() : nullptr;
        for (size_t i = 0; i < 3; ++i) {
            engine::UISprite* icon = statusIcons[s][i].Get();
            if (!icon) {
                continue;
            }
            std::optional<AtlasImage> image;
            if (man) {
                switch (static_cast<statusIconType>(i)) {
                case statusIconType::Marriage:
                    if (man->IsEngaged() || man->IsMarriaged()) {
                        image = AtlasImage::status_marriage;
                    }
                    break;
                case statusIconType::Group:
                    // One icon stands for the group, and the order of the tests decides: a man who
                    // is both knight and farmer shows the knight icon.
                    if (man->IsKnight()) {
                        image = AtlasImage::status_knight;
                    } else if (man->IsStriker()) {
                        image = AtlasImage::status_striker;
                    } else if (man->IsGunner()) {
                        image = AtlasImage::status_gunner;
                    } else if (man->IsFarmer()) {
                        image = AtlasImage::status_agriculture;
                    } else if (man->IsTemple()) {
                        image = AtlasImage::status_shrine;
                    }
                    break;
                case statusIconType::Royal:
                    if (man->IsRoyal()) {
                        image = AtlasImage::status_monarchy;
                    }
                    break;
                }
            }
            if (image) {
                icon->SetSpriteName(AtlasImageExt::GetName(*image).value_or(""));
            }
            icon->GetGameObject().SetActive(image.has_value());
        }
    }
}

// ---- Postures ----

void TalkPanel::standPosture(AnimalData* ad)
{
    Animal* actor = ad ? ad->ViewObject() : nullptr;
    if (!actor) {
        return;
    }
    actor->StopWalk();
    actor->StandAnimation();
    actor->SetSwimming(false);
}

// Reads the posture from the being's data, which standPosture did not change; that is why nothing
// has to be saved when the talk opens. Sleeping is tested before sitting.
void TalkPanel::returnOriginalPosture(AnimalData* ad)
{
    Animal* actor = ad ? ad->ViewObject() : nullptr;
    if (!actor) {
        return;
    }
    if (ad->IsSleeping()) {
        actor->Sleep();
    } else if (ad->IsSitting()) {
        actor->SitDown();
    } else {
        actor->StandAnimation();
        // standPosture turned swimming off, so a stander who is still in a bathing zone gets it
        // back here.
        if (actor->IsStayZoneTag(WorldData::Tag::Bathing)) {
            actor->SetSwimming(true);
        }
    }
}

void TalkPanel::StandPosture()
{
    standPosture(rightMember());
    standPosture(leftMember());
}

void TalkPanel::ReturnOriginalPosture()
{
    returnOriginalPosture(rightMember());
    returnOriginalPosture(leftMember());
}

// ---- The talk particle ----

void TalkPanel::CreateParticle(ParticleType type)
{
    removeParticle();
    particle = ResourceLoad::Particle(EnumUtility::ToString(type));
}

void TalkPanel::removeParticle()
{
    if (engine::GameObject* p = particle.Get()) {
        engine::Destroy(p);
    }
    particle = nullptr;
}

} // namespace kingdom
