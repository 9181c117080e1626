// RegisterUiComponents: one registration per UI component type, by the type name its scene data uses.
#include "ui/framework/UiComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "server/features/AllianceManager.h"
#include "server/features/AlliancePanel.h"
#include "server/features/TouchAlliancePanel.h"
#include "ui/framework/controls/AtlasManager.h"
#include "ui/framework/controls/AtlasSwitcher.h"
#include "ui/framework/controls/BilingualPositionSwitcher.h"
#include "ui/framework/controls/ButtonDisableAfterClick.h"
#include "ui/framework/controls/CutInSprite.h"
#include "ui/framework/controls/FontSwitcher.h"
#include "ui/framework/controls/GemCountLabel.h"
#include "ui/framework/controls/LongPressButton.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/controls/VirtualJoyStick.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/CharacterCustomizeList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/contests/LeaguePanel.h"
#include "ui/screens/battle_events/contests/MatchPreparePanel.h"
#include "ui/screens/battle_events/contests/PvpPreparePanel.h"
#include "ui/screens/battle_events/contests/PvpResultPanel.h"
#include "ui/screens/battle_events/contests/TournamentPanel.h"
#include "ui/screens/battle_events/events/GunnerRankingPanel.h"
#include "ui/screens/battle_events/events/KingdomRankingPanel.h"
#include "ui/screens/battle_events/events/LimitedEventAutoMoveListPanel.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonStageClearPanel.h"
#include "ui/screens/battle_events/events/LimitedEventInfoDrawer.h"
#include "ui/screens/battle_events/events/LimitedEventPanel.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyMakePanel.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyPanel.h"
#include "ui/screens/battle_events/events/LimitedEventPortalPanel.h"
#include "ui/screens/battle_events/events/LimitedEventRankingListPanel.h"
#include "ui/screens/battle_events/events/LimitedEventRewardList.h"
#include "ui/screens/characters/AnimalInfoDrawer.h"
#include "ui/screens/characters/AnimalModelDrawer.h"
#include "ui/screens/characters/CharacterCustomizeButton.h"
#include "ui/screens/characters/CharacterMarkerIcon.h"
#include "ui/screens/characters/CostumeChangeListCell.h"
#include "ui/screens/characters/CostumeChangePanel.h"
#include "ui/screens/characters/CostumeBackListPanel.h"
#include "ui/screens/characters/CoordinateDressupDraw.h"
#include "ui/screens/characters/CoordinateNoteCell.h"
#include "ui/screens/characters/CoordinateNotePanel.h"
#include "ui/screens/characters/CoordinateRecordDraw.h"
#include "ui/screens/characters/CostumeChangeWarningPanel.h"
#include "ui/screens/characters/EnchantChangeListCell.h"
#include "ui/screens/characters/EnchantChangeListPanel.h"
#include "ui/screens/characters/EnchantEquipCell.h"
#include "ui/screens/characters/EnchantRemoveConfirmPanel.h"
#include "ui/screens/characters/CharacterCreatePanel.h"
#include "ui/screens/characters/FaceChangePanel.h"
#include "ui/screens/life_town/HairChangePanel.h"
#include "ui/screens/life_town/GibbleListCell.h"
#include "ui/screens/life_town/GibbleListPanel.h"
#include "ui/screens/life_town/GibbleProfilePanel.h"
#include "ui/screens/life_town/PicnicCell.h"
#include "ui/screens/life_town/PicnicConfirmPanel.h"
#include "ui/screens/life_town/PicnicListPanel.h"
#include "ui/screens/characters/HairAndFaceChange.h"
#include "ui/screens/characters/HairAndFaceChangeConfirm.h"
#include "ui/screens/characters/HairAndFaceChangeItemCell.h"
#include "ui/screens/characters/MarriageFamilyNameSelectPanel.h"
#include "ui/screens/characters/PersonalityChangePanel.h"
#include "ui/screens/characters/CharacterCreateRoot.h"
#include "ui/screens/characters/FamilyTreeButton.h"
#include "ui/screens/characters/FamilyTreePanel.h"
#include "ui/screens/characters/FamilyTreeProfilePanel.h"
#include "ui/screens/characters/FriendListPanel.h"
#include "ui/screens/characters/CharacterSlotInfoDrawer.h"
#include "ui/screens/characters/CharacterSlotListPanel.h"
#include "ui/screens/characters/CharacterSlotCostumeChangePanel.h"
#include "ui/screens/characters/CharacterSlotProfilePanel.h"
#include "ui/screens/characters/CharacterSlotWeaponChangeListPanel.h"
#include "ui/screens/characters/HistoryListPanel.h"
#include "ui/screens/characters/HistoryLogPanel.h"
#include "ui/screens/characters/PlayerLogPanel.h"
#include "ui/screens/characters/TheEndPanel.h"
#include "ui/screens/characters/HumanListPanel.h"
#include "ui/screens/characters/RegisterPanel.h"
#include "ui/screens/characters/VoteListPanel.h"
#include "ui/screens/characters/HumanModelDrawer.h"
#include "ui/screens/characters/ProfileInfoDrawer.h"
#include "ui/screens/characters/ProfilePanel.h"
#include "ui/screens/characters/WidgetViewport.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/common/ArticleListCell.h"
#include "battle/BattleEnemyAnalyze.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"
#include "ui/screens/battle_events/battle/BattleSkillButtons.h"
#include "ui/screens/battle_events/battle/BattleStatusDrawer.h"
#include "ui/screens/battle_events/battle/DamageCell.h"
#include "ui/screens/battle_events/dungeon/DungeonAutoMoveListCellView.h"
#include "ui/screens/battle_events/dungeon/DungeonAutoMoveListViewModel.h"
#include "ui/screens/battle_events/dungeon/DungeonBoostDrawer.h"
#include "ui/screens/battle_events/dungeon/DungeonMainPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultExpPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultPointPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultRewardPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonStageClearPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyConfirmPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyImuSelect.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyJoinPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyMakePanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonStatusDrawer.h"
#include "ui/screens/items_shops/common/ArticleListPanel.h"
#include "ui/screens/items_shops/common/InteriorModelDrawer.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/common/WeaponModelDrawer.h"
#include "ui/screens/items_shops/items/AmuletChangePanel.h"
#include "ui/screens/items_shops/items/EquipItemInfoDrawer.h"
#include "ui/screens/items_shops/items/EquipItemSelectListCell.h"
#include "ui/screens/items_shops/items/EquipItemSelectListPanel.h"
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"
#include "ui/screens/items_shops/items/ItemFusionConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemFusionInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemFusionList.h"
#include "ui/screens/items_shops/items/ItemFusionListCell.h"
#include "ui/screens/items_shops/items/ItemFusionListPanel.h"
#include "ui/screens/items_shops/items/BagCostumeList.h"
#include "ui/screens/items_shops/items/BagCostumeListCell.h"
#include "ui/screens/items_shops/items/EquipItemListPanel.h"
#include "ui/screens/items_shops/items/HandItemDrawer.h"
#include "ui/screens/items_shops/items/ItemBagListCell.h"
#include "ui/screens/items_shops/items/ItemBagPanel.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"
#include "ui/screens/items_shops/items/ItemPageListPanel.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/items_shops/items/ItemSelectListCell.h"
#include "ui/screens/items_shops/items/ItemSelectListObject.h"
#include "ui/screens/items_shops/items/ItemSelectListPanel.h"
#include "ui/screens/items_shops/items/ItemDeliveryConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemDeliveryListPanel.h"
#include "ui/screens/items_shops/items/ItemGetPanel.h"
#include "ui/screens/items_shops/items/ItemToAmberListPanel.h"
#include "ui/screens/items_shops/items/DungeonBoostItemListPanel.h"
#include "ui/screens/items_shops/items/DungeonBoostItemListCell.h"
#include "ui/screens/items_shops/items/CostumeListPanel.h"
#include "ui/screens/items_shops/items/OutsideBagItemListCell.h"
#include "ui/screens/items_shops/items/OutsideBagItemListPanel.h"
#include "ui/screens/items_shops/missions/AchievementGetPanel.h"
#include "ui/screens/items_shops/missions/AchievementInfoDrawer.h"
#include "ui/screens/items_shops/missions/AchievementListCell.h"
#include "ui/screens/items_shops/missions/AchievementListPanel.h"
#include "ui/screens/items_shops/missions/MissionDetailsPanel.h"
#include "ui/screens/items_shops/missions/MissionListCell.h"
#include "ui/screens/items_shops/missions/MissionListPanel.h"
#include "ui/screens/items_shops/missions/MissionReportPanel.h"
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"
#include "ui/screens/items_shops/missions/OfflineList.h"
#include "ui/screens/items_shops/missions/ShopMissionList.h"
#include "ui/screens/items_shops/missions/QuestInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "ui/screens/items_shops/shops/DropItemBuyPanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/items_shops/shops/ShopArticleInfoDrawer.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyPreviewConfirmPanel.h"
#include "ui/screens/items_shops/shops/ChargesShopListCell.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyListCell.h"
#include "ui/screens/items_shops/shops/ShopBuyListPanel.h"
#include "ui/screens/items_shops/shops/ShopPanel.h"
#include "ui/screens/items_shops/shops/ShopSaleConfirmPanel.h"
#include "ui/screens/items_shops/shops/ShopSaleListPanel.h"
#include "ui/screens/items_shops/shops/TradeShopListCell.h"
#include "ui/screens/items_shops/shops/TradeShopListPanel.h"
#include "ui/screens/items_shops/skills/SkillChangeListPanel.h"
#include "ui/screens/items_shops/skills/SkillChangePanel.h"
#include "ui/screens/items_shops/skills/SkillTrainingConfirmPanel.h"
#include "ui/screens/items_shops/skills/SkillTrainingPanel.h"
#include "ui/screens/items_shops/weapons/WeaponChangeListPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionBaseSelectPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionConfirmPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionItemSelectCell.h"
#include "ui/screens/items_shops/weapons/WeaponFusionItemSelectPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionPanel.h"
#include "ui/screens/items_shops/weapons/WeaponFusionSelectedItemPanel.h"
#include "ui/screens/items_shops/weapons/WeaponListPanel.h"
#include "ui/screens/items_shops/weapons/WeaponRecycleListPanel.h"
#include "ui/screens/life_town/AngelPanel.h"
#include "ui/screens/life_town/DeliveryResultPanel.h"
#include "ui/screens/life_town/DoorPlatePanel.h"
#include "ui/screens/life_town/FishingActionPanel.h"
#include "ui/screens/life_town/FishingRankingListPanel.h"
#include "ui/screens/life_town/FigureListPanel.h"
#include "ui/screens/life_town/HouseListPanel.h"
#include "ui/screens/life_town/GardenListPanel.h"
#include "ui/screens/life_town/FarmPlateListPanel.h"
#include "ui/screens/life_town/IncubatorPanel.h"
#include "ui/screens/life_town/HouseMemberListPanel.h"
#include "ui/screens/life_town/HouseSelectListPanel.h"
#include "ui/screens/life_town/MigrantCharacterInfoDrawer.h"
#include "ui/screens/life_town/MigrantCharacterListPanel.h"
#include "ui/screens/life_town/MigrantCharacterProfilePanel.h"
#include "ui/screens/life_town/MigrantPasswordInputPanel.h"
#include "ui/screens/life_town/MigrantPasswordIssueConfirmPanel.h"
#include "ui/screens/life_town/MigrantPasswordIssueListPanel.h"
#include "ui/screens/life_town/InteriorModeButton.h"
#include "ui/screens/life_town/InteriorRemoveListPanel.h"
#include "ui/screens/life_town/LoginBonusOfflineActionPanel.h"
#include "ui/screens/life_town/LoginBonusPanel.h"
#include "ui/screens/life_town/LoginBonusStampCell.h"
#include "ui/screens/life_town/LoginBonusStampPanel.h"
#include "ui/screens/life_town/OfflineActionConfirmPanel.h"
#include "ui/screens/life_town/OfflineActionInfoDrawer.h"
#include "ui/screens/life_town/OfflineActionRemainTimePanel.h"
#include "ui/screens/life_town/OfflineActionTimeDrawer.h"
#include "ui/screens/life_town/PremiumInfoDrawer.h"
#include "ui/screens/life_town/WeddingReservationPanel.h"
#include "ui/screens/title_hud/EventPanel.h"
#include "ui/screens/title_hud/AreaMainPanel.h"
#include "ui/screens/title_hud/FadePanel.h"
#include "ui/screens/title_hud/MicroAlertPanel.h"
#include "ui/screens/title_hud/AreaMainPanelCutInAnimation.h"
#include "ui/screens/title_hud/AreaMoneyButton.h"
#include "ui/screens/title_hud/AreaSkipButton.h"
#include "ui/screens/title_hud/SkipCountDrawer.h"
#include "ui/screens/title_hud/TelopDrawer.h"
#include "ui/screens/title_hud/TimeLimitButton.h"
#include "ui/screens/title_hud/AreaFomosButton.h"
#include "ui/screens/title_hud/TabViewModel.h"
#include "ui/screens/title_hud/PageIconContoroller.h"
#include "ui/screens/title_hud/TextLineCell.h"
#include "ui/screens/title_hud/Text3LineNodeList.h"
#include "ui/screens/title_hud/MemberList.h"
#include "ui/screens/title_hud/FixedAspect.h"
#include "ui/screens/title_hud/GamePause.h"
#include "ui/screens/title_hud/IconTextureLoad.h"
#include "ui/screens/title_hud/InitializedUICamera.h"
#include "ui/screens/title_hud/DebugComment.h"
#include "ui/screens/title_hud/DebugQuality.h"
#include "ui/screens/title_hud/DebugPanel.h"
#include "ui/screens/title_hud/DebugDropItemPanel.h"
#include "ui/screens/title_hud/TabObject.h"
#include "ui/screens/title_hud/ParamDrawer.h"
#include "ui/screens/title_hud/SimpleProfileDrawer.h"
#include "ui/screens/title_hud/BoostBar.h"
#include "ui/screens/title_hud/ServerSavePendingMark.h"
#include "ui/screens/title_hud/DateTimeDrawer.h"
#include "ui/screens/title_hud/FooterButton.h"
#include "ui/screens/title_hud/MainButton.h"
#include "ui/screens/title_hud/SaveOrLogoutButton.h"
#include "ui/screens/title_hud/UrlButton.h"
#include "ui/screens/items_shops/items/BookChapterListCell.h"
#include "ui/screens/items_shops/items/BookChapterListPanel.h"
#include "ui/screens/items_shops/items/BookDetailsPanel.h"
#include "ui/screens/items_shops/items/BookListCell.h"
#include "ui/screens/items_shops/items/BookListPanel.h"
#include "ui/screens/items_shops/items/ItemBgmSelectListPanel.h"
#include "ui/screens/items_shops/items/ItemDictionaryPanel.h"
#include "ui/screens/life_town/GachaBannerDrawer.h"
#include "ui/screens/life_town/GachaEffectPanel.h"
#include "ui/screens/life_town/GachaList.h"
#include "ui/screens/life_town/GuideListCell.h"
#include "ui/screens/life_town/GuideListPanel.h"
#include "ui/screens/life_town/GuidePanel.h"
#include "ui/screens/life_town/GuideView.h"
#include "ui/screens/life_town/TalkButtonChoice.h"
#include "ui/screens/life_town/TalkListCell.h"
#include "ui/screens/life_town/TalkPanel.h"
#include "ui/screens/characters/FriendMarkWindow.h"
#include "ui/screens/title_hud/AccountInputPanel.h"
#include "ui/screens/title_hud/AccountSettingPanel.h"
#include "ui/screens/title_hud/MaintenanceRoot.h"
#include "ui/screens/title_hud/NoticeDetailsPanel.h"
#include "ui/screens/title_hud/NameInputPanel.h"
#include "ui/screens/title_hud/NumInputPanel.h"
#include "ui/screens/title_hud/SaveGaugePanel.h"
#include "ui/screens/title_hud/AnimatorPanel.h"
#include "ui/screens/title_hud/CoinEffect.h"
#include "ui/screens/title_hud/CoinEffectPanel.h"
#include "ui/screens/title_hud/CommonInputPanel.h"
#include "ui/screens/title_hud/CommonPanel.h"
#include "ui/screens/title_hud/NoticeInfoPanel.h"
#include "ui/screens/title_hud/AdPanel.h"
#include "ui/screens/title_hud/ReportPanel.h"
#include "ui/screens/title_hud/SlideInEffectPanel.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/screens/title_hud/TermsOfServicePanel.h"
#include "ui/screens/title_hud/TitlePanel.h"
#include "ui/screens/title_hud/TitleRoot.h"
#include "ui/screens/title_hud/WebPanel.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "ui/screens/title_hud/NowLoadingPanel.h"
#include "ui/screens/title_hud/SliderGauge.h"
#include "ui/screens/title_hud/SpriteGauge.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/lists/ScrollSkipButton.h"
#include "ui/screens/title_hud/MailBoxReader.h"
#include "ui/screens/title_hud/MailDetailsPanel.h"
#include "ui/screens/title_hud/MailInputPanel.h"
#include "ui/screens/title_hud/MailListCell.h"
#include "ui/screens/title_hud/MailPanel.h"
#include "ui/screens/title_hud/AutoMoveCellView.h"
#include "ui/screens/title_hud/AutoMoveMapViewModel.h"
#include "ui/screens/title_hud/AutoMovePanel.h"
#include "ui/screens/title_hud/MapPanel.h"
#include "ui/screens/title_hud/WarpMoveListCell.h"
#include "ui/screens/title_hud/WarpMoveListPanel.h"
#include "ui/screens/title_hud/CalendarListCell.h"
#include "ui/screens/title_hud/CalendarListPanel.h"
#include "ui/screens/title_hud/CalendarPanel.h"
#include "ui/screens/title_hud/ConfigPanel.h"
#include "ui/screens/title_hud/ConfigSettingsToggle.h"
#include "ui/screens/title_hud/InfoMenuPanel.h"
#include "ui/screens/title_hud/MenuCell.h"
#include "ui/screens/title_hud/MenuPanel.h"
#include "ui/screens/title_hud/NicknameSettingPanel.h"
#include "ui/screens/title_hud/NamePlateCell.h"
#include "ui/screens/title_hud/PlayerNamePlateCell.h"
#include "ui/screens/title_hud/ZoneCell.h"
#include "ui/screens/life_town/GossipHeroPanel.h"
#include "ui/screens/life_town/GossipMemberListPanel.h"
#include "ui/screens/life_town/GroupEventListPanel.h"
#include "ui/screens/life_town/GroupMemberListPanel.h"
#include "ui/screens/life_town/ParliamentaryPanel.h"
#include "ui/screens/life_town/PolicyApprovalOrDisapprovalPanel.h"
#include "ui/screens/life_town/PolicySelectPanel.h"
#include "ui/screens/life_town/SchoolLessonListPanel.h"

namespace kingdom {

// Fills the engine's component registry with the UI component types, pairing each C++ class with a
// string name. The body is a flat run of calls without a branch or an early return, and no call
// uses the result of another. Each string is a literal typed by hand and not derived from the
// class, so renaming a class leaves the registered name as it was, and editing the string changes
// the name a lookup must use. A new component needs its declaration among the includes and a line
// here; a panel's line does not cover its cells.
void RegisterUiComponents()
{
    using engine::ComponentRegistry;
    // The base names are registered like the concrete ones. The roots further down, such as
    // TitleRoot, MaintenanceRoot and DungeonRoot, have lines of their own and are not covered by
    // this one.
    ComponentRegistry::Register<AbstractRoot>("AbstractRoot");
    // No include above is named after AbstractPanel, so its declaration arrives through another
    // header. The same holds for many cells below: an include that seems to serve no line here may
    // still be what lets one compile.
    ComponentRegistry::Register<AbstractPanel>("AbstractPanel");
    ComponentRegistry::Register<AbstractListCell>("AbstractListCell");
    // The compiler checks the class but not the string. If the names of AtlasManager and
    // AtlasSwitcher were exchanged, the code would still build, and each name would stand for the
    // wrong type.
    ComponentRegistry::Register<AtlasManager>("AtlasManager");
    ComponentRegistry::Register<AtlasSwitcher>("AtlasSwitcher");
    ComponentRegistry::Register<FontSwitcher>("FontSwitcher");
    ComponentRegistry::Register<BilingualPositionSwitcher>("BilingualPositionSwitcher");
    ComponentRegistry::Register<ToggleController>("ToggleController");
    ComponentRegistry::Register<LongPressButton>("LongPressButton");
    // The capital S in "JoyStick" is part of the name; "VirtualJoystick" would be a different
    // string.
    ComponentRegistry::Register<VirtualJoyStick>("VirtualJoyStick");
    ComponentRegistry::Register<SystemTextLabel>("SystemTextLabel");
    ComponentRegistry::Register<CutInSprite>("CutInSprite");
    ComponentRegistry::Register<GemCountLabel>("GemCountLabel");
    // The last of the types from the framework's controls folder. The four buttons after it come
    // from the title_hud screens.
    ComponentRegistry::Register<ButtonDisableAfterClick>("ButtonDisableAfterClick");
    ComponentRegistry::Register<FooterButton>("FooterButton");
    ComponentRegistry::Register<MainButton>("MainButton");
    ComponentRegistry::Register<UrlButton>("UrlButton");
    ComponentRegistry::Register<SaveOrLogoutButton>("SaveOrLogoutButton");
    // Separate from MicroAlertPanel, which has its own header and its own line further down.
    ComponentRegistry::Register<AlertPanel>("AlertPanel");
    ComponentRegistry::Register<NowLoadingPanel>("NowLoadingPanel");
    // Four guide types with four headers. GuidePanel and GuideListPanel are distinct names, and
    // the cell's name goes with the second.
    ComponentRegistry::Register<GuidePanel>("GuidePanel");
    ComponentRegistry::Register<GuideView>("GuideView");
    ComponentRegistry::Register<GuideListPanel>("GuideListPanel");
    ComponentRegistry::Register<GuideListCell>("GuideListCell");
    // No include is named after GachaPanel. The three Gacha headers are those of the list, the
    // banner drawer and the effect panel, so check where the class is declared before dropping one
    // of them.
    ComponentRegistry::Register<GachaPanel>("GachaPanel");
    ComponentRegistry::Register<GachaList>("GachaList");
    ComponentRegistry::Register<GachaBannerDrawer>("GachaBannerDrawer");
    ComponentRegistry::Register<GachaEffectPanel>("GachaEffectPanel");
    ComponentRegistry::Register<BookListCell>("BookListCell");
    ComponentRegistry::Register<BookListPanel>("BookListPanel");
    // The chapter list has its own panel and cell, apart from BookListPanel and BookListCell. Here
    // the panel comes before the cell and in the pair above the cell comes first; neither line
    // passes anything to the other.
    ComponentRegistry::Register<BookChapterListPanel>("BookChapterListPanel");
    ComponentRegistry::Register<BookChapterListCell>("BookChapterListCell");
    ComponentRegistry::Register<BookDetailsPanel>("BookDetailsPanel");
    ComponentRegistry::Register<ItemDictionaryPanel>("ItemDictionaryPanel");
    // The class and the string both spell "Dictonary", without the second i that the panel above
    // has. The string must stay as it is for as long as data refers to it, even if the class is
    // renamed.
    ComponentRegistry::Register<ItemDictonaryCell>("ItemDictonaryCell");
    ComponentRegistry::Register<ItemBgmSelectListPanel>("ItemBgmSelectListPanel");
    // Has no include of its own name, while ItemBgmSelectListPanel has one.
    ComponentRegistry::Register<ItemBgmSelectListCell>("ItemBgmSelectListCell");
    ComponentRegistry::Register<TitleRoot>("TitleRoot");
    ComponentRegistry::Register<TitlePanel>("TitlePanel");
    ComponentRegistry::Register<AccountInputPanel>("AccountInputPanel");
    ComponentRegistry::Register<AccountSettingPanel>("AccountSettingPanel");
    // No include is named after this panel. MigrantPasswordInputPanel is another type, with its
    // own header and a line further down.
    ComponentRegistry::Register<PasswordInputPanel>("PasswordInputPanel");
    ComponentRegistry::Register<TermsOfServicePanel>("TermsOfServicePanel");
    ComponentRegistry::Register<NoticeDetailsPanel>("NoticeDetailsPanel");
    ComponentRegistry::Register<WebPanel>("WebPanel");
    ComponentRegistry::Register<MaintenanceRoot>("MaintenanceRoot");
    // Of the four maintenance and version-up types, MaintenanceRoot is the one with an include of
    // its own name. VersionUpRoot and the two panels below are declared through some other header,
    // so treat MaintenanceRoot.h as needed by more than one line.
    ComponentRegistry::Register<VersionUpRoot>("VersionUpRoot");
    ComponentRegistry::Register<MaintenancePanel>("MaintenancePanel");
    ComponentRegistry::Register<VersionUpPanel>("VersionUpPanel");
    ComponentRegistry::Register<AngelPanel>("AngelPanel");
    ComponentRegistry::Register<FishingActionPanel>("FishingActionPanel");
    ComponentRegistry::Register<FishingRankingListPanel>("FishingRankingListPanel");
    // The ranking's cell has no include of its own name; the panel above has one.
    ComponentRegistry::Register<FishingRankingListCell>("FishingRankingListCell");
    ComponentRegistry::Register<DeliveryResultPanel>("DeliveryResultPanel");
    // From here to PremiumInfoDrawer the types come from life_town headers, each with an include
    // of its own name.
    ComponentRegistry::Register<LoginBonusPanel>("LoginBonusPanel");
    ComponentRegistry::Register<LoginBonusStampPanel>("LoginBonusStampPanel");
    ComponentRegistry::Register<LoginBonusStampCell>("LoginBonusStampCell");
    // Begins like the login bonus types and ends like the offline action ones, but it is one class
    // with a name of its own. OfflineActionConfirmPanel below does not stand in for it.
    ComponentRegistry::Register<LoginBonusOfflineActionPanel>("LoginBonusOfflineActionPanel");
    ComponentRegistry::Register<OfflineActionConfirmPanel>("OfflineActionConfirmPanel");
    ComponentRegistry::Register<OfflineActionInfoDrawer>("OfflineActionInfoDrawer");
    ComponentRegistry::Register<OfflineActionRemainTimePanel>("OfflineActionRemainTimePanel");
    ComponentRegistry::Register<OfflineActionTimeDrawer>("OfflineActionTimeDrawer");
    // The drawer comes from life_town, while PremiumPanel comes from the shop screens and is
    // registered much further down.
    ComponentRegistry::Register<PremiumInfoDrawer>("PremiumInfoDrawer");
    // The other two talk types, TalkButtonChoice and TalkListCell, are registered after the
    // interior and figure types, so look there too when changing this group.
    ComponentRegistry::Register<TalkPanel>("TalkPanel");
    ComponentRegistry::Register<DoorPlatePanel>("DoorPlatePanel");
    ComponentRegistry::Register<HouseListPanel>("HouseListPanel");
    // HouseListCell, GardenListCell, FarmPlateListCell and HouseMemberListCell have no includes of
    // their own names, unlike the panels they are listed with.
    ComponentRegistry::Register<HouseListCell>("HouseListCell");
    ComponentRegistry::Register<GardenListPanel>("GardenListPanel");
    ComponentRegistry::Register<GardenListCell>("GardenListCell");
    ComponentRegistry::Register<FarmPlateListPanel>("FarmPlateListPanel");
    ComponentRegistry::Register<FarmPlateListCell>("FarmPlateListCell");
    ComponentRegistry::Register<IncubatorPanel>("IncubatorPanel");
    ComponentRegistry::Register<HouseMemberListPanel>("HouseMemberListPanel");
    ComponentRegistry::Register<HouseMemberListCell>("HouseMemberListCell");
    // Its cell is not on the next line: HouseSelectListCell follows after the migrant types.
    ComponentRegistry::Register<HouseSelectListPanel>("HouseSelectListPanel");
    ComponentRegistry::Register<MigrantCharacterInfoDrawer>("MigrantCharacterInfoDrawer");
    ComponentRegistry::Register<MigrantCharacterListPanel>("MigrantCharacterListPanel");
    // A cell without an include of its own name, like MigrantPasswordIssueListCell below. The
    // drawer and the panels of the migrant group each have one.
    ComponentRegistry::Register<MigrantCharacterListCell>("MigrantCharacterListCell");
    ComponentRegistry::Register<MigrantCharacterProfilePanel>("MigrantCharacterProfilePanel");
    // The issue list, the issue confirmation and the input panel are three types whose names share
    // a long beginning. Compare the whole string when editing one, since an exchange would still
    // compile.
    ComponentRegistry::Register<MigrantPasswordIssueListPanel>("MigrantPasswordIssueListPanel");
    ComponentRegistry::Register<MigrantPasswordIssueListCell>("MigrantPasswordIssueListCell");
    ComponentRegistry::Register<MigrantPasswordIssueConfirmPanel>("MigrantPasswordIssueConfirmPanel");
    ComponentRegistry::Register<MigrantPasswordInputPanel>("MigrantPasswordInputPanel");
    // Goes by name with HouseSelectListPanel above the migrant types. HouseListCell and
    // HouseMemberListCell are other classes.
    ComponentRegistry::Register<HouseSelectListCell>("HouseSelectListCell");
    ComponentRegistry::Register<WeddingReservationPanel>("WeddingReservationPanel");
    // The name has no "List" in it, unlike most cells around it, and no include carries it.
    ComponentRegistry::Register<WeddingReservationCell>("WeddingReservationCell");
    ComponentRegistry::Register<InteriorModeButton>("InteriorModeButton");
    // Neither this button nor InteriorRemoveListButton has an include of its own name.
    // InteriorModeButton.h and InteriorRemoveListPanel.h are the two interior headers among the
    // life_town includes.
    ComponentRegistry::Register<InteriorRemoveAreaButton>("InteriorRemoveAreaButton");
    ComponentRegistry::Register<InteriorRemoveListButton>("InteriorRemoveListButton");
    ComponentRegistry::Register<InteriorRemoveListPanel>("InteriorRemoveListPanel");
    // The cell is "InteriorRemoveCell", although its panel is "InteriorRemoveListPanel"; a name
    // built by exchanging Panel for Cell would not match.
    ComponentRegistry::Register<InteriorRemoveCell>("InteriorRemoveCell");
    ComponentRegistry::Register<FigureListPanel>("FigureListPanel");
    // FigureListPanel has an include of its own name, this cell does not.
    ComponentRegistry::Register<FigureListCell>("FigureListCell");
    // The talk types that are kept apart from TalkPanel above; both have their own headers.
    ComponentRegistry::Register<TalkButtonChoice>("TalkButtonChoice");
    ComponentRegistry::Register<TalkListCell>("TalkListCell");
    ComponentRegistry::Register<FriendMarkWindow>("FriendMarkWindow");
    ComponentRegistry::Register<EventPanel>("EventPanel");
    ComponentRegistry::Register<FadePanel>("FadePanel");
    // Contains "AlertPanel" as its ending, so a text replacement of that name changes this line as
    // well.
    ComponentRegistry::Register<MicroAlertPanel>("MicroAlertPanel");
    ComponentRegistry::Register<AreaMainPanel>("AreaMainPanel");
    // Registered apart from AreaMainPanel, whose full name it begins with. Renaming the panel by
    // text replacement would also alter this string.
    ComponentRegistry::Register<AreaMainPanelCutInAnimation>("AreaMainPanelCutInAnimation");
    ComponentRegistry::Register<AreaMoneyButton>("AreaMoneyButton");
    ComponentRegistry::Register<AreaSkipButton>("AreaSkipButton");
    ComponentRegistry::Register<SkipCountDrawer>("SkipCountDrawer");
    ComponentRegistry::Register<TelopDrawer>("TelopDrawer");
    ComponentRegistry::Register<TimeLimitButton>("TimeLimitButton");
    ComponentRegistry::Register<AreaFomosButton>("AreaFomosButton");
    ComponentRegistry::Register<TabViewModel>("TabViewModel");
    // "Contoroller" is the spelling in the class, the header and the string alike. Correcting the
    // string would register a different name.
    ComponentRegistry::Register<PageIconContoroller>("PageIconContoroller");
    ComponentRegistry::Register<TextLineCell>("TextLineCell");
    // The digit is part of this name, and TextLineCell above is a separate type without it.
    ComponentRegistry::Register<Text3LineNodeList>("Text3LineNodeList");
    ComponentRegistry::Register<MemberList>("MemberList");
    ComponentRegistry::Register<FixedAspect>("FixedAspect");
    ComponentRegistry::Register<GamePause>("GamePause");
    ComponentRegistry::Register<IconTextureLoad>("IconTextureLoad");
    ComponentRegistry::Register<InitializedUICamera>("InitializedUICamera");
    // The four debug types are registered without a build condition, so every build that compiles
    // this function has their names in the registry.
    ComponentRegistry::Register<DebugComment>("DebugComment");
    ComponentRegistry::Register<DebugQuality>("DebugQuality");
    ComponentRegistry::Register<DebugPanel>("DebugPanel");
    ComponentRegistry::Register<DebugDropItemPanel>("DebugDropItemPanel");
    ComponentRegistry::Register<TabObject>("TabObject");
    ComponentRegistry::Register<ParamDrawer>("ParamDrawer");
    // One of several profile types: ProfilePanel, ProfileInfoDrawer and FamilyTreeProfilePanel
    // come from the characters screens and are registered further down.
    ComponentRegistry::Register<SimpleProfileDrawer>("SimpleProfileDrawer");
    ComponentRegistry::Register<BoostBar>("BoostBar");
    ComponentRegistry::Register<ServerSavePendingMark>("ServerSavePendingMark");
    ComponentRegistry::Register<DateTimeDrawer>("DateTimeDrawer");
    // NameInputPanel and NumInputPanel differ by a few letters and have separate headers. The
    // string has to follow the class on its own line, as the compiler would not notice an
    // exchange.
    ComponentRegistry::Register<NameInputPanel>("NameInputPanel");
    ComponentRegistry::Register<NumInputPanel>("NumInputPanel");
    ComponentRegistry::Register<SaveGaugePanel>("SaveGaugePanel");
    ComponentRegistry::Register<AnimatorPanel>("AnimatorPanel");
    // CommonPanel and CommonInputPanel are separate types, with three unrelated names registered
    // between them.
    ComponentRegistry::Register<CommonPanel>("CommonPanel");
    ComponentRegistry::Register<ReportPanel>("ReportPanel");
    ComponentRegistry::Register<NoticeInfoPanel>("NoticeInfoPanel");
    ComponentRegistry::Register<AdPanel>("AdPanel");
    ComponentRegistry::Register<CommonInputPanel>("CommonInputPanel");
    // "CoinEffect" is also the beginning of "CoinEffectPanel". These are two classes with two
    // headers, and each needs its own line.
    ComponentRegistry::Register<CoinEffect>("CoinEffect");
    ComponentRegistry::Register<CoinEffectPanel>("CoinEffectPanel");
    ComponentRegistry::Register<SlideInEffectPanel>("SlideInEffectPanel");
    // No include is named after the particle type; SlideInEffectPanel, one line up, has one.
    ComponentRegistry::Register<SlideInParticleEffectPanel>("SlideInParticleEffectPanel");
    // A type scoped inside WidgetLayout. The C++ "::" becomes a dot in the string, which keeps the
    // outer name and so tells this ViewModel from any other. TabViewModel and AutoMoveMapViewModel
    // are not scoped this way and have no dot.
    ComponentRegistry::Register<WidgetLayout::ViewModel>("WidgetLayout.ViewModel");
    // SpriteGauge, the other gauge, is registered further down, just before the alliance types.
    ComponentRegistry::Register<SliderGauge>("SliderGauge");
    // Its name is general, but its header is in the characters screens, with the model drawers
    // below.
    ComponentRegistry::Register<WidgetViewport>("WidgetViewport");
    ComponentRegistry::Register<AnimalModelDrawer>("AnimalModelDrawer");
    ComponentRegistry::Register<AnimalInfoDrawer>("AnimalInfoDrawer");
    ComponentRegistry::Register<CharacterMarkerIcon>("CharacterMarkerIcon");
    ComponentRegistry::Register<HumanModelDrawer>("HumanModelDrawer");
    // The root and the panel of character creation are separate components, and each is looked up
    // by its own name.
    ComponentRegistry::Register<CharacterCreateRoot>("CharacterCreateRoot");
    ComponentRegistry::Register<CharacterCreatePanel>("CharacterCreatePanel");
    ComponentRegistry::Register<FaceChangePanel>("FaceChangePanel");
    // The header is in life_town, while that of FaceChangePanel is in the characters screens. The
    // HairAndFaceChange types further down are again separate classes.
    ComponentRegistry::Register<HairChangePanel>("HairChangePanel");
    // The gibble and picnic types come from life_town headers, although they are registered among
    // the characters types. Both cells here have includes of their own names.
    ComponentRegistry::Register<GibbleListCell>("GibbleListCell");
    ComponentRegistry::Register<GibbleListPanel>("GibbleListPanel");
    ComponentRegistry::Register<GibbleProfilePanel>("GibbleProfilePanel");
    ComponentRegistry::Register<PicnicCell>("PicnicCell");
    ComponentRegistry::Register<PicnicConfirmPanel>("PicnicConfirmPanel");
    ComponentRegistry::Register<PicnicListPanel>("PicnicListPanel");
    ComponentRegistry::Register<PersonalityChangePanel>("PersonalityChangePanel");
    ComponentRegistry::Register<CostumeChangeWarningPanel>("CostumeChangeWarningPanel");
    ComponentRegistry::Register<CostumeBackListPanel>("CostumeBackListPanel");
    // "CostumeBackCell" leaves out the "List" that its panel's name has, and no include is named
    // after it.
    ComponentRegistry::Register<CostumeBackCell>("CostumeBackCell");
    ComponentRegistry::Register<CoordinateNotePanel>("CoordinateNotePanel");
    // This type and CoordinateDressupDraw end in "Draw", where other types here end in "Drawer".
    // The short ending is part of both registered names.
    ComponentRegistry::Register<CoordinateRecordDraw>("CoordinateRecordDraw");
    ComponentRegistry::Register<CoordinateDressupDraw>("CoordinateDressupDraw");
    ComponentRegistry::Register<CoordinateNoteCell>("CoordinateNoteCell");
    // The costume panel and cell of the character slots are different classes, whose longer names
    // end with these two.
    ComponentRegistry::Register<CostumeChangePanel>("CostumeChangePanel");
    ComponentRegistry::Register<CostumeChangeListCell>("CostumeChangeListCell");
    ComponentRegistry::Register<EnchantChangeListPanel>("EnchantChangeListPanel");
    // Two enchant cells are registered, this one and EnchantEquipCell, and each has its own
    // header.
    ComponentRegistry::Register<EnchantChangeListCell>("EnchantChangeListCell");
    ComponentRegistry::Register<EnchantEquipCell>("EnchantEquipCell");
    ComponentRegistry::Register<EnchantRemoveConfirmPanel>("EnchantRemoveConfirmPanel");
    // The main type of this group has no "Panel" at its end, and neither has
    // HairAndFaceChangeConfirm. A name such as "HairAndFaceChangePanel" is not registered here.
    ComponentRegistry::Register<HairAndFaceChange>("HairAndFaceChange");
    ComponentRegistry::Register<HairAndFaceChangeConfirm>("HairAndFaceChangeConfirm");
    ComponentRegistry::Register<HairAndFaceChangeItemCell>("HairAndFaceChangeItemCell");
    ComponentRegistry::Register<MarriageFamilyNameSelectPanel>("MarriageFamilyNameSelectPanel");
    // Seven list types scoped in UI::CharacterCustomize. They are registered under the bare class
    // name, without the scope, unlike "WidgetLayout.ViewModel" above. A class with the same short
    // name in another scope would therefore need a different string to be told apart. No include
    // carries any of the seven names; the nearest is CharacterCustomizeList.h.
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeSkinColorList>("ChangeSkinColorList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeEyebrowList>("ChangeEyebrowList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeEyesList>("ChangeEyesList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeMouthList>("ChangeMouthList");
    // The hair lists are two types, one for the style and one for the color, so each needs its own
    // line.
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeHairStyleList>("ChangeHairStyleList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeHairColorList>("ChangeHairColorList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeBeardList>("ChangeBeardList");
    ComponentRegistry::Register<ProfilePanel>("ProfilePanel");
    ComponentRegistry::Register<ProfileInfoDrawer>("ProfileInfoDrawer");
    // Named like the scope of the seven lists but not a member of it, so it is written here
    // without a qualifier and has its own header.
    ComponentRegistry::Register<CharacterCustomizeButton>("CharacterCustomizeButton");
    ComponentRegistry::Register<FamilyTreePanel>("FamilyTreePanel");
    ComponentRegistry::Register<FamilyTreeButton>("FamilyTreeButton");
    ComponentRegistry::Register<FamilyTreeProfilePanel>("FamilyTreeProfilePanel");
    ComponentRegistry::Register<FriendListPanel>("FriendListPanel");
    // Without an include of its own name. FriendListPanel has one.
    ComponentRegistry::Register<FriendListCell>("FriendListCell");
    ComponentRegistry::Register<CharacterSlotInfoDrawer>("CharacterSlotInfoDrawer");
    ComponentRegistry::Register<CharacterSlotListPanel>("CharacterSlotListPanel");
    // Two cells of the character slot group, this one and CharacterSlotCostumeChangeListCell, have
    // no includes of their own names. The group's drawer and panels do.
    ComponentRegistry::Register<CharacterSlotListCell>("CharacterSlotListCell");
    ComponentRegistry::Register<CharacterSlotProfilePanel>("CharacterSlotProfilePanel");
    ComponentRegistry::Register<CharacterSlotCostumeChangePanel>("CharacterSlotCostumeChangePanel");
    ComponentRegistry::Register<CharacterSlotCostumeChangeListCell>("CharacterSlotCostumeChangeListCell");
    // No cell with the matching name is registered; the costume panel above, in contrast, has its
    // cell on the line after it.
    ComponentRegistry::Register<CharacterSlotWeaponChangeListPanel>("CharacterSlotWeaponChangeListPanel");
    ComponentRegistry::Register<HistoryListPanel>("HistoryListPanel");
    // HistoryListPanel has a cell, HistoryLogPanel does not have one registered. This cell has no
    // include of its own name.
    ComponentRegistry::Register<HistoryListCell>("HistoryListCell");
    ComponentRegistry::Register<HistoryLogPanel>("HistoryLogPanel");
    ComponentRegistry::Register<PlayerLogPanel>("PlayerLogPanel");
    // A second panel beside PlayerLogPanel, with "List" in its name and no include that carries
    // it.
    ComponentRegistry::Register<PlayerLogListPanel>("PlayerLogListPanel");
    ComponentRegistry::Register<TheEndPanel>("TheEndPanel");
    ComponentRegistry::Register<HumanListPanel>("HumanListPanel");
    // HumanListCell and, two lines on, VoteListCell are registered with their panels but have no
    // includes of their own names.
    ComponentRegistry::Register<HumanListCell>("HumanListCell");
    ComponentRegistry::Register<VoteListPanel>("VoteListPanel");
    ComponentRegistry::Register<VoteListCell>("VoteListCell");
    // In this name and the next two, "Register" belongs to UI classes and has nothing to do with
    // the registry call. Search for "ComponentRegistry::Register" to find the registrations
    // themselves.
    ComponentRegistry::Register<RegisterPanel>("RegisterPanel");
    // RegisterListPanel and RegisterListCell both lack an include of their own name;
    // RegisterPanel.h is the one header of this group.
    ComponentRegistry::Register<RegisterListPanel>("RegisterListPanel");
    ComponentRegistry::Register<RegisterListCell>("RegisterListCell");
    ComponentRegistry::Register<SpriteGauge>("SpriteGauge");
    // The three alliance types come from server/features and not from the ui folders, but they
    // enter the same registry in the same way.
    ComponentRegistry::Register<AllianceManager>("AllianceManager");
    ComponentRegistry::Register<AlliancePanel>("AlliancePanel");
    ComponentRegistry::Register<TouchAlliancePanel>("TouchAlliancePanel");
    // These three come from the framework's lists folder, as do AbstractListCell, WidgetLayout and
    // the customize lists registered above.
    ComponentRegistry::Register<LightweightGrid>("LightweightGrid");
    ComponentRegistry::Register<ScrollObject>("ScrollObject");
    ComponentRegistry::Register<ScrollSkipButton>("ScrollSkipButton");
    // "MailBox" is written with a capital B in this name, while the four mail types below use
    // plain "Mail".
    ComponentRegistry::Register<MailBoxReader>("MailBoxReader");
    ComponentRegistry::Register<MailPanel>("MailPanel");
    ComponentRegistry::Register<MailListCell>("MailListCell");
    ComponentRegistry::Register<MailDetailsPanel>("MailDetailsPanel");
    ComponentRegistry::Register<MailInputPanel>("MailInputPanel");
    ComponentRegistry::Register<AutoMovePanel>("AutoMovePanel");
    // The map's view model and the cell view are top-level classes. The dungeon has counterparts
    // with "DungeonAutoMoveList" names, registered further down.
    ComponentRegistry::Register<AutoMoveMapViewModel>("AutoMoveMapViewModel");
    ComponentRegistry::Register<AutoMoveCellView>("AutoMoveCellView");
    ComponentRegistry::Register<WarpMoveListPanel>("WarpMoveListPanel");
    ComponentRegistry::Register<WarpMoveListCell>("WarpMoveListCell");
    ComponentRegistry::Register<MapPanel>("MapPanel");
    // "MenuPanel" is also the ending of "InfoMenuPanel" two lines below, which is a separate type.
    ComponentRegistry::Register<MenuPanel>("MenuPanel");
    ComponentRegistry::Register<MenuCell>("MenuCell");
    ComponentRegistry::Register<InfoMenuPanel>("InfoMenuPanel");
    ComponentRegistry::Register<ConfigPanel>("ConfigPanel");
    ComponentRegistry::Register<ConfigSettingsToggle>("ConfigSettingsToggle");
    ComponentRegistry::Register<NicknameSettingPanel>("NicknameSettingPanel");
    ComponentRegistry::Register<CalendarPanel>("CalendarPanel");
    ComponentRegistry::Register<CalendarListPanel>("CalendarListPanel");
    ComponentRegistry::Register<CalendarListCell>("CalendarListCell");
    // The calendar has two cells. CalendarListCell has its own header, this one has no include of
    // its name.
    ComponentRegistry::Register<CalendarScheduleListCell>("CalendarScheduleListCell");
    // PlayerNamePlateCell below ends with this whole name, so a text replacement here would touch
    // both lines.
    ComponentRegistry::Register<NamePlateCell>("NamePlateCell");
    ComponentRegistry::Register<PlayerNamePlateCell>("PlayerNamePlateCell");
    ComponentRegistry::Register<ZoneCell>("ZoneCell");
    ComponentRegistry::Register<ItemInfoDrawer>("ItemInfoDrawer");
    // UserDictInfoDrawer, EquipSkillInfoDrawer and EquipWeaponInfoDrawer have no includes of their
    // own names. The plain item, skill and weapon drawers beside them do, from the common folder
    // of items_shops.
    ComponentRegistry::Register<UserDictInfoDrawer>("UserDictInfoDrawer");
    ComponentRegistry::Register<SkillInfoDrawer>("SkillInfoDrawer");
    ComponentRegistry::Register<EquipSkillInfoDrawer>("EquipSkillInfoDrawer");
    ComponentRegistry::Register<WeaponInfoDrawer>("WeaponInfoDrawer");
    ComponentRegistry::Register<EquipWeaponInfoDrawer>("EquipWeaponInfoDrawer");
    ComponentRegistry::Register<WeaponModelDrawer>("WeaponModelDrawer");
    // No include carries this name. It is the one weapon list cell registered by that name; there
    // is no separate line for a WeaponChangeListCell or a WeaponRecycleListCell.
    ComponentRegistry::Register<WeaponListCell>("WeaponListCell");
    ComponentRegistry::Register<WeaponChangeListPanel>("WeaponChangeListPanel");
    ComponentRegistry::Register<WeaponRecycleListPanel>("WeaponRecycleListPanel");
    // The recycle list panel has its own header, its confirm panel does not.
    ComponentRegistry::Register<WeaponRecycleConfirmPanel>("WeaponRecycleConfirmPanel");
    // All six weapon fusion types have includes of their own names. WeaponFusionItemSelectPanel
    // and WeaponFusionSelectedItemPanel use nearly the same words, so check which one is meant
    // before changing either line.
    ComponentRegistry::Register<WeaponFusionPanel>("WeaponFusionPanel");
    ComponentRegistry::Register<WeaponFusionConfirmPanel>("WeaponFusionConfirmPanel");
    ComponentRegistry::Register<WeaponFusionBaseSelectPanel>("WeaponFusionBaseSelectPanel");
    ComponentRegistry::Register<WeaponFusionItemSelectPanel>("WeaponFusionItemSelectPanel");
    ComponentRegistry::Register<WeaponFusionItemSelectCell>("WeaponFusionItemSelectCell");
    ComponentRegistry::Register<WeaponFusionSelectedItemPanel>("WeaponFusionSelectedItemPanel");
    // No include is named after SkillSetPanel, nor after the three skill cells that follow.
    ComponentRegistry::Register<SkillSetPanel>("SkillSetPanel");
    ComponentRegistry::Register<SkillChangePanel>("SkillChangePanel");
    // SkillChangeCell, SkillChangeListCell and SkillSelectCell are three types. The first two
    // differ by "List", as their panels do.
    ComponentRegistry::Register<SkillChangeCell>("SkillChangeCell");
    ComponentRegistry::Register<SkillChangeListPanel>("SkillChangeListPanel");
    ComponentRegistry::Register<SkillChangeListCell>("SkillChangeListCell");
    ComponentRegistry::Register<SkillSelectCell>("SkillSelectCell");
    ComponentRegistry::Register<SkillTrainingPanel>("SkillTrainingPanel");
    ComponentRegistry::Register<SkillTrainingConfirmPanel>("SkillTrainingConfirmPanel");
    ComponentRegistry::Register<DropItemBuyPanel>("DropItemBuyPanel");
    // ShopArticleInfoDrawer, further down, ends with this name but is a class of its own from the
    // shops folder.
    ComponentRegistry::Register<ArticleInfoDrawer>("ArticleInfoDrawer");
    ComponentRegistry::Register<ArticleListCell>("ArticleListCell");
    ComponentRegistry::Register<ArticleListPanel>("ArticleListPanel");
    ComponentRegistry::Register<ItemGetPanel>("ItemGetPanel");
    ComponentRegistry::Register<ItemDeliveryListPanel>("ItemDeliveryListPanel");
    ComponentRegistry::Register<ItemDeliveryConfirmPanel>("ItemDeliveryConfirmPanel");
    ComponentRegistry::Register<ItemToAmberListPanel>("ItemToAmberListPanel");
    // Both types come from the items folder despite the "Dungeon" in their names.
    // DungeonBoostDrawer, from the dungeon folder, is registered with the dungeon types.
    ComponentRegistry::Register<DungeonBoostItemListPanel>("DungeonBoostItemListPanel");
    ComponentRegistry::Register<DungeonBoostItemListCell>("DungeonBoostItemListCell");
    ComponentRegistry::Register<CostumeListPanel>("CostumeListPanel");
    ComponentRegistry::Register<ItemUseConfirmPanel>("ItemUseConfirmPanel");
    ComponentRegistry::Register<PremiumPanel>("PremiumPanel");
    ComponentRegistry::Register<ItemDetailsPanel>("ItemDetailsPanel");
    // Registered here because its header belongs to the items_shops common folder; the other
    // interior types come from life_town and stand further up.
    ComponentRegistry::Register<InteriorModelDrawer>("InteriorModelDrawer");
    ComponentRegistry::Register<ShopArticleInfoDrawer>("ShopArticleInfoDrawer");
    // The confirmation of a purchase exists in two forms, this one and the one with "Preview" in
    // its name, each with its own header.
    ComponentRegistry::Register<ShopBuyConfirmPanel>("ShopBuyConfirmPanel");
    ComponentRegistry::Register<ShopBuyPreviewConfirmPanel>("ShopBuyPreviewConfirmPanel");
    ComponentRegistry::Register<ShopPanel>("ShopPanel");
    ComponentRegistry::Register<ShopBuyListPanel>("ShopBuyListPanel");
    ComponentRegistry::Register<ShopBuyListCell>("ShopBuyListCell");
    // No ShopSaleListCell is registered, whereas the buy, trade and charges lists each have a cell
    // line next to their panel.
    ComponentRegistry::Register<ShopSaleListPanel>("ShopSaleListPanel");
    ComponentRegistry::Register<ShopSaleConfirmPanel>("ShopSaleConfirmPanel");
    ComponentRegistry::Register<TradeShopListPanel>("TradeShopListPanel");
    ComponentRegistry::Register<TradeShopListCell>("TradeShopListCell");
    ComponentRegistry::Register<ChargesShopListPanel>("ChargesShopListPanel");
    ComponentRegistry::Register<ChargesShopListCell>("ChargesShopListCell");
    // The item selection consists of this panel, its cell, ItemSelectList and, some lines further,
    // ItemSelectListObject. "ItemSelectList" begins all the other names and also occurs inside the
    // EquipItemSelect ones, so a plain text replacement would reach too far.
    ComponentRegistry::Register<ItemSelectListPanel>("ItemSelectListPanel");
    ComponentRegistry::Register<ItemSelectListCell>("ItemSelectListCell");
    ComponentRegistry::Register<ItemSelectList>("ItemSelectList");
    // Two panels, ItemListPanel and ItemPageListPanel, stand beside one ItemListCell; no cell with
    // "Page" in its name is registered.
    ComponentRegistry::Register<ItemListPanel>("ItemListPanel");
    ComponentRegistry::Register<ItemPageListPanel>("ItemPageListPanel");
    ComponentRegistry::Register<ItemListCell>("ItemListCell");
    ComponentRegistry::Register<ItemBagPanel>("ItemBagPanel");
    ComponentRegistry::Register<ItemBagListCell>("ItemBagListCell");
    ComponentRegistry::Register<EquipItemListPanel>("EquipItemListPanel");
    // The words are turned round compared with ItemBagPanel: the costume types start with "Bag"
    // and the item types have it in the middle.
    ComponentRegistry::Register<BagCostumeList>("BagCostumeList");
    ComponentRegistry::Register<BagCostumeListCell>("BagCostumeListCell");
    ComponentRegistry::Register<HandItemDrawer>("HandItemDrawer");
    ComponentRegistry::Register<ItemSelectListObject>("ItemSelectListObject");
    // A longer-named set beside the ItemSelect types above, with its own panel, cell and headers.
    ComponentRegistry::Register<EquipItemSelectListPanel>("EquipItemSelectListPanel");
    ComponentRegistry::Register<EquipItemSelectListCell>("EquipItemSelectListCell");
    ComponentRegistry::Register<EquipItemInfoDrawer>("EquipItemInfoDrawer");
    ComponentRegistry::Register<AmuletChangePanel>("AmuletChangePanel");
    // The five item fusion types each have an include of their own name. They are separate from
    // the weapon fusion types, down to the confirm panel.
    ComponentRegistry::Register<ItemFusionInfoDrawer>("ItemFusionInfoDrawer");
    ComponentRegistry::Register<ItemFusionConfirmPanel>("ItemFusionConfirmPanel");
    ComponentRegistry::Register<ItemFusionListPanel>("ItemFusionListPanel");
    ComponentRegistry::Register<ItemFusionList>("ItemFusionList");
    ComponentRegistry::Register<ItemFusionListCell>("ItemFusionListCell");
    // The one type here named after quests; the panels and the cell that follow say "Mission", and
    // all of them share the missions folder.
    ComponentRegistry::Register<QuestInfoDrawer>("QuestInfoDrawer");
    ComponentRegistry::Register<MissionListCell>("MissionListCell");
    ComponentRegistry::Register<MissionListPanel>("MissionListPanel");
    ComponentRegistry::Register<MissionDetailsPanel>("MissionDetailsPanel");
    ComponentRegistry::Register<MissionReportPanel>("MissionReportPanel");
    ComponentRegistry::Register<OfflineActionAndMissionListPanel>("OfflineActionAndMissionListPanel");
    ComponentRegistry::Register<OfflineList>("OfflineList");
    // No include is named after OfflineCell, and its name lacks the "List" that OfflineList has.
    ComponentRegistry::Register<OfflineCell>("OfflineCell");
    ComponentRegistry::Register<ShopMissionList>("ShopMissionList");
    // Each of the four achievement types has its own header in the missions folder.
    ComponentRegistry::Register<AchievementInfoDrawer>("AchievementInfoDrawer");
    ComponentRegistry::Register<AchievementListCell>("AchievementListCell");
    ComponentRegistry::Register<AchievementListPanel>("AchievementListPanel");
    ComponentRegistry::Register<AchievementGetPanel>("AchievementGetPanel");
    // These two names begin with "OutsideBag" and are separate from the ItemBag pair above,
    // although both pairs come from the items folder.
    ComponentRegistry::Register<OutsideBagItemListPanel>("OutsideBagItemListPanel");
    ComponentRegistry::Register<OutsideBagItemListCell>("OutsideBagItemListCell");
    ComponentRegistry::Register<BattlePanel>("BattlePanel");
    // Neither this button nor BattleComboSkillButton has an include of its own name; the nearest
    // is the plural BattleSkillButtons.h. "Command" and "Combo" are easy to misread for each
    // other.
    ComponentRegistry::Register<BattleCommandSkillButton>("BattleCommandSkillButton");
    ComponentRegistry::Register<BattleComboSkillButton>("BattleComboSkillButton");
    // Its header is in the battle folder outside ui, unlike those of the battle types around it.
    ComponentRegistry::Register<BattleEnemyAnalyze>("BattleEnemyAnalyze");
    ComponentRegistry::Register<DamageCell>("DamageCell");
    ComponentRegistry::Register<DungeonRoot>("DungeonRoot");
    ComponentRegistry::Register<DungeonMainPanel>("DungeonMainPanel");
    // The panel and the cell for the next stage both lack an include of their own name, so their
    // declarations depend on the other dungeon headers staying included.
    ComponentRegistry::Register<DungeonThinkNextStagePanel>("DungeonThinkNextStagePanel");
    ComponentRegistry::Register<DungeonThinkNextStageCell>("DungeonThinkNextStageCell");
    // LimitedEventDungeonStageClearPanel, further down, ends with this name and is registered on
    // its own.
    ComponentRegistry::Register<DungeonStageClearPanel>("DungeonStageClearPanel");
    ComponentRegistry::Register<DungeonResultExpPanel>("DungeonResultExpPanel");
    ComponentRegistry::Register<DungeonResultRewardPanel>("DungeonResultRewardPanel");
    // The reward panel has its own header, this cell does not. No cell is registered for the
    // experience and point panels beside it.
    ComponentRegistry::Register<DungeonResultRewardListCell>("DungeonResultRewardListCell");
    ComponentRegistry::Register<DungeonResultPointPanel>("DungeonResultPointPanel");
    // The party types split into this panel and the make, join and confirm panels. The cells of
    // the last three have no includes of their own names, and the confirm one is called "Cell"
    // without "List".
    ComponentRegistry::Register<DungeonPartyPanel>("DungeonPartyPanel");
    ComponentRegistry::Register<DungeonPartyMakePanel>("DungeonPartyMakePanel");
    ComponentRegistry::Register<DungeonPartyMakeListCell>("DungeonPartyMakeListCell");
    ComponentRegistry::Register<DungeonPartyJoinPanel>("DungeonPartyJoinPanel");
    ComponentRegistry::Register<DungeonPartyJoinListCell>("DungeonPartyJoinListCell");
    ComponentRegistry::Register<DungeonPartyConfirmPanel>("DungeonPartyConfirmPanel");
    ComponentRegistry::Register<DungeonPartyConfirmCell>("DungeonPartyConfirmCell");
    // DungeonPartyImuSelect has its own header, while the list and the cell after it do not.
    ComponentRegistry::Register<DungeonPartyImuSelect>("DungeonPartyImuSelect");
    ComponentRegistry::Register<DungeonPartyImuList>("DungeonPartyImuList");
    ComponentRegistry::Register<DungeonPartyImuCell>("DungeonPartyImuCell");
    ComponentRegistry::Register<DungeonStatusDrawer>("DungeonStatusDrawer");
    ComponentRegistry::Register<DungeonBoostDrawer>("DungeonBoostDrawer");
    // The view model and the cell view of the dungeon's list; the shorter AutoMove names above are
    // other classes, and neither pair replaces the other.
    ComponentRegistry::Register<DungeonAutoMoveListViewModel>("DungeonAutoMoveListViewModel");
    ComponentRegistry::Register<DungeonAutoMoveListCellView>("DungeonAutoMoveListCellView");
    // Two battle types registered after the dungeon ones. DungeonStatusDrawer and
    // DungeonResultExpPanel are their similarly named neighbors, with headers of their own.
    ComponentRegistry::Register<BattleStatusDrawer>("BattleStatusDrawer");
    ComponentRegistry::Register<BattleResultExpPanel>("BattleResultExpPanel");
    ComponentRegistry::Register<TournamentPanel>("TournamentPanel");
    // TournamentCell has no include of its own name, and neither have the two league cells below.
    ComponentRegistry::Register<TournamentCell>("TournamentCell");
    ComponentRegistry::Register<LeaguePanel>("LeaguePanel");
    ComponentRegistry::Register<MatchPreparePanel>("MatchPreparePanel");
    ComponentRegistry::Register<PvpPreparePanel>("PvpPreparePanel");
    ComponentRegistry::Register<PvpResultPanel>("PvpResultPanel");
    // The league has one cell with "Ranking" in its name and one without. The strings must keep
    // that word apart, since both types exist.
    ComponentRegistry::Register<LeagueRankingCell>("LeagueRankingCell");
    ComponentRegistry::Register<LeagueCell>("LeagueCell");
    ComponentRegistry::Register<KingdomRankingPanel>("KingdomRankingPanel");
    // The kingdom ranking and the gunner ranking each register a panel and a cell; the panels have
    // their own headers, the cells do not.
    ComponentRegistry::Register<KingdomRankingCell>("KingdomRankingCell");
    ComponentRegistry::Register<GunnerRankingPanel>("GunnerRankingPanel");
    ComponentRegistry::Register<GunnerRankingCell>("GunnerRankingCell");
    ComponentRegistry::Register<LimitedEventPanel>("LimitedEventPanel");
    ComponentRegistry::Register<LimitedEventDungeonStageClearPanel>("LimitedEventDungeonStageClearPanel");
    ComponentRegistry::Register<LimitedEventPortalPanel>("LimitedEventPortalPanel");
    // The portal's cell has no include of its own name.
    ComponentRegistry::Register<LimitedEventPortalCell>("LimitedEventPortalCell");
    // This name and the next one end with the names of the plain dungeon party panels. A change to
    // "DungeonPartyPanel" made by text replacement would alter this string too.
    ComponentRegistry::Register<LimitedEventDungeonPartyPanel>("LimitedEventDungeonPartyPanel");
    ComponentRegistry::Register<LimitedEventDungeonPartyMakePanel>("LimitedEventDungeonPartyMakePanel");
    // Its name shares nothing with the LimitedEvent types around it, and no include carries it, so
    // its declaration comes in through another header.
    ComponentRegistry::Register<RegularEvent>("RegularEvent");
    ComponentRegistry::Register<LimitedEventInfoDrawer>("LimitedEventInfoDrawer");
    ComponentRegistry::Register<LimitedEventAutoMoveListPanel>("LimitedEventAutoMoveListPanel");
    // The cells of the automatic movement, ranking and reward lists have no includes of their own
    // names. The two panels and LimitedEventRewardList do.
    ComponentRegistry::Register<LimitedEventAutoMoveListCell>("LimitedEventAutoMoveListCell");
    ComponentRegistry::Register<LimitedEventRankingListPanel>("LimitedEventRankingListPanel");
    ComponentRegistry::Register<LimitedEventRankingListCell>("LimitedEventRankingListCell");
    ComponentRegistry::Register<LimitedEventRewardList>("LimitedEventRewardList");
    ComponentRegistry::Register<LimitedEventRewardListCell>("LimitedEventRewardListCell");
    ComponentRegistry::Register<GossipHeroPanel>("GossipHeroPanel");
    ComponentRegistry::Register<GossipMemberListPanel>("GossipMemberListPanel");
    // The gossip member list has a cell line, while GroupMemberListPanel below has none. No
    // include is named after this cell.
    ComponentRegistry::Register<GossipMemberListCell>("GossipMemberListCell");
    ComponentRegistry::Register<GroupEventListPanel>("GroupEventListPanel");
    ComponentRegistry::Register<GroupMemberListPanel>("GroupMemberListPanel");
    ComponentRegistry::Register<SchoolLessonListPanel>("SchoolLessonListPanel");
    // SchoolLessonListPanel has its own header; the teacher panel is declared through another
    // include.
    ComponentRegistry::Register<SchoolTeacherListPanel>("SchoolTeacherListPanel");
    ComponentRegistry::Register<ParliamentaryPanel>("ParliamentaryPanel");
    // Scoped inside ParliamentaryPanel, so the string has a dot in place of "::", as with
    // "WidgetLayout.ViewModel". Renaming the outer class leaves the first half of this string
    // unchanged.
    ComponentRegistry::Register<ParliamentaryPanel::IdObject>("ParliamentaryPanel.IdObject");
    ComponentRegistry::Register<PolicySelectPanel>("PolicySelectPanel");
    // The cell has no include of its own name, unlike the two policy panels on either side of it.
    ComponentRegistry::Register<PolicySelectCell>("PolicySelectCell");
    ComponentRegistry::Register<PolicyApprovalOrDisapprovalPanel>("PolicyApprovalOrDisapprovalPanel");
}

} // namespace kingdom
