// Tests of zones and of the zones an actor stands in.
#include "field/Zone.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "field/Animal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace kingdom {
namespace {

using Tag = WorldData::Tag;

class ZoneTest : public ::testing::Test {
protected:
    void TearDown() override { EnumUtility::ResetErrorForTests(); }
    Zone* MakeZone(const char* tag)
    {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        return object->AddComponent<Zone>();
    }
    engine::Runtime runtime;
    Animal* actor = engine::GameObject::Create("Actor")->AddComponent<Animal>();
};

TEST_F(ZoneTest, TheTagIsParsedFromTheSceneObjectAndAnUnknownTextIsUntagged)
{
    EXPECT_EQ(MakeZone("Fishing")->Tag(), Tag::Fishing);
    EXPECT_EQ(MakeZone("Entrance3")->Tag(), Tag::Entrance3);
    EXPECT_EQ(MakeZone("NoSuchTag")->Tag(), Tag::Untagged);
}

TEST_F(ZoneTest, StayingZonesAreListedOnceInOrderAndQueriedByTag)
{
    Zone* chair = MakeZone("Chair");
    Zone* firstExit = MakeZone("Exit1");
    Zone* secondChair = MakeZone("Chair");
    actor->SetStayZone(chair);
    actor->SetStayZone(firstExit);
    actor->SetStayZone(chair);
    actor->SetStayZone(nullptr);
    actor->SetStayZone(secondChair);
    EXPECT_EQ(actor->GetZoneCount(), 3);
    EXPECT_EQ(actor->GetStayZone(Tag::Chair), chair) << "the first with the tag";
    EXPECT_EQ(actor->GetStayZone(1), firstExit);
    EXPECT_EQ(actor->GetStayZone(3), nullptr);
    EXPECT_EQ(actor->GetStayZone(-1), nullptr);
    EXPECT_TRUE(actor->IsStayZoneTag(Tag::Exit1));
    EXPECT_FALSE(actor->IsStayZoneTag(Tag::Exit2));
    EXPECT_FALSE(actor->IsStayEntranceZone());

    actor->RemoveStayZone(chair);
    EXPECT_EQ(actor->GetStayZone(Tag::Chair), secondChair);
    actor->RemoveStayZone(firstExit);
    actor->RemoveStayZone(secondChair);
    EXPECT_FALSE(actor->IsStayZone());
}

TEST_F(ZoneTest, DestroyedZonesDropOutAndTheUserIsRegistered)
{
    Zone* bed = MakeZone("Bed");
    Zone* door = MakeZone("Entrance2");
    actor->SetStayZone(door);
    EXPECT_TRUE(actor->IsStayEntranceZone());
    bed->SetStayCharacter(actor);
    EXPECT_TRUE(actor->IsStayZone(bed)) << "a zone's user stands in it";
    EXPECT_EQ(actor->GetStayCharacterZone(Tag::Bed), bed);
    EXPECT_EQ(actor->GetStayCharacterZone(Tag::Entrance2), nullptr) << "nobody uses the door";

    engine::DestroyImmediate(&door->GetGameObject());
    EXPECT_FALSE(actor->IsStayEntranceZone());
    EXPECT_EQ(actor->GetZoneCount(), 1);
    EXPECT_EQ(actor->GetStayZone(0), bed);
}

} // namespace
} // namespace kingdom
