// AreaRoot: the UI root of the walking scenes, on the copy of the widget template "UI Root": the root, its HUD and the dialogs that switch the played character.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/title/NameInputPanel.h"

namespace kingdom {

class AnimalData;
class AreaController;
class AreaMainPanel;
class BattleResultExpPanel;
class HumanData;
class ItemData;
class PlayerNamePlateCell;
class TalkPanel;
class VirtualJoyStick;

class AreaRoot : public AbstractRoot {
public:
    // SwapPlayerMode is the seam's (RootServices::SwapPlayerMode).

    std::string_view TypeName() const override { return "AreaRoot"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The field's UI root; null elsewhere.
    static AreaRoot* FindAreaRoot() { return dynamic_cast<AreaRoot*>(Find()); }
    bool IsAreaRoot() const override { return true; }
    // Starts the HUD's mission progress blink; nothing without a HUD.
    void StartMisisonProgressAnimation() override;

    // Opens the conversation screen of the two, the right side speaking first; nothing while a
    // talk is open, when either is out of view, both are the same being or the player on either
    // side plays the piano. When the left side cannot talk, a citizen on the right goes home instead.
    void AddTalkPanel(AnimalData* right, AnimalData* left) override;
    // Closes the open talk and forgets it.
    void RemoveTalkPanel() override;
    // The open talk; null once its screen is gone.
    TalkPanel* GetTalkPanel() const { return talkPanel.Get(); }
    bool HasTalkPanel() const override { return talkPanel.Get() != nullptr; }
    // The close of a panel opened over the talk: the talk's child slot is cleared.
    void talkChildPanelClosed();
    // The seam's questions of the open talk (AreaRootServices.cpp); nothing while no talk is open.
    void TalkStandPosture() override;
    void TalkReturnOriginalPosture() override;
    void CreateTalkParticle(TalkParticleType type) override;

    // The looks and personality screens; opened from a conversation they are meant to be its child.
    engine::GameObject* AddFaceChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                           AbstractPanel::CloseDelegate closeDelegate) override;
    engine::GameObject* AddHairChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                           AbstractPanel::CloseDelegate closeDelegate) override;
    engine::GameObject* AddPersonalityChangePanel(const MasterItem* item, HumanData* hd, int32_t slotNo,
                                                  AbstractPanel::CloseDelegate closeDelegate) override;
    // The enchant screen, as the conversation's child while one is open (it then returns to the
    // conversation instead of calling closeDelegate).
    engine::GameObject* AddEnchantChangeListPanel(AnimalData* target, int32_t slotNo,
                                                  AbstractPanel::CloseDelegate closeDelegate) override;
    // The wedding calendar, as the conversation's child while one is open.
    engine::GameObject* AddWeddingReservationPanel(AbstractPanel::CloseDelegate closeDelegate) override;

    // The name dialog of the field: without a close callback or a cancel button, so it ends only
    // with a name. The panel object, or null when it cannot be opened.
    using AbstractRoot::AddNameInputPanel;
    engine::GameObject* AddNameInputPanel(NameInputPanel::Modes mode, std::string defaultName, std::string message,
                                          std::string title, NameInputPanel::FinishedDelegate finishedDelegate);

    // Opens the experience result of the battle that the controller ran, which ends the battle
    // through the controller when it closes; while one is open it is kept and returned; null when
    // it cannot open.
    engine::GameObject* AddBattleResultExpPanel(AreaController* controller);
    bool IsOpenBattleResultExpPanel() const;

    // Opens the field HUD ("AreaMainPanel") once; later calls keep the first.
    void AddMainPanel();
    // The held HUD; null once its object is gone.
    AreaMainPanel* MainPanel() const { return mainPanel.Get(); }
    // The HUD's player name plate; null without a HUD.
    PlayerNamePlateCell* PlayerNamePlate() const;
    // The HUD's toast line; nothing without a HUD.
    void ShowMicroAlert(const std::string& message);
    // The HUD's item-get cut-in; nothing without a HUD.
    void ShowItemGet(const ItemData& item);
    // The HUD's boost banner; nothing without a HUD.
    void StartBoostAnimation() override;
    // Shows or hides the HUD's object and the open talk's (each when held).
    void ActivePanels(bool isActive);
    // The HUD allows the joystick and no other panel is open under the root.
    bool IsEnableVirtualJoystick() const override;
    // The seam's questions of the HUD (AreaRootServices.cpp); none and nothing without a HUD.
    bool HasMainPanel() const override { return MainPanel() != nullptr; }
    VirtualJoyStick* MainPanelJoyStick() override;
    void MainPanelActionButtonClick() override;

    // Offers to switch the played character to newPC; the world holds still (Config) until the
    // dialogs end.
    void AddSwapPlayerPanel(SwapPlayerMode mode, const std::shared_ptr<HumanData>& newPC) override;
    const std::shared_ptr<HumanData>& SwapPlayerNewPC() const { return swapPlayerNewPC; }

    // The switch dialogs' buttons.
    void swapPlayerButtonClick();
    void swapPlayerCancelButtonClick();
    void swapPlayerNoButtonClick();
    void swapPlayerInfoCloseButtonClick();
    void swapPlayerAsItIsButtonClick();
    void swapPlayerCollectButtonClick();

private:
    // While a talk is open without a child panel, the panel that open makes (given the close that
    // clears the talk's child slot) becomes the talk's child; otherwise open is given otherwise.
    engine::GameObject* openTalkChild(const std::function<engine::GameObject*(AbstractPanel::CloseDelegate)>& open,
                                      AbstractPanel::CloseDelegate otherwise);
    void swapPlayerInfoOpen();
    void swapPlayerDelegate();
    void swapPlayer(bool isCollect);
    void swapPlayerFinished();

    std::shared_ptr<HumanData> swapPlayerNewPC;
    engine::Ref<AreaMainPanel> mainPanel;
    engine::Ref<TalkPanel> talkPanel;
    engine::Ref<BattleResultExpPanel> battleResultExpPanel;
};

} // namespace kingdom
