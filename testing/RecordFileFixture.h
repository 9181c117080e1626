// Test fixture for record files: a temporary data folder with its file store, and in-memory buffers.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Opens SaveManager's buffers directly, so that byte layouts are tested without the file store.
class SaveManagerTestAccess {
public:
    static void OpenWrite()
    {
        SaveManager::Reset();
        SaveManager::saveStream.emplace();
    }
    // The bytes written since OpenWrite.
    static std::vector<uint8_t> Written() { return SaveManager::saveStream.value_or(std::vector<uint8_t>{}); }
    static void OpenRead(std::vector<uint8_t> bytes)
    {
        SaveManager::Reset();
        SaveManager::loadStream = std::move(bytes);
        SaveManager::loadPos = 0;
    }
};

// The bytes that one writer call leaves on a fresh stream.
inline std::vector<uint8_t> CaptureWrite(const std::function<void()>& write)
{
    SaveManagerTestAccess::OpenWrite();
    write();
    std::vector<uint8_t> out = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    return out;
}

// The saved form of one record, through its own writer.
template <class Record>
std::vector<uint8_t> SavedRecord(const Record& record)
{
    return CaptureWrite([&] { record.Save5792(); });
}

// Loads one record of type Record from the bytes through its own reader, saves it again through its
// own writer and returns what was written: the round trip of a saved record.
template <class Record>
std::vector<uint8_t> ResaveRecord(const std::vector<uint8_t>& bytes)
{
    SaveManagerTestAccess::OpenRead(bytes);
    auto record = Record::Load5792();
    EXPECT_TRUE(SaveManager::Dispose());
    return SavedRecord(*record);
}

// Each test gets its own data folder, the game-system object with its file store over that folder
// (slot sv1, no frame is run) and a clean SaveManager.
class RecordFileFixture : public ::testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-records-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
        engine::Application::SetPersistentDataPath(temp.string());
        engine::PlayerPrefs::Reset();
        SaveManager::Reset();
        WorldData::Reset();
        runtime.emplace();
        holder = engine::GameObject::Create("GameSystem");
        FileSystem* files = holder->AddComponent<FileSystem>();
        holder->AddComponent<GameSystem>();
        ASSERT_NE(GameSystem::Instance(), nullptr);
        ASSERT_FALSE(files->FilePath().empty());
    }

    void TearDown() override
    {
        SaveManager::Reset();
        DropGameSystem();
        runtime.reset();
        WorldData::Reset();
        engine::PlayerPrefs::Reset();
        engine::Application::Reset();
        std::error_code ec;
        std::filesystem::remove_all(temp, ec);
    }

    // The save root of the file store.
    std::filesystem::path Root() const { return temp / "Contents"; }

    void WriteRootFile(const std::string& name, const Bytes& bytes) const
    {
        std::ofstream out(Root() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Bytes ReadRootFile(const std::string& name) const
    {
        std::ifstream in(Root() / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Writes a whole record file (plain, slot sv1's name) through the writer and returns its bytes.
    template <class Fn>
    Bytes SaveRecord(const std::string& name, Fn&& write)
    {
        SaveManager::SetIsServerSave(false);
        if (!SaveManager::CreateOpen(name, false)) {
            ADD_FAILURE() << "CreateOpen " << name;
            return {};
        }
        write();
        EXPECT_TRUE(SaveManager::CloseSave()) << name;
        return ReadRootFile("sv1_" + name + "_org");
    }

    // The game without its game-system object (and so without its file store).
    void DropGameSystem()
    {
        if (holder) {
            engine::DestroyImmediate(holder);
            holder = nullptr;
        }
    }

    std::filesystem::path temp;
    std::optional<engine::Runtime> runtime;
    engine::GameObject* holder = nullptr;
};

} // namespace kingdom
