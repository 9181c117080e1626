// LoginBonusStampPanel: one stamp card of the login bonus (today's stamp flies onto its day, the article is received, the next bonus is told); LoginBonusStampCell: one day of the card.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "master/MasterLoginbonus.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class LoginBonusPanel;
class LoginBonusStampPanel;

class LoginBonusStampCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "LoginBonusStampCell"; }
    // Fields: {"Icon", "DayLabel", "StampImage"} (paths from the cell).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The day's article icon, its day number, and the small stamp on the days before today.
    void Initialize(LoginBonusStampPanel* parentPanel, const MasterLoginbonus& loginBonus);

    engine::UITexture* Icon() const;
    engine::UILabel* DayLabel() const;
    engine::UISprite* StampImage() const;
    int32_t Day() const { return day; }

private:
    engine::GameObject* child(const std::string& path) const;

    std::string iconPath;
    std::string dayLabelPath;
    std::string stampImagePath;
    int32_t day = 0;
};

class LoginBonusStampPanel : public AbstractListPanel {
public:
#define KINGDOM_LOGIN_BONUS_STAMP_PHASE(X) X(First, 0) X(Stamp, 1) X(GetItem, 2) X(Finish, 3)
    KINGDOM_ENUM_IN_CLASS(phase, int32_t, KINGDOM_LOGIN_BONUS_STAMP_PHASE)
#undef KINGDOM_LOGIN_BONUS_STAMP_PHASE
    using Rows = std::vector<std::shared_ptr<const MasterLoginbonus>>;

    static constexpr int32_t normalLastCount = 20;
    static constexpr float stampDelay = 0.5f;
    static constexpr float getItemDelay = 1.0f;

    std::string_view TypeName() const override { return "LoginBonusStampPanel"; }
    // Fields: those of a list panel and {"TitleLabel", "MessageLabel", "StampImage", "GetItem",
    // "StartDateLabel", "EndDateLabel"} (paths from the card).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // extra is true for the monthly card: its rows beyond day 20 are extra days.
    void Initialize(LoginBonusPanel* parentPanel, const MasterLoginbonus& bonus, Rows list, bool extra);
    // A tap on the card's mask: on in First and Stamp, nothing in GetItem, the card ends in Finish.
    void ScreenButtonClick();
    // The stamp has landed: the next phase after half a second.
    void EndStampMoveAnimation();
    // The article decoration has finished: the next phase after a second.
    void EndGetItemAnimation();
    void changeNextPhase();
    // Ends the card: the particle goes and the controller moves on; the card itself stays.
    void Close() override;
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    // The next day's row: the next day, or in the extra days' cycle, valid tomorrow; none without.
    std::optional<MasterLoginbonus> nextBonus() const;

    phase CurrentPhase() const { return currentPhase; }
    const std::optional<MasterLoginbonus>& CurrentBonus() const { return currentBonus; }
    int32_t ExtraCount() const { return extraCount; }
    bool ExtraFlag() const { return extraFlag; }
    bool IsExistNextBonus() const { return isExistNextBonus; }
    LoginBonusStampCell* CurrentCell() const { return currentCell.Get(); }

    engine::UILabel* TitleLabel() const;
    engine::UILabel* MessageLabel() const;
    engine::UISprite* StampImage() const;
    engine::GameObject* GetItem() const { return child(getItemPath); }

protected:
    void createCellList() override;

private:
    void changePhase(phase next);
    void setMessage(const std::optional<std::string>& text);
    void hideMessage();
    void startStampAnimation();
    void endStampAnimation();
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;

    std::string titleLabelPath;
    std::string messageLabelPath;
    std::string stampImagePath;
    std::string getItemPath;
    std::string startDateLabelPath;
    std::string endDateLabelPath;

    phase currentPhase = phase::First;
    std::optional<MasterLoginbonus> currentBonus;
    Rows currentList;
    engine::Ref<LoginBonusStampCell> currentCell;
    LoginBonusPanel* parentPanel = nullptr;
    engine::Ref<engine::GameObject> particle;
    int32_t extraCount = 0;
    bool extraFlag = false;
    bool isExistNextBonus = false;
    bool isMonthly = false;
};

} // namespace kingdom
