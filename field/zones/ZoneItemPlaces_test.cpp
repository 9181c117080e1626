// Tests of the item places: dropped items, troughs, the farm table, the granary and the bazaar stalls.
#include "field/zones/ZoneItemPlaces.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "field/zones/ZoneKinds.h"
#include "master/Master.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/CompanyFarmer.h"
#include "field/zones/ZoneFixture.h"
#include "testing/MasterRows.h"

namespace kingdom::zone_item_places_test {
namespace {

using Tag = WorldData::Tag;
using Hour = GameDate::Hour;
// These must agree with what GameDate calls crop, planting and bazaar days; PlainDay has to be
// none of the three.
constexpr int32_t WheatCropDay = 4, WheatPlantDay = 24, BazaarDay = 7, PlainDay = 5;
constexpr uint32_t Wheat = 1200;

// Gives each test a citizen, a wheat item and helpers for date, costume and placed zones, so a
// case can be set up in a few lines.
class ZoneItemPlaces : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        testing::AddBagItemRow(Wheat, {{"type", "Materials"}, {"name", "Wheat"}});
        // A new DropData for each test, so a thing dropped in one test can't turn up at a zone in
        // another.
        WorldData::SetDropData(std::make_shared<DropData>());
        // A raw pointer is kept, so he stays usable only while the world that he was added to
        // holds him.
        man = testing::AddKingdomCitizen("Ash", 30, ProfileData::SexCode::Male).get();
    }
    // Day of the year (0-based) and part of the day in the start year.
    void SetDate(int32_t day, Hour hour)
    {
        // A day counts 16 units and a year 30 days, so dividing by 480 keeps the year and drops
        // the day and hour.
        const int32_t year = Today().Value() / (16 * 30);
        // In year 0, day 24 starts at 24 * 16 = 384; each step of Hour adds 4. In year 2, day 4
        // starts at (60 + 4) * 16 = 1024, and 1024 / 480 gives year 2 again.
        Today().Set((year * 30 + day) * 16 + static_cast<int32_t>(hour) * 4, 0.0f);
    }
    static void Dress(HumanData& who, bool farmer)
    {
        // Writes the costume field directly, past whatever normally changes clothes; People stands
        // for anyone who is not a farmer.
        HumanDataTestAccess::hcg(who) = static_cast<uint8_t>(farmer ? HumanData::Group::Farmer : HumanData::Group::People);
    }
    template <class Kind>
    Kind* Place(Tag tag)
    {
        engine::GameObject* object = engine::GameObject::Create(std::string(WorldData::TagToString(tag)));
        object->SetTag(WorldData::TagToString(tag));
        // The farm table and the stall look for a child named "1" as their item marker, so it has
        // to exist before the zone starts. Drops meant for them must lie at {3, 0, 1}.
        engine::GameObject::Create("1", object)->GetTransform().SetPosition({3, 0, 1});
        // The cast gives null if the registry attached another kind, so a null check in a test
        // also covers the tag's row in the table.
        return dynamic_cast<Kind*>(ZoneKinds::Attach(*object, tag));
    }
    static std::shared_ptr<DropData::DropInfo> Thing(DropData::Kind kind)
    {
        // The thing is only built, not entered in DropData; tests hand it to a zone through
        // SetInfo.
        return std::make_shared<DropData::DropInfo>(Wheat, 0, GamePoint(AreaName::area_port1), GameDate(0), kind);
    }
    HumanData* man = nullptr;
};

TEST_F(ZoneItemPlaces, TheFarmTableByDayCostumeNightAndWhatItHolds)
{
    using A = ZoneFarmTable::ActionType;
    struct Case {
        int32_t day;
        bool farmer, night, holds;
        A expected;
    };
    // Rows read day, farmer, night, holds, expected. The second farmer row on crop day shows that
    // an empty table gives him nothing to take.
    const Case cases[] = {
        {WheatCropDay, true, false, true, A::TakeWheat},      {WheatCropDay, true, false, false, A::None},
        {WheatCropDay, false, false, false, A::DeliveryWheat}, {WheatCropDay, false, true, false, A::None},
        {WheatCropDay, false, false, true, A::None},           {WheatPlantDay, false, false, true, A::BuyWheatSeed},
        {WheatPlantDay, false, true, false, A::None},          {WheatPlantDay, true, false, false, A::PutWheatSeed},
        {WheatPlantDay, true, true, false, A::None},           {WheatPlantDay, true, false, true, A::None},
        {PlainDay, true, false, false, A::None},               {PlainDay, false, false, true, A::None},
    };
    auto* table = Place<ZoneFarmTable>(Tag::FarmTable);
    ASSERT_NE(table, nullptr);
    for (const Case& c : cases) {
        SetDate(c.day, c.night ? Hour::Night : Hour::Morning);
        Dress(*man, c.farmer);
        // One table serves all rows, so date, costume and content are set anew each time and
        // nothing carries over. Seed will do even on crop day, because GetActionType asks only
        // whether something lies there.
        table->SetInfo(c.holds ? Thing(DropData::Kind::Seed) : nullptr);
        EXPECT_EQ(table->GetActionType(man), c.expected)
            << "day " << c.day << " farmer " << c.farmer << " night " << c.night << " holds " << c.holds;
    }
    SetDate(WheatPlantDay, Hour::Morning);
    Dress(*man, true);
    table->SetInfo(nullptr);
    EXPECT_EQ(table->GetActionName(man), "Put Out Seed");
}

TEST_F(ZoneItemPlaces, TheFarmTableShowsTheSeedOnlyOnThePlantingDay)
{
    // The same spot as the child "1" that Place creates, so a table looking there can find the
    // seed.
    const GamePoint at(AreaName::area_port1, {3, 0, 1}, {});
    ASSERT_NE(WorldData::DropData()->Drop(nullptr, &at, Wheat, DropData::Kind::Seed), nullptr);
    SetDate(PlainDay, Hour::Morning);
    auto* early = Place<ZoneFarmTable>(Tag::FarmTable);
    SetDate(WheatPlantDay, Hour::Morning);
    auto* table = Place<ZoneFarmTable>(Tag::FarmTable);
    // Both tables are attached but not yet started. The date goes back to a plain day before the
    // first frame, so the second one stays empty as well, though it was placed on the planting
    // day.
    SetDate(PlainDay, Hour::Morning);
    Frame(0.1f);
    EXPECT_FALSE(early->IsExistInfo()) << "on other days the table starts empty";
    EXPECT_FALSE(table->IsExistInfo()) << "started on a plain day too";

    SetDate(WheatPlantDay, Hour::Morning);
    // A third table is needed, since the first two have already started. The seed was not picked
    // up by them and is still there to be found.
    auto* planting = Place<ZoneFarmTable>(Tag::FarmTable);
    Frame(0.1f);
    EXPECT_TRUE(planting->IsExistInfo());
}

TEST_F(ZoneItemPlaces, TheGranaryServesOnlyFarmersAndTakesSeedOnThePlantingDayByDay)
{
    using A = ZoneGranary::ActionType;
    auto* granary = Place<ZoneGranary>(Tag::Granary);
    ASSERT_NE(granary, nullptr);
    SetDate(WheatPlantDay, Hour::Morning);
    EXPECT_EQ(granary->GetActionType(man), A::None) << "not a farmer";
    Dress(*man, true);
    EXPECT_EQ(granary->GetActionType(man), A::TakeWheatSeed);
    EXPECT_EQ(granary->GetActionName(man), "Take Wheat Seed");
    // Same day and costume as before, only the hour differs, so the change to delivery comes from
    // the night alone.
    SetDate(WheatPlantDay, Hour::Night);
    EXPECT_EQ(granary->GetActionType(man), A::DeliveryWheat);
    SetDate(PlainDay, Hour::Morning);
    EXPECT_EQ(granary->GetActionType(man), A::DeliveryWheat);
    EXPECT_EQ(granary->GetActionName(man), "Deliver Wheat");
}

TEST_F(ZoneItemPlaces, AtTheBazaarTheShopManTakesBackOnlyAsThePlayer)
{
    using A = ZoneBazaar::ActionType;
    auto* stall = Place<ZoneBazaar>(Tag::Bazaar);
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->LookMarker(), stall->ItemMarker()) << "citizens look at the goods";
    SetDate(PlainDay, Hour::Morning);
    // The stall is filled first, to show that the day alone rules out an action.
    stall->SetInfo(Thing(DropData::Kind::Bazaar));
    EXPECT_EQ(stall->GetActionType(man), A::None) << "no bazaar today";

    SetDate(BazaarDay, Hour::Morning);
    EXPECT_EQ(stall->GetActionType(man), A::Buy);
    // From here the man is shop man by his id. He is not the player, so the filled stall changes
    // from Buy to None for him.
    WorldData::Companys()->Farmers->SetShopManId(ManID(man->ManId()));
    EXPECT_EQ(stall->GetActionType(man), A::None) << "a shop man who is not the player";
    EXPECT_EQ(stall->GetActionName(man), std::nullopt);
    stall->SetInfo(nullptr);
    EXPECT_EQ(stall->GetActionType(man), A::Put);
    // The player is not the shop man yet, so he has nothing to put out.
    EXPECT_EQ(stall->GetActionType(player), A::None) << "an empty stall offers the others nothing";

    WorldData::Companys()->Farmers->SetShopManId(ManID(player->ManId()));
    stall->SetInfo(Thing(DropData::Kind::Bazaar));
    EXPECT_EQ(stall->GetActionType(player), A::Take);
    EXPECT_EQ(stall->GetActionName(player), "Take Back");
}

TEST_F(ZoneItemPlaces, ATroughWithFeedHasNoLabel)
{
    // Built by hand instead of with Place: a trough is its own item marker, so the object itself
    // has to stand where the feed is dropped.
    engine::GameObject* object = engine::GameObject::Create("Feed");
    object->SetTag("Feed");
    object->GetTransform().SetPosition({-2, 0, 4});
    const GamePoint at(AreaName::area_port1, {-2, 0, 4}, {});
    ASSERT_NE(WorldData::DropData()->Drop(nullptr, &at, Wheat, DropData::Kind::Feed), nullptr);
    auto* trough = dynamic_cast<ZoneFeed*>(ZoneKinds::Attach(*object, Tag::Feed));
    ASSERT_NE(trough, nullptr);
    // The frame lets the zone start, and only then does it look for the feed.
    Frame(0.1f);
    ASSERT_TRUE(trough->IsExistInfo()) << "the feed lies at the trough itself";
    EXPECT_EQ(trough->GetActionName(man), std::nullopt);
    trough->SetInfo(nullptr);
    EXPECT_EQ(trough->GetActionName(man), "Feed");
}

TEST_F(ZoneItemPlaces, ADroppedItemStandsAtItsPointUnturnedAndTellsWhatLiesThere)
{
    EXPECT_EQ(ZoneDropItem::Create(nullptr), nullptr);
    // The point is turned by 90 degrees on purpose; otherwise the zero angles expected below would
    // prove nothing.
    auto drop = std::make_shared<DropData::DropInfo>(Wheat, 0, GamePoint(AreaName::area_port1, {4, 0, -1}, {0, 90, 0}),
                                                     GameDate(0), DropData::Kind::Poo);
    ZoneDropItem* item = ZoneDropItem::Create(drop);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGameObject().Tag(), "DropItem");
    EXPECT_EQ(item->GetTransform().Position(), (engine::Vector3{4, 0, -1}));
    EXPECT_EQ(item->GetTransform().EulerAngles(), (engine::Vector3{}));
    EXPECT_EQ(item->ItemId(), Wheat);
    EXPECT_EQ(item->Kind(), DropData::Kind::Poo);
    // Compares addresses: the zone must hand out the drop's own point, not an equal copy.
    EXPECT_EQ(item->Point(), drop->Point().get());
    EXPECT_NE(item->ItemMarker(), nullptr);
}

} // namespace
} // namespace kingdom::zone_item_places_test
