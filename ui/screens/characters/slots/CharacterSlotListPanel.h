// CharacterSlotListPanel: the list of character slots; buying more, and in arranging mode the slot that keeps the outgoing character.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class CharacterSlotInfoDrawer;
class CharacterSlotListCell;
class HumanData;
class ItemData;
class SlotPC;
enum class SystemText : int32_t;

// Fields: those of AbstractListPanel and {"MessageLabel", "CloseButtonLabel": "<path>"}; the
// rows bear a CharacterSlotListCell with its CharacterSlotInfoDrawer.
class CharacterSlotListPanel : public AbstractListPanel {
public:
    using SwapPlayerDelegate = std::function<void()>;

    std::string_view TypeName() const override { return "CharacterSlotListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Without a swap callback the list only shows the slots (read-only); with one it arranges.
    void Initialize(SwapPlayerDelegate swapPlayerDelegate);
    void SelectCell(CharacterSlotListCell* cell);
    void useDelegate(const ItemData& item);
    void overwriteConfirmButtonClick(int32_t slotNo);
    void finishedButtonClick();
    void overwriteCancelButtonClick();
    void overwriteButtonClick();
    void Close() override;
    void CloseButtonClick() override;

    bool isReadOnly() const { return !swapPlayerDelegate; }
    // The character whose bag pays for new slots: the viewed dead predecessor, else the player.
    static HumanData* getPlayerData();
    CharacterSlotListCell* Cell(int index) const;
    CharacterSlotListCell* SelectedCell() const { return selectCell.Get(); }
    engine::UILabel* MessageLabel() const;
    engine::UILabel* CloseButtonLabel() const;

protected:
    void createCellList() override;

private:
    engine::UILabel* label(const std::string& path) const;
    void overwriteSlot();
    // Opens a standard alert of this panel's handlers.
    void alert(std::string message, std::vector<std::pair<SystemText, std::string>> buttons);

    std::string messageLabelPath;
    std::string closeButtonLabelPath;
    SwapPlayerDelegate swapPlayerDelegate;
    engine::Ref<CharacterSlotListCell> selectCell;
    WorldPauseHold pause;
};

// The root object of a row; the CharacterSlotInfoDrawer sits on the same object.
class CharacterSlotListCell : public AbstractListCell {
public:
    static constexpr int32_t PlayerSlotIndex = 0;
    static constexpr int32_t AddSlotIndex = -1;

    std::string_view TypeName() const override { return "CharacterSlotListCell"; }

    void Initialize(CharacterSlotListPanel* parentPanel, int32_t index);
    void OnClick() override;

    int32_t Index() const { return index; }
    bool IsEmptySlot() const;
    bool IsPlayerSlot() const { return index == PlayerSlotIndex; }
    bool IsAddSlot() const { return index == AddSlotIndex; }
    const std::shared_ptr<SlotPC>& Slot() const { return slotPC; }
    std::optional<std::string> fullName() const;
    engine::UILabel* generationLabel() const;
    engine::UILabel* fullNameLabel() const;
    CharacterSlotInfoDrawer* infoDrawer() const;

protected:
    void Awake() override;

private:
    engine::Ref<CharacterSlotInfoDrawer> drawer;
    engine::Ref<CharacterSlotListPanel> parentPanel;
    int32_t index = 0;
    std::shared_ptr<SlotPC> slotPC;
};

} // namespace kingdom
