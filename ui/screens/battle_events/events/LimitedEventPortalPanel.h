// LimitedEventPortalPanel: before an event dungeon or the PvP event, the choice of the character who takes part: the player or a stored slot character.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class CharacterSlotInfoDrawer;
class LimitedEventPortalCell;
class MasterLimitedEvent;
class SlotPC;

// Fields: those of AbstractListPanel and "MessageLabel" (path); a LimitedEventInfoDrawer may sit on
// the panel's object. The rows bear a LimitedEventPortalCell with its CharacterSlotInfoDrawer.
class LimitedEventPortalPanel : public AbstractListPanel {
public:
    // True: the player gives up; false: a character was chosen.
    using FinishDelegate = std::function<void(bool isQuit)>;

    std::string_view TypeName() const override { return "LimitedEventPortalPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Without a running event, or while the player is still in another event's dungeon, the portal
    // finishes as given up (the latter after an alert).
    void Initialize(const MasterLimitedEvent* limitedEvent, FinishDelegate finishDelegate);
    // The finish callback once with isQuit, then the portal closes.
    void Finish(bool isQuit);
    void CloseButtonClick() override;
    // The handler of the alert that turns the player away from another event's dungeon.
    void eventDungenExitPvP();

    LimitedEventPortalCell* Cell(int index) const;
    engine::UILabel* MessageLabel() const;

protected:
    void createCellList() override;

private:
    // True when the player may not choose now; an alert finishes the portal later when one opened.
    bool isExitEventDungeon();

    std::string messageLabelPath;
    FinishDelegate finishDelegate;
};

// The root object of a row; the CharacterSlotInfoDrawer sits on the same object.
class LimitedEventPortalCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "LimitedEventPortalCell"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(LimitedEventPortalPanel* parentPanel, uint8_t slotNo);
    // Opens the slot's profile, whose decision button chooses this slot.
    void DetailButtonClick();
    void DecisionButtonClick();
    // A slot above 0 is wrapped over the player; the portal finishes with isQuit false.
    void decisionDelegate(int32_t slotNo);

    uint8_t SlotNo() const { return slotNo; }
    bool isPlayerSlot() const { return slotNo == 0; }
    const std::shared_ptr<SlotPC>& Slot() const { return slotPC; }

private:
    engine::Ref<LimitedEventPortalPanel> parentPanel;
    uint8_t slotNo = 0;
    std::shared_ptr<SlotPC> slotPC;
};

} // namespace kingdom
