// ItemFusionConfirmPanel: the confirmation of a craft: the recipe, the number to make through the number input, and the recipe, place and number handed back once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterItemFusion.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIWidget;
} // namespace engine

namespace kingdom {

class ItemFusionInfoDrawer;

class ItemFusionConfirmPanel : public AbstractPanel {
public:
    using FusionDelegate = std::function<void(const std::shared_ptr<MasterItemFusion>&, FusionPlace, int32_t)>;

    std::string_view TypeName() const override { return "ItemFusionConfirmPanel"; }
    // Fields: those of AbstractPanel and "MessageLabel", "FusionButton", "NumInputObject",
    // "SemiTransWidgets": [paths] (from the panel's object); the recipe is drawn by the panel's own
    // ItemFusionInfoDrawer. Handlers: "NumInputButtonClick", "FusionButtonClick".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(std::shared_ptr<MasterItemFusion> itemFusion, FusionDelegate fusionDelegate, FusionPlace place,
                    bool isReadOnly);
    // The number input from 0 to the most that can be made.
    void NumInputButtonClick();
    void inputFinished(int32_t num);
    // Hands the recipe, place and number over once and closes; nothing when read-only.
    void FusionButtonClick();
    // The message by the craft's state and the craft button.
    void reflesh();

    bool isHaveMaterialItem() const;
    int32_t fusionCount() const;
    int32_t fusionMax() const;
    bool isLimitStackItem() const;
    bool isReadOnly() const;
    bool isFusion() const;

    ItemFusionInfoDrawer* InfoDrawer() const;
    engine::UILabel* MessageLabel() const;
    engine::UIButton* FusionButton() const;
    engine::GameObject* NumInputObject() const;
    std::vector<engine::UIWidget*> SemiTransWidgets() const;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string messageLabelPath, fusionButtonPath, numInputObjectPath;
    std::vector<std::string> semiTransWidgetPaths;
    FusionPlace place = FusionPlace::None;
    std::shared_ptr<MasterItemFusion> itemFusion;
    FusionDelegate fusionDelegate;
};

} // namespace kingdom
