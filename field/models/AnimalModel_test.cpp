// Tests of the creature model: the load order of template, texture and controller, the old body, cancellation, colours, renderers and anchors; one body loaded from the development server.
#include "field/models/AnimalModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "core/resources/ResourceLoad.h"
#include "core/system/AppSettings.h"
#include "core/util/UtilityComponents.h"
#include "field/FieldComponents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/net/Http.h"
#include "server/http/HttpRequest.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/GameFixture.h"
#include "devserver/AssetRoutes.h"
#include "devserver/DevServer.h"

namespace kingdom::animal_model_test {

namespace {

namespace fs = std::filesystem;
using FileType = AssetBundleManager::FileType;
using Kind = engine::AssetBundleAsset::Kind;
using Request = AnimalModelTestAccess::Request;

// An asset of the development bundles, read from its source file.
std::shared_ptr<engine::Object> DevAsset(const std::string& name, const std::string& file, Kind kind)
{
    // The path is the bundle name as a directory with the file inside it. A file that cannot be
    // opened yields an empty byte vector, not an error at this point.
    std::ifstream in(devserver::DevBundleSource() / name / file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::AssetBundleAsset::Create(name, kind, std::move(bytes));
}

// Drives one AnimalModel without a server. Its asset requests land in a list, and each test
// answers them by name in the order it wants to examine, then steps frames by hand. What happens
// inside an answer and what waits for the next frame can thus be checked apart.
class AnimalModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterUtilityComponents();
        RegisterFieldComponents();
        // Capturing starts before the model exists, so none of its requests can slip past the
        // list.
        AnimalModelTestAccess::Capture(requests);
        engine::GameObject::Create("Resources")->AddComponent<ResourceLoad>();
        owner = engine::GameObject::Create("Creature");
        model = owner->AddComponent<AnimalModel>();
    }
    // The capture writes into a member of this fixture, so it must end before the fixture does.
    // The model's class state and the shared materials outlive a single object and would otherwise
    // carry over into the next test.
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        AnimalModel::ResetClassState();
        engine::Material::ClearShared();
    }

    // Answers the oldest waiting request of that name.
    void Answer(const std::string& name, const std::shared_ptr<engine::Object>& asset)
    {
        for (auto it = requests.begin(); it != requests.end(); ++it) {
            if (it->name == name) {
                // The request is taken out of the list before it is finished. Finishing it may
                // make the model ask for more assets, which would grow the vector and invalidate
                // the iterator.
                Request request = std::move(*it);
                requests.erase(it);
                request.finish(asset);
                return;
            }
        }
        // Marks the test as failed but lets it run on, so later checks still report.
        ADD_FAILURE() << "no request for " << name;
    }
    static std::shared_ptr<engine::Object> Horse() { return DevAsset("chr_horse", "chr_horse.json", Kind::Json); }
    static std::shared_ptr<engine::Object> People()
    {
        return DevAsset("body_people_m", "body_people_m.json", Kind::Json);
    }
    static std::shared_ptr<engine::Object> HorseTexture()
    {
        return DevAsset("tex_horse", "tex_horse.png", Kind::Texture);
    }
    // Starts the usual load, a template and a texture. Each callback adds its root to the loaded
    // list, so tests can check both how often it ran and with what, including a null root.
    bool StartHorse(uint8_t color = 0)
    {
        return model->CreateModel(std::string("chr_horse"), std::string("tex_horse"),
                                  [this](engine::GameObject* root) { loaded.push_back(root); }, nullptr, color, {});
    }
    // One step is a thirtieth of a second. Load completion is noticed in a step, not inside
    // Answer.
    void Frame() { runtime.Step(1.0f / 30.0f); }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Runtime runtime;
    std::vector<Request> requests;
    engine::GameObject* owner = nullptr;
    AnimalModel* model = nullptr;
    std::vector<engine::GameObject*> loaded;
};

// Runs four cases on the same model. Colour 0 publishes nothing, 5 publishes its set, 30 publishes
// a null set, and a body without a colour material publishes nothing even for 5.
TEST_F(AnimalModelTest, BodyColourZeroKeepsTheTemplateAndAKnownColourPaintsTheSixProperties)
{
    struct Case {
        const char* what;
        bool people; // the body without a colour material
        uint8_t color;
        int published;
    };
    for (const Case& c : {Case{"colour 0", false, 0, 0}, Case{"colour 5", false, 5, 1},
                          Case{"colour 30", false, 30, 1}, Case{"no colour material", true, 5, 0}}) {
        SCOPED_TRACE(c.what);
        int published = 0;
        AnimalModel::HairColorPtr last;
        // The listener refers to the two locals above, which end with this round of the loop.
        // RemoveAll at the end of the round must therefore run before the next one.
        model->HairColorChangeEvent().Add(
            [&](const AnimalModel::HairColorPtr& set) {
                ++published;
                last = set;
            },
            false);
        if (c.people) {
            model->CreateModel(std::string("body_people_m"), std::nullopt, nullptr, nullptr, c.color, {});
            Answer("body_people_m", People());
        } else {
            StartHorse(c.color);
            Answer("chr_horse", Horse());
        }
        // No frame has been stepped and the horse's texture is still unanswered, so the colour
        // must be published while the template's answer is handled.
        EXPECT_EQ(published, c.published);
        std::shared_ptr<engine::Material> color = model->FindBodyColorMaterial();
        // The painted material is compared with the table entry itself, so the test holds no
        // colour values of its own.
        if (c.color == 5 && !c.people) {
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->ColorNo(), 5);
            ASSERT_NE(color, nullptr);
            EXPECT_NE(color->GetTexture("_MaskTex"), nullptr);
            const AnimalModel::HairColorPtr set = AnimalModel::GetBodyColorData(5);
            ASSERT_NE(set, nullptr);
            EXPECT_EQ(color->GetColor("_HairColor"), set->HairColor());
            EXPECT_EQ(color->GetColor("_HairShadow"), set->HairShadow());
            EXPECT_EQ(color->GetColor("_AcceColor"), set->AcceColor());
            EXPECT_EQ(color->GetColor("_AcceShadow"), set->AcceShadow());
            EXPECT_EQ(color->GetColor("_OptColor"), set->OptColor());
            EXPECT_EQ(color->GetColor("_OptShadow"), set->OptShadow());
        } else if (color) {
            // A colour outside the table publishes its absence and paints nothing.
            EXPECT_EQ(last, nullptr);
            EXPECT_FALSE(color->HasProperty("_HairColor"));
        }
        model->HairColorChangeEvent().RemoveAll();
        // The horse rounds leave their texture request unanswered. Dropping it keeps a later round
        // from meeting a request of an earlier load.
        requests.clear();
    }
    // Number 23 is the last entry of the table and 24 the first beyond it, which pins the upper
    // bound.
    EXPECT_EQ(AnimalModel::GetBodyColorData(23)->ColorNo(), 23);
    EXPECT_EQ(AnimalModel::GetBodyColorData(24), nullptr);
}

// Without a model name nothing is requested, not even the texture that was named. The model still
// counts as loading until the next step, so a caller gets its callback later and never from inside
// CreateModel.
TEST_F(AnimalModelTest, NoModelNameAnswersFalseAndCallsBackOnceOnTheNextFrameWithNoModel)
{
    EXPECT_FALSE(model->CreateModel(std::nullopt, std::string("tex_horse"),
                                    [this](engine::GameObject* root) { loaded.push_back(root); }, nullptr, 0, {}));
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(model->IsLoadingModel());
    // The second step would reveal a callback that runs again.
    Frame();
    Frame();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], nullptr);
    EXPECT_TRUE(model->IsLoadedModel());
}

// The two assets can arrive in either order, so the texture must wait for a body or be put on one
// already there. The second round loads over the finished body of the first.
TEST_F(AnimalModelTest, TheTextureEndsOnTheBodyWhetherItArrivesBeforeOrAfterTheTemplate)
{
    for (bool textureFirst : {true, false}) {
        SCOPED_TRACE(textureFirst ? "texture first" : "template first");
        ASSERT_TRUE(StartHorse());
        if (textureFirst) {
            Answer("tex_horse", HorseTexture());
            Answer("chr_horse", Horse());
        } else {
            Answer("chr_horse", Horse());
            Answer("tex_horse", HorseTexture());
        }
        std::shared_ptr<engine::Material> body = model->findBodyMaterial(AnimalModel::bodyMaterialName);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->MainTexture(), nullptr);
        // The width ties the texture to the image of tex_horse, so another texture on the material
        // would not pass.
        EXPECT_EQ(body->MainTexture()->Width(), 4);
        EXPECT_EQ(model->BodyTexture(), body->MainTexture());
        // Each body has its own material, not the template's shared one.
        EXPECT_EQ(engine::Material::Shared("bodyMaterial_horse")->MainTexture(), nullptr);
        // Lets this load finish before the next round starts one on the same model.
        Frame();
    }
}

// Follows a change of body step by step: the old one is set aside at the call, the new one is
// built hidden when its template arrives, and the swap happens in the step after the last asset.
TEST_F(AnimalModelTest, TheOldBodyStaysUntilEverythingArrivedAndGoesOnTheFrameTheNewOneShows)
{
    ASSERT_TRUE(StartHorse());
    Answer("chr_horse", Horse());
    Answer("tex_horse", HorseTexture());
    Frame();
    ASSERT_EQ(loaded.size(), 1u);
    engine::GameObject* first = model->RootModel();
    ASSERT_NE(first, nullptr);
    // A handle is needed because the plain pointer cannot tell whether the object still exists.
    // The handle turns false once it is destroyed.
    engine::Ref<engine::GameObject> firstHandle(first);
    EXPECT_TRUE(model->IsEnabledBodyModel());

    // A costume body: template, texture and the controller its template lacks.
    ASSERT_TRUE(model->CreateModel(std::string("body_people_m"), std::string("tex_people_m"),
                                   [this](engine::GameObject* root) { loaded.push_back(root); }, nullptr, 0, {}));
    // The old body is detached at once but not destroyed, so the creature does not vanish while
    // the new assets are on their way.
    EXPECT_EQ(model->OldModel(), first);
    EXPECT_EQ(first->Parent(), nullptr);
    Answer("body_people_m", People());
    engine::GameObject* second = model->RootModel();
    ASSERT_NE(second, nullptr);
    // The new body exists but stays hidden, since its texture has not arrived.
    EXPECT_FALSE(model->IsEnabledBodyModel());
    // Several steps without the texture must neither finish the load nor remove the old body. One
    // step alone would not show that the wait holds.
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(firstHandle);
    Answer("tex_people_m", DevAsset("tex_people_m", "tex_people_m.png", Kind::Texture));
    Frame();
    // Made by names, no costume row: no controller is asked for, the callback has run.
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], second);
    EXPECT_FALSE(firstHandle);
    EXPECT_TRUE(model->IsEnabledBodyModel());
}

// Starts a second load while the first is unanswered. Both requests stay in the list, so the test
// can answer the newer one first and the outdated one after it.
TEST_F(AnimalModelTest, ASecondLoadReplacesTheCallbackAndTheFirstLoadsLateTemplateIsDropped)
{
    int firstCalls = 0;
    ASSERT_TRUE(model->CreateModel(std::string("chr_horse"), std::nullopt, [&](engine::GameObject*) { ++firstCalls; },
                                   nullptr, 0, {}));
    ASSERT_TRUE(model->CreateModel(std::string("body_people_m"), std::nullopt,
                                   [this](engine::GameObject* root) { loaded.push_back(root); }, nullptr, 0, {}));
    Answer("body_people_m", People());
    engine::GameObject* newer = model->RootModel();
    ASSERT_NE(newer, nullptr);
    // The late horse template must not replace the newer body, even though its request still
    // finishes normally.
    Answer("chr_horse", Horse());
    EXPECT_EQ(model->RootModel(), newer);
    Frame();
    // A replaced callback is dropped for good: it does not run with the new body, nor with null.
    EXPECT_EQ(firstCalls, 0);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], newer);
    EXPECT_EQ(newer->Name(), "body_people_m");
}

// Cancelling does not remove the creature at once, because two requests are still open. The object
// goes only after both have been answered, in a later step.
TEST_F(AnimalModelTest, CancelDuringALoadRemovesTheObjectOnceNothingLoads)
{
    ASSERT_TRUE(StartHorse());
    model->CancelLoad();
    Frame();
    EXPECT_FALSE(owner->IsDestroyRequested());
    Answer("chr_horse", Horse());
    // A cancelled template is not put in place.
    EXPECT_EQ(model->RootModel(), nullptr);
    Frame();
    // The template has been answered but the texture is still open, so the object must stay.
    EXPECT_FALSE(owner->IsDestroyRequested());
    // Taken while the object still exists; after the steps below the plain pointer could no longer
    // be used to ask.
    engine::Ref<engine::GameObject> handle(owner);
    Answer("tex_horse", HorseTexture());
    Frame();
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(AnimalModelTest, TheBodyRendererIsTheOneWithTheBodyMaterialElseTheFirst)
{
    // Builds a root with two children, "a" and "b", each with one skinned renderer and one named
    // material. The body goes in through SetRootModel, so no request is involved.
    const auto body = [](const char* a, const char* b) {
        return nlohmann::ordered_json{
            {"name", "root"},
            {"children",
             {{{"name", "a"}, {"components", {{{"type", "SkinnedMeshRenderer"}, {"fields", {{"materials", {a}}}}}}}},
              {{"name", "b"}, {"components", {{{"type", "SkinnedMeshRenderer"}, {"fields", {{"materials", {b}}}}}}}}}}};
    };
    // Neither "skin" nor "coat" is a body material, so the first renderer found is taken.
    model->SetRootModel(engine::SceneLoader::Create(body("skin", "coat")));
    ASSERT_NE(model->FindBodyModel(), nullptr);
    EXPECT_EQ(model->FindBodyModel()->Name(), "a");
    // The name has extra characters before and after "bodyMaterial", which shows that containing
    // it is enough. The second renderer now wins over the first.
    model->SetRootModel(engine::SceneLoader::Create(body("skin", "xbodyMaterial_y")));
    EXPECT_EQ(model->FindBodyModel()->Name(), "b");
}

// Checks lookups before a body exists, while it loads and after the load has finished, because the
// answers differ between these states.
TEST_F(AnimalModelTest, AnchorsAndEffectTargetsAreFoundByName)
{
    EXPECT_EQ(model->TopTarget(), nullptr);
    EXPECT_TRUE(model->GetEffectTargets(0).empty());
    model->CreateModel(std::string("body_people_m"), std::nullopt, [](engine::GameObject*) {}, nullptr, 0, {});
    Answer("body_people_m", People());
    // Zero and negative numbers give the plain name, and a positive number is appended: 2 becomes
    // "EffectTarget2". This body has the plain target but no second one, so asking for 2 gives an
    // empty list.
    EXPECT_EQ(AnimalModel::getEffectTargetName(0), "EffectTarget");
    EXPECT_EQ(AnimalModel::getEffectTargetName(-3), "EffectTarget");
    EXPECT_EQ(AnimalModel::getEffectTargetName(2), "EffectTarget2");
    EXPECT_EQ(model->GetEffectTargets(0).size(), 1u);
    EXPECT_EQ(model->GetEffectTargets(-3).size(), 1u);
    EXPECT_TRUE(model->GetEffectTargets(2).empty());
    // No "RightHandTarget": the bone "R_hand" stands in.
    ASSERT_NE(model->RightHandTarget(), nullptr);
    EXPECT_EQ(model->RightHandTarget()->GetGameObject().Name(), "R_hand");
    EXPECT_EQ(model->LeftHandTarget()->GetGameObject().Name(), "L_hand");
    ASSERT_NE(model->NamePlateTarget(), nullptr);
    // Asking twice must give the same transform.
    EXPECT_EQ(model->NamePlateTarget(), model->NamePlateTarget());
    EXPECT_EQ(model->HeadTarget()->GetGameObject().Name(), "HeadTarget");
    // While loading no region anchor is given out.
    EXPECT_EQ(model->FindRegionTarget(AnimalModel::Region::RightHand), nullptr);
    Frame();
    EXPECT_NE(model->FindRegionTarget(AnimalModel::Region::RightHand), nullptr);
    model->CreateShadow("shadow_M");
    // The second shadow must be ignored because the first already hangs on the anchor, so the
    // child count stays at 1.
    model->CreateShadow("shadow_L");
    ASSERT_EQ(model->ShadowTarget()->GetGameObject().ChildCount(), 1u);
    EXPECT_NE(model->ShadowRenderer(), nullptr);
}

// First checks the name for each costume target, with none for None, then loads a template that
// brings its own controller.
TEST_F(AnimalModelTest, ControllerNamesFollowTheCostumeTargetAndATemplatesOwnControllerStays)
{
    const std::pair<CostumeTarget, std::optional<std::string_view>> names[] = {
        {CostumeTarget::None, std::nullopt},
        {CostumeTarget::AdultMale, "adult_male_animator"},
        {CostumeTarget::AdultFemale, "adult_female_animator"},
        {CostumeTarget::ChildMale, "child_male_animator"},
        {CostumeTarget::ChildFemale, "child_female_animator"},
        {CostumeTarget::Baby, "baby_animator"},
        {CostumeTarget::Imu, "imu_animator"},
    };
    for (const auto& [target, name] : names) {
        // The target is printed as a number when a check fails, to show which row it was.
        EXPECT_EQ(AnimalModel::AnimatorName(target), name) << static_cast<int>(target);
    }
    ASSERT_TRUE(StartHorse());
    Answer("chr_horse", Horse());
    ASSERT_NE(model->Animator(), nullptr);
    ASSERT_NE(model->Animator()->GetRuntimeAnimatorController(), nullptr);
    EXPECT_GT(model->Animator()->LayerCount(), 0);
    // The texture request is still waiting here. No animator may have been requested beside it,
    // since the template already has a controller.
    for (const Request& r : requests) {
        EXPECT_NE(r.type, FileType::Animator);
    }
}

// A body loaded through the bundle manager from the development server and shown.
TEST(AnimalModelServer, ABodyFromTheDevelopmentServerIsShown)
{
    static constexpr const char* SceneName = "AnimalModelServer";
    // The process id in the name keeps test runs that happen at the same time out of each other's
    // directories.
    const fs::path dataDir = fs::temp_directory_path() / ("kingdom_animal_model_" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    std::string error;
    // The bundles are packed into the directory before the server that uses it starts.
    ASSERT_TRUE(devserver::PackDevBundles(dataDir, &error)) << error;
    devserver::DevServerOptions options;
    options.dataDir = dataDir.string();
    devserver::DevServer server(options);
    ASSERT_TRUE(server.Start()) << server.Error();
    // The test scene is the Boot scene without its "Startup" components, so the objects are there
    // but what Startup would begin does not run.
    engine::Runtime::RegisterScene(SceneName, [](engine::Scene&) {
        auto boot = engine::SceneLoader::LoadSceneResource("Boot");
        for (auto& object : (*boot)["objects"]) {
            auto& components = object["components"];
            for (auto it = components.begin(); it != components.end();) {
                // Erasing returns the following element, so the iterator moves on by itself only
                // when nothing was erased.
                it = (*it)["type"] == "Startup" ? components.erase(it) : it + 1;
            }
            engine::SceneLoader::Create(object);
        }
    });
    {
        // The game lives in its own block, so it is gone before the scene is unregistered, the
        // HTTP layer reset and the server stopped.
        testing::GameFixture game(SceneName);
        ASSERT_TRUE(game.Booted());
        // The addresses are set before the model makes its first request, so its bundles are
        // fetched from the server started above.
        AppSettings::SetAppServerUrl(server.BaseUrl());
        AppSettings::SetAssetServerUrls({server.BaseUrl() + "cache/", server.BaseUrl() + "nocache/"});
        HttpRequest::EnableCacheServerForAssetBundle();
        RegisterFieldComponents();
        game.RunFrames(1);
        AnimalModel* model = engine::GameObject::Create("Creature")->AddComponent<AnimalModel>();
        engine::GameObject* shown = nullptr;
        int calls = 0;
        ASSERT_TRUE(model->CreateModel(std::string("chr_horse"), std::string("tex_horse"),
                                       [&](engine::GameObject* root) {
                                           shown = root;
                                           ++calls;
                                       },
                                       nullptr, 3, {}));
        // Loading goes through a real server, so the number of frames is not known in advance. The
        // loop runs until the callback, at most about 20 seconds, and the short sleep gives the
        // transfer time between frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
            game.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A timeout shows up here as 0 calls, before anything uses the root.
        ASSERT_EQ(calls, 1);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Name(), "chr_horse");
        EXPECT_TRUE(model->IsEnabledBodyModel());
        std::shared_ptr<engine::Material> body = model->findBodyMaterial(AnimalModel::bodyMaterialName);
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->MainTexture(), nullptr);
        // The event keeps the last published colour set, so it can be read without having listened
        // during the load.
        EXPECT_EQ(model->HairColorChangeEvent().Value()->ColorNo(), 3);
        AnimalModel::ResetClassState();
    }
    engine::Runtime::UnregisterScene(SceneName);
    engine::Http::Reset();
    server.Stop();
    // Removed last, once the server that uses the directory has stopped.
    fs::remove_all(dataDir);
}

} // namespace
} // namespace kingdom::animal_model_test
