// FamilyTreeProfilePanel: the small panel of one member of the family tree: the profile labels and model, the way to re-centre the tree and the way to the full profile.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class FamilyTreePanel;
class HumanModelDrawer;
class ProfileData;
class ProfileInfoDrawer;

class FamilyTreeProfilePanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "FamilyTreeProfilePanel"; }
    // Fields: those of AbstractPanel and "ProfileButton" (a path from the panel's object); the
    // ProfileInfoDrawer and the HumanModelDrawer sit on the panel's own object.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The tree behind the panel, or null when opened on its own.
    void Initialize(const std::shared_ptr<ProfileData>& profile, FamilyTreePanel* parentPanel);
    // Re-centres the tree on the person (a new tree without one behind), then closes.
    void FamilyTreeButtonClick();
    // The full profile for a premium player, else the premium panel's offer.
    void ProfileButtonClick();
    void alertCloseButtonClick() override;
    void Close() override;

    void openFamilyTree();
    void profileClosed();
    void premiumPanelClosed();

    const std::shared_ptr<ProfileData>& Profile() const { return profile; }
    FamilyTreePanel* ParentPanel() const { return parentPanel.Get(); }
    engine::GameObject* ProfileButton() const;
    ProfileInfoDrawer* InfoDrawer() const;
    HumanModelDrawer* ModelDrawer();

private:
    void setModelEnabled(bool enabled);

    std::string profileButtonPath;
    engine::Ref<FamilyTreePanel> parentPanel;
    std::shared_ptr<ProfileData> profile;
    engine::Ref<HumanModelDrawer> cacheModelDrawer;
    bool modelDrawerLooked = false;
};

} // namespace kingdom
