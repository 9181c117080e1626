// HandItemDrawer: sliding in and out, the buttons that apply to the hand item, following the hand each frame and the button handlers; the root's opener.
#include "ui/screens/items_shops/items/HandItemDrawer.h"

#include <utility>

#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "field/AreaController.h"
#include "field/InteriorModeController.h"
#include "field/actors/Human.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "core/util/WidgetUtility.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the player's hand item with the buttons that fit it and slides the whole object in and
// out. Reflesh copies the hand into item and derives every button from that copy; Update compares
// the copy with the live hand each frame and rebuilds or hides when they differ. Button messages
// end in handlers that do the work and then call Hide, and AnimationFinished deactivates the
// object once it is out. The AbstractRoot functions at the end carry out putting an item down,
// with a question first for some items.
void HandItemDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "itemInfoDrawer", itemInfoDrawerPath);
    engine::Fields::Read(fields, "grid", gridPath);
    engine::Fields::Read(fields, "FatigueRecoveryEquipButton", fatigueRecoveryEquipButtonPath);
    engine::Fields::Read(fields, "UseButton", useButtonPath);
    engine::Fields::Read(fields, "interiorModeButton", interiorModeButtonPath);
    engine::Fields::Read(fields, "RemoveButton", removeButtonPath);
    engine::Fields::Read(fields, "PutButton", putButtonPath);
}

bool HandItemDrawer::HandleMessage(std::string_view name, const std::any& argument)
{
    // Messages carry no delegate, so the handlers that take one get null from here; code calling
    // them directly can pass its own.
    static const engine::MessageTable<HandItemDrawer> table{
        {"AnimationFinished", [](HandItemDrawer& d, const std::any&) { d.AnimationFinished(); }},
        {"FatigueRecoveryEquipButtonClick",
         [](HandItemDrawer& d, const std::any&) { d.FatigueRecoveryEquipButtonClick(nullptr); }},
        {"UseButtonClick", [](HandItemDrawer& d, const std::any&) { d.UseButtonClick(nullptr); }},
        {"RemoveButtonClick", [](HandItemDrawer& d, const std::any&) { d.RemoveButtonClick(); }},
        {"PutButtonClick", [](HandItemDrawer& d, const std::any&) { d.PutButtonClick(nullptr); }},
        {"CloseButtonClick", [](HandItemDrawer& d, const std::any&) { d.CloseButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

engine::GameObject* HandItemDrawer::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UIButton* HandItemDrawer::button(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

ItemInfoDrawer* HandItemDrawer::InfoDrawer() const
{
    // An empty path means the drawer's own object here, whereas child() answers null for an empty
    // path.
    engine::GameObject* o = itemInfoDrawerPath.empty() ? &GetGameObject() : child(itemInfoDrawerPath);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

engine::Tweener* HandItemDrawer::tweenPosition() const { return GetGameObject().GetComponent<engine::Tweener>(); }

AbstractController* HandItemDrawer::controller()
{
    if (InteriorModeController* interior = InteriorModeController::Instance()) {
        return interior;
    }
    return AreaController::Instance();
}

// The object is activated first because the end of the last slide out left it inactive. The
// contents are rebuilt before the slide starts, so the old item isn't seen moving in.
void HandItemDrawer::Show()
{
    GetGameObject().SetActive(true);
    Reflesh();
    if (engine::Tweener* tween = tweenPosition()) {
        tween->PlayForward();
    }
    isShow = true;
}

void HandItemDrawer::Hide()
{
    // isShow drops only when there is a tween to play back, because the deactivation waits for
    // AnimationFinished.
    if (engine::Tweener* tween = tweenPosition()) {
        tween->PlayReverse();
        isShow = false;
    }
}

void HandItemDrawer::AnimationFinished()
{
    // isShow tells the two directions apart: it is true after sliding in, so the object stays
    // active, and false after sliding out.
    if (!isShow) {
        GetGameObject().SetActive(false);
    }
}

void HandItemDrawer::setShown(engine::UIButton* button, bool shown)
{
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

void HandItemDrawer::Reflesh()
{
    HumanData* player = WorldData::PlayerData();
    // Everything below reads this copy, and Update later compares it with the hand, so it has to
    // be renewed before the buttons are worked out.
    item = player ? player->HandItem() : ItemData::None();
    if (ItemInfoDrawer* info = InfoDrawer()) {
        info->Initialize(item);
    }
    // The interior button takes the place of the use button. For an interior item outside virtual
    // mode it is shown and the use button hidden; without an interior button this stays false and
    // the use button follows its own check alone.
    bool interiorShown = false;
    if (engine::GameObject* interior = InteriorModeButton()) {
        interiorShown = item.IsExist() && item.IsInterior() && !InteriorModeController::IsVirtualMode();
        interior->SetActive(interiorShown);
    }
    if (engine::UIButton* use = UseButton()) {
        const bool shown = UiUtility::IsEnableHandItemUseButton() && !interiorShown;
        use->GetGameObject().SetActive(shown);
        if (shown) {
            if (engine::UILabel* label = use->GetGameObject().GetComponentInChildren<engine::UILabel>(true)) {
                label->SetText(item.UseButtonText().value_or(""));
            }
        }
    }
    setShown(RemoveButton(), UiUtility::IsEnableHandItemRemoveButton());
    if (engine::UIButton* put = PutButton()) {
        // Two separate conditions: the kind of item decides whether the button appears at all, and
        // the current situation decides whether it can be pressed.
        const bool shown = !item.IsCharges() && !item.IsCostume() && !item.IsAccessory();
        put->GetGameObject().SetActive(shown);
        if (shown) {
            WidgetUtility::ButtonSetEnabled(put, UiUtility::IsEnableHandItemPutButton());
        }
    }
    setShown(FatigueRecoveryEquipButton(), item.IsFatigueRecovery());
    // Done last, once every button has its final active state, so that the layout is made from the
    // buttons that remain.
    if (engine::GameObject* g = child(gridPath)) {
        if (auto* grid = g->GetComponent<engine::UIGrid>()) {
            grid->SetEnabled(true);
            grid->Reposition();
        }
    }
}

void HandItemDrawer::Update()
{
    engine::UIButton* put = PutButton();
    // Whether the item can be put down may change while the hand stays the same, so this is
    // checked every frame and not only in Reflesh.
    if (put && put->GetGameObject().ActiveSelf()) {
        WidgetUtility::ButtonSetEnabled(put, UiUtility::IsEnableHandItemPutButton());
    }
    HumanData* player = WorldData::PlayerData();
    const ItemData hand = player ? player->HandItem() : ItemData::None();
    // The count matters as well as the id: a stack going from 3 to 2 keeps its id but still needs
    // redrawing.
    if (hand.Id() != item.Id() || hand.Count() != item.Count()) {
        Reflesh();
    }
    // The hand can be emptied from elsewhere, such as by a picker. The isShow test keeps the slide
    // out from being started again while it is already running.
    if (isShow && !hand.IsExist()) {
        Hide();
    }
}

void HandItemDrawer::FatigueRecoveryEquipButtonClick(const ItemUtility::ItemUsedDelegate& usedDelegate)
{
    if (HumanData* player = WorldData::PlayerData()) {
        player->SetFatigueRecoveryItem(item.Id());
    }
    playSE("se_ok");
    Hide();
    // The delegate is given the drawer's own copy of the item, after the fatigue recovery slot has
    // been set and the slide out begun.
    if (usedDelegate) {
        usedDelegate(item);
    }
}

void HandItemDrawer::UseButtonClick(const ItemUtility::ItemUsedDelegate& usedDelegate)
{
    engine::GameObject* opened = nullptr;
    const bool used = UiUtility::Item().HandItemUse(&GetGameObject(), opened, usedDelegate);
    // Stored whatever the result, so a use that opens no panel clears the reference to an earlier
    // one and IsShowPanel turns false.
    showPanel = opened;
    if (used) {
        playSE("se_ok");
        Hide();
    }
}

void HandItemDrawer::RemoveButtonClick()
{
    // The sound and the slide out follow only a successful removal; otherwise the drawer stays as
    // it is.
    if (UiUtility::Item().HandItemRemove()) {
        playSE("se_bagputaway");
        Hide();
    }
}

void HandItemDrawer::PutButtonClick(const ItemUtility::ItemPutDelegate& putDone)
{
    if (UiUtility::Item().HandItemPut(this, putDone)) {
        Hide();
    }
}

void HandItemDrawer::CloseButtonClick()
{
    playSE("se_cancel");
    Hide();
}

// A plain bag item without a category needs the question when its price is 0, or when it is priced
// in amber at 1 point or more. One with price 50 and another point type goes down without asking.
bool AbstractRoot::IsAskHandItemPut(const ItemData& item)
{
    return item.Attribute() == ItemAttribute::Bag && item.Category() == ArticleCategory::None &&
           (item.Price() == 0 || (item.PointType() == ItemPointType::Amber && item.Point() >= 1));
}

void AbstractRoot::PutHandItemPlayer(HandItemDrawer* drawer, std::function<void()> putDone)
{
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return;
    }
    const ItemData item = player->HandItem();
    if (item.Id() == 0) {
        return;
    }
    // Stored before the branch because both ways end in okHandItemPut, which takes the callback
    // from this field: directly when nothing is asked, or later from the Yes button.
    handItemPutDone = std::move(putDone);
    if (!IsAskHandItemPut(item)) {
        okHandItemPut();
        return;
    }
    // Kept only while the question is open, so that No can bring the drawer back.
    handItemDrawer = drawer;
    const auto named = [this](SystemText label, std::string handler) {
        // The handler is passed by name together with the root's object, so these strings must
        // stay the same as the message names the root answers to.
        return AlertPanel::ButtonParam(SystemTextExt::Text(label), &GetGameObject(), std::move(handler), true,
                                       AtlasImage::button_foot_green, false, true);
    };
    AddAlertPanel(AlertType::Normal, SystemTextExt::Text(SystemText::PutHandItemSure),
                  {named(SystemText::No, "cancelHandItemPut"), named(SystemText::Yes, "okHandItemPut")}, std::nullopt,
                  true);
}

void AbstractRoot::okHandItemPut()
{
    HumanData* player = WorldData::PlayerData();
    // Without a player or an actor in the field no action starts, but the stored callback still
    // runs.
    if (Human* actor = player ? player->HumanObject() : nullptr) {
        actor->StartPutItemAction();
    }
    // Taken out before it runs: it may close the panel that asked, and runs once.
    if (const std::function<void()> done = std::exchange(handItemPutDone, nullptr)) {
        done();
    }
}

void AbstractRoot::cancelHandItemPut()
{
    // Dropping the callback keeps a refused put from being reported as done by a later one.
    handItemPutDone = nullptr;
    // The drawer may have been destroyed while the question was open, so the reference is checked
    // before it is shown again.
    if (HandItemDrawer* drawer = handItemDrawer.Get()) {
        drawer->Show();
    }
    handItemDrawer = nullptr;
}

} // namespace kingdom
