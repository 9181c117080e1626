// LoginBonusStampPanel: one stamp card (monthly, premium or short): the card's days, the stamp that flies onto today's day, the reward received and the next day's reward.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "master/MasterLoginbonus.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class ArticleInfoDrawer;
class LoginBonusPanel;
class LoginBonusStampCell;

class LoginBonusStampPanel : public AbstractListPanel {
public:
#define KINGDOM_LOGIN_BONUS_STAMP_PHASE(X) X(First, 0) X(Stamp, 1) X(GetItem, 2) X(Finish, 3)
    KINGDOM_ENUM_IN_CLASS(phase, int32_t, KINGDOM_LOGIN_BONUS_STAMP_PHASE)
#undef KINGDOM_LOGIN_BONUS_STAMP_PHASE
    using Rows = std::vector<std::shared_ptr<const MasterLoginbonus>>;

    static constexpr int32_t normalLastCount = 20;
    static constexpr float stampWait = 0.5f;
    static constexpr float getItemWait = 1.0f;

    std::string_view TypeName() const override { return "LoginBonusStampPanel"; }
    // Fields: those of AbstractListPanel and "TitleLabel", "MessageLabel", "StampImage", "GetItem",
    // "StartDateLabel", "EndDateLabel" (paths from the card); the card's ArticleInfoDrawer shows
    // today's reward.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // extra is true for the monthly card: its rows beyond day 20 are extra days in a cycle.
    void Initialize(LoginBonusPanel* parentPanel, const MasterLoginbonus& bonus, Rows list, bool extra);
    // A tap on the card's mask: on in First and Stamp, closing in Finish, nothing in GetItem.
    void ScreenButtonClick();
    void EndStampMoveAnimation();
    void EndGetItemAnimation();
    void changeNextPhase() { changePhase(static_cast<phase>(static_cast<int32_t>(currentPhase) + 1)); }
    // The particle goes and the controller moves on; the controller hides the card.
    void Close() override;
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    // Plays every tween of the object and its children from their start (the card's and the
    // caravan report's decorations).
    static void PlayTweens(engine::GameObject& object);
    // The next day's row: the day after today, extra days repeating in a cycle, valid tomorrow.
    std::optional<MasterLoginbonus> nextBonus() const;

    const MasterLoginbonus& CurrentBonus() const { return currentBonus; }
    phase CurrentPhase() const { return currentPhase; }
    int32_t ExtraCount() const { return extraCount; }
    bool ExtraFlag() const { return extraFlag; }
    bool IsExistNextBonus() const { return isExistNextBonus; }
    LoginBonusStampCell* CurrentCell() const;
    std::vector<LoginBonusStampCell*> Cells() const;
    engine::UILabel* TitleLabel() const;
    engine::UILabel* MessageLabel() const;
    engine::UILabel* StartDateLabel() const;
    engine::UILabel* EndDateLabel() const;
    engine::UISprite* StampImage() const;
    engine::GameObject* GetItemObject() const;
    ArticleInfoDrawer* Drawer() const;
    engine::GameObject* Particle() const { return particle.Get(); }

protected:
    void createCellList() override;

private:
    void changePhase(phase next);
    void setMessage(const std::string& text);
    void hideMessage();
    // The big stamp at rest on today's cell, its tweens gone.
    void endStampAnimation();
    bool flyStamp() const { return !extraFlag && currentCell; }

    std::string titleLabelPath, messageLabelPath, stampImagePath, getItemPath, startDatePath, endDatePath;
    phase currentPhase = phase::First;
    MasterLoginbonus currentBonus;
    Rows currentList;
    engine::Ref<LoginBonusStampCell> currentCell;
    engine::Ref<LoginBonusPanel> parentPanel;
    engine::Ref<engine::GameObject> particle;
    int32_t extraCount = 0;
    bool extraFlag = false;
    bool isExistNextBonus = false;
    bool isMonthlyCard = false;
    bool closedOnce = false;
};

} // namespace kingdom
