// ItemFusionListCell: one recipe row of the crafting list, bright when it can be made (in the book: when it was made before), else dimmed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "master/MasterItemFusion.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

class ItemFusionInfoDrawer;

// Fields: "button" (the base's), "itemFusionInfoDrawer" (the object holding the drawer),
// "HalfTone" (paths from the cell).
class ItemFusionListCell : public AbstractMainButton {
public:
    using SelectCallback = std::function<void(const std::shared_ptr<MasterItemFusion>&)>;

    std::string_view TypeName() const override { return "ItemFusionListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // No drawer or no recipe hides the row's children.
    void Set(AbstractPanel* parentPanel, std::shared_ptr<MasterItemFusion> recipe, SelectCallback callback);
    // Whether the row shows at full strength.
    bool IsBright() const { return bright; }

    ItemFusionInfoDrawer* Drawer() const;
    engine::GameObject* HalfTone() const;
    const std::shared_ptr<MasterItemFusion>& ItemFusion() const { return itemFusion; }

private:
    std::string drawerPath, halfTonePath;
    std::shared_ptr<MasterItemFusion> itemFusion;
    bool bright = false;
};

} // namespace kingdom
