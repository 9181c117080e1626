// DungeonRoot: the dungeon scene's UI root: the dungeon controller's screen, which opens the heads-up panel once and passes the controller's requests to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "field/DungeonScreen.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

class DungeonController;
class DungeonMainPanel;
class DungeonResultExpPanel;
class DungeonResultPointPanel;
class DungeonResultRewardPanel;

class DungeonRoot : public AbstractRoot, public DungeonScreen {
public:
    std::string_view TypeName() const override { return "DungeonRoot"; }

    void initialize() override;

    DungeonController* Dungeon() const { return dungeon.Get(); }
    void SetDungeon(DungeonController* controller);
    DungeonMainPanel* MainPanel() const { return mainPanel.Get(); }
    // The dungeon scene's root; null elsewhere.
    static DungeonRoot* FindDungeonRoot() { return dynamic_cast<DungeonRoot*>(Find()); }

    // ---- The controller's screen ----
    void SetMainCamera(engine::Camera* camera) override { AbstractRoot::SetMainCamera(camera); }
    // Opens "DungeonMainPanel" once; a template without the panel leaves none.
    void AddMainPanel() override;
    bool HasMainPanel() const override { return mainPanel.Get() != nullptr; }
    // Each result screen opens once per scene ("DungeonResultExpPanel", "DungeonResultRewardPanel",
    // "DungeonResultPointPanel"): Initialize, then Show.
    void AddResultExpPanel() override;
    void AddResultRewardPanel();
    void AddResultPointPanel();
    DungeonResultExpPanel* ResultExpPanel() const { return resultExpPanel.Get(); }
    DungeonResultRewardPanel* ResultRewardPanel() const { return resultRewardPanel.Get(); }
    DungeonResultPointPanel* ResultPointPanel() const { return resultPointPanel.Get(); }
    void ShowMainPanel() override;
    void HideMainPanel() override;
    void InitializeStatusDrawer() override;
    void UpdateBoostDrawers() override;
    void TapIconEnabled(bool enabled) override;
    void ShowAutoExploreObject() override;
    void HideAutoExploreObject() override;
    void SetTitleLabelText(const std::string& text) override;
    void SetStepGauge(int32_t now, int32_t max, bool animate) override;
    void ShowMicroAlert(const std::string& text) override;
    void StartFadeOut(std::function<void()> done) override;
    void StartFadeIn(std::function<void()> done) override;
    void EndFade() override;
    void AddDamageCell(engine::Transform* target, int32_t value, int32_t memberNo, AtlasImage missImage,
                       float delay) override;
    // The member's number with the value 0 showing the mark.
    void ShowMemberMark(int32_t memberNo, AtlasImage mark) override;

private:
    engine::Ref<DungeonController> dungeon;
    engine::Ref<DungeonMainPanel> mainPanel;
    engine::Ref<DungeonResultExpPanel> resultExpPanel;
    engine::Ref<DungeonResultRewardPanel> resultRewardPanel;
    engine::Ref<DungeonResultPointPanel> resultPointPanel;
    bool resultExpOpened = false;
    bool resultRewardOpened = false;
    bool resultPointOpened = false;
};

} // namespace kingdom
