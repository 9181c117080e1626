// AchievementInfoDrawer: shows one achievement: its medal (the blank medal until completed), its title and what to do or the completion message.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "world/AchievementData.h"

namespace engine {
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class AchievementInfoDrawer : public AbstractWidget {
public:
    // The medal of an achievement not completed yet.
    static constexpr std::string_view blankIconName = "medal_blank";

    std::string_view TypeName() const override { return "AchievementInfoDrawer"; }
    // Fields (paths from the drawer's object, each optional): "Icon", "TitleLabel", "DescriptionLabel".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // A completed kind shows its own medal, title and completion message; any other kind the blank
    // medal, the not-completed title and its description. Kind None shows no medal. The medal load
    // under way is cancelled first, so a drawer refilled while it loads never shows the old medal.
    void Initialize(AchievementData::Kind kind);
    // Disables the medal and clears its texture.
    void Hide();
    // A medal still loading is not applied when it arrives.
    void IconLoadCancel();

    engine::UITexture* Icon() const;
    engine::UILabel* TitleLabel() const;
    engine::UILabel* DescriptionLabel() const;
    AchievementData::Kind Kind() const { return kind; }
    // The name of the medal asked for last; empty when none was loaded.
    const std::string& IconName() const { return iconName; }

protected:
    void OnDestroy() override;

private:
    void iconLoad(engine::Component* owner, engine::UITexture* icon, const std::string& name);

    std::string iconPath, titleLabelPath, descriptionLabelPath;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoadInfo;
    AchievementData::Kind kind = AchievementData::Kind::None;
    std::string iconName;
};

} // namespace kingdom
