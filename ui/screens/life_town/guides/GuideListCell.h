// GuideListCell: one entry row of a guide volume: its title once unlocked, else the placeholder.
#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/root/AbstractMainButton.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class MasterGuideBook;

// Fields: "button" (the base's), "NameLabel": paths from the cell.
class GuideListCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "GuideListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Fills the row with the entry; none hides the row's parts.
    void SetGuide(int32_t nodeNumber, const MasterGuideBook* gb);
    // The press: an unlocked entry opens its guide.
    void OnPress();

    bool IsFinished() const { return isFinished; }
    int32_t Index() const { return index; }
    engine::UILabel* NameLabel() const;
    // The entry's achievement (if any) is complete and the player completed its quest (if any).
    static bool IsUnlocked(const MasterGuideBook& gb);

protected:
    void Start() override;

private:
    std::string namePath;
    bool isFinished = false;
    int32_t index = -1;
};

} // namespace kingdom
