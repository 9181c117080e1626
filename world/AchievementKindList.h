// AchievementKindList: the achievement kinds, in value order from 0, as one X-macro list.
#pragma once

// Used as KINGDOM_ENUM_IN_CLASS(Kind, uint16_t, KINGDOM_ACHIEVEMENT_KIND) by the achievement record.
#define KINGDOM_ACHIEVEMENT_KIND(X) \
    X(None, 0) X(AreaJump) X(Talk) X(Fishing) X(DragonSlayer) X(VoskChild) \
    X(People) X(FirstDungeon) X(FirstBossKill) X(Library2000) X(Tavern3000) X(FirstDungeon_1) \
    X(FirstBossKill_1) X(FirstDungeon_1_k) X(FirstBossKill_1_k) X(FirstDungeon_2_k) X(FirstBossKill_2_k) X(FirstDungeon_3_k) \
    X(FirstBossKill_3_k) X(FirstDungeon_4_k) X(FirstBossKill_4_k) X(FirstDungeon_1_s) X(FirstBossKill_1_s) X(FirstDungeon_2_s) \
    X(FirstBossKill_2_s) X(FirstDungeon_3_s) X(FirstBossKill_3_s) X(FirstDungeon_4_s) X(FirstBossKill_4_s) X(FirstDungeon_1_m) \
    X(FirstBossKill_1_m) X(FirstDungeon_2_m) X(FirstBossKill_2_m) X(FirstDungeon_3_m) X(FirstBossKill_3_m) X(FirstDungeon_4_m) \
    X(FirstBossKill_4_m) X(Rich) X(Knight) X(Farmer) X(Gunner) X(FirstSow) \
    X(FirstHarvest) X(FirstStair) X(DDCWinner) X(FirstDDC) X(FishingMaster) X(FishingGM) \
    X(HarvestMaster) X(HarvestGM) X(ShearMaster) X(ShearGM) X(PickHerbMaster) X(PickHerbGM) \
    X(PickGrassMaster) X(PickGrassGM) X(MineMaster) X(MineGM) X(PickFlowerMaster) X(PickFlowerGM) \
    X(GardenMaster) X(GardenGM) X(HoneyMaster) X(HoneyGM) X(MilkMaster) X(MilkGM) \
    X(CheeseMaster) X(CheeseGM) X(WeaveMaster) X(WeaveGM) X(CraftMaster) X(CraftGM) \
    X(MedicineMaster) X(MedicineGM) X(PerfumeMaster) X(PerfumeGM) X(CookMaster) X(CookGM) \
    X(Hunter) X(Slayer) X(Panisher) X(DeathBringer) X(BossHunter) X(ForestMaster) \
    X(CaveMaster) X(RuinMaster) X(Saving1) X(Saving2) X(Saving3) X(SavingMaster) \
    X(SavingGM) X(Year1) X(Year5) X(Year10) X(Year50) X(Friend) \
    X(Friend100) X(CloseFriend) X(BestFriend) X(FirstLover) X(Date100) X(Marriage) \
    X(Spd200) X(Spd250) X(Stm200) X(Stm250) X(Spr200) X(Spr250) \
    X(P3S200) X(P3S250) X(Insect100) X(Insect1000) X(Dada100) X(Dada1000) \
    X(Generation) X(TopSeat) X(GrowUp) X(KnightSenior) X(KnightLeader) X(Striker) \
    X(StrikerSenior) X(StrikerLeader) X(GunnerSenior) X(GunnerLeader) X(FarmerSenior) X(FarmerVice) \
    X(FarmerLeader) X(FarmerMVP) X(Priest) X(PriestSenior) X(Priestess) X(PriestessSenior) \
    X(Chairman) X(Royal) X(Monarch) X(SweepMaster) X(SweepGM) X(FeedMaster) \
    X(FeedGM) X(FirstWin) X(BattleMaster) X(BattleGM) X(TreasureMaster) X(TreasureGM) \
    X(SmithMaster) X(SmithGM) X(BathMaster) X(GoshiMaster) X(HugMaster) X(KissMaster) \
    X(LoveMaster) X(LoveGM) X(MoteKing) X(MoteQueen) X(Popular) X(Handler) \
    X(Longevity) X(LostLove) X(LibraryTalk) X(FirstGoshi) X(FirstSmith) X(FirstDate) \
    X(FirstGarden) X(Butterfly) X(Summon) X(Party) X(Gift) X(BuyWeapon) \
    X(FirstSmell) X(Year100) X(FirstWeave) X(FirstMedicine) X(FirstCraft) X(FirstCheese) \
    X(FirstPerfume) X(Priesthood) X(Disguise) X(TestKnight) X(TestStriker) X(TestGunner) \
    X(TestFarmer) X(TestPriest) X(TestKing) X(Gem200) X(FangoWeapon) X(VolgoWeapon) \
    X(MakeAccount) X(FirstDungeon_challenge1) X(FirstBossKill_challenge1) X(FirstDungeon_challenge2) X(FirstBossKill_challenge2) X(FirstDungeon_challenge3) \
    X(FirstBossKill_challenge3) X(FirstDungeon_challenge4) X(FirstBossKill_challenge4) X(FirstFiance) X(P3S120) X(P3S140) \
    X(P3S160) X(P3S180) X(P3S220) X(WeaponLv_Max) X(SkillLv_Max) X(FishingExpert) \
    X(FirstMoving) X(Assemblyman) X(BuyMansion) X(WinPractice) X(FirstDataRoom) X(MartialArtsOrg) \
    X(FirstAquarium) X(FirstGuide) X(FirstInterior) X(FitstBossKillCD2Final) X(Friend1000) X(dummySwitch0) \
    X(dummySwitch1) X(dummySwitch2) X(dummySwitch3) X(dummySwitch4) X(dummySwitch5) X(FirstPractice) \
    X(QuestGather) X(QuestFishing) X(QuestHarvest) X(QuestCook) X(QuestMilk) X(QuestSweep) \
    X(QuestFeed) X(QuestCheese) X(QuestShear) X(QuestWeave) X(QuestCraft) X(QuestMedicine) \
    X(QuestPerfume) X(QuestPickFlower) X(QuestHoney) X(QuestInsect) X(QuestSchool) X(QuestHomework) \
    X(QuestDungeon_1) X(QuestDungeon_k) X(QuestDungeon_s) X(QuestDungeon_m) X(QuestDungeon_ch_1) X(QuestDungeon_ch_2) \
    X(QuestDungeon_ch_3) X(QuestDungeon_ch_4) X(QuestDungeon_ev_1) X(QuestDungeon_ev_2) X(QuestDungeon_ev_3) X(QuestDungeon_ev_4) \
    X(QuestDungeon_ev_5) X(QuestDungeon_ev_6) X(QuestArena_win1) X(QuestArena_win10) X(QuestArena_win50) X(QuestArena_win100) \
    X(QuestArena_win150) X(QusetArena_Straight5) X(QusetArena_Straight10) X(QusetArena_Straight15) X(FirstChild) X(King0) \
    X(King1) X(King2) X(King3) X(King4) X(King5) X(King6) \
    X(King7) X(SecondKing) X(FirstPet)
