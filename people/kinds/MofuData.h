// MofuData: the record of a mofu, a woolly animal that is shorn, the kind of being of tribe Mofu.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "economy/ItemData.h"
#include "people/being/AnimalData.h"

namespace kingdom {

class GameDate;

// Keeps up to four relations and refuses love; named from the kind's initial names in turn. Some
// mofus hide a monster, drawn anew whenever the mofu is set up.
class MofuData : public AnimalData {
public:
#define KINGDOM_MOFU_FLAGS(X) X(Naked, 1) X(Monster, 2)
    KINGDOM_ENUM_IN_CLASS(flagMofu, uint8_t, KINGDOM_MOFU_FLAGS)
#undef KINGDOM_MOFU_FLAGS

    static constexpr uint32_t mofuWeaponId = 2000;
    static constexpr uint32_t mofuSkillId = 2000;
    static constexpr uint32_t MofuRewardLotteryId = 800;
    // The enemy lottery that decides whether a mofu hides a monster.
    static constexpr uint32_t monsterLotteryId = 6000;

    // A new being of this kind (through AnimalData::Create) living at home, with the next
    // initial name, a new draw of the hidden monster, and the mofu's weapon and skill.
    MofuData(NewId id, const GameDate* today, AreaName home = AreaName::unknown);
    explicit MofuData(Loading);
    ~MofuData() override;

    // Reads the record after its tribe byte: the base record, then home, name and flags.
    static std::shared_ptr<MofuData> LoadMofu5792();
    // The base record, then home (2 bytes), name (a text) and flags (1 byte) when the base was
    // written.
    bool Save5792() override;

    // The number of the next initial name back to 0 (start of the program, tests).
    static void ResetInitCount() { initCount = 0; }

    uint32_t MofuId() const { return AnimalId(); }
    bool IsLiving() const override { return true; }
    ProfileData::SexCode Isei() const { return ProfileData::SexCode::Unknown; }
    int32_t limitFriendCount() const override { return 4; }
    std::optional<std::string> BaseName() const override { return "Mofu"; }
    std::optional<std::string> ModelName() const override { return "mofu"; }
    ScaleSize GetScaleSize() const override { return ScaleSize::S; }
    int32_t ActionWaitMin() const override { return 3; }
    int32_t ActionWaitMax() const override { return 6; }
    AreaName HomeArea() const override { return static_cast<AreaName>(homeArea); }
    std::optional<std::string> Name() const override { return name; }
    std::optional<std::string> FullName() const override { return name; }
    void Clean() override;

    uint8_t flags() const { return flgM; }
    bool IsNaked() const { return (flgM & static_cast<uint8_t>(flagMofu::Naked)) != 0; }
    // A mofu area for the mofu: the proposed area when the mofu stands in a mofu area and one is
    // proposed, else one of the mofu areas other than its own drawn uniformly; its current area
    // when there is no other.
    AreaName RecoverMofuArea(AreaName proposed) const;
    // The action's target becomes a mofu area when it is not one.
    void RecoverMofuTargetArea();
    // The target kept in a mofu area; a mofu standing outside them moves to that target at once.
    void RecoverMofuNowArea();
    // A new draw of the hidden monster; an actor whose mofu is bound elsewhere is let go.
    void InitialyzeMofuObject();
    // Shorn: marked naked and sent on toward another mofu area.
    void SetNaked();
    // After shearing: the shearer's fur (none without a shearer), a new hidden monster, and the
    // mofu gone on to another mofu area at once.
    std::optional<std::pair<ItemData, bool>> Reset(HumanData* shearer);
    // The fighting values of the enemy row (abilities, weapon, skills); nothing without the row.
    void ChangeParam(uint32_t enemyId);
    bool IsInMonster() const { return (flgM & static_cast<uint8_t>(flagMofu::Monster)) != 0; }
    // A new draw of the enemy lottery: Monster when the drawn row names an enemy group, else
    // nothing; Naked is cleared either way.
    void initFlag();

private:
    friend class MofuDataTestAccess; // tests hide a monster in the fur
    static inline int32_t initCount = 0;

    // The area the current action heads for; the current area without one.
    AreaName actionTargetArea() const;

    uint16_t homeArea = 0;
    std::optional<std::string> name;
    uint8_t flgM = 0;
};

} // namespace kingdom
