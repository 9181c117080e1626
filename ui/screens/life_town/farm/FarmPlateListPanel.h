// FarmPlateListPanel: the name board of a farm area: every farm with its address, owning family and that family's home; FarmPlateListCell: one farm's row.
#pragma once

#include <string>
#include <vector>

#include "economy/FarmData.h"
#include "ui/framework/root/AbstractMainButton.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class FooterButton;
class LightweightGrid;

// Fields: those of AbstractPanel and {"lightweightGrid", "scrollObject", "microWindowLabel",
// "closeFooterButton": "<path>"}. The world stays paused (Etc) while the panel is open.
class FarmPlateListPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "FarmPlateListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The farms of the area whose scene is loaded.
    void Initialize();
    void Close() override;

    const std::vector<FarmData::FarmPlate>& List() const { return list; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    FooterButton* CloseFooterButton() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string gridPath, scrollObjectPath, microWindowPath, closeButtonPath;
    std::vector<FarmData::FarmPlate> list;
    WorldPauseHold pause;
    bool started = false;
};

// Fields: "button" (the base's) and {"AddressLabel", "OwnerNameLabel", "OwnerHomeLabel": "<path>"}.
class FarmPlateListCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "FarmPlateListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the plate; none hides the row's parts. The panel is not read.
    void Set(FarmPlateListPanel* parentPanel, const FarmData::FarmPlate* plate);

    engine::UILabel* AddressLabel() const { return label(addressPath); }
    engine::UILabel* OwnerNameLabel() const { return label(ownerNamePath); }
    engine::UILabel* OwnerHomeLabel() const { return label(ownerHomePath); }

private:
    engine::UILabel* label(const std::string& path) const;

    std::string addressPath, ownerNamePath, ownerHomePath;
};

} // namespace kingdom
