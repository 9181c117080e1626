// TutorialIDList: the tutorial guide ids, in value order, as an X-macro list of name and value.
#pragma once

// Applies the macro X to each pair of name and number; TutorialData builds its ID enum from this
// list. The numbers are stored in the save record as 16-bit values and are also the row keys of
// the TutorialData resource, where "15" means Trap1st. Changing an existing number would therefore
// give old saves and rows another meaning, while a new entry can follow 150. The values run
// without a gap from 0, with the reserved names holding their places. Every line but the last ends
// in a backslash, and nothing may follow it.
#define KINGDOM_TUTORIAL_ID(X) \
    X(None, 0) X(GameStart, 1) X(StepsView, 2) X(StepsExec, 3) X(EnterBar, 4) X(GatherRanch, 5) \
    X(ItemQuest, 6) X(ReportQuest, 7) X(EnterShop1, 8) X(EnterDock, 9) X(PanelFishing, 10) \
    X(ReportFish, 11) X(EatFood, 12) X(WoodGroup, 13) X(BegExplore, 14) X(Trap1st, 15) \
    X(Treasure1st, 16) X(Battle1st, 17) X(Win1st, 18) X(FloorClear, 19) X(BeforeBoss, 20) \
    X(Boss1st, 21) X(AttackSP, 22) X(ClearWood, 23) X(EnterShop2, 24) X(SellShop, 25) \
    X(SellNode, 26) X(BuyItem, 27) X(ReportShop, 28) X(GoHome, 29) X(SkipNight, 30) \
    X(SaveServer, 31) X(SetAccount, 32) X(WhiteNight, 33) X(Funeral1st, 34) X(Date1st, 35) \
    X(Miara, 36) X(AutoSave, 37) X(guide660, 38) X(guide680, 39) X(guide690, 40) \
    X(FirstPowerUp, 41) X(SelectShard, 42) X(SurePowerup, 43) X(EndPowerup, 44) X(SelectSummon, 45) \
    X(ExeSummon, 46) X(EndMushroom, 47) X(EndCoal, 48) X(Cooking, 49) X(EndSeed, 50) \
    X(InviteDate, 51) X(Marriged, 52) X(ArrivalSpa, 53) X(EnterSpa, 54) X(GuideInherit, 55) \
    X(StarDay, 56) X(KnightAnnounce, 57) X(GunnerAnnounce, 58) X(HarvestFestival, 59) \
    X(FreeFarm, 60) X(SeedDay, 61) X(HarvestDay, 62) X(ReadySeed, 63) X(PubBattle, 64) \
    X(MarriageToday, 65) X(TravelLeft10, 66) X(TravelLeft5, 67) X(TravelLeft3, 68) \
    X(TravelLeft2, 69) X(TravelLeft1, 70) X(TravelLeft0, 71) X(FreeShop, 72) X(Saraly, 73) \
    X(FightGrant, 74) X(FarmGrant, 75) X(BeginKnight, 76) X(EndKnight, 77) X(BeginGunner, 78) \
    X(EndGunner, 79) X(BeginStriker, 80) X(EndStriker, 81) X(OpenKnight, 82) X(CloseKnight, 83) \
    X(OpenChoose, 84) X(CloseChoose, 85) X(OpenStriker, 86) X(CloseStriker, 87) X(FruitHarvest, 88) \
    X(DistributeSeed, 89) X(DeliveryWheat, 90) X(HaveBaby, 91) X(OpenFarm, 92) X(CloseFarm, 93) \
    X(ArrivedLoom, 94) X(UsedLoom, 95) X(FinishedLoom, 96) X(ArrivedPharmacy, 97) \
    X(UsedPharmacy, 98) X(FinishedPharmacy, 99) X(ArrivedBlastFurnace, 100) X(UseBlastFurnace, 101) \
    X(UseCraft, 102) X(FinishedCraft, 103) X(ArrivedCheese, 104) X(MakeCheese, 105) \
    X(FinishedCheese, 106) X(DeliveryCheese, 107) X(ArrivedTemple, 108) X(PickupFlower, 109) \
    X(MakeBottle, 110) X(FinishedBottle, 111) X(FinishedOil, 112) X(FinishedPerfume, 113) \
    X(UnknownLabel114, 114) X(HelpDungeon115, 115) X(HelpDungeon116, 116) X(HelpDungeon117, 117) \
    X(RecoverSkip, 118) X(RecoverHP, 119) X(RecoverTeam, 120) X(FirstDungeon2, 121) \
    X(FirstDungeon3, 122) X(FirstStage6, 123) X(FirstBattle, 124) X(FirstLose, 125) \
    X(LimitFriend40, 126) X(LimitFriendFull, 127) X(WarningGEM, 128) X(WarpMove, 129) \
    X(EventGuide, 130) X(EnterFomos, 131) X(Natulalize, 132) X(reserved133, 133) \
    X(reserved134, 134) X(reserved135, 135) X(reserved136, 136) X(reserved137, 137) \
    X(reserved138, 138) X(reserved139, 139) X(reserved140, 140) X(reserved141, 141) \
    X(reserved142, 142) X(InteriorGuide1, 143) X(InteriorGuide2, 144) X(reserved145, 145) \
    X(reserved146, 146) X(reserved147, 147) X(reserved148, 148) X(reserved149, 149) \
    X(FirstAddCSC, 150)
