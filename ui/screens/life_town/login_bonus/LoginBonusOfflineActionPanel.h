// LoginBonusOfflineActionPanel: the report of a caravan that came back: its reward shown with a sparkle, then a tap leads on to the gift box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "master/MasterLoginbonus.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class ArticleInfoDrawer;
class LoginBonusPanel;
class LoginbonusData;

class LoginBonusOfflineActionPanel : public AbstractPanel {
public:
#define KINGDOM_LOGIN_BONUS_OFFLINE_PHASE(X) X(Report, 0) X(GetItem, 1) X(Finish, 2)
    KINGDOM_ENUM_IN_CLASS(phase, int32_t, KINGDOM_LOGIN_BONUS_OFFLINE_PHASE)
#undef KINGDOM_LOGIN_BONUS_OFFLINE_PHASE

    static constexpr float getItemWait = 1.0f;

    std::string_view TypeName() const override { return "LoginBonusOfflineActionPanel"; }
    // Fields: those of AbstractPanel and "GetItem", "GetItemLabel" (paths from the panel); the
    // panel's ArticleInfoDrawer shows the reward.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The list is not used.
    void Initialize(LoginBonusPanel* parentPanel, const MasterLoginbonus& bonus,
                    const std::vector<std::shared_ptr<const MasterLoginbonus>>& list);
    void EndGetItemAnimation();
    void changeNextPhase();
    // A tap: closes in Finish only.
    void ScreenButtonClick();
    // The particle goes, the controller moves on, and the gift box opens (outside a dungeon or
    // the arena, where it is only refreshed).
    void Close() override;
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    const MasterLoginbonus& CurrentBonus() const { return currentBonus; }
    phase CurrentPhase() const { return currentPhase; }
    std::shared_ptr<LoginbonusData> loginBonusData() const;
    engine::GameObject* GetItemObject() const;
    engine::UILabel* GetItemLabel() const;
    ArticleInfoDrawer* Drawer() const;
    engine::GameObject* Particle() const { return particle.Get(); }

protected:
    void Update() override;

private:
    std::string getItemPath, getItemLabelPath;
    phase currentPhase = phase::Report;
    MasterLoginbonus currentBonus;
    engine::Ref<LoginBonusPanel> parentPanel;
    engine::Ref<engine::GameObject> particle;
    bool closedOnce = false;
};

} // namespace kingdom
