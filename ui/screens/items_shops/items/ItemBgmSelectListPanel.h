// ItemBgmSelectListPanel: the gramophone's record list: the player's records to try as the area's music, kept or put back on closing; ItemBgmSelectListCell: a record's row with its trial button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/items/ItemSelectListCell.h"

namespace engine {
class UIButton;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class AbstractController;
class FooterButton;
class LightweightGrid;

// Fields: those of AbstractPanel and "lightweightGrid", "microWindowLabel", "closeFooterButton",
// "sortPullDown", "filterObject", "sortObject", "scrollObject" (paths from the panel); the template
// binds its close control to "closeButton". The world is paused (Item) from opening to closing.
class ItemBgmSelectListPanel : public AbstractPanel {
public:
    static constexpr SortType sortTypes[] = {SortType::Item_NameAscending, SortType::Item_NameDescending,
                                             SortType::Item_RecentlyObtained, SortType::Item_RecordCategoryAscending};

    std::string_view TypeName() const override { return "ItemBgmSelectListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Remembers the gramophone music playing now; a missing part (or no area controller) closes the panel.
    void Initialize();
    bool isEnableButtons() const override;
    void Close() override;
    virtual void nodeSet(engine::GameObject* gobj, int realIndex);
    virtual void nodeSelect(const ItemData& item);

    // The record's music name; empty when it has none.
    static std::string GetBgmFileName(const ItemData& item);
    // The record's music is the gramophone music playing now.
    bool CheckPlayingThis(const ItemData& item) const;
    // Plays the record's music, or stops it when it plays already.
    void ClickTrialListeningButton(const ItemData& item);
    void createList();
    // The footer: keeps the music chosen.
    void decisionButton();
    // The close control: puts back the music of the opening.
    void closeButton();

    // The area controller's gramophone music; empty when none.
    static std::string NowBgm();
    static void SetNowBgm(const std::string& name);
    static float BgmVolume();
    static void SetBgmVolume(float value);

    const std::vector<ItemData>& List() const { return list; }
    const std::string& TemporarilySaveNowBgm() const { return temporarilySaveNowBgm; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    FooterButton* CloseFooterButton() const;
    engine::UIPopupList* SortPullDown() const;
    engine::GameObject* FilterObject() const;
    engine::GameObject* SortObject() const;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string gridPath, microWindowLabelPath, closeFooterButtonPath, sortPullDownPath, filterObjectPath,
        sortObjectPath, scrollObjectPath;
    std::vector<ItemData> list;
    Sort sort;
    bool enableButtonFlag = false;
    std::string temporarilySaveNowBgm;
    WorldPauseHold pause;
};

// Fields: those of ItemSelectListCell and "TrialListeningButton", "spriteStop", "buttonTrial":
// paths from the cell.
class ItemBgmSelectListCell : public ItemSelectListCell {
public:
    std::string_view TypeName() const override { return "ItemBgmSelectListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Outside a record list, or without the trial button, the row's parts hide.
    void Set(AbstractPanel* parentPanel, const ItemData& item, engine::Component* owner, SelectCallback callback) override;

    ItemBgmSelectListPanel* itemBgmSelectListPanel() const;
    FooterButton* TrialListeningButton() const;
    engine::GameObject* SpriteStop() const;
    engine::UIButton* ButtonTrial() const;

private:
    std::string trialListeningButtonPath, spriteStopPath, buttonTrialPath;
};

} // namespace kingdom
