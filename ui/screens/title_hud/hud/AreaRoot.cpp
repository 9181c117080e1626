// AreaRoot: the HUD it holds and the switch dialogs of the played character.
#include "ui/screens/title_hud/hud/AreaRoot.h"

#include "core/resources/SystemTextExt.h"
#include "field/actors/Human.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/TutorialData.h"
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A dialog button calling the root's handler of that name and closing the dialog.
AlertPanel::ButtonParam button(engine::GameObject& target, SystemText label, const char* handler)
{
    // The handler travels as a string, so it must match a name in the table of
    // AreaRoot::HandleMessage when the target is this root.
    return AlertPanel::ButtonParam(SystemTextExt::Text(label), &target, std::string(handler), true, AtlasImage::button_foot_green,
                                   false, true);
}

} // namespace

// Looks the name up in this class's table first and passes it to the base only if nothing there
// takes it. The table is static and built on the first call, so its entries receive the root as a
// parameter instead of capturing one.
bool AreaRoot::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AreaRoot> table{
        {"swapPlayerButtonClick", [](AreaRoot& r, const std::any&) { r.swapPlayerButtonClick(); }},
        {"swapPlayerCancelButtonClick", [](AreaRoot& r, const std::any&) { r.swapPlayerCancelButtonClick(); }},
        {"swapPlayerNoButtonClick", [](AreaRoot& r, const std::any&) { r.swapPlayerNoButtonClick(); }},
        {"swapPlayerInfoCloseButtonClick", [](AreaRoot& r, const std::any&) { r.swapPlayerInfoCloseButtonClick(); }},
        {"swapPlayerAsItIsButtonClick", [](AreaRoot& r, const std::any&) { r.swapPlayerAsItIsButtonClick(); }},
        {"swapPlayerCollectButtonClick", [](AreaRoot& r, const std::any&) { r.swapPlayerCollectButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractRoot::HandleMessage(name, argument);
}

PlayerNamePlateCell* AreaRoot::PlayerNamePlate() const
{
    AreaMainPanel* hud = MainPanel();
    return hud ? hud->PlayerNamePlate() : nullptr;
}

// The lambda captures the parameters by reference and moves out of them. That works because
// openTalkChild calls it before returning, and calls it only once.
engine::GameObject* AreaRoot::AddNameInputPanel(NameInputPanel::Modes mode, std::string defaultName, std::string message,
                                                std::string title, NameInputPanel::FinishedDelegate finishedDelegate)
{
    return openTalkChild(
        [&](AbstractPanel::CloseDelegate closed) {
            return AbstractRoot::AddNameInputPanel(mode, std::move(defaultName), std::move(message), std::move(title),
                                                   std::move(finishedDelegate), std::move(closed), false);
        },
        nullptr);
}

// Opens a panel and, if a talk is running that has no child yet, ties the panel to it as its
// child. The closing callback given to open depends on this: in a talk it clears the child slot,
// and otherwise it is the caller's own delegate. A caller's delegate is therefore not called for a
// panel that became the talk's child.
engine::GameObject* AreaRoot::openTalkChild(const std::function<engine::GameObject*(AbstractPanel::CloseDelegate)>& open,
                                            AbstractPanel::CloseDelegate otherwise)
{
    TalkPanel* talk = talkPanel.Get();
    // The talk holds one child at a time, so a further panel opened over an existing child is left
    // untied and keeps the caller's delegate.
    if (!talk || talk->ChildPanel()) {
        return open(std::move(otherwise));
    }
    // The callback may run long after this call, so it holds a Ref and checks it instead of
    // relying on a bare this.
    const engine::Ref<AreaRoot> self(this);
    engine::GameObject* panel = open([self] {
        if (AreaRoot* r = self.Get()) {
            r->talkChildPanelClosed();
        }
    });
    // When opening fails the slot stays empty, so the next panel can still become the child.
    if (panel) {
        talk->SetChildPanel(panel);
    }
    return panel;
}

// Empties the slot so that a later openTalkChild can fill it again. The talk is looked up at this
// moment, since it may have ended before its child closed.
void AreaRoot::talkChildPanelClosed()
{
    if (TalkPanel* talk = talkPanel.Get()) {
        talk->SetChildPanel(nullptr);
    }
}

// Opens a talk between two different, visible characters, unless one is already open. A refusal is
// silent: the caller gets no result and must look at the talk panel to learn of it.
void AreaRoot::AddTalkPanel(AnimalData* right, AnimalData* left)
{
    if (talkPanel || !right || !left || !right->IsView() || !left->IsView() || right == left) {
        return;
    }
    // Only a side that is the player can block the talk here, by playing the piano; a side without
    // a human or an actor in the field passes.
    for (AnimalData* side : {right, left}) {
        const HumanData* man = side->IsPlayer() ? side->GetHuman() : nullptr;
        const Human* actor = man ? man->HumanObject() : nullptr;
        if (actor && actor->IsPlayPiano()) {
            return;
        }
    }
    // The check is one-sided: if the left character cannot talk, the right one is sent home when
    // it is human, and no panel opens.
    if (!left->IsEnableTalk()) {
        if (HumanData* man = right->GetHuman()) {
            man->GoHome();
        }
        return;
    }
    engine::GameObject* object = AddPanel("TalkPanel", true);
    TalkPanel* panel = object ? object->GetComponent<TalkPanel>() : nullptr;
    if (!panel) {
        return;
    }
    // The reference is stored before Initialize, so a panel opened through openTalkChild during
    // the setup already finds its talk.
    talkPanel = panel;
    panel->Initialize(right, left);
}

void AreaRoot::RemoveTalkPanel()
{
    if (TalkPanel* panel = talkPanel.Get()) {
        panel->Close();
    }
    // Cleared whatever Close does with the object, so AddTalkPanel is free to open a new talk
    // straight away.
    talkPanel = nullptr;
}

// The closeDelegate of this and the following panels is handed over as the fallback of
// openTalkChild, so it takes effect only outside a talk or when the talk already has a child.
engine::GameObject* AreaRoot::AddFaceChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                 AbstractPanel::CloseDelegate closeDelegate)
{
    return openTalkChild(
        [&](AbstractPanel::CloseDelegate closed) {
            return AbstractRoot::AddFaceChangePanel(user, target, slotNo, std::move(closed));
        },
        std::move(closeDelegate));
}

engine::GameObject* AreaRoot::AddHairChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                 AbstractPanel::CloseDelegate closeDelegate)
{
    return openTalkChild(
        [&](AbstractPanel::CloseDelegate closed) {
            return AbstractRoot::AddHairChangePanel(user, target, slotNo, std::move(closed));
        },
        std::move(closeDelegate));
}

engine::GameObject* AreaRoot::AddPersonalityChangePanel(const MasterItem* item, HumanData* hd, int32_t slotNo,
                                                        AbstractPanel::CloseDelegate closeDelegate)
{
    return openTalkChild(
        [&](AbstractPanel::CloseDelegate closed) {
            return AbstractRoot::AddPersonalityChangePanel(item, hd, slotNo, std::move(closed));
        },
        std::move(closeDelegate));
}

engine::GameObject* AreaRoot::AddEnchantChangeListPanel(AnimalData* target, int32_t slotNo,
                                                        AbstractPanel::CloseDelegate closeDelegate)
{
    return openTalkChild(
        [&](AbstractPanel::CloseDelegate closed) {
            return AbstractRoot::AddEnchantChangeListPanel(target, slotNo, std::move(closed));
        },
        std::move(closeDelegate));
}

engine::GameObject* AreaRoot::AddWeddingReservationPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return openTalkChild(
        [&](AbstractPanel::CloseDelegate closed) { return AbstractRoot::AddWeddingReservationPanel(std::move(closed)); },
        std::move(closeDelegate));
}

// Returns the panel already open, if there is one, and then ignores the controller passed in. A
// panel that is closed but still exists does not count and is replaced by a new one. The result is
// null if the panel cannot be created.
engine::GameObject* AreaRoot::AddBattleResultExpPanel(AreaController* controller)
{
    if (BattleResultExpPanel* open = battleResultExpPanel.Get(); open && !open->IsClosed()) {
        return &open->GetGameObject();
    }
    engine::GameObject* object = AddPanel("BattleResultExpPanel", true);
    BattleResultExpPanel* panel = object ? object->GetComponent<BattleResultExpPanel>() : nullptr;
    if (!panel) {
        return nullptr;
    }
    battleResultExpPanel = panel;
    panel->Initialize(controller);
    return object;
}

bool AreaRoot::IsOpenBattleResultExpPanel() const
{
    const BattleResultExpPanel* open = battleResultExpPanel.Get();
    return open && !open->IsClosed();
}

// Creates the HUD once; further calls do nothing while it exists.
void AreaRoot::AddMainPanel()
{
    if (mainPanel) {
        return;
    }
    engine::GameObject* object = AddPanel("AreaMainPanel", true);
    AreaMainPanel* panel = object ? object->GetComponent<AreaMainPanel>() : nullptr;
    if (!panel) {
        return;
    }
    panel->Initialize();
    // Stored only after Initialize, unlike the talk panel, so calls that go through mainPanel,
    // such as ShowMicroAlert, have no effect while the HUD is setting itself up.
    mainPanel = panel;
}

void AreaRoot::StartMisisonProgressAnimation()
{
    if (AreaMainPanel* panel = mainPanel.Get()) {
        panel->StartMisisonProgressAnimation();
    }
}

// Like its neighbours that forward to the HUD, this drops the request when there is no HUD;
// nothing is queued for later.
void AreaRoot::ShowMicroAlert(const std::string& message)
{
    if (AreaMainPanel* panel = mainPanel.Get()) {
        panel->ShowMicroAlert(message);
    }
}

void AreaRoot::ShowItemGet(const ItemData& item)
{
    if (AreaMainPanel* panel = mainPanel.Get()) {
        panel->ShowItemGet(item);
    }
}

void AreaRoot::StartBoostAnimation()
{
    if (AreaMainPanel* panel = mainPanel.Get()) {
        panel->StartBoostAnimation();
    }
}

// Switches just the HUD and the talk panel; other panels under this root keep their state.
void AreaRoot::ActivePanels(bool isActive)
{
    if (AreaMainPanel* panel = mainPanel.Get()) {
        panel->GetGameObject().SetActive(isActive);
    }
    if (TalkPanel* panel = talkPanel.Get()) {
        panel->GetGameObject().SetActive(isActive);
    }
}

// The HUD has to allow the joystick first. Then the root's direct children that carry an
// AbstractPanel are counted: with one the joystick stays usable, with two it does not. Panels
// nested deeper are not counted.
bool AreaRoot::IsEnableVirtualJoystick() const
{
    const AreaMainPanel* panel = mainPanel.Get();
    if (!panel || !panel->IsEnableVirtualJoystick()) {
        return false;
    }
    int panels = 0;
    for (const engine::GameObject* c : GetGameObject().Children()) {
        if (c && c->GetComponent<AbstractPanel>()) {
            ++panels;
        }
    }
    return panels <= 1;
}

// Starts the chain of dialogs for changing the played character. Agreeing leads through
// swapPlayerButtonClick to an information dialog, then the slot list, then the question whether to
// collect, and finally swapPlayer. Declining leads to swapPlayerCancelButtonClick. Both ends meet
// in swapPlayerFinished.
void AreaRoot::AddSwapPlayerPanel(SwapPlayerMode mode, const std::shared_ptr<HumanData>& newPC)
{
    // Kept here because the dialogs report back by handler name alone and carry no character;
    // swapPlayer reads it several dialogs later.
    swapPlayerNewPC = newPC;
    engine::GameObject& self = GetGameObject();
    switch (mode) {
    case SwapPlayerMode::Talk:
        AddAlertPanel(AlertType::Normal, SystemTextExt::Text(SystemText::SwapPlayerTalk),
                      {button(self, SystemText::ButtonSwapPC, "swapPlayerButtonClick"),
                       button(self, SystemText::Quit, "swapPlayerCancelButtonClick")},
                      SystemTextExt::Text(SystemText::Confirm), false);
        break;
    // Here a refusal is not final: No leads to a second question, whereas the other two modes end
    // directly on their cancel button.
    case SwapPlayerMode::Graduation:
        AddAlertPanel(AlertType::Normal, SystemTextExt::Text(SystemText::SwapPlayerGraduation),
                      {button(self, SystemText::No, "swapPlayerNoButtonClick"),
                       button(self, SystemText::ButtonSwapPC, "swapPlayerButtonClick")},
                      "[ff0000]" + SystemTextExt::Text(SystemText::Important) + "[-]", false);
        break;
    case SwapPlayerMode::Admission:
        AddAlertPanel(AlertType::Large, SystemTextExt::Text(SystemText::SwapPlayerAdmission),
                      {button(self, SystemText::ButtonSwapPC, "swapPlayerButtonClick"),
                       button(self, SystemText::Later, "swapPlayerCancelButtonClick")},
                      SystemTextExt::Text(SystemText::Notice), false);
        break;
    }
    // The pause lasts across all the dialogs and is lifted in swapPlayerFinished with the same
    // mode. A new way out of the chain has to pass through there, or the animals stay paused.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Config);
}

void AreaRoot::swapPlayerButtonClick()
{
    AbstractWidget::playSE("se_ok");
    swapPlayerInfoOpen();
}

void AreaRoot::swapPlayerInfoOpen()
{
    AddAlertPanel(AlertType::Normal, SystemTextExt::Text(SystemText::CharacterSlotInfoMessage),
                  button(GetGameObject(), SystemText::OK, "swapPlayerInfoCloseButtonClick"),
                  SystemTextExt::Text(SystemText::CharacterSlotInfoTitle), false);
    // The tutorial is optional; without one the information dialog stands alone.
    if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::GuideInherit, nullptr, true);
    }
}

// Appends the slot before opening the list, so the list is created after the player's slots have
// been updated. Without a player that step is skipped and the list is still requested.
void AreaRoot::swapPlayerInfoCloseButtonClick()
{
    AbstractWidget::playSE("se_ok");
    if (HumanData* player = WorldData::PlayerData()) {
        player->AppendSlotPC();
    }
    const engine::Ref<AreaRoot> self = this;
    // Without the list no switch can be chosen: the dialogs end as when the list closes unused.
    if (!AddCharacterSlotListPanel([self] {
            if (self) {
                self->swapPlayerDelegate();
            }
        })) {
        swapPlayerFinished();
    }
}

// Reached from the callback given to the slot list. Its two answers differ only in the isCollect
// flag that swapPlayer passes on.
void AreaRoot::swapPlayerDelegate()
{
    AddAlertPanel(AlertType::Normal, SystemTextExt::Text(SystemText::SwapPlayerCollectConfirm),
                  {button(GetGameObject(), SystemText::AsItIs, "swapPlayerAsItIsButtonClick"),
                   button(GetGameObject(), SystemText::Collect, "swapPlayerCollectButtonClick")},
                  std::nullopt, false);
}

void AreaRoot::swapPlayerAsItIsButtonClick()
{
    AbstractWidget::playSE("se_ok");
    swapPlayer(false);
}

void AreaRoot::swapPlayerCollectButtonClick()
{
    AbstractWidget::playSE("se_ok");
    swapPlayer(true);
}

// The order matters: swapPlayerFinished drops swapPlayerNewPC, so the switch has to be made first.
void AreaRoot::swapPlayer(bool isCollect)
{
    WorldData::SwapPC(swapPlayerNewPC, true, isCollect);
    swapPlayerFinished();
}

// Asks once more before giving up the switch. Yes confirms the refusal and so calls the cancel
// handler, while the other button rejoins the normal path. The pending character and the pause are
// untouched meanwhile.
void AreaRoot::swapPlayerNoButtonClick()
{
    AbstractWidget::playSE("se_ok");
    engine::GameObject& self = GetGameObject();
    AddAlertPanel(AlertType::Normal, SystemTextExt::Text(SystemText::NotSwapConfirm),
                  {button(self, SystemText::ButtonSwapPC, "swapPlayerButtonClick"),
                   button(self, SystemText::Yes, "swapPlayerCancelButtonClick")},
                  SystemTextExt::Text(SystemText::FinalConfirm), false);
}

void AreaRoot::swapPlayerCancelButtonClick()
{
    AbstractWidget::playSE("se_ok");
    swapPlayerFinished();
}

// The common end of the chain, with or without a switch. It lets go of the pending character, so
// the root no longer keeps it alive, and ends the pause begun in AddSwapPlayerPanel.
void AreaRoot::swapPlayerFinished()
{
    swapPlayerNewPC.reset();
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Config);
}

} // namespace kingdom
