// WarpMoveListPanel: the warp slots: registering the current area with the registration item and jumping to a registered one.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class WarpMoveListCell;

// Fields: those of AbstractListPanel and {"MessageLabel", "NotMoveMessageObject",
// "NotMoveMessageLabel": "<path>"}; the cells are clones of "<ScrollView>/Grid/CellTemplate". The
// world stays paused (Map) until Close, and after it when the auto-move panel below keeps it.
class WarpMoveListPanel : public AbstractListPanel {
public:
    // The registration item and the slot item.
    static constexpr uint32_t RegistrationItemId = 4441;
    static constexpr uint32_t SlotItemId = 4440;
    static constexpr int32_t RegistrationShopId = 116;
    static constexpr int32_t SlotShopId = 115;
    static constexpr int32_t ItemShopId = 101;

    std::string_view TypeName() const override { return "WarpMoveListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(CloseDelegate closeDelegate);
    // Moves the player to the area at once; true when the jump happened (the list then closes).
    bool StartAutoMove(AreaName area);
    void SelectCell(WarpMoveListCell* cell);
    void RegisterButtonClick(WarpMoveListCell* cell);
    void useWarpAreaRegistration();
    void warpAreaAddSlotChargesShopClosed();
    void AutoMoveButtonClick();
    void Close() override;

    WarpMoveListCell* Cell(int index) const;
    int Cells() const { return CellCount(); }
    bool ContinuationPause() const { return continuationPause; }

protected:
    void createCellList() override;
    void LateUpdate() override;

private:
    engine::GameObject* child(const std::string& path) const;
    // The shop of that id; the slot shop's closing rebuilds the list.
    void openShop(int32_t shopId, CloseDelegate closed);

    std::string messageLabelPath;
    std::string notMoveObjectPath;
    std::string notMoveLabelPath;
    bool continuationPause = false;
    bool resetPositionFlag = false;
    engine::Ref<WarpMoveListCell> selectCell;
};

} // namespace kingdom
