// MarriageFamilyNameSelectPanel: on the player's wedding day, the couple's family name picked from the husband's and the wife's.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
} // namespace engine

namespace kingdom {

class HumanData;

// Fields: those of AbstractPanel and the optional label paths {"MaleFamilyNameLabel",
// "FemaleFamilyNameLabel"} from the panel's object.
class MarriageFamilyNameSelectPanel : public AbstractPanel {
public:
    // Takes the chosen family name; none when the panel closed before any pick.
    using FinishDelegate = std::function<void(const std::optional<std::string>&)>;

    std::string_view TypeName() const override { return "MarriageFamilyNameSelectPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(HumanData* male, HumanData* female, FinishDelegate finishDelegate);

    // A pick asks to confirm that name; Yes closes the panel with it, No leaves it open.
    void MaleFamilyNameButtonClick();
    void FemaleFamilyNameButtonClick();
    // Clears the pause and hands the last picked name (none before a pick) to the callback, once.
    void Close() override;

    const std::optional<std::string>& FamilyName() const { return familyName; }
    engine::UILabel* MaleFamilyNameLabel() const;
    engine::UILabel* FemaleFamilyNameLabel() const;

private:
    void pick(const HumanData* spouse);

    std::string malePath, femalePath;
    HumanData* maleData = nullptr;
    HumanData* femaleData = nullptr;
    std::optional<std::string> familyName;
    FinishDelegate finishDelegate;
    WorldPauseHold pause;
};

} // namespace kingdom
