// ProfilePanel: everything about one citizen or Imu: model, info, four tab pages, equipment, titles, matches, the day's status, talents, and the ways to the family tree, weapons, skills, enchantments, dressing and the return of lent costumes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "platform/engine/Math.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class AnimalData;
class AnimalInfoDrawer;
class AnimalModelDrawer;
class CharacterCustomizeButton;
class FooterButton;
class ItemData;
class ItemInfoDrawer;
class ParamDrawer;
class ProfileData;
class SkillInfoDrawer;
class WeaponInfoDrawer;

class ProfilePanel : public AbstractPanel {
public:
#define KINGDOM_PROFILE_PANEL_TAB_ID(X) X(Base, 0) X(Ability, 1) X(Martial, 2) X(Costume, 3)
    KINGDOM_ENUM_IN_CLASS(TabId, int32_t, KINGDOM_PROFILE_PANEL_TAB_ID)
#undef KINGDOM_PROFILE_PANEL_TAB_ID

    using FamilyTreeDelegate = std::function<void()>;

    // The text labels, in the order the profile texts fill them.
#define KINGDOM_PROFILE_PANEL_LABELS(X)                                                                \
    X(LoversTitleLabel) X(LoversNameLabel) X(RepresentativeFightLabel) X(RepresentativeJobLabel)          \
    X(RepresentativeTempleLabel) X(RepresentativeOtherLabel) X(MatchPointLocalLabel) X(MatchPointTotalLabel) \
    X(StatusDateLabel) X(StatusMatchLabel) X(StatusMarriageLabel) X(StatusFuneralLabel) X(StatusHappyLabel) \
    X(StatusSmellLabel) X(StatusHungryLabel) X(StatusTiredLabel) X(TalentsLabel) X(PetLabel)
#define KINGDOM_PROFILE_PANEL_LABEL_MEMBER(name) name,
    enum class Label { KINGDOM_PROFILE_PANEL_LABELS(KINGDOM_PROFILE_PANEL_LABEL_MEMBER) Count };
#undef KINGDOM_PROFILE_PANEL_LABEL_MEMBER

    static constexpr int32_t paramCount = 3;
    static constexpr int32_t skillSlotCount = 7;
    static constexpr int32_t accessoryCount = 5;
    static constexpr int32_t enchantCount = 5;

    std::string_view TypeName() const override { return "ProfilePanel"; }
    // Fields: those of AbstractPanel and, as paths from the panel's object (each may be missing):
    // one per Label, "FamilyTreeButton", "WeaponSkillObjects": [..], "ParamDrawers": [3],
    // "WeaponInfo", "SkillInfos": [7, by skill slot], "CostumeInfo", "AccessoryInfos": [5, by
    // accessory offset], "EnchantInfos": [5], "EnchantButton", "costumeReturnButton",
    // "characterCustomizeButton", "modelViewObject" (the viewport's object). The info drawer, the
    // model drawer and the tab controller sit on the panel's own object.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Called once by the opener right after the layout is made.
    void Initialize(AnimalData* data, CloseDelegate closeDelegate, FamilyTreeDelegate familyTreeDelegate,
                    int32_t tabId);

    // ---- Buttons ----
    void Tab1ButtonClick() { tabButtonClick(TabId::Base); }
    void Tab2ButtonClick() { tabButtonClick(TabId::Ability); }
    void Tab3ButtonClick() { tabButtonClick(TabId::Martial); }
    void Tab4ButtonClick() { tabButtonClick(TabId::Costume); }
    void FamilyTreeButtonClick();
    void WeaponChangeButtonClick();
    void SkillSetButtonClick();
    void enchantButtonClick();
    // Asks before taking back everything the player lent to the creature.
    void costumeReturn();
    // The confirmation's yes: everything lent comes back, then the result.
    void costumeReturnDecided();
    // Resumes the profile pause when this panel set it, then closes.
    void Close() override;

    // ---- Rules ----
    // The target lives, stands in a close relation to the player, and no talk, no dungeon and a
    // field controller are in the way.
    bool isCustomizeButtonEnable(AnimalData* target) const;
    bool isCostumeChangeButtonEnable(AnimalData* creature) const;
    // The colour of a worn item's name: the default one on the player or for an item lent by the
    // player that can be taken back, else the warning colour.
    engine::Color toCollectColor(bool gave, bool canCollect) const;
    // The talents' texts joined by commas in the order agility, strength, spirit, charisma, luck,
    // farming; None when there is none.
    static std::string TalentsText(const std::array<bool, 6>& talents);
    // "{0},{1}" of two texts, or the one that is not empty.
    static std::string concatByCommas(const std::string& first, const std::string& second);
    // A match record as wins, the win text, losses and the loss text; a missing record counts 0.
    static std::string MatchText(int32_t wins, int32_t losses);

    // ---- Refreshes ----
    void initializeProfile(AnimalData* creature);
    void refleshWeaponInfo();
    void refleshSkillInfos();
    void refleshCostumeInfo();
    void refleshAccessoryInfo();
    void refleshEnchantInfo();
    void refleshParam();
    void familyTreeClosed();

    // ---- Parts ----
    AnimalData* Data() const { return data; }
    const std::shared_ptr<ProfileData>& Profile() const { return profile; }
    bool IsPauseStart() const { return pause.IsHeld(); }
    bool ModelReloadPending() const { return m_ModelReload; }
    int32_t FullRefreshCount() const { return fullRefreshCount; }
    engine::UILabel* GetLabel(Label which) const;
    engine::GameObject* FamilyTreeButton() const { return child(familyTreeButtonPath); }
    std::vector<engine::GameObject*> WeaponSkillObjects() const;
    AnimalInfoDrawer* InfoDrawer() const;
    AnimalModelDrawer* ModelDrawer() const;
    ParamDrawer* ParamDrawerAt(int32_t index) const;
    WeaponInfoDrawer* WeaponInfo() const;
    SkillInfoDrawer* SkillInfoAt(int32_t slot) const;
    ItemInfoDrawer* CostumeInfo() const;
    ItemInfoDrawer* AccessoryInfoAt(int32_t offset) const;
    ItemInfoDrawer* EnchantInfoAt(int32_t slot) const;
    FooterButton* EnchantButton() const;
    FooterButton* CostumeReturnButton() const;
    CharacterCustomizeButton* CustomizeButton() const;

protected:
    void Update() override;

private:
    void tabButtonClick(TabId tab);
    void fullRefresh();
    void updateReturnButton();
    void startModel(bool reload);
    void showItem(ItemInfoDrawer* drawer, const ItemData& item, std::optional<engine::Color> color) const;
    engine::GameObject* child(const std::string& path) const;
    template <class T>
    T* part(const std::string& path) const;
    template <class T>
    T* partAt(const std::vector<std::string>& paths, int32_t index) const;

    std::array<std::string, static_cast<size_t>(Label::Count)> labelPaths;
    std::string familyTreeButtonPath, weaponInfoPath, costumeInfoPath, enchantButtonPath, costumeReturnButtonPath,
        customizeButtonPath, modelViewObjectPath;
    std::vector<std::string> weaponSkillObjectPaths, paramDrawerPaths, skillInfoPaths, accessoryInfoPaths,
        enchantInfoPaths;

    AnimalData* data = nullptr;
    std::shared_ptr<ProfileData> profile;
    FamilyTreeDelegate familyTreeDelegate;
    WorldPauseHold pause;
    int32_t m_PanelCount = 0;
    bool m_ModelReload = false;
    int32_t fullRefreshCount = 0;
};

} // namespace kingdom
