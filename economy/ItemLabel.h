// ItemLabel: the item ids and id lists that the rules name in code, and the reading of item labels in design data.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kingdom {

// Every named id, in one list: the constants and the name table come from it.
#define KINGDOM_ITEM_LABELS(X)                                                                       \
    X(WheatSeed, 100) X(Barley, 200) X(BarleyB, 201) X(FishSmall, 318) X(FishNormal, 319)             \
    X(FishBig, 320) X(FishRoe, 321) X(FishingBait, 400) X(HarvestBait, 410) X(GarbGlass, 500)         \
    X(SariaFlower, 543) X(Dada, 560) X(MudDumpling, 585) X(MofuFur, 600) X(KeoriNormal, 620)          \
    X(KeoriSpecial, 621) X(Metal1, 700) X(Metal2, 701) X(Metal3, 702) X(Metal4, 703) X(Metal5, 704)   \
    X(Metal6, 705) X(Metal7, 706) X(Metal8, 707) X(MetalA, 720) X(MetalB, 721) X(LadaMilkLow, 900)    \
    X(LadaMilkNormal, 901) X(LadaMilkGood, 902) X(LadaMilkSpecial, 903) X(Cheese1, 920)               \
    X(Cheese2, 921) X(EmptyBasket, 940) X(AppleBasket, 941) X(LadaGrass, 960) X(LadaPooh, 961)        \
    X(ImuPooh, 962) X(GardenFlowerA, 1000) X(GardenFlowerB, 1001) X(GardenFlowerC, 1002)              \
    X(GardenFlowerD, 1003) X(HotFlowerSeed1, 1100) X(HotFlowerSeed2, 1101) X(HotFlowerSeed3, 1102)    \
    X(HotFlowerSeed4, 1103) X(HotFlowerSeed5, 1104) X(HotFlowerSeed6, 1105) X(HotFlowerSeed7, 1106)   \
    X(HotFlowerSeed8, 1107) X(HotFruitSeed1, 1140) X(HotFruitSeed2, 1141) X(HotFruitSeed3, 1142)      \
    X(HotFruitSeed4, 1143) X(HotFruitSeed5, 1144) X(HotFruitSeed6, 1145) X(HotFruitSeed7, 1146)       \
    X(HotFruitSeed8, 1147) X(HotBeeSeed1, 1180) X(Milk, 1206) X(PasaPasaPan, 1710)                    \
    X(MatoraSetMenu, 1900) X(MatoraLunch, 1901) X(HarvestDinner, 1902) X(HarvestPlate, 1903)          \
    X(TropicalBouquet, 2140) X(EngageRing, 2141) X(Deodorant, 2210) X(InitialGlass, 2401)             \
    X(DistributionGlass1, 2401) X(DistributionGlass2, 2411) X(BarberKit, 2500) X(FaceChange, 2501)    \
    X(HairCatalog, 2502) X(FeyWand, 2530) X(ResetHairColor, 2599) X(Gibbles01, 2800)                  \
    X(Gibbles02, 2801) X(Gibbles03, 2802) X(Gibbles04, 2803) X(Gibbles05, 2804) X(Gibbles06, 2805)    \
    X(Gibbles07, 2806) X(Gibbles08, 2807) X(Gibbles09, 2808) X(Gibbles10, 2809) X(Gibbles11, 2810)    \
    X(Gibbles12, 2811) X(ShardRare, 3102) X(Amber, 3200) X(CurrencyTradeShop2, 3201)                  \
    X(CurrencyTradeShop3, 3202) X(CurrencyTradeShop4, 3203) X(FriendListAutoMove, 3500)               \
    X(HolyHorn, 3601) X(HealHpSingle0, 3800) X(HealHpSingle3, 3803) X(HealHpAll0, 3820)               \
    X(HealHpAll2, 3822) X(HealSp0, 3970) X(HealSp2, 3972) X(TimeChargeHalf, 4003)                     \
    X(TimeChargeFull, 4004) X(CharacterSlot, 4020) X(FriendListSlot, 4021) X(DungeonMemberKeep, 4022) \
    X(BabyMilk, 4300) X(ToyA, 4301) X(ToyB, 4302) X(ToyC, 4303) X(ToyD, 4304)                         \
    X(TravelerToPeople, 4400) X(RenameChild, 4403) X(UmikaiEgg, 4407) X(RenameImu, 4408)              \
    X(ImuFriend, 4410) X(FetusSexChange, 4412) X(PremiumTicket, 4420) X(WarpAreaAddSlot, 4440)        \
    X(WarpAreaRegistration, 4441) X(PvpAnnihilation, 4603) X(PvpTicket, 4700)                         \
    X(PvpPreferential, 4701) X(PvpComplimentary, 4702) X(PvpFreeExperienceTicket, 4703)               \
    X(MigrantPassport, 4750) X(CostumeGachaTicketNormal, 4800) X(CostumeGachaTicketGold, 4801)        \
    X(FightGachaTicketNormal, 4810) X(InteriorGachaTicketNormal, 4820) X(EnchantAddLimit, 4900)       \
    X(EnchantChange, 4901) X(EnchantSmelt, 6999)

// Keeps the item ids that code refers to by name, with every constant and every table entry
// generated from the one list above, so that the two cannot drift apart. Nothing here has state:
// the members are compile-time constants and static functions. A new named id is added to the list
// and then exists both as a constant for code and as a name that Label2Value can read.
class ItemLabel {
public:
#define KINGDOM_ITEM_LABEL_CONSTANT(name, value) static constexpr uint32_t name = value;
    // Each pair becomes one constant, so X(Barley, 200) turns into a static constexpr uint32_t
    // Barley of value 200. A name listed twice would not compile, whereas two names may share a
    // value, as InitialGlass and DistributionGlass1 do with 2401.
    KINGDOM_ITEM_LABELS(KINGDOM_ITEM_LABEL_CONSTANT)
#undef KINGDOM_ITEM_LABEL_CONSTANT

    struct Entry {
        // Views the string literal made from the constant's name, which lives as long as the
        // program, so the view needs no owner.
        std::string_view name;
        // Must not be 0, because str2int returns 0 for an unknown name and the two could not be
        // told apart.
        uint32_t value;
    };
    // The # operator turns the listed name into text, so an entry is spelled exactly like its
    // constant, capitals included. Renaming a constant therefore also changes the label that
    // design data has to use.
    static constexpr Entry Labels[] = {
#define KINGDOM_ITEM_LABEL_ENTRY(name, value) Entry{#name, value},
        KINGDOM_ITEM_LABELS(KINGDOM_ITEM_LABEL_ENTRY)
#undef KINGDOM_ITEM_LABEL_ENTRY
    };

    static constexpr std::array<uint32_t, 4> NormalPerfumeOut{1050, 1051, 1052, 1053};
    static constexpr std::array<uint32_t, 4> GoodPerfumeOut{1054, 1055, 1056, 1057};
    // Two runs of eleven ids, 1300 to 1310 and 1400 to 1410, which make up the 22. The size must
    // follow any change: too many values do not compile, but too few leave zeros at the end, and 0
    // stands for no item.
    static constexpr std::array<uint32_t, 22> DefaultFood{1300, 1301, 1302, 1303, 1304, 1305, 1306, 1307,
                                                          1308, 1309, 1310, 1400, 1401, 1402, 1403, 1404,
                                                          1405, 1406, 1407, 1408, 1409, 1410};
    // Twelve ids from 4100 to 4111, then 106 to 109, 303 to 306 and 308 to 311, together 24. The
    // last two runs are separate because 307 is not in the list.
    static constexpr std::array<uint32_t, 24> DefaultBazaar{4100, 4101, 4102, 4103, 4104, 4105, 4106, 4107,
                                                            4108, 4109, 4110, 4111, 106,  107,  108,  109,
                                                            303,  304,  305,  306,  308,  309,  310,  311};
    // Built from the constants, so it follows the list above if those ids change. The number lists
    // around it are plain literals and have to be edited by hand.
    static constexpr std::array<uint32_t, 2> ListBarley{Barley, BarleyB};
    // Narrower than the test in IsCostumeLicences, which accepts the whole range 5000 to 5099:
    // 5012 passes that test but is not listed here.
    static constexpr std::array<uint32_t, 12> ListCostumeLicences{5000, 5001, 5002, 5003, 5004, 5005,
                                                                  5006, 5007, 5008, 5009, 5010, 5011};

    // The value of the constant of exactly that name; 0 when none has it.
    static uint32_t str2int(std::string_view key);
    // A label as design data writes it: an unsigned decimal id, or else (no number, or 0) a
    // constant's name.
    static uint32_t Label2Value(std::string_view label);
    // The betting tickets.
    static std::span<const uint32_t> Gibbles() { return listGibbles; }
    // The sweets: ids 1600 to 1699.
    static bool IsCandy(uint32_t what) { return what >= 1600 && what <= 1699; }
    // The licence ids 5000 to 5099, or an item whose costume (for a male, else a female) stops the
    // talking ghosts.
    static bool IsCostumeLicences(uint32_t what);

private:
    // Gibbles() hands out a span over this array. The array is static, so the span stays valid for
    // as long as the program runs, and callers can read the ids but not change them.
    static constexpr std::array<uint32_t, 12> listGibbles{Gibbles01, Gibbles02, Gibbles03, Gibbles04,
                                                          Gibbles05, Gibbles06, Gibbles07, Gibbles08,
                                                          Gibbles09, Gibbles10, Gibbles11, Gibbles12};
};

} // namespace kingdom
