// DungeonResultRewardPanel: the second result screen of a dungeon run: the player's rewards as closed boxes opened one after another, scrolling along on long lists; DungeonResultRewardListCell: one reward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/PartyManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultSlide.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class ArticleInfoDrawer;
class DungeonResultRewardPanel;

// Fields (paths from the cell's object): "ItemIcon", "TreasureIcon", "NumLabel", "TypeIcon",
// "TypeLabel". The article display is the ArticleInfoDrawer on the cell's object.
class DungeonResultRewardListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "DungeonResultRewardListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The closed box of the reward.
    void Initialize(DungeonResultRewardPanel* parentPanel, const RewardData& reward);
    // The reward shows: its icon, its count for an item, and its kind for special items, weapons and skills.
    void Open();
    // Opens the reward's details.
    void OnClick() override;

    const RewardData& Reward() const { return reward; }
    bool IsSpecial() const;
    engine::UITexture* ItemIcon() const;
    engine::UISprite* TreasureIcon() const;
    engine::UILabel* NumLabel() const;
    engine::UISprite* TypeIcon() const;
    engine::UILabel* TypeLabel() const;
    ArticleInfoDrawer* ArticleDrawer() const;

    engine::Color Mission1Color{242.0f / 255.0f, 194.0f / 255.0f, 28.0f / 255.0f, 1.0f};
    engine::Color Mission2Color{176.0f / 255.0f, 214.0f / 255.0f, 198.0f / 255.0f, 1.0f};

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string itemIconPath, treasureIconPath, numLabelPath, typeIconPath, typeLabelPath;
    engine::Ref<DungeonResultRewardPanel> parentPanel;
    RewardData reward;
};

// Fields: those of AbstractListPanel and "DungeonNameLabel", "ScreenButton" (paths from the panel's
// object). The slide is the TweenPosition on the panel's object, whose finish calls "TweenFinished".
class DungeonResultRewardPanel : public AbstractListPanel {
public:
    static constexpr float treasureOpenTime = 0.6f;
    static constexpr float nextCheckTime = 1.0f;

    std::string_view TypeName() const override { return "DungeonResultRewardPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    void addMaskCollider() override;

    void Initialize();
    void Show();
    void Hide();
    void TweenFinished();
    void OpenRewardDetails(const RewardData& reward);
    // Opens every box left at once (nothing once the screen button is gone).
    void ScreenButtonClick();
    // The point screen opens; this panel slides out.
    void NextButtonClick();

    // The scroll step at a frame rate, so that the opened rows stay in view.
    static float ScrollMoveValue(int32_t fps);

    bool isOpenTreasureAll() const { return treasureOpenOffset >= CellCount(); }
    const std::vector<RewardData>& Rewards() const { return rewards; }
    int32_t TreasureOpenOffset() const { return treasureOpenOffset; }
    int32_t NowFPS() const { return nowFPS; }
    float LastScrollMoveValue() const { return scrollMoveValue; }
    engine::GameObject* ScreenButton() const { return screenButton.Get(); }
    engine::GameObject* DetailsPanel() const { return detailsPanel.Get(); }
    engine::UILabel* DungeonNameLabel() const;
    DungeonResultRewardListCell* Cell(int index) const;

protected:
    void createCellList() override;
    void Update() override;

private:
    void openNext();
    void destroyScreenButton();

    std::string dungeonNamePath, screenButtonPath;
    bool isFirstTween = true;
    DungeonResultSlide slide;
    std::vector<RewardData> rewards;
    int32_t treasureOpenOffset = 0;
    float treasureOpenTimer = 0;
    int32_t frameCount = 1;
    int32_t nowFPS = 0;
    float fpsCheckTimer = 0;
    float scrollMoveValue = -0.9f;
    engine::Ref<engine::GameObject> screenButton;
    engine::Ref<engine::GameObject> detailsPanel;
};

} // namespace kingdom
