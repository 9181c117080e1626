// ImuData: the record of an imu, a pet that wears accessories, the kind of being of tribe Imu.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/ItemData.h"
#include "people/being/AnimalData.h"

namespace kingdom {

class AccessoryData;
class CostumeData;
class GameDate;

// A stray imu lives at its own imu home; while the living player is its owner (its only relation,
// of rank Friends) it lives and sleeps where the player does. What the player gave it is what it
// wears.
class ImuData : public AnimalData {
public:
    static constexpr int32_t DefaultBodyColor = 1;

    // A new being of this kind (through AnimalData::Create) with home as its stray home and the
    // next initial name.
    ImuData(NewId id, const GameDate* today, AreaName home = AreaName::unknown);
    explicit ImuData(Loading);
    ~ImuData() override;

    // Reads the record after its tribe byte: the base record, then colour, stray home, name,
    // foods, costume and accessories.
    static std::shared_ptr<ImuData> LoadImu5792();
    // The base record, then the own fields when the base was written.
    bool Save5792() override;

    // The number of the next initial name back to 0 (start of the program, tests).
    static void ResetInitCount() { initCount = 0; }

    uint32_t ImuId() const { return AnimalId(); }
    bool IsLiving() const override { return true; }
    ProfileData::SexCode Isei() const { return ProfileData::SexCode::Unknown; }
    int32_t limitFriendCount() const override { return 4; }
    std::optional<std::string> Name() const override { return name; }
    std::optional<std::string> FullName() const override { return name; }
    // The owner's home and bed while owned; otherwise the stray home.
    AreaName HomeArea() const override;
    AreaName BedArea() const override;
    std::optional<std::string> BaseName() const override { return "Imu"; }
    // The model and texture of the costume shown.
    std::optional<std::string> ModelName() const override;
    std::optional<std::string> TextureName() const override;
    ScaleSize GetScaleSize() const override { return ScaleSize::S; }
    // A colour not yet chosen becomes the default one on first read (which marks the records
    // changed).
    int32_t BodyColor() const override;
    void Clean() override;

    // What the imu wears; the setters change nothing.
    bool IsGaveCostume() const override { return IsEquipCostume(); }
    void SetIsGaveCostume(bool /*value*/) override {}
    bool IsGaveGlass() const override { return IsEquipGlass(); }
    void SetIsGaveGlass(bool /*value*/) override {}
    bool IsGaveShoulder() const override { return IsEquipShoulder(); }
    void SetIsGaveShoulder(bool /*value*/) override {}
    bool IsGaveHead() const override { return IsEquipHead(); }
    void SetIsGaveHead(bool /*value*/) override {}
    bool IsGaveHip() const override { return IsEquipHip(); }
    void SetIsGaveHip(bool /*value*/) override {}

    // The costume record, made empty (no item) on first use.
    const std::shared_ptr<CostumeData>& Costume() const;
    uint32_t CurrentCostumeItemId() const override;
    uint32_t ViewCostumeId() const override;
    // The accessory record, made empty on first use.
    std::shared_ptr<AccessoryData> Accessory() const override;
    bool IsShowAccessory(AccessoryType type) const override;

    // False for the current colour; otherwise stored, and the records marked changed.
    bool ChangeBodyColor(int32_t color);
    AreaName NoraHomeArea() const { return static_cast<AreaName>(homeArea); }
    void SetNoraHomeArea(AreaName value) { homeArea = static_cast<uint16_t>(value); }
    // False for an empty name; otherwise stored, and the records marked changed.
    bool Rename(const std::string& newName);
    int32_t CountFood() const { return countFood; }
    // More than two foods since the last droppings.
    bool IsFeces() const { return countFood > 2; }
    void OnFeces() { countFood = 0; }

    // The food counts toward the droppings; its action ends. False without an item row.
    bool EatItem(uint32_t itemId) override;
    // What feeding the food gives back: for an imu food, an item of the lottery its effect value
    // names; none otherwise.
    static ItemData EatImuFood(uint32_t foodId);
    // Night: sleep in its bed (or walk there); afternoon and evening: perhaps walk to its owner
    // once a day. False leaves the ordinary choice.
    bool npcSystemThink() override;
    bool IsCanDungeon() const override { return IsLiving(); }
    // On: in a dungeon, to be saved with the battle. Off: out, and a dungeon action ends.
    void SetDungeonFlag(bool on) override;
    // An item with wearer flags is for the imu only when it carries the imu's.
    bool TestItemFlag(uint32_t itemId) const override;
    // Item 0, or an item whose costume row is an imu costume.
    static bool TestEquipCostume(uint32_t itemId);
    // A new costume record of the item; false for the item worn or one an imu cannot wear.
    bool SetCostume(uint32_t itemId) override;
    // Dressed from the giver's bag: the item leaves it and the former costume goes back into it.
    bool SetCostume(HumanData* giver, uint32_t itemId) override;
    // Fitted from the giver's bag: the item leaves it and the former accessory goes back into
    // it. The model flag is not used.
    bool SetAccessory(HumanData* giver, AccessoryType type, uint32_t itemId, bool updateModel) override;
    // The slot takes the item; true when it now holds it.
    bool SetAccessory(AccessoryType type, uint32_t itemId);
    // An accessory item into the slot its accessory row names.
    bool SetAccessory(uint32_t itemId);
    void RemoveAccessory(AccessoryType type) override;
    void RemoveAccessoryAll();
    std::optional<std::string> AccessoryModelName(AccessoryType type) const;
    void ChangeFace(int32_t face) override;

    // The first relation's citizen that owns the imu; null when none.
    std::shared_ptr<HumanData> GetOwner() const;
    // The citizen is the living player and the imu's relation to it has rank Friends.
    bool IsOwner(const HumanData* man) const;
    // The relations are dropped; the living player becomes the only one, as a friend, and the
    // first-pet achievement is completed. Anyone else leaves a stray imu.
    void SetOwner(const std::shared_ptr<HumanData>& man);

private:
    static inline int32_t initCount = 0;

    uint8_t bodyColor = 0;
    uint16_t homeArea = 0;
    std::optional<std::string> name;
    int32_t countFood = 0;
    mutable std::shared_ptr<CostumeData> costumeData;
    mutable std::shared_ptr<AccessoryData> accessoryData;
};

} // namespace kingdom
