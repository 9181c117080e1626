// GibbleListPanel: the betting counter's list of the dragon cup's fighters; what it offers (sale, battle days, cashing, dormant) follows the cup's period.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class DragonDropCup;
class GibbleListCell;
class HumanData;

// Fields: those of AbstractListPanel and "MessageLabel", "CloseButtonLabel": paths from the panel's
// object. The cells bear a GibbleListCell. The world stays paused (Etc) until Close.
class GibbleListPanel : public AbstractListPanel {
public:
#define KINGDOM_GIBBLE_LIST_MODE(X) X(None, 0) X(Purchase, 1) X(Battle, 2) X(Exchange, 3)
    KINGDOM_ENUM_IN_CLASS(Mode, int32_t, KINGDOM_GIBBLE_LIST_MODE)
#undef KINGDOM_GIBBLE_LIST_MODE

    std::string_view TypeName() const override { return "GibbleListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    // The fighter's profile with the buying controls, at the odds the cell was made with.
    void OpenProfilePanel(HumanData* data, float odds);
    // The message of mode m (1 to 3); empty for None.
    static std::string getMessage(Mode m);
    // The list mode of today's cup period.
    static Mode TodayMode();
    // The kingdom's dragon cup; null without one.
    static DragonDropCup* Cup();
    // Odds as the counter writes them: two decimals.
    static std::string OddsText(float odds);

    // ---- Virtual operations, in slot order ----
    // Closes the alert, then the list.
    void alertCloseButtonClick() override;
    void Close() override;
    // Closes the list; in the exchange days it cashes the player's tickets first.
    void CloseButtonClick() override;

    // The sale alert's Buy: the list becomes usable.
    void BuyButtonClick();
    // The gain's coin effect; the list closes after it.
    void coinPlusEffect();

    Mode CurrentMode() const { return mode; }
    const std::vector<std::shared_ptr<HumanData>>& Humans() const { return humans; }
    GibbleListCell* Cell(int index) const;
    engine::UILabel* MessageLabel() const { return label(messageLabelPath); }
    engine::UILabel* CloseButtonLabel() const { return label(closeButtonLabelPath); }

protected:
    void createCellList() override;
    void Update() override;

private:
    engine::UILabel* label(const std::string& path) const;
    void openPurchaseAlert();
    void openInactiveAlert();
    void openAlert(std::string message, std::optional<std::string> title, std::vector<AlertPanel::ButtonParam> buttons);

    std::string messageLabelPath, closeButtonLabelPath;
    std::vector<std::shared_ptr<HumanData>> humans;
    Mode mode = Mode::None;
    WorldPauseHold pause;
    bool openSoundPlayed = false;
};

} // namespace kingdom
