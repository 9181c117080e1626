// UI::CharacterCustomize lists: stepping, reporting, costs and the choices of each list.
#include "ui/framework/lists/CharacterCustomizeList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::UI::CharacterCustomize {

namespace {

// Runs the choice lists of the customize screen: it builds the choices, moves the selection, and
// works out what a change costs and whether the player has it. Each Initialize hands its choices
// to the shared initialize, then calls Selected(0) to draw and report the starting state. Later
// moves come through Selected from the row's buttons or from callers, and end in report. A cost
// has two possible sources, an item for the whole list and an item of the single choice.
constexpr uint32_t barberKit = 2500;
constexpr uint32_t magicalMakeup = 2501;
constexpr uint32_t hairCatalog = 2502;
// Left out of the hair colours by id, even though its row may otherwise qualify as a dye.
constexpr uint32_t excludedDye = 2599;
// Eyebrows, eyes and mouths each get ids 0 to 29.
constexpr int32_t faceChoices = 30;
// Styles 0 to 7 need no catalog item, and they are also the whole list during character creation.
constexpr int32_t basicHairStyles = 8;

int32_t listTruncated(float v) { return EngineUtility::TruncToInt(v); }

// Makes choices with ids 0 to n - 1, so here a choice's id equals its index.
template <class T>
std::vector<T> numbered(int32_t n)
{
    std::vector<T> out;
    for (int32_t i = 0; i < n; ++i) {
        out.emplace_back(i);
    }
    return out;
}

} // namespace

void CustomizeListBase::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Component::ReadFields(fields);
    // The paths are just stored here; findParts resolves them in Awake, so fields read after that
    // do not bind parts.
    engine::Fields::Read(fields, "Label", labelPath);
    engine::Fields::Read(fields, "SelectMark", selectMarkPath);
    engine::Fields::Read(fields, "CursorRoot", cursorRootPath);
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "CustomizeNode", customizeNodePath);
    engine::Fields::Read(fields, "DownButton", downButtonPath);
    engine::Fields::Read(fields, "UpButton", upButtonPath);
}

// A part with an empty path, or whose object is not found, keeps the value it already has. Parts
// can therefore be assigned directly before the list wakes.
void CustomizeListBase::findParts()
{
    const auto find = [this](const std::string& path) {
        return path.empty() ? nullptr : GetGameObject().FindChild(path);
    };
    const auto component = [&find]<class T>(const std::string& path, engine::Ref<T>& out) {
        if (engine::GameObject* o = find(path)) {
            out = o->GetComponent<T>();
        }
    };
    component(labelPath, objectInfo.Label);
    component(customizeNodePath, objectInfo.CustomizeNode);
    component(downButtonPath, objectInfo.DownButton);
    component(upButtonPath, objectInfo.UpButton);
    // These three parts are plain objects, so they are bound without a component lookup.
    for (auto [path, out] : {std::pair{&selectMarkPath, &objectInfo.SelectMark}, std::pair{&cursorRootPath, &objectInfo.CursorRoot},
                             std::pair{&backGroundPath, &objectInfo.BackGround}}) {
        if (engine::GameObject* o = find(*path)) {
            *out = o;
        }
    }
}

void CustomizeListBase::Awake()
{
    // Parts are bound first, so the buttons named in the layout are in place when SetButton gets
    // the actions.
    findParts();
    // The button actions hold this reference instead of a bare pointer and test it on each click,
    // so a click does nothing once the reference is empty.
    engine::Ref<CustomizeListBase> self(this);
    objectInfo.SetButton(
        [self] {
            if (CustomizeListBase* list = self.Get()) {
                list->Selected(-1);
            }
        },
        [self] {
            if (CustomizeListBase* list = self.Get()) {
                list->Selected(1);
            }
        });
}

void CustomizeListBase::OnDestroy() { objectInfo.SetButton(nullptr, nullptr); }

void CustomizeListBase::setUp(AbstractPanel* owner, int index, int choices, uint32_t listItemId, SystemText formatText)
{
    panel = owner;
    count = choices;
    // An item id without a master row becomes 0, so the list then adds no cost of its own.
    materItemId = Master::GetItemRecord(listItemId) ? listItemId : 0;
    use = WorldData::PlayerData();
    format = formatText;
    baseIndex = index;
    // Both indexes start equal, so a freshly set up list counts as unchanged.
    changeIndex = index;
    // The costume change screen draws its rows narrower, on a background.
    objectInfo.CustomPanel = owner && owner->TypeName() == "CostumeChangePanel";
}

void CustomizeListBase::Selected(int addIndex)
{
    AbstractPanel* owner = panel.Get();
    // The count is tested before the modulo below, which would otherwise divide by zero.
    if (count <= 0 || !Validation() || !owner) {
        return;
    }
    // A step of 0 passes even while the panel's buttons are disabled, which lets Initialize and
    // Reset report at that time.
    if (addIndex != 0 && !owner->IsEnableButtons()) {
        return;
    }
    // The remainder keeps the sign of addIndex, so count is added to keep the sum positive. With
    // 30 choices, index 1 and step -32: -32 % 30 is -2, and 30 + 1 - 2 gives 29.
    changeIndex = (count + changeIndex + addIndex % count) % count;
    report();
}

void CustomizeListBase::Reset()
{
    if (count <= 0) {
        return;
    }
    // Set directly and then reported with a step of 0, so the input gate does not hold back a
    // reset.
    changeIndex = baseIndex;
    Selected(0);
}

void CustomizeListBase::showSelection()
{
    const AbstractCharacterCustomizeData* data = dataAt(changeIndex);
    std::string text = SystemTextExt::GetText(format).value_or("");
    const std::string choice = data ? data->Text : std::string();
    // Just the first "{0}" is filled. A format text without it is shown as it is, without the
    // choice's text.
    if (const size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, choice);
    }
    objectInfo.Refresh(text, IsChange(), HaveCustomizeItem());
}

// The list's item comes first, then the choice's own. In Normal mode hair style 8 gives 2500 and
// then 2502; style 7 gives 2500 alone. With allList the starting choice lists its costs too.
std::vector<const MasterItem*> CustomizeListBase::CustomizeItemList(bool allList) const
{
    std::vector<const MasterItem*> out;
    if (!Validation() || (!IsChange() && !allList)) {
        return out;
    }
    if (const MasterItem* listItem = materItemId ? Master::GetItemRecord(materItemId) : nullptr) {
        out.push_back(listItem);
    }
    if (const AbstractCharacterCustomizeData* data = dataAt(changeIndex); data && data->MaterItem()) {
        out.push_back(data->MaterItem());
    }
    return out;
}

std::vector<const MasterItem*> CustomizeListBase::NotHaveCustomizeItemList() const
{
    std::vector<const MasterItem*> out;
    if (!use) {
        return out;
    }
    for (const MasterItem* item : CustomizeItemList(false)) {
        // Asks about the bag, and keeps the order of CustomizeItemList.
        if (!use->FindBagItem(item->Id()).IsExist()) {
            out.push_back(item);
        }
    }
    return out;
}

bool CustomizeListBase::HaveCustomizeItem() const
{
    const std::vector<const MasterItem*> items = CustomizeItemList(false);
    // No cost counts as owned, and this is decided before the player data is needed. An unchanged
    // selection therefore passes even when there is no player data.
    if (items.empty()) {
        return true;
    }
    return use && std::all_of(items.begin(), items.end(), [this](const MasterItem* i) { return use->CountItem(i->Id()) > 0; });
}

bool ChangeBeardList::Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction, Mode mode)
{
    // The beard id in use picks the starting choice. The kit is charged in Normal mode; in the
    // other modes item id 0 means no cost for the list.
    const bool ok = initialize(owner, static_cast<int32_t>(nowColorId), std::move(updateAction),
                               numbered<ChangeBeardData>(AppearanceData::CountBeard),
                               mode == Mode::Normal ? barberKit : 0, SystemText::BeardFormat);
    // Runs after initialize, because it reports from the stored choices. Without a panel it
    // reports nothing, although the result may still be true.
    Selected(0);
    return ok;
}

bool ChangeEyebrowList::Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction)
{
    const bool ok = initialize(owner, static_cast<int32_t>(nowColorId), std::move(updateAction),
                               numbered<ChangeEyebrowData>(faceChoices), magicalMakeup, SystemText::EyebrowFormat);
    Selected(0);
    return ok;
}

bool ChangeEyesList::Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction)
{
    const bool ok = initialize(owner, static_cast<int32_t>(nowColorId), std::move(updateAction),
                               numbered<ChangeEyesData>(faceChoices), magicalMakeup, SystemText::EyesFormat);
    Selected(0);
    return ok;
}

bool ChangeMouthList::Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction)
{
    const bool ok = initialize(owner, static_cast<int32_t>(nowColorId), std::move(updateAction),
                               numbered<ChangeMouthData>(faceChoices), magicalMakeup, SystemText::MouthFormat);
    Selected(0);
    return ok;
}

bool ChangeSkinColorList::Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction)
{
    const bool ok = initialize(owner, static_cast<int32_t>(nowColorId), std::move(updateAction),
                               numbered<ChangeSkinColorData>(AppearanceData::CountSkinColor), magicalMakeup,
                               SystemText::SkinColorFormat);
    Selected(0);
    return ok;
}

bool ChangeHairStyleList::Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction, Mode mode)
{
    // Character creation offers the basic styles alone; the other modes offer the full custom
    // count.
    const int32_t n = mode == Mode::CharacterCreate ? basicHairStyles : AppearanceData::CountCustomHairStyle();
    std::vector<ChangeHairStyleData> choices;
    const MasterItem* catalog = Master::GetItemRecord(hairCatalog);
    for (int32_t i = 0; i < n; ++i) {
        // Style 7 is the last one without the catalog and style 8 the first with it. This cost
        // applies in CharacterSlot mode too, where the kit is not charged.
        choices.emplace_back(i < basicHairStyles ? nullptr : catalog, i);
    }
    const bool ok = initialize(owner, static_cast<int32_t>(nowColorId), std::move(updateAction), std::move(choices),
                               mode == Mode::Normal ? barberKit : 0, SystemText::HairStyleFormat);
    Selected(0);
    return ok;
}

bool ChangeHairColorList::Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction)
{
    std::vector<const MasterItem*> dyes;
    for (const auto& row : Master::Item()) {
        // An effect value of 0 is skipped, since colour 0 is the white choice added separately
        // below.
        if (row && row->Type() == ItemType::Dye && row->Id() != excludedDye && row->EffectValue() != 0.0f) {
            dyes.push_back(row.get());
        }
    }
    // Largest colour value first, by whole numbers.
    std::stable_sort(dyes.begin(), dyes.end(), [](const MasterItem* a, const MasterItem* b) {
        // Dyes with equal whole values keep their master order: 3.9 and 3.2 both compare as 3.
        return listTruncated(a->EffectValue()) > listTruncated(b->EffectValue());
    });
    std::vector<ChangeHairColorData> choices;
    // White is offered when the current colour is already 0, and then stands first, so it becomes
    // the starting choice.
    if (nowColorId == 0) {
        choices.emplace_back(nullptr);
    }
    for (const MasterItem* dye : dyes) {
        choices.emplace_back(dye);
    }
    // The list has no item of its own; the cost of a colour is its dye.
    const bool ok = initialize(owner, static_cast<int32_t>(nowColorId), std::move(updateAction), std::move(choices), 0,
                               SystemText::HairColorFormat);
    Selected(0);
    return ok;
}

} // namespace kingdom::UI::CharacterCustomize
