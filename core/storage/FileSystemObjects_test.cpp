// Tests of the object files: enciphered round trips, unreadable files, plain and zlib forms and the broken-save mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/FileSystem.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/StorageFixture.h"

namespace kingdom::file_system_objects_test {
namespace {

namespace fs = std::filesystem;
using engine::SerialObject;
using engine::SerialValue;

SerialValue Account(const std::string& name, int32_t left)
{
    SerialObject object;
    object.type = "AccountData";
    object.members.insert_or_assign("name", name);
    object.members.insert_or_assign("pass", std::string("pw"));
    object.members.insert_or_assign("left", left);
    object.members.insert_or_assign("begSkip", engine::SerialTicks{630000000000000000});
    object.members.insert_or_assign("history", SerialValue::List{SerialValue(uint32_t{7}), SerialValue()});
    return SerialValue(std::move(object));
}

using FileSystemObjectsTest = testing::StorageFixture;

TEST_F(FileSystemObjectsTest, EncipheredObjectFileRoundTrip)
{
    const SerialValue account = Account("player one", 12);
    ASSERT_TRUE(files->WriteCryptoObj("ws_account", account));
    const std::string stored = *ReadRaw("ws_account");
    EXPECT_EQ(stored.size() % 32, 0u);
    EXPECT_EQ(stored.find("player one"), std::string::npos); // enciphered, not plain
    auto back = files->ReadCryptoObj("ws_account", false);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, account);
}

TEST_F(FileSystemObjectsTest, SerializedFormsOfEveryFillLengthReadBack)
{
    // Values whose serialized bytes end in zeros and fill a block exactly or partly: the zero fill
    // of the cipher must never be mistaken for (or swallow) the value's own trailing zeros.
    for (int32_t length = 0; length < 40; ++length) {
        SerialObject object;
        object.type = "T";
        object.members.insert_or_assign("s", std::string(static_cast<size_t>(length), 'x'));
        object.members.insert_or_assign("zero", int32_t{0});
        const SerialValue value(std::move(object));
        ASSERT_TRUE(files->WriteCryptoObj("obj", value)) << length;
        auto back = files->ReadCryptoObj("obj", true);
        ASSERT_TRUE(back.has_value()) << length;
        EXPECT_EQ(*back, value) << length;
    }
    for (const SerialValue& value : {SerialValue(int32_t{0}), SerialValue(int64_t{0}), SerialValue(std::string()), SerialValue()}) {
        ASSERT_TRUE(files->WriteCryptoObj("obj", value));
        EXPECT_EQ(files->ReadCryptoObj("obj", true), std::optional<SerialValue>(value));
    }
}

TEST_F(FileSystemObjectsTest, UnreadableEncipheredFilesReadAsNull)
{
    WriteRaw("empty", "");
    WriteRaw("odd", std::string(33, 'a'));
    WriteRaw("noise", std::string(64, 'a')); // deciphers, but to no serialized object
    for (const char* name : {"empty", "odd", "noise", "missing"}) {
        EXPECT_FALSE(files->ReadCryptoObj(name, false).has_value()) << name;
        EXPECT_FALSE(files->ReadCryptoObj(name, true).has_value()) << name;
    }
    // A plain (not enciphered) serialized file is no enciphered object file either.
    const auto plain = engine::ObjectSerializer::Write(Account("a", 1));
    WriteRaw("plain", std::string(plain.begin(), plain.end()));
    EXPECT_FALSE(files->ReadCryptoObj("plain", false).has_value());
}

TEST_F(FileSystemObjectsTest, TypedObjectFilesGoThroughSerialTraits)
{
    ASSERT_TRUE(files->WriteCryptoObj<std::string>("name", std::string("text")));
    EXPECT_EQ(files->ReadCryptoObj<std::string>("name", true), std::optional<std::string>("text"));
    EXPECT_FALSE(files->ReadCryptoObj<std::string>("missing", true).has_value());
}

TEST_F(FileSystemObjectsTest, CompressObjWritesPlainUnderATempNameCommittedWithTheNextRun)
{
    const SerialValue dragon = Account("dragon", 3);
    ASSERT_TRUE(files->WriteCompressObj("ps_dragon", dragon));
    const auto bytes = engine::ObjectSerializer::Write(dragon);
    EXPECT_EQ(ReadRaw("tmp_ps_dragon_org"), std::string(bytes.begin(), bytes.end()));
    EXPECT_FALSE(files->ReadCompressObj("ps_dragon", true).has_value()); // not committed yet

    files->CreateSaveTemp(); // a save run leaves it pending
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));
    auto back = files->ReadCompressObj("ps_dragon", true);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, dragon);
    EXPECT_FALSE(FileSystem::IsBrokenSave());
}

TEST_F(FileSystemObjectsTest, CompressObjFallsBackToTheZipFormWhenThePlainWriteFails)
{
    fs::create_directories(Root() / "tmp_ps_dragon_org" / "blocker");
    const SerialValue dragon = Account("dragon", 4);
    ASSERT_TRUE(files->WriteCompressObj("ps_dragon", dragon));
    EXPECT_TRUE(Exists("sv1_ps_dragon"));
    auto back = files->ReadCompressObj("ps_dragon", false);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, dragon);
}

TEST_F(FileSystemObjectsTest, APlainObjectChangedOutsideTheGameIsReturnedAndMarksTheSaveBroken)
{
    const SerialValue first = Account("first", 1);
    ASSERT_TRUE(files->WriteCompressObj("ps_dragon", first));
    files->CreateSaveTemp();
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));

    // Replaced by another valid object of a different size: its record no longer matches.
    const SerialValue other = Account("a much longer name than before", 2);
    const auto bytes = engine::ObjectSerializer::Write(other);
    WriteRaw("sv1_ps_dragon_org", std::string(bytes.begin(), bytes.end()));
    auto back = files->ReadCompressObj("ps_dragon", true);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, other);
    EXPECT_TRUE(FileSystem::IsBrokenSave());
    EXPECT_FALSE(FileSystem::IsBrokenSave());
}

TEST_F(FileSystemObjectsTest, ReadCompressObjPrefersThePlainFormAndElseInflatesTheZipForm)
{
    const SerialValue plain = Account("plain", 1);
    const SerialValue zipped = Account("zipped", 2);
    const auto zippedBytes = engine::ObjectSerializer::Write(zipped);
    ASSERT_TRUE(files->writeBufGip("ps_dragon", zippedBytes));
    EXPECT_EQ(files->ReadCompressObj("ps_dragon", true), std::optional<SerialValue>(zipped));

    const auto plainBytes = engine::ObjectSerializer::Write(plain);
    WriteRaw("sv1_ps_dragon_org", std::string(plainBytes.begin(), plainBytes.end()));
    EXPECT_EQ(files->ReadCompressObj("ps_dragon", true), std::optional<SerialValue>(plain)); // no record: safe
    EXPECT_FALSE(FileSystem::IsBrokenSave());

    WriteRaw("sv1_ps_dragon_org", "not an object"); // an unreadable plain form falls through
    EXPECT_EQ(files->ReadCompressObj("ps_dragon", true), std::optional<SerialValue>(zipped));

    WriteRaw("sv1_ps_dragon", "not zlib");
    EXPECT_FALSE(files->ReadCompressObj("ps_dragon", false).has_value());
    EXPECT_FALSE(files->ReadCompressObj("missing", true).has_value());
}

// A disk that fills half-way through a write: the write fails and the file it was to replace is
// still whole, whichever of the store's writers it was (the account object, a plain file such as
// the advert mask or the back log, a zlib file); nothing of the attempt is left, and what a crash
// leaves of a write is removed at the next start.
TEST_F(FileSystemObjectsTest, AWriteCutOffHalfWayLeavesTheOldFileWhole)
{
    struct Writer {
        const char* name;
        std::function<bool(const std::string& text)> write;
        std::function<std::optional<std::string>()> read;
    };
    const auto bytes = [](const std::string& text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    const std::vector<Writer> writers{
        {"ws_account", [&](const std::string& text) { return files->WriteCryptoObj("ws_account", Account(text, 1)); },
         [&]() -> std::optional<std::string> {
             const auto back = files->ReadCryptoObj("ws_account", false);
             return back && *back == Account("old account", 1) ? std::optional<std::string>("old account") : std::nullopt;
         }},
        {"AdsFile", [&](const std::string& text) { return files->WriteFile("AdsFile", bytes(text)); },
         [&] { return ReadRaw("AdsFile"); }},
        {"sv1_ws_farms", [&](const std::string& text) {
             return FileSystem::CompressZip::Compress((Root() / "sv1_ws_farms").string(), bytes(text));
         },
         [&]() -> std::optional<std::string> {
             const auto back = FileSystem::CompressZip::Decompress((Root() / "sv1_ws_farms").string());
             return back ? std::optional<std::string>(std::string(back->begin(), back->end())) : std::nullopt;
         }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        ASSERT_TRUE(writer.write("old account"));
        FileSystem::SetWriteFaultHook([](std::string_view) { return std::optional<size_t>(7); });
        EXPECT_FALSE(writer.write(std::string(200, 'n')));
        FileSystem::SetWriteFaultHook(nullptr);
        EXPECT_EQ(writer.read(), std::optional<std::string>("old account"));
    }
    EXPECT_TRUE(files->ListFiles(std::string(FileSystem::writingPrefix) + "*").empty());

    WriteRaw(std::string(FileSystem::writingPrefix) + "ws_account", "cut short by a crash");
    Restart();
    EXPECT_FALSE(Exists(std::string(FileSystem::writingPrefix) + "ws_account"));
    EXPECT_EQ(files->ReadCryptoObj("ws_account", false), Account("old account", 1));
}

} // namespace
} // namespace kingdom::file_system_objects_test
