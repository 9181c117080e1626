// Tests of the debugging text: it blinks every second, visible first, and its object goes after 5 s.
#include "ui/screens/title_hud/system/DebugComment.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UILabel.h"
#include "testing/UiFixture.h"

namespace kingdom::debug_comment_test {
namespace {

using DebugCommentTest = testing::UiFixture;

// Builds a comment object from JSON with the label on the same object, then steps the clock by
// frames of 0.125 s and samples the label and the object's life. The samples lie a quarter second
// past or before a whole second, so no check falls on the moment of a switch.
TEST_F(DebugCommentTest, BlinksVisibleFirstAndGoesAfterFiveSeconds)
{
    engine::GameObject* object = engine::SceneLoader::Create(nlohmann::ordered_json::parse(R"({"name": "Comment",
        "components": [{"type": "UILabel"}, {"type": "DebugComment", "fields": {"uILabel": ""}}]})"),
                                                             &root->GetGameObject());
    ASSERT_NE(object, nullptr);
    auto* comment = object->GetComponent<DebugComment>();
    comment->SetComment("saved");
    auto* label = object->GetComponent<engine::UILabel>();
    EXPECT_EQ(label->Text(), "saved");
    // Does not keep the object alive: it reads null once the object is destroyed, which the last
    // check relies on.
    engine::Ref<engine::GameObject> held(object);
    Frames(2); // 0.25 s
    EXPECT_TRUE(label->Enabled());
    Frames(8); // 1.25 s
    EXPECT_FALSE(label->Enabled());
    Frames(8); // 2.25 s
    EXPECT_TRUE(label->Enabled());
    // 20 frames add 2.5 s to the 2.25 s already passed.
    Frames(8 * 2 + 4); // 4.75 s
    EXPECT_NE(held.Get(), nullptr) << "still there";
    // Six more frames bring the clock to 5.5 s, past the removal at 5 s.
    Frames(6);
    EXPECT_EQ(held.Get(), nullptr) << "gone after 5 s";
}

} // namespace
} // namespace kingdom::debug_comment_test
