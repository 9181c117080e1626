// AchievementListCell: one row of the achievement list: up to four medals, each a button that shows its achievement in the list's details area.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"
#include "world/AchievementData.h"

namespace engine {
class UIButton;
}

namespace kingdom {

class AchievementInfoDrawer;
class AchievementListPanel;

class AchievementListCell : public AbstractWidget {
public:
    static constexpr int LineIconNum = 4;

    std::string_view TypeName() const override { return "AchievementListCell"; }
    // Fields (paths from the cell): "Drawers1" .. "Drawers4" (objects holding an
    // AchievementInfoDrawer), "Button1" .. "Button4".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // No kinds (or no drawers) hide every child of the row. Otherwise the row shows its kinds in
    // order; the slots past the row's end show no medal.
    void Initialize(AchievementListPanel* parentPanel, std::vector<AchievementData::Kind> kinds);

    const std::vector<AchievementData::Kind>& Kinds() const { return kinds; }
    AchievementInfoDrawer* Drawer(int index) const;
    engine::UIButton* Button(int index) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void buttonClick(int num);
    // The kind at a position of the row; None outside it.
    AchievementData::Kind getKind(int ofs) const;

    std::array<std::string, LineIconNum> drawerPaths;
    std::array<std::string, LineIconNum> buttonPaths;
    std::vector<engine::Ref<AchievementInfoDrawer>> Drawers;
    engine::Ref<AchievementListPanel> parentPanel;
    std::vector<AchievementData::Kind> kinds;
};

} // namespace kingdom
