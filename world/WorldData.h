// WorldData: the static registry of the world: the pause reasons, the frame upkeep and the world's top records.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"
#include "world/AreaName.h"

namespace kingdom {

class CompanyData;
class HumanData;
class SaveInfo;
class TutorialData;

class WorldData {
public:
    // Why the world stands still: one bit per reason, any number of them at once.
#define KINGDOM_WORLD_PAUSE_MODE(X)                                                                  \
    X(None, 0) X(DailyAngel, 1) X(Item, 2) X(Mission, 4) X(Map, 8) X(Config, 16) X(Menu, 32) X(Boost, 64) \
    X(Fishing, 128) X(Etc, 256) X(Mail, 512) X(ItemFusion, 1024) X(Talk, 2048) X(Profile, 4096)        \
    X(Shop, 8192) X(Battle, 16384) X(Event, 32768) X(LoginBonus, 65536) X(Alert, 131072)               \
    X(Calendar, 262144) X(Swap, 524288) X(Equip, 1048576) X(Web, 2097152) X(Ending, 4194304)           \
    X(Ranking, 8388608) X(WarpEvent, 16777216) X(Effect, 33554432) X(Guide, 67108864)                  \
    X(WaitBattle, 134217728) X(Background, 268435456) X(SkipSave, 536870912) X(Effect2, 1073741824)
    KINGDOM_ENUM_IN_CLASS(PauseMode, int32_t, KINGDOM_WORLD_PAUSE_MODE)
#undef KINGDOM_WORLD_PAUSE_MODE

    friend constexpr PauseMode operator|(PauseMode a, PauseMode b)
    {
        return static_cast<PauseMode>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
    }
    friend constexpr PauseMode operator&(PauseMode a, PauseMode b)
    {
        return static_cast<PauseMode>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
    }
    friend constexpr PauseMode operator~(PauseMode a) { return static_cast<PauseMode>(~static_cast<int32_t>(a)); }

    // ---- Pause reasons ----

    // Any reason set.
    static bool IsPauseWorld() { return pauseMode != PauseMode::None; }
    static bool IsDailyAngel() { return CheckPauseMode(PauseMode::DailyAngel); }
    static bool IsItemView() { return CheckPauseMode(PauseMode::Item); }
    static bool IsMission() { return CheckPauseMode(PauseMode::Mission); }
    static bool IsMenu() { return CheckPauseMode(PauseMode::Menu); }
    static bool IsMail() { return CheckPauseMode(PauseMode::Mail); }
    static bool IsTalk() { return CheckPauseMode(PauseMode::Talk); }
    static bool IsProfile() { return CheckPauseMode(PauseMode::Profile); }
    static bool IsPauseShop() { return CheckPauseMode(PauseMode::Shop); }
    static bool IsEventPause() { return CheckPauseMode(PauseMode::Event); }
    static bool IsLoginBonus() { return CheckPauseMode(PauseMode::LoginBonus); }
    static bool IsAlert() { return CheckPauseMode(PauseMode::Alert); }
    static bool IsWarpEvent() { return CheckPauseMode(PauseMode::WarpEvent); }
    static bool IsGuideView() { return CheckPauseMode(PauseMode::Guide); }
    static bool IsBattlePause() { return CheckPauseMode(PauseMode::WaitBattle); }
    static bool IsBackground() { return CheckPauseMode(PauseMode::Background); }
    static bool IsBattle5765() { return CheckPauseMode(PauseMode::Battle | PauseMode::WaitBattle); }

    // The current set of reasons.
    static PauseMode CurrentPauseMode() { return pauseMode; }
    // True when any bit of mode is set.
    static bool CheckPauseMode(PauseMode mode) { return (pauseMode & mode) != PauseMode::None; }

    // Adds the reason(s). The first reason ends the game-system object's jump guard and sets its
    // pause flag.
    static void PauseAllAnimals(PauseMode mode);
    // Removes the reason(s) (Event takes SkipSave with it, None removes everything); when none is
    // left, clears the pause flag.
    static void ResumeAllAnimals(PauseMode mode);
    // While any reason is set: clears the pause flag and lets the creatures go on, keeping the bits.
    static void ResumeAllAnimals();
    // Sets the pause flag and the WarpEvent reason without the first-pause steps.
    static void PauseEventWarp();
    // Removes WarpEvent; the pause flag stays as it is.
    static void ClearEventWarp();

    // ---- Frame upkeep ----

    // Once a frame with the frame's time (called by the game-system object's frame step).
    static void TickFrame(float deltaTime);
    // Frames counted in the last full second.
    static int32_t FrameCount() { return viewFrameCount; }

    // A time skip runs (set and cleared by the field scene's skip command).
    static bool IsSkipping() { return isSkipping; }
    static void SetIsSkipping(bool value) { isSkipping = value; }

    // The name is not empty and holds "area_" or "dungeon_".
    static bool IsSceneAreaOrDungeon(std::string_view sceneName);

    // ---- The world's records ----

    // The kingdom's progress record; null while no world is loaded.
    static const std::shared_ptr<SaveInfo>& SaveData() { return saveData; }
    static void SetSaveData(std::shared_ptr<SaveInfo> value) { saveData = std::move(value); }
    // The institutions; null while no world is loaded.
    static const std::shared_ptr<CompanyData>& Companys() { return companys; }
    // The tutorial record; null while no world is loaded.
    static const std::shared_ptr<TutorialData>& TutorialInfo() { return tutorialInfo; }
    // The player's citizen record; null while there is no player (the citizen registry that holds
    // it is not part of the world yet, so for now there never is one).
    static HumanData* PlayerData() { return playerData.get(); }
    // The citizen of an id; null for 0 or an id that no citizen has.
    static std::shared_ptr<HumanData> FindHuman(uint32_t id);

    // The player's current area; while unknown, read from the preference "Current Area Name".
    static AreaName LoadCurrentAreaName();
    static constexpr std::string_view keyCurrentAreaName = "Current Area Name";

    // Back to the start state of a process (new game, back to title, tests).
    static void Reset();

private:
    // Clears the pause flag; the quick save of the player that may follow comes with the citizens.
    static void resumeAllAnimals(PauseMode bits);
    static void appendPauseArea();
    static void SetGamePauseFlag(bool value);

    static inline PauseMode pauseMode = PauseMode::None;
    static inline std::optional<std::vector<AreaName>> listPauseArea;

    static inline float secFrame = 0;
    static inline int32_t countFrame = 0;
    static inline int32_t viewFrameCount = 0;
    static inline float tick1sec = 0;
    static inline bool isSkipping = false;

    static inline std::shared_ptr<SaveInfo> saveData;
    static inline std::shared_ptr<CompanyData> companys;
    static inline std::shared_ptr<TutorialData> tutorialInfo;
    static inline std::shared_ptr<HumanData> playerData;
    static inline AreaName currentAreaName = AreaName::unknown;
};

} // namespace kingdom
