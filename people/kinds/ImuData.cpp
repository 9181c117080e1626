// ImuData: construction, the owner, what it wears, its colour and name, and the saved record.
#include "people/kinds/ImuData.h"

#include "core/storage/SaveManager.h"
#include "field/Animal.h"
#include "field/models/AnimalModel.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

ImuData::ImuData(NewId id, const GameDate* today, AreaName home)
    : AnimalData(id, today), homeArea(static_cast<uint16_t>(home))
{
    SetTribe(TribeCode::Imu);
    // The counter is shared by all imus, so the name depends on how many were made before. The
    // loading constructor leaves it alone, as a loaded imu brings its own name.
    name = nextInitialName(initCount);
}

ImuData::ImuData(Loading loading) : AnimalData(loading, TribeCode::Imu) {}

ImuData::~ImuData() = default;

AreaName ImuData::HomeArea() const
{
    const std::shared_ptr<HumanData> owner = GetOwner();
    // The owner is looked up on each call and not cached, so a change of owner moves the home at
    // once.
    return owner ? owner->HomeArea() : NoraHomeArea();
}

AreaName ImuData::BedArea() const
{
    const std::shared_ptr<HumanData> owner = GetOwner();
    return owner ? owner->BedArea() : HomeArea();
}

std::optional<std::string> ImuData::ModelName() const { return Costume()->ModelName(this); }

std::optional<std::string> ImuData::TextureName() const { return Costume()->TextureName(this); }

int32_t ImuData::BodyColor() const
{
    if (bodyColor == BodyColorNone) {
        // The colour is chosen once, on first sight.
        const_cast<ImuData*>(this)->ChangeBodyColor(DefaultBodyColor);
    }
    return bodyColor;
}

bool ImuData::ChangeBodyColor(int32_t color)
{
    // Cut to eight bits before the comparison, so 257 becomes 1 and counts as no change on an imu
    // of colour 1.
    const auto value = static_cast<uint8_t>(color);
    if (value == bodyColor) {
        return false;
    }
    bodyColor = value;
    MarkChanged();
    // An actor in view is repainted at once; without one, storing the colour is all that happens.
    if (Animal* actor = IsView() ? ViewObject() : nullptr) {
        if (AnimalModel* model = actor->GetAnimalModel()) {
            model->SetBodyColor(value);
        }
    }
    return true;
}

void ImuData::Clean()
{
    AnimalData::Clean();
    // Name() returns nothing after this; unlike in the constructor, no new initial name is drawn.
    name.reset();
}

const std::shared_ptr<CostumeData>& ImuData::Costume() const
{
    // The field is mutable so that const readers can create the record, and callers may use the
    // result without a null check. A record nobody asked for stays null and is saved as such.
    if (!costumeData) {
        costumeData = std::make_shared<CostumeData>();
    }
    return costumeData;
}

uint32_t ImuData::CurrentCostumeItemId() const { return Costume()->Current(); }

uint32_t ImuData::ViewCostumeId() const { return Costume()->GetCostumeID(this, false); }

std::shared_ptr<AccessoryData> ImuData::Accessory() const
{
    if (!accessoryData) {
        accessoryData = std::make_shared<AccessoryData>();
    }
    return accessoryData;
}

bool ImuData::IsShowAccessory(AccessoryType type) const { return Costume()->IsShowAccessory(this, type); }

bool ImuData::Rename(const std::string& newName)
{
    if (newName.empty()) {
        return false;
    }
    name = newName;
    // The name is saved: without the mark a rename alone would not reach the creature files.
    MarkChanged();
    return true;
}

bool ImuData::IsOwner(const HumanData* man) const
{
    // Ruled out before the relations are searched: a player who has died no longer owns the imu,
    // even though the relation may still be there.
    if (!man || !man->IsPlayer() || !man->IsLiving()) {
        return false;
    }
    const FriendInfo info = FindFriend(man->AnimalId());
    // The rank must be exactly Friends; a relation of another rank makes no owner.
    return info.IsExist() && info.Rank() == FriendRank::Friends;
}

std::shared_ptr<HumanData> ImuData::GetOwner() const
{
    const std::optional<std::vector<FriendInfo>>& friends = ListFriends();
    if (!friends) {
        return nullptr;
    }
    for (const FriendInfo& info : *friends) {
        if (!info.IsExist()) {
            continue;
        }
        // A relation may lead to no being, or to one that is not a citizen; both are passed over.
        const std::shared_ptr<AnimalData> being = info.Data();
        HumanData* man = being ? being->GetHuman() : nullptr;
        if (man && IsOwner(man)) {
            // Shares ownership with being while pointing at its citizen part, so the record stays
            // alive for the caller without a second reference count.
            return std::shared_ptr<HumanData>(being, man);
        }
    }
    return nullptr;
}

void ImuData::SetOwner(const std::shared_ptr<HumanData>& man)
{
    // Comes before the test of the new owner, so a null argument sets the imu free. It also keeps
    // a former owner from being found first by GetOwner.
    removeAllFriends();
    if (!man || !man->IsPlayer() || !man->IsLiving()) {
        return;
    }
    FriendInfo info(std::static_pointer_cast<AnimalData>(man));
    // A new acquaintance has impression 0, which the step up to Friends keeps.
    info.setRank(FriendRank::Friends);
    addFriend(info);
    MarkChanged();
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->SetComplete(AchievementData::Kind::FirstPet);
    }
}

bool ImuData::Save5792()
{
    if (!AnimalData::Save5792()) {
        return false;
    }
    // LoadImu5792 reads these fields in the same order and widths: a byte, an unsigned short, the
    // name, an int, then costume and accessories. Changing one side alone shifts everything read
    // after it.
    SaveManager::Write(bodyColor);
    SaveManager::Write(homeArea);
    writeName(name);
    SaveManager::Write(countFood);
    SaveManager::Write(costumeData);
    SaveManager::Write(accessoryData);
    return !SaveManager::IsError();
}

std::shared_ptr<ImuData> ImuData::LoadImu5792()
{
    auto mob = std::make_shared<ImuData>(Loading{});
    if (mob->readBase5792()) {
        mob->bodyColor = SaveManager::ReadByte();
        mob->homeArea = SaveManager::ReadUShort();
        mob->name = readName();
        mob->countFood = SaveManager::ReadInt();
        mob->costumeData = SaveManager::ReadCostumeData();
        mob->accessoryData = SaveManager::ReadAccessoryData();
    }
    // After a failed base read the imu is still returned, with its own fields at their defaults.
    return mob;
}

} // namespace kingdom
