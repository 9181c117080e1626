// Tests of the zone markers: the help button's three seconds, the markers held by an entrance or a farm block, icons and option icons, the visible flag, the tap, and the end with the place.
#include "ui/screens/title_hud/hud/ZoneCell.h"

#include <map>

#include <gtest/gtest.h>

#include "field/Zone.h"
#include "field/zones/ZoneGarden.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "testing/HudPlatesFixture.h"

namespace kingdom::zone_cell_test {
namespace {

using Mode = ZoneCell::ShowModes;

// A place whose visible flag the test sets.
template <class Kind>
class VisibleKind : public Kind {
public:
    void SetVisible(bool value) { this->visibleFlag = value; }
};

class ZoneCellTest : public testing::HudPlatesFixture {
protected:
    // A place of that tag at the point with its visible flag on, through its first frame, and its
    // marker as the place asks for it: its icon and no name.
    template <class T = Zone>
    VisibleKind<T>* Place(const std::string& name, const char* tag, const engine::Vector3& at = {4, 0, 4})
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetTag(tag);
        object->GetTransform().SetPosition(at);
        auto* zone = object->AddComponent<VisibleKind<T>>();
        zone->SetVisible(true);
        Frames(1, 0.1f);
        cells[zone] = zone->Icon() != AtlasImage::None ? hud->AddZoneCell(zone, zone->Icon(), std::nullopt) : nullptr;
        return zone;
    }
    ZoneCell* Cell(Zone* zone) { return cells[zone]; }

    std::map<Zone*, ZoneCell*> cells;
    static bool Shown(ZoneCell& cell) { return cell.IconObject() && cell.IconObject()->ActiveSelf(); }
};

TEST_F(ZoneCellTest, HelpShowsMarkersThreeSecondsAgainOnEachPressAndLeavesHeldOnesAlone)
{
    Zone* herb = Place("herb", "Herb");
    Zone* exit = Place("exit", "Exit2");
    ZoneCell* herbCell = Cell(herb);
    ASSERT_NE(herbCell, nullptr);
    EXPECT_EQ(herbCell->GetGameObject().Name(), "herb");
    EXPECT_EQ(herbCell->NameObject(), nullptr) << "a place with an icon has no name";
    EXPECT_FALSE(Shown(*herbCell)) << "markers start hidden";
    ZoneCell* exitCell = hud->AddZoneCell(exit, AtlasImage::None, std::string("Harbour"));
    hud->ShowZoneInfo(WorldData::Tag::Exit2);
    EXPECT_EQ(exitCell->ShowMode(), Mode::Infinity);

    hud->ZoneInfoButtonClick();
    EXPECT_EQ(herbCell->ShowMode(), Mode::Normal);
    EXPECT_TRUE(Shown(*herbCell));
    Frames(20, 0.1f);
    hud->ZoneInfoButtonClick(); // two seconds in: the three seconds start again
    Frames(25, 0.1f);
    EXPECT_TRUE(Shown(*herbCell)) << "2.5 s after the second press";
    Frames(6, 0.1f);
    EXPECT_EQ(herbCell->ShowMode(), Mode::None);
    EXPECT_FALSE(Shown(*herbCell));
    EXPECT_EQ(exitCell->ShowMode(), Mode::Infinity) << "the entrance's marker outlives help";

    hud->ZoneInfoHide(WorldData::Tag::Exit2);
    EXPECT_EQ(exitCell->ShowMode(), Mode::None);
}

TEST_F(ZoneCellTest, IconsPinsAndOptionIcons)
{
    Zone* herb = Place("herb", "Herb");
    ZoneCell* cell = Cell(herb);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->IconSprite()->SpriteName(), "icon_ons_2");
    EXPECT_TRUE(cell->IconPin()->GetGameObject().ActiveSelf());

    ZoneCell* bare = hud->AddZoneCell(herb, AtlasImage::None, std::string("Herb Patch"));
    bare->Show(Mode::Infinity);
    EXPECT_FALSE(bare->IconSprite()->GetGameObject().ActiveSelf()) << "no icon";
    EXPECT_FALSE(bare->IconPin()->GetGameObject().ActiveSelf()) << "no pin";
    bare->ShowOption(AtlasImage::icon_TropicalBee);
    EXPECT_EQ(bare->ShowMode(), Mode::Infinity);
    EXPECT_TRUE(bare->IconSprite()->GetGameObject().ActiveSelf());
    EXPECT_EQ(bare->IconSprite()->SpriteName(), "icon_TropicalBee");
    EXPECT_FALSE(bare->IconPin()->GetGameObject().ActiveSelf()) << "an option icon stands without its pin";
    bare->HideOption();
    EXPECT_EQ(bare->ShowMode(), Mode::None);
    EXPECT_FALSE(bare->IconSprite()->GetGameObject().ActiveSelf());
}

TEST_F(ZoneCellTest, APlaceWithItsVisibleFlagOffNeverShows)
{
    // The ring has no icon and asks for no marker; one made for it keeps hidden.
    auto* ring = Place("ring", "Match");
    ASSERT_EQ(Cell(ring), nullptr);
    ring->SetVisible(false);
    ZoneCell* cell = hud->AddZoneCell(ring, AtlasImage::icon_ons_1, std::string("Ring"));
    for (Mode mode : {Mode::Normal, Mode::Infinity}) {
        cell->Show(mode);
        Frames(1, 0.1f);
        EXPECT_FALSE(Shown(*cell));
        EXPECT_FALSE(cell->NameObject()->ActiveSelf());
    }
}

TEST_F(ZoneCellTest, ATapWalksThePlayerThereAndAMarkerGoesWithItsPlace)
{
    Show(*player);
    auto* farm = Place<ZoneFarm>("Farm_2", "Farm", {6, 0, 2});
    ZoneCell* cell = hud->AddZoneCell(farm, AtlasImage::None, std::string("Gil"));
    hud->ShowZoneFarmInfo(3);
    EXPECT_EQ(cell->ShowMode(), Mode::None) << "another block";
    hud->ShowZoneFarmInfo(2);
    EXPECT_EQ(cell->ShowMode(), Mode::Infinity);
    cell->AutoMoveButtonClick();
    EXPECT_EQ(player->RemainGoal().goal.Get(), &farm->GetGameObject()) << "no garden of the player's: the walk";
    hud->ZoneFarmInfoHide(2);
    EXPECT_EQ(cell->ShowMode(), Mode::None);

    engine::Ref<engine::GameObject> marker(&cell->GetGameObject());
    engine::DestroyImmediate(&farm->GetGameObject());
    Frames(2, 0.1f);
    EXPECT_FALSE(marker);
}

} // namespace
} // namespace kingdom::zone_cell_test
