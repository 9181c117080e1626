// LoginBonusStampCell: the icon load, the day label and the small stamp.
#include "ui/screens/life_town/login_bonus/LoginBonusStampCell.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/screens/life_town/login_bonus/LoginBonusStampPanel.h"

namespace kingdom {

namespace {

// Fills one day of a stamp card from its login bonus row. The parts are looked up by the paths
// read from the fields, and a lookup gives null for an empty path or a missing object or
// component, in which case Initialize leaves that part out. Initialize may run again on the same
// cell.
template <class T>
T* stampCellPart(const engine::GameObject& cell, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : cell.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

void LoginBonusStampCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "DayLabel", dayLabelPath);
    engine::Fields::Read(fields, "StampImage", stampImagePath);
}

engine::UITexture* LoginBonusStampCell::Icon() const { return stampCellPart<engine::UITexture>(GetGameObject(), iconPath); }
engine::UILabel* LoginBonusStampCell::DayLabel() const { return stampCellPart<engine::UILabel>(GetGameObject(), dayLabelPath); }
engine::UISprite* LoginBonusStampCell::StampImage() const
{
    return stampCellPart<engine::UISprite>(GetGameObject(), stampImagePath);
}

void LoginBonusStampCell::Initialize(LoginBonusStampPanel* parentPanel, const MasterLoginbonus& row)
{
    loginBonus = row;
    // An earlier load is marked as cancelled before the next one starts, so that two loads do not
    // compete for the same icon.
    if (iconLoad) {
        iconLoad->Cancel = true;
    }
    if (engine::UITexture* icon = Icon()) {
        icon->SetAlpha(0.0f);
        icon->SetMainTexture(nullptr);
        iconLoad = UiUtility::Icon(this, icon, row.IconName().value_or(""), AssetBundleManager::FileType::ItemTexture, true);
    }
    if (engine::UILabel* day = DayLabel()) {
        day->SetText(std::to_string(row.Day()));
    }
    if (engine::UISprite* stamp = StampImage()) {
        const int32_t today = parentPanel ? parentPanel->CurrentBonus().Day() : 0;
        // Strictly before today: on day 5 the stamps of days 1 to 4 show, while day 5 waits for
        // the card's flying stamp. Without a parent today counts as 0 and no stamp shows.
        stamp->GetGameObject().SetActive(row.Day() < today);
    }
}

} // namespace kingdom
