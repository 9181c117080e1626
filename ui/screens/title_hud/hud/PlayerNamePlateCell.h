// PlayerNamePlateCell: the player's own name plate with the action menu: the buttons of the places the player stands in and of the creature next to the player.
#pragma once

#include <array>
#include <string>

#include "platform/engine/Object.h"
#include "ui/screens/title_hud/hud/NamePlateCell.h"

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
} // namespace engine

namespace kingdom {

class Human;
class HumanData;
class PlayerNearCollider;
class Zone;

class PlayerNamePlateCell : public NamePlateCell {
public:
    static constexpr int zoneActionButtonMax = 4;
    enum class NearActionType { Milking = 0, Brushing = 1, Shearing = 2, Talk = 3 };
    static constexpr int NearActionCount = 4;

    std::string_view TypeName() const override { return "PlayerNamePlateCell"; }
    // Fields besides the plate's: "EventMenuGrid" (an object with a UIGrid), "ZoneActionButtons"
    // (four paths) and "NearActionButtons" (four paths, in NearActionType order), from this object.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    bool isEnableButtons() const override;
    void Initialize(AnimalData* data) override;

    HumanData* humanData() const;
    Human* human() const;
    PlayerNearCollider* nearCollider();
    bool isNearTarget();
    Animal* TalkTarget();

    engine::UIGrid* EventMenuGrid() const;
    engine::UIButton* ZoneActionButton(int k) const;
    engine::UIButton* NearActionButton(NearActionType type) const;
    int32_t ZoneIndex(int k) const { return zoneIndex[k]; }

    // Whether a place the player stands in offers a button.
    bool isActiveZoneAction(Zone* zone);
    void showEventMenu();

    void ZoneActionButtonClick(int k);
    void ZoneActionButton1Click() { ZoneActionButtonClick(0); }
    void ZoneActionButton2Click() { ZoneActionButtonClick(1); }
    void ZoneActionButton3Click() { ZoneActionButtonClick(2); }
    void ZoneActionButton4Click() { ZoneActionButtonClick(3); }
    void TalkButtonClick();
    void MilkingButtonClick();
    void BrushingButtonClick();
    void ShearingButtonClick();
    void helpChargesButtonClick();

    // The HUD's once-a-frame step of the player's plate.
    void UpdatePlayerPlate();

private:
    void hideEventMenu();
    engine::UIButton* button(const std::string& path) const;
    void findButtons() const;

    std::string eventMenuGridPath;
    std::array<std::string, zoneActionButtonMax> zoneActionButtonPaths;
    std::array<std::string, NearActionCount> nearActionButtonPaths;
    mutable bool buttonsFound = false;
    mutable std::array<engine::Ref<engine::UIButton>, zoneActionButtonMax> zoneActionButtons;
    mutable std::array<engine::Ref<engine::UIButton>, NearActionCount> nearActionButtons;
    std::array<engine::Ref<engine::UILabel>, zoneActionButtonMax> zoneActionLabels;
    std::array<int32_t, zoneActionButtonMax> zoneIndex{-1, -1, -1, -1};
    engine::Ref<PlayerNearCollider> _nearCollider;
};

} // namespace kingdom
