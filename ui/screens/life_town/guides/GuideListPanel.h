// GuideListPanel: the guide book: its volumes, a volume's entries, and an unlocked entry opened on the guide page screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class FooterButton;
class GuidePanel;
class LightweightGrid;
class MasterGuideBook;
class MasterItem;
class ScrollObject;

// Fields: "volume", "guide" (the two views), "volumeScrollObject", "guideScrollObject",
// "closeButton": paths from the panel.
class GuideListPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "GuideListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Pauses the world for a menu unless one is paused already, shows the volumes and completes
    // the first-guide achievement.
    void Initialize();
    void Close() override;
    // Shows the entries of the volume at that position of the volume list.
    void SelectVolume(int32_t index);
    // Opens the guide of the entry at that position, unless a guide opened here is still open.
    void SelectGuide(int32_t index);
    void createVolumeList();
    void createCellList();

    const std::vector<const MasterItem*>& VolumeList() const { return volumeList; }
    const std::vector<const MasterGuideBook*>& List() const { return list; }
    int32_t VolumeNumber() const { return volumeNumber.Value(); }
    GuidePanel* OpenedGuide() const { return guidePanel.Get(); }
    bool IsPauseStart() const { return isPauseStart; }
    engine::GameObject* VolumeView() const { return volume.Get(); }
    engine::GameObject* EntryView() const { return guide.Get(); }
    LightweightGrid* VolumeGrid() const { return volumeGrid.Get(); }
    LightweightGrid* GuideGrid() const { return guideGrid.Get(); }
    FooterButton* CloseFooter() const { return closeButton.Get(); }

protected:
    void OnDestroy() override;

private:
    void onVolumeNumber(int32_t value);
    void footerPressed();
    bool setupGrid(ScrollObject* scroll, LightweightGrid* grid);

    std::string volumePath, guidePath, volumeScrollPath, guideScrollPath, closeButtonPath;
    engine::Ref<engine::GameObject> volume, guide;
    engine::Ref<ScrollObject> volumeScrollObject, guideScrollObject;
    engine::Ref<LightweightGrid> volumeGrid, guideGrid;
    engine::Ref<FooterButton> closeButton;
    std::vector<const MasterItem*> volumeList;
    std::vector<const MasterGuideBook*> list;
    engine::Ref<GuidePanel> guidePanel;
    ActionPropaty<int32_t> volumeNumber{-1};
    bool isPauseStart = false;
};

} // namespace kingdom
