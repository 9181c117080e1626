// BeastData: the record of the sacred beast that roams the kingdom, the kind of being of tribe SacredBeast.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "people/being/AnimalData.h"

namespace kingdom {

class GameDate;

// Keeps no relations (its friend limit is the base's 0) and refuses love like every animal.
class BeastData : public AnimalData {
public:
    // A new being of this kind (through AnimalData::Create) living at home.
    BeastData(NewId id, const GameDate* today, AreaName home = AreaName::unknown);
    explicit BeastData(Loading);
    ~BeastData() override;

    // Reads the record after its tribe byte: the base record, then the home.
    static std::shared_ptr<BeastData> LoadBeast5792();
    // The base record, then the home (2 bytes) when the base was written.
    bool Save5792() override;

    uint32_t BeastId() const { return AnimalId(); }
    bool IsLiving() const override { return true; }
    ProfileData::SexCode Isei() const { return ProfileData::SexCode::Unknown; }
    std::optional<std::string> BaseName() const override { return "SacredBeast"; }
    std::optional<std::string> ModelName() const override { return "sacred_beast"; }
    ScaleSize GetScaleSize() const override { return ScaleSize::M; }
    float ArrivedGoalDistance() override { return 0.6f; }
    AreaName HomeArea() const override { return static_cast<AreaName>(homeArea); }
    // The name is not saved: the first read after a load takes the initial name again.
    std::optional<std::string> Name() const override;
    std::optional<std::string> FullName() const override { return Name(); }
    void Clean() override;

    // Back at the start area and shown again: entered in the being map when missing, moved to
    // the start area (also its previous area), on the current area's roster when active there,
    // the hide mark cleared.
    void ResetStartArea();

private:
    uint16_t homeArea = 0;
    mutable std::optional<std::string> name;
};

} // namespace kingdom
