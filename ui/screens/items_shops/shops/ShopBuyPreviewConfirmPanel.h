// ShopBuyPreviewConfirmPanel: the purchase dialog with a preview of the article: a costume or accessory on a random person (or an Imu), switchable in sex where the article allows, or a furniture piece on its stand.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Math.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"

namespace engine {
class UIButton;
}

namespace kingdom {

class AccessoryData;
class AnimalModelDrawer;
class AppearanceData;
class HumanModelDrawer;
class InteriorModelDrawer;
class MasterCostume;
class MasterItem;

class ShopBuyPreviewConfirmPanel : public ShopBuyConfirmPanel {
public:
#define KINGDOM_SHOP_BUY_PREVIEW_VIEW_PORT(X) X(None, 0) X(Human, 1) X(Animal, 2) X(Interior, 3)
    KINGDOM_ENUM_IN_CLASS(ViewPortType, int32_t, KINGDOM_SHOP_BUY_PREVIEW_VIEW_PORT)
#undef KINGDOM_SHOP_BUY_PREVIEW_VIEW_PORT
    // The costume an Imu-only accessory is shown on.
    static constexpr uint32_t ImuCostumeId = 266;

    std::string_view TypeName() const override { return "ShopBuyPreviewConfirmPanel"; }
    // Fields: those of ShopBuyConfirmPanel and "SexChangeButton", "HumanModelDrawer",
    // "AnimalModelDrawer", "InteriorModelDrawer" (paths from the panel's object, each optional).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The scene's ambient light is white until Close puts the remembered one back.
    void Close() override;
    void Initialize(const MasterShop* row, CloseDelegate closeDelegate, BuyDelegate buyDelegate) override;
    void BuyButtonClick() override;

    void SexChangeButtonClick();
    // Loads the model of the current costume, sex and look; nothing without a costume.
    void loadModel();
    void reloadModel();

    // The plain body an accessory is shown on: adult male 1, adult female 2, child male 3, child
    // female 4 (no sex counts as female).
    static uint32_t PeopleCostumeId(ProfileData::SexCode sex, bool child);
    // The costume shown for the row's item (worked out once, forgotten on a sex change).
    const MasterCostume* costume();
    bool isEnableSexChange();

    ProfileData::SexCode Sex() const { return sex; }
    bool IsChild() const { return child; }
    const std::shared_ptr<AppearanceData>& Appearance() const { return appearance; }
    const std::shared_ptr<AccessoryData>& Accessory() const { return accessory; }
    ViewPortType ViewPort() const { return viewPort; }
    engine::UIButton* SexChangeButton() const;
    HumanModelDrawer* HumanDrawer() const;
    AnimalModelDrawer* AnimalDrawer() const;
    InteriorModelDrawer* InteriorDrawer() const;

private:
    const MasterItem* item() const;
    ProfileData::SexCode getSexCode(const MasterItem& row) const;
    void selectViewPort(ViewPortType type);
    void setDrawersEnabled(bool enabled);
    void modelLoaded();
    void interiorModelLoaded();
    void subPanelChanged(bool open);

    std::string sexChangeButtonPath, humanDrawerPath, animalDrawerPath, interiorDrawerPath;
    std::shared_ptr<AppearanceData> appearance;
    // The costume row's id, once worked out (kept as an id, so that a table reload leaves it sound).
    std::optional<uint32_t> cacheCostume;
    std::shared_ptr<AccessoryData> accessory;
    ProfileData::SexCode sex = ProfileData::SexCode::Unknown;
    bool child = false;
    engine::Color orgAmbientColor;
    bool ambientTaken = false;
    ViewPortType viewPort = ViewPortType::None;
};

} // namespace kingdom
