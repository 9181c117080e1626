// Tests of the slot profile: the mode's parts, the decision once, the premium gate and the model around it, applying a costume, an accessory or a dye to the record, and the weapon of the citizen wearing the slot.
#include "ui/screens/characters/slots/CharacterSlotProfilePanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "server/user/User.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/slots/CharacterSlotCostumeChangePanel.h"
#include "ui/screens/characters/slots/CharacterSlotInfoDrawer.h"
#include "ui/screens/characters/slots/CharacterSlotWeaponChangeListPanel.h"
#include "ui/screens/characters/enchant/EnchantChangeListPanel.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/looks/PersonalityChangePanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::character_slot_profile_panel_test {
namespace {

using Modes = CharacterSlotProfilePanel::Modes;

// Costume and item ids belong to these tests alone: SetUp adds a table row for each, and the
// record wears none of them until a test puts it on.
constexpr uint32_t Clothes = 6201;      // a costume for adults of either sex
constexpr uint32_t Robe = 6202;         // another
constexpr uint32_t ChildSmock = 6203;   // a costume only children wear
constexpr uint32_t Glasses = 2401;
constexpr uint32_t RedDye = 2450;       // hair colour 3
constexpr uint32_t Tonic = 7440;        // a personality item
// Sword is the one SetUp of the weapon tests marks as equipped. Sword and Axe share the Slash
// attribute and Club is Blow, so the player owns nothing for the Shoot tab.
constexpr uint32_t Sword = 102, Club = 302, Axe = 103;  // the player's own, none of them a default weapon

// Each test gets a new small kingdom whose adult player is stored as slot 1. The slot pointer is
// the save's own record, so a change made through the panel or through the save can be read back
// from it. Open remembers the newest panel in shown, and Active and Tap work on that one.
class CharacterSlotProfileTest : public testing::UiFixture {
protected:
    // The order matters: the kingdom must exist before the player and save are fetched, and the
    // tables must hold their rows before the record is made and a panel reads them. A failed
    // ASSERT leaves SetUp early, with the later fields still null.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15161);
        Master::Initialize();
        User::ResetClassState();
        PremiumData::CleanCache();
        SystemTextExt::ClearCache();
        // Costume items refer to these rows by number. Clothes and Robe name the adult rows 60 and
        // 61, while ChildSmock names the child row 70 twice. An adult's record therefore has to
        // refuse the smock, which the costume test relies on.
        testing::AddCostumeRow(60, "AdultMale");
        testing::AddCostumeRow(61, "AdultFemale");
        testing::AddCostumeRow(70, "ChildMale");
        testing::AddCostumeItemRow(Clothes, 60, 61);
        testing::AddCostumeItemRow(Robe, 60, 61);
        testing::AddCostumeItemRow(ChildSmock, 70, 70);
        // The effect_value of a bag item links it to what it does: "21" on the glasses is the
        // accessory row added here, and "3" on the dye is the hair colour the dye test expects on
        // the record.
        testing::AddAccessoryRow(21, "Glass");
        testing::AddBagItemRow(Glasses, {{"type", "Accessory"}, {"effect_value", "21"}, {"name", "Glasses"}});
        testing::AddBagItemRow(RedDye, {{"type", "Dye"}, {"effect_value", "3"}, {"name", "Red Dye"}});
        testing::AddBagItemRow(Tonic, {{"type", "Personality"}, {"name", "Tonic"}});
        // Weapons 101, 301 and 501 add one row for each attribute besides the player's three. The
        // u suffix is needed: all pairs in the braced list must have the same type, and a plain
        // 101 would make a pair of int beside the uint32_t ones.
        for (const auto& [id, attribute] : {std::pair{Sword, "Slash"}, std::pair{Club, "Blow"}, std::pair{Axe, "Slash"},
                                            std::pair{101u, "Slash"}, std::pair{301u, "Blow"}, std::pair{501u, "Shoot"}}) {
            auto row = MasterWeapon::FromJson({{"id", std::to_string(id)}, {"name", "W" + std::to_string(id)},
                                               {"attribute", attribute}, {"stance", "OneHand"}, {"rarity", "1"}, {"point", "1"}});
            ASSERT_TRUE(row);
            Master::AddWeaponRecord(*row);
        }
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // The record is copied from this player, so his being an adult decides which costumes it
        // may wear.
        ASSERT_TRUE(player->IsAdult());
        save = WorldData::SaveData();
        save->AddSlotPC(1, player->CreateSlotPC());
        slot = save->GetSlotPC(1);
        ASSERT_NE(slot, nullptr);
    }
    // Premium, user and master tables are static state that outlives the fixture. Without these
    // resets the premium granted in one test, or its weapons, would still be there in the next.
    void TearDown() override
    {
        PremiumData::CleanCache();
        User::ResetClassState();
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Opens the panel for slot 1 through the root and counts its close callback in closed. Returns
    // null when no object or no panel component comes back, so callers assert the result. A second
    // call moves shown to the new panel without closing the first.
    CharacterSlotProfilePanel* Open(Modes mode, std::optional<std::string> message = std::nullopt,
                                    CharacterSlotProfilePanel::DecisionDelegate decision = nullptr)
    {
        engine::GameObject* object =
            root->AddCharacterSlotProfilePanel(mode, slot, 1, std::move(message), std::move(decision), [this] { ++closed; });
        // No model arrives without bundles: the loading overlay would hold every tap back.
        root->RemoveNowLoadingPanel();
        shown = object ? object->GetComponent<CharacterSlotProfilePanel>() : nullptr;
        return shown;
    }
    // A path that is not found also counts as inactive, so a misspelt one would satisfy
    // EXPECT_FALSE. That is why every path expected to be hidden in one mode is expected to be
    // visible in another test or mode.
    bool Active(const std::string& path) const
    {
        engine::GameObject* o = shown ? shown->GetGameObject().FindChild(path) : nullptr;
        return o && o->ActiveInHierarchy();
    }
    // The path is relative to the shown panel. This goes through the simulated tap, unlike a
    // direct call of the click method, so it fails when the button cannot be reached.
    bool Tap(const std::string& path) const
    {
        return shown && testing::UiHelper::Tap(testing::UiHelper::PathOf(shown->GetGameObject()) + "/" + path);
    }
    static bool ModelShown(CharacterSlotProfilePanel* panel) { return panel->modelDrawer()->Enabled(); }
    // The date lies far enough ahead that premium cannot run out during a run. ASSERT_TRUE needs a
    // void function, and a failure leaves only this helper while the test body goes on.
    static void BecomePremium() { ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "9999-12-31 00:00:00"}})); }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    // Expects the bag to hold none of the item beforehand, since the count must then equal exactly
    // what was added.
    void Give(uint32_t id, int count)
    {
        player->AddItem(id, count);
        ASSERT_EQ(player->CountItem(id), count);
    }

    // Owned by the world data, not by the fixture.
    HumanData* player = nullptr;
    std::shared_ptr<SaveInfo> save;
    std::shared_ptr<SlotPC> slot;
    // Number of times the close callback of any panel made by Open has run.
    int closed = 0;
    CharacterSlotProfilePanel* shown = nullptr;
};

TEST_F(CharacterSlotProfileTest, NormalWithAMessageAndACallbackShowsBothAndDecidesOnce)
{
    std::vector<int32_t> decided;
    CharacterSlotProfilePanel* panel =
        Open(Modes::Normal, std::string("Overwrite?"), [&](int32_t slotNo) { decided.push_back(slotNo); });
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active("Message"));
    EXPECT_EQ(panel->MessageLabel()->Text(), "Overwrite?");
    EXPECT_TRUE(Active("DecisionButton"));
    EXPECT_FALSE(Active("Customize")) << "the customise buttons belong to Customize";
    EXPECT_FALSE(Active("Weapon")) << "the weapon choice belongs to LimitedEvent";
    EXPECT_EQ(panel->infoDrawer()->FullNameLabel()->Text(), slot->FullName().value_or(""));

    ASSERT_TRUE(Tap("DecisionButton"));
    EXPECT_EQ(decided, std::vector<int32_t>{1});
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);
    // Called directly because the panel is already closed. The decision must have been dropped by
    // the first click, or the vector would hold 1 twice.
    panel->DecisionButtonClick();
    EXPECT_EQ(decided.size(), 1u) << "the callback runs once";
}

TEST_F(CharacterSlotProfileTest, CustomizeWithoutMessageOrCallbackHidesBoth)
{
    CharacterSlotProfilePanel* panel = Open(Modes::Customize);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isCustomize());
    EXPECT_FALSE(Active("Message"));
    EXPECT_FALSE(Active("DecisionButton"));
    EXPECT_TRUE(Active("Customize"));
    EXPECT_FALSE(Active("Weapon"));
    // From here Active looks at the LimitedEvent panel, while the local pointer still refers to
    // the Customize one.
    Open(Modes::LimitedEvent);
    EXPECT_TRUE(Active("Weapon"));
    EXPECT_FALSE(Active("Customize"));
}

TEST_F(CharacterSlotProfileTest, WithoutPremiumEveryPremiumButtonOpensOnlyThePremiumPanel)
{
    CharacterSlotProfilePanel* panel = Open(Modes::Customize);
    ASSERT_NE(panel, nullptr);
    // Each button has to hide the model, open the premium panel and stop there. The premium panel
    // is closed at the end of every pass, so the next button starts from the same state.
    for (const char* button : {"HairStyleButton", "HairColorButton", "CostumeButton", "GlassButton", "ShoulderButton",
                               "HeadButton", "HipButton"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Tap(std::string("Customize/") + button));
        PremiumPanel* premium = root->FindPanel<PremiumPanel>();
        ASSERT_NE(premium, nullptr);
        EXPECT_TRUE(premium->isInduction());
        EXPECT_EQ(root->FindPanel<CharacterSlotCostumeChangePanel>(), nullptr);
        // The check before this one rules out only the dressing list. Comparing the top panel also
        // catches any other kind, such as one for hair style or hair colour.
        EXPECT_EQ(testing::UiHelper::TopPanel(), &premium->GetGameObject()) << "nothing opens above it";
        EXPECT_FALSE(ModelShown(panel)) << "the panel covers the model";
        premium->Close();
        Frames(1);
        EXPECT_TRUE(ModelShown(panel)) << "shown again when the premium panel closes";
    }
}

TEST_F(CharacterSlotProfileTest, PersonalityNeedsNoPremiumAndItsCloseRedrawsTheRecord)
{
    CharacterSlotProfilePanel* panel = Open(Modes::Customize);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Tap("Customize/PersonalityButton"));
    PersonalityChangePanel* change = root->FindPanel<PersonalityChangePanel>();
    ASSERT_NE(change, nullptr) << "the first personality item of the table pays";
    EXPECT_EQ(root->FindPanel<PremiumPanel>(), nullptr);
    EXPECT_FALSE(ModelShown(panel));
    const PersonalityData other(PersonalityData::Rank::VeryLow, PersonalityData::Rank::VeryLow, PersonalityData::Rank::VeryLow);
    // The setter may return false when the record already has these ranks, so equal text is
    // accepted as well. The change goes straight to the save, which leaves the label stale until
    // the close callback redraws it.
    ASSERT_TRUE(save->SetSlotPersonality(1, other) || slot->Personality()->ToString() == other.ToString());
    change->Close();
    EXPECT_TRUE(ModelShown(panel));
    EXPECT_NE(panel->infoDrawer()->PersonalityLabel()->Text().find(other.ToString()), std::string::npos);
}

TEST_F(CharacterSlotProfileTest, TheEnchantScreenNeedsNoPremiumAndItsCloseLeavesTheRecordWithEnchantments)
{
    CharacterSlotProfilePanel* panel = Open(Modes::Customize);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Tap("Customize/EnchantButton"));
    EnchantChangeListPanel* enchant = root->FindPanel<EnchantChangeListPanel>();
    ASSERT_NE(enchant, nullptr);
    EXPECT_EQ(root->FindPanel<PremiumPanel>(), nullptr);
    EXPECT_FALSE(ModelShown(panel));
    enchant->Close();
    EXPECT_TRUE(ModelShown(panel));
    EXPECT_NE(slot->EnchantRecord(), nullptr);
}

TEST_F(CharacterSlotProfileTest, PremiumCostumeButtonOpensTheDressingListOfTheRecord)
{
    // Must come before the tap, because the premium gate is checked when the button is clicked.
    BecomePremium();
    CharacterSlotProfilePanel* panel = Open(Modes::Customize);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Tap("Customize/GlassButton"));
    CharacterSlotCostumeChangePanel* list = root->FindPanel<CharacterSlotCostumeChangePanel>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Mode(), CharacterSlotCostumeChangePanel::Modes::Glass);
    // Compares the pointers: the list must work on the very record of the panel, not on a copy of
    // it.
    EXPECT_EQ(list->Slot(), slot);
    EXPECT_FALSE(ModelShown(panel));
}

// The selected callbacks are called directly, as the list would call them, so neither premium nor
// an open list is needed. The steps build on each other: Clothes, then nothing, then Robe, which
// stays on through both refusals.
TEST_F(CharacterSlotProfileTest, TheCostumeTableAppliesWhatTheRecordMayWearAndOnlyThenTakesTheItem)
{
    CharacterSlotProfilePanel* panel = Open(Modes::Customize);
    ASSERT_NE(panel, nullptr);
    Give(Robe, 1);
    Give(ChildSmock, 1);
    // Puts Clothes on without ever placing it in the bag, so a count of 0 after its removal proves
    // that it was not handed back.
    ASSERT_TRUE(save->SetSlotCostume(1, Clothes));

    // The remove row: the default costume again, and the worn costume does not come back.
    panel->selectedCostume(ItemData::None());
    EXPECT_EQ(slot->CostumeItemId(), 0u);
    EXPECT_EQ(player->CountItem(Clothes), 0);
    EXPECT_EQ(panel->infoDrawer()->CostumeInfo()->NameLabel()->Text(), Text(SystemText::EquipNone));

    // A held costume: one fewer, worn.
    panel->selectedCostume(ItemData(Robe, 1));
    EXPECT_EQ(slot->CostumeItemId(), Robe);
    EXPECT_EQ(player->CountItem(Robe), 0);

    // A costume not held changes nothing.
    panel->selectedCostume(ItemData(Clothes, 1));
    EXPECT_EQ(slot->CostumeItemId(), Robe);

    // A costume the record may not wear stays in the bag.
    panel->selectedCostume(ItemData(ChildSmock, 1));
    EXPECT_EQ(slot->CostumeItemId(), Robe);
    EXPECT_EQ(player->CountItem(ChildSmock), 1) << "a refused costume keeps the item";

    // The costume worn already only shows the model again.
    panel->modelDrawer()->SetEnabled(false);
    panel->selectedCostume(ItemData(Robe, 1));
    EXPECT_TRUE(ModelShown(panel));
}

TEST_F(CharacterSlotProfileTest, AnAccessoryIsTakenOnlyWhenItChangesAndTheOldOneDoesNotComeBack)
{
    CharacterSlotProfilePanel* panel = Open(Modes::Customize);
    ASSERT_NE(panel, nullptr);
    // Two pairs make every mistake visible. Wearing one leaves 1; taking the same again would
    // leave 0, and giving the old one back on removal would make it 2.
    Give(Glasses, 2);
    panel->modelDrawer()->SetEnabled(false);
    panel->selectedGlass(ItemData(Glasses, 1));
    EXPECT_EQ(slot->GetCurrentAccessory(AccessoryType::Glass), Glasses);
    EXPECT_EQ(player->CountItem(Glasses), 1);
    EXPECT_TRUE(ModelShown(panel));
    panel->selectedGlass(ItemData(Glasses, 1));
    EXPECT_EQ(player->CountItem(Glasses), 1) << "the glasses worn already are not taken again";
    panel->selectedGlass(ItemData::None());
    EXPECT_EQ(slot->GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_EQ(player->CountItem(Glasses), 1) << "taken off, not given back";
}

TEST_F(CharacterSlotProfileTest, ADyeOfTheRecordsOwnColourIsNotSpent)
{
    CharacterSlotProfilePanel* panel = Open(Modes::Customize);
    ASSERT_NE(panel, nullptr);
    Give(RedDye, 2);
    const std::shared_ptr<AppearanceData> looks = slot->Appearance();
    ASSERT_NE(looks, nullptr);
    // Colour 3 is what RedDye gives, so the first choice must leave both dyes in the bag. With
    // colour 1 set below, the same dye changes the record to 3 and the count drops from 2 to 1.
    looks->SetCustomHairColor(3);
    panel->selectedHairColor(ItemData(RedDye, 1));
    EXPECT_EQ(player->CountItem(RedDye), 2);
    EXPECT_TRUE(ModelShown(panel));

    looks->SetCustomHairColor(1);
    panel->selectedHairColor(ItemData(RedDye, 1));
    EXPECT_EQ(slot->Appearance()->CustomHairColor(), 3);
    EXPECT_EQ(player->CountItem(RedDye), 1);
}

// Adds three owned weapons to the user, and citizens who stand for a slot, which the weapon part
// of the panel needs.
class CharacterSlotWeaponTest : public CharacterSlotProfileTest {
protected:
    void SetUp() override
    {
        CharacterSlotProfileTest::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function, so without this
        // check the code below would run on a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        auto weapons = std::make_shared<std::vector<WeaponData>>();
        for (uint32_t id : {Sword, Club, Axe}) {
            // Experience 7 marks the player's weapons. Those made by Wear start at 0, so a test
            // can tell whether a citizen's weapon was copied from the player's.
            WeaponData w(id, 7, 0);
            w.SetEquipped(id == Sword);
            weapons->push_back(w);
        }
        User::SetWeapon(weapons);
    }
    // Builds a citizen from the stored record, armed with the given weapon at experience 0.
    // Returns null when the slot is empty or no citizen could be made. The slot number has to fit
    // in eight bits.
    std::shared_ptr<HumanData> Wear(int32_t slotNo, uint32_t weaponId)
    {
        std::shared_ptr<SlotPC> record = save->GetSlotPC(slotNo);
        std::shared_ptr<HumanData> man = record ? record->CreateTempHumanData(WeaponData(weaponId, 0, 0), nullptr) : nullptr;
        if (man) {
            // This number ties the citizen to the slot; the save's lookup of the slot's wearer is
            // expected to find him by it.
            man->SetWrapSlotPC(static_cast<uint8_t>(slotNo));
        }
        return man;
    }
};

TEST_F(CharacterSlotWeaponTest, TheButtonIsSilentWithoutAWearerAndAChosenWeaponIsACopy)
{
    CharacterSlotProfilePanel* panel = Open(Modes::LimitedEvent);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->weaponInfoDrawer()->Data().IsExist()) << "no citizen wears the slot";
    panel->WeaponSelectButtonClick();
    EXPECT_EQ(testing::UiHelper::TopPanel(), &panel->GetGameObject()) << "nothing opens";

    // The wearer appears only after the panel was opened. The choice below must still reach him,
    // so the panel has to look him up at the time of use and not keep what it found on opening.
    const std::shared_ptr<HumanData> wearer = Wear(1, Club);
    ASSERT_NE(wearer, nullptr);
    ASSERT_EQ(save->GetSlotWrapHuman(1), wearer);
    panel->weaponSelected(Axe);
    EXPECT_EQ(wearer->WeaponId(), Axe);
    EXPECT_EQ(wearer->Weapon().Exp(), 7) << "a copy of the player's weapon";
    EXPECT_EQ(panel->weaponInfoDrawer()->Data().WeaponId(), Axe);
    ASSERT_NE(User::Weapon(), nullptr);
    EXPECT_EQ(User::Weapon()->size(), 3u) << "the player keeps the weapon";
    panel->weaponSelected(999);
    EXPECT_EQ(wearer->WeaponId(), Axe) << "a weapon the player does not own changes nothing";

    panel->WeaponSelectButtonClick();
    EXPECT_NE(root->FindPanel<CharacterSlotWeaponChangeListPanel>(), nullptr);
    EXPECT_FALSE(ModelShown(panel));
}

// Slot 1 carries Club, slot 2 carries Axe and the player holds Sword. The list for slot 1 must
// leave out Sword and Axe; Club, carried by its own citizen, is not ruled out.
TEST_F(CharacterSlotWeaponTest, TheListOffersNeitherThePlayersWeaponNorAnotherSlotsAndTheDefaultOnlyOnItsTab)
{
    save->AddSlotPC(2, player->CreateSlotPC());
    const std::shared_ptr<HumanData> mine = Wear(1, Club);
    const std::shared_ptr<HumanData> other = Wear(2, Axe);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(player->WeaponId(), Sword);
    engine::GameObject* object = root->AddCharacterSlotWeaponChangeListPanel(slot, 1, mine->Weapon(), nullptr, nullptr);
    auto* list = object ? object->GetComponent<CharacterSlotWeaponChangeListPanel>() : nullptr;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->charaSlotNo(), 1);
    EXPECT_EQ(list->slotPC(), slot.get());
    // Only a different slot counts as a rival for a weapon: 0 and the list's own slot 1 are
    // rejected, 2 is accepted.
    EXPECT_FALSE(list->testCharaSlot(0));
    EXPECT_FALSE(list->testCharaSlot(1));
    EXPECT_TRUE(list->testCharaSlot(2));

    const uint32_t defaultId = slot->DefaultWeaponId();
    // The default weapon depends on the record, so its tab is worked out here instead of being
    // fixed in the test.
    const WeaponAttribute defaultTab = WeaponData(defaultId, 0, 0).Attribute();
    for (WeaponAttribute tab : {WeaponAttribute::Slash, WeaponAttribute::Blow, WeaponAttribute::Shoot}) {
        SCOPED_TRACE(static_cast<int>(tab));
        list->changeTab(tab, true);
        int defaults = 0;
        for (const WeaponData& w : list->List()) {
            EXPECT_NE(w.WeaponId(), Sword) << "the player's own current weapon";
            EXPECT_NE(w.WeaponId(), Axe) << "carried by the citizen of slot 2";
            if (w.DefaultMark()) {
                ++defaults;
                EXPECT_EQ(w.WeaponId(), defaultId);
                EXPECT_EQ(w.Exp(), 0);
            }
        }
        // Exactly one marked entry on the default weapon's tab and none on the others. The list
        // still may not be empty: on Slash both of the player's weapons are excluded, and on Shoot
        // he owns none, so only the default entry can fill it.
        EXPECT_EQ(defaults, tab == defaultTab ? 1 : 0);
        ASSERT_FALSE(list->List().empty()) << "the default entry, blank off its tab";
    }
}

} // namespace
} // namespace kingdom::character_slot_profile_panel_test
