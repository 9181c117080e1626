// PicnicListPanel: the choice of two to seven family members and friends for a picnic, then its confirmation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/life_town/picnic/PicnicData.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class FooterButton;
class HumanData;
class LightweightGrid;

// Fields: those of AbstractPanel and "Count", "MicroWindow", "lightweightGrid", "scrollObject",
// "CloseButton", "departureBtn": paths from the panel's object.
class PicnicListPanel : public AbstractPanel {
public:
    using ItemUsedDelegate = std::function<void(const ItemData&)>;
    static constexpr int32_t leftListMax = 7;
    static constexpr int32_t countMin = 2;

    std::string_view TypeName() const override { return "PicnicListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(const ItemData& item, ItemUsedDelegate itemUsedDelegate);
    // Chooses or un-chooses the candidate; a candidate who cannot come is refused (with its reason).
    void SelectedButton(const PicnicData& candidate);
    void DetailButton(const PicnicData& candidate);
    // Un-chooses the last one chosen.
    void DeleteParticipantsButton();
    void DepartureButtonClick();
    void CloseButtonClick() override;
    void Close() override;
    void alertCancel();
    void CloseOk();
    // A living citizen who is not a baby.
    static bool actorFilter(const HumanData* man);

    const std::vector<std::shared_ptr<PicnicData>>& SelectList() const { return selectList; }
    const std::vector<std::shared_ptr<PicnicData>>& RightList() const { return rightList; }
    bool IsDepartureButtonEnable() const { return static_cast<int32_t>(selectList.size()) >= countMin; }
    engine::UILabel* Count() const;
    LightweightGrid* Grid() const;
    FooterButton* DepartureButton() const;

private:
    engine::GameObject* child(const std::string& path) const;
    void createCellList();
    void numberOfPeople();
    void addLeftList();
    void confirmClosed();

    std::string countPath, microWindowPath, gridPath, scrollObjectPath, closeButtonPath, departurePath;
    std::vector<std::shared_ptr<PicnicData>> rightList;
    std::vector<std::shared_ptr<PicnicData>> selectList;
    ItemData item;
    ItemUsedDelegate itemUsedDelegate;
    WorldPauseHold pause;
};

} // namespace kingdom
