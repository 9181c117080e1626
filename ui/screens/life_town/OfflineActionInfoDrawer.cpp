// OfflineActionInfoDrawer: the offer's widgets filled through the shared caravan utility.
#include "ui/screens/life_town/OfflineActionInfoDrawer.h"

#include <array>
#include <string_view>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/screens/items_shops/common/OfflineUtility.h"

namespace kingdom {

namespace {

// Holds the field names whose JSON values are widget paths, and fills those widgets for one
// caravan offer. ReadFields keeps the configured paths by name, child resolves a name to an object
// each time it is asked, and Label and Texture take the component from that object. Initialize
// passes the widgets to the shared utility together with the offer. The two material icon loads
// outlive that call, so their handles are kept and cancelled before the next offer and on
// destruction.
constexpr std::array<std::string_view, 13> offerFields{
    "RequirTimeLabel",   "PriceLabel",        "MoneyLabel",         "Material1Icon",           "Material2Icon",
    "Material1NameLabel", "Material2NameLabel", "Material1NumLabel", "Material2NumLabel",      "Material1NeedCountLabel",
    "Material2NeedCountLabel", "LimitDateLabel", "WarningLabel"};

} // namespace

void OfflineActionInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    ArticleInfoDrawer::ReadFields(fields);
    // The list is rebuilt on each read; a leftover pair would win over a new one, since child
    // returns the first match.
    paths.clear();
    for (const std::string_view field : offerFields) {
        std::string path;
        if (engine::Fields::Read(fields, field, path) && !path.empty()) {
            paths.emplace_back(field, path);
        }
    }
    engine::Fields::Read(fields, "WarningObjects", warningObjectPaths);
}

engine::GameObject* OfflineActionInfoDrawer::child(const std::string& field) const
{
    // A field that was missing or empty in the JSON has no pair here, so the search ends in null,
    // and Label and Texture pass that null on.
    for (const auto& [name, path] : paths) {
        if (name == field) {
            return GetGameObject().FindChild(path);
        }
    }
    return nullptr;
}

engine::UILabel* OfflineActionInfoDrawer::Label(const std::string& field) const
{
    engine::GameObject* o = child(field);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UITexture* OfflineActionInfoDrawer::Texture(const std::string& field) const
{
    engine::GameObject* o = child(field);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

void OfflineActionInfoDrawer::cancelLoads()
{
    // Iterates over the addresses so that the reset acts on the members and not on copies. The
    // flag must be set before the reset, because afterwards the drawer has no handle to reach that
    // load.
    for (std::shared_ptr<UiUtility::IconLoadInfo>* load : {&material1Load, &material2Load}) {
        if (*load) {
            (*load)->Cancel = true;
        }
        load->reset();
    }
}

void OfflineActionInfoDrawer::Initialize(const OfflineData::OfflineInfo& offer)
{
    // Must come before the two material loads are assigned below, which would otherwise drop the
    // old handles without flagging them.
    cancelLoads();
    info = offer;
    ArticleInfoDrawer::Initialize(offer.Kind(), offer.ItemId(), static_cast<int32_t>(offer.Count()));
    OfflineUtility& offline = UiUtility::Offline();
    offline.RequirTimeLabel(Label("RequirTimeLabel"), offer);
    offline.PriceLabel(Label("PriceLabel"), offer);
    offline.MoneyLabel(Label("MoneyLabel"), offer);
    material1Load = offline.Material1Icon(this, Texture("Material1Icon"), offer);
    material2Load = offline.Material2Icon(this, Texture("Material2Icon"), offer);
    offline.Material1NameLabel(Label("Material1NameLabel"), offer);
    offline.Material2NameLabel(Label("Material2NameLabel"), offer);
    offline.Material1NumLabel(Label("Material1NumLabel"), offer);
    offline.Material2NumLabel(Label("Material2NumLabel"), offer);
    offline.Material1NeedCountLabel(Label("Material1NeedCountLabel"), offer);
    offline.Material2NeedCountLabel(Label("Material2NeedCountLabel"), offer);
    offline.LimitDateLabel(Label("LimitDateLabel"), offer);
    // No warning writes an empty text and hides the objects, so a drawer filled again with another
    // offer doesn't keep the earlier one's warning.
    const std::optional<std::string> warning = offer.WarningText();
    if (engine::UILabel* label = Label("WarningLabel")) {
        label->SetText(warning.value_or(""));
    }
    for (const std::string& path : warningObjectPaths) {
        if (engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path)) {
            o->SetActive(warning.has_value());
        }
    }
}

void OfflineActionInfoDrawer::OnDestroy()
{
    cancelLoads();
    ArticleInfoDrawer::OnDestroy();
}

} // namespace kingdom
