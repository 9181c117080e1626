// LoginBonusOfflineActionPanel: the report of a returned caravan inside the login bonus: the reward received, then the gift box.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "master/MasterLoginbonus.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class LoginBonusPanel;
class LoginbonusData;

class LoginBonusOfflineActionPanel : public AbstractPanel {
public:
#define KINGDOM_LOGIN_BONUS_OFFLINE_PHASE(X) X(Report, 0) X(GetItem, 1) X(Finish, 2)
    KINGDOM_ENUM_IN_CLASS(phase, int32_t, KINGDOM_LOGIN_BONUS_OFFLINE_PHASE)
#undef KINGDOM_LOGIN_BONUS_OFFLINE_PHASE

    static constexpr float getItemDelay = 1.0f;

    std::string_view TypeName() const override { return "LoginBonusOfflineActionPanel"; }
    // Fields: those of AbstractPanel and {"GetItem", "GetItemLabel"} (paths from the panel).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The list is not used.
    void Initialize(LoginBonusPanel* parentPanel, const MasterLoginbonus& bonus,
                    const std::vector<std::shared_ptr<const MasterLoginbonus>>& list);
    // Only in Finish: the report ends.
    void ScreenButtonClick();
    // The decoration has finished: the next phase after a second.
    void EndGetItemAnimation();
    void changeNextPhase();
    // The particle goes, the controller moves on (and closes); then the gift box opens, or in a
    // dungeon or the arena only the mail list is asked for again.
    void Close() override;
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    phase CurrentPhase() const { return currentPhase; }
    const std::optional<MasterLoginbonus>& CurrentBonus() const { return currentBonus; }
    std::shared_ptr<LoginbonusData> loginBonusData() const;
    engine::GameObject* GetItem() const;
    engine::UILabel* GetItemLabel() const;

protected:
    void Update() override;

private:
    void changePhase(phase next);

    std::string getItemPath;
    std::string getItemLabelPath;
    phase currentPhase = phase::Report;
    std::optional<MasterLoginbonus> currentBonus;
    LoginBonusPanel* parentPanel = nullptr;
    engine::Ref<engine::GameObject> particle;
};

} // namespace kingdom
