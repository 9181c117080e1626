// DragonData: the record of the kingdom's dragon, the kind of being of tribe Dragon.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "people/being/AnimalData.h"

namespace kingdom {

class GameDate;

// A male that keeps up to four relations and refuses love; it lives at the arena.
class DragonData : public AnimalData {
public:
    // The object file that holds the dragon's own state while it serves as an arena opponent.
    static constexpr std::string_view dragonsFilename = "ps_dragon";

    // A new being of this kind (through AnimalData::Create).
    DragonData(NewId id, const GameDate* today);
    explicit DragonData(Loading);
    ~DragonData() override;

    // Reads the record after its tribe byte: the base record, then the name.
    static std::shared_ptr<DragonData> LoadDragon5792();
    // The base record, then the name (a text) when the base was written.
    bool Save5792() override;

    uint32_t DragonId() const { return AnimalId(); }
    bool IsLiving() const override { return true; }
    ProfileData::SexCode Sex() const override { return ProfileData::SexCode::Male; }
    bool IsFemale() const override { return false; }
    bool IsMale() const override { return true; }
    ProfileData::SexCode Isei() const { return ProfileData::SexCode::Unknown; }
    int32_t limitFriendCount() const override { return 4; }
    std::optional<std::string> BaseName() const override { return "dragon"; }
    std::optional<std::string> ModelName() const override { return "dragon"; }
    ScaleSize GetScaleSize() const override { return ScaleSize::M; }
    AreaName HomeArea() const override { return AreaName::area_arena2; }
    // The saved name; an empty one takes the initial name on first read.
    std::optional<std::string> Name() const override;
    std::optional<std::string> FullName() const override { return Name(); }
    void Clean() override;

    // Sets the dragon's strength for a challenger (by the citizen's average parameter); nothing
    // without a challenger.
    void InitialyzeDragon(const HumanData* challenger);
    // Abilities, weapon and skills from the enemy row 10000 (average below 165), 10100 (below 200)
    // or 10200; nothing without that row.
    void InitialyzeDragon(int32_t average);
    // The dragon never walks the field: true, and nothing else, while shown at an event or a
    // battle pause; otherwise a shown actor is erased and the dragon hidden. False then.
    bool UpdateActionNPC(bool hide) override;

    // Parks the kingdom's dragon (abilities, carried weapon, skills by slot) in dragonsFilename
    // and marks it EnemyPvP. True when parked, also when it already was (nothing written then);
    // false without a dragon or when the file cannot be written.
    static bool PushDragon();
    // Restores a parked dragon from dragonsFilename: its abilities whole, its weapon and its
    // skills in their slots, then the EnemyPvP mark clears. False, with nothing changed, without
    // a dragon, without the mark, or when the file holds no parked dragon (the mark stays, so a
    // later load tries again and PushDragon keeps the file).
    static bool PopDragon();

private:
    mutable std::optional<std::string> name;
};

} // namespace kingdom
