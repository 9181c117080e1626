// Tests of the area controller's event hosting: a scene is made once with its overlay and owners, the field camera is off while it plays, and the end hands over to a next event or back to the field.
#include "field/AreaController.h"

#include <gtest/gtest.h>

#include "events/scripts/EventData.h"
#include "field/cameras/AreaCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/save/SaveInfo.h"

namespace kingdom::area_controller_events_test {
namespace {

using Label = ScheduleSystem::EventLabel;

class AreaEvents : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // One UI root in the scene, the controller's own, as in the game.
        engine::Destroy(&AbstractRoot::Find()->GetGameObject());
        Frame(0.1f);
        engine::GameObject::Create("field")->SetTag("Field");
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
        ASSERT_NE(controller->Camera(), nullptr) << "the field camera";
    }
    void TearDown() override
    {
        FinishSaving();
        FieldFixture::TearDown();
    }
    int Scenes(const std::string& name) const
    {
        int count = 0;
        for (engine::GameObject* child : controller->GetGameObject().Children()) {
            count += child->Name() == name + "(Clone)" && !child->IsDestroyRequested() ? 1 : 0;
        }
        return count;
    }
    size_t Listed() const
    {
        const auto& list = WorldData::SaveData()->ListEvents();
        return list ? list->size() : 0;
    }

    AreaController* controller = nullptr;
};

TEST_F(AreaEvents, AnEventSceneIsMadeOnceWithItsOverlayAndOwnersAndTheCameraOff)
{
    std::shared_ptr<HumanData> guest = testing::AddKingdomCitizen("Guest", 30, ProfileData::SexCode::Female);
    const std::shared_ptr<HumanData> pc = WorldData::FindLifeHuman(player->ManId());
    ASSERT_TRUE(controller->MakeEvent("evtTest", pc, guest));
    ASSERT_TRUE(controller->MakeEvent("evtTest", nullptr, nullptr));
    EXPECT_EQ(Scenes("evtTest"), 1);
    EXPECT_TRUE(controller->IsEvent());
    EXPECT_FALSE(controller->Camera()->CameraEnabled());
    ASSERT_NE(controller->Root()->MainPanel(), nullptr);
    EXPECT_FALSE(controller->Root()->MainPanel()->GetGameObject().ActiveSelf()) << "the HUD hides";
    EXPECT_EQ(Listed(), 1u) << "made once, recorded once";
    EventData* runner = engine::GameObject::FindObjectOfType<EventData>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->HumanOwner1(), pc);
    EXPECT_EQ(runner->HumanOwner2(), guest);
    EXPECT_NE(runner->eventPanel(), nullptr) << "the overlay is the root's \"EventPanel(Clone)\"";
}

TEST_F(AreaEvents, ATemplateWithoutARunnerStaysInertAndIsNotRecorded)
{
    controller->Camera()->SetCameraEnabled(true);
    ASSERT_TRUE(controller->MakeEvent("DailyAngel", nullptr, nullptr));
    EXPECT_EQ(Scenes("DailyAngel"), 1);
    EXPECT_FALSE(controller->IsEvent());
    EXPECT_TRUE(controller->Camera()->CameraEnabled()) << "left as it was";
    EXPECT_EQ(Listed(), 0u);
    EXPECT_FALSE(controller->MakeEvent("NoSuchEvent", nullptr, nullptr));
}

TEST_F(AreaEvents, TheEndHandsOverToTheNextEventOrGivesTheFieldBack)
{
    controller->Camera()->SetCameraEnabled(true);
    controller->EndEvent(Label::Dinner, "", "", nullptr, nullptr);
    EXPECT_EQ(controller->PrevEvent(), Label::Unknown) << "nothing without an event";

    ASSERT_TRUE(controller->MakeEvent("evtTest", nullptr, nullptr));
    EventData* first = engine::GameObject::FindObjectOfType<EventData>();
    ASSERT_NE(first, nullptr);
    engine::Destroy(&first->GetGameObject()); // its script would end it the same way
    Frame(0.1f);
    controller->EndEvent(Label::evtTest, "", "evtTest", nullptr, nullptr);
    EXPECT_EQ(controller->PrevEvent(), Label::evtTest);
    EXPECT_TRUE(controller->IsEvent()) << "the next event plays";
    EXPECT_EQ(Scenes("evtTest"), 1);
    EXPECT_FALSE(controller->Camera()->CameraEnabled()) << "the camera stays off between the two";
    ASSERT_NE(controller->Root()->MainPanel(), nullptr);
    EXPECT_FALSE(controller->Root()->MainPanel()->GetGameObject().ActiveSelf()) << "and the HUD stays hidden";

    controller->EndEvent(Label::evtTest, "", "NoSuchEvent", nullptr, nullptr);
    EXPECT_FALSE(controller->IsEvent());
    EXPECT_TRUE(controller->Camera()->CameraEnabled()) << "a next event that cannot be made gives the field back";
    EXPECT_TRUE(controller->Root()->MainPanel()->GetGameObject().ActiveSelf()) << "with its HUD";
}

TEST_F(AreaEvents, TheOverlayHidesAnOpenPanelAboveTheHudUntilTheEventEnds)
{
    engine::GameObject* list = controller->Root()->AddPanel("NoticeDetailsPanel", true);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(controller->MakeEvent("evtTest", nullptr, nullptr));
    EXPECT_FALSE(list->ActiveSelf()) << "hidden under the overlay";
    EventData* runner = engine::GameObject::FindObjectOfType<EventData>();
    ASSERT_NE(runner, nullptr);
    engine::Destroy(&runner->GetGameObject());
    Frame(0.1f);
    controller->EndEvent(Label::evtTest, "", "", nullptr, nullptr);
    Frame(0.1f);
    EXPECT_TRUE(list->ActiveSelf()) << "back once the overlay goes";
}

} // namespace
} // namespace kingdom::area_controller_events_test
