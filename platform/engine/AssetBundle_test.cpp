// Bundle files and loaded bundles: the hash, the archive's round trip and its refusal of damaged bytes, asset kinds, unloading, scene look-up, the manifest and packing.
#include "platform/engine/AssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include "platform/engine/AssetBundleFile.h"
#include "platform/engine/AssetBundleHash.h"
#include "platform/engine/AssetBundleManifest.h"
#include "platform/engine/AssetBundlePacker.h"
#include "platform/engine/Texture2D.h"

namespace engine::asset_bundle_test {
namespace {

using Kind = AssetBundleAsset::Kind;

// Makes small bundles in memory or from a temporary folder, then checks that sound ones open and
// broken ones give nothing back. Text and hand-made PNG headers become asset data, the file writer
// or the packer turns that into bundle bytes, and reading or loading turns the bytes back into
// entries or assets. The damage tests start from a valid file and alter it, so a refusal can be
// put down to that one change. The later tests follow loaded assets and scenes through unloading,
// and the last one packs folders on disk and opens one of the results.
std::vector<uint8_t> BundleBytes(const std::string& text) { return {text.begin(), text.end()}; }

// A PNG signature and IHDR chunk of the given size (enough for the header check).
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height)
{
    // These 16 bytes are the 8-byte signature, the chunk length 13 in big-endian order and the
    // chunk type, so the width starts at offset 16 and the height at 20.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height}) {
        // PNG stores numbers with the high byte first: a width of 4 is pushed as 0, 0, 0, 4.
        for (int s = 24; s >= 0; s -= 8) {
            png.push_back(static_cast<uint8_t>(v >> s));
        }
    }
    // Bit depth 8 and colour type 6 (RGBA), then the default compression, filter and no
    // interlacing. With the two sizes this makes the 13 bytes that the chunk length promises.
    png.insert(png.end(), {8, 6, 0, 0, 0});
    // A chunk's checksum covers its type and data but not its length field: 4 + 13 = 17 bytes,
    // starting at offset 12.
    const uLong crc = crc32(0L, png.data() + 12, 17);
    for (int s = 24; s >= 0; s -= 8) {
        png.push_back(static_cast<uint8_t>(crc >> s));
    }
    return png;
}

TEST(AssetBundleHashTest, Md5MatchesPublishedVectors)
{
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : vectors) {
        EXPECT_EQ(AssetBundleHash::Compute(text).ToString(), hex) << text;
    }
    // 56 and 64 bytes: the padding boundaries.
    EXPECT_EQ(AssetBundleHash::Compute(std::string(56, 'a')).ToString(), "3b0c8ac703f828b04c6c197006d17218");
    // 64 bytes fill an MD5 block, so the padding needs a block of its own. 56 bytes spill over
    // too: with the marker byte and the 8-byte length they come to 65, one more than a block
    // holds.
    EXPECT_EQ(AssetBundleHash::Compute(std::string(64, 'a')).ToString(), "014842d480b571495a4a0363793f7367");
}

TEST(AssetBundleHashTest, ParseAcceptsOnly32HexDigits)
{
    // Upper-case digits must parse to the same hash that ToString prints in lower case.
    const auto parsed = AssetBundleHash::Parse("900150983CD24FB0D6963F7D28E17F72");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, AssetBundleHash::Compute("abc"));
    // One digit too few, one too many, and the right length with a character that is no hex digit:
    // length and digits are both checked.
    for (const char* bad : {"", "900150983cd24fb0d6963f7d28e17f7", "900150983cd24fb0d6963f7d28e17f722",
                            "g00150983cd24fb0d6963f7d28e17f72"}) {
        EXPECT_FALSE(AssetBundleHash::Parse(bad)) << bad;
    }
    // Validity is how callers tell "no hash" from a real one; the manifest look-up of an unlisted
    // file relies on it below.
    EXPECT_FALSE(AssetBundleHash().IsValid());
    EXPECT_TRUE(AssetBundleHash::Compute("").IsValid());
}

// One entry of each kind that may share a bundle. A scene is left out because adding one to this
// list makes the write fail, as the test of broken lists shows.
class AssetBundleFileTest : public ::testing::Test {
protected:
    std::vector<AssetBundleFile::Entry> entries = {
        {"chair", Kind::Json, BundleBytes(R"({"name":"chair","components":[]})")},
        {"chair_tex", Kind::Texture, PngHeader(4, 2)},
        {"se_door", Kind::Sound, BundleBytes(R"({"length":1.5})")},
    };
};

TEST_F(AssetBundleFileTest, WriteThenReadGivesTheEntriesBack)
{
    const auto bytes = AssetBundleFile::Write(entries);
    ASSERT_TRUE(bytes);
    const auto read = AssetBundleFile::Read(*bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), entries.size());
    // Compared index by index, so the order of the entries has to survive as well as their
    // content.
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ((*read)[i].name, entries[i].name);
        EXPECT_EQ((*read)[i].kind, entries[i].kind);
        EXPECT_EQ((*read)[i].data, entries[i].data);
    }
}

TEST_F(AssetBundleFileTest, WriteRefusesBrokenEntryLists)
{
    // Each list below breaks one rule of a list that is otherwise accepted: a repeated name, a
    // scene next to other assets, an empty name, and a name one byte over the limit.
    auto duplicate = entries;
    duplicate.push_back(entries.front());
    auto mixed = entries;
    mixed.push_back({"Area01", Kind::Scene, BundleBytes(R"({"objects":[]})")});
    auto unnamed = entries;
    unnamed[1].name.clear();
    auto longName = entries;
    longName[0].name = std::string(AssetBundleFile::MaxNameBytes + 1, 'n');
    for (const auto* list : {&duplicate, &mixed, &unnamed, &longName}) {
        EXPECT_FALSE(AssetBundleFile::Write(*list));
    }
    // A bundle without entries is valid at this level; it is the packer that refuses a folder
    // without files.
    EXPECT_TRUE(AssetBundleFile::Write({}));
}

// Every truncation and every single-byte change of a valid file is refused without reading out of
// bounds (the sanitizers watch the reads).
TEST_F(AssetBundleFileTest, DamagedBytesAreRefusedSafely)
{
    const auto bytes = *AssetBundleFile::Write(entries);
    // Starts at 0, so the empty buffer is tried too, and stops one short of the full size, which
    // would be the valid file.
    for (size_t size = 0; size < bytes.size(); ++size) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(AssetBundleFile::Read(cut)) << "cut at " << size;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(cut));
    }
    for (size_t at = 0; at < bytes.size(); ++at) {
        auto changed = bytes;
        // XOR with a value other than zero always alters the byte. The loop also reaches the
        // header and the stored checksum itself, not just the entries.
        changed[at] ^= 0x5a;
        EXPECT_FALSE(AssetBundleFile::Read(changed)) << "byte " << at;
    }
    // Bytes left over after the last entry count as damage, so a reader may not simply stop once
    // it has what it needs.
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(AssetBundleFile::Read(longer));
}

// Lengths that point past the end are refused even when the checksum is made to match.
TEST_F(AssetBundleFileTest, LyingLengthsWithAValidChecksumAreRefused)
{
    // Overwrites four bytes in little-endian order, then recomputes the checksum over what follows
    // the 16-byte header and stores it at offset 12. Without that step the checksum would refuse
    // the file and the length checks would never be reached.
    const auto patch = [](std::vector<uint8_t> bytes, size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
        const uLong crc = crc32(0L, bytes.data() + 16, static_cast<uInt>(bytes.size() - 16));
        for (int i = 0; i < 4; ++i) {
            bytes[12 + i] = static_cast<uint8_t>(crc >> (8 * i));
        }
        return bytes;
    };
    const auto one = *AssetBundleFile::Write({{"a", Kind::Json, BundleBytes("[1]")}});
    // The offset fits this bundle only: the first entry follows the 16-byte header, and its name
    // is a single letter. A longer name would move the field.
    const size_t dataLengthAt = 16 + 1 + 2 + 1;
    // The data "[1]" really is 3 bytes long, so this patch changes nothing. It is the control that
    // shows the offset and the recomputed checksum are right.
    EXPECT_TRUE(AssetBundleFile::Read(patch(one, dataLengthAt, 3)));
    // 4 reaches just one byte past the end; 0xffffffff would wrap round if it were added to a
    // 32-bit position.
    for (uint32_t lie : {4u, 0xffffffffu}) {
        EXPECT_FALSE(AssetBundleFile::Read(patch(one, dataLengthAt, lie))) << lie;
    }
    EXPECT_FALSE(AssetBundleFile::Read(patch(one, 8, 0x7fffffffu))); // entry count
    // The file holds one entry, so a count of 2 sends the reader looking for a second where no
    // bytes are left.
    EXPECT_FALSE(AssetBundleFile::Read(patch(one, 8, 2)));
}

TEST(AssetBundleAssetTest, EachKindChecksItsData)
{
    struct Case {
        Kind kind;
        std::vector<uint8_t> data;
        bool ok;
    };
    // Being valid JSON is not enough for a scene or a sound: "objects" has to be an array, and
    // "length" a number that is not negative. A texture needs the PNG signature and a width above
    // zero.
    const Case cases[] = {
        {Kind::Json, BundleBytes(R"({"a":1})"), true},
        {Kind::Json, BundleBytes("[1,2"), false},
        {Kind::Scene, BundleBytes(R"({"objects":[]})"), true},
        {Kind::Scene, BundleBytes(R"({"objects":{}})"), false},
        {Kind::Scene, BundleBytes("[]"), false},
        {Kind::Texture, PngHeader(16, 8), true},
        {Kind::Texture, PngHeader(0, 8), false},
        {Kind::Texture, BundleBytes("not a png at all, long enough to pass size"), false},
        {Kind::Sound, BundleBytes(R"({"length":0.25})"), true},
        {Kind::Sound, BundleBytes(R"({"length":-1})"), false},
        {Kind::Sound, BundleBytes(R"({"length":"1"})"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetBundleAsset::Create("x", c.kind, c.data) != nullptr, c.ok)
            << static_cast<int>(c.kind) << " " << std::string(c.data.begin(), c.data.end());
    }
    // The size comes from the PNG header alone; there is no image data behind it to decode.
    const auto texture = AssetBundleAsset::Create("t", Kind::Texture, PngHeader(16, 8));
    EXPECT_EQ(texture->Width(), 16);
    EXPECT_EQ(texture->Height(), 8);
    EXPECT_FLOAT_EQ(AssetBundleAsset::Create("s", Kind::Sound, BundleBytes(R"({"length":0.25})"))->Length(), 0.25f);
}

TEST(AssetBundleAssetTest, ATextureAssetDecodesItsPng)
{
    std::vector<uint8_t> rgba(3 * 2 * 4, 0);
    // Row 1, column 1 of an image 3 pixels wide is pixel 1 * 3 + 1 = 4, and at 4 bytes a pixel its
    // red byte is at 16. The other pixels stay transparent black.
    rgba[4 * 4 + 0] = 200; // pixel (1, 1) red
    rgba[4 * 4 + 3] = 255;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 3;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, libpng only reports the size needed. The second call writes the image and
    // sets size to the bytes used, hence the resize after it.
    ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr));
    std::vector<uint8_t> png(size);
    ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr));
    png.resize(size);

    auto bundle = AssetBundle::LoadFromMemory(*AssetBundlePacker::PackAsset("icon", Kind::Texture, png));
    ASSERT_TRUE(bundle);
    const auto asset = bundle->LoadAsset("icon");
    const auto texture = asset->Texture();
    ASSERT_TRUE(texture);
    // Asking again gives the same texture back, not a newly decoded one.
    EXPECT_EQ(texture, asset->Texture());
    EXPECT_EQ(texture->Name(), "icon");
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // The image has two rows and only the second holds red, so this also fixes the row order: a
    // texture flipped vertically would read 0 here.
    EXPECT_FLOAT_EQ(texture->GetPixel(1, 1).r, 200.0f / 255.0f);
    // A header that passes the check but no image data behind it decodes to nothing.
    EXPECT_FALSE(AssetBundleAsset::Create("bad", Kind::Texture, PngHeader(3, 2))->Texture());
    // Unloading with true destroys the asset, and a destroyed asset hands out no texture even
    // though it was decoded before.
    bundle->Unload(true);
    EXPECT_FALSE(asset->Texture());
}

TEST(AssetBundleTest, AssetsOutliveUnloadUnlessAllObjectsGo)
{
    const auto bytes = *AssetBundlePacker::PackJson("chair", {{"name", "chair"}});
    auto keep = AssetBundle::LoadFromMemory(bytes, "chair.android.bundle");
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->GetAllAssetNames(), std::vector<std::string>{"chair"});
    const auto asset = keep->LoadAsset("chair");
    ASSERT_TRUE(asset);
    // Repeated loads share one asset object, so callers may compare assets by pointer.
    EXPECT_EQ(keep->LoadAsset("chair"), asset);
    EXPECT_FALSE(keep->LoadAsset("table"));
    // With false only the bundle closes: it gives out nothing more, but the asset already taken
    // keeps its data.
    keep->Unload(false);
    EXPECT_FALSE(keep->IsLoaded());
    EXPECT_FALSE(keep->LoadAsset("chair"));
    EXPECT_FALSE(asset->IsDestroyed());
    EXPECT_EQ((*asset->Json())["name"], "chair");

    auto all = AssetBundle::LoadFromMemory(bytes);
    const auto taken = all->LoadAsset("chair");
    // The shared pointer keeps the memory alive while the Ref follows the object's life. After the
    // unload the Ref tests false although taken still points to the asset.
    Ref<AssetBundleAsset> handle(taken.get());
    all->Unload(true);
    EXPECT_TRUE(taken->IsDestroyed());
    EXPECT_FALSE(handle);
    EXPECT_FALSE(taken->Json());
}

TEST(AssetBundleTest, LoadedSceneBundlesAreFoundByTheSceneLoader)
{
    // The extra braces matter: the inner pair becomes an object and the list around it an array,
    // giving {"objects": [{"name": "AreaController"}]}. A scene whose "objects" is no array would
    // be refused.
    const nlohmann::ordered_json scene = {{"objects", {{{"name", "AreaController"}}}}};
    auto bundle = AssetBundle::LoadFromMemory(*AssetBundlePacker::PackScene("Area01", scene));
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->IsStreamedSceneAssetBundle());
    EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Area01"});
    EXPECT_FALSE(bundle->LoadAsset("Area01")); // scenes are not assets
    const auto found = AssetBundle::FindLoadedScene("Area01");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, scene);
    EXPECT_FALSE(AssetBundle::FindLoadedScene("Area02"));
    // Keeping loaded objects does not keep the scene findable; closing the bundle is enough to
    // drop it from the look-up.
    bundle->Unload(false);
    EXPECT_FALSE(AssetBundle::FindLoadedScene("Area01"));
    // A bundle that nobody holds any more is no longer loaded either.
    AssetBundle::LoadFromMemory(*AssetBundlePacker::PackScene("Area03", scene));
    // The returned bundle was released at the end of the statement above, so the look-up must not
    // own the bundles it searches.
    EXPECT_FALSE(AssetBundle::FindLoadedScene("Area03"));
}

TEST(AssetBundleManifestTest, ReadsHashesAndRefusesMalformedTables)
{
    const std::map<std::string, std::vector<uint8_t>> files = {{"a.android.bundle", BundleBytes("A")},
                                                               {"b.android.bundle", BundleBytes("B")}};
    auto bundle = AssetBundle::LoadFromMemory(*AssetBundlePacker::PackManifest(files));
    ASSERT_TRUE(bundle);
    const auto manifest = AssetBundleManifest::FromAsset(*bundle->LoadAsset(AssetBundleManifest::AssetName));
    ASSERT_TRUE(manifest);
    // The manifest hashes the file's complete bytes, here the single letter A, and not the assets
    // inside it.
    EXPECT_EQ(manifest->GetAssetBundleHash("a.android.bundle"), AssetBundleHash::Compute("A"));
    EXPECT_FALSE(manifest->GetAssetBundleHash("c.android.bundle").IsValid());
    EXPECT_EQ(manifest->GetAllAssetBundles().size(), 2u);
    // A hash that is not 32 hex digits, a table that is an array, no table, and a root that is no
    // object. Each is valid JSON, so the asset is made and the refusal has to come from the
    // manifest.
    for (const char* bad : {R"({"AssetBundles":{"a":"xyz"}})", R"({"AssetBundles":[]})", R"({"other":{}})", "[]"}) {
        const auto asset = AssetBundleAsset::Create("AssetBundleManifest", Kind::Json, BundleBytes(bad));
        ASSERT_TRUE(asset);
        EXPECT_FALSE(AssetBundleManifest::FromAsset(*asset)) << bad;
    }
}

TEST(AssetBundlePackerTest, PacksATreeOfFoldersWithItsManifest)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("kingdom_pack_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto write = [](const fs::path& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the packer reads them.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    };
    // The longer suffix has to win: this name also ends in ".json", yet it must be packed as a
    // scene.
    write(root / "src/Area01/Area01.scene.json", BundleBytes(R"({"objects":[]})"));
    write(root / "src/chair/chair.json", BundleBytes(R"({"name":"chair"})"));
    write(root / "src/chair/chair_icon.png", PngHeader(2, 2));
    write(root / "src/se_ok/se_ok.sound.json", BundleBytes(R"({"length":0.5})"));
    std::string error;
    ASSERT_TRUE(AssetBundlePacker::PackTree(root / "src", root / "out", "Android", ".android.bundle", &error))
        << error;
    // The manifest bears the platform folder's name without the bundle extension.
    for (const char* file : {"Area01.android.bundle", "chair.android.bundle", "se_ok.android.bundle", "Android"}) {
        EXPECT_TRUE(fs::is_regular_file(root / "out" / file)) << file;
    }
    std::ifstream in(root / "out/chair.android.bundle", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> chair((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto bundle = AssetBundle::LoadFromMemory(chair);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"chair", "chair_icon"}));

    // A file of no known kind, content that does not fit its kind, or an empty folder stops the packing.
    write(root / "bad1/x/readme.txt", BundleBytes("hello"));
    write(root / "bad2/y/y.scene.json", BundleBytes(R"({"no":"objects"})"));
    fs::create_directories(root / "bad3/empty");
    for (const char* bad : {"bad1", "bad2", "bad3"}) {
        // Cleared before each call, so a reason left by the previous folder cannot satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(AssetBundlePacker::PackTree(root / bad, root / "out2", "Android", ".android.bundle", &error));
        EXPECT_FALSE(error.empty());
    }
    fs::remove_all(root);
}

} // namespace
} // namespace engine::asset_bundle_test
