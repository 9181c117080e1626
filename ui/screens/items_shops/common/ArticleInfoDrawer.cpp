// ArticleInfoDrawer: filling the article's widgets and taking its icon when it arrives.
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"

#include "core/util/StringExt.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace kingdom {

// Fills the bound widgets from one article and takes its icon later, when the asset arrives.
// Reading the fields only stores paths; a widget is looked up each time it is asked for, so one
// that is not bound comes back null and is skipped. Initialize writes the texts at once and
// requests the icon, and loadTextureFinished then looks the icon widget up again before it shows
// the texture.
void ArticleInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
    engine::Fields::Read(fields, "CountLabel", countLabelPath);
    engine::Fields::Read(fields, "CountFormat", CountFormat);
}

template <class T>
T* ArticleInfoDrawer::bound(const engine::Ref<T>& ref, const std::string& path) const
{
    // A widget set directly wins. Otherwise the path is searched anew on each call and the result
    // is not stored; an empty path means not bound.
    if (T* set = ref.Get()) {
        return set;
    }
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

engine::UITexture* ArticleInfoDrawer::Icon() const { return bound(icon, iconPath); }
engine::UILabel* ArticleInfoDrawer::NameLabel() const { return bound(nameLabel, nameLabelPath); }
engine::UILabel* ArticleInfoDrawer::DescriptionLabel() const { return bound(descriptionLabel, descriptionLabelPath); }
engine::UILabel* ArticleInfoDrawer::CountLabel() const { return bound(countLabel, countLabelPath); }

void ArticleInfoDrawer::SetIcon(engine::UITexture* texture)
{
    icon = texture;
    // Without its path the old widget cannot come back: setting null unbinds the icon instead of
    // falling back to the path. The three label setters work the same way.
    iconPath.clear();
}

void ArticleInfoDrawer::SetNameLabel(engine::UILabel* label)
{
    nameLabel = label;
    nameLabelPath.clear();
}

void ArticleInfoDrawer::SetDescriptionLabel(engine::UILabel* label)
{
    descriptionLabel = label;
    descriptionLabelPath.clear();
}

void ArticleInfoDrawer::SetCountLabel(engine::UILabel* label)
{
    countLabel = label;
    countLabelPath.clear();
}

// These three give null for an empty article, so callers must check.
const MasterItem* ArticleInfoDrawer::item() const { return article.IsExist() ? article.Item() : nullptr; }
const MasterWeapon* ArticleInfoDrawer::weapon() const { return article.IsExist() ? article.Weapon() : nullptr; }
const MasterSkill* ArticleInfoDrawer::skill() const { return article.IsExist() ? article.Skill() : nullptr; }

void ArticleInfoDrawer::Initialize(const ArticleData& shown)
{
    article = shown;
    UiUtility::ArticleIcon(this, Icon(), article, true);
    const bool exists = article.IsExist();
    if (engine::UILabel* name = NameLabel()) {
        name->SetText(exists ? article.Name().value_or("") : std::string());
    }
    if (engine::UILabel* description = DescriptionLabel()) {
        description->SetText(exists ? GetKinsokuText(description, article.Description()).value_or("") : std::string());
    }
    if (engine::UILabel* count = CountLabel()) {
        if (exists) {
            // The format is resolved again for every existing article, so a changed CountFormat
            // takes effect at the next Initialize. An empty one becomes "{0}", which shows a count
            // of 4 as "4". An empty article skips this and keeps the format resolved last.
            countFormat = CountFormat.empty() ? std::string("{0}") : SystemTextLabel::ParseText(CountFormat);
            count->SetText(StringExt::FormatText(countFormat, {std::to_string(article.Count())}));
        } else {
            count->SetText("");
        }
    }
}

void ArticleInfoDrawer::loadTextureFinished(const std::shared_ptr<engine::Object>& mainAsset)
{
    engine::UITexture* texture = Icon();
    // Without an asset or an icon widget nothing changes, so the icon stays as Initialize left it.
    if (!mainAsset || !texture) {
        return;
    }
    texture->SetAlpha(1.0f);
    texture->SetMainTexture(engine::AssetBundleAsset::TextureOf(mainAsset));
}

} // namespace kingdom
