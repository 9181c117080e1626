// Clip animation: playing one clip stops the others, a clip stops and rewinds at its end, clip events call their method once as their time passes.
#include "platform/engine/Animation.h"

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"

namespace engine::animation_test {
namespace {

// Records the clip events it receives.
class EventSpy : public Component {
public:
    // Clip events arrive here by method name. A name the table does not hold goes on to the base
    // class.
    bool HandleMessage(std::string_view name, const std::any& argument) override
    {
        // Static, so the table is built on the first message and shared by every spy, which is why
        // the handler takes the spy as a parameter.
        static const MessageTable<EventSpy> table{{"OnMark", [](EventSpy& s, const std::any& arg) {
                                                       // The pointer form of any_cast gives null for any
                                                       // other type, so this relies on the sender passing a
                                                       // std::string, not a literal or a view.
                                                       s.calls.push_back(*std::any_cast<std::string>(&arg));
                                                   }}};
        return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
    }
    std::vector<std::string> calls;
};

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameObject* o = GameObject::Create("Timeline");
        spy = o->AddComponent<EventSpy>();
        animation = o->AddComponent<Animation>();
        animation->ReadFields(nlohmann::ordered_json::parse(R"({"clips": [
            {"name": "A", "length": 2.0, "events": [{"time": 0.0, "function": "OnMark", "parameter": "A0"},
                                                     {"time": 1.5, "function": "OnMark", "parameter": "A1.5"}]},
            {"name": "B", "length": 1.0}]})"));
    }
    // Constructed with the fixture, so it already exists when SetUp creates the object.
    Runtime runtime;
    Animation* animation = nullptr;
    EventSpy* spy = nullptr;
};

TEST_F(AnimationTest, PlayingAClipStopsTheOthersAndAPlayingClipKeepsItsTime)
{
    ASSERT_EQ(animation->ClipCount(), 2);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(animation->Play("A"));
    animation->Advance(0.5f);
    EXPECT_TRUE(animation->Play("A"));
    EXPECT_FLOAT_EQ(animation->GetState("A")->Time, 0.5f);
    EXPECT_TRUE(animation->Play("B"));
    EXPECT_FALSE(animation->IsPlaying("A"));
    EXPECT_EQ(animation->GetState("A")->Time, 0.0f);
    EXPECT_FALSE(animation->Play("C")) << "no such clip";
    EXPECT_TRUE(animation->IsPlaying("B"));
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, AClipStopsAndRewindsAtItsEndAndItsEventsFireOnceWithTheirParameter)
{
    animation->Play("A");
    // At speed 2 the three advances bring the clip to 1.0, 1.6 and 2.2 seconds: the first passes
    // only the event at 0, the second the one at 1.5, and the third the length of 2.0, which ends
    // the clip.
    animation->GetState("A")->Speed = 2.0f;
    animation->Advance(0.5f);
    EXPECT_EQ(spy->calls, (std::vector<std::string>{"A0"}));
    animation->Advance(0.3f);
    EXPECT_EQ(spy->calls, (std::vector<std::string>{"A0", "A1.5"})) << "time 1.6 at speed 2";
    animation->Advance(0.3f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->GetState("A")->Time, 0.0f);
    EXPECT_EQ(spy->calls.size(), 2u);
    // The event joins a clip that was already read. A step of 0.6 passes its time of 0.5 but not
    // the clip's length of 1.0.
    animation->GetClip("B")->AddEvent({0.5f, "OnMark", "B"});
    animation->Play("B");
    runtime.Step(0.6f);
    EXPECT_EQ(spy->calls.back(), "B") << "the frame step advances the clip";
}

} // namespace
} // namespace engine::animation_test
