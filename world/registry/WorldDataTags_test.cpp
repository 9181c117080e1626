// Tests of the world registry's scene tags, exits and entrances, layers, name limit and the traffic counts.
#include "world/registry/WorldData.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/LayerMask.h"
#include "core/resources/ResourceLoad.h"
#include "field/AreaController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/WorldFixture.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom::world_data_tags_test {
namespace {

using Tag = WorldData::Tag;
using A = AreaName;

// Each row pins a tag three ways: its number, its string from TagToString and the match through
// EqualsTag. The rows take in the first and last tag of several numbered runs, so a tag inserted
// in the middle shifts the later numbers and fails here. Exit1 to Exit10 are 65 to 74 and
// Entrance1 to Entrance10 are 76 to 85, a distance of 11 that the exit and entrance conversion
// below relies on.
TEST(WorldTags, ValuesAndNames)
{
    // The highest value in the table is Gramophone at 139, which with Untagged at 0 gives 140
    // tags. The string table must have the same length, so a new tag needs its string as well.
    EXPECT_EQ(EnumUtility::Length<Tag>(), 140);
    EXPECT_EQ(WorldData::TagStrings().size(), 140u);
    struct Case {
        Tag tag;
        int32_t value;
        const char* name;
    };
    const Case cases[] = {
        {Tag::Untagged, 0, "Untagged"},     {Tag::Granary, 12, "Granary"},         {Tag::Herb, 13, "Herb"},
        {Tag::StarFlower, 14, "StarFlower"}, {Tag::Mine, 17, "Mine"},              {Tag::Plant, 20, "Plant"},
        {Tag::Shop1, 23, "Shop1"},           {Tag::Shop9, 31, "Shop9"},            {Tag::Wheat, 38, "Wheat"},
        {Tag::FarmTable, 50, "FarmTable"},   {Tag::Board7, 59, "Board7"},          {Tag::Table, 64, "Table"},
        {Tag::Exit1, 65, "Exit1"},           {Tag::Exit10, 74, "Exit10"},          {Tag::EntranceWarp, 75, "EntranceWarp"},
        {Tag::Entrance1, 76, "Entrance1"},   {Tag::Entrance10, 85, "Entrance10"},  {Tag::DoorPlate1, 86, "DoorPlate1"},
        {Tag::DoorPlate10, 95, "DoorPlate10"}, {Tag::Field, 115, "Field"},         {Tag::MainCamera, 122, "MainCamera"},
        {Tag::InteriorWall, 123, "InteriorWall"}, {Tag::InteriorTabletop, 127, "InteriorTabletop"},
        {Tag::Incubator, 128, "Incubator"},  {Tag::AdsItem, 129, "AdsItem"},       {Tag::InteriorFigureL, 130, "InteriorFigureL"},
        {Tag::InteriorFigureM, 131, "InteriorFigureM"}, {Tag::Praying, 132, "Praying"},
        {Tag::FeyCollect, 133, "FeyCollect"}, {Tag::RiverCollect, 134, "RiverCollect"}, {Tag::Gramophone, 139, "Gramophone"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(c.tag), c.value) << c.name;
        EXPECT_EQ(WorldData::TagToString(c.tag), c.name);
        EXPECT_TRUE(WorldData::EqualsTag(std::string_view(c.name), c.tag));
    }
    // A missing string matches no tag, not even Untagged, so "no tag given" and "tagged Untagged"
    // stay apart.
    EXPECT_FALSE(WorldData::EqualsTag(std::nullopt, Tag::Untagged));
    // The comparison is case-sensitive: "exit1" is not "Exit1".
    EXPECT_FALSE(WorldData::EqualsTag(std::string_view("exit1"), Tag::Exit1));
}

// One row per tag gives the expected answer of all seven class tests, so overlaps show as well:
// interior tags are zone tags too. Incubator at 128 lies between InteriorWall at 123 and
// InteriorFigureM at 131 but is not interior, so that test cannot be one plain range.
TEST(WorldTags, ClassTests)
{
    struct Case {
        Tag tag;
        bool zone, interior, exit, entrance, doorPlate, farmTable, gather;
    };
    const Case cases[] = {
        {Tag::Untagged, false, false, false, false, false, false, false},
        {Tag::Ballot, true, false, false, false, false, false, false},
        {Tag::Granary, true, false, false, false, false, true, false},
        {Tag::Herb, true, false, false, false, false, false, true},
        {Tag::FarmTable, true, false, false, false, false, true, false},
        {Tag::Exit10, true, false, true, false, false, false, false},
        {Tag::EntranceWarp, true, false, false, true, false, false, false},
        {Tag::Entrance10, true, false, false, true, false, false, false},
        {Tag::DoorPlate1, true, false, false, false, true, false, false},
        {Tag::TradeShop3, true, false, false, false, false, false, false},
        {Tag::Field, false, false, false, false, false, false, false},
        {Tag::MainCamera, false, false, false, false, false, false, false},
        {Tag::InteriorWall, true, true, false, false, false, false, false},
        {Tag::Incubator, true, false, false, false, false, false, false},
        {Tag::InteriorFigureM, true, true, false, false, false, false, false},
        {Tag::RiverCollect, true, false, false, false, false, false, true},
        {Tag::Gramophone, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The checks below compare plain booleans, so without this trace a failure would not say
        // which tag it was about.
        SCOPED_TRACE(WorldData::TagToString(c.tag));
        EXPECT_EQ(WorldData::IsZoneTag(c.tag), c.zone);
        EXPECT_EQ(WorldData::IsInteriorTag(c.tag), c.interior);
        EXPECT_EQ(WorldData::IsExitTag(c.tag), c.exit);
        EXPECT_EQ(WorldData::IsEntranceTag(c.tag), c.entrance);
        EXPECT_EQ(WorldData::IsDoorPlateTag(c.tag), c.doorPlate);
        EXPECT_EQ(WorldData::IsFarmTableTag(c.tag), c.farmTable);
        EXPECT_EQ(WorldData::IsGatherTag(c.tag), c.gather);
    }
    EXPECT_EQ(WorldData::EntranceToExitTag(Tag::Entrance3), Tag::Exit3);
    // 78 is Entrance3, two past Entrance1 at 76, and 78 - 11 = 67 is Exit3. The raw numbers check
    // the same step as the line above without leaning on the enum's names.
    EXPECT_EQ(static_cast<int32_t>(WorldData::EntranceToExitTag(static_cast<Tag>(78))), 67);
    EXPECT_EQ(WorldData::EntranceToExitTag(Tag::Entrance10), Tag::Exit10);
    // EntranceWarp is an entrance tag but has no exit. Taking 11 from its 75 would give 64, which
    // is Table, so it has to be left out of the shift.
    EXPECT_EQ(WorldData::EntranceToExitTag(Tag::EntranceWarp), Tag::Untagged);
    EXPECT_EQ(WorldData::EntranceToExitTag(Tag::Exit1), Tag::Untagged);
    // DoorPlate1 is 86, the first value past the entrances; an upper bound one too high would turn
    // it into 75, EntranceWarp.
    EXPECT_EQ(WorldData::EntranceToExitTag(Tag::DoorPlate1), Tag::Untagged);
}

TEST(WorldLayers, NamesAndNumbers)
{
    // The layer names are static state that an earlier test in the process may have changed, so
    // they are reset before being read.
    engine::LayerMask::Reset();
    // The engine's name of a layer can differ from its enum name: Widget is "2D UI", and
    // IgnoreRaycast has a space.
    EXPECT_EQ(WorldData::getLayerName(WorldData::Layer::Widget), "2D UI");
    EXPECT_EQ(WorldData::getLayerName(WorldData::Layer::Effect), "Effect");
    EXPECT_EQ(WorldData::getLayerName(WorldData::Layer::IgnoreRaycast), "Ignore Raycast");
    EXPECT_EQ(WorldData::GetLayer(WorldData::Layer::Widget), 8);
    EXPECT_EQ(WorldData::GetLayer(WorldData::Layer::Default), 0);
    LanguageSettings::SetCurrentLanguage(Languages::English);
    // The limit depends on the current language: ten characters in English, six in Japanese.
    EXPECT_EQ(WorldData::CharacterNameLimit(), 10);
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    EXPECT_EQ(WorldData::CharacterNameLimit(), 6);
    // The language is static too, so English is set again to keep Japanese from leaking into later
    // tests.
    LanguageSettings::SetCurrentLanguage(Languages::English);
}

// The exits of castlestreet: gate, port1, castletown_1.
class WorldExits : public ::testing::Test {
protected:
    // Builds a small data folder and points the resources at it. The link file has to be complete
    // and the root set before a test asks for the neighbours of an area.
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folders.
        root = std::filesystem::temp_directory_path() / ("worldexits_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Text");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. The order of the areas after the equals sign matters: it decides which exit
        // number leads where.
        std::ofstream(root / "Text" / "LinkArea.txt") << "area_castlestreet=area_castlegate,area_port1,area_castletown_1\n"
                                                         "area_castlegate=area_castlestreet\n"
                                                         "area_port1=area_castlestreet\n"
                                                         "area_castletown_1=area_castlestreet\n";
        engine::Resources::SetRoot(root.string());
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        // Forgets link lists kept from an earlier test, so that this folder's file is the one in
        // use.
        LinkAreaData::Reset();
    }
    void TearDown() override
    {
        LinkAreaData::Reset();
        engine::Resources::SetRoot("");
        std::error_code ignored;
        // The overload with an error code does not throw, so a file that cannot be deleted does
        // not fail the test.
        std::filesystem::remove_all(root, ignored);
    }
    // As a member, the runtime exists before SetUp creates its first game object and lives until
    // after TearDown.
    engine::Runtime runtime;
    std::filesystem::path root;
};

// The place of a neighbour in the area's link list is its exit and entrance number. For
// castlestreet that is castlegate 1, port1 2 and castletown_1 3, and the lookups must agree in
// both directions.
TEST_F(WorldExits, ZonesMapToNeighboursByPlace)
{
    EXPECT_EQ(WorldData::ExitAreaToTag(A::area_castlestreet, A::area_castlegate), Tag::Exit1);
    EXPECT_EQ(WorldData::ExitAreaToTag(A::area_castlestreet, A::area_castletown_1), Tag::Exit3);
    EXPECT_EQ(WorldData::EntranceAreaToTag(A::area_castlestreet, A::area_port1), Tag::Entrance2);
    EXPECT_EQ(WorldData::ExitAreaToTag(A::area_castlestreet, A::area_farm1), Tag::Untagged) << "no neighbour";
    // area_farm1 has no line in the link file, so every lookup that starts from it ends in
    // Untagged or unknown.
    EXPECT_EQ(WorldData::ExitAreaToTag(A::area_farm1, A::area_castlestreet), Tag::Untagged) << "no list";

    EXPECT_EQ(WorldData::TagToExitArea(A::area_castlestreet, Tag::Exit2), A::area_port1);
    // The list has three entries, so Exit4 would read index 3, one past the end; the answer is
    // unknown instead.
    EXPECT_EQ(WorldData::TagToExitArea(A::area_castlestreet, Tag::Exit4), A::unknown) << "past the list's end";
    // A tag of the wrong kind is refused, although Entrance1 would stand for a valid place in the
    // list.
    EXPECT_EQ(WorldData::TagToExitArea(A::area_castlestreet, Tag::Entrance1), A::unknown);
    EXPECT_EQ(WorldData::TagToEntranceArea(A::area_castlestreet, Tag::Entrance3), A::area_castletown_1);
    // EntranceWarp counts as an entrance but has no number, hence no neighbour.
    EXPECT_EQ(WorldData::TagToEntranceArea(A::area_castlestreet, Tag::EntranceWarp), A::unknown);
    EXPECT_EQ(WorldData::TagToEntranceArea(A::area_farm1, Tag::Entrance1), A::unknown);
}

TEST_F(WorldExits, SceneObjectsAreFoundByTheTagsName)
{
    engine::GameObject* first = engine::GameObject::Create("exit a");
    first->SetTag("Exit1");
    engine::GameObject::Create("exit b")->SetTag("Exit1");
    engine::GameObject::Create("other")->SetTag("Exit2");
    // Two objects carry the tag; the single lookup gives the one created first, the list lookup
    // below gives both.
    EXPECT_EQ(WorldData::FindWithTag(Tag::Exit1), first);
    EXPECT_EQ(WorldData::FindSceneObjectsWithTag(Tag::Exit1).size(), 2u);
    EXPECT_EQ(WorldData::FindWithTag(Tag::Bed), nullptr);
    // The exit lookups go through the area controller. Without one they come back empty or null,
    // although objects tagged as exits exist and FindWithTag sees them.
    EXPECT_TRUE(WorldData::FindExitObjects().empty()) << "no area controller";
    EXPECT_EQ(WorldData::FindExitObject(), nullptr);
}

TEST_F(WorldExits, TheAreaControllerHoldsTheFieldObjectsByTag)
{
    // Exit3 is created before Exit1 on purpose: the expected order below can then come only from
    // the tags, not from the order of creation.
    engine::GameObject* exit3 = engine::GameObject::Create("exit c");
    exit3->SetTag("Exit3");
    engine::GameObject* exit1 = engine::GameObject::Create("exit a");
    exit1->SetTag("Exit1");
    engine::GameObject* entrance2 = engine::GameObject::Create("entrance b");
    entrance2->SetTag("Entrance2");
    auto* controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
    // Initialize collects the tagged objects, so they must exist and carry their tags before this
    // call.
    controller->Initialize();

    EXPECT_EQ(WorldData::FindExitObjects(), (std::vector<engine::GameObject*>{exit1, exit3})) << "in tag order";
    EXPECT_EQ(WorldData::FindExitObject(), exit1);
    EXPECT_EQ(WorldData::FindEntranceObjects(), (std::vector<engine::GameObject*>{entrance2}));
    EXPECT_EQ(controller->GetFieldObjects(Tag::Bed), std::vector<engine::GameObject*>{}) << "a tag without objects";
    EXPECT_EQ(controller->GetFieldObject(Tag::Bed), nullptr);

    // Objects made after the set-up are not in the registry; destroyed ones drop out of it.
    engine::GameObject::Create("late")->SetTag("Exit2");
    // The object goes at once rather than at the end of the frame, so the next lookup already has
    // to do without it.
    engine::DestroyImmediate(exit1);
    // Only exit3 is left: exit1 is gone, and the late Exit2 object was never collected.
    EXPECT_EQ(WorldData::FindExitObjects(), (std::vector<engine::GameObject*>{exit3}));
}

using WorldTraffic = testing::WorldFixture;

TEST_F(WorldTraffic, CountsNeverGoNegativeAndRebuildFromTheBeings)
{
    WorldData::initAreaTraffic();
    // Both removals hit counts of 0 and must leave them there.
    WorldData::RemoveAreaTraffic(A::area_port1);
    WorldData::RemoveReservedTraffic(A::area_port1);
    EXPECT_EQ(WorldData::GetAreaTraffic(A::area_port1, true), 0);
    WorldData::AppendAreaTraffic(A::area_port1);
    WorldData::RemoveAreaTraffic(A::area_port1);
    WorldData::RemoveAreaTraffic(A::area_port1);
    WorldData::AppendAreaTraffic(A::area_port1);
    // The count runs 0, 1, 0, 0, 1. Had the second removal gone down to -1, the last append would
    // end at 0.
    EXPECT_EQ(WorldData::GetAreaTraffic(A::area_port1, false), 1) << "the count went back from 0, not from -1";
    // The unknown area keeps no count, so appending to it has no effect.
    WorldData::AppendAreaTraffic(A::unknown);
    EXPECT_EQ(WorldData::GetAreaTraffic(A::unknown, true), 0);

    auto a = AddCitizen("Ann");
    auto b = AddCitizen("Bob");
    MoveTo(*a, A::area_farm1);
    MoveTo(*b, A::area_farm1);
    // No being has farm2 as its goal, so the rebuild, which reserves only from goals, must drop
    // this reservation.
    WorldData::ReserveAreaTraffic(A::area_farm2);
    WorldData::initAreaTraffic();
    EXPECT_EQ(WorldData::GetAreaTraffic(A::area_farm1, false), 2);
    EXPECT_EQ(WorldData::GetAreaTraffic(A::area_port1, false), 0) << "old counts are dropped";
    EXPECT_EQ(WorldData::GetAreaTraffic(A::area_farm2, true), 0);
    EXPECT_EQ(WorldData::GetAreaTraffic(A::area_farm1, true), 2) << "a being that stays heads nowhere else";
}

} // namespace
} // namespace kingdom::world_data_tags_test
