// TalkCondition: the evaluator of a talk line's condition list for one speaker and one listener over the 593-slot table, with the shared tests the slots use.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "people/citizen/HumanData.h"
#include "people/kinds/StewardGroup.h"
#include "society/FriendInfo.h"
#include "world/areas/AreaName.h"

namespace kingdom {

// Decides whether a talk line's conditions hold for one speaker and one listener. Ten macro lists
// pair slot ids with test names, and each list is expanded twice, once to declare the tests as
// static methods and once to fill the function table, so the two cannot drift apart. An evaluator
// is built for a pair and asked through IsConditions or isCondition, which find a test by id and
// remember its answer in bit arrays. Remembered answers are not refreshed, so a new evaluator is
// needed once the pair or the state of the world has changed.
class AnimalData;

// The slots built so far, as (id, test). Every other slot is empty: false, nothing remembered.
#define KINGDOM_TALK_SLOTS_PEOPLE(X)                                                                 \
    X(0, chkTrue) X(1, chkSpkFemale) X(2, chkSpkMale) X(3, chkLsnFemale) X(4, chkLsnMale)             \
    X(5, chkOtherSex) X(6, chkSimpleLover) X(7, chkNewLover) X(8, chkDontLike) X(9, chkFriend)        \
    X(10, chkDisagreeable) X(11, chkGoodFriend) X(12, chkRival) X(13, chkBestFriend)                  \
    X(14, chkFreshLover) X(15, chkHandLover) X(16, chkKissLover) X(17, chkOldLover) X(18, chkFiance) \
    X(19, chkHusband) X(20, chkLover15) X(21, chkRevDontLike) X(22, chkRevFriend)                     \
    X(23, chkRevDisagreeable) X(24, chkRevGoodFriend) X(25, chkRevRival) X(26, chkRevBestFriend)      \
    X(27, chkRevFreshLover) X(28, chkRevHandLover) X(29, chkRevKissLover) X(30, chkRevOldLover)       \
    X(31, chkVeryLike) X(32, chkVeryHate) X(33, chkDateTomorrowOK) X(34, chkDateTomorrowNO)           \
    X(35, chkDateTodayDate) X(36, chkDateYou) X(37, chkNotDateYou) X(38, chkDateWaitArea)             \
    X(39, chkNotDateWaitArea) X(40, chkArrivalDateSpot) X(41, chkYouPriestMasterCandidate)            \
    X(42, chkYouMikoMasterCandidate) X(43, chkYouPriestSlaveCandidate) X(44, chkYouMikoSlaveCandidate) \
    X(45, chkPriestMaster) X(46, chkMikoMaster) X(47, chkPriestSlave) X(48, chkMikoMaSlave)           \
    X(49, chkMyHome) X(50, chkYouMaternity) X(51, chkMeMaternity) X(52, chkNotAllMaternity)           \
    X(53, chkMeMarriaged) X(54, chkYouMarriaged) X(55, chkMeSingle) X(56, chkYouSingle)               \
    X(57, chkMePC) X(58, chkYouPC) X(59, chkAreaFishing) X(60, chkAreaHomeTown)                       \
    X(61, chkAreaShopStreat) X(62, chkAreaTemple) X(63, chkAreaFarm) X(64, chkYouFighter)             \
    X(65, chkYouTemple) X(66, chkYouKnight) X(67, chkYouStriker) X(68, chkYouGunner) X(69, chkYouFarm) \
    X(70, chkYouTraveler) X(71, chkYouKing) X(72, chkYouBar) X(73, chkYouBook) X(74, chkMeTraveler)   \
    X(75, chkYouLabel) X(76, chkYouChangeStyle) X(77, chkYouChangeColor) X(78, chkYouChangeCostume)   \
    X(79, chkYouChangeBeard) X(80, chkYouChangeAccessory) X(81, chkYouEquipRareWeapon)                \
    X(82, chkYouEquipRareCostume) X(83, chkYouWinBattle) X(84, chkYouLoseBattle)                      \
    X(85, chkMeWinBattle) X(86, chkMeLoseBattle) X(87, chkYouTodayEnemy) X(88, chkBeforeBattle)       \
    X(89, chkAfterBattle) X(90, chkYouAdult) X(91, chkMeAdult) X(92, chkYouChild) X(93, chkMeChild)   \
    X(94, chkYouStudent) X(95, chkMeStudent) X(96, chkYoubaby)

// Holds ids 97 to 199 except 138 to 143, which sit in the ERRANDS and QUESTS lists. X is the macro
// passed in: the declaring one turns X(97, chkDayStar19) into a static method of that name, and
// the filling one turns it into slots[97] = &TalkCondition::chkDayStar19. Each line but the last
// must end in a backslash, or the macro stops there.
#define KINGDOM_TALK_SLOTS_EVENTS(X)                                                                 \
    X(97, chkDayStar19) X(98, chkDayStar20) X(99, chkDayStar21) X(100, chkDayFestival07)              \
    X(101, chkDayFestival08) X(102, chkDayFestival09) X(103, chkDayNewYear30) X(104, chkDayNewYear01) \
    X(105, chkDayNewYear02) X(106, chkDayWheat04) X(107, chkDayWheat05) X(108, chkDayWheat06)         \
    X(109, chkDayFruit21) X(110, chkDayFruit22) X(111, chkDayFruit23) X(112, chkDayBeforeEnacon)      \
    X(113, chkDayAfterEnacon) X(114, chkYouKnown) X(115, chkMeKnown) X(116, chkErrorKingMarry)        \
    X(117, chkErrorKnightMarry) X(118, chkEnableMarry) X(119, chkYouHandItem) X(120, chkMeHandBento)  \
    X(121, chkMeHandPerfume) X(122, chkMeHandCostume) X(123, chkMeHandAccessory)                      \
    X(124, chkYouEquipCostume) X(125, chkYouEquipGlass) X(126, chkMeHandHairColor)                    \
    X(127, chkMeHandHairStyle) X(128, chkMeHandFood) X(129, chkMeHandCook) X(130, chkMeHandAmulet)    \
    X(131, chkMeHandRing) X(132, chkYouNearFriend) X(133, chkYouOverFriend) X(134, chkAreaDungeon)    \
    X(135, chkBeforeDungeon) X(136, chkAfterDungeon) X(137, chkYouMyBaby) X(144, chkAfterDate)        \
    X(145, chkMeEngaged) X(146, chkEqualSex) X(147, chkMeElite) X(148, chkYouChildMeParent)           \
    X(149, chkMeHandMild) X(150, chkMeHandToy) X(151, chkOkLoveNextStep) X(152, chkOkMinusNextStep)   \
    X(153, chkYouLover1_4) X(154, chkOyako) X(155, chkMyHandFlower) X(156, chkNoTodayDate)            \
    X(157, chkYouEquipShoulder) X(158, chkErrLoveNextStep) X(159, chkListenerHome)                    \
    X(160, chkListenerImu) X(161, chkSpeakerImu) X(162, chkListenerLada) X(163, chkSpeakerLada)       \
    X(164, chkHandStarDayMask) X(165, chkYouEquipFaceMask) X(166, chkYouParentMeChild)                \
    X(167, chkSpeakPregnancyAfter) X(168, chkYouPregnancyAfter) X(169, chkNoReportPregnancy)          \
    X(170, chkMyBornLeft5day) X(171, chkYouBornLeft5day) X(172, chkNoReportBorn5day)                  \
    X(173, chkMyKitokuLeft5day) X(174, chkYouKitokuLeft5day) X(175, chkNoReportKitoku)                \
    X(176, chkYouIzoku) X(177, chkYouOverGoodFriend) X(178, chkBeforeInori) X(179, chkAfterInori)     \
    X(180, chkNoOutAccessory) X(181, chkMyAdmission) X(182, chkYouAdmission)                          \
    X(183, chkMyGraduarion) X(184, chkYouGraduarion) X(185, chkStrikerMaster) X(186, chkStrikerChild) \
    X(187, chkNotMarStriker) X(188, chkTodayFighter) X(189, chkFixedDungeon) X(190, chkListenDungen)  \
    X(191, chkTravelOrChild) X(192, chkNotMarriageJob) X(193, chkYouHungry7) X(194, chkMyHungry7)     \
    X(195, chkMyHungry15) X(196, chkMyHungry14) X(197, chkYouHappy100) X(198, chkYouUnhappy100)       \
    X(199, chkMyHappy100)

// Runs from 200 to 261 with ten ids left to other lists: 207 and 208 to QUESTS, and 210 to 212,
// 216, 230 and 254 to 256 to ERRANDS. 416 is here too, away from its neighbours 415 and 417 in
// FRIENDS. The id alone places a test in the table, so the list an entry stands in has no effect
// on the answer.
#define KINGDOM_TALK_SLOTS_KIN(X)                                                                    \
    X(200, chkMyUnHappy100) X(201, chkYouSlaveTemple) X(202, chkMySlaveTemple)                        \
    X(203, chkYouFreeTemple) X(204, chkMyAtriumGarden) X(205, chkYouLover1_3)                         \
    X(206, chkYouHaveFishMaster) X(209, chkSpkPeople) X(213, chkSpkSaleTravelGiftH)                   \
    X(214, chkSpkSaleTravelGiftR) X(215, chkSpkSaleTravelGiftL) X(217, chkFreeTraveler)               \
    X(218, chkAfternoonDateTime) X(219, chkDateTimeNG) X(220, chkFreeDateTimeOK)                      \
    X(221, chkNotBattleToday) X(222, chkWarrior2) X(223, chkWarrirNotWarrior2) X(224, chkGoldOver500) \
    X(225, chkGoldLow500) X(226, chkGoldOver300) X(227, chkGolcLow300) X(228, chkArrivedArena1)       \
    X(229, chkArrivedArena3) X(231, chkIntroduce2nd) X(232, chkYouPeople) X(233, chkYouHuman)         \
    X(234, chkYouNotBaby) X(235, chkTimeMorningA) X(236, chkYouNotNearBlood3)                         \
    X(237, chkYouBestFriendFam) X(238, chkYouGoodFriendFam) X(239, chkYouFriendFam)                   \
    X(240, chkYouDungeonMate) X(241, chkOkEquipYouHandMe) X(242, chkSpeakOverOldman)                  \
    X(243, chkListenOverOldman) X(244, chkSpeakAdult) X(245, chkListenAdult) X(246, chkFamily)        \
    X(247, chkSpeakStrikerMaster) X(248, chkListenStrikerMaster) X(249, chkSpeakStrikerSlave)         \
    X(250, chkListenStrikerSlave) X(251, chkListenDiligencePos) X(252, chkListenDiligenceNeg)         \
    X(253, chkSpkEmptyDungeon) X(257, chkPairOption12) X(258, chkNotPairOption12)                     \
    X(259, chkPairOption13) X(260, chkNotPairOption13) X(261, chkPairOption15)                        \
    X(416, chkYouGoodFriendRel3)

// Some entries are named as a test and its negation, such as 266 and 267. A condition list can
// only ask for answers that are true, so a line that needs the opposite has to use a slot of its
// own, and the two are run and remembered apart. chkMorning1st326_327 and chkNot364 carry slot ids
// in their names, which would go stale if those slots were renumbered.
#define KINGDOM_TALK_SLOTS_PLACES(X)                                                                 \
    X(262, chkNotPairOption15) X(263, chkPlaceBar) X(264, chkPlaceLuckTower) X(265, chkNotYouHome)   \
    X(266, chkPairOption05) X(267, chkNotPairOption05) X(271, chkNotYouPurposeNow)                    \
    X(287, chkMeNotInBar) X(288, chkMeNotInHappyTower) X(289, chkMeNotInAtriumGarden)                 \
    X(290, chkMeNotInTemple) X(291, chkMeNotInArena1) X(292, chkMeNotInArena3) X(293, chkMeNotInRanch) \
    X(294, chkMeNotInWaterFall) X(295, chkMeNotInNiveRock) X(296, chkMeNotInThermae)                  \
    X(314, chkMorningAfternoon1) X(323, chkDateOpt6) X(324, chkNotDateOpt6) X(325, chkNotDatePromiss) \
    X(326, chkMeChildDate) X(327, chkYouChildDate) X(328, chkMeStudentMorning)                        \
    X(329, chkYouStudentMorning) X(330, chkMeStudentDay1st) X(331, chkYouStudentDay1st)               \
    X(332, chkTimeOnlyMorning) X(342, chkOutside) X(343, chkInside) X(344, chkTimeEveningNight)       \
    X(345, chkDayTime) X(346, chkTimeNight) X(347, chkTimeAfternoon) X(353, chkThisWhiteYear)         \
    X(354, chkThisNormalYear) X(358, chkDayGamble1_4) X(359, chkDayGamble22_29) X(363, chkStudentOr)  \
    X(364, chkMorning1st326_327) X(365, chkNot364) X(385, chkYouPurposeNow)                           \
    X(498, chkArrivalDateFishing) X(499, chkArrivalDatePlant) X(500, chkArrivalDateMine)              \
    X(501, chkArrivalDateHerb) X(502, chkArrivalDateLover) X(503, chkArrivalDateFriend)               \
    X(504, chkArrivalDateMaster) X(505, chkArrivalDateSlave) X(506, chkArrivalDateWaterfall)          \
    X(507, chkArrivalDateBar) X(508, chkArrivalDateRanch) X(509, chkArrivalDateNiveRock)              \
    X(510, chkArrivalDatePublicSpa) X(511, chkNowRanch) X(512, chkNowWaterfall) X(513, chkNowNiveRock) \
    X(514, chkNowPublicSpa) X(515, chkArrivalDateLuckTower) X(560, nowPlantArea) X(561, nowHerbArea)  \
    X(562, nowMineArea) X(563, nowArenaArena) X(572, notArrivedMyHome) X(573, notHoliday)             \
    X(574, todayIsHoliday) X(581, curPickupArea) X(585, chkMeNotInSchool) X(586, chkMeNotInClassroom) \
    X(587, chkArrivalDateSchool) X(588, chkArrivalDateClassroom) X(590, nowRiverCollectArea)          \
    X(591, chkArrivalDateRiverCollect)

// A number in a name plays no part in the lookup: id 556 reaches notTalkCheck304, while id 304
// reaches chkMeStrikerLeadChild. Talk data refers to tests by id, so an id that lines already use
// has to keep its test.
#define KINGDOM_TALK_SLOTS_STANDING(X)                                                               \
    X(273, chkNotElite) X(278, chkAllNPC) X(279, chkEmptyPeople) X(286, chkYouNotTraveler)            \
    X(297, chkViewTempleGlass) X(298, chkViewTravelSholder) X(300, chkMeRoyal) X(301, chkYouRoyal)    \
    X(302, chkMeKingOrPrince) X(303, chkYouKingOrPrince) X(304, chkMeStrikerLeadChild)                \
    X(305, chkYouStrikerLeadChild) X(306, chkMeTopGunner) X(307, chkYouTopGunner)                     \
    X(308, chkMeTopKnight) X(309, chkYouTopKnight) X(310, chkMeFirst) X(311, chkYouFirst)             \
    X(312, chkMeGunner) X(313, chkMeKnight) X(316, chkSpkStriker) X(334, chkMeMasterTemple)           \
    X(335, chkYouMasterTemple) X(351, chkMeNPC) X(355, chkYouNPC) X(361, chkMeNotTraveler)            \
    X(424, chkFreeTravelerNPC) X(443, chkYouElite) X(444, chkYouNotElite) X(445, chkYouNotFarmer)     \
    X(446, chkYouNotImu) X(447, chkMeNotImu) X(465, chkMeMigrant) X(466, chkYouMigrant)               \
    X(467, chkTodayMigrant) X(493, chkMeNotPC) X(556, notTalkCheck304) X(557, notTalkCheck305)        \
    X(558, notTalkCheck308) X(559, notTalkCheck309) X(575, youElite) X(576, youPeople)                \
    X(589, chkNotMySlaveTemple)

// Slot 415, chkYouFriendRel3, differs from the public ChkYouFriendRel3 only in the case of its
// first letter. They are two separate functions, and the table points to the lower-case one.
#define KINGDOM_TALK_SLOTS_FRIENDS(X)                                                                \
    X(270, chkGoHomeTogether) X(272, chkOkMeByeByeLover) X(274, chkYouHaveLover)                      \
    X(275, chkYouNotHaveLover) X(277, chkMeNotEndLove) X(285, chkPairAdultPeople) X(317, chkCoupleKiss) \
    X(318, chkNotCoupleKiss) X(333, chkMeLoverAndFamily) X(338, chkYouOthers) X(356, chkLowImpress)   \
    X(362, chkYouNotLover) X(382, chkNotYouOthers) X(393, chkMyFreeLove) X(411, chkYouOthers2)        \
    X(412, chkYouLowFriend) X(413, chkMyNotYourFriend) X(414, chkYouNotMyFriend)                      \
    X(415, chkYouFriendRel3) X(417, chkYouRel3) X(418, chkLoverYou) X(459, chkOwnerMan)               \
    X(460, chkOwnerImu) X(461, chkNotOwnerMan) X(462, chkNotOwnerImu) X(463, chkYouOwnerMan)          \
    X(464, chkNotYouOwnerMan) X(468, chkNotYouHusband) X(469, chkYouChangeHead)                       \
    X(470, chkYouChangeGlass) X(471, chkYouChangeBack) X(582, youFamilyOrLover)                       \
    X(583, notYouFamilyOrLover)

// Ids are not in order here: 337 and 367 to 377 follow 569, which makes no difference because each
// entry writes its own place in the table. 592 is the highest id of the ten lists, so a new one
// above it needs a larger TableLength first.
#define KINGDOM_TALK_SLOTS_LIFE(X)                                                                   \
    X(268, chkMyFight) X(269, chkYouFight) X(280, chkEnableAutoMove) X(281, chkNotKitoku5)            \
    X(283, chkMeFatigueOver50) X(284, chkMeFatigueLow) X(299, chkNotExploreDungeon)                   \
    X(315, chkEndEffect52) X(319, chkYouBadSmell) X(320, chkCoupleLeft2Life) X(322, chkMeNewPeople)   \
    X(348, chkYouHappyM115) X(349, chkMeManpuku8over) X(350, chkMeManpuku8lower)                      \
    X(352, chkYouHungry2Upper) X(360, chkYouHappyLow115) X(366, chkNotYouTodayEnemy)                  \
    X(378, chkMeBoneToday) X(379, chkMeKitokuToday) X(380, chkYouBoneToday) X(381, chkYouKitokuToday) \
    X(388, chkMeLifeLow2Year) X(389, chkYouNotBadSmell) X(394, chkMeNotBattleToday)                   \
    X(395, chkYouBattleToday) X(396, chkYouNotBattleToday) X(429, chkMeNotOldman)                     \
    X(430, chkYouNotOldman) X(431, chkMeNotEmptyChild) X(432, chkMeEmptyChild) X(435, chkLifeLeft2to6) \
    X(436, chkYouLowLeft2Year) X(437, chkAgeUpper25) X(438, chkAgeLower25)                            \
    X(441, chkMyLeftLifeUpper2) X(442, chkYouLeftLifeUpper2) X(448, chkMeWeddingToday)                \
    X(449, chkYouWeddingToday) X(450, chkMeWeddingTomorrow) X(451, chkYouWeddingTomorrow)             \
    X(516, chkMyLifeOver6) X(517, chkYouLifeOver6) X(518, chkMyLifeRange2and6)                        \
    X(519, chkYouLifeRange2and6) X(542, chkYouNotBornToday) X(543, chkYouNotKitokuToday)              \
    X(544, chkMeNotBornToday) X(545, chkMeNotKitokuToday) X(569, chkMyHungry2up)                     \
    X(337, chkMeStanding) X(367, chkYouStanding) X(368, chkMeSitting) X(369, chkYouSitting)           \
    X(370, chkMeSleeping) X(371, chkYouSleeping) X(372, chkNotMeStanding) X(373, chkNotYouStanding)   \
    X(374, chkNotMeSitting) X(375, chkNotYouSitting) X(376, chkNotMeSleeping)                         \
    X(377, chkNotYouSleeping) X(387, chkOkMakeChild) X(392, chkYouBeforeBattle)                       \
    X(422, chkInfertility) X(423, chkNotInfertility) X(592, chkNewMama)

// A new test needs an id not used in the ten lists and a name not used in the class. A repeated
// name stops the build as a second declaration, while a repeated id silently replaces one of the
// two tests in the table.
#define KINGDOM_TALK_SLOTS_ITEMS(X)                                                                  \
    X(282, chkMeOutAccessory) X(321, chkMeHandGift) X(336, chkYouNotEquipFaceMask)                    \
    X(357, chkHandWelcome) X(386, chkNotMyHandFlower) X(390, chkMyHand4401) X(391, chkMyNoHand4401)   \
    X(397, chkMyHandByeByeItem) X(398, chkMyNotHandByeByeItem) X(419, chkHandRenameChild)             \
    X(420, chkHandYouMoney120) X(421, chkHandYouMoney060) X(425, chkNotMeHandAmulet)                  \
    X(426, chkMeHandMudDumpling) X(427, chkMeEquipFaceMask) X(428, chkNotMeEquipFaceMask)             \
    X(433, chkHandEgg) X(434, chkNotHandEgg) X(452, chkHandRenameImu) X(453, chkMeHandHighQuality)    \
    X(454, chkYouHandHighQuality) X(455, chkMeHandLowQuality) X(456, chkYouHandLowQuality)            \
    X(457, chkHandImuFood) X(458, chkHandImuFriend) X(472, chkMeHandHead) X(473, chkYouEquipHead)     \
    X(474, chkMeHandImuDye) X(475, chkHandHeartDrop) X(476, chkHandEnchantChange) X(477, chkHandForImu) \
    X(478, chkHandFetusSexChange) X(494, chkHandFaceChange) X(495, chkMeHandDeodorant)                \
    X(496, chkMeHandHip) X(497, chkYouEquipHip) X(520, chkGaveCostume) X(521, chkGaveGlass)           \
    X(522, chkGaveShoulder) X(523, chkGaveHead) X(524, chkGaveHip) X(525, chkNotGaveCostume)          \
    X(526, chkNotGaveGlass) X(527, chkNotGaveShoulder) X(528, chkNotGaveHead) X(529, chkNotGaveHip)   \
    X(530, chkMeHandGlass) X(531, chkMeHandShoulder) X(532, chkYouNotEquipCostume)                    \
    X(533, chkYouNotEquipGlass) X(534, chkYouNotEquipShoulder) X(535, chkYouNotEquipHead)             \
    X(536, chkYouNotEquipHip) X(537, chkNotMyHandPerfume) X(570, notMeHandHighQuality)                \
    X(571, notYouHandHighQuality) X(577, myHandBugs) X(578, myHandOtherBugs) X(579, myHandDelvOrMat)  \
    X(580, myHandAutoMove) X(584, notHandDorodango) X(439, chkHandCandy) X(440, chkNotHandCandy)

// SortTalkByQuest::questOfSlot has these ids written out in its switch, apart from 207, 208, 383
// and 384. A quest slot added or moved here needs the same change there, otherwise its line can
// pass the conditions and still be sorted as one without that quest. A digit ending a name is one
// more than the index used there: chkNowBarQuest3 is slot 490 and goes with index 2.
#define KINGDOM_TALK_SLOTS_QUESTS(X)                                                                 \
    X(140, chkNewBookQuest) X(141, chkNewBarQuest) X(142, chkNowBookQuest) X(143, chkNowBarQuest)     \
    X(207, chkSpkHandRenameItem) X(208, chkLsnHaveRenameItem) X(339, chkQuestOwnMe)                   \
    X(340, chkQuestOwnYou) X(341, chkActiveQuestNPC) X(383, chkNotNewBookQuest)                       \
    X(384, chkNotNewBarQuest) X(479, chkNewBarQuest2) X(480, chkNewBarQuest3) X(481, chkNewBookQuest2) \
    X(482, chkNewBookQuest3) X(483, chkQuestOwnMe2) X(484, chkQuestOwnMe3) X(485, chkQuestOwnYou2)    \
    X(486, chkQuestOwnYou3) X(487, chkNowBookQuest2) X(488, chkNowBookQuest3) X(489, chkNowBarQuest2) \
    X(490, chkNowBarQuest3) X(491, chkActiveQuestNPC2) X(492, chkActiveQuestNPC3)                     \
    X(538, chkNewBarQuest4) X(539, chkNewBookQuest4) X(540, chkNowBookQuest4) X(541, chkNowBarQuest4)

// Takes ids the other lists leave out, from 138 up to 568. With these, each id from 0 to 592 has
// an entry in one of the ten lists. Removing an entry leaves a null place in the table:
// isCondition then answers false, and a line that names the id fails its conditions.
#define KINGDOM_TALK_SLOTS_ERRANDS(X)                                                                \
    X(138, chkYouJoinDungeon) X(139, chkCanJoinDungeon) X(210, chkSpkHaveTravelGift1)                 \
    X(211, chkSpkHaveTravelGift2) X(212, chkSpkHaveTravelGift3) X(216, chkSpkBuyTravelGift)           \
    X(230, chkIntroduce1st) X(254, chkIntroduce1) X(255, chkIntroduce2) X(256, chkIntroduce3)         \
    X(276, chkMeEndLove) X(399, chkMyLimitFriends) X(400, chkMyNotLimitFriends)                       \
    X(401, chkOverriteFriend) X(402, chkNotOverriteFriend) X(403, chkMyLimitGoodFriend)               \
    X(404, chkMyNotLimitGoodFriend) X(405, chkOverriteGoodFriend) X(406, chkNotOverriteGoodFriend)    \
    X(407, chkMyLimitBestFriend) X(408, chkMyNotLimitBestFriend) X(409, chkOverriteBestFriend)        \
    X(410, chkNotOverriteBestFriend) X(546, chkMeHaveFood) X(547, chkMeNotHaveFood)                   \
    X(548, chkMeHaveLunch) X(549, chkMeNotHaveLunch) X(550, chkMeHaveFood1) X(551, chkMeHaveFood2)    \
    X(552, chkMeHaveFood3) X(553, chkMeHaveLunch1) X(554, chkMeHaveLunch2) X(555, chkMeHaveLunch3)    \
    X(564, haveSweetsBag) X(565, notHaveSweetsBag) X(566, haveSweets1) X(567, haveSweets2)            \
    X(568, haveSweets3)

// One evaluator per pair of parties and per list build: each slot runs at most once and its answer
// is kept for the evaluator's life. The parties are not const: some reads tidy their records.
class TalkCondition {
public:
    using funcDelegate = bool (*)(AnimalData* speaker, AnimalData* listener);

    // One more than the highest id, 592. It sizes the function table and the two bit arrays and is
    // the bound isCondition checks against.
    static constexpr int32_t TableLength = 593;
    // Has to match the width of the uint32_t words in flagCall and flagResult, because a larger
    // value could shift 1u past its width.
    static constexpr int32_t bitFlag = 32;
    // The numbers 120 and 60 also stand in the names of slots 420 and 421, so a change to these
    // two values leaves those names behind.
    static constexpr int32_t GoldArena = 120;
    static constexpr int32_t GoldTraining = 60;
    // The array sizes here and in the definitions must agree, so adding an area or a battle day
    // means changing both places.
    static const std::array<AreaName, 4> zone_temples;
    static const std::array<int32_t, 15> battleDays;

    // Keeps the two pointers without owning them, so both parties must outlive the evaluator. Null
    // is accepted here and handed on to the tests as it is. The order matters: an evaluator for
    // (a, b) cannot answer for (b, a).
    TalkCondition(AnimalData* spk, AnimalData* lsn) : speaker(spk), listener(lsn) {}

    // One slot's answer for this pair; an id outside the table or an empty slot is false.
    bool isCondition(int32_t condition);
    // Every id of the list holds, walked in order up to the first false one; an empty list holds.
    bool IsConditions(const std::vector<int32_t>& conditions);

    // The slot has a test (tests and the data check).
    static bool IsBuiltSlot(int32_t condition);

    // ---- Shared tests ----

    static bool checkFriendRankEqu(AnimalData* speaker, AnimalData* listener, FriendRank rank);
    // Adults only: a child whose company is the group answers false.
    static bool chkTeam(AnimalData* man, HumanData::Group group);
    // True means the marriage is barred, whichever of the two is the royal. A null on either side
    // gives false, so false alone does not show that the pair may marry.
    static bool isRoyalMarryNgPair(const HumanData* a, const HumanData* b);
    static bool isTodayWinner(const HumanData* man);
    // Null when the citizen has no opponent today. Outside a cup year the matches are searched in
    // a fixed order, Choose, Chivalric, then strikers, so someone in two of them gets the first
    // opponent found.
    static std::shared_ptr<HumanData> getEnemy(const HumanData* man);
    // The hand tests check IsExist before reading the item, so an empty hand is false even for
    // item id 0.
    static bool testHandItemId(HumanData* man, uint32_t itemId);
    // allowCharges true lets items with charges pass; false accepts only those without.
    static bool testHandItemType(HumanData* man, ItemType type, bool allowCharges);
    // Judges the item held, not one worn; testEquipFaceMask is the test that reads what is worn.
    static bool testHandAccessory(HumanData* man, AccessoryType type);
    // what is the flag wanted; you, when not null, adds the condition that the item suits that
    // citizen's own item flag. With None for what and a citizen for you, a held item with a master
    // row passes as soon as it suits you.
    static bool testHandItemFlag(HumanData* man, MasterItem::Flags what, const HumanData* you);
    // a is taken as the parent and b as the child, so the reverse needs a second call. False also
    // covers a b without a profile or parent list.
    static bool testOyako(const HumanData* a, const HumanData* b);
    // Looks at the glass accessory alone, and its master row must carry the FaceMask flag.
    static bool testEquipFaceMask(const AnimalData* man);
    static bool isNormalMorning();
    static bool is1stDayMorningOrAfternoon();
    // Royal, Knight, Striker and Gunner count, with no age test, unlike chkTeam.
    static bool isWarrior(const HumanData* man);
    static bool isNormalPeople(const HumanData* man);
    // Living in the same home area is enough; testOyako is the test for descent.
    static bool isFamily(const HumanData* a, const HumanData* b);
    static bool testDateType(const HumanData* man, HumanData::DateType type);
    // Slot 415 for screens that ask it directly: false when either party is missing.
    static bool ChkYouFriendRel3(AnimalData* speaker, AnimalData* listener);
    // Quests offered and ready: of a steward of the group to the player (either order), of the
    // citizen you to the player man, and the player's ready quests from the listener.
    static bool chkNewStewardQuest(AnimalData* speaker, AnimalData* listener, StewardGroup group, int32_t index);
    // SortTalkByQuest pairs slots 142, 487, 488 and 540 with library indexes 0 to 3, so index has
    // to count from zero here as well if both are to mean the same quest.
    static bool chkNowBookQuestIndex(AnimalData* speaker, AnimalData* listener, int32_t index);
    static bool chkNowBarQuestIndex(AnimalData* speaker, AnimalData* listener, int32_t index);
    // The order of man and you carries meaning: in SortTalkByQuest, slot 339 puts the listener in
    // man's place and slot 340 the speaker, with man as the player in both.
    static bool testQuestOwnHumanIndex(AnimalData* man, AnimalData* you, int32_t index);
    static bool chkActiveQuestNPCIndex(AnimalData* speaker, AnimalData* listener, int32_t index);
    // No date partner today and not held by the schedule for today's events.
    static bool testSchedule(const HumanData* man);
    // Called directly, a static test runs afresh each time; only answers asked for through
    // isCondition are remembered.
    static bool testIntroduceIndex(AnimalData* speaker, AnimalData* listener, int32_t index);

    // ---- The slots ----
#define KINGDOM_TALK_SLOT_DECLARE(id, name) static bool name(AnimalData* spk, AnimalData* lsn);
    // Gives each entry the signature of funcDelegate, so its address fits the table. A listed test
    // must also have a body, since the table takes its address and the link would fail without
    // one.
    KINGDOM_TALK_SLOTS_PEOPLE(KINGDOM_TALK_SLOT_DECLARE)
    KINGDOM_TALK_SLOTS_EVENTS(KINGDOM_TALK_SLOT_DECLARE)
    KINGDOM_TALK_SLOTS_KIN(KINGDOM_TALK_SLOT_DECLARE)
    KINGDOM_TALK_SLOTS_PLACES(KINGDOM_TALK_SLOT_DECLARE)
    KINGDOM_TALK_SLOTS_STANDING(KINGDOM_TALK_SLOT_DECLARE)
    KINGDOM_TALK_SLOTS_FRIENDS(KINGDOM_TALK_SLOT_DECLARE)
    KINGDOM_TALK_SLOTS_LIFE(KINGDOM_TALK_SLOT_DECLARE)
    KINGDOM_TALK_SLOTS_ITEMS(KINGDOM_TALK_SLOT_DECLARE)
    KINGDOM_TALK_SLOTS_QUESTS(KINGDOM_TALK_SLOT_DECLARE)
    KINGDOM_TALK_SLOTS_ERRANDS(KINGDOM_TALK_SLOT_DECLARE)
#undef KINGDOM_TALK_SLOT_DECLARE

    // The calendar as the slots read it: the zero-based day, the part of the day, a cup year.
    static int32_t Day();
    static int32_t PartOfDay();
    // False without a save, which sends isTodayWinner and getEnemy to the knights and strikers.
    static bool IsDDCupYear();

private:
    // Rounds up: (593 + 31) / 32 is 19, while plain division gives 18 and would leave ids 576 to
    // 592 without a word.
    static constexpr size_t words = (TableLength + bitFlag - 1) / bitFlag;
    static const std::array<funcDelegate, TableLength>& funcTables();

    // Passed to each test in this order and not reassigned after construction, which keeps the
    // remembered answers tied to one pair.
    AnimalData* speaker;
    AnimalData* listener;
    // A set bit means the slot's test has run; id 33 is bit 1 of word 1. Bits are not cleared, so
    // an answer given before the day or the hand item changes is given again afterwards.
    std::array<uint32_t, words> flagCall{};
    // Holds the answers. A clear bit means false only when the same bit of flagCall is set.
    std::array<uint32_t, words> flagResult{};
};

} // namespace kingdom
