// Tests of the composed face: the cache name, the bands by parts type, the origin cell, the file cache and a missing atlas.
#include "field/models/HumanFaceTexture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"

namespace kingdom::human_face_texture_test {

namespace {

namespace fs = std::filesystem;
using Parts = ProfileData::FacePartsType;
using Ex = HumanData::Expression;

// Paints atlases whose pixels encode their own cell, part kind and expression, then composes faces
// and reads back which atlas pixel landed where. The fixture writes these atlases as PNG files to
// a temporary resource folder and gives the file cache a temporary data folder. Tests then load
// faces through the real loaders and compare single pixels, whole textures or cache files. Several
// tests remove or omit atlases, or damage a cache file, to tell a face read from the cache from a
// composed one.
constexpr int Brow = 1;
constexpr int Eyes = 2;
constexpr int Mouth = 3;

// The colour that marks a cell: its number in red, the part kind in green, the expression in blue.
engine::Color Mark(int cell, int kind, int ex) { return {cell * 8 / 255.0f, kind * 60 / 255.0f, ex * 80 / 255.0f, 1.0f}; }

// The output pixel at (x, y) counted from the bottom left.
engine::Color At(const engine::Texture2D& texture, int x, int y) { return texture.GetPixel(x, texture.Height() - 1 - y); }

class HumanFaceTextureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("kingdom_face_" + std::to_string(::getpid()));
        fs::create_directories(folder / "res/Character/Images/FaceParts");
        fs::create_directories(folder / "data");
        oldRoot = engine::Resources::Root();
        engine::Resources::SetRoot((folder / "res").string());
        engine::Application::SetPersistentDataPath((folder / "data").string());
        // Just these two parts types and two expressions get atlases. The missing atlas test
        // relies on ChildMale having none, so adding it here would break that test.
        for (Parts parts : {Parts::AdultFemale, Parts::Baby}) {
            for (Ex ex : {Ex::Normal, Ex::Positive}) {
                WriteAtlas(HumanFaceTextureLoader::GetBrowTextureName(parts, ex), Brow, static_cast<int>(ex));
                WriteAtlas(HumanFaceTextureLoader::GetEyesTextureName(parts, ex), Eyes, static_cast<int>(ex));
                WriteAtlas(HumanFaceTextureLoader::GetMouthTextureName(parts, ex), Mouth, static_cast<int>(ex));
            }
        }
        holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<ResourceLoad>();
        files = holder->AddComponent<FileSystem>();
    }
    void TearDown() override
    {
        // The resource root and data path are set through static calls and outlive the fixture, so
        // they are put back before the folder they point to is deleted.
        engine::Resources::SetRoot(oldRoot);
        engine::Application::SetPersistentDataPath("");
        // Tests in one process share the folder name and some load the same face. A cache file
        // left behind would let a later test read it instead of composing.
        fs::remove_all(folder);
    }

    // A 512 x 512 atlas whose 4 x 8 cells (bottom-left origin) are painted with their marks.
    void WriteAtlas(const std::string& path, int kind, int ex)
    {
        engine::Texture2D atlas(512, 512);
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                // The cell number counts columns first: x = 130, y = 70 lies in cell 1 * 4 + 1 =
                // 5, whose red is 40 / 255. The highest cell, 31, gives 248, so every mark fits in
                // a byte and survives the PNG. 511 - y turns the bottom-left row into the stored
                // one.
                atlas.SetPixel(x, 511 - y, Mark((y / 64) * 4 + x / 128, kind, ex));
            }
        }
        const std::vector<uint8_t> png = atlas.EncodeToPNG();
        // A fatal assertion in a helper leaves just the helper; SetUp carries on with the next
        // atlas, and the test is still reported as failed.
        ASSERT_FALSE(png.empty());
        std::ofstream(folder / "res" / (path + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Deleting the files is not enough if atlases are still held in memory, so ResourceLoad is
    // told to unload as well.
    void RemoveAtlases()
    {
        fs::remove_all(folder / "res/Character");
        ResourceLoad::Unload();
    }

    engine::Runtime runtime;
    fs::path folder;
    std::string oldRoot;
    engine::GameObject* holder = nullptr;
    FileSystem* files = nullptr;
};

// The expected name 1_3_12_5_1_0_0 shows the order: the positive eyes expression is the first of
// the last three numbers, although it is passed between the eyebrow and the mouth.
TEST_F(HumanFaceTextureTest, NamesPutTheEyesExpressionFirstAndTheSameSevenValuesAskForNoUpdate)
{
    EXPECT_EQ(HumanFaceTexture::CacheFileName(3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal),
              "f_1_3_12_5_1_0_0");
    EXPECT_EQ(HumanFaceTextureLoader::GetBrowTextureName(Parts::AdultMale, Ex::Normal),
              "Character/Images/FaceParts/FaceAdultMaleBrow_0");
    EXPECT_EQ(HumanFaceTextureLoader::GetMouthTextureName(Parts::Baby, Ex::Negative),
              "Character/Images/FaceParts/FaceBabyMouth_2");
    EXPECT_EQ(HumanFaceTextureLoader::GetFaceBaseTextureName(ProfileData::FaceBaseType::Normal, 0),
              "Character/Images/FaceBase/facebase_Normal_1");

    HumanFaceTexture face;
    EXPECT_TRUE(HumanFaceTexture::UpdateCheck(nullptr, 3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal));
    // These values equal the defaults of a new object, so just the empty file name can make the
    // result true.
    EXPECT_TRUE(HumanFaceTexture::UpdateCheck(&face, 0, 0, 0, Parts::AdultMale, Ex::Normal, Ex::Normal, Ex::Normal))
        << "a face never loaded";
    face.Load(3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal);
    EXPECT_EQ(face.FileName(), "f_1_3_12_5_1_0_0");
    EXPECT_FALSE(HumanFaceTexture::UpdateCheck(&face, 3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal));
    struct Case {
        int brow, eyes, mouth;
        Parts parts;
        Ex exBrow, exEyes, exMouth;
    };
    // Each case differs from the loaded face in exactly one of the seven values, so a comparison
    // left out of UpdateCheck would fail its own case.
    for (const Case& c : {Case{4, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal},
                          Case{3, 11, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal},
                          Case{3, 12, 6, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal},
                          Case{3, 12, 5, Parts::Baby, Ex::Normal, Ex::Positive, Ex::Normal},
                          Case{3, 12, 5, Parts::AdultFemale, Ex::Positive, Ex::Positive, Ex::Normal},
                          Case{3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Normal, Ex::Normal},
                          Case{3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Positive}}) {
        EXPECT_TRUE(HumanFaceTexture::UpdateCheck(&face, c.brow, c.eyes, c.mouth, c.parts, c.exBrow, c.exEyes, c.exMouth));
    }
}

TEST_F(HumanFaceTextureTest, EachBandTakesItsCellAndABabysTopBrowRowsComeFromTheCellAbove)
{
    struct Row {
        int y;
        int kind;
        int cell;
        int ex;
    };
    struct Case {
        const char* what;
        Parts parts;
        int brow, eyes, mouth;
        std::vector<Row> rows;
    };
    // The rows sit on both sides of each band limit, where an error of one row would show. Baby
    // brow 5 is in column 1 of cell row 1, so rows 126 and 127 come from cell 9 above it. Brow 29
    // is in the top cell row, so there the clamp keeps reading cell 29.
    const std::vector<Case> cases = {
        {"adult", Parts::AdultFemale, 3, 12, 5,
         {{0, Mouth, 5, 0}, {40, Mouth, 5, 0}, {41, Eyes, 12, 1}, {64, Eyes, 12, 1}, {65, Brow, 3, 0}, {127, Brow, 3, 0}}},
        {"baby", Parts::Baby, 5, 9, 30,
         {{33, Mouth, 30, 0}, {34, Eyes, 9, 1}, {62, Eyes, 9, 1}, {63, Brow, 5, 0}, {125, Brow, 5, 0},
          {126, Brow, 9, 0}, {127, Brow, 9, 0}}},
        {"parts 0 and -2 read the origin cell", Parts::AdultFemale, 0, -2, 0,
         {{0, Mouth, 0, 0}, {50, Eyes, 0, 1}, {100, Brow, 0, 0}}},
        {"the top cell row's baby brows stop at the atlas edge", Parts::Baby, 29, 0, 0, {{126, Brow, 29, 0}, {127, Brow, 29, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HumanFaceTexture face;
        face.Load(c.brow, c.eyes, c.mouth, c.parts, Ex::Normal, Ex::Positive, Ex::Normal);
        // The call also finishes a composition that is still pending, so it has to come before the
        // texture is read.
        EXPECT_FALSE(face.IsLoading());
        ASSERT_NE(face.Texture(), nullptr);
        ASSERT_EQ(face.Texture()->Width(), 128);
        ASSERT_EQ(face.Texture()->Height(), 128);
        for (const Row& row : c.rows) {
            // The first and last columns would show pixels taken from a neighbouring cell; 77 is a
            // sample from the inside.
            for (int x : {0, 77, 127}) {
                EXPECT_EQ(At(*face.Texture(), x, row.y), Mark(row.cell, row.kind, row.ex)) << "row " << row.y << " x " << x;
            }
        }
    }
}

TEST_F(HumanFaceTextureTest, ASecondLoadOfACachedFaceReadsTheFileAndADamagedFileIsComposedAgain)
{
    // Stays alive through the test because its pixels are the reference for the face read from the
    // file.
    HumanFaceTexture first;
    first.Load(3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal);
    ASSERT_NE(first.Texture(), nullptr);
    ASSERT_TRUE(files->IsFileExists("f_1_3_12_5_1_0_0"));

    // With the atlases gone, only the file can give the face.
    RemoveAtlases();
    HumanFaceTexture second;
    second.Load(3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal);
    EXPECT_FALSE(second.IsLoading());
    ASSERT_NE(second.Texture(), nullptr);
    EXPECT_EQ(second.Texture()->Pixels(), first.Texture()->Pixels());

    // A file that is no PNG is composed again (nothing to compose from here: no texture, file kept).
    const std::vector<uint8_t> junk = {'n', 'o', 't', 'p', 'n', 'g'};
    ASSERT_TRUE(files->WriteFile("f_1_3_12_5_1_0_0", junk));
    HumanFaceTexture third;
    third.Load(3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Positive, Ex::Normal);
    // The junk does not decode and the atlases are gone, so compose fails. The cache is written
    // after a successful compose only, which is why the junk is still there.
    EXPECT_EQ(third.Texture(), nullptr);
    EXPECT_EQ(*files->ReadFile("f_1_3_12_5_1_0_0"), junk);
}

TEST_F(HumanFaceTextureTest, ADamagedCacheFileIsRewrittenFromTheAtlases)
{
    const std::vector<uint8_t> junk = {'n', 'o', 't', 'p', 'n', 'g'};
    // The name is the one Load builds for Baby (4) with parts 1, 2 and 3 and three normal
    // expressions; any other name would leave the damaged file unread.
    ASSERT_TRUE(files->WriteFile("f_4_1_2_3_0_0_0", junk));
    HumanFaceTexture face;
    face.Load(1, 2, 3, Parts::Baby, Ex::Normal, Ex::Normal, Ex::Normal);
    ASSERT_NE(face.Texture(), nullptr);
    // Starts at 1 x 1, so its pixels can match the face only if the rewritten file really decodes
    // to the full picture.
    engine::Texture2D reread(1, 1);
    ASSERT_TRUE(reread.LoadImage(*files->ReadFile("f_4_1_2_3_0_0_0")));
    EXPECT_EQ(reread.Pixels(), face.Texture()->Pixels());
}

// A failed composition must not store a picture under the name of the new face, or later loads
// would take it from the cache as correct.
TEST_F(HumanFaceTextureTest, AMissingAtlasWritesNothingAndKeepsTheOldTexture)
{
    HumanFaceTexture face;
    face.Load(3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Normal, Ex::Normal);
    const std::shared_ptr<engine::Texture2D> before = face.Texture();
    ASSERT_NE(before, nullptr);
    // No ChildMale atlases exist.
    face.Load(3, 12, 5, Parts::ChildMale, Ex::Normal, Ex::Normal, Ex::Normal);
    EXPECT_FALSE(face.IsLoading());
    // Compares the pointers: it is the same texture object as before, not an equal copy.
    EXPECT_EQ(face.Texture(), before);
    EXPECT_FALSE(files->IsFileExists("f_2_3_12_5_0_0_0"));
    // The same values are not retried by an owner that asks first.
    EXPECT_FALSE(HumanFaceTexture::UpdateCheck(&face, 3, 12, 5, Parts::ChildMale, Ex::Normal, Ex::Normal, Ex::Normal));

    // A new object has no earlier texture to fall back on, so the same failure leaves null here.
    HumanFaceTexture fresh;
    fresh.Load(3, 12, 5, Parts::ChildMale, Ex::Normal, Ex::Normal, Ex::Normal);
    EXPECT_EQ(fresh.Texture(), nullptr) << "none after a first load";
}

TEST_F(HumanFaceTextureTest, DisposeForgetsTheTextureOnce)
{
    HumanFaceTexture face;
    face.Load(3, 12, 5, Parts::AdultFemale, Ex::Normal, Ex::Normal, Ex::Normal);
    ASSERT_NE(face.Texture(), nullptr);
    face.Dispose();
    EXPECT_EQ(face.Texture(), nullptr);
    EXPECT_FALSE(face.IsLoading());
    // The second call finds the flag set and releases nothing again.
    face.Dispose();
    EXPECT_EQ(face.Texture(), nullptr);
}

} // namespace

} // namespace kingdom::human_face_texture_test
