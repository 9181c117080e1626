// FuzzHarness: what every fuzz target shares: a temporary data folder with the game-system object and its file store, and the slot's file names.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "world/WorldData.h"

namespace kingdom::fuzz {

// Made once per process and removed at its end; every input runs against the same objects.
class Harness {
public:
    static Harness& Get()
    {
        static Harness harness;
        return harness;
    }

    // The save root, where "sv1_" files of the slot go.
    const std::filesystem::path& Root() const { return root; }

    void WriteRootFile(const std::string& name, std::span<const uint8_t> bytes) const
    {
        std::ofstream out(root / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Every file of the save root goes, so that one input never sees the last one's files.
    void ClearRoot() const
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
            std::filesystem::remove_all(entry.path(), ec);
        }
    }

    ~Harness()
    {
        SaveManager::Reset();
        engine::DestroyImmediate(holder);
        runtime.reset();
        WorldData::Reset();
        engine::PlayerPrefs::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

private:
    Harness()
    {
        folder = std::filesystem::temp_directory_path() / ("kingdom-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::PlayerPrefs::Reset();
        AppSettings::Load(AppSettings::DefaultPath());
        runtime.emplace();
        holder = engine::GameObject::Create("GameSystem");
        files = holder->AddComponent<FileSystem>();
        holder->AddComponent<GameSystem>();
        root = files->FilePath();
    }

    std::filesystem::path folder;
    std::filesystem::path root;
    std::optional<engine::Runtime> runtime;
    engine::GameObject* holder = nullptr;
    FileSystem* files = nullptr;
};

} // namespace kingdom::fuzz
