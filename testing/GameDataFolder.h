// GameDataFolder: a temporary data folder with the development settings and the game-system object with its file store, for the programs that run the game outside a test (benchmarks, fuzz targets).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "server/http/HttpSystem.h"
#include "testing/FreshFolder.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

// Made at the start of the program and removed, folder and all, at its end.
class GameDataFolder {
public:
    // With requestQueue the game-system object also has its request queue (which holds the
    // account's number), as the game's own has; nothing is sent, for no frame runs.
    explicit GameDataFolder(const std::string& prefix, bool requestQueue = false)
        : folder(FreshTempFolder(prefix))
    {
        engine::Application::SetPersistentDataPath(folder.string());
        engine::PlayerPrefs::Reset();
        AppSettings::Load(AppSettings::DefaultPath());
        runtime.emplace();
        holder = engine::GameObject::Create("GameSystem");
        files = holder->AddComponent<FileSystem>();
        if (requestQueue) {
            holder->AddComponent<HttpSystem>();
        }
        holder->AddComponent<GameSystem>();
    }
    ~GameDataFolder()
    {
        SaveManager::Reset();
        engine::DestroyImmediate(holder);
        runtime.reset();
        WorldData::Reset();
        engine::PlayerPrefs::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    GameDataFolder(const GameDataFolder&) = delete;
    GameDataFolder& operator=(const GameDataFolder&) = delete;

    // The file store's save root.
    std::filesystem::path Root() const { return folder / "Contents"; }

    // Every file of the save root goes.
    void ClearRoot() const
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Root(), ec)) {
            std::filesystem::remove_all(entry.path(), ec);
        }
    }

private:
    std::filesystem::path folder;
    std::optional<engine::Runtime> runtime;
    engine::GameObject* holder = nullptr;
    FileSystem* files = nullptr;
};

} // namespace kingdom::testing
