// InteriorModeController: the scene controller of the interior placement mode: a still world with only the player, the furniture spots as zones, and the taking back of placed furniture.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "economy/DropData.h"
#include "field/AbstractController.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AreaRoot;
class ZoneInterior;

// Added to the scene object "AreaController" instead of the area controller when the area's
// scene is loaded in the interior mode. It never runs the world tick.
class InteriorModeController : public AbstractController {
public:
    enum class State : int32_t { Init = 0, End = 1 };

    std::string_view TypeName() const override { return "InteriorModeController"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The scene's controller when it is the interior mode's, else null.
    static InteriorModeController* Instance();
    // True while an interior mode controller is the scene's controller.
    static bool IsVirtualMode() { return virtualMode || Instance() != nullptr; }
    // For callers that enter or leave the virtual room without a scene (tests of the records).
    static void SetVirtualMode(bool value) { virtualMode = value; }

    AreaRoot* Root() const { return root.Get(); }
    State CurrentState() const { return currentState; }
    // The furniture zones in the order made (destroyed ones left out).
    std::vector<ZoneInterior*> ZoneInteriorList() const;
    AreaName SelectedArea() const { return selectedArea; }
    // The result of the last removal; the removal list listens to it.
    ActionPropaty<bool>& RemoveResult() { return removeResult; }

    // Set-up: the field, the area's ambient sounds, the furniture zones, the UI root with the HUD,
    // the player and the mode's guide.
    void Initialize() override;
    // Only the player of this area stays shown, at his start point and followed by the camera.
    void addCharacterFinished(AnimalData* data) override;

    // Takes the piece back into the player's bag; the result also goes to RemoveResult.
    bool RemoveInterior(const std::shared_ptr<DropData::DropInfo>& di);
    // Asks whether to take back the furniture of the area (AreaName::unknown: of every area).
    void RemoveInteriorArea(AreaName area);
    // The Yes of that question: takes back what the bag can hold and reports.
    void RemoveInteriorArea();
    void RemoveInteriorOkButtonClick();
    void RemoveInteriorCancelButtonClick();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Interior spots become furniture zones; other zones go quiet, exits away.
    void initializeZone();
    bool removeInterior(const std::shared_ptr<DropData::DropInfo>& di);

    State currentState = State::Init;
    engine::Ref<AreaRoot> root;
    std::vector<engine::Ref<ZoneInterior>> zoneInteriorList;
    AreaName selectedArea = AreaName::unknown;
    ActionPropaty<bool> removeResult{false};
    static inline bool virtualMode = false;
};

} // namespace kingdom
