// PanelArguments: the modes, tabs and menu entries that the root's openers take, declared apart from their panels so that AbstractRoot.h names them without the screens; each panel keeps its own name for them by an alias.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/util/EnumTable.h"

namespace engine {
class GameObject;
} // namespace engine

namespace kingdom {

// CharacterSlotCostumeChangePanel::Modes
#define KINGDOM_CHARACTER_SLOT_COSTUME_CHANGE_MODES(X) \
    X(Costume, 0) X(Glass, 1) X(Shoulder, 2) X(Head, 3) X(Hip, 4) X(HairColor, 5)
KINGDOM_ENUM(CharacterSlotCostumeChangeModes, int32_t, KINGDOM_CHARACTER_SLOT_COSTUME_CHANGE_MODES)
#undef KINGDOM_CHARACTER_SLOT_COSTUME_CHANGE_MODES

// CharacterSlotProfilePanel::Modes
#define KINGDOM_CHARACTER_SLOT_PROFILE_MODES(X) X(Normal, 0) X(Customize, 1) X(LimitedEvent, 2)
KINGDOM_ENUM(CharacterSlotProfileModes, int32_t, KINGDOM_CHARACTER_SLOT_PROFILE_MODES)
#undef KINGDOM_CHARACTER_SLOT_PROFILE_MODES

// GachaPanel::Mode
#define KINGDOM_GACHA_PANEL_MODE(X) X(Costume, 0) X(Amber, 1) X(Weapon, 2) X(Interior, 3)
KINGDOM_ENUM(GachaPanelMode, int32_t, KINGDOM_GACHA_PANEL_MODE)
#undef KINGDOM_GACHA_PANEL_MODE

// GossipMemberListPanel::Category
#define KINGDOM_GOSSIP_CATEGORY(X) X(PopularOfKingdom, 0) X(RecordOfKingdom, 1) X(RecordOfPeople, 2) X(Voskcon, 3) X(FishMaster, 4)
KINGDOM_ENUM(GossipCategory, int32_t, KINGDOM_GOSSIP_CATEGORY)
#undef KINGDOM_GOSSIP_CATEGORY

// GunnerRankingPanel::Mode
enum class GunnerRankingMode { Explore = 0, Applicant = 1 };

// KingdomRankingPanel::Tab
#define KINGDOM_KINGDOM_RANKING_TAB(X) X(None, 0) X(Money, 1) X(JobPoint, 2) X(SchoolPoint, 3) X(ExplorePoint, 4)
KINGDOM_ENUM(KingdomRankingTab, int32_t, KINGDOM_KINGDOM_RANKING_TAB)
#undef KINGDOM_KINGDOM_RANKING_TAB

// MigrantCharacterProfilePanel::Modes
#define KINGDOM_MIGRANT_PROFILE_MODES(X) X(Registered, 0) X(Registration, 1) X(PasswordIssue, 2)
KINGDOM_ENUM(MigrantProfileModes, int32_t, KINGDOM_MIGRANT_PROFILE_MODES)
#undef KINGDOM_MIGRANT_PROFILE_MODES

// NameInputPanel::Modes
#define KINGDOM_NAME_INPUT_PANEL_MODES(X) X(CharacterName, 0) X(ItemName, 1)
KINGDOM_ENUM(NameInputModes, int32_t, KINGDOM_NAME_INPUT_PANEL_MODES)
#undef KINGDOM_NAME_INPUT_PANEL_MODES

// NumInputPanel::Mode
#define KINGDOM_NUM_INPUT_PANEL_MODE(X)                                                                     \
    X(NormalShop, 0) X(ChargesShop, 1) X(Delivery, 2) X(ItemFusion, 3) X(Amber, 4) X(WeaponFusion, 5)        \
    X(SkillTraining, 6)
KINGDOM_ENUM(NumInputMode, int32_t, KINGDOM_NUM_INPUT_PANEL_MODE)
#undef KINGDOM_NUM_INPUT_PANEL_MODE

// PremiumPanel::Mode. Info: looked at from the HUD; Induction: a feature for members was tried.
#define KINGDOM_PREMIUM_PANEL_MODE(X) X(Info, 0) X(Induction, 1)
KINGDOM_ENUM(PremiumPanelMode, int32_t, KINGDOM_PREMIUM_PANEL_MODE)
#undef KINGDOM_PREMIUM_PANEL_MODE

// TournamentPanel::Mode
enum class TournamentMode { KnightsChivalric = 0, KnightsChoose = 1, DDCup = 2 };

// MenuPanel::MenuData: one entry: its label, what it opens (the opened screen's object), shown and enabled.
class MenuData {
public:
    using OpenCallback = std::function<engine::GameObject*()>;

    MenuData() = default;
    MenuData(std::string label, OpenCallback callback, bool activeFlag = true, bool enableFlag = true)
        : label(std::move(label)), callback(std::move(callback)), activeFlag(activeFlag), enableFlag(enableFlag)
    {
    }

    const std::string& Label() const { return label; }
    void SetLabel(std::string value) { label = std::move(value); }
    const OpenCallback& Callback() const { return callback; }
    void SetCallback(OpenCallback value) { callback = std::move(value); }
    bool ActiveFlag() const { return activeFlag; }
    void SetActiveFlag(bool value) { activeFlag = value; }
    bool EnableFlag() const { return enableFlag; }
    void SetEnableFlag(bool value) { enableFlag = value; }

private:
    std::string label;
    OpenCallback callback;
    bool activeFlag = true;
    bool enableFlag = true;
};

} // namespace kingdom
