// BookListCell: one volume row of the book list and of the guide book's volume list: icon, name and description.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/root/AbstractMainButton.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class MasterItem;

// Fields: "button" (the base's), "Icon", "NameLabel", "DetailLabel": paths from the cell.
class BookListCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "BookListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Fills the row with the volume item; none hides the row's parts.
    void SetVolume(int32_t nodeNumber, const MasterItem* item);
    // Drops the pending icon load.
    void IconLoadCancel();
    // The press: the volume opens in the list that holds the row.
    void OnPress();

    int32_t Index() const { return index; }
    engine::UITexture* Icon() const;
    engine::UILabel* NameLabel() const;
    engine::UILabel* DetailLabel() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string iconPath, namePath, detailPath;
    int32_t index = -1;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoadInfo;
};

} // namespace kingdom
