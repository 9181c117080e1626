// HumanData: the looks of a wrapped citizen read from its stored character slot, and the forwards to the citizen's actor.
#include "people/citizen/HumanData.h"

#include "field/actors/Human.h"
#include "people/looks/CostumeData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "talk/TalkData.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lets a citizen show the looks of a stored character slot, and keeps its posture, face and actor
// in step. Only the slot number is stored; WrapSlotPC looks the slot up on each call and gives
// null for number 0 or without save data. The Wrap getters then answer from the citizen itself.
// SetIdle stores the posture first and then adjusts the actor and the face, while the posture
// queries let being a baby override what is stored.
std::shared_ptr<SlotPC> HumanData::WrapSlotPC() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return wrapSlotNo != 0 && info ? info->GetSlotPC(wrapSlotNo) : nullptr;
}

// A slot that is empty, or missing save data, stores 0 and so ends an earlier wrap: asking for
// empty slot 1 while wrapped to slot 2 leaves 0, not 2.
void HumanData::SetWrapSlotPC(uint8_t slotNo)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    wrapSlotNo = slotNo != 0 && info && !info->IsEmptySlot(slotNo) ? slotNo : 0;
}

HumanData::Group HumanData::WrapCompany() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        // Once a slot is found, its gaps are not filled from the citizen: a slot without a job
        // title gives Unknown, not the citizen's own company.
        return slot->Job() ? slot->Job()->Group() : Group::Unknown;
    }
    return Company();
}

bool HumanData::WrapIsAdult() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->IsAdult();
    }
    return IsAdult();
}

bool HumanData::WrapIsMale() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->IsMale();
    }
    return IsMale();
}

std::shared_ptr<AccessoryData> HumanData::WrapAccessory() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->Accessory();
    }
    return accessoryData;
}

std::shared_ptr<AppearanceData> HumanData::WrapAppearance() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->Appearance();
    }
    return Appearance();
}

ProfileData::FaceBaseType HumanData::WrapFaceBaseType() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->GetFaceBaseType();
    }
    return GetFaceBaseType();
}

ProfileData::FacePartsType HumanData::WrapFacePartsType() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->GetFacePartsType();
    }
    return GetFacePartsType();
}

std::optional<std::string> HumanData::WrapBaseName() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->Prof() ? slot->Prof()->ModelBaseName() : std::nullopt;
    }
    const std::shared_ptr<ProfileData>& own = Profile();
    return own ? own->ModelBaseName() : std::nullopt;
}

// The slot's id is returned even when the slot has no costume record, so it can be 0 while
// WrapModelName gives the citizen's own model.
uint32_t HumanData::WrapCostumeId() const
{
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC()) {
        return slot->CostumeId();
    }
    return ViewCostumeId();
}

std::optional<std::string> HumanData::WrapModelName() const
{
    // Unlike the getters above, this one also falls back when the slot exists but has no costume.
    // The costume builds the name for this citizen, not for the slot's character.
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC(); slot && slot->Costume()) {
        return slot->Costume()->ModelName(this);
    }
    return ModelName();
}

std::optional<std::string> HumanData::WrapTextureName() const
{
    // The same condition as in WrapModelName, so that model and texture come from the same source.
    if (const std::shared_ptr<SlotPC> slot = WrapSlotPC(); slot && slot->Costume()) {
        return slot->Costume()->TextureName(this);
    }
    return TextureName();
}

// ---- Posture ----

void HumanData::SetIdle(IdleCode code)
{
    // A baby's posture never changes.
    if (IsBaby()) {
        return;
    }
    // Must be read before the new posture is stored, or the waking check below could not see that
    // the citizen was asleep.
    const IdleCode before = GetIdle();
    AnimalData::SetIdle(code);
    // Without an actor in view, the posture and the face still change.
    if (Animal* actor = ViewObject()) {
        actor->SetAgentEnabled(code == IdleCode::Standing);
    }
    if (code == IdleCode::Sleeping) {
        ChangeFace(13);
    } else if (code == IdleCode::Standing && before == IdleCode::Sleeping) {
        // Only the step from sleeping to standing sets this face; rising from a seat leaves the
        // face as it is.
        ChangeFace(1);
    }
}

// A baby never stands or sits: it always sleeps, whatever posture is stored.
bool HumanData::IsStanding() const { return !IsBaby() && AnimalData::IsStanding(); }
bool HumanData::IsSitting() const { return !IsBaby() && AnimalData::IsSitting(); }
bool HumanData::IsSleeping() const { return IsBaby() || AnimalData::IsSleeping(); }

void HumanData::ChangeFace(int32_t face)
{
    // 0 means no change of face.
    if (face != 0) {
        TalkData::ChangeFaceParts(this, face);
    }
}

// ---- The citizen's actor ----

bool HumanData::IsPlayPiano() const
{
    const Human* actor = HumanObject();
    return actor && actor->IsPlayPiano();
}

void HumanData::StopPiano()
{
    if (Human* actor = HumanObject()) {
        actor->StopPiano();
    }
}

} // namespace kingdom
