// InteriorRemoveListPanel: every placed interior of the kingdom, sortable, to take back one by one or all at once; InteriorRemoveCell: one placed piece and where it stands.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/DropData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class FooterButton;
class InteriorModeController;
class LightweightGrid;
class ScrollObject;
class ScrollSkipButton;

// Fields: those of AbstractPanel and {"microWindow", "lightweightGrid", "scrollObject",
// "CloseButton", "AllRemoveButton", "SkipButton", "sortPullDown": "<path>"}. The world stays
// paused (Item) until the panel is destroyed; the sort choice is kept for the next opening.
class InteriorRemoveListPanel : public AbstractPanel {
public:
    static constexpr SortType sortTypeArray[] = {SortType::Interior_AreaAscending, SortType::Interior_AreaDescending,
                                                 SortType::Interior_TypeAscending, SortType::Interior_TypeDescending};

    std::string_view TypeName() const override { return "InteriorRemoveListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    void createList(int indexClear);
    // Every placed thing of the world whose kind is Interior.
    static std::vector<std::shared_ptr<DropData::DropInfo>> getItemList();
    void nodeClick(engine::GameObject* node);
    void NoButtonClick();
    void YesButtonClick();
    void removeCallback(bool result);
    void filterOrSortChangeReflesh();

    static SortType SavedSortType() { return saveSortPullDownValue; }
    static void ResetSavedSortType() { saveSortPullDownValue = SortType::Interior_AreaAscending; }
    const std::vector<std::shared_ptr<DropData::DropInfo>>& List() const { return list; }
    const std::shared_ptr<DropData::DropInfo>& SelectedItem() const { return selectedItem; }
    const Sort& Sorter() const { return sort; }
    Sort& Sorter() { return sort; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindow() const;
    FooterButton* AllRemoveButton() const;
    engine::UIPopupList* SortPullDown() const;
    bool IsInitialized() const { return initFlag; }

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void allRemoveButtonClick();

    std::string microWindowPath, gridPath, scrollObjectPath, closeButtonPath, allRemoveButtonPath, skipButtonPath,
        sortPullDownPath;
    std::vector<std::shared_ptr<DropData::DropInfo>> list;
    Sort sort;
    bool initFlag = false;
    std::shared_ptr<DropData::DropInfo> selectedItem;
    engine::Ref<InteriorModeController> listened;
    WorldPauseHold pause;
    static inline SortType saveSortPullDownValue = SortType::Interior_AreaAscending;
};

// Fields: those of ItemInfoDrawer and {"button", "InteriorPlace": "<path>"}.
class InteriorRemoveCell : public ItemInfoDrawer {
public:
    std::string_view TypeName() const override { return "InteriorRemoveCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Set(const std::shared_ptr<DropData::DropInfo>& di, engine::Component* owner,
             std::function<void(engine::GameObject*)> callback);
    void SetName(const std::string& name);

    engine::UIButton* CellButton() const;
    engine::UILabel* InteriorPlace() const;
    const std::shared_ptr<DropData::DropInfo>& Drop() const { return drop; }

protected:
    void OnDestroy() override;

private:
    std::string buttonPath, placePath;
    std::shared_ptr<DropData::DropInfo> drop;
};

} // namespace kingdom
