// OfflineActionInfoDrawer: the labels and icons of a caravan's terms, filled through the caravan utility.
#include "ui/screens/life_town/offline/OfflineActionInfoDrawer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/screens/items_shops/common/OfflineUtility.h"

namespace kingdom {

namespace {

// Fills the labels, icons and warning objects for one caravan offer. ReadFields turns the layout's
// fields into pairs of name and path, Label and Texture resolve a name to a widget on each call,
// and Initialize hands those widgets to the caravan utility together with the offer. The names in
// this table must match the strings used in Initialize, because a name that is absent here makes
// the lookup return null.
constexpr const char* termFields[] = {"RequirTimeLabel",        "PriceLabel",           "MoneyLabel",
                                      "Material1Icon",          "Material2Icon",        "Material1NameLabel",
                                      "Material2NameLabel",     "Material1NumLabel",    "Material2NumLabel",
                                      "Material1NeedCountLabel", "Material2NeedCountLabel", "LimitDateLabel",
                                      "WarningLabel"};

} // namespace

void OfflineActionInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    ArticleInfoDrawer::ReadFields(fields);
    // The lookups stop at the first matching name, so pairs left from an earlier read would hide
    // the new paths.
    paths.clear();
    for (const char* field : termFields) {
        std::string path;
        engine::Fields::Read(fields, field, path);
        paths.emplace_back(field, std::move(path));
    }
    engine::Fields::Read(fields, "WarningObjects", warningObjectPaths);
}

engine::UILabel* OfflineActionInfoDrawer::Label(const std::string& field) const
{
    for (const auto& [name, path] : paths) {
        if (name == field) {
            // A field with an empty path, an object that is not found and an object without a
            // label all give null, so callers must expect it.
            engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
            return o ? o->GetComponent<engine::UILabel>() : nullptr;
        }
    }
    return nullptr;
}

engine::UITexture* OfflineActionInfoDrawer::Texture(const std::string& field) const
{
    for (const auto& [name, path] : paths) {
        if (name == field) {
            engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
            return o ? o->GetComponent<engine::UITexture>() : nullptr;
        }
    }
    return nullptr;
}

std::vector<engine::GameObject*> OfflineActionInfoDrawer::WarningObjects() const
{
    std::vector<engine::GameObject*> objects;
    for (const std::string& path : warningObjectPaths) {
        // Paths that lead to no object are left out, so the result can be shorter than the path
        // list and its indexes need not match.
        if (engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path)) {
            objects.push_back(o);
        }
    }
    return objects;
}

void OfflineActionInfoDrawer::Initialize(const OfflineData::OfflineInfo& offer)
{
    info = offer;
    ArticleInfoDrawer::Initialize(offer.Kind(), offer.ItemId(), static_cast<int32_t>(offer.Count()));
    const OfflineUtility& terms = UiUtility::Offline();
    terms.RequirTimeLabel(Label("RequirTimeLabel"), offer);
    terms.PriceLabel(Label("PriceLabel"), offer);
    terms.MoneyLabel(Label("MoneyLabel"), offer);
    // Loads begun for an earlier offer are flagged before their handles are replaced, so that an
    // old icon is not left to arrive over the new one. The loop works on copies of the pointers,
    // but these share the load object, so the flag reaches it. On the first call both are null and
    // are skipped.
    for (const auto& load : {material1Load, material2Load}) {
        if (load) {
            load->Cancel = true;
        }
    }
    material1Load = terms.Material1Icon(this, Texture("Material1Icon"), offer);
    material2Load = terms.Material2Icon(this, Texture("Material2Icon"), offer);
    terms.Material1NameLabel(Label("Material1NameLabel"), offer);
    terms.Material2NameLabel(Label("Material2NameLabel"), offer);
    terms.Material1NumLabel(Label("Material1NumLabel"), offer);
    terms.Material2NumLabel(Label("Material2NumLabel"), offer);
    terms.Material1NeedCountLabel(Label("Material1NeedCountLabel"), offer);
    terms.Material2NeedCountLabel(Label("Material2NeedCountLabel"), offer);
    terms.LimitDateLabel(Label("LimitDateLabel"), offer);
    // One optional drives both the text and the objects. Without a warning the label gets empty
    // text, which also clears what an earlier offer left there.
    const std::optional<std::string> warning = offer.WarningText();
    if (engine::UILabel* label = Label("WarningLabel")) {
        label->SetText(warning.value_or(""));
    }
    for (engine::GameObject* object : WarningObjects()) {
        object->SetActive(warning.has_value());
    }
}

} // namespace kingdom
