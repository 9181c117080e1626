// Tests of GamePoint: constructors and the random mark, random spots and approximate positions.
#include "world/GamePoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "core/storage/SaveManager.h"
#include "platform/engine/Random.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::game_point_test {
namespace {

using engine::Vector3;

TEST(GamePoint, ConstructorsAndTheRandomMark)
{
    // A default point lies at the origin like one made from an area alone, but it carries no mark.
    const GamePoint none;
    EXPECT_EQ(none.Area(), AreaName::unknown);
    EXPECT_FALSE(none.IsEnable());
    EXPECT_FALSE(none.IsRandomPoint());
    EXPECT_EQ(none.Point(), Vector3::Zero());

    GamePoint inArea(AreaName::area_port1);
    EXPECT_EQ(inArea.Area(), AreaName::area_port1);
    EXPECT_TRUE(inArea.IsEnable());
    EXPECT_TRUE(inArea.IsRandomPoint()) << "a point made from an area alone is no real spot";
    EXPECT_EQ(inArea.Point(), Vector3::Zero());
    EXPECT_EQ(inArea.Angle(), Vector3::Zero());

    // The angle is set while the mark is still on. After SetPoint, which clears the mark, the same
    // check could not show that SetAngle leaves it alone.
    inArea.SetAngle({0, 90, 0});
    EXPECT_TRUE(inArea.IsRandomPoint()) << "setting the angle keeps the mark";
    inArea.SetPoint({1, 2, 3});
    EXPECT_FALSE(inArea.IsRandomPoint());
    EXPECT_EQ(inArea.Point(), Vector3(1, 2, 3));

    const GamePoint placed(AreaName::area_fomos, {1.5f, -2, 3}, {10, 20, 30});
    EXPECT_EQ(placed.Area(), AreaName::area_fomos);
    EXPECT_EQ(placed.Point(), Vector3(1.5f, -2, 3));
    EXPECT_EQ(placed.Angle(), Vector3(10, 20, 30));
    EXPECT_FALSE(placed.IsRandomPoint());
}

TEST(GamePoint, ACopyNeverCarriesTheMark)
{
    GamePoint marked(AreaName::area_trail);
    marked.SetAngle({1, 2, 3});
    // The constructor has already set the mark; the draw is here to give the copy coordinates
    // other than the origin to carry over.
    marked.Random();
    // If the source had no mark, the check on the copy below would pass without proving anything,
    // so the test stops here.
    ASSERT_TRUE(marked.IsRandomPoint());
    const auto copy = std::make_shared<GamePoint>(marked);
    EXPECT_FALSE(copy->IsRandomPoint());
    EXPECT_EQ(copy->Area(), AreaName::area_trail);
    EXPECT_EQ(copy->Point(), marked.Point());
    EXPECT_EQ(copy->Angle(), marked.Angle());
    EXPECT_TRUE(copy->SamePoint(&marked));
}

TEST(GamePoint, RandomSpotsLieWithinFourOnEveryAxis)
{
    const int32_t seed = 777;
    // A fixed seed makes the 2000 spots repeatable, and the failure messages print it.
    engine::Random::InitState(seed);
    // The starting position of 100 lies outside the range on all three axes, so an axis that
    // Random left alone would fail the bounds at once.
    GamePoint point(AreaName::area_farm1, {100, 100, 100}, {0, 0, 0});
    // The extremes start at the wrong ends of the range, so the first draw already moves them
    // inward.
    float lowY = 4, highY = -4;
    for (int i = 0; i < 2000; ++i) {
        point.Random();
        ASSERT_TRUE(point.IsRandomPoint());
        const Vector3 p = point.Point();
        for (float v : {p.x, p.y, p.z}) {
            ASSERT_GE(v, -4.0f) << "seed " << seed;
            ASSERT_LE(v, 4.0f) << "seed " << seed;
        }
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
    }
    // The lowest half unit is one sixteenth of the range, so with even draws 2000 misses in a row
    // are practically impossible. Bounds alone would also accept an axis stuck at 0.
    EXPECT_LT(lowY, -3.5f) << "the vertical axis is drawn too; seed " << seed;
    EXPECT_GT(highY, 3.5f) << "seed " << seed;
    EXPECT_EQ(point.Area(), AreaName::area_farm1);
}

TEST(GamePoint, SamePointComparesAreaAndPositionOnly)
{
    const GamePoint a(AreaName::area_port1, {1, 2, 3}, {0, 0, 0});
    const GamePoint sameSpotOtherArea(AreaName::area_port2, {1, 2, 3}, {0, 0, 0});
    const GamePoint sameSpotTurned(AreaName::area_port1, {1, 2, 3}, {0, 180, 0});
    // The gap of 0.001 is far wider than the tolerance at 3, which is about 0.000003.
    const GamePoint nearby(AreaName::area_port1, {1, 2, 3.001f}, {0, 0, 0});

    EXPECT_FALSE(a.SamePoint(&sameSpotOtherArea));
    EXPECT_TRUE(a.SamePoint(&sameSpotTurned));
    EXPECT_TRUE(sameSpotTurned.SamePoint(&a));
    // One point is marked and the other is not, and their angles differ too; area and position
    // alone make them equal.
    const GamePoint markedAtOrigin(AreaName::area_port1);
    const GamePoint placedAtOrigin(AreaName::area_port1, {0, 0, 0}, {0, 90, 0});
    EXPECT_TRUE(markedAtOrigin.SamePoint(&placedAtOrigin)) << "the mark is not compared";
    EXPECT_FALSE(a.SamePoint(&nearby));
    EXPECT_FALSE(a.SamePoint(nullptr));
    // An empty shared pointer picks the overload that passes on its raw pointer, so it ends in the
    // same null check as the line above.
    EXPECT_FALSE(a.SamePoint(std::shared_ptr<GamePoint>()));
    EXPECT_TRUE(a.SamePosition(1, 2, 3));
    EXPECT_FALSE(a.SamePosition(1, 2.01f, 3));
}

TEST(GamePoint, ApproximateEqualityIsRelativeAwayFromZeroAndNearlyExactAtZero)
{
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool expected;
    };
    // At 100 the tolerance is about 0.0001, so a gap of 0.00005 passes and one of 0.0002 fails; at
    // a million it is about 1, so 0.5 passes. Next to zero the relative part is a millionth of the
    // other number, which no gap that size can meet, so only the lower bound lets a value through.
    // The comparison is strict: 7 denormal steps pass and 8 do not.
    const Case cases[] = {
        {100.0f, 100.00005f, true},
        {100.0f, 100.0002f, false},
        {1e6f, 1e6f + 0.5f, true},
        {-3.0f, -3.0f, true},
        {-3.0f, 3.0f, false},
        {0.0f, 0.000001f, false},
        {0.0f, 1e-30f, false},
        {0.0f, 1e-40f, false},  // a denormal: far above 8 x the smallest one
        {0.0f, tiny * 7, true},
        {0.0f, tiny * 8, false},
        {0.0f, -0.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GamePoint::Approximately(c.a, c.b), c.expected) << c.a << " " << c.b;
        // The swapped call checks that the order of the arguments makes no difference.
        EXPECT_EQ(GamePoint::Approximately(c.b, c.a), c.expected) << c.b << " " << c.a;
    }
}

TEST(GamePointRecord, TwentySevenBytesInFieldOrder)
{
    GamePoint point(AreaName::area_fomos, {1.5f, -2.0f, 0.0f}, {0.0f, 90.0f, -0.5f});
    // Random sets the mark and overwrites the coordinates; SetPoint then has to undo both, or the
    // bytes below would differ.
    point.Random();
    point.SetPoint({1.5f, -2.0f, 0.0f});
    GamePoint marked(AreaName::area_pvp_arena);
    SaveManagerTestAccess::OpenWrite();
    point.Save5792();
    marked.Save5792();
    const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
    // Numbers are stored low byte first: 403 is 0x0193 and becomes 93 01. The two records of 27
    // bytes follow each other with nothing between them.
    const std::vector<uint8_t> expected = {
        0x93, 0x01,              // area 403
        0x00, 0x00, 0xC0, 0x3F,  // 1.5
        0x00, 0x00, 0x00, 0xC0,  // -2
        0x00, 0x00, 0x00, 0x00,  // 0
        0x00,                    // not marked
        0x00, 0x00, 0x00, 0x00,  // 0
        0x00, 0x00, 0xB4, 0x42,  // 90
        0x00, 0x00, 0x00, 0xBF,  // -0.5
        0x4C, 0x04,              // area 1100
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0x01,                    // marked
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    };
    EXPECT_EQ(bytes, expected);

    SaveManagerTestAccess::OpenRead(bytes);
    // The points are read in the order they were saved; the second starts where the first ends, so
    // a wrong width in the first would spoil both.
    const std::shared_ptr<GamePoint> back = GamePoint::Load5792();
    const std::shared_ptr<GamePoint> backMarked = GamePoint::Load5792();
    EXPECT_EQ(back->Area(), AreaName::area_fomos);
    EXPECT_EQ(back->Point(), Vector3(1.5f, -2.0f, 0.0f));
    EXPECT_EQ(back->Angle(), Vector3(0.0f, 90.0f, -0.5f));
    EXPECT_FALSE(back->IsRandomPoint());
    EXPECT_EQ(backMarked->Area(), AreaName::area_pvp_arena);
    EXPECT_TRUE(backMarked->IsRandomPoint()) << "the reader keeps the mark, unlike a copy";
    EXPECT_FALSE(SaveManager::IsError());
    SaveManager::Reset();
}

} // namespace
} // namespace kingdom::game_point_test
