// RegisterUiComponents: one registration per UI component type, by the type name its scene data uses.
#include "ui/screens/UiComponents.h"

#include "battle/BattleEnemyAnalyze.h"
#include "platform/engine/ComponentRegistry.h"
#include "server/features/AllianceManager.h"
#include "ui/framework/alliance/AlliancePanel.h"
#include "ui/framework/alliance/TouchAlliancePanel.h"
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
#include "ui/framework/lists/AnimalSelectListObject.h"
#include "ui/framework/lists/CharacterCustomizeList.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/lists/ScrollSkipButton.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"
#include "ui/screens/battle_events/battle/BattleSkillButtons.h"
#include "ui/screens/battle_events/battle/BattleStatusDrawer.h"
#include "ui/screens/battle_events/battle/DamageCell.h"
#include "ui/screens/battle_events/contests/LeaguePanel.h"
#include "ui/screens/battle_events/contests/MatchPreparePanel.h"
#include "ui/screens/battle_events/contests/PvpPreparePanel.h"
#include "ui/screens/battle_events/contests/PvpResultPanel.h"
#include "ui/screens/battle_events/contests/TournamentPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonAutoMoveListCellView.h"
#include "ui/screens/battle_events/dungeon/DungeonAutoMoveListViewModel.h"
#include "ui/screens/battle_events/dungeon/DungeonBoostDrawer.h"
#include "ui/screens/battle_events/dungeon/DungeonMainPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyConfirmPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyImuSelect.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyJoinPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyMakePanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultExpPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultPointPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultRewardPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonStageClearPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonStatusDrawer.h"
#include "ui/screens/battle_events/dungeon/DungeonThinkNextStagePanel.h"
#include "ui/screens/battle_events/events/GunnerRankingPanel.h"
#include "ui/screens/battle_events/events/KingdomRankingPanel.h"
#include "ui/screens/battle_events/events/LimitedEventAutoMoveListPanel.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyMakePanel.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyPanel.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonStageClearPanel.h"
#include "ui/screens/battle_events/events/LimitedEventInfoDrawer.h"
#include "ui/screens/battle_events/events/LimitedEventPanel.h"
#include "ui/screens/battle_events/events/LimitedEventPortalPanel.h"
#include "ui/screens/battle_events/events/LimitedEventRankingListPanel.h"
#include "ui/screens/battle_events/events/LimitedEventRewardList.h"
#include "ui/screens/characters/costume/CoordinateDressupDraw.h"
#include "ui/screens/characters/costume/CoordinateNoteCell.h"
#include "ui/screens/characters/costume/CoordinateNotePanel.h"
#include "ui/screens/characters/costume/CoordinateRecordDraw.h"
#include "ui/screens/characters/costume/CostumeBackListPanel.h"
#include "ui/screens/characters/costume/CostumeChangeListCell.h"
#include "ui/screens/characters/costume/CostumeChangePanel.h"
#include "ui/screens/characters/costume/CostumeChangeWarningPanel.h"
#include "ui/screens/characters/create/CharacterCreatePanel.h"
#include "ui/screens/characters/create/CharacterCreateRoot.h"
#include "ui/screens/characters/create/CharacterCustomizeButton.h"
#include "ui/screens/characters/enchant/EnchantChangeListCell.h"
#include "ui/screens/characters/enchant/EnchantChangeListPanel.h"
#include "ui/screens/characters/enchant/EnchantEquipCell.h"
#include "ui/screens/characters/enchant/EnchantRemoveConfirmPanel.h"
#include "ui/screens/characters/family/FamilyTreeButton.h"
#include "ui/screens/characters/family/FamilyTreePanel.h"
#include "ui/screens/characters/family/FamilyTreeProfilePanel.h"
#include "ui/screens/characters/family/MarriageFamilyNameSelectPanel.h"
#include "ui/screens/characters/family/TheEndPanel.h"
#include "ui/screens/characters/lists/FriendListPanel.h"
#include "ui/screens/characters/lists/FriendMarkWindow.h"
#include "ui/screens/characters/lists/HistoryListPanel.h"
#include "ui/screens/characters/lists/HistoryLogPanel.h"
#include "ui/screens/characters/lists/HumanListPanel.h"
#include "ui/screens/characters/lists/PlayerLogPanel.h"
#include "ui/screens/characters/lists/RegisterPanel.h"
#include "ui/screens/characters/lists/VoteListPanel.h"
#include "ui/screens/characters/looks/FaceChangePanel.h"
#include "ui/screens/characters/looks/HairAndFaceChange.h"
#include "ui/screens/characters/looks/HairAndFaceChangeConfirm.h"
#include "ui/screens/characters/looks/HairAndFaceChangeItemCell.h"
#include "ui/screens/characters/looks/PersonalityChangePanel.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "ui/screens/characters/models/AnimalModelDrawer.h"
#include "ui/screens/characters/models/FaceIcon.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/characters/profile/CharacterMarkerIcon.h"
#include "ui/screens/characters/profile/ProfileInfoDrawer.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "ui/screens/characters/slots/CharacterSlotCostumeChangePanel.h"
#include "ui/screens/characters/slots/CharacterSlotInfoDrawer.h"
#include "ui/screens/characters/slots/CharacterSlotListPanel.h"
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"
#include "ui/screens/characters/slots/CharacterSlotWeaponChangeListPanel.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/common/ArticleListCell.h"
#include "ui/screens/items_shops/common/ArticleListPanel.h"
#include "ui/screens/items_shops/common/InteriorModelDrawer.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/common/WeaponModelDrawer.h"
#include "ui/screens/items_shops/items/AmuletChangePanel.h"
#include "ui/screens/items_shops/items/BagCostumeList.h"
#include "ui/screens/items_shops/items/BagCostumeListCell.h"
#include "ui/screens/items_shops/items/BookChapterListCell.h"
#include "ui/screens/items_shops/items/BookChapterListPanel.h"
#include "ui/screens/items_shops/items/BookDetailsPanel.h"
#include "ui/screens/items_shops/items/BookListCell.h"
#include "ui/screens/items_shops/items/BookListPanel.h"
#include "ui/screens/items_shops/items/CostumeListPanel.h"
#include "ui/screens/items_shops/items/DungeonBoostItemListCell.h"
#include "ui/screens/items_shops/items/DungeonBoostItemListPanel.h"
#include "ui/screens/items_shops/items/EquipItemInfoDrawer.h"
#include "ui/screens/items_shops/items/EquipItemListPanel.h"
#include "ui/screens/items_shops/items/EquipItemSelectListCell.h"
#include "ui/screens/items_shops/items/EquipItemSelectListPanel.h"
#include "ui/screens/items_shops/items/HandItemDrawer.h"
#include "ui/screens/items_shops/items/ItemBagListCell.h"
#include "ui/screens/items_shops/items/ItemBagPanel.h"
#include "ui/screens/items_shops/items/ItemBgmSelectListPanel.h"
#include "ui/screens/items_shops/items/ItemDeliveryConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemDeliveryListPanel.h"
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"
#include "ui/screens/items_shops/items/ItemDictionaryPanel.h"
#include "ui/screens/items_shops/items/ItemFusionConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemFusionInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemFusionList.h"
#include "ui/screens/items_shops/items/ItemFusionListCell.h"
#include "ui/screens/items_shops/items/ItemFusionListPanel.h"
#include "ui/screens/items_shops/items/ItemGetPanel.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"
#include "ui/screens/items_shops/items/ItemPageListPanel.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/items_shops/items/ItemSelectListCell.h"
#include "ui/screens/items_shops/items/ItemSelectListObject.h"
#include "ui/screens/items_shops/items/ItemSelectListPanel.h"
#include "ui/screens/items_shops/items/ItemToAmberListPanel.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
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
#include "ui/screens/items_shops/missions/QuestInfoDrawer.h"
#include "ui/screens/items_shops/missions/ShopMissionList.h"
#include "ui/screens/items_shops/shops/ChargesShopListCell.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/items_shops/shops/DropItemBuyPanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/items_shops/shops/ShopArticleInfoDrawer.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyListCell.h"
#include "ui/screens/items_shops/shops/ShopBuyListPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyPreviewConfirmPanel.h"
#include "ui/screens/items_shops/shops/ShopPanel.h"
#include "ui/screens/items_shops/shops/ShopSaleConfirmPanel.h"
#include "ui/screens/items_shops/shops/ShopSaleListPanel.h"
#include "ui/screens/items_shops/shops/TradeShopListCell.h"
#include "ui/screens/items_shops/shops/TradeShopListPanel.h"
#include "ui/screens/items_shops/skills/SkillChangeListPanel.h"
#include "ui/screens/items_shops/skills/SkillChangePanel.h"
#include "ui/screens/items_shops/skills/SkillSelectCell.h"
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
#include "ui/screens/life_town/barber/HairChangePanel.h"
#include "ui/screens/life_town/boards/GossipHeroPanel.h"
#include "ui/screens/life_town/boards/GossipMemberListPanel.h"
#include "ui/screens/life_town/boards/GroupEventListPanel.h"
#include "ui/screens/life_town/boards/GroupMemberListPanel.h"
#include "ui/screens/life_town/boards/SchoolLessonListPanel.h"
#include "ui/screens/life_town/boards/WeddingReservationPanel.h"
#include "ui/screens/life_town/farm/DeliveryResultPanel.h"
#include "ui/screens/life_town/farm/FarmPlateListPanel.h"
#include "ui/screens/life_town/farm/GardenListPanel.h"
#include "ui/screens/life_town/farm/IncubatorPanel.h"
#include "ui/screens/life_town/fishing/FishingActionPanel.h"
#include "ui/screens/life_town/fishing/FishingRankingListPanel.h"
#include "ui/screens/life_town/gacha/FigureListPanel.h"
#include "ui/screens/life_town/gacha/GachaBannerDrawer.h"
#include "ui/screens/life_town/gacha/GachaEffectPanel.h"
#include "ui/screens/life_town/gacha/GachaList.h"
#include "ui/screens/life_town/gacha/GachaPanel.h"
#include "ui/screens/life_town/gibble/GibbleListCell.h"
#include "ui/screens/life_town/gibble/GibbleListPanel.h"
#include "ui/screens/life_town/gibble/GibbleProfilePanel.h"
#include "ui/screens/life_town/guides/GuideListCell.h"
#include "ui/screens/life_town/guides/GuideListPanel.h"
#include "ui/screens/life_town/guides/GuidePanel.h"
#include "ui/screens/life_town/guides/GuideView.h"
#include "ui/screens/life_town/houses/DoorPlatePanel.h"
#include "ui/screens/life_town/houses/HouseListPanel.h"
#include "ui/screens/life_town/houses/HouseMemberListPanel.h"
#include "ui/screens/life_town/houses/HouseSelectListPanel.h"
#include "ui/screens/life_town/houses/InteriorModeButton.h"
#include "ui/screens/life_town/houses/InteriorRemoveListPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusOfflineActionPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusStampCell.h"
#include "ui/screens/life_town/login_bonus/LoginBonusStampPanel.h"
#include "ui/screens/life_town/migrants/MigrantCharacterInfoDrawer.h"
#include "ui/screens/life_town/migrants/MigrantCharacterListPanel.h"
#include "ui/screens/life_town/migrants/MigrantCharacterProfilePanel.h"
#include "ui/screens/life_town/migrants/MigrantPasswordInputPanel.h"
#include "ui/screens/life_town/migrants/MigrantPasswordIssueConfirmPanel.h"
#include "ui/screens/life_town/migrants/MigrantPasswordIssueListPanel.h"
#include "ui/screens/life_town/offline/OfflineActionConfirmPanel.h"
#include "ui/screens/life_town/offline/OfflineActionInfoDrawer.h"
#include "ui/screens/life_town/offline/OfflineActionRemainTimePanel.h"
#include "ui/screens/life_town/offline/OfflineActionTimeDrawer.h"
#include "ui/screens/life_town/parliament/ParliamentaryPanel.h"
#include "ui/screens/life_town/parliament/PolicyApprovalOrDisapprovalPanel.h"
#include "ui/screens/life_town/parliament/PolicySelectPanel.h"
#include "ui/screens/life_town/picnic/PicnicCell.h"
#include "ui/screens/life_town/picnic/PicnicConfirmPanel.h"
#include "ui/screens/life_town/picnic/PicnicListPanel.h"
#include "ui/screens/life_town/premium/PremiumInfoDrawer.h"
#include "ui/screens/life_town/talk/AngelPanel.h"
#include "ui/screens/life_town/talk/TalkButtonChoice.h"
#include "ui/screens/life_town/talk/TalkListCell.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/calendar/CalendarListCell.h"
#include "ui/screens/title_hud/calendar/CalendarListPanel.h"
#include "ui/screens/title_hud/calendar/CalendarPanel.h"
#include "ui/screens/title_hud/calendar/DateTimeDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/AnimatorPanel.h"
#include "ui/screens/title_hud/dialogs/CoinEffect.h"
#include "ui/screens/title_hud/dialogs/CoinEffectPanel.h"
#include "ui/screens/title_hud/dialogs/CommonInputPanel.h"
#include "ui/screens/title_hud/dialogs/CommonPanel.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"
#include "ui/screens/title_hud/dialogs/MicroAlertPanel.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"
#include "ui/screens/title_hud/dialogs/ReportPanel.h"
#include "ui/screens/title_hud/dialogs/SaveGaugePanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"
#include "ui/screens/title_hud/hud/AreaFomosButton.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanelCutInAnimation.h"
#include "ui/screens/title_hud/hud/AreaMoneyButton.h"
#include "ui/screens/title_hud/hud/AreaSkipButton.h"
#include "ui/screens/title_hud/hud/AutoMoveCellView.h"
#include "ui/screens/title_hud/hud/AutoMoveMapViewModel.h"
#include "ui/screens/title_hud/hud/AutoMovePanel.h"
#include "ui/screens/title_hud/hud/BoostBar.h"
#include "ui/screens/title_hud/hud/EventPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/hud/InfoMenuPanel.h"
#include "ui/screens/title_hud/hud/MainButton.h"
#include "ui/screens/title_hud/hud/MapPanel.h"
#include "ui/screens/title_hud/hud/MemberList.h"
#include "ui/screens/title_hud/hud/MenuCell.h"
#include "ui/screens/title_hud/hud/MenuPanel.h"
#include "ui/screens/title_hud/hud/NamePlateCell.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"
#include "ui/screens/title_hud/hud/SaveOrLogoutButton.h"
#include "ui/screens/title_hud/hud/ServerSavePendingMark.h"
#include "ui/screens/title_hud/hud/SkipCountDrawer.h"
#include "ui/screens/title_hud/hud/TelopDrawer.h"
#include "ui/screens/title_hud/hud/TimeLimitButton.h"
#include "ui/screens/title_hud/hud/WarpMoveListCell.h"
#include "ui/screens/title_hud/hud/WarpMoveListPanel.h"
#include "ui/screens/title_hud/hud/ZoneCell.h"
#include "ui/screens/title_hud/mail/MailBoxReader.h"
#include "ui/screens/title_hud/mail/MailDetailsPanel.h"
#include "ui/screens/title_hud/mail/MailInputPanel.h"
#include "ui/screens/title_hud/mail/MailListCell.h"
#include "ui/screens/title_hud/mail/MailPanel.h"
#include "ui/screens/title_hud/system/AdPanel.h"
#include "ui/screens/title_hud/system/ConfigPanel.h"
#include "ui/screens/title_hud/system/ConfigSettingsToggle.h"
#include "ui/screens/title_hud/system/DebugComment.h"
#include "ui/screens/title_hud/system/DebugDropItemPanel.h"
#include "ui/screens/title_hud/system/DebugPanel.h"
#include "ui/screens/title_hud/system/DebugQuality.h"
#include "ui/screens/title_hud/system/FixedAspect.h"
#include "ui/screens/title_hud/system/GamePause.h"
#include "ui/screens/title_hud/system/InitializedUICamera.h"
#include "ui/screens/title_hud/system/NoticeDetailsPanel.h"
#include "ui/screens/title_hud/system/NoticeInfoPanel.h"
#include "ui/screens/title_hud/system/UrlButton.h"
#include "ui/screens/title_hud/system/WebPanel.h"
#include "ui/screens/title_hud/title/AccountInputPanel.h"
#include "ui/screens/title_hud/title/AccountSettingPanel.h"
#include "ui/screens/title_hud/title/MaintenanceRoot.h"
#include "ui/screens/title_hud/title/NameInputPanel.h"
#include "ui/screens/title_hud/title/NicknameSettingPanel.h"
#include "ui/screens/title_hud/title/NowLoadingPanel.h"
#include "ui/screens/title_hud/title/TermsOfServicePanel.h"
#include "ui/screens/title_hud/title/TitlePanel.h"
#include "ui/screens/title_hud/title/TitleRoot.h"
#include "ui/screens/title_hud/widgets/IconTextureLoad.h"
#include "ui/screens/title_hud/widgets/PageIconContoroller.h"
#include "ui/screens/title_hud/widgets/ParamDrawer.h"
#include "ui/screens/title_hud/widgets/SimpleProfileDrawer.h"
#include "ui/screens/title_hud/widgets/SliderGauge.h"
#include "ui/screens/title_hud/widgets/SpriteGauge.h"
#include "ui/screens/title_hud/widgets/TabObject.h"
#include "ui/screens/title_hud/widgets/TabViewModel.h"
#include "ui/screens/title_hud/widgets/Text3LineNodeList.h"
#include "ui/screens/title_hud/widgets/TextLineCell.h"

namespace kingdom {

// Hands ComponentRegistry a fixed table of pairs: a C++ type as the template argument and a string
// literal as the name that scene data uses for it. The body is a straight run of independent calls
// with no branch, no loop, no local state and no result inspected, so a call neither feeds nor
// depends on the one beside it here. The compiler checks the type but not the string, so a
// mistyped name still builds and simply does not match the data. The calls have to have run before
// scene data using these names is resolved.
void RegisterUiComponents()
{
    using engine::ComponentRegistry;
    // These three Abstract names are entries in their own right. Each call hands over exactly one
    // type and one string, so registering a more specific panel or cell further down does not
    // cover the general one. To add a component, include its header above and add one line here;
    // for an unqualified type the string is the class name, letter for letter.
    ComponentRegistry::Register<AbstractRoot>("AbstractRoot");
    ComponentRegistry::Register<AbstractPanel>("AbstractPanel");
    ComponentRegistry::Register<AbstractListCell>("AbstractListCell");
    // The manager and the switcher differ in the last word alone, and both strings are plain
    // literals. If the two literals were swapped, the code would still compile and each name would
    // lead to the other type. When copying a line to make a new entry, change both the template
    // argument and the string.
    ComponentRegistry::Register<AtlasManager>("AtlasManager");
    ComponentRegistry::Register<AtlasSwitcher>("AtlasSwitcher");
    ComponentRegistry::Register<FontSwitcher>("FontSwitcher");
    // Renaming a class with an editor's refactoring tool changes the template argument and leaves
    // the literal alone. That is the right outcome as long as the scene data still carries the old
    // name: the string belongs to the data, the argument to the code, and the two may differ.
    // Change the literal only together with the data that spells it.
    ComponentRegistry::Register<BilingualPositionSwitcher>("BilingualPositionSwitcher");
    ComponentRegistry::Register<ToggleController>("ToggleController");
    ComponentRegistry::Register<LongPressButton>("LongPressButton");
    ComponentRegistry::Register<VirtualJoyStick>("VirtualJoyStick");
    ComponentRegistry::Register<SystemTextLabel>("SystemTextLabel");
    ComponentRegistry::Register<CutInSprite>("CutInSprite");
    ComponentRegistry::Register<GemCountLabel>("GemCountLabel");
    ComponentRegistry::Register<ButtonDisableAfterClick>("ButtonDisableAfterClick");
    // The button types come from different directories: FooterButton, MainButton and
    // SaveOrLogoutButton from title_hud/hud, UrlButton from title_hud/system. The registered
    // string carries no directory, so a header can move to another folder with a change to its
    // include line alone, and the name in the data stays valid.
    ComponentRegistry::Register<FooterButton>("FooterButton");
    ComponentRegistry::Register<MainButton>("MainButton");
    ComponentRegistry::Register<UrlButton>("UrlButton");
    ComponentRegistry::Register<SaveOrLogoutButton>("SaveOrLogoutButton");
    ComponentRegistry::Register<AlertPanel>("AlertPanel");
    ComponentRegistry::Register<NowLoadingPanel>("NowLoadingPanel");
    // Panel, view, list panel and list cell are four separate names with a shared prefix. The data
    // has to use the full string, since "GuidePanel" and "GuideListPanel" are registered as
    // different types.
    ComponentRegistry::Register<GuidePanel>("GuidePanel");
    ComponentRegistry::Register<GuideView>("GuideView");
    ComponentRegistry::Register<GuideListPanel>("GuideListPanel");
    ComponentRegistry::Register<GuideListCell>("GuideListCell");
    ComponentRegistry::Register<GachaPanel>("GachaPanel");
    ComponentRegistry::Register<GachaList>("GachaList");
    ComponentRegistry::Register<GachaBannerDrawer>("GachaBannerDrawer");
    ComponentRegistry::Register<GachaEffectPanel>("GachaEffectPanel");
    ComponentRegistry::Register<BookListCell>("BookListCell");
    ComponentRegistry::Register<BookListPanel>("BookListPanel");
    ComponentRegistry::Register<BookChapterListPanel>("BookChapterListPanel");
    ComponentRegistry::Register<BookChapterListCell>("BookChapterListCell");
    ComponentRegistry::Register<BookDetailsPanel>("BookDetailsPanel");
    ComponentRegistry::Register<ItemDictionaryPanel>("ItemDictionaryPanel");
    // The spelling is "Dictonary" here, while the panel on the line above has "Dictionary". The
    // class and its string agree with each other, and the string is what scene data must contain,
    // so correcting the literal alone would cut the link to data that uses the present spelling.
    // No include is named after this cell, so its declaration arrives through another header in
    // the list.
    ComponentRegistry::Register<ItemDictonaryCell>("ItemDictonaryCell");
    ComponentRegistry::Register<ItemBgmSelectListPanel>("ItemBgmSelectListPanel");
    // There is no include called ItemBgmSelectListCell.h; the type is declared by one of the other
    // headers above. Removing an include because its own name seems unused can therefore break a
    // registration of a differently named type.
    ComponentRegistry::Register<ItemBgmSelectListCell>("ItemBgmSelectListCell");
    ComponentRegistry::Register<TitleRoot>("TitleRoot");
    ComponentRegistry::Register<TitlePanel>("TitlePanel");
    ComponentRegistry::Register<AccountInputPanel>("AccountInputPanel");
    ComponentRegistry::Register<AccountSettingPanel>("AccountSettingPanel");
    // Distinct from MigrantPasswordInputPanel, registered further down. That one has an include of
    // its own name and this one does not, so finding the MigrantPasswordInputPanel header in the
    // include list says nothing about where this type is declared.
    ComponentRegistry::Register<PasswordInputPanel>("PasswordInputPanel");
    ComponentRegistry::Register<TermsOfServicePanel>("TermsOfServicePanel");
    ComponentRegistry::Register<NoticeDetailsPanel>("NoticeDetailsPanel");
    ComponentRegistry::Register<WebPanel>("WebPanel");
    ComponentRegistry::Register<MaintenanceRoot>("MaintenanceRoot");
    // MaintenanceRoot has an include of its own name, but VersionUpRoot and the two panels that
    // follow do not. They rely on declarations brought in by other headers, so splitting a header
    // that holds several of these types means adding the new include above.
    ComponentRegistry::Register<VersionUpRoot>("VersionUpRoot");
    ComponentRegistry::Register<MaintenancePanel>("MaintenancePanel");
    ComponentRegistry::Register<VersionUpPanel>("VersionUpPanel");
    ComponentRegistry::Register<AngelPanel>("AngelPanel");
    ComponentRegistry::Register<FishingActionPanel>("FishingActionPanel");
    ComponentRegistry::Register<FishingRankingListPanel>("FishingRankingListPanel");
    // As with many list cells below, the cell has its own registration although no include carries
    // its name. Being declared beside other types does not make it reachable by name; that takes
    // this separate call.
    ComponentRegistry::Register<FishingRankingListCell>("FishingRankingListCell");
    ComponentRegistry::Register<DeliveryResultPanel>("DeliveryResultPanel");
    ComponentRegistry::Register<LoginBonusPanel>("LoginBonusPanel");
    ComponentRegistry::Register<LoginBonusStampPanel>("LoginBonusStampPanel");
    ComponentRegistry::Register<LoginBonusStampCell>("LoginBonusStampCell");
    ComponentRegistry::Register<LoginBonusOfflineActionPanel>("LoginBonusOfflineActionPanel");
    // The four OfflineAction entries share a prefix with the LoginBonusOfflineActionPanel just
    // above, where the same words sit in the middle of the name. A text search for
    // "OfflineActionPanel" finds that one and none of these four, so search for the shorter
    // "OfflineAction" when looking for all of them.
    ComponentRegistry::Register<OfflineActionConfirmPanel>("OfflineActionConfirmPanel");
    ComponentRegistry::Register<OfflineActionInfoDrawer>("OfflineActionInfoDrawer");
    ComponentRegistry::Register<OfflineActionRemainTimePanel>("OfflineActionRemainTimePanel");
    ComponentRegistry::Register<OfflineActionTimeDrawer>("OfflineActionTimeDrawer");
    ComponentRegistry::Register<PremiumInfoDrawer>("PremiumInfoDrawer");
    ComponentRegistry::Register<TalkPanel>("TalkPanel");
    ComponentRegistry::Register<DoorPlatePanel>("DoorPlatePanel");
    ComponentRegistry::Register<HouseListPanel>("HouseListPanel");
    // HouseListCell, GardenListCell and FarmPlateListCell each follow the panel with the matching
    // prefix. The pairing is a reading aid: nothing in these calls tells the registry that a cell
    // belongs to a panel, and moving one of them away would not alter what it is registered as.
    ComponentRegistry::Register<HouseListCell>("HouseListCell");
    ComponentRegistry::Register<GardenListPanel>("GardenListPanel");
    ComponentRegistry::Register<GardenListCell>("GardenListCell");
    ComponentRegistry::Register<FarmPlateListPanel>("FarmPlateListPanel");
    ComponentRegistry::Register<FarmPlateListCell>("FarmPlateListCell");
    ComponentRegistry::Register<IncubatorPanel>("IncubatorPanel");
    ComponentRegistry::Register<HouseMemberListPanel>("HouseMemberListPanel");
    ComponentRegistry::Register<HouseMemberListCell>("HouseMemberListCell");
    // The cell with the same prefix, HouseSelectListCell, is not on the next line but after the
    // Migrant entries. Look there before concluding that it has no registration and adding a
    // second one.
    ComponentRegistry::Register<HouseSelectListPanel>("HouseSelectListPanel");
    ComponentRegistry::Register<MigrantCharacterInfoDrawer>("MigrantCharacterInfoDrawer");
    ComponentRegistry::Register<MigrantCharacterListPanel>("MigrantCharacterListPanel");
    ComponentRegistry::Register<MigrantCharacterListCell>("MigrantCharacterListCell");
    ComponentRegistry::Register<MigrantCharacterProfilePanel>("MigrantCharacterProfilePanel");
    // Issue list, issue list cell, issue confirmation and input are separate components. The word
    // "Issue" is the whole difference in meaning between the first three names and
    // MigrantPasswordInputPanel, so take care when completing these long names from a shared
    // prefix.
    ComponentRegistry::Register<MigrantPasswordIssueListPanel>("MigrantPasswordIssueListPanel");
    ComponentRegistry::Register<MigrantPasswordIssueListCell>("MigrantPasswordIssueListCell");
    ComponentRegistry::Register<MigrantPasswordIssueConfirmPanel>("MigrantPasswordIssueConfirmPanel");
    ComponentRegistry::Register<MigrantPasswordInputPanel>("MigrantPasswordInputPanel");
    // Belongs by name with HouseSelectListPanel, which is registered before the Migrant entries.
    // The distance has no effect, because no call here reads what an earlier one registered.
    ComponentRegistry::Register<HouseSelectListCell>("HouseSelectListCell");
    ComponentRegistry::Register<WeddingReservationPanel>("WeddingReservationPanel");
    ComponentRegistry::Register<WeddingReservationCell>("WeddingReservationCell");
    ComponentRegistry::Register<InteriorModeButton>("InteriorModeButton");
    // InteriorRemoveAreaButton, InteriorRemoveListButton and InteriorRemoveCell have no includes
    // of their own names, whereas InteriorModeButton and InteriorRemoveListPanel do. Also note
    // that the cell is "InteriorRemoveCell", without the "List" found in the panel's name, so the
    // string cannot be worked out by replacing "Panel" with "Cell".
    ComponentRegistry::Register<InteriorRemoveAreaButton>("InteriorRemoveAreaButton");
    ComponentRegistry::Register<InteriorRemoveListButton>("InteriorRemoveListButton");
    ComponentRegistry::Register<InteriorRemoveListPanel>("InteriorRemoveListPanel");
    ComponentRegistry::Register<InteriorRemoveCell>("InteriorRemoveCell");
    ComponentRegistry::Register<FigureListPanel>("FigureListPanel");
    ComponentRegistry::Register<FigureListCell>("FigureListCell");
    ComponentRegistry::Register<TalkButtonChoice>("TalkButtonChoice");
    ComponentRegistry::Register<TalkListCell>("TalkListCell");
    // One of the few entries with the suffix Window. It comes from the characters/lists headers
    // even though it stands between talk and event entries, so the position in this function is no
    // guide to the directory.
    ComponentRegistry::Register<FriendMarkWindow>("FriendMarkWindow");
    ComponentRegistry::Register<EventPanel>("EventPanel");
    ComponentRegistry::Register<FadePanel>("FadePanel");
    ComponentRegistry::Register<MicroAlertPanel>("MicroAlertPanel");
    ComponentRegistry::Register<AreaMainPanel>("AreaMainPanel");
    // The name starts with the complete name of the panel registered just above. They are two
    // types under two strings; data that names AreaMainPanel does not thereby name the cut-in
    // animation.
    ComponentRegistry::Register<AreaMainPanelCutInAnimation>("AreaMainPanelCutInAnimation");
    ComponentRegistry::Register<AreaMoneyButton>("AreaMoneyButton");
    ComponentRegistry::Register<AreaSkipButton>("AreaSkipButton");
    ComponentRegistry::Register<SkipCountDrawer>("SkipCountDrawer");
    ComponentRegistry::Register<TelopDrawer>("TelopDrawer");
    ComponentRegistry::Register<TimeLimitButton>("TimeLimitButton");
    ComponentRegistry::Register<AreaFomosButton>("AreaFomosButton");
    ComponentRegistry::Register<TabViewModel>("TabViewModel");
    // "Contoroller" is spelt this way in the header name, the class and the string. All three
    // agree, and the string also has to agree with the scene data, so a respelling would have to
    // cover the include, the template argument, the literal and the data together.
    ComponentRegistry::Register<PageIconContoroller>("PageIconContoroller");
    ComponentRegistry::Register<TextLineCell>("TextLineCell");
    // The digit is part of the name: "Text3LineNodeList" is registered separately from
    // "TextLineCell" above it and is not a numbered variant of that entry.
    ComponentRegistry::Register<Text3LineNodeList>("Text3LineNodeList");
    ComponentRegistry::Register<MemberList>("MemberList");
    ComponentRegistry::Register<FixedAspect>("FixedAspect");
    ComponentRegistry::Register<GamePause>("GamePause");
    ComponentRegistry::Register<IconTextureLoad>("IconTextureLoad");
    ComponentRegistry::Register<InitializedUICamera>("InitializedUICamera");
    // The four Debug entries are registered like the others, with no preprocessor condition or
    // runtime flag around them. Any build that compiles this function therefore needs their
    // headers and registers their names. Putting a condition around the headers alone would stop
    // these lines from compiling.
    ComponentRegistry::Register<DebugComment>("DebugComment");
    ComponentRegistry::Register<DebugQuality>("DebugQuality");
    ComponentRegistry::Register<DebugPanel>("DebugPanel");
    ComponentRegistry::Register<DebugDropItemPanel>("DebugDropItemPanel");
    ComponentRegistry::Register<TabObject>("TabObject");
    ComponentRegistry::Register<ParamDrawer>("ParamDrawer");
    ComponentRegistry::Register<SimpleProfileDrawer>("SimpleProfileDrawer");
    ComponentRegistry::Register<BoostBar>("BoostBar");
    ComponentRegistry::Register<ServerSavePendingMark>("ServerSavePendingMark");
    ComponentRegistry::Register<DateTimeDrawer>("DateTimeDrawer");
    // NameInputPanel and NumInputPanel differ by two letters and stand side by side, and
    // CommonInputPanel follows a little later. Since the compiler cannot compare a literal with
    // its template argument, check by eye that each line has the same word twice.
    ComponentRegistry::Register<NameInputPanel>("NameInputPanel");
    ComponentRegistry::Register<NumInputPanel>("NumInputPanel");
    ComponentRegistry::Register<SaveGaugePanel>("SaveGaugePanel");
    ComponentRegistry::Register<AnimatorPanel>("AnimatorPanel");
    ComponentRegistry::Register<CommonPanel>("CommonPanel");
    ComponentRegistry::Register<ReportPanel>("ReportPanel");
    ComponentRegistry::Register<NoticeInfoPanel>("NoticeInfoPanel");
    ComponentRegistry::Register<AdPanel>("AdPanel");
    ComponentRegistry::Register<CommonInputPanel>("CommonInputPanel");
    // CoinEffect is a registered component itself, not just a prefix of CoinEffectPanel. Both have
    // includes of their own names, and both lines are needed for both names to be known.
    ComponentRegistry::Register<CoinEffect>("CoinEffect");
    ComponentRegistry::Register<CoinEffectPanel>("CoinEffectPanel");
    ComponentRegistry::Register<SlideInEffectPanel>("SlideInEffectPanel");
    // Differs from the previous entry by the word "Particle" and has no include of its own name.
    // The line above has one, SlideInEffectPanel.h.
    ComponentRegistry::Register<SlideInParticleEffectPanel>("SlideInParticleEffectPanel");
    // A nested type is written with "::" in C++ and with a dot in the registered string:
    // WidgetLayout::ViewModel becomes "WidgetLayout.ViewModel". A macro that turned the template
    // argument into text would yield "WidgetLayout::ViewModel" and miss the name, which is a
    // reason to keep the strings written out by hand. The outer name also tells this entry apart
    // from other view models such as TabViewModel.
    ComponentRegistry::Register<WidgetLayout::ViewModel>("WidgetLayout.ViewModel");
    ComponentRegistry::Register<SliderGauge>("SliderGauge");
    ComponentRegistry::Register<WidgetViewport>("WidgetViewport");
    ComponentRegistry::Register<FaceIcon>("FaceIcon");
    ComponentRegistry::Register<AnimalModelDrawer>("AnimalModelDrawer");
    ComponentRegistry::Register<AnimalInfoDrawer>("AnimalInfoDrawer");
    ComponentRegistry::Register<CharacterMarkerIcon>("CharacterMarkerIcon");
    ComponentRegistry::Register<HumanModelDrawer>("HumanModelDrawer");
    ComponentRegistry::Register<CharacterCreateRoot>("CharacterCreateRoot");
    ComponentRegistry::Register<CharacterCreatePanel>("CharacterCreatePanel");
    ComponentRegistry::Register<FaceChangePanel>("FaceChangePanel");
    // Placed next to FaceChangePanel, yet its header is under life_town/barber while that of
    // FaceChangePanel is under characters/looks. Both are also different from HairAndFaceChange
    // and its companions, which are registered further down.
    ComponentRegistry::Register<HairChangePanel>("HairChangePanel");
    ComponentRegistry::Register<GibbleListCell>("GibbleListCell");
    ComponentRegistry::Register<GibbleListPanel>("GibbleListPanel");
    ComponentRegistry::Register<GibbleProfilePanel>("GibbleProfilePanel");
    ComponentRegistry::Register<PicnicCell>("PicnicCell");
    ComponentRegistry::Register<PicnicConfirmPanel>("PicnicConfirmPanel");
    ComponentRegistry::Register<PicnicListPanel>("PicnicListPanel");
    ComponentRegistry::Register<PersonalityChangePanel>("PersonalityChangePanel");
    // The warning panel is registered apart from CostumeChangePanel, which comes after the
    // Coordinate entries. Both names need their own lines because a shared prefix is not matched
    // in any way by these calls.
    ComponentRegistry::Register<CostumeChangeWarningPanel>("CostumeChangeWarningPanel");
    ComponentRegistry::Register<CostumeBackListPanel>("CostumeBackListPanel");
    // The cell is "CostumeBackCell" although the panel before it is "CostumeBackListPanel".
    // CostumeChangeListCell below keeps the word "List" and its panel, CostumeChangePanel, lacks
    // it. Read the exact name from the class instead of forming it from the panel.
    ComponentRegistry::Register<CostumeBackCell>("CostumeBackCell");
    ComponentRegistry::Register<CoordinateNotePanel>("CoordinateNotePanel");
    // CoordinateRecordDraw and CoordinateDressupDraw end in "Draw", unlike the many entries that
    // end in "Drawer". The strings follow the class names, so adding the usual ending would
    // produce names that are not registered.
    ComponentRegistry::Register<CoordinateRecordDraw>("CoordinateRecordDraw");
    ComponentRegistry::Register<CoordinateDressupDraw>("CoordinateDressupDraw");
    ComponentRegistry::Register<CoordinateNoteCell>("CoordinateNoteCell");
    ComponentRegistry::Register<CostumeChangePanel>("CostumeChangePanel");
    ComponentRegistry::Register<CostumeChangeListCell>("CostumeChangeListCell");
    ComponentRegistry::Register<EnchantChangeListPanel>("EnchantChangeListPanel");
    ComponentRegistry::Register<EnchantChangeListCell>("EnchantChangeListCell");
    ComponentRegistry::Register<EnchantEquipCell>("EnchantEquipCell");
    ComponentRegistry::Register<EnchantRemoveConfirmPanel>("EnchantRemoveConfirmPanel");
    // This name is a full prefix of the next two. It has no suffix such as Panel, so a search for
    // panels in this function will pass over it and over HairAndFaceChangeConfirm.
    ComponentRegistry::Register<HairAndFaceChange>("HairAndFaceChange");
    ComponentRegistry::Register<HairAndFaceChangeConfirm>("HairAndFaceChangeConfirm");
    ComponentRegistry::Register<HairAndFaceChangeItemCell>("HairAndFaceChangeItemCell");
    ComponentRegistry::Register<MarriageFamilyNameSelectPanel>("MarriageFamilyNameSelectPanel");
    // For these seven lists both qualifiers are dropped:
    // UI::CharacterCustomize::ChangeSkinColorList is registered as plain "ChangeSkinColorList".
    // That differs from WidgetLayout.ViewModel, which keeps its outer name. The short strings
    // stand in the same flat set as the unqualified class names, so a type called ChangeEyesList
    // in some other scope would need a different string to stay distinguishable.
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeSkinColorList>("ChangeSkinColorList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeEyebrowList>("ChangeEyebrowList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeEyesList>("ChangeEyesList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeMouthList>("ChangeMouthList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeHairStyleList>("ChangeHairStyleList");
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeHairColorList>("ChangeHairColorList");
    // Last of the qualified Change lists. A further list from the same scope should follow the
    // same form, full C++ qualification in the template argument and the bare class name in the
    // string; a dotted prefix here would break with its six neighbours.
    ComponentRegistry::Register<UI::CharacterCustomize::ChangeBeardList>("ChangeBeardList");
    ComponentRegistry::Register<ProfilePanel>("ProfilePanel");
    ComponentRegistry::Register<ProfileInfoDrawer>("ProfileInfoDrawer");
    // Registered under its own unqualified name, without the UI::CharacterCustomize scope used by
    // the lists above. Here CharacterCustomize is simply the start of the class name.
    ComponentRegistry::Register<CharacterCustomizeButton>("CharacterCustomizeButton");
    ComponentRegistry::Register<FamilyTreePanel>("FamilyTreePanel");
    ComponentRegistry::Register<FamilyTreeButton>("FamilyTreeButton");
    ComponentRegistry::Register<FamilyTreeProfilePanel>("FamilyTreeProfilePanel");
    ComponentRegistry::Register<FriendListPanel>("FriendListPanel");
    ComponentRegistry::Register<FriendListCell>("FriendListCell");
    ComponentRegistry::Register<CharacterSlotInfoDrawer>("CharacterSlotInfoDrawer");
    ComponentRegistry::Register<CharacterSlotListPanel>("CharacterSlotListPanel");
    ComponentRegistry::Register<CharacterSlotListCell>("CharacterSlotListCell");
    ComponentRegistry::Register<CharacterSlotProfilePanel>("CharacterSlotProfilePanel");
    ComponentRegistry::Register<CharacterSlotCostumeChangePanel>("CharacterSlotCostumeChangePanel");
    // The costume panel has a slot-specific cell with its own entry, while the weapon panel on the
    // next line has no cell of the same prefix registered in this function. When adding a slot
    // component, compare names line by line and do not assume that the two groups have the same
    // shape.
    ComponentRegistry::Register<CharacterSlotCostumeChangeListCell>("CharacterSlotCostumeChangeListCell");
    ComponentRegistry::Register<CharacterSlotWeaponChangeListPanel>("CharacterSlotWeaponChangeListPanel");
    ComponentRegistry::Register<HistoryListPanel>("HistoryListPanel");
    ComponentRegistry::Register<HistoryListCell>("HistoryListCell");
    ComponentRegistry::Register<HistoryLogPanel>("HistoryLogPanel");
    ComponentRegistry::Register<PlayerLogPanel>("PlayerLogPanel");
    // PlayerLogPanel and PlayerLogListPanel are two types; the first has an include of its own
    // name and the second does not. The nearby HistoryListPanel and HistoryLogPanel use the words
    // in yet another arrangement, so "Log" and "List" are easy to exchange by mistake.
    ComponentRegistry::Register<PlayerLogListPanel>("PlayerLogListPanel");
    ComponentRegistry::Register<TheEndPanel>("TheEndPanel");
    ComponentRegistry::Register<HumanListPanel>("HumanListPanel");
    ComponentRegistry::Register<HumanListCell>("HumanListCell");
    ComponentRegistry::Register<VoteListPanel>("VoteListPanel");
    ComponentRegistry::Register<VoteListCell>("VoteListCell");
    // In RegisterPanel, RegisterListPanel and RegisterListCell the word Register is part of the
    // component's class name and has nothing to do with the Register template being called.
    // Searching this function for "Register<Register" finds just these three lines.
    ComponentRegistry::Register<RegisterPanel>("RegisterPanel");
    ComponentRegistry::Register<RegisterListPanel>("RegisterListPanel");
    ComponentRegistry::Register<RegisterListCell>("RegisterListCell");
    ComponentRegistry::Register<SpriteGauge>("SpriteGauge");
    // The header for this type is under server/features, not under ui like nearly all the others.
    // Registration asks for nothing beyond the type and the string, so a component does not have
    // to live in the UI tree to be listed. Taking this line out would let the server include go as
    // well, at the price of the name "AllianceManager" no longer being registered here.
    ComponentRegistry::Register<AllianceManager>("AllianceManager");
    ComponentRegistry::Register<AlliancePanel>("AlliancePanel");
    ComponentRegistry::Register<TouchAlliancePanel>("TouchAlliancePanel");
    ComponentRegistry::Register<LightweightGrid>("LightweightGrid");
    ComponentRegistry::Register<ScrollObject>("ScrollObject");
    ComponentRegistry::Register<ScrollSkipButton>("ScrollSkipButton");
    ComponentRegistry::Register<MailBoxReader>("MailBoxReader");
    ComponentRegistry::Register<MailPanel>("MailPanel");
    ComponentRegistry::Register<MailListCell>("MailListCell");
    ComponentRegistry::Register<MailDetailsPanel>("MailDetailsPanel");
    ComponentRegistry::Register<MailInputPanel>("MailInputPanel");
    ComponentRegistry::Register<AutoMovePanel>("AutoMovePanel");
    // The parts of this group are called AutoMoveMapViewModel and AutoMoveCellView. Their dungeon
    // counterparts are DungeonAutoMoveListViewModel and DungeonAutoMoveListCellView, so putting
    // "Dungeon" in front of "AutoMoveCellView" gives "DungeonAutoMoveCellView", which is not
    // registered.
    ComponentRegistry::Register<AutoMoveMapViewModel>("AutoMoveMapViewModel");
    ComponentRegistry::Register<AutoMoveCellView>("AutoMoveCellView");
    ComponentRegistry::Register<WarpMoveListPanel>("WarpMoveListPanel");
    ComponentRegistry::Register<WarpMoveListCell>("WarpMoveListCell");
    ComponentRegistry::Register<MapPanel>("MapPanel");
    ComponentRegistry::Register<MenuPanel>("MenuPanel");
    ComponentRegistry::Register<MenuCell>("MenuCell");
    ComponentRegistry::Register<InfoMenuPanel>("InfoMenuPanel");
    ComponentRegistry::Register<ConfigPanel>("ConfigPanel");
    ComponentRegistry::Register<ConfigSettingsToggle>("ConfigSettingsToggle");
    ComponentRegistry::Register<NicknameSettingPanel>("NicknameSettingPanel");
    ComponentRegistry::Register<CalendarPanel>("CalendarPanel");
    ComponentRegistry::Register<CalendarListPanel>("CalendarListPanel");
    ComponentRegistry::Register<CalendarListCell>("CalendarListCell");
    // A second cell type of the calendar group, separate from CalendarListCell. Only the latter
    // has an include of its own name, so this line depends on another header for the declaration.
    ComponentRegistry::Register<CalendarScheduleListCell>("CalendarScheduleListCell");
    // "NamePlateCell" is the tail end of "PlayerNamePlateCell" on the next line. A search and
    // replace on the shorter text would alter both entries, strings included; match the opening
    // quote or angle bracket to change just one.
    ComponentRegistry::Register<NamePlateCell>("NamePlateCell");
    ComponentRegistry::Register<PlayerNamePlateCell>("PlayerNamePlateCell");
    ComponentRegistry::Register<ZoneCell>("ZoneCell");
    ComponentRegistry::Register<ItemInfoDrawer>("ItemInfoDrawer");
    // UserDictInfoDrawer, EquipSkillInfoDrawer and EquipWeaponInfoDrawer have no includes of their
    // own names, while ItemInfoDrawer, SkillInfoDrawer and WeaponInfoDrawer, standing just before
    // them, do. For Skill and Weapon the "Equip" form is a separate registration, so data has to
    // choose between, say, "WeaponInfoDrawer" and "EquipWeaponInfoDrawer" by the full string.
    ComponentRegistry::Register<UserDictInfoDrawer>("UserDictInfoDrawer");
    ComponentRegistry::Register<SkillInfoDrawer>("SkillInfoDrawer");
    ComponentRegistry::Register<EquipSkillInfoDrawer>("EquipSkillInfoDrawer");
    ComponentRegistry::Register<WeaponInfoDrawer>("WeaponInfoDrawer");
    ComponentRegistry::Register<EquipWeaponInfoDrawer>("EquipWeaponInfoDrawer");
    ComponentRegistry::Register<WeaponModelDrawer>("WeaponModelDrawer");
    // The include list has WeaponListPanel.h and no WeaponListCell.h, yet it is the cell that is
    // registered here and there is no line for a WeaponListPanel. An include therefore does not
    // show that a component of that name can be found; the calls in this function do.
    ComponentRegistry::Register<WeaponListCell>("WeaponListCell");
    ComponentRegistry::Register<WeaponChangeListPanel>("WeaponChangeListPanel");
    ComponentRegistry::Register<WeaponRecycleListPanel>("WeaponRecycleListPanel");
    // This confirmation panel has no include of its own name, unlike WeaponFusionConfirmPanel two
    // lines below. Adding a similar panel may need no new include if its header is already listed,
    // but it does need its own Register call.
    ComponentRegistry::Register<WeaponRecycleConfirmPanel>("WeaponRecycleConfirmPanel");
    ComponentRegistry::Register<WeaponFusionPanel>("WeaponFusionPanel");
    ComponentRegistry::Register<WeaponFusionConfirmPanel>("WeaponFusionConfirmPanel");
    ComponentRegistry::Register<WeaponFusionBaseSelectPanel>("WeaponFusionBaseSelectPanel");
    ComponentRegistry::Register<WeaponFusionItemSelectPanel>("WeaponFusionItemSelectPanel");
    ComponentRegistry::Register<WeaponFusionItemSelectCell>("WeaponFusionItemSelectCell");
    ComponentRegistry::Register<WeaponFusionSelectedItemPanel>("WeaponFusionSelectedItemPanel");
    // SkillSetPanel, SkillChangeCell and SkillChangeListCell are declared through headers with
    // other names. SkillChangeCell and SkillChangeListCell are both registered and go by name with
    // different panels, so dropping or adding "List" still gives a valid name, but of another
    // type.
    ComponentRegistry::Register<SkillSetPanel>("SkillSetPanel");
    ComponentRegistry::Register<SkillChangePanel>("SkillChangePanel");
    ComponentRegistry::Register<SkillChangeCell>("SkillChangeCell");
    ComponentRegistry::Register<SkillChangeListPanel>("SkillChangeListPanel");
    ComponentRegistry::Register<SkillChangeListCell>("SkillChangeListCell");
    ComponentRegistry::Register<SkillSelectCell>("SkillSelectCell");
    ComponentRegistry::Register<SkillTrainingPanel>("SkillTrainingPanel");
    ComponentRegistry::Register<SkillTrainingConfirmPanel>("SkillTrainingConfirmPanel");
    ComponentRegistry::Register<DropItemBuyPanel>("DropItemBuyPanel");
    ComponentRegistry::Register<ArticleInfoDrawer>("ArticleInfoDrawer");
    ComponentRegistry::Register<ArticleListCell>("ArticleListCell");
    ComponentRegistry::Register<ArticleListPanel>("ArticleListPanel");
    ComponentRegistry::Register<ItemGetPanel>("ItemGetPanel");
    // Some list panels, such as ItemDeliveryListPanel and ItemToAmberListPanel, have no cell of
    // the same prefix in this function. A panel and cell pair is common here but is not a rule the
    // list keeps, so check the class before adding a cell line for the sake of symmetry.
    ComponentRegistry::Register<ItemDeliveryListPanel>("ItemDeliveryListPanel");
    ComponentRegistry::Register<ItemDeliveryConfirmPanel>("ItemDeliveryConfirmPanel");
    ComponentRegistry::Register<ItemToAmberListPanel>("ItemToAmberListPanel");
    ComponentRegistry::Register<DungeonBoostItemListPanel>("DungeonBoostItemListPanel");
    ComponentRegistry::Register<DungeonBoostItemListCell>("DungeonBoostItemListCell");
    ComponentRegistry::Register<CostumeListPanel>("CostumeListPanel");
    ComponentRegistry::Register<ItemUseConfirmPanel>("ItemUseConfirmPanel");
    ComponentRegistry::Register<PremiumPanel>("PremiumPanel");
    ComponentRegistry::Register<ItemDetailsPanel>("ItemDetailsPanel");
    ComponentRegistry::Register<InteriorModelDrawer>("InteriorModelDrawer");
    // ShopArticleInfoDrawer is separate from ArticleInfoDrawer above, whose full name it contains.
    // The same holds for ShopBuyPreviewConfirmPanel and ShopBuyConfirmPanel, where the extra word
    // is in the middle and a prefix search on "ShopBuyConfirm" will miss the preview version.
    ComponentRegistry::Register<ShopArticleInfoDrawer>("ShopArticleInfoDrawer");
    ComponentRegistry::Register<ShopBuyConfirmPanel>("ShopBuyConfirmPanel");
    ComponentRegistry::Register<ShopBuyPreviewConfirmPanel>("ShopBuyPreviewConfirmPanel");
    ComponentRegistry::Register<ShopPanel>("ShopPanel");
    ComponentRegistry::Register<ShopBuyListPanel>("ShopBuyListPanel");
    ComponentRegistry::Register<ShopBuyListCell>("ShopBuyListCell");
    ComponentRegistry::Register<ShopSaleListPanel>("ShopSaleListPanel");
    ComponentRegistry::Register<ShopSaleConfirmPanel>("ShopSaleConfirmPanel");
    ComponentRegistry::Register<TradeShopListPanel>("TradeShopListPanel");
    ComponentRegistry::Register<TradeShopListCell>("TradeShopListCell");
    ComponentRegistry::Register<ChargesShopListPanel>("ChargesShopListPanel");
    ComponentRegistry::Register<ChargesShopListCell>("ChargesShopListCell");
    ComponentRegistry::Register<ItemSelectListPanel>("ItemSelectListPanel");
    ComponentRegistry::Register<ItemSelectListCell>("ItemSelectListCell");
    // "ItemSelectList" is the start of three other registered names: ItemSelectListPanel,
    // ItemSelectListCell and, further down, ItemSelectListObject. It is a type of its own with its
    // own header. A line lost here would be easy to overlook, because a text search for the name
    // would still find the other three.
    ComponentRegistry::Register<ItemSelectList>("ItemSelectList");
    ComponentRegistry::Register<ItemListPanel>("ItemListPanel");
    ComponentRegistry::Register<ItemPageListPanel>("ItemPageListPanel");
    ComponentRegistry::Register<ItemListCell>("ItemListCell");
    ComponentRegistry::Register<ItemBagPanel>("ItemBagPanel");
    ComponentRegistry::Register<ItemBagListCell>("ItemBagListCell");
    ComponentRegistry::Register<EquipItemListPanel>("EquipItemListPanel");
    ComponentRegistry::Register<BagCostumeList>("BagCostumeList");
    ComponentRegistry::Register<BagCostumeListCell>("BagCostumeListCell");
    ComponentRegistry::Register<HandItemDrawer>("HandItemDrawer");
    ComponentRegistry::Register<ItemSelectListObject>("ItemSelectListObject");
    // The header for this one is in framework/lists, while the otherwise similar
    // ItemSelectListObject on the line above comes from items_shops/items.
    ComponentRegistry::Register<AnimalSelectListObject>("AnimalSelectListObject");
    ComponentRegistry::Register<EquipItemSelectListPanel>("EquipItemSelectListPanel");
    ComponentRegistry::Register<EquipItemSelectListCell>("EquipItemSelectListCell");
    ComponentRegistry::Register<EquipItemInfoDrawer>("EquipItemInfoDrawer");
    ComponentRegistry::Register<AmuletChangePanel>("AmuletChangePanel");
    ComponentRegistry::Register<ItemFusionInfoDrawer>("ItemFusionInfoDrawer");
    ComponentRegistry::Register<ItemFusionConfirmPanel>("ItemFusionConfirmPanel");
    ComponentRegistry::Register<ItemFusionListPanel>("ItemFusionListPanel");
    // List, list panel and list cell of the ItemFusion group are three registrations.
    // WeaponFusion, registered earlier, is built from other parts (base select, item select,
    // selected item), so its lines are no template for these names.
    ComponentRegistry::Register<ItemFusionList>("ItemFusionList");
    ComponentRegistry::Register<ItemFusionListCell>("ItemFusionListCell");
    ComponentRegistry::Register<QuestInfoDrawer>("QuestInfoDrawer");
    ComponentRegistry::Register<MissionListCell>("MissionListCell");
    ComponentRegistry::Register<MissionListPanel>("MissionListPanel");
    ComponentRegistry::Register<MissionDetailsPanel>("MissionDetailsPanel");
    ComponentRegistry::Register<MissionReportPanel>("MissionReportPanel");
    ComponentRegistry::Register<OfflineActionAndMissionListPanel>("OfflineActionAndMissionListPanel");
    ComponentRegistry::Register<OfflineList>("OfflineList");
    // Has no include of its own name, and its short form "OfflineCell" pairs with "OfflineList"
    // just above, not with OfflineActionAndMissionListPanel. It is also unrelated by name to the
    // OfflineAction entries near the start of the function.
    ComponentRegistry::Register<OfflineCell>("OfflineCell");
    ComponentRegistry::Register<ShopMissionList>("ShopMissionList");
    ComponentRegistry::Register<AchievementInfoDrawer>("AchievementInfoDrawer");
    ComponentRegistry::Register<AchievementListCell>("AchievementListCell");
    ComponentRegistry::Register<AchievementListPanel>("AchievementListPanel");
    ComponentRegistry::Register<AchievementGetPanel>("AchievementGetPanel");
    ComponentRegistry::Register<OutsideBagItemListPanel>("OutsideBagItemListPanel");
    ComponentRegistry::Register<OutsideBagItemListCell>("OutsideBagItemListCell");
    ComponentRegistry::Register<BattlePanel>("BattlePanel");
    // Command and Combo are two button types, and neither has an include of its own name; the
    // include list has BattleSkillButtons.h in the plural. Both names begin with "BattleCom", so
    // automatic completion can easily pick the wrong one, and the compiler will accept it in the
    // literal.
    ComponentRegistry::Register<BattleCommandSkillButton>("BattleCommandSkillButton");
    ComponentRegistry::Register<BattleComboSkillButton>("BattleComboSkillButton");
    // The header sits in the top-level battle directory and not with the battle screens under ui.
    // It is the first project include after this function's own header, away from the other battle
    // includes, which makes it easy to miss when tidying the list.
    ComponentRegistry::Register<BattleEnemyAnalyze>("BattleEnemyAnalyze");
    ComponentRegistry::Register<DamageCell>("DamageCell");
    ComponentRegistry::Register<DungeonRoot>("DungeonRoot");
    ComponentRegistry::Register<DungeonMainPanel>("DungeonMainPanel");
    ComponentRegistry::Register<DungeonThinkNextStagePanel>("DungeonThinkNextStagePanel");
    // The dungeon cells from here on (next stage, reward list, party make, party join and party
    // confirm) have no includes of their own names. Some carry "List" in the name and some do not:
    // "DungeonPartyMakeListCell" but "DungeonPartyConfirmCell".
    ComponentRegistry::Register<DungeonThinkNextStageCell>("DungeonThinkNextStageCell");
    ComponentRegistry::Register<DungeonStageClearPanel>("DungeonStageClearPanel");
    ComponentRegistry::Register<DungeonResultExpPanel>("DungeonResultExpPanel");
    ComponentRegistry::Register<DungeonResultRewardPanel>("DungeonResultRewardPanel");
    ComponentRegistry::Register<DungeonResultRewardListCell>("DungeonResultRewardListCell");
    ComponentRegistry::Register<DungeonResultPointPanel>("DungeonResultPointPanel");
    ComponentRegistry::Register<DungeonPartyPanel>("DungeonPartyPanel");
    ComponentRegistry::Register<DungeonPartyMakePanel>("DungeonPartyMakePanel");
    ComponentRegistry::Register<DungeonPartyMakeListCell>("DungeonPartyMakeListCell");
    ComponentRegistry::Register<DungeonPartyJoinPanel>("DungeonPartyJoinPanel");
    ComponentRegistry::Register<DungeonPartyJoinListCell>("DungeonPartyJoinListCell");
    ComponentRegistry::Register<DungeonPartyConfirmPanel>("DungeonPartyConfirmPanel");
    ComponentRegistry::Register<DungeonPartyConfirmCell>("DungeonPartyConfirmCell");
    // The selector, the list and the cell are three registered types, and just the selector has an
    // include of its own name. Their common stem is "DungeonPartyImu", so a search on
    // "DungeonPartyImuSelect" leaves out the other two.
    ComponentRegistry::Register<DungeonPartyImuSelect>("DungeonPartyImuSelect");
    ComponentRegistry::Register<DungeonPartyImuList>("DungeonPartyImuList");
    ComponentRegistry::Register<DungeonPartyImuCell>("DungeonPartyImuCell");
    ComponentRegistry::Register<DungeonStatusDrawer>("DungeonStatusDrawer");
    ComponentRegistry::Register<DungeonBoostDrawer>("DungeonBoostDrawer");
    ComponentRegistry::Register<DungeonAutoMoveListViewModel>("DungeonAutoMoveListViewModel");
    ComponentRegistry::Register<DungeonAutoMoveListCellView>("DungeonAutoMoveListCellView");
    ComponentRegistry::Register<BattleStatusDrawer>("BattleStatusDrawer");
    // BattleResultExpPanel and the earlier DungeonResultExpPanel are separate types from separate
    // directories. Registering one does not stand in for the other, whatever their classes may
    // have in common.
    ComponentRegistry::Register<BattleResultExpPanel>("BattleResultExpPanel");
    ComponentRegistry::Register<TournamentPanel>("TournamentPanel");
    ComponentRegistry::Register<TournamentCell>("TournamentCell");
    ComponentRegistry::Register<LeaguePanel>("LeaguePanel");
    ComponentRegistry::Register<MatchPreparePanel>("MatchPreparePanel");
    ComponentRegistry::Register<PvpPreparePanel>("PvpPreparePanel");
    ComponentRegistry::Register<PvpResultPanel>("PvpResultPanel");
    // The two league cells come after the match and PvP panels instead of directly behind
    // LeaguePanel. They are also two different types, LeagueRankingCell and LeagueCell, and
    // neither has an include of its own name.
    ComponentRegistry::Register<LeagueRankingCell>("LeagueRankingCell");
    ComponentRegistry::Register<LeagueCell>("LeagueCell");
    ComponentRegistry::Register<KingdomRankingPanel>("KingdomRankingPanel");
    ComponentRegistry::Register<KingdomRankingCell>("KingdomRankingCell");
    ComponentRegistry::Register<GunnerRankingPanel>("GunnerRankingPanel");
    ComponentRegistry::Register<GunnerRankingCell>("GunnerRankingCell");
    ComponentRegistry::Register<LimitedEventPanel>("LimitedEventPanel");
    // The LimitedEvent versions of dungeon panels are registered next to, not in place of, the
    // plain ones: "DungeonStageClearPanel" and "LimitedEventDungeonStageClearPanel" are both valid
    // names for different types. A replacement on the shorter text would damage the longer entry
    // as well.
    ComponentRegistry::Register<LimitedEventDungeonStageClearPanel>("LimitedEventDungeonStageClearPanel");
    ComponentRegistry::Register<LimitedEventPortalPanel>("LimitedEventPortalPanel");
    ComponentRegistry::Register<LimitedEventPortalCell>("LimitedEventPortalCell");
    ComponentRegistry::Register<LimitedEventDungeonPartyPanel>("LimitedEventDungeonPartyPanel");
    ComponentRegistry::Register<LimitedEventDungeonPartyMakePanel>("LimitedEventDungeonPartyMakePanel");
    // The one entry among these event lines that does not begin with "LimitedEvent". It has no
    // include of its own name, so deleting an event header that appears unused could take its
    // declaration away.
    ComponentRegistry::Register<RegularEvent>("RegularEvent");
    ComponentRegistry::Register<LimitedEventInfoDrawer>("LimitedEventInfoDrawer");
    ComponentRegistry::Register<LimitedEventAutoMoveListPanel>("LimitedEventAutoMoveListPanel");
    ComponentRegistry::Register<LimitedEventAutoMoveListCell>("LimitedEventAutoMoveListCell");
    ComponentRegistry::Register<LimitedEventRankingListPanel>("LimitedEventRankingListPanel");
    ComponentRegistry::Register<LimitedEventRankingListCell>("LimitedEventRankingListCell");
    ComponentRegistry::Register<LimitedEventRewardList>("LimitedEventRewardList");
    // Cell for the reward list above, with "ListCell" added to a stem that the list ends with
    // "List". The dungeon result screen has its own DungeonResultRewardListCell, so
    // "RewardListCell" alone does not identify either type.
    ComponentRegistry::Register<LimitedEventRewardListCell>("LimitedEventRewardListCell");
    ComponentRegistry::Register<GossipHeroPanel>("GossipHeroPanel");
    ComponentRegistry::Register<GossipMemberListPanel>("GossipMemberListPanel");
    ComponentRegistry::Register<GossipMemberListCell>("GossipMemberListCell");
    // The two Group panels and the two School panels that follow have no cells of the same prefix
    // here, in contrast to GossipMemberListPanel, whose cell is on the line before. Of these four,
    // SchoolTeacherListPanel is the one without an include of its own name.
    ComponentRegistry::Register<GroupEventListPanel>("GroupEventListPanel");
    ComponentRegistry::Register<GroupMemberListPanel>("GroupMemberListPanel");
    ComponentRegistry::Register<SchoolLessonListPanel>("SchoolLessonListPanel");
    ComponentRegistry::Register<SchoolTeacherListPanel>("SchoolTeacherListPanel");
    ComponentRegistry::Register<ParliamentaryPanel>("ParliamentaryPanel");
    // Follows the same form as WidgetLayout.ViewModel: the type is nested in ParliamentaryPanel,
    // and "::" turns into a dot in the string. The outer class has its own line above, since
    // registering the outer type and the nested type are separate calls. If the outer class were
    // renamed while the data stayed as it is, the part before the dot would have to keep the old
    // name.
    ComponentRegistry::Register<ParliamentaryPanel::IdObject>("ParliamentaryPanel.IdObject");
    ComponentRegistry::Register<PolicySelectPanel>("PolicySelectPanel");
    // Named without "List", like its panel, and declared through a header with another name.
    ComponentRegistry::Register<PolicySelectCell>("PolicySelectCell");
    // The end of the list has no closing step: nothing is sealed, counted or checked after the
    // last call, so a new entry can go after this line or within the group it resembles.
    ComponentRegistry::Register<PolicyApprovalOrDisapprovalPanel>("PolicyApprovalOrDisapprovalPanel");
}

} // namespace kingdom
