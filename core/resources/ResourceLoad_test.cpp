// Tests of ResourceLoad: folders, the cache, text lines, JSON tables, template copies and starting data.
#include "core/resources/ResourceLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "core/resources/LanguageSettings.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"

namespace kingdom::resource_load_test {
namespace {

namespace fs = std::filesystem;

// Runs the static operations against a temporary folder that serves as the resource root, with a
// ResourceLoad on a game object as the live instance. A test writes small files with Write, calls
// an operation by name and compares the result. The root, the language and the starting zone are
// process-wide, so TearDown puts them back for the tests that follow. The Runtime is a member, so
// it exists before SetUp creates objects and lasts until after TearDown.
class ResourceLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        dir = fs::temp_directory_path() /
              ("resource_load_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name, whose files would make
        // missing resources appear present.
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Resources::SetRoot(dir.string());
        holder = engine::GameObject::Create("GameSystem");
        loader = holder->AddComponent<ResourceLoad>();
    }
    void TearDown() override
    {
        engine::Resources::SetRoot("");
        LanguageSettings::SetCurrentLanguage(Languages::English);
        ResourceLoad::SetIz(ResourceLoad::initialZone::new1);
        fs::remove_all(dir);
    }
    void Write(const std::string& rel, const std::string& bytes)
    {
        fs::create_directories((dir / rel).parent_path());
        // Binary mode keeps line ends and zero bytes as given. The stream is a temporary, so the
        // file is closed by the end of the statement and complete before a load reads it.
        std::ofstream(dir / rel, std::ios::binary) << bytes;
    }

    engine::Runtime runtime;
    fs::path dir;
    engine::GameObject* holder = nullptr;
    ResourceLoad* loader = nullptr;
};

TEST_F(ResourceLoadTest, TextlinesTreatsCrLfAndLoneCrAsLineEndsAndKeepsEmptyLines)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // "\r\r\n" is a lone CR followed by one CR LF pair: two line ends, hence three empty lines.
    const Case cases[] = {
        {"a\r\nb\rc\n", {"a", "b", "c", ""}},
        {"x\n\ny", {"x", "", "y"}},
        {"\r\r\n", {"", "", ""}},
        {"one", {"one"}},
        {"", {""}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case needs a name of its own, or the cache would answer with the text of the first.
        const std::string name = "Lines" + std::to_string(n++);
        Write("Text/" + name + ".txt", c.text);
        auto lines = ResourceLoad::Textlines(name);
        ASSERT_TRUE(lines.has_value()) << name;
        EXPECT_EQ(*lines, c.lines) << "text of " << name;
    }
    EXPECT_FALSE(ResourceLoad::Textlines("Missing").has_value());
}

TEST_F(ResourceLoadTest, TextfileDropsTheByteOrderMark)
{
    // The last hex escape stops at "h", which is no hex digit; a text starting with a digit or a
    // letter from a to f would be drawn into it.
    Write("Text/Bom.txt", "\xEF\xBB\xBFhello");
    EXPECT_EQ(ResourceLoad::Textfile("Bom"), "hello");
}

TEST_F(ResourceLoadTest, JsonGivesObjectsInMemberOrderAndNullForAnythingElse)
{
    Write("Text/Table.json", R"({"b": 1, "a": {"x": "y"}})");
    Write("Text/List.json", "[1, 2]");
    Write("Text/Broken.txt", "{\"a\": ");
    Write("Text/Number.txt", "5");

    auto table = ResourceLoad::Json("Table");
    ASSERT_TRUE(table.has_value());
    ASSERT_TRUE(table->is_object());
    // "b" comes first in the file but not in the alphabet, so this fails if members are sorted.
    EXPECT_EQ(table->begin().key(), "b");
    EXPECT_EQ((*table)["a"]["x"], "y");
    // In turn an array, text that breaks off, a bare number and no file at all.
    for (const char* name : {"List", "Broken", "Number", "Missing"}) {
        EXPECT_FALSE(ResourceLoad::Json(name).has_value()) << name;
    }
}

TEST_F(ResourceLoadTest, CacheKeepsWhatWasLoadedUntilUnloadAndRetriesMissingResources)
{
    // This miss leaves a null entry in the cache, which must not hide the file written next.
    EXPECT_FALSE(ResourceLoad::Textfile("Late").has_value());
    Write("Text/Late.txt", "first");
    EXPECT_EQ(ResourceLoad::Textfile("Late"), "first") << "a missing resource is looked for again";

    Write("Text/Late.txt", "second");
    EXPECT_EQ(ResourceLoad::Textfile("Late"), "first") << "served from the cache";
    // Taken before Unload, so it shares the asset that was read when the file still said "first".
    auto held = ResourceLoad::Load("Text/Late");

    ResourceLoad::Unload();
    EXPECT_EQ(ResourceLoad::Textfile("Late"), "second");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Text(), "first") << "a holder keeps its resource after the cache lets go";
}

TEST_F(ResourceLoadTest, TexturesAreSharedUntilUnloadAndMissingOnesAreLookedForAgain)
{
    EXPECT_EQ(ResourceLoad::Texture("white"), nullptr);
    // Encoding a blank texture makes a valid PNG without a picture file beside the test; the width
    // of 3 is checked after loading.
    const std::vector<uint8_t> png = engine::Texture2D(3, 2).EncodeToPNG();
    ASSERT_FALSE(png.empty());
    Write("Texture/white.png", std::string(png.begin(), png.end()));
    Write("Texture/broken.png", "not a picture");

    const std::shared_ptr<engine::Texture2D> first = ResourceLoad::Texture("white");
    ASSERT_NE(first, nullptr) << "a missing texture is looked for again";
    EXPECT_EQ(first->Width(), 3);
    EXPECT_EQ(first->Name(), "white");
    EXPECT_EQ(ResourceLoad::Texture("white"), first) << "served from the cache";
    EXPECT_EQ(ResourceLoad::Texture("nothing"), nullptr);
    EXPECT_EQ(ResourceLoad::Texture("broken"), nullptr);

    ResourceLoad::Unload();
    const std::shared_ptr<engine::Texture2D> second = ResourceLoad::Texture("white");
    ASSERT_NE(second, nullptr);
    // The first texture is still held, so the new one cannot have reused its address and the
    // comparison means something.
    EXPECT_NE(second, first) << "loaded anew after the cache let go";
    EXPECT_EQ(first->Width(), 3) << "a holder keeps its texture";

    engine::DestroyImmediate(loader);
    // This path was cached a moment ago, so null shows that the instance is asked for before a
    // cache is looked at.
    EXPECT_EQ(ResourceLoad::Texture("white"), nullptr) << "nothing without an instance";
}

TEST_F(ResourceLoadTest, WithoutAnInstanceOnlyJsonReadsTheDevelopmentCopy)
{
    Write("Text/Dev.txt", R"({"k": "v"})");
    Write("Text/Shipped.json", R"({"k": "v"})");
    Write("Text/Empty.txt", "");
    engine::DestroyImmediate(loader);
    ASSERT_EQ(ResourceLoad::Instance(), nullptr);

    // The file exists, so null here comes from the lack of an instance and not from a missing
    // resource.
    EXPECT_EQ(ResourceLoad::Load("Text/Dev"), nullptr);
    EXPECT_FALSE(ResourceLoad::Textfile("Dev").has_value());
    EXPECT_FALSE(ResourceLoad::Textlines("Dev").has_value());
    EXPECT_EQ(ResourceLoad::Panel("Any"), nullptr);

    auto dev = ResourceLoad::Json("Dev");
    ASSERT_TRUE(dev.has_value());
    EXPECT_EQ((*dev)["k"], "v");
    EXPECT_FALSE(ResourceLoad::Json("Shipped").has_value()) << "only name + \".txt\" is read";
    EXPECT_FALSE(ResourceLoad::Json("Empty").has_value());
}

TEST_F(ResourceLoadTest, TheLatestCreatedInstanceServesWithItsOwnCache)
{
    Write("Text/T.txt", "old");
    EXPECT_EQ(ResourceLoad::Textfile("T"), "old");
    Write("Text/T.txt", "new");

    // The first component still lives and holds "old" in its cache; reading "new" shows that the
    // second one neither shares nor copies that cache.
    auto* second = engine::GameObject::Create("Other")->AddComponent<ResourceLoad>();
    EXPECT_EQ(ResourceLoad::Instance(), second);
    EXPECT_EQ(ResourceLoad::Textfile("T"), "new");
}

TEST_F(ResourceLoadTest, TemplateOperationsCopyFromTheirFolders)
{
    const std::string button = R"({"name": "Button", "children": [{"name": "Label"}]})";
    Write("Prefab/Widget/Button.json", button);
    Write("Prefab/Panel/AlertPanel.json", R"({"name": "AlertPanel"})");
    Write("Prefab/Etc/Marker.json", R"({"name": "Marker"})");
    Write("Effects/Spark.json", R"({"name": "Spark"})");
    Write("Character/HandItem/Hoe.json", R"({"name": "Hoe"})");
    // Found as a resource but no JSON object, which separates a file of the wrong kind from a
    // missing one.
    Write("Prefab/Widget/NotATemplate.txt", "plain text");

    engine::GameObject* copy = ResourceLoad::Widget("Button");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Button(Clone)");
    EXPECT_NE(copy->FindChild("Label"), nullptr);
    EXPECT_NE(ResourceLoad::Widget("Button"), copy) << "every call makes a new object";

    ASSERT_NE(ResourceLoad::Panel("AlertPanel"), nullptr);
    EXPECT_EQ(ResourceLoad::Etc("Marker")->Name(), "Marker(Clone)");
    EXPECT_EQ(ResourceLoad::Effect("Spark")->Name(), "Spark(Clone)");
    EXPECT_EQ(ResourceLoad::HandItem("Hoe")->Name(), "Hoe(Clone)");
    // The template exists under Widget only, so a hit would mean that the folder was ignored.
    EXPECT_EQ(ResourceLoad::Panel("Button"), nullptr) << "Prefab/Panel/Button does not exist";
    EXPECT_EQ(ResourceLoad::Widget("NotATemplate"), nullptr);
    EXPECT_EQ(ResourceLoad::Camera("Missing"), nullptr);

    auto description = ResourceLoad::Prefab("Widget/Button");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ((*description)["name"], "Button");
    EXPECT_EQ(ResourceLoad::Load("Prefab/Widget/NotATemplate", ResourceLoad::Kind::Template), nullptr);
    // The same path was just refused as a template; the refusal must not spoil it for a caller who
    // takes any file.
    EXPECT_NE(ResourceLoad::Load("Prefab/Widget/NotATemplate", ResourceLoad::Kind::Any), nullptr);

    EXPECT_EQ(ResourceLoad::GetHairTexturePath("hair01"), "Texture/Hair/hair01");
    EXPECT_EQ(ResourceLoad::GetBeardTexturePath("beard01"), "Character/Images/Beard/beard01");
}

TEST_F(ResourceLoadTest, InteriorBecomesAChildAtTheOriginWithoutRotation)
{
    // Position and rotation are not zero here, so the zeros checked below must come from Interior
    // and not from defaults.
    auto description = engine::Json::Parse(R"({"name": "Chair", "position": [1, 2, 3], "rotation": [0, 90, 0]})");
    ASSERT_TRUE(description.has_value());
    engine::GameObject* room = engine::GameObject::Create("Room");

    engine::GameObject* chair = ResourceLoad::Interior(&*description, room);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->Parent(), room);
    const engine::Vector3 position = chair->GetTransform().LocalPosition();
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_EQ(position.y, 0.0f);
    EXPECT_EQ(position.z, 0.0f);
    // A unit quaternion with w at 1 has no room left for x, y or z, so this one value shows that
    // there is no rotation.
    EXPECT_EQ(chair->GetTransform().LocalRotation().w, 1.0f);

    EXPECT_EQ(ResourceLoad::Interior(nullptr, room), nullptr);
    EXPECT_EQ(ResourceLoad::Interior(&*description, nullptr), nullptr);
}

TEST_F(ResourceLoadTest, InitialDataReadsTheStartingKingdomOfTheLanguage)
{
    ResourceLoad::SetIz(ResourceLoad::initialZone::new3);
    EXPECT_EQ(ResourceLoad::InitialDataPath("ws_info"), "init7943/en/new3/sv1_ws_info");

    // Language and zone both change, so the second path shows that neither part was kept from the
    // first.
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    ResourceLoad::SetIz(ResourceLoad::initialZone::new5);
    EXPECT_EQ(ResourceLoad::InitialDataPath("ws_info"), "init7943/jp/new5/sv1_ws_info");

    // The length is given because the bytes contain a zero, at which a string built from the
    // literal alone would end.
    const std::string bytes("\x78\x9c\x00\x01", 4);
    Write("init7943/jp/new5/sv1_ws_info", bytes);
    auto data = ResourceLoad::InitialData("ws_info");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(std::string(data->begin(), data->end()), bytes);
    EXPECT_FALSE(ResourceLoad::InitialData("ws_human").has_value());
}

TEST_F(ResourceLoadTest, SelectRandomInitialDataDrawsEveryStartingKingdom)
{
    const int32_t seed = 7943;
    // A fixed seed gives the same draws in each run, so a failure can be repeated.
    engine::Random::InitState(seed);
    std::set<ResourceLoad::initialZone> seen;
    // Uniform draws give each of the 8 zones about 50 hits in 400; the chance that one is never
    // drawn is about 8 * (7/8)^400, far below one in a billion.
    for (int i = 0; i < 400; ++i) {
        ResourceLoad::SelectRandomInitialData();
        seen.insert(ResourceLoad::Iz());
    }
    EXPECT_EQ(seen.size(), 8u) << "seed " << seed;
}

} // namespace
} // namespace kingdom::resource_load_test
