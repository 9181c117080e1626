// A test fixture with its own temporary data folder, the development settings and a live file store.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/FileSystem.h"
#include "core/system/AppSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"

namespace kingdom::testing {

// Every test gets a fresh data folder (the preference store lives there too), the development
// settings (so the cipher has its key) and a FileSystem on a persistent-looking holder object.
// Restart() simulates the end of the process and a new start over the same folder.
class StorageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-storage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
        dataFolder = temp / "data";
        engine::Application::SetPersistentDataPath(dataFolder.string());
        engine::PlayerPrefs::Reset();
        ASSERT_TRUE(AppSettings::Load(AppSettings::DefaultPath()));
        runtime.emplace();
        StartFileSystem();
    }

    void TearDown() override
    {
        StopFileSystem();
        runtime.reset();
        engine::PlayerPrefs::Reset();
        engine::Application::Reset();
        AppSettings::Reset();
        FileSystem::IsBrokenSave();
        std::error_code ec;
        std::filesystem::remove_all(temp, ec);
    }

    void StartFileSystem()
    {
        holder = engine::GameObject::Create("GameSystem");
        files = holder->AddComponent<FileSystem>();
    }

    void StopFileSystem()
    {
        if (holder) {
            engine::DestroyImmediate(holder);
            holder = nullptr;
            files = nullptr;
        }
    }

    // The process ends (unsaved preferences are lost) and the game starts again.
    void Restart()
    {
        StopFileSystem();
        engine::PlayerPrefs::Reset();
        StartFileSystem();
    }

    std::filesystem::path Root() const { return dataFolder / "Contents"; }

    void WriteRaw(const std::string& name, std::string_view bytes) const
    {
        std::ofstream out(Root() / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::optional<std::string> ReadRaw(const std::string& name) const
    {
        std::ifstream in(Root() / name, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(Root() / name); }

    // Every file name of the save root, sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Root())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::span<const uint8_t> Bytes(std::string_view text)
    {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }

    std::filesystem::path temp;
    std::filesystem::path dataFolder;
    std::optional<engine::Runtime> runtime;
    engine::GameObject* holder = nullptr;
    FileSystem* files = nullptr;
};

} // namespace kingdom::testing
