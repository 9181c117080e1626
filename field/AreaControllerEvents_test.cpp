// Tests of the area controller's event hosting: a scene is made once with its overlay and owners, the field camera is off while it plays, a speaker's face in its window, and the end hands over to a next event or back to the field.
#include "field/AreaController.h"

#include <gtest/gtest.h>

#include "events/scripts/EventData.h"
#include "field/models/AnimalModel.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "people/looks/CostumeData.h"
#include "testing/MasterRows.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "testing/AnimalModelTestAccess.h"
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

// Drives a real AreaController inside the field fixture and checks what MakeEvent and EndEvent
// leave behind: the scenes below the controller, the event mode, the field camera, the HUD and the
// saved event list. SetUp builds a fresh controller for each test and TearDown resets the shared
// static data. The tests call EndEvent themselves; where a scene has to be gone first, the test
// destroys the runner's object and lets a frame pass. The face test also plays its scene frame by
// frame and answers the asset requests by hand.
class AreaEvents : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // One UI root in the scene, the controller's own, as in the game.
        engine::Destroy(&AbstractRoot::Find()->GetGameObject());
        // Destruction is a request that needs a frame to take effect; without this one the
        // fixture's old root could still be found beside the controller's own.
        Frame(0.1f);
        engine::GameObject::Create("field")->SetTag("Field");
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
        ASSERT_NE(controller->Camera(), nullptr) << "the field camera";
    }
    void TearDown() override
    {
        // Model requests, costume resources and master rows are static, so they are reset here,
        // before the base fixture comes down, and one test's costume does not reach the next.
        FinishSaving();
        AnimalModelTestAccess::Release();
        CostumeData::ResetResource();
        Master::Initialize();
        FieldFixture::TearDown();
    }
    int Scenes(const std::string& name) const
    {
        int count = 0;
        for (engine::GameObject* child : controller->GetGameObject().Children()) {
            // An instance carries its template's name plus "(Clone)", so "evtTest" counts the
            // children named "evtTest(Clone)". One already marked for destruction is left out,
            // though it is still among the children.
            count += child->Name() == name + "(Clone)" && !child->IsDestroyRequested() ? 1 : 0;
        }
        return count;
    }
    size_t Listed() const
    {
        // A save without an event list counts as 0 recorded events, the same as an empty list.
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
    // The second call with the same name succeeds but must add nothing: no second scene, no second
    // list entry, and its null owners must not replace pc and guest, which the checks below still
    // expect.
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
    // Switched on explicitly, so that the later check can tell an untouched camera from one that
    // was off all along.
    controller->Camera()->SetCameraEnabled(true);
    // MakeEvent returns true although no event starts: the result says that the scene exists, not
    // that it plays. IsEvent tells the two apart.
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
    // With no event playing, EndEvent must ignore even a valid label, so PrevEvent stays Unknown
    // instead of becoming Dinner.
    controller->EndEvent(Label::Dinner, "", "", nullptr, nullptr);
    EXPECT_EQ(controller->PrevEvent(), Label::Unknown) << "nothing without an event";

    ASSERT_TRUE(controller->MakeEvent("evtTest", nullptr, nullptr));
    EventData* first = engine::GameObject::FindObjectOfType<EventData>();
    ASSERT_NE(first, nullptr);
    engine::Destroy(&first->GetGameObject()); // its script would end it the same way
    // The old scene has to be gone before the same template is asked for again, as MakeEvent adds
    // no second scene while one of that name exists.
    Frame(0.1f);
    // After the ended label come the panel, empty here, and the name of the next event. evtTest
    // follows itself, so exactly one scene must be there afterwards.
    controller->EndEvent(Label::evtTest, "", "evtTest", nullptr, nullptr);
    EXPECT_EQ(controller->PrevEvent(), Label::evtTest);
    EXPECT_TRUE(controller->IsEvent()) << "the next event plays";
    EXPECT_EQ(Scenes("evtTest"), 1);
    EXPECT_FALSE(controller->Camera()->CameraEnabled()) << "the camera stays off between the two";
    ASSERT_NE(controller->Root()->MainPanel(), nullptr);
    EXPECT_FALSE(controller->Root()->MainPanel()->GetGameObject().ActiveSelf()) << "and the HUD stays hidden";

    // This time the next name has no template, so the chain breaks and the event mode must end.
    controller->EndEvent(Label::evtTest, "", "NoSuchEvent", nullptr, nullptr);
    EXPECT_FALSE(controller->IsEvent());
    EXPECT_TRUE(controller->Camera()->CameraEnabled()) << "a next event that cannot be made gives the field back";
    EXPECT_TRUE(controller->Root()->MainPanel()->GetGameObject().ActiveSelf()) << "with its HUD";
}

TEST_F(AreaEvents, TheOverlayHidesAnOpenPanelAboveTheHudUntilTheEventEnds)
{
    // Opened before the event, so the panel is already showing when the overlay comes up.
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

// The test event opens with the player's line: once the player's event model has loaded, the
// message window shows a picture of the player's face.
TEST_F(AreaEvents, ThePlayersLineShowsThePlayersFaceInTheEventWindow)
{
    // The models' asset requests are collected here, so the test decides when each one finishes
    // and with what.
    std::vector<AnimalModelTestAccess::Request> requests;
    AnimalModelTestAccess::Capture(requests);
    // Every model template has a head with the face anchor; textures and controllers are none.
    const auto answer = [&requests] {
        // Loops until the queue is empty, since finishing one request may add others.
        while (!requests.empty()) {
            // Moved out and erased before finish is called: a callback that queues another request
            // could reallocate the vector and leave a reference into it dangling.
            AnimalModelTestAccess::Request r = std::move(requests.front());
            requests.erase(requests.begin());
            if (r.type != AssetBundleManager::FileType::CharacterPrefab) {
                r.finish(nullptr);
                continue;
            }
            const std::string text =
                nlohmann::ordered_json{{"name", r.name},
                                       {"children", {{{"name", "head"}, {"children", {{{"name", "FaceTarget"}}}}}}}}
                    .dump();
            r.finish(engine::AssetBundleAsset::Create(r.name, engine::AssetBundleAsset::Kind::Json,
                                                      std::vector<uint8_t>(text.begin(), text.end())));
        }
    };
    // The player wears a costume whose body the answer above gives.
    constexpr uint32_t costume = 6003;
    // Item 6003 points at the costume rows 54 and 55, one for each adult target and both with the
    // model "body_event", so the test does not depend on the player's sex.
    testing::AddCostumeItemRow(costume, 54, 55);
    for (auto [id, target] : {std::pair{54u, "AdultMale"}, std::pair{55u, "AdultFemale"}}) {
        std::optional<MasterCostume> row = MasterCostume::FromJson({{"id", std::to_string(id)},
                                                                    {"target", target},
                                                                    {"licence", ""},
                                                                    {"flags", "0"},
                                                                    {"texture_name", ""},
                                                                    {"model_name", "body_event"},
                                                                    {"permission", "1"}});
        ASSERT_TRUE(row);
        Master::AddCostumeRecord(*row);
    }
    if (player->Company() == HumanData::Group::Unknown) {
        player->SetCompany(HumanData::Group::People);
    }
    // Set before MakeEvent, so that the player already wears this costume when the event loads his
    // or her model.
    HumanDataTestAccess::costumeData(*player) = std::make_shared<CostumeData>(costume);
    const std::shared_ptr<HumanData> pc = WorldData::FindLifeHuman(player->ManId());
    ASSERT_TRUE(controller->MakeEvent("evtTest", pc, nullptr));
    EventData* runner = engine::GameObject::FindObjectOfType<EventData>();
    ASSERT_NE(runner, nullptr);
    engine::GameObject* panel = runner->eventPanel();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* faceObject = panel->FindChild("MessagePanel/FaceIcon");
    ASSERT_NE(faceObject, nullptr);
    // Kept as Refs because the widgets may be destroyed while frames run; a Ref then tests false
    // where a raw pointer would dangle.
    const engine::Ref<engine::UITexture> face = faceObject->GetComponent<engine::UITexture>();
    ASSERT_NE(face.Get(), nullptr);
    const engine::Ref<engine::UILabel> line =
        panel->FindChild("MessagePanel/MessageLabel")->GetComponent<engine::UILabel>();
    // Waits at most 300 frames of 1/30 second, about 10 seconds of play, and stops early once the
    // face shows. Requests are answered before each frame, because loading may ask for more assets
    // step by step.
    for (int i = 0; i < 300 && face && !face->Enabled(); ++i) {
        answer();
        Frame(1.0f / 30.0f);
    }
    ASSERT_TRUE(face && line) << "the event still plays";
    EXPECT_EQ(line->Text(), "Welcome to the test event.");
    EXPECT_TRUE(face->Enabled());
    ASSERT_NE(face->MainTexture(), nullptr);
    EXPECT_EQ(face->MainTexture()->Width(), 128);
}

} // namespace
} // namespace kingdom::area_controller_events_test
