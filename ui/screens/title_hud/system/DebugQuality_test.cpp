// Tests of the quality button: the level it selects and its face following the level in use.
#include "ui/screens/title_hud/system/DebugQuality.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "testing/UiFixture.h"

namespace kingdom::debug_quality_test {
namespace {

// Creates quality buttons from JSON as a scene would and checks their faces at creation and after
// a press. The quality level is global to the engine, so a test sets it before making its buttons
// and does not rely on what an earlier one left behind.
class DebugQualityTest : public testing::UiFixture {
protected:
    DebugQuality* Make(int level)
    {
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(R"({"name": "Quality", "components": [
            {"type": "UISprite"}, {"type": "UIButton", "fields": {"onClick": [{"target": ".", "method": "SetQuality"}]}},
            {"type": "DebugQuality", "fields": {}}]})");
        data["name"] = "Quality" + std::to_string(level);
        // Index 2 is the DebugQuality entry in the list above; reordering the components would put
        // the level on another one.
        data["components"][2]["fields"]["level"] = level;
        engine::GameObject* object = engine::SceneLoader::Create(data, &root->GetGameObject());
        return object ? object->GetComponent<DebugQuality>() : nullptr;
    }
    static std::string Face(DebugQuality* button) { return button->button()->GetGameObject().GetComponent<engine::UISprite>()->SpriteName(); }
};

TEST_F(DebugQualityTest, ThePressedLevelLightsItsButtonAndDimsTheOther)
{
    engine::QualitySettings::SetQualityLevel(1);
    DebugQuality* low = Make(1);
    DebugQuality* high = Make(4);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    // No frame has run yet, so the face comes from Awake and not from Update.
    EXPECT_EQ(Face(low), "button_on") << "set at creation";
    EXPECT_EQ(Face(high), "button_blue");

    // The click travels through the onClick entry and the message table to SetQuality, so the
    // method name in the JSON is tested too.
    ASSERT_TRUE(high->button()->Click());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
    // Both buttons notice the new level only in their next Update.
    Frames(1);
    EXPECT_EQ(Face(high), "button_on");
    EXPECT_EQ(Face(low), "button_blue");
}

} // namespace
} // namespace kingdom::debug_quality_test
