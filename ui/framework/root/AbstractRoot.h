// AbstractRoot: the scene's UI root: the panel stack and its depths, alerts, the loading overlay, the guide queue, drawing pause and shared colours.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/FishingCompetition.h"
#include "core/system/URLType.h"
#include "core/util/EnumTable.h"
#include "people/citizen/HumanGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"
#include "ui/framework/root/RootServices.h"
#include "world/AchievementData.h"
#include "world/areas/AreaName.h"

namespace engine {
class Camera;
class UIPanel;
class UIRoot;
} // namespace engine

namespace kingdom {

class AccessoryData;
class AnimalData;
class ArticleData;
class BattleData;
class CoordinateData;
class DungeonPartyPanel;
class AreaMainPanel;
class AtlasManager;
class BookData;
class FishingData;
class HumanData;
class IPasswordInputResult;
class ItemData;
class MasterItem;
class MasterLimitedEvent;
class MasterShop;
class MigrantData;
class PicnicListPanel;
class ProfileData;
class FamilyTreePanel;
class ShopData;
class SkillChangePanel;
class SkillData;
class SlotPC;
class WeaponData;
template <class T>
class ISelect;
enum class WeaponAttribute : int32_t;
class ZoneDoorPlate;
class DoorPlatePanel;
class ZoneGarden;
enum class ArticleType : int32_t;
enum class FilterType : int32_t;
enum class GardenType : int32_t;
enum class SortType : int32_t;
class MailPanel;
class HandItemDrawer;
class ConfigPanel;
class CommonPanel;
class DropItemBuyPanel;
class DropInfo;
enum class FusionPlace : int32_t;
enum class ItemPointType : int32_t;
class MasterItemFusion;
class MasterLocalNotice;
class OfflineInfo;
class QuestCurrent;
class ResultDelivery;
class MigrantCharacter;
namespace WidgetLayout {
class ViewModel;
}
enum class SystemText : int32_t;
class LoginbonusData;
class UserArenaData;

// The seam (RootServices) and its types (AlertType, SlideInEffectType, AnimatorType, ...) are the
// root's own; each opener is defined beside its panel, in the panel's source.
class AbstractRoot : public engine::Component, public RootServices {
public:
    // A guide waiting in the queue and the callback of whoever asked for it.
    struct guidePanelArg {
        uint32_t guideId = 0;
        AbstractPanel::CloseDelegate closeDelegate;
    };

    static constexpr int32_t sreenWidthMin = 640;
    static constexpr int32_t screenHeightMin = 1136;
    static constexpr int32_t depthGainValue = 10;

    // Shared colours and their label mark-up.
    static const engine::Color DefaultTextColor;
    static const engine::Color WarningTextColor;
    static const engine::Color ImuCellColor;
    static const engine::Color CharacterSlotCellColor;
    static const engine::Color SelectedCellColor;
    static const engine::Color SaleCellColor;
    static const engine::Color RankingMyNode;
    static const engine::Color TitleTextColor;
    static const engine::Color GardenCareColor;
    static const engine::Color GardenHarvestableColor;
    static const engine::Color GardenDuringCultivationColor;
    static const engine::Color EnchantSphereColor;
    static constexpr std::string_view DefaultTextColorHex = "[543733]";
    static constexpr std::string_view WarningTextColorHex = "[E7262B]";
    static constexpr std::string_view TitleTextColorHex = "[FFFFFF]";

    AbstractRoot() = default;
    std::string_view TypeName() const override { return "AbstractRoot"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // ---- Finding the root and its parts ----

    // The cached root while its object lives, else the root of the scene object "UI Root" (or a
    // copy of it), else of "UI Root (2D)"; null when there is none.
    static AbstractRoot* Find();
    static engine::GameObject* FindObject();
    engine::Camera* MainCamera();
    void SetMainCamera(engine::Camera* camera);
    void ResetMainCamera() { mainCamera.Reset(); }
    // The first camera among the root's children.
    engine::Camera* Camera() override;
    // The widget kit's root component on the root object (added when the scene data has none).
    engine::UIRoot* Root();
    AtlasManager* GetAtlasManager();
    int32_t ScreenWidth();
    int32_t ScreenHeight() const { return screenHeightMin; }
    // A routine of the root that runs the action after that many seconds.
    void WaitSecondsAndRun(float seconds, std::function<void()> action) override;
    // The child "EventPanel(Clone)" of the root's object; null without one.
    engine::GameObject* EventPanelObject() override;

    // ---- Virtual operations ----
    virtual void initialize();
    virtual void onClickFallThrough() {}
    // The name dialog ("NameInputPanel"), as a plain opener.
    virtual engine::GameObject* AddNameInputPanel(NameInputModes mode, std::string defaultName, std::string message,
                                                  std::string title, std::function<void(const std::string&)> finishedDelegate,
                                                  AbstractPanel::CloseDelegate closeDelegate, bool enableCancelButton);

    // ---- Panel stack ----

    // Instantiates the panel template under the root; with addList it is pushed on the stack
    // after the destroyed entries on top are dropped. Null when the template cannot be made.
    engine::GameObject* AddPanel(std::string_view path, bool addList);
    // Takes the panel out of the stack and counts one resource-unload request.
    void RemovePanel(engine::GameObject* panel);
    // 10 above the panel below this one once that one has its depth, else stack count x 10.
    int32_t GetBaseDepth(const AbstractPanel* panel) const;
    int32_t PanelCount() const override { return static_cast<int32_t>(panels.size()); }
    bool CheckFocusPanel(const AbstractPanel* p) const;
    // The stack entries' scene objects, bottom first (destroyed ones read null).
    std::vector<engine::GameObject*> StackObjects() const;
    template <class T>
    T* FindPanel() const
    {
        for (const auto& entry : panels) {
            if (engine::GameObject* o = entry.Get()) {
                if (T* t = o->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindPanels() const
    {
        std::vector<T*> found;
        for (const auto& entry : panels) {
            if (engine::GameObject* o = entry.Get()) {
                if (T* t = o->GetComponent<T>()) {
                    found.push_back(t);
                }
            }
        }
        return found;
    }

    // The plain opener: pushes the template, takes the panel class's component and calls its
    // Initialize with the arguments; null without template or component (the object then stays).
    template <class T, class... Args>
    engine::GameObject* AddPlainPanel(std::string_view path, Args&&... args)
    {
        engine::GameObject* object = AddPanel(path, true);
        T* panel = object ? object->GetComponent<T>() : nullptr;
        if (!panel) {
            return nullptr;
        }
        panel->Initialize(std::forward<Args>(args)...);
        return object;
    }

    // ---- Openers whose screens come later ----

    // The profile of a citizen or an Imu; none for any other creature.
    engine::GameObject* AddProfilePanel(AnimalData* ad, AbstractPanel::CloseDelegate closeDelegate,
                                        std::function<void()> familyTreeDelegate, int32_t tabId);
    // The template of a creature's profile: "ProfilePanel" for a citizen, "AnimalProfilePanel" for an
    // Imu, none for any other creature.
    static std::optional<std::string> ProfilePanelTemplate(const AnimalData* ad);
    // The family tree around a person; the member panel of one person, over that tree or alone.
    engine::GameObject* AddFamilyTreePanel(const std::shared_ptr<ProfileData>& profile,
                                           AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddFamilyTreeProfilePanel(const std::shared_ptr<ProfileData>& profile,
                                                  FamilyTreePanel* parentPanel);
    // Citizen lists: the plain list, the vote list (whose vote callback gets the chosen citizen),
    // the register's search panel and its paged result list.
    engine::GameObject* AddHumanListPanel(std::vector<std::shared_ptr<HumanData>> humans, std::optional<std::string> title);
    engine::GameObject* AddVoteListPanel(std::vector<std::shared_ptr<HumanData>> members,
                                         std::function<void(HumanData*)> voteDelegate,
                                         AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddRegisterPanel();
    engine::GameObject* AddRegisterListPanel(std::vector<std::shared_ptr<HumanData>> humans, std::optional<std::string> title);

    // The field's player panels: quest details, the ending's three screens, the house choice and
    // the arena's result. Each gives the panel object, or null while it cannot be opened.
    using HouseSelectFinishDelegate = std::function<void(AreaName)>;
    engine::GameObject* AddMissionDetailsPanel(const QuestCurrent& quest, bool giveupButtonEnable,
                                               AbstractPanel::CloseDelegate reportDelegate,
                                               AbstractPanel::CloseDelegate autoMoveDelegate,
                                               AbstractPanel::CloseDelegate closeDelegate, bool notOrder);
    engine::GameObject* AddPlayerLogPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddHistoryLogPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddTheEndPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddHouseSelectListPanel(std::vector<AreaName> newHouses, HouseSelectFinishDelegate finishDelegate,
                                                std::string message, HumanData* me, HumanData* partner);
    engine::GameObject* AddPvpResultPanel(std::shared_ptr<UserArenaData> arenaData,
                                          AbstractPanel::CloseDelegate closeDelegate);

    // ---- Openers with logic of their own ----

    using ItemMatch = std::function<bool(const ItemData&)>;
    using ItemUseDelegate = std::function<void(const ItemData&)>;

    // The automatic-move map; a member of a dungeon party is sent at once to the area of
    // DungeonShortCutArea instead and nothing opens.
    engine::GameObject* AddAutoMoveListPanel(AbstractPanel::CloseDelegate closeDelegate);
    // Home, or the bed area when already at home, or the newcomers' port when the bed is at home.
    static AreaName DungeonShortCutArea(AreaName now, AreaName home, AreaName bed);
    // The confirmation of the go-to-meet item; nothing for no target.
    engine::GameObject* AddGoMeetConfirmPanel(AnimalData* target, const ItemData& meetItem, ItemUseDelegate useDelegate);
    // Its message and warning line.
    static std::pair<std::string, std::string> GoMeetTexts(AnimalData& target, const ItemData& meetItem);
    engine::GameObject* AddItemUseConfirmPanel(const ItemData& item, ItemUseDelegate useDelegate,
                                               std::optional<std::string> warning,
                                               std::optional<std::string> useButtonText,
                                               std::optional<std::string> backButtonText,
                                               AbstractPanel::CloseDelegate closeDelegate,
                                               std::optional<std::string> message, std::function<void()> backDelegate);
    engine::GameObject* AddDungeonPartyPanel();
    // The confirmation of a party by position; "DungeonPartyConfirmUseSkipPanel" when the start costs skips.
    engine::GameObject* AddDungeonPartyConfirmPanel(DungeonPartyPanel* parentPanel,
                                                    const std::vector<std::shared_ptr<AnimalData>>& members, bool useSkip);
    // The boost items of the bag that a dungeon run may carry.
    engine::GameObject* AddDungeonBoostItemListPanel();
    // "InvittesDungeonPartyPanel" when the dungeon of the player's area takes invited members.
    static std::string DungeonPartyPanelTemplate();
    engine::GameObject* AddItemGetPanel(uint32_t articleId, ArticleType articleType, int32_t count,
                                        AbstractPanel::CloseDelegate closeDelegate);
    // The same for the stack; nothing for an empty one.
    engine::GameObject* AddItemGetPanel(const ItemData& item, AbstractPanel::CloseDelegate closeDelegate);
    // The details of any article; a weapon is held by the slot's character, else by the player.
    engine::GameObject* AddItemDetailsPanel(uint32_t articleId, ArticleType type, int32_t count,
                                            std::optional<std::string> title, AbstractPanel::CloseDelegate closeDelegate,
                                            std::function<void()> okDelegate, SlotPC* slotPC);
    engine::GameObject* AddItemSelectListPanel(std::vector<FilterType> filters, std::vector<SortType> sorts,
                                               ItemMatch match, ItemUseDelegate useDelegate, bool isConfirm,
                                               std::optional<std::string> title, std::optional<std::string> message,
                                               uint32_t shopNo, std::optional<std::string> useMessage,
                                               std::optional<std::string> useButtonLabel);
    engine::GameObject* AddEquipFatigueRecoverySelectListPanel(ItemUseDelegate useDelegate);
    // The library: the bookshelf, a book's chapters, the reader at a chapter and the item dictionary;
    // the gramophone's record list.
    engine::GameObject* AddBookListPanel();
    engine::GameObject* AddBookChapterListPanel(const ItemData& itemData);
    engine::GameObject* AddBookDetailsPanel(BookData& bookData, const ItemData& itemData, int32_t index);
    engine::GameObject* AddItemDictionaryPanel();
    engine::GameObject* AddItemBgmSelectListPanel();
    // The work places' screens: the delivery list and its result, the fusion list, the fishing
    // fight and the fishing competition's ranking.
    engine::GameObject* AddItemDeliveryListPanel(ItemPointType pointType, ItemUseDelegate deliveryDelegate);
    // The number of units to deliver (or trade for amber); totalMax 0 means no cap.
    engine::GameObject* AddItemDeliveryConfirmPanel(const ItemData& item, float magnitude, int32_t selectMax, int32_t now,
                                                    int32_t totalMax, ItemUseDelegate deliveryDelegate, bool pointUp);
    engine::GameObject* AddDeliveryResultPanel(const std::shared_ptr<ResultDelivery>& result,
                                               int32_t localPoint, int32_t totalPoint);
    engine::GameObject* AddItemFusionListPanel(FusionPlace place, bool isReadOnly, bool isTableAction,
                                               ItemUseDelegate useCallback);
    using ItemFusionDelegate = std::function<void(const std::shared_ptr<MasterItemFusion>&, FusionPlace, int32_t)>;
    engine::GameObject* AddItemFusionConfirmPanel(std::shared_ptr<MasterItemFusion> itemFusion,
                                                  ItemFusionDelegate fusionDelegate, FusionPlace place, bool isReadOnly);
    engine::GameObject* AddFishingActionPanel(const std::shared_ptr<FishingData>& fishingData);
    engine::GameObject* AddFishingRankingListPanel(const FishingCompetition::FishInfo& playerInfo);
    engine::GameObject* AddEquipItemSelectListPanel(ItemMatch match, std::optional<std::string> title,
                                                    std::optional<std::string> message,
                                                    std::optional<std::string> equipItem, bool isHandItem,
                                                    uint32_t shopNo, const ItemData& defaultItem,
                                                    ItemUseDelegate useDelegate,
                                                    AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddAmuletChangeListPanel(AbstractPanel::CloseDelegate closeDelegate);
    // The seeds that grow on plots of that kind.
    engine::GameObject* AddSeedItemListPanel(GardenType t, ItemUseDelegate useDelegate,
                                             AbstractPanel::CloseDelegate shopCloseDelegate);
    // Seeds whose crop has a first stage that may be sown on that kind of plot now.
    static ItemMatch SeedItemMatch(GardenType t);
    // Always null: the list, then the skip guide.
    engine::GameObject* AddSkipItemListPanel(AbstractPanel::CloseDelegate closeDelegate);
    // The list's message: the minutes until one skip comes back.
    static std::string SkipItemListMessage();
    engine::GameObject* AddCostumeChangePanel(AnimalData* target, AbstractPanel::CloseDelegate closeDelegate);
    // The coordinate notes over the costume change: writing the current choice into a slot, or taking a
    // slot's outfit back through decisionCallBack.
    engine::GameObject* AddCoordinateNoteRecordPanel(HumanData* target, const std::string& modelMotionName,
                                                     uint32_t costumeItemId, std::shared_ptr<AccessoryData> accessoryData,
                                                     AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddCoordinateNoteDressUpPanel(HumanData* target, const std::string& modelMotionName,
                                                      uint32_t costumeItemId, std::shared_ptr<AccessoryData> accessoryData,
                                                      AbstractPanel::CloseDelegate closeDelegate,
                                                      std::function<bool(const std::shared_ptr<CoordinateData>&)> decisionCallBack);
    // Every costume and accessory the player lent, to take back.
    engine::GameObject* AddCostumeBackListPanel();
    // The costume screen under premium, else its warning first.
    engine::GameObject* AddCostumeChangeWarningPanel(AnimalData* target, AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddItemBagPanel(bool costumeTabEnable, bool allCloseFlag,
                                        AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddWeaponChangeListPanel(AbstractPanel::CloseDelegate closeDelegate);
    // The smith's weapon fusion over the player's weapons and power-up items.
    engine::GameObject* AddWeaponFusionPanel();
    engine::GameObject* AddWeaponRecycleListPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddWeaponRecycleConfirmPanel(const WeaponData& weapon, const MasterItem* currency,
                                                     std::function<void(const WeaponData&)> decisionDelegate);
    // The skill screens: the three slot boards, one board, a board's skill list, the training list
    // of a citizen's skills and its medal confirmation.
    engine::GameObject* AddSkillSetPanel(AbstractPanel::CloseDelegate closeDelegate);
    // The enchantment list of a character, or of the stored character of an enchant slot.
    virtual engine::GameObject* AddEnchantChangeListPanel(AnimalData* target, int32_t slotNo,
                                                          AbstractPanel::CloseDelegate closeDelegate) override;
    // The confirmation before an enchant entry is released; decisionDelegate gets the item once.
    engine::GameObject* AddEnchantRemoveConfirmPanel(const ItemData& removeItem,
                                                     std::function<void(const ItemData&)> decisionDelegate);
    engine::GameObject* AddSkillChangePanel(WeaponAttribute attribute);
    engine::GameObject* AddSkillChangeListPanel(SkillChangePanel* parentPanel);
    engine::GameObject* AddSkillTrainingPanel(uint32_t humanId);
    engine::GameObject* AddTrainingMedalConfirmPanel(HumanData* hd, ISelect<SkillData>* select,
                                                     std::function<void()> callback);

#define KINGDOM_ABSTRACT_ROOT_SHOP_SCREEN(X) X(Nothing, 0) X(Shop, 1) X(BuyConfirm, 2) X(ChargesList, 3)
    KINGDOM_ENUM_IN_CLASS(ShopScreen, int32_t, KINGDOM_ABSTRACT_ROOT_SHOP_SCREEN)
#undef KINGDOM_ABSTRACT_ROOT_SHOP_SCREEN
    // A shop of 1-9, the gem shops 100-199 (one row: its purchase confirmation), else nothing.
    engine::GameObject* AddShopPanel(uint32_t shopId, AbstractPanel::CloseDelegate closeDelegate) override;
    static ShopScreen ShopPanelScreen(const ShopData& shop);
    // The purchase of one shop row; buyDelegate runs once after a successful purchase.
    engine::GameObject* AddShopBuyConfirmPanel(const MasterShop* shop, AbstractPanel::CloseDelegate closeDelegate,
                                               std::function<void()> buyDelegate);
    // The same with a preview of a costume, an accessory or a furniture piece.
    engine::GameObject* AddShopBuyPreviewConfirmPanel(const MasterShop* shop, AbstractPanel::CloseDelegate closeDelegate,
                                                      std::function<void()> buyDelegate);
    // The purchase of an item laid out in the field; func does the purchase and closes the panel.
    engine::GameObject* AddDropItemBuyPanel(const std::shared_ptr<DropInfo>& info,
                                            std::function<void(DropItemBuyPanel*)> func);
    // The premium membership: looked at (Info) or offered when a members' feature was tried
    // (Induction).
    engine::GameObject* AddPremiumPanel(PremiumPanelMode mode, AbstractPanel::CloseDelegate closeDelegate);
    // Characters between kingdoms: the registered migrants, one migrant's profile, the characters
    // that may be issued a share code, the issue with a passport, and the share-code input.
    engine::GameObject* AddMigrantCharacterListPanel();
    engine::GameObject* AddMigrantCharacterProfilePanel(std::shared_ptr<MigrantData> md, const MigrantCharacter* mc,
                                                        MigrantProfileModes mode,
                                                        std::function<void()> finishedDelegate);
    engine::GameObject* AddMigrantPasswordIssueListPanel();
    engine::GameObject* AddMigrantPasswordIssueConfirmPanel(std::shared_ptr<MigrantData> md, const MigrantCharacter* mc,
                                                            std::function<void()> finishedDelegate,
                                                            AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddMigrantPasswordInputPanel();
    // The trade shop of the currency (or of fourceShopId); nothing without the currency's row.
    engine::GameObject* AddTradeShopListPanel(uint32_t currency, AbstractPanel::CloseDelegate closeDelegate,
                                              std::optional<uint32_t> fourceShopId);
    engine::GameObject* AddGachaMenuPanel(GachaPanelMode tab);
    engine::GameObject* AddCostumeGachaPanel() { return AddGachaMenuPanel(GachaPanelMode::Costume); }
    engine::GameObject* AddFightGachaPanel() { return AddGachaMenuPanel(GachaPanelMode::Weapon); }
    engine::GameObject* AddInteriorGachaPanel() { return AddGachaMenuPanel(GachaPanelMode::Interior); }
    // The drawing of a lottery ticket; nothing for a ticket without an effect.
    engine::GameObject* AddGachaEffectPanel(const ItemData& ticket, std::vector<ArticleData> articles,
                                            std::optional<std::string> title,
                                            AbstractPanel::CloseDelegate closeDelegate);
    // The effect of the ticket's item id; none for an unlisted ticket.
    static std::optional<std::string> GachaEffectName(uint32_t ticketId);
    // The articles a draw brought, under a title and a message.
    engine::GameObject* AddArticleListPanel(std::vector<ArticleData> articles, std::optional<std::string> title,
                                            std::optional<std::string> message,
                                            AbstractPanel::CloseDelegate closeDelegate);
    // The gardens that want the player now; nothing without the main panel or such a garden.
    engine::GameObject* AddGardenListPanel(AreaMainPanel* areaMainPanel);
    // Wheat and vegetable plots (house ones too) that offer the player an action, by block then soil.
    static std::vector<ZoneGarden*> GardenList(const std::vector<ZoneGarden*>& zones, HumanData* player);
    engine::GameObject* AddDoorPlatePanel(ZoneDoorPlate* doorPlate);
    // The farms of the area on its name board; the player's incubator.
    engine::GameObject* AddFarmPlateListPanel();
    engine::GameObject* AddIncubatorPanel();
    // The door plate's two lists: the houses of a complex, and the residents of one house.
    engine::GameObject* AddHouseListPanel(DoorPlatePanel* parentPanel);
    engine::GameObject* AddHouseMemberListPanel(ZoneDoorPlate* doorPlate, int32_t index,
                                                AbstractPanel::CloseDelegate closeDelegate);
    // The booking calendar of the weddings (virtual: the field opens it over a conversation).
    virtual engine::GameObject* AddWeddingReservationPanel(AbstractPanel::CloseDelegate closeDelegate) override;
    // The betting counter's list of the dragon cup's fighters, and a fighter's profile for buying gibbles.
    engine::GameObject* AddGibbleListPanel();
    engine::GameObject* AddGibbleProfilePanel(HumanData* humanData, float odds);
    // The placed interiors of the kingdom, to take back into the bag.
    engine::GameObject* AddInteriorRemoveListPanel();
    engine::GameObject* AddSchoolTeacherListPanel();
    engine::GameObject* AddSchoolLessonListPanel();
    // The gossip board's hero and one category of its record holders.
    engine::GameObject* AddGossipHeroPanel();
    engine::GameObject* AddGossipMemberListPanel(GossipCategory category);
    // An institution's events of the year and its roster, on the generic list templates.
    engine::GameObject* AddGroupEventListPanel(HumanGroup group);
    engine::GameObject* AddGroupMemberListPanel(HumanGroup group);
    // The parliament's board; the proposal (or the monarch's choice) and the vote of a meeting.
    engine::GameObject* AddParliamentaryPanel();
    engine::GameObject* AddPolicySelectPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddPolicyApprovalOrDisapprovalPanel(std::function<void()> voteDelegate,
                                                            AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddHistoryListPanel();
    engine::GameObject* AddItemToAmberListPanel(AbstractPanel::CloseDelegate closeDelegate);
    // "DDCupTournamentPanel" for the DDCup, else "KnightsTournamentPanel".
    engine::GameObject* AddTournamentPanel(TournamentMode mode);
    static std::string TournamentPanelTemplate(TournamentMode mode);
    engine::GameObject* AddLeaguePanel();
    // The gunners' members or applicants by this year's explore points.
    engine::GameObject* AddGunnerRankingPanel(GunnerRankingMode mode);
    // The kingdom's citizens ranked on that tab.
    engine::GameObject* AddKingdomRankingPanel(KingdomRankingTab tab);
    void AddDungeonStageClearPanel(bool withNPC, AbstractPanel::CloseDelegate closeDelegate);
    void AddLimitedEventPanel(const MasterLimitedEvent* limitedEvent);
    // The event portal; its finish callback tells whether the player gave up.
    engine::GameObject* AddLimitedEventPortalPanel(const MasterLimitedEvent* limitedEvent,
                                                   std::function<void(bool)> finishDelegate);
    void AddLimitedEventDungeonPartyPanel();
    void AddLimitedEventDungeonStageClearPanel(bool withNPC, AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddFriendListPanel(HumanData* humanData, AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddCharacterSlotListPanel(std::function<void()> swapPlayerDelegate);
    // The profile of a stored character (slotNo 0: the current player's record).
    engine::GameObject* AddCharacterSlotProfilePanel(CharacterSlotProfileModes mode, std::shared_ptr<SlotPC> slotPC,
                                                     int32_t slotNo, std::optional<std::string> message,
                                                     std::function<void(int32_t)> decisionDelegate,
                                                     AbstractPanel::CloseDelegate closeDelegate);
    // The dressing list of a stored character; useDelegate gets the confirmed item once.
    engine::GameObject* AddCharacterSlotCostumeChangePanel(CharacterSlotCostumeChangeModes mode,
                                                           std::shared_ptr<SlotPC> slotPC, const ItemData& defaultItem,
                                                           std::function<void(const ItemData&)> useDelegate,
                                                           AbstractPanel::CloseDelegate closeDelegate);
    // The weapon list of the citizen wearing a stored character; decisionDelegate gets the weapon id once.
    engine::GameObject* AddCharacterSlotWeaponChangeListPanel(std::shared_ptr<SlotPC> slotPC, int32_t slotNo,
                                                              const WeaponData& equipWeapon,
                                                              std::function<void(uint32_t)> decisionDelegate,
                                                              AbstractPanel::CloseDelegate closeDelegate);

    // ---- Looks and personality ----
    // The hair change of target paid by user; slotNo not 0 edits that stored character instead.
    virtual engine::GameObject* AddHairChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                   AbstractPanel::CloseDelegate closeDelegate) override;
    // The picnic list for the picnic item in hand; usedDelegate hears of its use.
    engine::GameObject* AddPicnicListPanel(const ItemData& item, ItemUseDelegate usedDelegate);
    // The picnic's party confirmation over its choice screen; closeDelegate runs when the party leaves.
    engine::GameObject* AddPicnicConfirmPanel(const ItemData& item, PicnicListPanel* picnicList,
                                              AbstractPanel::CloseDelegate closeDelegate);
    // The face change of target paid by user; slotNo not 0 edits that stored character instead.
    virtual engine::GameObject* AddFaceChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                   AbstractPanel::CloseDelegate closeDelegate) override;
    // The personality change of hd (or of the stored character slotNo) paid with item.
    virtual engine::GameObject* AddPersonalityChangePanel(const MasterItem* item, HumanData* hd, int32_t slotNo,
                                                          AbstractPanel::CloseDelegate closeDelegate) override;
    // The wedding day's choice of the couple's family name.
    engine::GameObject* AddMarriageFamilyNameSelectPanel(
        HumanData* male, HumanData* female, std::function<void(const std::optional<std::string>&)> finishDelegate);

    // ---- Battle screens ----
    // The battle screen playing the battle's turns; null when it cannot open.
    engine::GameObject* AddBattlePanel(const std::shared_ptr<BattleData>& battleData);
    // The preparation before a match (or a dungeon), closing through closeDelegate; null when it
    // cannot open.
    engine::GameObject* AddMatchPreparePanel(bool dungeonMode, AbstractPanel::CloseDelegate closeDelegate);
    // A floating number over the target anchor ("DamageCell": no goal; "AllyDamageCell": flies to
    // the goal), a widget outside the panel stack hung under parent, or the root without one. Null
    // without a target or when the widget cannot be made.
    engine::GameObject* AddDamageCell(engine::Transform* target, int32_t value, engine::GameObject* parent,
                                      float correctY, std::optional<AtlasImage> backGround,
                                      std::optional<AtlasImage> missImage, float delay,
                                      std::optional<AtlasImage> effectImage);
    engine::GameObject* AddAllyDamageCell(engine::Transform* target, int32_t value, engine::GameObject* parent,
                                          float correctY, engine::Transform* goal,
                                          std::optional<AtlasImage> backGround,
                                          std::optional<AtlasImage> missImage, float delay,
                                          std::optional<AtlasImage> effectImage);

    // ---- System screens ----
    engine::GameObject* AddWebPanel(std::string url, AbstractPanel::CloseDelegate closeDelegate);
    // The page of that kind; nothing when the kind has no address.
    engine::GameObject* AddWebPanel(URLType urlType, AbstractPanel::CloseDelegate closeDelegate) override;
    engine::GameObject* AddTermsOfServicePanel(std::function<void()> decisionDelegate);
    engine::GameObject* AddNoticeDetailsPanel(const std::string& title, const std::string& message,
                                              AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddAccountInputPanel();
    // "AccountSettingPanel" for a guest account, else "PasswordSettingPanel".
    engine::GameObject* AddAccountSettingPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddPasswordInputPanel(IPasswordInputResult* passwordInput);
    // The announcement of a completed achievement.
    engine::GameObject* AddAchievementGetPanel(AchievementData::Kind kind, AbstractPanel::CloseDelegate closeDelegate);
    // The player's medals by tab ("AchievementListPanel").
    engine::GameObject* AddAchievementListPanel();
    // The player's alliance list ("AlliancePanel"); no screen opens it.
    engine::GameObject* AddAlliancePanel();
    // The angel's message window ("AngelPanel"); a tap calls screenButtonDelegate.
    // The overlay of a scripted event ("EventPanel").
    engine::GameObject* AddEventPanel();
    engine::GameObject* AddAngelPanel(std::string message, std::function<void()> screenButtonDelegate,
                                      bool isCloseScreenButtonClick) override;

    // ---- Gift box, map and warp screens ----
    engine::GameObject* AddMailPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddMailDetailsPanel(MailPanel* parentpanel, AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddMailInputPanel(MailPanel* parentpanel, std::optional<std::string> sender);
    engine::GameObject* AddWarpMoveListPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddMapPanel();

    // ---- Menus built from menu data (MenuPanel.cpp) ----

#define KINGDOM_ABSTRACT_ROOT_MENU_KIND(X)                                                                          \
    X(Shop, 0) X(Equipment, 1) X(Board, 2) X(Knights, 3) X(Strikers, 4) X(Gunners, 5) X(Farmers, 6) X(School, 7)   \
    X(Gossip, 8) X(Character, 9)
    KINGDOM_ENUM_IN_CLASS(MenuKind, int32_t, KINGDOM_ABSTRACT_ROOT_MENU_KIND)
#undef KINGDOM_ABSTRACT_ROOT_MENU_KIND
    // Each menu is "MenuPanel" renamed "MenuPanel(<kind>)"; null when the template cannot be made.
    engine::GameObject* AddShopMenuPanel();
    engine::GameObject* AddEquipmentMenuPanel();
    engine::GameObject* AddBoardMenuPanel();
    engine::GameObject* AddKnightsMenuPanel();
    engine::GameObject* AddStrikersMenuPanel();
    engine::GameObject* AddGunnersMenuPanel();
    engine::GameObject* AddFarmersMenuPanel();
    engine::GameObject* AddSchoolMenuPanel();
    engine::GameObject* AddGossipMenuPanel();
    engine::GameObject* AddCharacterMenuPanel();
    // The menu's entries as they stand now; the callbacks open through this root.
    std::vector<MenuData> MenuEntries(MenuKind kind);
    engine::GameObject* AddInfoMenuPanel();
    engine::GameObject* AddNicknameSettingPanel();
    // "ConfigPanel" from the field HUD, "DungeonConfigPanel" (no title, no callback), "BattleConfigPanel" (no title).
    engine::GameObject* AddConfigPanel(std::optional<std::string> title, AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddDungeonConfigPanel();
    ConfigPanel* AddBattleConfigPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* AddCalendarPanel();

    // ---- Root dialog flows (AbstractRootDialogs.cpp) ----

    // The knights' selection desk: the alert, or null without the knights' record.
    engine::GameObject* AddKnightReceiptPanel();
    // The gunners' candidacy desk: an alert or the applicants' ranking; always null.
    engine::GameObject* AddGunnerReceiptPanel();
    void knightEntryButtonClick();
    void gunnerEntryButtonClick();
    void gunnerRankingButtonClick();
    void showGunnerRanking();
    void receiptCloseButtonClick();
    // Why the citizen may not resign, or the request (or its withdrawal) asked and done.
    engine::GameObject* AddResignationPanel(HumanData* humanData);
    // Puts the player's held item down, asking first for a free bag item or one worth amber points;
    // putDone runs once the put-down has started (at once, or on the question's Yes; never on No).
    void PutHandItemPlayer(HandItemDrawer* drawer, std::function<void()> putDone = {});
    // A held bag item (category None) asks first when it is free or worth at least 1 amber point.
    static bool IsAskHandItemPut(const ItemData& item);
    void okHandItemPut();
    void cancelHandItemPut();
    // The arena's preparation, or outside its event period an alert whose OK runs closeDelegate once.
    using UseTicketDelegate = std::function<void(int32_t, int32_t, int32_t, int32_t)>;
    engine::GameObject* AddPvpPreparePanel(std::shared_ptr<UserArenaData> arenaData, UseTicketDelegate useTicketDelegate,
                                           AbstractPanel::CloseDelegate closeDelegate);
    void outOfLimitPvP();
    // The day's talk as one report, or the NoTopic alert when there is none.
    engine::GameObject* AddBackLogPanel(const std::string& title, const engine::Color& titleColor,
                                        const std::string& info1, const std::string& info2);
    // The day's talk joined: each message followed by two line feeds.
    static std::string JoinBackLog(const std::vector<std::string>& messages);
    void OpenOfflineActionList(bool isForceEndOfflineAction);
    void loginBonusPanelClosed(std::shared_ptr<LoginbonusData> loginbonusData);
    // Finishes the running caravan for its gems, paid once the final answer brings the caravan's
    // row; false, and nothing more, when the wallet cannot pay them.
    bool forceEndDelegate(std::shared_ptr<LoginbonusData> data);
    bool HasExpressCaravan() const { return expressCaravan.has_value(); }
    void cleanLoginBonusData();
    const std::shared_ptr<LoginbonusData>& KeptLoginBonusData() const { return loginBonusData; }
    bool HasOutOfPvPClose() const { return static_cast<bool>(outOfPvPclose); }
    // The login bonus screen, then the finished callback with its answers.
    engine::GameObject* AddLoginBonusPanel(bool isForceEndOfflineAction,
                                           std::function<void(std::shared_ptr<LoginbonusData>)> finishedDelegate);
    // The guides' list.
    engine::GameObject* AddGuideListPanel();
    // The confirmation of a caravan's start; decision runs with the offer once the player decides.
    engine::GameObject* AddOfflineActionConfirmPanel(const OfflineInfo& info,
                                                     std::function<void(const OfflineInfo&)> decisionDelegate);

    // ---- Alerts ----

    // The dialog of that type; null without buttons or when the template cannot be made.
    engine::GameObject* AddAlertPanel(AlertType type, std::string messageText,
                                      std::vector<AlertButton> buttonParams,
                                      std::optional<std::string> titleText, bool kinsoku) override;
    engine::GameObject* AddAlertPanel(AlertType type, std::string messageText, AlertButton buttonParam,
                                      std::optional<std::string> titleText, bool kinsoku) override;
    // Small, no title, no line breaking; the dialog gets the right button first.
    engine::GameObject* AddSmallAlertPanel(std::string messageText, AlertButton leftButtonParam,
                                           AlertButton rightButtonParam);
    engine::GameObject* AddSmallAlertPanel(std::string messageText, AlertButton buttonParam);
    // The template an alert of that type and title uses.
    static std::string AlertTemplatePath(AlertType type, bool hasTitle);

    // ---- Drawing pause ----
    void PausePanelRendering(engine::GameObject* ignore) override;
    void ResumePanelRendering() override;

    // ---- World to screen ----
    engine::Vector3 WorldToRootPosition(const engine::Vector3& worldPosition, const engine::Camera* camera);

    // ---- Loading overlay ----
    void AddNowLoadingPanel(const engine::Color& color, const engine::Vector3& iconPosition);
    void AddNowLoadingPanel();
    void RemoveNowLoadingPanel();
    bool IsNowLoadingPanel() const { return static_cast<bool>(nowLoadingPanel); }
    engine::GameObject* NowLoadingPanelObject() const { return nowLoadingPanel.Get(); }
    bool AutoNowLoading() const { return autoNowLoading; }
    void SetAutoNowLoading(bool value) { autoNowLoading = value; }
    bool NowServerSaving() const { return nowServerSaving; }
    void SetNowServerSaving(bool value) override { nowServerSaving = value; }

    // ---- Effect, mission report and animator panels ----

#define KINGDOM_ABSTRACT_ROOT_SLIDE_IN_PARTICLE_EFFECT_TYPE(X)                                                      \
    X(AreaClear, 0) X(WeaponLevelUp, 1) X(EnchantSmelt, 2) X(SkillLevelUp, 3)
    KINGDOM_ENUM_IN_CLASS(SlideInParticleEffectType, int32_t, KINGDOM_ABSTRACT_ROOT_SLIDE_IN_PARTICLE_EFFECT_TYPE)
#undef KINGDOM_ABSTRACT_ROOT_SLIDE_IN_PARTICLE_EFFECT_TYPE

    // The banner "Effect/<kind>EffectPanel": finished runs at the end of its animation, closed when
    // it closes; it closes by itself with fourceAutoClose. It replaces the effect panel open before.
    engine::GameObject* AddSlideInEffectPanel(SlideInEffectType effectType, std::function<void()> finished,
                                              AbstractPanel::CloseDelegate closed = nullptr, bool fourceAutoClose = false) override;
    engine::GameObject* AddSlideInParticleEffectPanel(SlideInParticleEffectType effectType, std::function<void()> finished,
                                                      AbstractPanel::CloseDelegate closed = nullptr,
                                                      bool fourceAutoClose = false);
    // One gain or loss of coins; not remembered as the effect panel.
    engine::GameObject* AddCoinEffectPanel(bool plus, bool se, bool maskEnable, AbstractPanel::CloseDelegate closed);
    // The quest list over the other panels; closed runs when it closes. Null when it cannot open.
    engine::GameObject* AddMissionListPanel(AbstractPanel::CloseDelegate closed) override;
    // The mission report of a taken quest; null when it cannot open.
    engine::GameObject* AddMissionReportPanel(const QuestCurrent& quest, AbstractPanel::CloseDelegate closed) override;
    // A full-screen animation that calls the callbacks at its stops and closed at its end; the
    // citizens waiting for the institution-change effect are forgotten first.
    engine::GameObject* AddAnimatorPanel(AnimatorType type, AbstractPanel::CloseDelegate closed,
                                         std::vector<AnimatorCallback> callbacks) override;
    // Closes the remembered effect panel and forgets it.
    void CloseEffectPanel() override;

    // ---- Input dialogs and the save gauge ----

    engine::GameObject* AddNumInputPanel(NumInputMode mode, int32_t haveNum, int32_t now, int32_t max,
                                         float magnitude, int32_t totalMax, std::function<int32_t(float)> calcCallback,
                                         std::function<void(int32_t)> finishDelegate);
    engine::GameObject* AddSaveGaugePanel(bool server) override;
    // The local notice after the login bonus.
    engine::GameObject* AddNoticeInfoPanel(std::optional<MasterLocalNotice> notice, AbstractPanel::CloseDelegate closeDelegate);
    // A one-line text input with up to two buttons.
    engine::GameObject* AddCommonInputPanel(const std::string& message, const std::string& defaultValue,
                                            std::function<std::optional<std::pair<std::string, std::string>>(const std::string&)> inputTextCheck,
                                            std::vector<std::pair<std::string, std::function<bool(const std::string&)>>> buttons);
    // A paged report: one message per page.
    engine::GameObject* AddReportPanel(const std::string& header, const std::string& title, const engine::Color& titleColor,
                                       const std::string& info1, const std::string& info2,
                                       std::vector<std::string> message);
    // The framed panel "Common/" + panelName, laid out by the callback.
    engine::GameObject* AddCommonItemInformationPanel(const std::string& panelName,
                                                      const std::function<void(CommonPanel* panel, WidgetLayout::ViewModel* layout)>& callback);

    // ---- Guides ----

    // Queues the guide; opens the front of the queue when a guide may open now, else null.
    engine::GameObject* StackGuidePanel(uint32_t guideId, AbstractPanel::CloseDelegate closeDelegate);
    // Opens a guide at once, outside the queue.
    engine::GameObject* AddGuidePanel(uint32_t guideId, AbstractPanel::CloseDelegate closeDelegate);
    // The close callback of every guide opened from the queue.
    void closeLink();
    // The guide of the first unseen, current server notice of that category.
    engine::GameObject* AddShopGuidePanel(int32_t shopGuideId);
    float StackGuideTimer() const { return stackGuideTimer; }
    // The queue shared by every root (created on first use); empty for tests.
    static size_t StackGuideCount() { return stackGuides ? stackGuides->size() : 0; }
    static void ResetStackGuides() { stackGuides.reset(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void initializeScreen();
    void procNowLoading();
    void recoverStackGuide();

private:
    // The coordinate notes in either mode (CoordinateNotePanel::Mode); only the dress-up takes a decision.
    engine::GameObject* addCoordinateNoteRecordPanel(int32_t mode, HumanData* target, const std::string& modelMotionName,
                                                     uint32_t costumeItemId, std::shared_ptr<AccessoryData> accessoryData,
                                                     AbstractPanel::CloseDelegate closeDelegate,
                                                     std::function<bool(const std::shared_ptr<CoordinateData>&)> decisionCallBack);
    // closeLink of this root, as long as it lives.
    AbstractPanel::CloseDelegate linkDelegate();

    static inline engine::Ref<AbstractRoot> instanceSingleton;
    static inline std::unique_ptr<std::deque<guidePanelArg>> stackGuides;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<AtlasManager> atlasManager;
    bool isInitializeScreen = false;
    std::vector<engine::Ref<engine::UIPanel>> backupEnablePanel;
    float stackGuideTimer = 0;
    bool autoNowLoading = true;
    bool nowServerSaving = false;
    engine::Ref<engine::GameObject> nowLoadingPanel;
    engine::Ref<engine::GameObject> effectPanel; // the open slide-in banner
    engine::GameObject* openMenu(MenuKind kind);
    bool handleDialogMessage(std::string_view name, const std::any& argument);
    engine::GameObject* receiptAlert(AlertType type, SystemText title, SystemText message, bool withEntry,
                                     std::optional<std::pair<SystemText, std::string>> second);
    std::shared_ptr<LoginbonusData> loginBonusData;
    // A caravan brought back early: its price, paid once the final answer brings its row.
    struct ExpressCaravan {
        int32_t price = 0;
        uint32_t rowId = 0;
        int32_t minutes = 0;
    };
    std::optional<ExpressCaravan> expressCaravan;
    AbstractPanel::CloseDelegate outOfPvPclose;
    engine::Ref<HandItemDrawer> handItemDrawer;
    std::function<void()> handItemPutDone;
    engine::GameObject* addOfflineActionListPanel(AbstractPanel::CloseDelegate closeDelegate);
    engine::GameObject* addOfflineActionRemainTimePanel(std::shared_ptr<LoginbonusData> data,
                                                        std::function<void(std::shared_ptr<LoginbonusData>)> forceEnd);
    template <class T, class Kind>
    engine::GameObject* addSlideIn(Kind effectType, std::function<void()> finished, AbstractPanel::CloseDelegate closed,
                                   bool fourceAutoClose);
    engine::Ref<engine::UIRoot> root;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<engine::GameObject>> panels;
};

} // namespace kingdom
