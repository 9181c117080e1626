// ItemDetailsPanel: the article, the weapon's model in battle stance, its attack motions and the item pause it may hold; the root's opener.
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"

#include "field/Animal.h"
#include "field/actors/AnimatorListener.h"
#include "field/models/AnimalModel.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows one article and, for a weapon, a character model that holds it and can play attack
// motions. Initialize fills the widgets at once and asks for the model; what depends on the model
// waits for loaded, which sets the battle stance and attaches the weapon. Both steps share the
// weapon field, which also decides the animation layer that isIdle checks and animationPlay plays
// on. Widgets are found by path at each use, and a missing one just skips its step.
void ItemDetailsPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "viewPort", viewPortPath);
    engine::Fields::Read(fields, "humanModelDrawer", humanModelDrawerPath);
    engine::Fields::Read(fields, "widget", widgetPath);
    engine::Fields::Read(fields, "okButton", okButtonPath);
    engine::Fields::Read(fields, "grid", gridPath);
}

bool ItemDetailsPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once, on the first message, and shared between panels; this works because
    // the handlers capture nothing and get the panel as a parameter. A name it does not handle
    // goes on to the base class.
    static const engine::MessageTable<ItemDetailsPanel> table{
        {"OkButtonClick", [](ItemDetailsPanel& p, const std::any&) { p.OkButtonClick(); }},
        {"MotionButtonClick", [](ItemDetailsPanel& p, const std::any&) { p.MotionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* ItemDetailsPanel::child(const std::string& path) const
{
    // A path that was not set gives null, so lookups built on this one, such as Frame and
    // ViewPort, report a missing widget instead of searching for an empty name.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

ArticleInfoDrawer* ItemDetailsPanel::InfoDrawer() const { return GetGameObject().GetComponent<ArticleInfoDrawer>(); }

HumanModelDrawer* ItemDetailsPanel::ModelDrawer() const
{
    engine::GameObject* o = child(humanModelDrawerPath);
    return o ? o->GetComponent<HumanModelDrawer>() : nullptr;
}

engine::GameObject* ItemDetailsPanel::ViewPort() const { return child(viewPortPath); }

engine::UIWidget* ItemDetailsPanel::Frame() const
{
    engine::GameObject* o = child(widgetPath);
    return o ? o->GetComponent<engine::UIWidget>() : nullptr;
}

engine::GameObject* ItemDetailsPanel::OkButton() const { return child(okButtonPath); }

void ItemDetailsPanel::Initialize(uint32_t articleId, ArticleType articleType, int32_t count,
                                  std::optional<std::string> /*title*/, CloseDelegate closeDelegate,
                                  std::function<void()> ok, SlotPC* slotPC)
{
    okDelegate = std::move(ok);
    initialize();
    // The hold is taken only if no item pause is in force. Opened over a list that already paused
    // the world, the panel holds nothing, and closing it leaves the list's pause in place.
    if (!WorldData::IsItemView()) {
        pause.Hold(WorldData::PauseMode::Item);
    }
    SetCloseDelegate(std::move(closeDelegate));
    if (ArticleInfoDrawer* drawer = InfoDrawer()) {
        drawer->Initialize(articleType, articleId, count);
    }
    const bool isWeapon = articleType == ArticleType::Weapon;
    if (engine::GameObject* okButton = OkButton()) {
        okButton->SetActive(isWeapon);
    }
    if (engine::GameObject* gridObject = child(gridPath)) {
        if (auto* grid = gridObject->GetComponent<engine::UIGrid>()) {
            grid->Reposition();
        }
    }
    if (engine::GameObject* view = ViewPort()) {
        view->SetActive(isWeapon);
    }
    // Other articles stop here: weapon keeps its default value, for which IsExist is false, and no
    // loading panel is put up.
    if (!isWeapon) {
        return;
    }
    HumanModelDrawer* modelDrawer = ModelDrawer();
    if (engine::UIWidget* frame = Frame()) {
        frame->SetHeight(WeaponFrameHeight);
        if (modelDrawer) {
            frame->GetGameObject().GetTransform().SetLocalPosition({0.0f, -6.0f, 0.0f});
        }
    }
    // Set before the model is requested, because loaded and getAnimationLayer both read it.
    weapon = WeaponData(articleId, 0, 0);
    if (!modelDrawer) {
        return;
    }
    // Put up before the request, so that a callback running at once would still find it there to
    // remove.
    addNowLoadingPanel();
    // The model may arrive after the panel is gone. The Ref then gives null and the callback does
    // nothing, where a raw pointer would dangle.
    const engine::Ref<ItemDetailsPanel> self(this);
    auto callback = [self](AnimalModelDrawer* drawer) {
        if (ItemDetailsPanel* p = self.Get()) {
            p->loaded(drawer);
        }
    };
    if (slotPC) {
        // The local shared pointer keeps the looks alive during the call, which gets only a raw
        // pointer.
        const std::shared_ptr<AppearanceData> looks = slotPC->Appearance();
        modelDrawer->Initialize(looks.get(), slotPC->CostumeId(), slotPC->Accessory(), slotPC->GetFaceBaseType(),
                                slotPC->GetFacePartsType(), std::move(callback));
    } else {
        modelDrawer->Initialize(WorldData::PlayerData(), std::move(callback));
    }
}

void ItemDetailsPanel::loaded(AnimalModelDrawer* /*modelDrawer*/)
{
    // Removed before the early returns below, so that a missing drawer or weapon cannot leave the
    // loading panel up.
    removeNowLoadingPanel();
    HumanModelDrawer* drawer = ModelDrawer();
    if (!weapon.IsExist() || !drawer) {
        return;
    }
    if (engine::GameObject* model = drawer->Model()) {
        // The check keeps a second call with the same model from adding another listener.
        if (!model->GetComponent<AnimatorListener>()) {
            model->AddComponent<AnimatorListener>();
        }
        battleAnimation(true);
    }
    AnimalModel* animalModel = drawer->GetAnimalModel();
    if (!animalModel) {
        return;
    }
    // Either hand may be empty: a missing name and an empty one are treated alike, and no model is
    // added for that hand.
    const std::string right = weapon.RightModelName().value_or("");
    if (!right.empty()) {
        animalModel->AddWeaponModel(AnimalModel::Region::RightHand, right);
    }
    const std::string left = weapon.LeftModelName().value_or("");
    if (!left.empty()) {
        animalModel->AddWeaponModel(AnimalModel::Region::LeftHand, left);
    }
}

void ItemDetailsPanel::battleAnimation(bool flag)
{
    if (HumanModelDrawer* drawer = ModelDrawer()) {
        drawer->SetBattleAnimation(flag);
    }
}

int32_t ItemDetailsPanel::AnimationLayer(WeaponStance stance, WeaponAttribute attribute)
{
    const int32_t value = static_cast<int32_t>(attribute);
    // Each stance owns a block of three layers, so an attribute outside 1 to 3 must be refused: a
    // value of 4 with one hand would otherwise land on layer 4, the first one for two hands.
    // Inside the range, two hands with attribute 2 give 3 + 2 = 5.
    if (value < 1 || value > 3) {
        return 0;
    }
    switch (stance) {
    case WeaponStance::OneHand:
        return value;
    case WeaponStance::TwoHand:
        return 3 + value;
    case WeaponStance::DuelWield:
        return 6 + value;
    default:
        return 0;
    }
}

int32_t ItemDetailsPanel::getAnimationLayer() const { return AnimationLayer(weapon.Stance(), weapon.Attribute()); }

engine::Animator* ItemDetailsPanel::animator() const
{
    HumanModelDrawer* drawer = ModelDrawer();
    AnimalModel* model = drawer ? drawer->GetAnimalModel() : nullptr;
    return model ? model->Animator() : nullptr;
}

bool ItemDetailsPanel::isIdle() const
{
    const engine::Animator* a = animator();
    // Also false while there is no animator, so a motion press before the model arrives changes
    // nothing.
    return a && a->GetCurrentAnimatorStateInfo(getAnimationLayer()).IsName(IdleState);
}

void ItemDetailsPanel::animationPlay(std::string_view what)
{
    if (engine::Animator* a = animator()) {
        a->Play(what, getAnimationLayer());
    }
}

void ItemDetailsPanel::MotionButtonClick()
{
    if (!isIdle()) {
        return;
    }
    animationPlay(Motions[motionIndex]);
    // The index names the motion for the next accepted press and runs 0, 1, 2, 0. The 3 must match
    // the number of entries in Motions.
    motionIndex = (motionIndex + 1) % 3;
    playSE("se_ok");
}

void ItemDetailsPanel::OkButtonClick()
{
    // The callback is moved out and the field cleared before the call, so it runs at most once
    // even if the button is pressed again from inside it. The explicit null is needed because a
    // moved-from std::function has no specified content.
    if (std::function<void()> ok = std::move(okDelegate)) {
        okDelegate = nullptr;
        ok();
    }
    playSE("se_ok");
    Close();
}

void ItemDetailsPanel::Close()
{
    // A repeated call ends here, so the pause and the base class's closing are handled once.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddItemDetailsPanel(uint32_t articleId, ArticleType type, int32_t count,
                                                     std::optional<std::string> title,
                                                     AbstractPanel::CloseDelegate closeDelegate,
                                                     std::function<void()> okDelegate, SlotPC* slotPC)
{
    return AddPlainPanel<ItemDetailsPanel>("ItemDetailsPanel", articleId, type, count, std::move(title),
                                           std::move(closeDelegate), std::move(okDelegate), slotPC);
}

} // namespace kingdom
