// GossipHeroPanel: the dragon cup's winner on the gossip board: name, info, weapon, model and the cup's message.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class AnimalInfoDrawer;
class HumanData;
class HumanModelDrawer;
class WeaponInfoDrawer;

// Fields: those of AbstractPanel and {"NameLabel", "DetailsObject", "DescriptionLabel": "<path>"};
// the panel's object carries the AnimalInfoDrawer, the WeaponInfoDrawer and the HumanModelDrawer.
class GossipHeroPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "GossipHeroPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The hero entry's title in the gossip menu.
    static std::string GetCategoryTitle();
    // The cup year named for a year: that year in a cup year, else the last cup year before it.
    static int32_t CupYear(int32_t year);

    void Initialize();
    void ProfileButtonClick();
    void profilePanelClosed() override;
    void Close() override;

    HumanData* Hero() const { return humanData.get(); }
    engine::UILabel* NameLabel() const;
    engine::GameObject* DetailsObject() const;
    engine::UILabel* DescriptionLabel() const;

protected:
    void Awake() override;

private:
    static bool isDragonSlayer();
    engine::GameObject* child(const std::string& path) const;

    std::string nameLabelPath, detailsObjectPath, descriptionLabelPath;
    std::shared_ptr<HumanData> humanData;
    engine::Ref<AnimalInfoDrawer> animalInfoDrawer;
    engine::Ref<WeaponInfoDrawer> weaponInfoDrawer;
    engine::Ref<HumanModelDrawer> modelDrawer;
};

} // namespace kingdom
