// AbstractRoot: the openers of the hair change, the picnic list and its confirmation, the face change, the personality change and the wedding's family name choice.
#include "ui/framework/root/AbstractRoot.h"

#include "ui/screens/characters/looks/FaceChangePanel.h"
#include "ui/screens/characters/family/MarriageFamilyNameSelectPanel.h"
#include "ui/screens/characters/looks/PersonalityChangePanel.h"
#include "ui/screens/life_town/barber/HairChangePanel.h"
#include "ui/screens/life_town/picnic/PicnicConfirmPanel.h"
#include "ui/screens/life_town/picnic/PicnicListPanel.h"

namespace kingdom {

// Both people go through as plain pointers, so opening the panel here does not extend their
// lifetime. They share one type: swapping user and target would still compile, so keep the order.
engine::GameObject* AbstractRoot::AddHairChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<HairChangePanel>("HairChangePanel", user, target, slotNo, std::move(closeDelegate));
}

// Takes an ItemUseDelegate where the neighbouring openers take a close delegate. It is moved into
// the panel call and not invoked here.
engine::GameObject* AbstractRoot::AddPicnicListPanel(const ItemData& item, ItemUseDelegate usedDelegate)
{
    return AddPlainPanel<PicnicListPanel>("PicnicListPanel", item, std::move(usedDelegate));
}

// Besides the item, the confirmation receives a plain pointer to a list panel. It is forwarded
// without a null check and without taking ownership.
engine::GameObject* AbstractRoot::AddPicnicConfirmPanel(const ItemData& item, PicnicListPanel* picnicList,
                                                        AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PicnicConfirmPanel>("PicnicConfirmPanel", item, picnicList, std::move(closeDelegate));
}

// Uses the same argument order as AddHairChangePanel: user, target, slot, then the callback.
engine::GameObject* AbstractRoot::AddFaceChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<FaceChangePanel>("FaceChangePanel", user, target, slotNo, std::move(closeDelegate));
}

// Takes one person instead of a user and a target, and the item comes first as a pointer to master
// data.
engine::GameObject* AbstractRoot::AddPersonalityChangePanel(const MasterItem* item, HumanData* hd, int32_t slotNo,
                                                            AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PersonalityChangePanel>("PersonalityChangePanel", item, hd, slotNo, std::move(closeDelegate));
}

// The callback receives an optional string, so it must handle a result without a name. Male and
// female are both HumanData pointers, and the compiler would not notice an exchange.
engine::GameObject* AbstractRoot::AddMarriageFamilyNameSelectPanel(
    HumanData* male, HumanData* female, std::function<void(const std::optional<std::string>&)> finishDelegate)
{
    return AddPlainPanel<MarriageFamilyNameSelectPanel>("MarriageFamilyNameSelectPanel", male, female,
                                                        std::move(finishDelegate));
}

} // namespace kingdom
