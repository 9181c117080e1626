// Tests of the seats, tables, beds and music of the scenes.
#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "field/Animal.h"
#include "field/zones/ZoneBed.h"
#include "field/zones/ZoneBgmTable.h"
#include "field/zones/ZoneChair.h"
#include "field/zones/ZoneKinds.h"
#include "field/zones/ZoneTable.h"
#include "master/Master.h"
#include "master/MasterFortune.h"
#include "field/zones/ZoneFixture.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom::zone_seats_test {
namespace {

using Tag = WorldData::Tag;
// The house SetUp gives Ash's family; tests move him away from it and back to switch the at-home
// checks.
constexpr AreaName Home = AreaName::area_castletown_1_1_1F;
constexpr uint32_t Lunch = 1400, Stew = 1300, Charm = 1500, GrownUpsCake = 1301;

// One citizen in two halves: man is his data, which the action checks take, and actor is his
// object in the scene, which holds the zone he stays in. SetUp links them with SetViewObject, so a
// change on actor shows in checks made on man.
class ZoneSeats : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        // Lunch has the same type as Charm and differs by its flags; holding it is what turns the
        // seated action into Eat.
        testing::AddBagItemRow(Lunch, {{"type", "Materials"}, {"flags", "8"}, {"name", "Lunch"}});
        testing::AddBagItemRow(Stew, {{"type", "Food"}, {"name", "Stew"}});
        testing::AddBagItemRow(Charm, {{"type", "Materials"}, {"name", "Charm"}});
        testing::AddBagItemRow(GrownUpsCake, {{"type", "Food"}, {"flags", "256"}});
        man = testing::AddKingdomCitizen("Ash", 30, ProfileData::SexCode::Male).get();
        // back() is taken to be the family of the citizen just added, so no other family may be
        // added between these two lines.
        ASSERT_TRUE(WorldData::ListFamilys().back()->ChangeHome(Home));
        actor = engine::GameObject::Create("Ash")->AddComponent<Animal>();
        man->SetViewObject(actor);
        MoveTo(*man, Home);
    }
    void TearDown() override
    {
        ZoneBgmTable::Reset();
        ZoneFixture::TearDown();
    }
    static void MoveTo(AnimalData& mob, AreaName area)
    {
        // Writes the point directly, without walking; nothing but the area is given.
        AnimalDataTestAccess::SetNowPoint(mob, std::make_shared<GamePoint>(area));
    }
    // Makes an object with the tag as both name and tag and lets ZoneKinds choose the component.
    // The cast gives null when the tag attaches another kind, which is why tests assert the result
    // before using it.
    template <class Kind>
    Kind* Place(Tag tag, bool withMarker = false)
    {
        engine::GameObject* object = engine::GameObject::Create(std::string(WorldData::TagToString(tag)));
        object->SetTag(WorldData::TagToString(tag));
        if (withMarker) {
            // Child "1" is the marker a zone looks up by name; it is made before Attach so that
            // the zone can find it from the start.
            engine::GameObject::Create("1", object);
        }
        return dynamic_cast<Kind*>(ZoneKinds::Attach(*object, tag));
    }
    // Seated takes both steps, the zone on the actor and the idle code on the data. A test that
    // later calls only SetStayZone moves him to another zone while he still counts as sitting.
    void Sit(Zone* zone)
    {
        actor->SetStayZone(zone);
        man->SetIdle(AnimalData::IdleCode::Sitting);
    }
    // A drop made by hand for SetInfo; it is not entered in the world's drop data, so a table
    // cannot find it by itself.
    static std::shared_ptr<DropData::DropInfo> Dish(uint32_t item = Stew)
    {
        return std::make_shared<DropData::DropInfo>(item, 0, GamePoint(Home), GameDate(0), DropData::Kind::Food);
    }
    // The age is "Adult" or "Child", matching the two draws in StartFortune, and item 0 means a
    // fortune without a gift. A failed assert here leaves only this helper, not the test that
    // called it.
    static void AddFortune(uint32_t id, const char* age, uint32_t item)
    {
        std::optional<MasterFortune> row = MasterFortune::FromJson(
            {{"id", std::to_string(id)}, {"msg", "Luck is near."}, {"date", ""}, {"age", age}, {"item", std::to_string(item)}});
        ASSERT_TRUE(row);
        Master::AddFortuneRecord(*row);
    }

    // Borrowed pointers: the world must keep the citizen alive, and the scene his actor.
    HumanData* man = nullptr;
    Animal* actor = nullptr;
};

TEST_F(ZoneSeats, AChairInUseOffersAStandingCitizenNothingAndSittingOnceFree)
{
    auto* chair = Place<ZoneChair>(Tag::Chair);
    ASSERT_NE(chair, nullptr);
    Animal* other = engine::GameObject::Create("Other")->AddComponent<Animal>();
    chair->SetStayCharacter(other);
    // Ash is still standing here, so the other character's stay alone decides the answer.
    EXPECT_EQ(chair->GetActionType(man), ZoneChair::ActionType::None);
    EXPECT_EQ(chair->GetActionName(man), std::nullopt);
    chair->SetStayCharacter(nullptr);
    EXPECT_EQ(chair->GetActionType(man), ZoneChair::ActionType::Sitting);
    EXPECT_EQ(chair->GetActionName(man), "Sit") << "the help row's label";
    EXPECT_EQ(chair->GetActionType(nullptr), ZoneChair::ActionType::None);
}

TEST_F(ZoneSeats, ASeatedCitizenEatsHisLunchOrChoosesAnItemButNotAtATable)
{
    auto* chair = Place<ZoneChair>(Tag::Chair);
    Sit(chair);
    EXPECT_EQ(chair->GetActionType(man), ZoneChair::ActionType::SelectItem);
    EXPECT_EQ(chair->GetActionName(man), "Choose an Item");
    man->AddItem(Lunch, 1);
    ASSERT_TRUE(man->SetHandItem(Lunch, false));
    EXPECT_EQ(chair->GetActionType(man), ZoneChair::ActionType::Eat);
    EXPECT_EQ(chair->GetActionName(man), "Eat");

    // The chair is still the zone asked; only the zone Ash stays in has changed. Lunch is still in
    // his hand, so without the table the answer would remain Eat.
    actor->SetStayZone(Place<ZoneTable>(Tag::Table));
    EXPECT_EQ(chair->GetActionType(man), ZoneChair::ActionType::None) << "seated at a table at home";
}

TEST_F(ZoneSeats, TheAgeCheckReadsTheFlagOfTheCitizensAge)
{
    auto child = testing::AddKingdomCitizen("Kit", 3, ProfileData::SexCode::Female);
    // The same cake passes for Ash at 30 and fails for Kit at 3. Stew has no flags and fails even
    // for the adult, so a missing flag does not mean that everyone may eat.
    EXPECT_TRUE(ZoneChair::ageCheck(*man, ItemData(GrownUpsCake, 1)));
    EXPECT_FALSE(ZoneChair::ageCheck(*child, ItemData(GrownUpsCake, 1)));
    EXPECT_FALSE(ZoneChair::ageCheck(*man, ItemData(Stew, 1))) << "no age flag at all";
}

TEST_F(ZoneSeats, ATableServesOnlyAtHomeOrInThePubAndOnlyToTheSeated)
{
    auto* table = Place<ZoneTable>(Tag::Table);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetActionType(man), ZoneTable::ActionType::None) << "standing";
    Sit(table);
    EXPECT_EQ(table->GetActionType(man), ZoneTable::ActionType::PutFood);
    EXPECT_EQ(table->GetActionName(man), "Serve");
    table->SetInfo(Dish());
    EXPECT_EQ(table->GetActionType(man), ZoneTable::ActionType::EatFood);
    EXPECT_EQ(table->GetActionName(man), "Eat");

    // Ash stays seated and the dish stays on the table, so None can come only from the place
    // check.
    MoveTo(*man, AreaName::area_castletown_1_2_1F);
    EXPECT_EQ(table->GetActionType(man), ZoneTable::ActionType::None) << "another family's house";
    EXPECT_EQ(table->GetActionName(man), std::nullopt);

    MoveTo(*man, Home);
    // A piano is a ZoneChair under another tag. He is home, seated and before a dish, which leaves
    // the piano check as the reason for None.
    actor->SetStayZone(Place<ZoneChair>(Tag::Piano));
    EXPECT_EQ(table->GetActionType(man), ZoneTable::ActionType::None) << "at the piano";
}

TEST_F(ZoneSeats, ATableFindsItsDishWhenItStarts)
{
    engine::GameObject* object = engine::GameObject::Create("Table");
    object->SetTag("Table");
    // Built by hand instead of with Place, because the marker needs a position: the dish is
    // dropped at the same 1, 0, 2.
    engine::GameObject::Create("1", object)->GetTransform().SetPosition({1, 0, 2});
    const GamePoint at(WorldData::LoadCurrentAreaName(), {1, 0, 2}, {});
    WorldData::SetDropData(std::make_shared<DropData>());
    ASSERT_NE(WorldData::DropData()->Drop(nullptr, &at, Stew, DropData::Kind::Food), nullptr);
    // Attached only after the drop exists, since the table looks for its dish once, in initialize;
    // the frame below lets it start.
    auto* table = dynamic_cast<ZoneTable*>(ZoneKinds::Attach(*object, Tag::Table));
    Frame(0.1f);
    ASSERT_TRUE(table->IsExistInfo());
    EXPECT_EQ(table->Info()->ItemId(), Stew);
}

TEST_F(ZoneSeats, AFortuneWithAnItemGivesItToTheOthersAtOnceAndToThePlayerWhenHeClosesTheAlert)
{
    // With a single adult row the random draw can only give this fortune. It also means that the
    // player must count as an adult for the second half to work.
    AddFortune(1, "Adult", Charm);
    auto* table = Place<ZoneTable>(Tag::Table);
    table->StartFortune(man, false);
    EXPECT_EQ(man->CurrentFortune(), nullptr) << "nothing on the table, no fortune";

    table->SetInfo(Dish());
    table->StartFortune(man, false);
    // Ash keeps his fortune after the table has cleared its own, so the two pointers are checked
    // separately.
    ASSERT_NE(man->CurrentFortune(), nullptr);
    EXPECT_EQ(man->FindBagItem(Charm).Count(), 1);
    EXPECT_EQ(table->CurrentFortune(), nullptr) << "ended at once";

    table->StartFortune(player, true);
    ASSERT_NE(table->CurrentFortune(), nullptr);
    EXPECT_EQ(player->FindBagItem(Charm).Count(), 0) << "the player reads it first";
    // Sends the message the alert's OK button would send, which runs HandleMessage,
    // fortuneOkButtonClick and endFortune.
    EXPECT_TRUE(table->GetGameObject().SendMessage(std::string(ZoneTable::OkButtonHandler)));
    EXPECT_EQ(player->FindBagItem(Charm).Count(), 1);
    EXPECT_EQ(table->CurrentFortune(), nullptr);
}

TEST_F(ZoneSeats, NoFortuneRowForTheAgeTellsNothing)
{
    // The only row is for children, so the adult draw for Ash finds nothing and StartFortune
    // returns before it sets either pointer.
    AddFortune(2, "Child", 0);
    auto* table = Place<ZoneTable>(Tag::Table);
    table->SetInfo(Dish());
    table->StartFortune(man, false);
    EXPECT_EQ(man->CurrentFortune(), nullptr);
    EXPECT_EQ(table->CurrentFortune(), nullptr);
}

TEST_F(ZoneSeats, ABedOffersSleepOnlyAtHome)
{
    auto* bed = Place<ZoneBed>(Tag::Bed);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->GetActionName(man), "Sleep");
    MoveTo(*man, AreaName::area_port1);
    EXPECT_EQ(bed->GetActionName(man), std::nullopt);
    auto* altar = Place<ZonePraying>(Tag::Praying, true);
    ASSERT_NE(altar, nullptr);
    EXPECT_NE(altar->PrayingMarker(), nullptr);
}

TEST(ZoneBgmTableRecords, RecordNumbersCountFromOneAndWrapToTheFirstRecord)
{
    auto table = std::make_shared<ZoneBgmTable::Table>();
    table->GramophoneDatas = {{"r1"}, {"r2"}, {"r3"}, {"r4"}};
    ZoneBgmTable::SetTable(table);
    EXPECT_EQ(ZoneBgmTable::GetBgmGramophoneName(1), "r1");
    EXPECT_EQ(ZoneBgmTable::GetBgmGramophoneName(4), "r4");
    // Record 9 of 4 wraps as (9 - 1) % 4 = 0, the first record. Zero and negative numbers do not
    // wrap and give an empty name.
    EXPECT_EQ(ZoneBgmTable::GetBgmGramophoneName(9), "r1");
    EXPECT_EQ(ZoneBgmTable::GetBgmGramophoneName(0), "");
    EXPECT_EQ(ZoneBgmTable::GetBgmGramophoneName(-2), "");
    // The table is shared with ZoneBgmTable, so clearing it here is seen without another SetTable.
    // With no records there is nothing to wrap by, and the name must be empty.
    table->GramophoneDatas.clear();
    EXPECT_EQ(ZoneBgmTable::GetBgmGramophoneName(1), "") << "no records";
    // This test runs without the fixture and its TearDown, so it must drop the static table
    // itself.
    ZoneBgmTable::Reset();
}

} // namespace
} // namespace kingdom::zone_seats_test
