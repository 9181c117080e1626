// The ids of the system texts in declaration order, as an X-macro list of name and, where other code computes with it, value.
#pragma once

// Members without a value continue from the one before. The explicit values are the ids that other
// code relies on (ranges such as 557 + home category or 1244 + relation are computed from them);
// the ids skipped before an explicit value are unused.
#define KINGDOM_SYSTEM_TEXT_LIST(X) \
    X(None) \
    X(Unknown) \
    X(Exist) \
    X(Name) \
    X(Male) \
    X(Female) \
    X(Age) \
    X(Sex) \
    X(Birthday) \
    X(Deathday) \
    X(Relation) \
    X(Acquaintance) \
    X(Friend) \
    X(Family) \
    X(Address) \
    X(MyHome) \
    X(Farm) \
    X(Tavern) \
    X(Library) \
    X(Post) \
    X(Representative) \
    X(Personality) \
    X(Talents) \
    X(PointLocal) \
    X(PointTotal) \
    X(Win) \
    X(Lose) \
    X(Special) \
    X(Weapon) \
    X(Skill) \
    X(WeaponSlash, 30) \
    X(WeaponBlow) \
    X(WeaponShoot) \
    X(Information) \
    X(Calendar) \
    X(Ranking) \
    X(Approval) \
    X(Disapproval) \
    X(Proposal) \
    X(FamilyTree) \
    X(Register) \
    X(RegisterTitle) \
    X(RegisterNameMessage) \
    X(RegisterAddressMessage) \
    X(RegisterNameResultTitle) \
    X(RegisterHomeResultTitle) \
    X(Strengthening) \
    X(WeaponChange) \
    X(WeaponFusion) \
    X(WeaponLevel) \
    X(WeaponPower) \
    X(WeaponDefense) \
    X(WeaponLevelFormat) \
    X(WeaponPowerFormat) \
    X(WeaponDefenseFormat) \
    X(SkillSet) \
    X(SkillLevel) \
    X(MaxAttackPower) \
    X(ExpendCPTotal) \
    X(BasicAbility) \
    X(JobPoint) \
    X(ExplorePoint) \
    X(SchoolPoint) \
    X(JobP) \
    X(ExploreP) \
    X(SchoolP) \
    X(Situation) \
    X(Money) \
    X(Gem) \
    X(Job) \
    X(Explore) \
    X(School) \
    X(Agility, 72) \
    X(Strength, 73) \
    X(Spirit, 74) \
    X(Exp) \
    X(Battle) \
    X(Material) \
    X(Etc) \
    X(Buy) \
    X(Sale) \
    X(Order) \
    X(Delivery) \
    X(OK, 83) \
    X(Yes, 84) \
    X(No, 85) \
    X(Quit) \
    X(Exit) \
    X(Later) \
    X(Close) \
    X(Back) \
    X(MoveOn) \
    X(Add) \
    X(Cancel) \
    X(Decision) \
    X(Make, 95) \
    X(Use) \
    X(Eat) \
    X(PutOn) \
    X(Wear) \
    X(Summon) \
    X(Remove) \
    X(Put) \
    X(PutAway) \
    X(Possession) \
    X(Confirm) \
    X(FinalConfirm) \
    X(Caution) \
    X(Important) \
    X(Notice) \
    X(Report) \
    X(Shop) \
    X(Setting) \
    X(Change) \
    X(Search) \
    X(Reward) \
    X(Progress) \
    X(Unread) \
    X(All) \
    X(Top) \
    X(Myself) \
    X(Magnification) \
    X(Record) \
    X(WinLoseRecord) \
    X(Detail) \
    X(Invitation) \
    X(Registration) \
    X(Organization) \
    X(Entry) \
    X(Vote) \
    X(VoteMessage) \
    X(VoteConfirm) \
    X(ToSet) \
    X(ApplicantsWay) \
    X(MatchStart) \
    X(Prev) \
    X(Next) \
    X(GoNext) \
    X(GoMarket) \
    X(Max) \
    X(Clear) \
    X(Equip) \
    X(EquipWeapon) \
    X(EquipAmulet) \
    X(Equipped) \
    X(EquippedWeapon) \
    X(EquippedSkill) \
    X(EquippedNormalSkill) \
    X(EquippedSPSkill) \
    X(EquippedItem) \
    X(HaveHandItem) \
    X(SpecialItem) \
    X(Marriaged) \
    X(Unmarried) \
    X(AdultMale) \
    X(AdultFemale) \
    X(ChildMale) \
    X(ChildFemale) \
    X(AgeBaby) \
    X(AgeTodder) \
    X(AgeStudent) \
    X(AgeYoung) \
    X(AgePrime) \
    X(AgeOld) \
    X(Traveler) \
    X(GossipKing) \
    X(GossipQueen) \
    X(VoskChild) \
    X(Hero) \
    X(DragonSlayer) \
    X(Login) \
    X(Normal) \
    X(HighSpeed) \
    X(Skip) \
    X(Dungeon) \
    X(ExploreStart) \
    X(Account) \
    X(AccountInput) \
    X(Password) \
    X(NowPassword) \
    X(NewPassword) \
    X(AgainConfirm) \
    X(ContactUs) \
    X(WhatsNew) \
    X(GiftBox) \
    X(GameSetting) \
    X(AccountSetting) \
    X(SoundSetting) \
    X(NamePlateSetting) \
    X(PlayBGM) \
    X(PlaySE) \
    X(LegalDescription) \
    X(TermsOfService) \
    X(ProductionStaff) \
    X(LeaveDataToServer) \
    X(LogoutAndGoTitle) \
    X(Overwrite) \
    X(Event, 199) \
    X(EventTerm) \
    X(ExpressionChange) \
    X(Chapter) \
    X(TimeOfDay) \
    X(Place) \
    X(AutoMove) \
    X(AutoMoveNow) \
    X(AutoMoveCancel) \
    X(ForceEnd) \
    X(NonePerson) \
    X(ScheduleToday) \
    X(ScheduleTomorrow) \
    X(HouseInfo) \
    X(Moving) \
    X(VacantHouse) \
    X(Express) \
    X(Today) \
    X(Winner) \
    X(DDCupYear) \
    X(MatchSchedule) \
    X(ArrivedHome) \
    X(Roster) \
    X(Student) \
    X(Teacher) \
    X(StudentList) \
    X(TeacherList) \
    X(EventList) \
    X(SchoolLessonList) \
    X(FarmersMemberList) \
    X(KnightsMemberList) \
    X(StrikersMemberList) \
    X(GunnersMemberList) \
    X(KnightsChivalricTournament) \
    X(KnightsChooseTournament) \
    X(StrikersLeague) \
    X(GunnerExploreRanking) \
    X(GunnerApplicantRanking) \
    X(DDCupTournament) \
    X(Shop1) \
    X(Shop2) \
    X(Shop3) \
    X(Shop4) \
    X(Shop5) \
    X(Shop6) \
    X(ChargesShop) \
    X(ChargesItemConfirm) \
    X(TradeShop1) \
    X(TradeShop2) \
    X(ShopBuyFinished) \
    X(ShopGemShortageMessage) \
    X(ShopGemShortageTitle) \
    X(CharacterSlot) \
    X(Recipe) \
    X(RecipeBook) \
    X(GossipBoard) \
    X(ParliamentaryBoard) \
    X(ItemDictionary) \
    X(YearFormat) \
    X(MonthFormat) \
    X(DayFormat) \
    X(HourFormat) \
    X(MinuteFormat) \
    X(YearDayFormat) \
    X(YearDayFormat2, 263) \
    X(YearDayFormat3) \
    X(RealDateFormat) \
    X(AreaNameFormat) \
    X(MoneyFormat, 267) \
    X(GemFormat) \
    X(AmountFormat) \
    X(PointFormat) \
    X(RankFormat) \
    X(OddsFormat) \
    X(BirthdayFormat) \
    X(AgeFormat) \
    X(DeathAgeFormat) \
    X(AgeDetailsFormat) \
    X(FamilyFormat) \
    X(HaveNumFormat) \
    X(DontHaveFormat) \
    X(HaveMoneyFormat) \
    X(HaveGemFormat) \
    X(HaveCurrencyFormat) \
    X(HaveBalanceFormat) \
    X(NeedCurrencyFormat) \
    X(RequirTimeFormat) \
    X(RemainTimeFormat) \
    X(MaterialNumFormat) \
    X(EventStartFormat) \
    X(CriticalEventStartFormat) \
    X(BornEventStartFormat) \
    X(AutoMoveConfirmFormat) \
    X(SexFormat) \
    X(HairStyleFormat) \
    X(HairColorFormat) \
    X(SkinColorFormat) \
    X(EyebrowFormat) \
    X(EyesFormat) \
    X(MouthFormat) \
    X(GlassFormat) \
    X(BeardFormat) \
    X(PersonalityFormat) \
    X(GenerationFormat) \
    X(UseConfirmFormat) \
    X(FishWaitFormat) \
    X(MaterialEmpty) \
    X(SkillEmpty) \
    X(CommunicationWait) \
    X(CommunicationError) \
    X(CacheClear) \
    X(CacheClearConfirm) \
    X(CacheClearStart) \
    X(SaveClear) \
    X(SaveClearConfirm) \
    X(CompanyKnight) \
    X(CompanyStriker) \
    X(CompanyGunner) \
    X(CompanyFarmer) \
    X(CompanySchool) \
    X(TitlePleaseTap) \
    X(TitleAmuletChange) \
    X(TitleBattleResult) \
    X(TitleBookList) \
    X(TitleBookChapter) \
    X(TitleConfig) \
    X(TitleDungeonPartyMake) \
    X(TitleDungeonPartyComfirm) \
    X(TitleFamilyTree) \
    X(TitleFishingRanking) \
    X(TitleFriendList) \
    X(TitleGibblePurchase) \
    X(TitleGibbleBattle) \
    X(TitleGibbleExchange) \
    X(TitleGossipList) \
    X(TitleHistoryList) \
    X(TitleHouseSelect) \
    X(TitleItemDelivery) \
    X(TitleLoom) \
    X(TitleMakeCraft) \
    X(TitleMakeMedicine) \
    X(TitleMakeCheese) \
    X(TitleMakePerfume) \
    X(TitleItemSelect, 342) \
    X(TitleKingdomRanking) \
    X(TitleMessageDetails) \
    X(TitleMessageList) \
    X(TitleMatchPrepare) \
    X(TitleMission) \
    X(TitleMissionDetails) \
    X(TitleProfileDetails) \
    X(TitleSkipCharge) \
    X(TitleSeedSelect) \
    X(TitleFishingBaitSelect) \
    X(TitleStrikerLeague) \
    X(TitleSpecialItemList) \
    X(TitleWeddingReservation) \
    X(TitleDeliveryResult) \
    X(TitleInfoMenu) \
    X(TitleShopMenu) \
    X(TitleEquipmentMenu) \
    X(TitleCharacterMenu) \
    X(TitleBoardMenu) \
    X(TitleKnightsMenu) \
    X(TitleStrikersMenu) \
    X(TitleGunnersMenu) \
    X(TitleFarmersMenu) \
    X(TitleSchoolMenu) \
    X(TitleChargesItemList) \
    X(TitleDungeonAutoMove) \
    X(TitleGuideList) \
    X(TitleNoticeDetails) \
    X(ButtonDetails) \
    X(ButtonAuto) \
    X(ButtonManual) \
    X(ButtonOverwrite) \
    X(ButtonNewGame) \
    X(ButtonLoadGame) \
    X(ButtonNotSave) \
    X(ButtonList, 378) \
    X(ButtonSwapPC) \
    X(TelopCancelEvent) \
    X(TelopMarriage, 381) \
    X(TelopNewHouse, 382) \
    X(TelopDebugDatePC) \
    X(TelopDebugBeastMove) \
    X(TelopDebugBeastLeft) \
    X(SkipActionGold, 386) \
    X(SkipActionWorking, 387) \
    X(SkipActionExplore, 388) \
    X(SkipActionTalk, 389) \
    X(SkipActionChildGold, 390) \
    X(SkipActionChildWorking, 391) \
    X(SkipActionChildExplore, 392) \
    X(SkipActionChildTalk, 393) \
    X(SkipActionNone, 394) \
    X(LoginFromLocalAccountConfirm) \
    X(LoginError) \
    X(LoginPowConfirm) \
    X(LogoutConfirm) \
    X(LogoutSuccess) \
    X(SaveDataNow) \
    X(ServerSaveConfirm) \
    X(ServerSaveSuccess) \
    X(ServerSaveError) \
    X(ServerSaveWarning) \
    X(ServerSaveGuestWarning) \
    X(CharacterCreateNoteOfCaution) \
    X(CharacterCreateAuto) \
    X(CharacterCreateManual) \
    X(CharacterCreateSelectMakeTitle) \
    X(CharacterCreateAutoMessage) \
    X(CharacterCreateManualMessage) \
    X(CharacterCreateSelectMake) \
    X(CharacterCreateSelectSex) \
    X(CharacterCreateMakeWorld) \
    X(CharacterCreateNameTitle) \
    X(CharacterCreateFamilyTitle) \
    X(CharacterCreateAgeCaution) \
    X(CharacterCreateConfirm) \
    X(MailAlreadyHave) \
    X(MailItemLimitHave) \
    X(MailAddGemSuccess) \
    X(MailAddGemError) \
    X(MailDeleteConfirm) \
    X(LoginBonusTitle) \
    X(LoginBonusMonthTitle) \
    X(LoginBonusStartDateFormat) \
    X(LoginBonusEndDateFormat) \
    X(LoginBonusItemGet) \
    X(LoginBonusStampMessage) \
    X(LoginBonusGetItemMessage) \
    X(LoginBonusNextItemMessage) \
    X(OfflineActionCaption) \
    X(OfflineActionRemainTime) \
    X(OfflineActionNeedGem) \
    X(OfflineActionError) \
    X(DungeonPartySelectHuman) \
    X(DungeonPartySelectImu) \
    X(DungeonPartySelectImuNotPremium) \
    X(DungeonPartyComfirm) \
    X(DungeonCannotExplore) \
    X(DungeonStageProgress) \
    X(DungeonStageClearTitle) \
    X(DungeonStageClearTime) \
    X(DungeonStageClearMessage) \
    X(DungeonRetireMessage) \
    X(DungeonRetireTitle) \
    X(DungeonBossWarningMessage) \
    X(DungeonBossWarningTitle) \
    X(DungeonBossMoveOn) \
    X(DungeonTrapAvoid) \
    X(DungeonEnemyAvoid) \
    X(DungeonRewindConfirm) \
    X(DungeonRewindWarning) \
    X(DungeonCannotEnter, 454) \
    X(DungeonCancelEnter, 455) \
    X(DungeonCancelNight, 456) \
    X(DungeonBoostItem) \
    X(DungeonHealItem) \
    X(DungeonAutoMoveTab1) \
    X(DungeonAutoMoveTab2) \
    X(DungeonAutoMoveTab3) \
    X(DungeonLicenseAll, 462) \
    X(DungeonLicenseAdult, 463) \
    X(DungeonLicenseAdultNotTraveler, 464) \
    X(DungeonLicenseFighter, 465) \
    X(DungeonLicenseKnight, 466) \
    X(DungeonLicenseStriker, 467) \
    X(DungeonLicenseGunner, 468) \
    X(DungeonResult) \
    X(DungeonResultStagePoint) \
    X(DungeonResultBonusItemPoint) \
    X(DungeonResultTotalPoint) \
    X(DungeonCallPC) \
    X(BattleGetRewardMonster) \
    X(BattleGetRewardBoss) \
    X(DailyHappyNewYear, 476) \
    X(DailyGoodMorning, 477) \
    X(DailyHappyBirthday, 478) \
    X(DailyMorningDay, 479) \
    X(DailyHoliday, 480) \
    X(DailyDay3) \
    X(DailyDay5) \
    X(DailyDay8) \
    X(DailyDay9) \
    X(DailyDay12) \
    X(DailyDay18) \
    X(DailyDay20) \
    X(DailyDay21) \
    X(DailyDay24) \
    X(DailyDay25) \
    X(DailyDay27) \
    X(DailyDay29) \
    X(DailyFightGold, 493) \
    X(DailyWorkGold, 494) \
    X(DailyAllJobGold, 495) \
    X(DailyNewKing, 496) \
    X(DailyNewTemple, 497) \
    X(DailyNewStriker, 498) \
    X(DailyReportBorn, 499) \
    X(DailyReportMarry, 500) \
    X(DailyReportDead, 501) \
    X(DailyEndMission, 502) \
    X(DailyBegMission, 503) \
    X(DailyTodayDate, 504) \
    X(DailyTravelGone, 505) \
    X(DailyTravelCome, 506) \
    X(DailyPeopleToTraveler, 507) \
    X(DailyPeoplesToTraveler, 508) \
    X(DailyHangInThereToday, 509) \
    X(DailyHangInThereThisYear, 510) \
    X(DailyCriticalGoHome, 511) \
    X(DailyCriticalArrivedHome, 512) \
    X(DailyCriticalNoMove) \
    X(DailyReadyBazaar, 514) \
    X(DailyReadyWheatFarm, 515) \
    X(DailyResignation, 516) \
    X(DailyServerSave, 517) \
    X(DailyEndTravelPC, 518) \
    X(MissionProgressFormat) \
    X(MissionRewardFormat) \
    X(MissionComplete) \
    X(MissionSortOrderNew, 522) \
    X(MissionSortOrderOld) \
    X(MissionSortFinishFast) \
    X(MissionSortFinishSlow) \
    X(MissionWaitReport1) \
    X(MissionWaitReport2) \
    X(MissionLeftDayOver) \
    X(GatherFailed) \
    X(WarningItemLimit) \
    X(WarningMoneyShortage) \
    X(WarningMaterialShortage) \
    X(WarningGemShortage) \
    X(WarningCurrencyShortage) \
    X(WarningMoneyOver) \
    X(WarningNotSale) \
    X(WarningExistGift) \
    X(GardenPlant) \
    X(GardenCareMessage) \
    X(GardenCareGrowFarm) \
    X(GardenCareSuccess) \
    X(GardenCareOver) \
    X(GardenEmpty, 543) \
    X(KingdomRankingMoney) \
    X(KingdomRankingJobPoint) \
    X(KingdomRankingExplorePoint) \
    X(KingdomRankingSchoolPoint) \
    X(GunnerRankingHelpTitle) \
    X(GunnerRankingHelpMessage) \
    X(MaintenanceMessage1) \
    X(MaintenanceMessage2) \
    X(VersionUpMessage) \
    X(RepresentativeFightNone) \
    X(RepresentativeJobNone) \
    X(RepresentativeTempleNone) \
    X(RepresentativeOtherNone) \
    X(HomeCategoryAll, 557) \
    X(HomeCategoryUnique, 558) \
    X(HomeCategoryResidence, 559) \
    X(HomeCategoryCastle, 560) \
    X(HomeCategoryStriker, 561) \
    X(HomeCategoryGunner, 562) \
    X(HomeCategoryFarmer, 563) \
    X(HomeCategoryFountain, 564) \
    X(HomeCategoryTavern, 565) \
    X(SpecialItemBattleDescription) \
    X(SpecialItemMaterialDescription) \
    X(SpecialItemEtcDescription) \
    X(FishingFailed) \
    X(ReceiptKnightChoiceEntryTitle) \
    X(ReceiptKnightOutOfPeriodTitle) \
    X(ReceiptKnightFullTitle) \
    X(ReceiptKnightNotQualificationTitle) \
    X(ReceiptKnightEntryTitle) \
    X(ReceiptKnightEntryFinishedTitle) \
    X(ReceiptGunnerDDCupYearTitle) \
    X(ReceiptGunnerNotQualificationTitle) \
    X(ReceiptGunnerEntryTitle) \
    X(ReceiptGunnerEntryFinishedTitle) \
    X(ReceiptKnightChoiceEntryMessage) \
    X(ReceiptKnightOutOfPeriodMessage) \
    X(ReceiptKnightFullMessage) \
    X(ReceiptKnightNotQualificationMessage) \
    X(ReceiptKnightEntryMessage) \
    X(ReceiptKnightEntryFinishedMessage) \
    X(ReceiptGunnerDDCupYearMessage) \
    X(ReceiptGunnerNotQualificationMessage) \
    X(ReceiptGunnerEntryMessage) \
    X(ReceiptGunnerEntryFinishedMessage) \
    X(CostumeLicenseError) \
    X(BabyNameInputTitle) \
    X(BabyNameInputMessage) \
    X(ItemNameInputTitle) \
    X(ItemNameInputMessage) \
    X(NameInputCaution) \
    X(WeaponFusionBase) \
    X(WeaponFusionExp) \
    X(WeaponFusionCost) \
    X(WeaponFusionBaseSelectDescription) \
    X(WeaponFusionItemSelectDescription) \
    X(WeaponFusionConfirmDescription) \
    X(Achievement) \
    X(AchievementComplete) \
    X(AchievementNotComplete) \
    X(AchievementSortStatus) \
    X(AchievementSortFriends) \
    X(AchievementSortEarn) \
    X(AchievementSortMake) \
    X(AchievementSortBattle) \
    X(AchievementSortDungeon) \
    X(AchievementSortActivity) \
    X(AccountInputMessage) \
    X(AccountInputNameEmpty) \
    X(AccountInputPasswordEmpty) \
    X(AccountInputNameLimit) \
    X(AccountInputPasswordLimit) \
    X(AccountInputNameIllegalCharacter) \
    X(AccountInputPasswordIllegalCharacter) \
    X(AccountInputNewPasswordMismatch) \
    X(AccountInputOldPasswordMismatch) \
    X(AccountInputNameOverlap) \
    X(AccountInputFinished) \
    X(AccountSettingMessage1) \
    X(AccountSettingMessage2) \
    X(AccountSettingMessage3) \
    X(AccountSettingMessage4) \
    X(PasswordSettingMessage1) \
    X(PasswordSettingMessage2) \
    X(PasswordSettingMessage3) \
    X(ShearingFatigueError) \
    X(NamePlateCategoryAll) \
    X(NamePlateCategoryAcquaintance) \
    X(NamePlateCategoryFriends) \
    X(NamePlateCategoryGoodFriend) \
    X(NamePlateCategoryBestFriend) \
    X(NameInputConfirm) \
    X(NameInputErrorEmpty) \
    X(NameInputErrorLimitOver) \
    X(NameInputErrorInvalidCharacter) \
    X(NameInputErrorNGWord) \
    X(MovingOKConfirm) \
    X(MovingConfirmFormat) \
    X(MovingBuyConfirmFormat) \
    X(MovingErrorMinor, 644) \
    X(MovingErrorNoPrivilege) \
    X(MovingErrorSpecialHouse) \
    X(MovingErrorFountain) \
    X(MovingErrorCastle) \
    X(MovingErrorFarmer) \
    X(MovingErrorGunner) \
    X(SwapPlayerAdmission) \
    X(SwapPlayerGraduation) \
    X(SwapPlayerTalk) \
    X(NotSwapConfirm) \
    X(GossipHeroMessage) \
    X(GossipDragonSlayerMessage) \
    X(PopularOfKingdom) \
    X(RecordOfKingdom) \
    X(RecordOfPeople) \
    X(MoteKing) \
    X(MoteQueen) \
    X(PeopleFriendsMost) \
    X(AnimalFriendsMost) \
    X(Longevity) \
    X(HeartbreakKing) \
    X(Millionaire) \
    X(Speed) \
    X(Power) \
    X(Soul) \
    X(Warrior) \
    X(ItemGetSingle) \
    X(ItemLimitHave) \
    X(ItemLimitDrop) \
    X(ItemUseConfirm) \
    X(ItemEatConfirm) \
    X(ItemCostumeConfirm) \
    X(ItemAccessoryConfirm) \
    X(ItemFishingBaitConfirm) \
    X(ItemSummonConfirm) \
    X(ItemCostumeWarning) \
    X(KingdomMap) \
    X(CharacterSlotSelectMessage) \
    X(CharacterSlotStatus) \
    X(CharacterSlotInfoTitle) \
    X(CharacterSlotInfoMessage) \
    X(CharacterSlotOverwriteConfirm) \
    X(CharacterSlotOverwriteFinished) \
    X(CharacterSlotNotSaveWarning) \
    X(CharacterSlotAdd) \
    X(CharacterSlotEmpty) \
    X(ProfileTab1) \
    X(ProfileTab2) \
    X(ProfileTab3) \
    X(MatchRewindConfirm) \
    X(MatchRewindWarning) \
    X(AmuletSelectMessage) \
    X(AmuletNotSetting) \
    X(FishMasterMessage) \
    X(HouseSelectMarriageMessage) \
    X(HouseSelectJobMessage) \
    X(MilkNotGet) \
    X(BedSkipConfirm) \
    X(AttackOrder) \
    X(DefenseOrder) \
    X(RareOrder) \
    X(LevelOrder) \
    X(LowPriceOrder) \
    X(HighPriceOrder) \
    X(LowAgeOrder) \
    X(HighAgeOrder) \
    X(TypeAscendingOrder) \
    X(TypeDescendingOrder) \
    X(CountAscendingOrder) \
    X(CountDescendingOrder) \
    X(LoadingImage) \
    X(GoMeetMessage) \
    X(WhoMeet) \
    X(ReportDelivery) \
    X(WhatDelivery) \
    X(KugiriDelivery) \
    X(WinLottery) \
    X(EmptyGibble) \
    X(SalesPeriod) \
    X(DormantGibble) \
    X(SaleGibbleTitle) \
    X(SellingPriceGibble) \
    X(AlreadyUsedItem) \
    X(EmptyTitleError) \
    X(TooLongTitleError) \
    X(EmptyBodyError) \
    X(TooLongBodyError) \
    X(CannotSendError) \
    X(MailDefaultForm) \
    X(MailAttachForm) \
    X(MailAttachCount) \
    X(MailSendSure) \
    X(NotEmptyMark) \
    X(PolicySelectTitle) \
    X(PolicySelectMessage) \
    X(PolicyProposal) \
    X(PolicyDiscussionMessage) \
    X(PolicyNotChange) \
    X(PolicyChange) \
    X(PolicyConfirm) \
    X(GoBackTitle) \
    X(ApprovalAlliance) \
    X(RefusalAlliance) \
    X(DestructAlliance) \
    X(SureAlliance) \
    X(ApprovalError) \
    X(RefusalError) \
    X(CannotDelete) \
    X(PendingAlliance) \
    X(WaitingApproval) \
    X(SureApprovalAlliance) \
    X(ButtonApproval) \
    X(ButtonRefusal) \
    X(ButtonDelete) \
    X(SureGiveUp) \
    X(PleaseSetNormalSkill) \
    X(PleaseSetAttackSkill) \
    X(NowLoadingGameData) \
    X(NowLoadingGraphics) \
    X(NotWifiWarning) \
    X(ExploreAnimationSpeedSetting) \
    X(BattleAnimationSpeedSetting) \
    X(FishingRankingUpdateRecord) \
    X(Discoverer) \
    X(RegistrationDate) \
    X(ListNoCell) \
    X(HumanListNoCell) \
    X(ItemListNoCell) \
    X(ItemSelectListNoCell) \
    X(MaterialListNoCell) \
    X(CalendarScheduleNoCell) \
    X(FriendListNoCell) \
    X(ItemDictionaryNoCell) \
    X(MissionListNoCell) \
    X(DungeonPartyMakeNoCell) \
    X(DungeonPartyJoinNoCell) \
    X(MailListNoCell) \
    X(RankingNoCell) \
    X(KitchenTab1) \
    X(KitchenTab2) \
    X(KitchenTab3) \
    X(KitchenTab4) \
    X(FamilyNameConfirm) \
    X(TalentAgility) \
    X(TalentStrength) \
    X(TalentSpirit) \
    X(TalentCharisma) \
    X(TalentLucky) \
    X(TalentFarm) \
    X(FortuneMessage, 802) \
    X(SkipItemListMessage) \
    X(ActionPlant, 804) \
    X(ActionCare, 805) \
    X(ActionHarvest, 806) \
    X(ActionHarvestTropicalBee, 807) \
    X(ActionHarvestTropicalFruit, 808) \
    X(ActionHarvestTropicalFlower, 809) \
    X(ActionHarvestAtriumFlower, 810) \
    X(ActionHarvestRemove, 811) \
    X(ActionTakeWheat, 812) \
    X(ActionDeliveryWheat, 813) \
    X(ActionBuyWheatSeed, 814) \
    X(ActionPutWheatSeed, 815) \
    X(ActionTakeWheatSeed, 816) \
    X(ActionBazaarTake, 817) \
    X(ActionBazaarBuy, 818) \
    X(ActionBazaarPut, 819) \
    X(ActionEatFood, 820) \
    X(ActionPutFood, 821) \
    X(NewMarryLabel, 822) \
    X(TodayHaveBaby, 823) \
    X(NearHaveBaby, 824) \
    X(PregnancyLabel, 825) \
    X(EngagedLabel, 826) \
    X(TodayDateLabel, 827) \
    X(TomorrowDateLabel, 828) \
    X(TodayBattleLabel, 829) \
    X(TomorrowBattleLabel, 830) \
    X(LittleTiredLabel) \
    X(TiredLabel) \
    X(VeryTiredLabel) \
    X(FullyFedLabel, 834) \
    X(HungryLabel, 835) \
    X(GoodSmellLabel, 836) \
    X(BadSmellLabel, 837) \
    X(HellSmellLabel, 838) \
    X(VeryUnhappyLabel, 839) \
    X(VeryHappyLabel, 840) \
    X(UnhappyLabel, 841) \
    X(HappyLabel, 842) \
    X(DeadLabel, 843) \
    X(CriticalConditionLabel, 844) \
    X(FuneralTodayLabel, 845) \
    X(FuneralTomorrowLabel, 846) \
    X(MotyuLabel, 847) \
    X(ChangeMarryDayTelop, 848) \
    X(ItemFusionSortOrderPossibleMake) \
    X(ItemFusionSortOrderImpossibleMake) \
    X(ItemFusionMakeConfirmMessage) \
    X(ItemFusionMaterialShortage) \
    X(KitchenMakeConfirmMessage) \
    X(GibblePurchaseMessage, 854) \
    X(GibbleBattleMessage) \
    X(GibbleExchangeMessage) \
    X(WeddingReservationStop) \
    X(WeddingReservationUndecided) \
    X(Option) \
    X(HaveBalance) \
    X(AfterPurchaseBalance) \
    X(NowUse) \
    X(SkillEffectValueAttack, 863) \
    X(SkillEffectValueGuard, 864) \
    X(SkillEffectValueDodge, 865) \
    X(SkillEffectValueCounter, 866) \
    X(SkillEffectValueHeal, 867) \
    X(Limited) \
    X(Sunday) \
    X(Monday) \
    X(Tuesday) \
    X(Wednesday) \
    X(Thursday) \
    X(Friday) \
    X(Saturday) \
    X(IndefinitePeriod) \
    X(Overdue) \
    X(UntilSunday) \
    X(QuestLeftDayFormat) \
    X(QuestRealEndDateFormat) \
    X(ActionCheck, 881) \
    X(Speak) \
    X(Total) \
    X(AmountOfMoney) \
    X(Earnings) \
    X(RemoveSkill) \
    X(Description) \
    X(ParliamentaryLeader) \
    X(ParliamentaryMember) \
    X(ResolutionContent) \
    X(ResolutionContentNotice) \
    X(ResolutionContentFormat) \
    X(ActionShearing) \
    X(ActionBrushing) \
    X(ActionMilking) \
    X(BattleWeaknessFormat) \
    X(CostumePeopleError1) \
    X(CostumePeopleError2) \
    X(CostumePeopleError3) \
    X(AssetCacheClear) \
    X(AssetCacheClearConfirm) \
    X(ShopLicenseOnlyKnight) \
    X(ShopLicenseOnlyStriker) \
    X(ShopLicenseOnlyGunner) \
    X(ShopLicenseOnlyFarmer) \
    X(ShopLicenseDisableTraveler) \
    X(ShopLicenseDisableChild) \
    X(ShopLicenseDisableAdult) \
    X(FriendListCountFormat) \
    X(FriendListAddLimitFormat) \
    X(ChildNameInputTitle) \
    X(ChildNameInputMessage) \
    X(DictionaryTypeInsect, 913) \
    X(DictionaryTypeFish) \
    X(DictionaryTypePlant) \
    X(DictionaryTypeMineral) \
    X(DictionaryTypeFossil) \
    X(DictionaryTypeRelic, 918) \
    X(UsefulItem) \
    X(Work) \
    X(Food) \
    X(Decoration) \
    X(Gift) \
    X(Foppery) \
    X(Purchase) \
    X(ReviewInductionTitle) \
    X(ReviewInductionMessage) \
    X(DungeonOutOfPeriod, 951) \
    X(CharacterSelect, 952) \
    X(NowCharacter) \
    X(EventPortalDungeonMessage) \
    X(EventPortalPvpMessage) \
    X(EventPortalProfileMessage) \
    X(FirstGeneration) \
    X(CharacterSlotOverwrite) \
    X(Supplement) \
    X(HoldingPeriod) \
    X(RankingMyself) \
    X(LimitedEventAutoMoveTitle) \
    X(LimitedEventBeginDate) \
    X(LimitedEventEndDate) \
    X(LimitedEventHoldingPeriod) \
    X(LimitedEventDungeonUseSkip) \
    X(LimitedEventDungeonNotUseSkip) \
    X(LimitedEventDungeonSkipShortage) \
    X(LimitedEventDungeonStageClearEventPoint) \
    X(LimitedEventDungeonResultTotalPoint) \
    X(LimitedEventDungeonCannotInvite) \
    X(LimitedEventRankingListTitle) \
    X(LimitedEventRankingReceipt) \
    X(LimitedEventRankingHoldingPeriod) \
    X(LimitedEventFinished) \
    X(LimitedEventNowRanking) \
    X(LimitedEventFinalRanking) \
    X(NicknameSetting) \
    X(NowNickname) \
    X(NewNickname) \
    X(NicknameSettingMessage1) \
    X(NicknameSettingMessage2) \
    X(NicknameSettingMessage3) \
    X(NicknameSettingMessage4) \
    X(NicknameInputConfirm) \
    X(NicknameInputErrorEmpty) \
    X(NicknameInputErrorLimitOver) \
    X(NicknameSettingFinished) \
    X(NicknameSettingError) \
    X(DungeonKeepItemDescription) \
    X(DungeonKeepItemUseConfirm) \
    X(DungeonKeepItemNotHave) \
    X(RankingOutside) \
    X(LimitedEventRewardReceive) \
    X(CommemorativePhoto) \
    X(NoticeLoginbonus) \
    X(NoticeCaravan) \
    X(ItemDetails) \
    X(LimitedEventSentPoint) \
    X(BulkReceipt) \
    X(BulkReceiptFinished) \
    X(CharacterNameInputTitle) \
    X(CharacterNameInputMessage) \
    X(HairColorWhite, 1004) \
    X(HairColorBrown) \
    X(HairColorBlack) \
    X(HairColorRed) \
    X(HairColorGold) \
    X(HairColorAsh) \
    X(HairColorOrange) \
    X(HairColorBlue) \
    X(HairColorGreen, 1012) \
    X(BeardNone, 1013) \
    X(BeardMustache) \
    X(BeardChin) \
    X(BeardFull, 1016) \
    X(AnnihilationConfirm) \
    X(AnnihilationConfirmMatch) \
    X(Fight) \
    X(Leave) \
    X(Charge) \
    X(PointsEarned) \
    X(WinFormat) \
    X(WinningFormat) \
    X(WinningFormat2) \
    X(PvpPrepareLeaveMessage) \
    X(PvpPrepareWinningCountFirst) \
    X(PvpPrepareWinningCountFormat) \
    X(PvpPrepareWinningBonus) \
    X(PvpPrepareNowPoint) \
    X(PvpPrepareLeaveConfirm) \
    X(PvpResultTitle) \
    X(PvpBattleScore) \
    X(PvpAttributeQualityNone) \
    X(PvpAttributeQualityUp) \
    X(PvpAttributeQualityDown) \
    X(PvpEventAutoMoveDescription) \
    X(SwapPlayerCollectConfirm) \
    X(Collect) \
    X(AsItIs) \
    X(Costume) \
    X(Glass) \
    X(Shoulder) \
    X(CostumeChange) \
    X(FitmentChange) \
    X(CostumeChangeMessage) \
    X(FitmentChangeMessage) \
    X(SelectedCostume) \
    X(SelectedFitment) \
    X(CharacterSlotCostumeChangeConfirm) \
    X(CostumeGachaTitle) \
    X(CostumeGachaMessage) \
    X(GachaItemListTitle) \
    X(GachaItemListMessage) \
    X(BoostItemTitle) \
    X(PremiumService) \
    X(PremiumNotMemberDescription) \
    X(PremiumMemberDescription) \
    X(PremiumNotMemberInductionCaution) \
    X(PremiumNotMemberInfoCaution) \
    X(PremiumLimitTime) \
    X(PremiumRemainTime) \
    X(WarpMoveTitle) \
    X(WarpMoveMessage) \
    X(WarpRegisterConfirmTitle) \
    X(WarpRegisterOverwriteConfirm) \
    X(WarpRegisterConfirm) \
    X(WarpRegisterItemNotHave) \
    X(WarpRegisteredArea) \
    X(WarpMoveSkipConfirm) \
    X(WarpMoveSkipShortageConfirm) \
    X(ItemEquipConfirm) \
    X(SheetFormat) \
    X(AmberFormat) \
    X(Exchange) \
    X(AmberDeliveryTitle) \
    X(AmberDeliveryMessage) \
    X(ScreenTapNext) \
    X(NameInputErrorSymbol) \
    X(PremiumDungeonCannotEnter) \
    X(MigrantPasswordInput) \
    X(MigrantPasswordInputMessage) \
    X(MigrantPasswordCanNotInput) \
    X(MigrantPasswordError) \
    X(MigrantPasswordInputCofirm) \
    X(MigrantPasswordInputSuccess) \
    X(MigrantPasswordIssue) \
    X(MigrantPasswordIssueMessage) \
    X(MigrantPasswordIssueConfirm) \
    X(MigrantPasswordIssueConfirmMessage) \
    X(MigrantPasswordIssueConfirmWarning1) \
    X(MigrantPasswordIssueConfirmWarning2) \
    X(MigrantPasswordIssueConfirmWarning3) \
    X(MigrantPasswordIssueSuccess) \
    X(MigrantCharacterListTitle) \
    X(MigrantCharacterListMessage) \
    X(MigrantHuman) \
    X(Pet) \
    X(DungeonPartyMakeMessage) \
    X(FindReward) \
    X(CharacterDetails) \
    X(PersonalityChange) \
    X(PersonalityChangeMessage) \
    X(PersonalityChangeConfirm) \
    X(PersonalityChangeNotHave) \
    X(CopyPasswordToClipBoard) \
    X(Copy) \
    X(Issue) \
    X(Receiving) \
    X(Head) \
    X(UpdateGoTitle) \
    X(OwnerFormat) \
    X(PeriodFormat) \
    X(NowPC) \
    X(Ability) \
    X(CopyTap) \
    X(CopyTapMessage) \
    X(PassportHaveNumFormat) \
    X(MisisonGroupDaily, 1119) \
    X(MisisonGroupWeekly) \
    X(MisisonGroupDayOfWeek) \
    X(MisisonGroupMission) \
    X(MisisonGroupEvent) \
    X(MisisonGroupNPC) \
    X(MisisonGroupTutorial) \
    X(DressUp) \
    X(Seed) \
    X(FishingBait) \
    X(Deliverables) \
    X(Foodstuff) \
    X(Fitment) \
    X(Excavation) \
    X(NormalGachaConfirm) \
    X(GoldGachaConfirm) \
    X(RemoveEquipment) \
    X(Enchant) \
    X(EnchantChangeListTitle) \
    X(EnchantChangeListMessage) \
    X(RecoveryCp) \
    X(ComboBonus) \
    X(FishingActionHint) \
    X(FishingRecovery) \
    X(Charm) \
    X(CostumeDDWinnerError) \
    X(MarriageFamilyNameSelectTitle) \
    X(MaleFamilyName) \
    X(FemaleFamilyName) \
    X(AutoBattleMessage) \
    X(HistoryLogTitle) \
    X(GossipMoneyFormat) \
    X(GossipAgilityFormat) \
    X(GossipStrengthFormat) \
    X(GossipSpiritFormat) \
    X(GossipTotal3SFormat) \
    X(GossipBrokenHeartFormat) \
    X(PostFormat) \
    X(ToChange) \
    X(ToInherit) \
    X(DayAndSubjectFormat) \
    X(TeacherFormat) \
    X(Save) \
    X(AutoEquip) \
    X(Unclear) \
    X(KingMale) \
    X(KingFemale) \
    X(KingHusbandMale) \
    X(KingHusbandFemale) \
    X(KingSuccessorMale) \
    X(KingSuccessorFemale) \
    X(KingChildMale) \
    X(KingChildFemale) \
    X(KingHusbandOldMale) \
    X(KingHusbandOldFemale) \
    X(KingChildOldMale) \
    X(KingChildOldFemale) \
    X(Chairperson) \
    X(ChairpersonOld) \
    X(KnightCaptain) \
    X(KnightHeavy) \
    X(KnightLight) \
    X(StrikerCaptain) \
    X(StrikerLeader) \
    X(Striker) \
    X(StrikerHonorary) \
    X(GunnerMaster) \
    X(GunnerLeader) \
    X(Gunner) \
    X(FarmerLeader) \
    X(FarmerSubLeader) \
    X(FarmerCaretakers) \
    X(FarmerAdmin) \
    X(PriestMaster) \
    X(Priest) \
    X(MikoMaster) \
    X(Miko) \
    X(BeforeKing) \
    X(Baby) \
    X(Toddler) \
    X(People) \
    X(Imu) \
    X(Mofu) \
    X(Rada) \
    X(CalendarDescriptionFormat1, 1203) \
    X(CalendarDescriptionFormat2, 1204) \
    X(MatchDayFormat) \
    X(EventDateFormat) \
    X(EventLocationFormat) \
    X(MyCurrentHouse) \
    X(PartnerCurrentHouse) \
    X(NewHouse) \
    X(AdultReplyNone, 1211) \
    X(ChildReplyNone, 1212) \
    X(SpeakGoalNone, 1213) \
    X(SpeakGoalHome, 1214) \
    X(BabyMale, 1215) \
    X(BabyFemale, 1216) \
    X(KokuFormat) \
    X(Morning) \
    X(Afternoon) \
    X(Evening) \
    X(Night) \
    X(MorningKoku, 1222) \
    X(AfternoonKoku) \
    X(EveningKoku) \
    X(NightKoku, 1225) \
    X(Spring) \
    X(Summer) \
    X(Autumn) \
    X(Winter) \
    X(HarvestDay, 1230) \
    X(StarDay, 1231) \
    X(WhiteNightDay) \
    X(BeforeStarDay) \
    X(Vacation, 1234) \
    X(NewYear, 1235) \
    X(StartOfWork, 1236) \
    X(WheatHarvest, 1237) \
    X(SummerSolstice, 1238) \
    X(WhiteNight, 1239) \
    X(PomFruitHarvest, 1240) \
    X(WheatSowing, 1241) \
    X(WinterSolstice, 1242) \
    X(EndOfWork, 1243) \
    X(RelationUnknown, 1244) \
    X(RelationMother) \
    X(RelationFather) \
    X(RelationParents) \
    X(RelationDaughter) \
    X(RelationSon) \
    X(RelationChild) \
    X(RelationGrandMother) \
    X(RelationGrandFather) \
    X(RelationOldestSister) \
    X(RelationOldestBrother) \
    X(RelationLittleSister) \
    X(RelationLittleBrother) \
    X(RelationGrandDaughter) \
    X(RelationGrandSon) \
    X(RelationGreatGrandMother) \
    X(RelationGreatGrandFather) \
    X(RelationElderAunt) \
    X(RelationElderUncle) \
    X(RelationLittleAunt) \
    X(RelationLittleUncle) \
    X(RelationNiece) \
    X(RelationNephew) \
    X(RelationGreatGrandChild) \
    X(RelationGreat2GrandMother) \
    X(RelationGreat2GrandFather) \
    X(RelationFemaleCousin) \
    X(RelationMaleCousin) \
    X(RelationGrandNiece) \
    X(RelationGreat2GrandChild) \
    X(RelationGreatAunt) \
    X(RelationGreatUncle) \
    X(RelationBigSisterInLaw) \
    X(RelationBigBrotherInLaw) \
    X(RelationLittleSisterInLaw) \
    X(RelationLittleBrotherInLaw) \
    X(RelationAuntInLaw) \
    X(RelationUncleInLaw) \
    X(RelationNieceInLaw) \
    X(RelationNephewInLaw) \
    X(RelationMotherInLaw) \
    X(RelationFatherInLaw) \
    X(RelationDaughterInLaw) \
    X(RelationSonInLaw) \
    X(RelationBigSisterHusbandInLaw) \
    X(RelationBigBrotherWifeInLaw) \
    X(RelationLittleSisterHusbandInLaw) \
    X(RelationLittleBrotherWifeInLaw) \
    X(RelationAncestor) \
    X(RelationDescendant) \
    X(RelationRelatives) \
    X(RelationMe) \
    X(RelationWife) \
    X(RelationHusband) \
    X(RelationFiance) \
    X(RelationLover) \
    X(RelationBestFriend) \
    X(RelationRival) \
    X(RelationGoodFriend) \
    X(RelationFriends) \
    X(RelationAcquaintance) \
    X(RelationOthers, 1305) \
    X(FriendRankUnknown) \
    X(FriendRankAcquaintance) \
    X(FriendRankDontLike) \
    X(FriendRankFriends) \
    X(FriendRankDisagreeable) \
    X(FriendRankGoodFriend) \
    X(FriendRankRival) \
    X(FriendRankBestFriend) \
    X(FriendRankFreshLover) \
    X(FriendRankHandLover) \
    X(FriendRankKissLover) \
    X(FriendRankOldLover) \
    X(FriendRankFiance) \
    X(FriendRankHusband) \
    X(Personality_0_0_0, 1320) \
    X(Personality_0_0_1) \
    X(Personality_0_0_2) \
    X(Personality_0_0_3) \
    X(Personality_0_1_0) \
    X(Personality_0_1_1) \
    X(Personality_0_1_2) \
    X(Personality_0_1_3) \
    X(Personality_0_2_0) \
    X(Personality_0_2_1) \
    X(Personality_0_2_2) \
    X(Personality_0_2_3) \
    X(Personality_0_3_0) \
    X(Personality_0_3_1) \
    X(Personality_0_3_2) \
    X(Personality_0_3_3) \
    X(Personality_1_0_0) \
    X(Personality_1_0_1) \
    X(Personality_1_0_2) \
    X(Personality_1_0_3) \
    X(Personality_1_1_0) \
    X(Personality_1_1_1) \
    X(Personality_1_1_2) \
    X(Personality_1_1_3) \
    X(Personality_1_2_0) \
    X(Personality_1_2_1) \
    X(Personality_1_2_2) \
    X(Personality_1_2_3) \
    X(Personality_1_3_0) \
    X(Personality_1_3_1) \
    X(Personality_1_3_2) \
    X(Personality_1_3_3) \
    X(Personality_2_0_0) \
    X(Personality_2_0_1) \
    X(Personality_2_0_2) \
    X(Personality_2_0_3) \
    X(Personality_2_1_0) \
    X(Personality_2_1_1) \
    X(Personality_2_1_2) \
    X(Personality_2_1_3) \
    X(Personality_2_2_0) \
    X(Personality_2_2_1) \
    X(Personality_2_2_2) \
    X(Personality_2_2_3) \
    X(Personality_2_3_0) \
    X(Personality_2_3_1) \
    X(Personality_2_3_2) \
    X(Personality_2_3_3) \
    X(Personality_3_0_0) \
    X(Personality_3_0_1) \
    X(Personality_3_0_2) \
    X(Personality_3_0_3) \
    X(Personality_3_1_0) \
    X(Personality_3_1_1) \
    X(Personality_3_1_2) \
    X(Personality_3_1_3) \
    X(Personality_3_2_0) \
    X(Personality_3_2_1) \
    X(Personality_3_2_2) \
    X(Personality_3_2_3) \
    X(Personality_3_3_0) \
    X(Personality_3_3_1) \
    X(Personality_3_3_2) \
    X(Personality_3_3_3, 1383) \
    X(TitleDragonSlayer) \
    X(TitleHero) \
    X(TitleVoskChild) \
    X(TitleMasterSword) \
    X(TitleMasterAxe) \
    X(TitleMasterGun) \
    X(TitleLeaders) \
    X(TitleSwordMan) \
    X(TitleWarrior) \
    X(TitleGunner) \
    X(TitleNextSword) \
    X(TitleNextGunner) \
    X(TitleMasterFarmer) \
    X(TitleBestWorker) \
    X(TitleMVP) \
    X(TitleWorker) \
    X(TitleMasterBishop) \
    X(TitleBishop) \
    X(TitleTopStudent) \
    X(TitleFishMaster) \
    X(HistoryDungeonSuccess, 1404) \
    X(HistoryDungeonKillBoss, 1405) \
    X(HistoryNewKing, 1406) \
    X(HistoryNewQueen, 1407) \
    X(HistoryKingDead, 1408) \
    X(HistoryQueenDead, 1409) \
    X(HistoryLoseDragon, 1410) \
    X(FortuneAgility) \
    X(FortuneStrength) \
    X(FortuneSpirit) \
    X(FortuneCharisma) \
    X(FortuneLucky) \
    X(FortuneAgriculture) \
    X(ProfileTab4) \
    X(EnchantAddConfirm) \
    X(EnchantAddLimitError) \
    X(EnchantEquipConfirm) \
    X(EnchantRemoveConfirmTitle) \
    X(EnchantRemoveConfirmMessage) \
    X(EnchantAddLimitConfirm) \
    X(EnchantEquipLimitError) \
    X(EnchantAddLimitTips) \
    X(WeaponFusionLevelFormat) \
    X(WeaponFusionExpFormat) \
    X(WeaponFusionPowerFormat) \
    X(WeaponFusionDefenseFormat) \
    X(WeaponFusionMoneyFormat) \
    X(Release) \
    X(BoostAgilityEffectFormat) \
    X(BoostStrengthEffectFormat) \
    X(BoostSpiritEffectFormat) \
    X(RecoveryCpEffectFormat) \
    X(ComboBonusEffectFormat) \
    X(BoostJobPointEffectFormat) \
    X(BoostCharmEffectFormat) \
    X(FishingRecoveryEffectFormat) \
    X(BoostAddSpEffectFormat) \
    X(BusinessAcumenEffectFormat) \
    X(DefenseEffectFormat) \
    X(SpecializeOneHandFormat) \
    X(SpecializeTwoHandFormat) \
    X(SpecializeDuelWieldFormat) \
    X(AlreadyHave) \
    X(EquipNone) \
    X(SelectEvent) \
    X(FightGachaTitle) \
    X(FightGachaMessage) \
    X(Revoke) \
    X(HarvestRemoveConfirm) \
    X(ProfilePetMessage) \
    X(EnchantNotEquipError) \
    X(PausePanelMessage) \
    X(BoostPCAgilityEffectFormat) \
    X(BoostPCStrengthEffectFormat) \
    X(BoostPCSpiritEffectFormat) \
    X(BattleRewardRetryEffectFormat) \
    X(Update) \
    X(MissionNoUpdate) \
    X(ItemCanNotUse) \
    X(CharacterSlotRentalWeapon) \
    X(WeaponSelect) \
    X(Player) \
    X(DungeonPartyUseSkipDescription) \
    X(DungeonPartyUseSkipShortage) \
    X(CharacterSlotWeaponChangeMessage) \
    X(TradeShop3) \
    X(ExchangeConfirm) \
    X(WeaponRecycle) \
    X(WeaponRecycleMessage) \
    X(WeaponRecycleConfirm) \
    X(RemoveEquipmentConfirm) \
    X(WeaponNotRecycle) \
    X(Recommended) \
    X(BrokenSave) \
    X(BGMVolume) \
    X(SEVolume) \
    X(SearchResultFormat) \
    X(HairStyleChange) \
    X(HairColorChange) \
    X(Use2) \
    X(DontHaveFormat2) \
    X(TermsOfServiceTitle) \
    X(TermsOfServiceMessage1) \
    X(TermsOfServiceMessage2) \
    X(Agree) \
    X(WarningWeaponEquipped) \
    X(GardenSeedSelectTitle) \
    X(BrokenReload) \
    X(BrokenReport) \
    X(EffectValue, 1493) \
    X(MoveAreaFomosConfirm) \
    X(ExpelAreaFomosConfirm) \
    X(NotUseInAreaError) \
    X(CostumeChangeTitle) \
    X(RandomChange) \
    X(BattleTurn) \
    X(BattleLastTurn) \
    X(BattleDominance) \
    X(NewGameTitle) \
    X(OldGameSelect) \
    X(NewGameSelect) \
    X(TitleLoadingMessage) \
    X(Bag) \
    X(DungeonLicenseDragonSlayer, 1509) \
    X(EndingCharacterSlotFinished) \
    X(EndingInfoMessage) \
    X(AutoExploreMessage) \
    X(Amount) \
    X(Price) \
    X(HaveNum) \
    X(HaveGem) \
    X(EquippedAmulet) \
    X(NextMaintenance) \
    X(LimitedEventInfoTap) \
    X(TitleCharacterCreate) \
    X(TitleNoticeInfo) \
    X(PointLocalFormat) \
    X(PointTotalFormat) \
    X(DifficultyFormat) \
    X(WinLoseFormat) \
    X(NameFormat) \
    X(AgePrefixFormat) \
    X(AgilityFormat) \
    X(StrengthFormat) \
    X(SpiritFormat) \
    X(LeftWeekFormat) \
    X(LeftDayFormat) \
    X(LeftHourFormat) \
    X(LeftMinuteFormat) \
    X(Custom) \
    X(ButtonPersonalityChange) \
    X(GoMeetWarning) \
    X(LoomTab) \
    X(MakeCraftTab) \
    X(MakeMedicineTab) \
    X(MakeCheeseTab) \
    X(MakePerfumeTab) \
    X(ButtonDelivery) \
    X(YearJobPoint) \
    X(WarningJobPointOver) \
    X(WarningAmberOver) \
    X(BalanceAfterSale) \
    X(PointAfterDelivery) \
    X(Amber) \
    X(Lottery) \
    X(NameSeparator) \
    X(FullNameFormat, 1552) \
    X(HourMinuteUntil) \
    X(ShortDateFormat) \
    X(Jan) \
    X(Feb) \
    X(Mar) \
    X(Apr) \
    X(May) \
    X(Jun) \
    X(Jul) \
    X(Aug) \
    X(Sept) \
    X(Oct) \
    X(Nov) \
    X(Dec) \
    X(SaveTheScreenShot) \
    X(TeacherCoursePriest) \
    X(TeacherCourseMiko) \
    X(TeacherCourseFarmer) \
    X(TeacherCourseKnight) \
    X(TeacherCourseStriker) \
    X(TeacherCourseGunner) \
    X(ShortTimeFormat) \
    X(ActionInteriorStore, 1575) \
    X(ActionInteriorPickup, 1576) \
    X(OutOfDatePvP, 1577) \
    X(EndPvPgoTitle) \
    X(ExitEventDungeonByPvP) \
    X(QuestionsAboutBugs) \
    X(QuestionsForTheMorvaKingdom) \
    X(RequestsToTheMorvaKingdom) \
    X(TypeCostumeAdult) \
    X(TypeCostumeChild) \
    X(TypeCostumeBaby) \
    X(TypeCostumeImu) \
    X(TypeCostumeHead) \
    X(TypeCostumeFace) \
    X(TypeCostumeBack) \
    X(TypeCostumeHip) \
    X(SortNameAscending) \
    X(SortNameDescending) \
    X(SortRareAscending) \
    X(SortRareDescending) \
    X(ActionInteriorWallStore, 1595) \
    X(ActionInteriorWallPickup, 1596) \
    X(ActionInteriorPlantStore, 1597) \
    X(ActionInteriorPlantPickup, 1598) \
    X(ActionInteriorWindowStore, 1599) \
    X(ActionInteriorWindowPickup, 1600) \
    X(ActionInteriorMantlepieceStore, 1601) \
    X(ActionInteriorMantlepiecePickup, 1602) \
    X(ActionInteriorTabletopStore, 1603) \
    X(ActionInteriorTabletopPickup, 1604) \
    X(Marker) \
    X(OwnedItem) \
    X(ExpLabelFormat) \
    X(YearPointLabelFormat) \
    X(TotalPointLabelFormat) \
    X(YearMatchLabelFormat) \
    X(TotalMatchLabelFormat) \
    X(MoneyLabelFormat) \
    X(BornNoMov) \
    X(NotRegistration) \
    X(InteriorGachaTitle) \
    X(InteriorGachaMessage) \
    X(DungeonLicensePlayer, 1617) \
    X(ShopLicenseOnlyPlayer) \
    X(ShopLicenseOnlyAdultPC) \
    X(ShopLicenseOnlyChildPC) \
    X(Interior) \
    X(ExchangeForAmber) \
    X(LunarorbTradingPost) \
    X(ExchangeForLunarorb) \
    X(CostumeAmberShopTitle) \
    X(DateTimeViewFormatShort) \
    X(DateTimeViewFormatLong) \
    X(AdShow) \
    X(CannotAdShow) \
    X(CultivatingMachine) \
    X(Culture) \
    X(Harvest) \
    X(CultureInfo) \
    X(CultureConfirm) \
    X(CultureInProgress) \
    X(CultureComplete) \
    X(CultureRemainingTime) \
    X(CultureLeftHourFormat) \
    X(CultureLeftMinuteFormat) \
    X(TradeShopAmberToItem) \
    X(TradeShopZircon) \
    X(AdShowCount) \
    X(SaleUntilFormat) \
    X(Mission) \
    X(AcceptOrders) \
    X(Accept) \
    X(RequestedItem) \
    X(WarningAcceptLimit) \
    X(EnchantIncreaseFormat) \
    X(MissionLeftDayOverWiala) \
    X(MissionLeftDayOverMiala) \
    X(Weekday) \
    X(NeedBarberKitError) \
    X(PlayerOfTheParty, 1654) \
    X(Action) \
    X(CostumeLicenseWarning) \
    X(HairAndFaceChange) \
    X(ChangeAppearanceMessage) \
    X(ErrorChangeAppearanceMessage) \
    X(PoseChange) \
    X(NotChange) \
    X(ChangeCostumes) \
    X(ChangeFace) \
    X(ChangeHairColor) \
    X(ChangeHairStyle) \
    X(HaveCountFormat) \
    X(CollaborationPlanning) \
    X(CollaborationMessage) \
    X(EquippedBait) \
    X(Lunchbox) \
    X(Giveup) \
    X(GiveupConfirm) \
    X(CollectCostumesTelop, 1673) \
    X(PutHandItemSure) \
    X(SpecialPrice) \
    X(PurchaseExpired) \
    X(Selected) \
    X(CostumeAndEquipment) \
    X(PicnicInfomation1) \
    X(PicnicInfomation2) \
    X(NumberOfPeople) \
    X(ConfirmDeparture) \
    X(Departure) \
    X(ConfirmParticipants) \
    X(DeleteParticipants) \
    X(SelectedParticipants) \
    X(NoUseAtNight) \
    X(CannotInvitePoorCondition) \
    X(CannotInviteBirth) \
    X(CancelDeparture) \
    X(WarningParticipantsCount) \
    X(AlertDownloadSize) \
    X(ActionInteriorFigureM, 1693) \
    X(ActionInteriorFigureL, 1694) \
    X(ActionInteriorFigurePickup, 1695) \
    X(PointServerSave) \
    X(PleaseCheckGiftBox) \
    X(SwitchInteriorMode) \
    X(ExitInteriorMode) \
    X(RemoveInteriorInArea, 1700) \
    X(RemoveInteriorInAllArea, 1701) \
    X(RemoveInterior) \
    X(InteriorCantPlace) \
    X(NotFoundPlaceInterior, 1704) \
    X(RemovedInteriorInArea, 1705) \
    X(RemovedInteriorInAllArea, 1706) \
    X(RemoveedInterior) \
    X(InteriorMode) \
    X(PlacedFurnishings) \
    X(RemoveAllFurnishings) \
    X(NotRemoveAllFurnishings, 1711) \
    X(NoticeTitle) \
    X(AssetCacheClearConfirm8018) \
    X(Brackets1) \
    X(Guide) \
    X(StageClearConfirmMessage) \
    X(AreaAscendingOrder) \
    X(AreaDescendingOrder) \
    X(AutoCollectingNow) \
    X(CriticalEventStartFormat2, 1720) \
    X(WeddingLabel, 1721) \
    X(Participation, 1722) \
    X(Participate, 1723) \
    X(Point) \
    X(DeadlineReceipt) \
    X(RankingUpperLevel) \
    X(RankingFilterLabel) \
    X(Harvestable) \
    X(DuringCultivation) \
    X(TakenCare) \
    X(HarvestRemainDays) \
    X(AllHarvest) \
    X(AllCare) \
    X(GardenTitle) \
    X(AllTendedMessage) \
    X(AllHarvestWarningMessage) \
    X(NextRankingUpdate) \
    X(Smelt) \
    X(SmeltConfirm) \
    X(EnchantChangeConfirm) \
    X(BonusSubject) \
    X(Shop9) \
    X(NotRemoveEnchants) \
    X(AgilityShortFormat) \
    X(StrengthShortFormat) \
    X(SpiritShortFormat) \
    X(ExpressConfirm) \
    X(WeddingOutfit) \
    X(NoTopic, 1749) \
    X(Topic) \
    X(TopicTitle, 1751) \
    X(Coordinate) \
    X(CoordinateNote) \
    X(SaveCoordinate) \
    X(ToWear) \
    X(CoordinateMessage) \
    X(WearMessage) \
    X(RecordCoordinate) \
    X(RecordCoordinateWarning1) \
    X(RecordCoordinateWarning2) \
    X(RecordCoordinateConfirm) \
    X(RecordCoordinateDone) \
    X(WearConfirm) \
    X(WearWarning1) \
    X(WearWarning2) \
    X(WearDone) \
    X(WearWarning3) \
    X(WearWarning4) \
    X(FigureShop) \
    X(CostumeChangeWarning01) \
    X(CostumeChangeWarning02) \
    X(CostumeChangeWarning03) \
    X(RecentlyObtained) \
    X(TradeShop) \
    X(InteriorGacha) \
    X(Handicraft) \
    X(Changeable) \
    X(ItemPlaceConfirm) \
    X(TotalRanking) \
    X(YearlyRanking) \
    X(SortPointDescending) \
    X(SortPointAscending) \
    X(SortMoneyDescending) \
    X(SortMoneyAscending) \
    X(CostumeButtonWarning) \
    X(CantPutAnyMoreInterior) \
    X(CannotRemoveAccountTitle) \
    X(CannotRemoveAccountMsg) \
    X(AreYouSureRemoveAccountTitle) \
    X(AreYouSureRemoveAccountMsg) \
    X(RemoveAccountSuccess) \
    X(RemoveAccountFailed) \
    X(RemoveMyAccount) \
    X(SortJobDescending) \
    X(DungeonPartyJoinMessage) \
    X(WeaponSetting) \
    X(TitleWeaponSetting) \
    X(AccountInputLoginFromLocalAccountConfirm) \
    X(ChooseItemUse) \
    X(EquippedStaff) \
    X(ExtraLoginBonusMessage) \
    X(Rumble) \
    X(VergeOfDeath) \
    X(Active) \
    X(Inactive) \
    X(PcOnly) \
    X(AllMember) \
    X(AutoExploreNotification) \
    X(AutoExploreNotificationNote) \
    X(Poisoned) \
    X(PasswordInput) \
    X(MailItemLimitOver) \
    X(SkillTrainingTitle) \
    X(SkillTrainingInfo) \
    X(ChangeExpFormat) \
    X(ChangeValueFormat) \
    X(TrainingMedalsHeld) \
    X(TrainingMedalsRemaining) \
    X(Traning) \
    X(SkillTrainingMessage) \
    X(Resignation) \
    X(ResignConfirm) \
    X(SubmittedResignationRequest) \
    X(WithdrawResignationRequest) \
    X(CannotResignTournament) \
    X(CannotResignDragon) \
    X(CannotResignHead) \
    X(CannotResignDeskClosed) \
    X(CompanyKnight2) \
    X(CompanyGunner2) \
    X(ResignationRequestCancelled) \
    X(NoNeedWearDisguise) \
    X(Favorite) \
    X(WeaponTwoHand) \
    X(WeaponDuelWield) \
    X(WeaponOneHandAndShield) \
    X(WeaponOneHand) \
    X(NotMyFavorite) \
    X(MenuRentalCostumes) \
    X(TitleRentalCostumes) \
    X(RentalCostumeReturnConfirmation) \
    X(AllRentalCostumeReturnConfirmation) \
    X(RentalCostumeReturnResult) \
    X(AllRentalCostumeReturnResult) \
    X(CannotResignCostume) \
    X(CannotWearCostume) \
    X(RentedCostumesCouldNotCollected) \
    X(Gramophone) \
    X(ReceivingHistory) \
    X(ReceivingDate) \
    X(NamePlateCategoryOnlyPlayer) \
    X(NamePlateCategoryHideAll) \
    X(SortCategory) \
    X(ServerCopyReplaceConfirm) \
    X(AccountInUseElsewhere) \
    X(ServerSavePending) \
    X(LocalSaveDamagedServerCopyConfirm) \
    X(LocalSaveDamagedNewGameNotice) \
    X(AccountFileLostConfirm) \
    X(LocalSaveDamagedServerCopyUnusableNotice)
