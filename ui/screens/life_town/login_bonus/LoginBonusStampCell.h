// LoginBonusStampCell: one day of a stamp card: the day's reward icon, the day number and the small stamp of a day already received.
#pragma once

#include <memory>
#include <string>

#include "master/MasterLoginbonus.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class LoginBonusStampPanel;

class LoginBonusStampCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "LoginBonusStampCell"; }
    // Fields: "Icon", "DayLabel", "StampImage" (paths from the cell).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The icon is cleared and loaded again; the small stamp shows for a day before today's.
    void Initialize(LoginBonusStampPanel* parentPanel, const MasterLoginbonus& loginBonus);

    engine::UITexture* Icon() const;
    engine::UILabel* DayLabel() const;
    engine::UISprite* StampImage() const;
    const MasterLoginbonus& LoginBonus() const { return loginBonus; }

private:
    std::string iconPath, dayLabelPath, stampImagePath;
    MasterLoginbonus loginBonus;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoad;
};

} // namespace kingdom
