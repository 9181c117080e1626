// ItemDeliveryConfirmPanel: how many units of one stack to deliver (or trade for amber), the points they bring, the points before and after, and the warning at the cap.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "economy/ItemData.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;

class ItemDeliveryConfirmPanel : public AbstractPanel {
public:
    // Given the stack whose count is the chosen number.
    using DeliveryDelegate = std::function<void(const ItemData& item)>;

    std::string_view TypeName() const override { return "ItemDeliveryConfirmPanel"; }
    // Fields: those of AbstractPanel and (paths from the panel's object) "PointLabel", "NumLabel",
    // "PointNameLabel", "NowPointTitleLabel", "NowPointLabel", "AfterPointTitleLabel",
    // "AfterPointLabel", "WarningLabel", "DeliveryButton", "NumButtonObject", "AllButtonObject".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // totalMax 0 means no cap; pointUp shows the count input's points with the sale bonus.
    void Initialize(const ItemData& item, float magnitude, int32_t selectMax, int32_t now, int32_t totalMax,
                    DeliveryDelegate deliveryDelegate, bool pointUp);
    void updateConfirmPanel();
    void NumButtonClick();
    void inputFinished(int32_t num);
    void AllButtonClick();
    // Hands the stack with the chosen number to the callback once and closes.
    void DeliveryButtonClick();

    int32_t selectNum() const { return item.count; }
    bool isAmber() const { return item.PointType() == ItemPointType::Amber; }
    float point() const { return magnitude * static_cast<float>(item.Point()); }
    bool isDelivery() const { return selectMax > 0; }
    int32_t SelectMax() const { return selectMax; }
    // The points the chosen number brings, as shown.
    int32_t Points() const;
    const ItemData& Item() const { return item; }

    engine::UILabel* PointLabel() const { return label(pointLabelPath); }
    engine::UILabel* NumLabel() const { return label(numLabelPath); }
    engine::UILabel* PointNameLabel() const { return label(pointNameLabelPath); }
    engine::UILabel* NowPointTitleLabel() const { return label(nowPointTitleLabelPath); }
    engine::UILabel* NowPointLabel() const { return label(nowPointLabelPath); }
    engine::UILabel* AfterPointTitleLabel() const { return label(afterPointTitleLabelPath); }
    engine::UILabel* AfterPointLabel() const { return label(afterPointLabelPath); }
    engine::UILabel* WarningLabel() const { return label(warningLabelPath); }
    engine::UIButton* DeliveryButton() const;
    engine::GameObject* NumButtonObject() const { return child(numButtonPath); }
    engine::GameObject* AllButtonObject() const { return child(allButtonPath); }

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;

    std::string pointLabelPath, numLabelPath, pointNameLabelPath, nowPointTitleLabelPath, nowPointLabelPath,
        afterPointTitleLabelPath, afterPointLabelPath, warningLabelPath, deliveryButtonPath, numButtonPath,
        allButtonPath;
    ItemData item;
    int32_t now = 0;
    int32_t totalMax = 0;
    float magnitude = 1;
    int32_t selectMax = 0;
    DeliveryDelegate deliveryDelegate;
    bool pointUp = false;
};

} // namespace kingdom
