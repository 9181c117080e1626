// The player's device settings ("sys_config"): volumes, animation modes, name plates, vibration and flags.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/util/DateTime.h"
#include "core/util/EnumTable.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

class FileSystem;

// Kept as the enciphered object file "sys_config" in the save root (no slot prefix). The game-system
// object holds the current one (GameSystem::LocalSaveData is this class).
class LocalSaveData {
public:
#define KINGDOM_LOCAL_SAVE_ANIMATION_MODE(X) X(Normal, 0) X(High, 1) X(Skip, 2)
    KINGDOM_ENUM_IN_CLASS(AnimationMode, int32_t, KINGDOM_LOCAL_SAVE_ANIMATION_MODE)
#undef KINGDOM_LOCAL_SAVE_ANIMATION_MODE
#define KINGDOM_LOCAL_SAVE_VIBRATION_MODE(X) X(AllMember, 0) X(PcOnly, 1) X(Disable, 2)
    KINGDOM_ENUM_IN_CLASS(AutoExploreVibrationMode, int32_t, KINGDOM_LOCAL_SAVE_VIBRATION_MODE)
#undef KINGDOM_LOCAL_SAVE_VIBRATION_MODE
#define KINGDOM_LOCAL_SAVE_NAME_TYPE(X) X(FirstName, 0) X(FamilyName, 1) X(OldFullName, 2) X(JapFullName, 3)
    KINGDOM_ENUM_IN_CLASS(NameType, int32_t, KINGDOM_LOCAL_SAVE_NAME_TYPE)
#undef KINGDOM_LOCAL_SAVE_NAME_TYPE

    static constexpr std::string_view Filename = "sys_config";
    // The type name the object carries in its file.
    static constexpr std::string_view SerialTypeName = "LocalSaveData";

    int32_t Tutorlal() const { return tutorial; }
    void SetTutorlal(int32_t value) { tutorial = value; }
    // Volumes 0..1; the setters clamp and do not write the file.
    float VolumeBGM() const { return bgmVolume; }
    void SetVolumeBGM(float value) { bgmVolume = std::clamp(value, 0.0f, 1.0f); }
    float VolumeSE() const { return seVolume; }
    void SetVolumeSE(float value) { seVolume = std::clamp(value, 0.0f, 1.0f); }
    bool DailyServerSaveFlag() const { return saveFlag; }
    void SetDailyServerSaveFlag(bool value) { saveFlag = value; }
    bool WarpFlag() const { return warpFlag; }
    void SetWarpFlag(bool value) { warpFlag = value; }
    AnimationMode ExploreAnimationMode() const { return exploreAnimationMode; }
    void SetExploreAnimationMode(AnimationMode value) { exploreAnimationMode = value; }
    AnimationMode BattleAnimationMode() const { return battleAnimationMode; }
    void SetBattleAnimationMode(AnimationMode value) { battleAnimationMode = value; }
    AutoExploreVibrationMode AutoExploreVibration() const { return autoExploreVibration; }
    void SetAutoExploreVibration(AutoExploreVibrationMode value) { autoExploreVibration = value; }
    const DateTime& StartDate() const { return startDate; }
    void SetStartDate(const DateTime& value) { startDate = value; }
    NameType NamePlate() const { return nameType; }
    void SetNamePlate(NameType value) { nameType = value; }
    // A NamePlateCell::ShowCategory value (All 0 .. HideAll 6).
    int32_t NamePlateCategory() const { return namePlateCategory; }
    void SetNamePlateCategory(int32_t value) { namePlateCategory = value; }
    // These two write the game-system object's settings at once when the value changes.
    bool IsNeedCacheClear() const { return needCacheClear; }
    void SetIsNeedCacheClear(bool value);
    bool IsVibration() const { return isVibration; }
    void SetIsVibration(bool value);

    // The file "sys_config" read quietly; null when it is missing, damaged or unreadable.
    static std::shared_ptr<LocalSaveData> ReadFile(FileSystem& files);
    // Writes the object as "sys_config"; false when the write failed.
    static bool WriteFile(FileSystem& files, const LocalSaveData& data);

    engine::SerialValue ToSerial() const;
    // Null when the value is not a complete settings object.
    static std::optional<LocalSaveData> FromSerial(const engine::SerialValue& value);

    bool operator==(const LocalSaveData&) const = default;

private:
    int32_t tutorial = -1;
    float bgmVolume = 1.0f;
    float seVolume = 1.0f;
    bool saveFlag = true;
    bool warpFlag = false;
    AnimationMode exploreAnimationMode = AnimationMode::Normal;
    AnimationMode battleAnimationMode = AnimationMode::Normal;
    AutoExploreVibrationMode autoExploreVibration = AutoExploreVibrationMode::AllMember;
    DateTime startDate = DateTime::MinValue();
    NameType nameType = NameType::FirstName;
    int32_t namePlateCategory = 0;
    bool needCacheClear = false;
    bool isVibration = false;
};

} // namespace kingdom

template <>
struct engine::SerialTraits<kingdom::LocalSaveData> {
    static SerialValue To(const kingdom::LocalSaveData& v) { return v.ToSerial(); }
    static std::optional<kingdom::LocalSaveData> From(const SerialValue& v) { return kingdom::LocalSaveData::FromSerial(v); }
};
