// MasterEffect: one row of the effect table: the effect object's name, lifetime, sound and flags.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterEffect {
public:
    static constexpr std::string_view SerialTypeName = "MasterEffect";
    // Bits of the flag field.
    static constexpr uint32_t FlagChild = 1;
    static constexpr uint32_t FlagFadeOut = 2;

    MasterEffect() = default;
    // Every key is optional; nullopt when the id does not read or a value is no JSON string. The
    // durations read 0 when their text is no number.
    static std::optional<MasterEffect> FromJson(const engine::JsonValue& row);
    static MasterEffect FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    const std::optional<std::string>& Name() const { return name; }
    // Seconds the effect lives; 0 or less: until its owner removes it.
    float Duration() const { return duration; }
    // The sound played with the effect; absent or empty for none.
    const std::optional<std::string>& SE() const { return se; }
    float SeDelay() const { return seDelay; }
    uint32_t Flag() const { return flag; }
    const std::optional<std::string>& Date() const { return date; }
    // Attached to the object it plays for, at zero local position and rotation.
    bool IsChild() const { return (flag & FlagChild) != 0; }
    bool IsFadeOut() const { return (flag & FlagFadeOut) != 0; }

private:
    static const MasterRowReader<MasterEffect>& reader();

    uint32_t id = 0;
    std::optional<std::string> name;
    float duration = 0;
    std::optional<std::string> se;
    float seDelay = 0;
    uint32_t flag = 0;
    std::optional<std::string> date;
};

} // namespace kingdom
