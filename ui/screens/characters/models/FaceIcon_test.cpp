// Tests of the event window's face icon: waiting for the actor's model, the posed copy far below the field, the picture shown with its border cut, the copy without a face anchor, the row of copies and the capture cancelled with the icon.
#include "ui/screens/characters/models/FaceIcon.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "events/scripts/EventDataTestAccess.h"
#include "events/staging/EventActor.h"
#include "field/cameras/CaptureCamera.h"
#include "field/models/AnimalModel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UITexture.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"

namespace kingdom::face_icon_test {
namespace {

using Json = nlohmann::ordered_json;

// Holds back the model requests so that a test decides when a model arrives. LoadingActor makes a
// slot whose model is waiting, Answer completes the requests, and UntilCapture runs frames until
// the icon photographs. Copies are told from originals by counting tags, since a clone carries the
// tag of its model.
class FaceIconTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // From here on asset requests are collected in the list instead of being loaded, so a
        // model stays in loading until Answer is called.
        AnimalModelTestAccess::Capture(requests);
    }
    void TearDown() override
    {
        // The capture of requests is undone before the base fixture is torn down, in the reverse
        // order of SetUp.
        AnimalModelTestAccess::Release();
        AnimalModel::ResetClassState();
        FieldFixture::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Frame(1.0f / 30.0f);
        }
    }
    // A slot casting a new citizen whose event model then starts loading; the model's root carries
    // the tag, an animator that starts walking and, when asked, the face anchor on its head.
    EventActor* LoadingActor(const std::string& tag, bool withFace)
    {
        std::shared_ptr<HumanData> cast = testing::AddKingdomCitizen("Cast" + tag, 30, ProfileData::SexCode::Female);
        engine::GameObject* object = engine::GameObject::Create("Actor" + tag);
        auto* slot = object->AddComponent<EventActor>();
        slot->ReadFields(Json{{"EventId", "evtTest"}, {"Actors", "Empty"}});
        EventDataTestAccess::Cast(*slot, *cast);
        Frames(1); // the slot starts (and asks for the event model it would load)
        auto* model = object->AddComponent<AnimalModel>();
        // The slot now uses this model, whose loading the test controls, so IsLoadingModel on the
        // slot follows it.
        EventDataTestAccess::SetModel(*slot, model);
        // The fixture keeps a share of each cast, so the citizen outlives this function.
        casts.push_back(cast);
        EXPECT_TRUE(model->CreateModel("chr_" + tag, std::nullopt, [](engine::GameObject*) {}, nullptr, 0, {}));
        // Stored under the name the model requests. It may come after CreateModel because requests
        // are looked up only in Answer.
        templates["chr_" + tag] = Template(tag, withFace);
        return slot;
    }
    // The default state is "walk", so a copy found in "stand" proves that it was posed, while the
    // original must still be walking.
    static Json Template(const std::string& tag, bool withFace)
    {
        Json head = {{"name", "head"}, {"children", Json::array()}};
        // Without the anchor the head has no children, which is the case where the icon has to
        // give up the copy.
        if (withFace) {
            head["children"].push_back({{"name", "FaceTarget"}, {"position", {0, 0.2, 0.1}}});
        }
        return {{"name", "chr_" + tag},
                {"tag", tag},
                {"components",
                 Json::array({{{"type", "Animator"},
                               {"fields",
                                {{"layers", Json::array({{{"name", "Base Layer"},
                                                          {"default", "walk"},
                                                          {"states", Json::array({{{"name", "walk"}, {"loop", true}},
                                                                                  {{"name", "stand"}, {"loop", true}}})}}})}}}}})},
                {"children", Json::array({{{"name", "body"}, {"children", Json::array({head})}}})}};
    }
    // Answers the waiting requests of that model (every model's when empty): its template, nothing
    // for the rest.
    void Answer(const std::string& tag = "")
    {
        for (size_t i = 0; i < requests.size();) {
            if (!tag.empty() && requests[i].name != "chr_" + tag) {
                ++i;
                continue;
            }
            AnimalModelTestAccess::Request r = std::move(requests[i]);
            // Taken out of the list before finish is called, so the call works on its own value
            // even if it adds requests. The index is not advanced, because the next request has
            // moved into this place; the size is read again on each pass.
            requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
            auto it = templates.find(r.name);
            if (r.type == AssetBundleManager::FileType::CharacterPrefab && it != templates.end()) {
                const std::string text = it->second.dump();
                r.finish(engine::AssetBundleAsset::Create(r.name, engine::AssetBundleAsset::Kind::Json,
                                                          std::vector<uint8_t>(text.begin(), text.end())));
            } else {
                // A request of another type, or for a name without a template, ends with no asset,
                // so it does not stay pending.
                r.finish(nullptr);
            }
        }
    }
    // Runs frames until the icon's capture runs (at most ten).
    CaptureCamera* UntilCapture(FaceIcon& icon)
    {
        for (int i = 0; i < 10 && !icon.Capture(); ++i) {
            Frames(1);
        }
        // Null when ten frames were not enough, so the tests assert the result before using it.
        return icon.Capture();
    }
    static FaceIcon* MakeIcon(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The widget must be there before the icon is added, because Awake looks it up. No path is
        // read, so the icon searches its own object.
        object->AddComponent<engine::UITexture>();
        return object->AddComponent<FaceIcon>();
    }
    // The copy that a capture photographs: the root above its camera.
    static engine::GameObject* CopyOf(CaptureCamera& capture)
    {
        engine::GameObject* o = &capture.GetGameObject();
        // The capture's camera hangs below the face anchor, so climbing to the object without a
        // parent reaches the root of the copy.
        while (o->Parent()) {
            o = o->Parent();
        }
        return o;
    }
    // Gives 2 while a copy stands beside the actor's model and 1 once the copy is gone.
    static size_t Tagged(const std::string& tag) { return engine::GameObject::FindGameObjectsWithTag(tag).size(); }

    std::vector<AnimalModelTestAccess::Request> requests;
    std::map<std::string, Json> templates;
    std::vector<std::shared_ptr<HumanData>> casts;
    const int captureLayer = engine::LayerMask::NameToLayer("CaptureCamera");
};

// Ann's model loads while she is asked for; Bea, asked meanwhile, waits. Once loaded, Ann's copy
// stands posed far below the field and her face is shown with its border cut.
TEST_F(FaceIconTest, AFaceWaitsForTheModelThenTheCopyIsPhotographedAndShownWithItsBorderCut)
{
    // Neither model is answered yet, so both actors are still loading when the icon is asked for
    // them.
    EventActor* ann = LoadingActor("Ann", true);
    EventActor* bea = LoadingActor("Bea", true);
    FaceIcon* icon = MakeIcon("FaceIcon");
    engine::UITexture* texture = icon->Texture();
    ASSERT_NE(texture, nullptr) << "the widget on the icon's own object";
    icon->Set(ann);
    Frames(3);
    EXPECT_EQ(icon->PreparingActor(), ann);
    EXPECT_EQ(icon->Capture(), nullptr) << "nothing while the model loads";
    // Ann already holds the place of the prepared actor, so this request can only wait as the
    // order.
    icon->Set(bea);
    Frames(1);
    EXPECT_EQ(icon->PreparingActor(), ann) << "one actor in preparation";
    EXPECT_EQ(icon->OrderActor(), bea);

    // Only Ann's requests are answered. Bea's model stays in loading, which is why she can still
    // be found in preparation at the end.
    Answer("Ann");
    CaptureCamera* capture = UntilCapture(*icon);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->TextureSize(), FaceIcon::TextureSize);
    engine::GameObject* copy = CopyOf(*capture);
    engine::GameObject* original = ann->AnimalModel()->RootModel();
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->Tag(), "Ann");
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().y, FaceIcon::CopyHeight);
    EXPECT_EQ(copy->Layer(), captureLayer);
    EXPECT_EQ(copy->FindChild("body/head/FaceTarget")->Layer(), captureLayer) << "the descendants too";
    EXPECT_NE(original->Layer(), captureLayer) << "the actor's own model stays";
    EXPECT_TRUE(copy->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("stand"));
    EXPECT_TRUE(original->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("walk"));
    EXPECT_EQ(texture->MainTexture(), nullptr) << "no picture before the capture";

    // In this frame the capture delivers its picture and ends, the copy is destroyed, and the icon
    // takes up the waiting order.
    Frames(1);
    ASSERT_NE(texture->MainTexture(), nullptr);
    EXPECT_EQ(texture->MainTexture()->Width(), 128);
    EXPECT_TRUE(texture->Enabled());
    // The border of 4 is cut on both sides, leaving 128 - 2 * 4 = 120 pixels.
    EXPECT_EQ(texture->UvRect(), (engine::UITexture::Rect{4.0f / 128, 4.0f / 128, 120.0f / 128, 120.0f / 128}));
    EXPECT_EQ(Tagged("Ann"), 1u) << "the copy goes with the capture";
    EXPECT_EQ(icon->PreparingActor(), bea) << "the waiting request is taken next, and waits for its model";

    icon->Set(nullptr);
    EXPECT_FALSE(texture->Enabled()) << "hidden at once";
}

TEST_F(FaceIconTest, ACopyWithoutAFaceAnchorHidesThePictureAndGoes)
{
    EventActor* ann = LoadingActor("Ann", true);
    EventActor* faceless = LoadingActor("Faceless", false);
    // All requests are answered in advance, so the icon can photograph as soon as it is asked.
    Answer();
    FaceIcon* icon = MakeIcon("FaceIcon");
    icon->Set(ann);
    ASSERT_NE(UntilCapture(*icon), nullptr);
    Frames(1);
    // A picture must be showing first; otherwise the later check that it is hidden would prove
    // nothing.
    ASSERT_TRUE(icon->Texture()->Enabled());

    icon->Set(faceless);
    // The copy is removed by Destroy and not at once, so frames have to pass before the tags are
    // counted.
    Frames(3);
    EXPECT_FALSE(icon->Texture()->Enabled());
    EXPECT_EQ(icon->Capture(), nullptr);
    EXPECT_EQ(icon->PreparingActor(), nullptr);
    EXPECT_EQ(Tagged("Faceless"), 1u) << "only the actor's own model";
}

TEST_F(FaceIconTest, CopiesMadeOneAfterAnotherStandFiftyUnitsApart)
{
    EventActor* ann = LoadingActor("Ann", true);
    Answer();
    Frames(2);
    // Two icons are needed because one icon cancels its running capture before it starts another.
    // The row offset is shared between them.
    FaceIcon* first = MakeIcon("First");
    FaceIcon* second = MakeIcon("Second");
    first->Set(ann);
    second->Set(ann);
    CaptureCamera* a = UntilCapture(*first);
    // Both icons are updated in the same frames, so the second capture is normally already there
    // and the first copy has not yet gone.
    CaptureCamera* b = UntilCapture(*second);
    ASSERT_TRUE(a && b);
    const float za = CopyOf(*a)->GetTransform().Position().z;
    const float zb = CopyOf(*b)->GetTransform().Position().z;
    // The offset is static and goes on from earlier tests, so the test compares the two places and
    // not fixed values: 100 and 150, for example, give 50.
    EXPECT_FLOAT_EQ(std::fmod(std::abs(zb - za), FaceIcon::OffsetRow), FaceIcon::OffsetStep);
    EXPECT_LT(std::abs(za), FaceIcon::OffsetRow);
}

TEST_F(FaceIconTest, DestroyingTheIconCancelsItsCaptureAndTheCopyStillGoes)
{
    EventActor* ann = LoadingActor("Ann", true);
    Answer();
    FaceIcon* icon = MakeIcon("FaceIcon");
    icon->Set(ann);
    CaptureCamera* capture = UntilCapture(*icon);
    ASSERT_NE(capture, nullptr);
    // A weak reference, so the test can see both that the capture outlives the icon and that it
    // later goes.
    engine::Ref<CaptureCamera> running(capture);
    // Destroying the icon at once runs its OnDestroy, which cancels the capture. The camera
    // belongs to the copy, so it is still there on the next line.
    engine::DestroyImmediate(&icon->GetGameObject());
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->IsCancelled());
    // The cancelled capture ends within these frames, and its callback destroys the copy together
    // with the camera on it. Only the actor's own model keeps the tag.
    Frames(2);
    EXPECT_FALSE(running);
    EXPECT_EQ(Tagged("Ann"), 1u);
}

} // namespace
} // namespace kingdom::face_icon_test
