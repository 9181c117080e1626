// WarpMoveListCell: one warp slot (or the add-slot cell) with its go, register and add-slot buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "world/areas/AreaName.h"

namespace kingdom {

// Declares the row that the warp list clones for a slot, or for the offer to buy another one. The
// panel hands itself and a slot number to Initialize, and the two then call each other: the cell
// forwards taps, the panel reads the cell's index and area. The forward declaration suffices here
// because the panel is used only by pointer and Ref.
class WarpMoveListPanel;

// Fields: {"AreaNameLabel", "GoButton", "RegisterButton", "AddSlotButton", "NormalCell",
// "BackGround": "<path>", "BackGroundNormalColor", "BackGroundAddSlotColor", "AreaNameColor1",
// "AreaNameColor2": [r, g, b, a]}.
class WarpMoveListCell : public AbstractListCell {
public:
    // Real slots count up from 0, so -1 cannot clash with one.
    static constexpr int32_t AddSlotIndex = -1;

    std::string_view TypeName() const override { return "WarpMoveListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(WarpMoveListPanel* parentPanel, int32_t index);
    int32_t Index() const { return index; }
    AreaName WarpArea() const;
    bool IsEmptySlot() const;
    std::optional<std::string> warpAreaName() const;

    void GoButtonClick();
    void goYesButtonClick();
    void chargeButtonClick();
    void RegisterButtonClick();
    void AddSlotButtonClick();
    void shopButtonClick();

    // Looked up by path at each call and null when not found.
    engine::GameObject* GoButton() const { return child(goPath); }
    engine::GameObject* RegisterButton() const { return child(registerPath); }
    engine::GameObject* AddSlotButton() const { return child(addSlotPath); }

private:
    engine::GameObject* child(const std::string& path) const;
    void jump();

    std::string areaNamePath;
    std::string goPath;
    std::string registerPath;
    std::string addSlotPath;
    std::string normalCellPath;
    std::string backGroundPath;
    engine::Color backGroundNormalColor{1, 1, 1, 1};
    engine::Color backGroundAddSlotColor{1, 1, 1, 1};
    engine::Color areaNameColor1{1, 1, 1, 1};
    engine::Color areaNameColor2{1, 1, 1, 1};
    // Taps call Get and check it, as the panel may be gone.
    engine::Ref<WarpMoveListPanel> parentPanel;
    // Before Initialize this reads as the first slot.
    int32_t index = 0;
};

} // namespace kingdom
