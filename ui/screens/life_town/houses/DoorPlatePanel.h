// DoorPlatePanel: the visit of a door plate: the house list or a house's residents, the moving dialogs and the move into a bought house.
#pragma once

#include <cstdint>
#include <string>

#include "core/util/EnumTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class HumanData;
class ZoneDoorPlate;
enum class SystemText : int32_t;

// No widgets of its own and no mask. The world stays paused (Etc) from a real opening until the
// panel closes or the player walks into another area.
class DoorPlatePanel : public AbstractPanel {
public:
#define KINGDOM_DOOR_PLATE_MOVING_ERROR(X)                                                                   \
    X(OK, 0) X(Minor, 1) X(NoPrivilege, 2) X(SpecialHouse, 3) X(Fountain, 4) X(Castle, 5) X(Farmer, 6) X(Gunner, 7)
    KINGDOM_ENUM_IN_CLASS(MovingErrorCode, int32_t, KINGDOM_DOOR_PLATE_MOVING_ERROR)
#undef KINGDOM_DOOR_PLATE_MOVING_ERROR

    std::string_view TypeName() const override { return "DoorPlatePanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(ZoneDoorPlate* doorPlate);
    // The residents of the house at that index, or the moving dialog for an empty house.
    void HouseInfo(int32_t index);
    // Resumes the world and walks the player into the area with a scene change.
    void ChangeArea(AreaName areaName);
    // In an entrance hall, walks the player out to the hall's way out (its first neighbour that is
    // not a home); false, and nothing happens, elsewhere or when the hall has none.
    bool LeaveEntranceHall();
    void openHousingComplexListPanel();
    void Close() override;

    void movingBackButtonClick();
    void movingBuyButtonClick();
    void confirmNoButtonClick();
    void coinEffectStart();
    void confirmYesButtonClick();
    void confirmAlertOKButtonClick();
    void houseMemberListPanelClosed();

    // Why the player may not move into the house, checked in order: age, privilege, price, lock.
    static MovingErrorCode checkMovingError(const HumanData* player, AreaName house);
    // The text of an error code (643 + code).
    static SystemText MovingErrorText(MovingErrorCode code);

    ZoneDoorPlate* DoorPlate() const { return doorPlate.Get(); }
    bool isHousingComplex() const;
    int32_t CurrentIndex() const { return currentIndex; }
    AreaName MovingArea() const { return movingArea; }
    int32_t MovingPrice() const { return movingPrice; }
    bool IsPauseHeld() const { return pause.IsHeld(); }

protected:
    void addMaskCollider() override {}

private:
    void openMovingPanel();
    std::string homeAreaText() const;
    std::string movingAreaText() const;
    std::string moneyText() const;
    std::string movedMoneyText() const;

    engine::Ref<ZoneDoorPlate> doorPlate;
    int32_t currentIndex = 0;
    AreaName movingArea = AreaName::unknown;
    int32_t movingPrice = 0;
    engine::Color savedMaskColor{1, 1, 1, 1};
    // A move into another area was asked: the scene change ends the visit.
    bool leaving = false;
    WorldPauseHold pause;
};

} // namespace kingdom
