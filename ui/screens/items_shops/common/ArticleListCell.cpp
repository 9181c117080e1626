// ArticleListCell: pointing the row's drawer at the row's widgets and showing or hiding the row.
#include "ui/screens/items_shops/common/ArticleListCell.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"

namespace kingdom {

namespace {

// Resolves the row's widgets by path each time they are asked for and draws one article in them.
// The four paths read from the fields feed the accessors, and Set goes through those on every
// call, so no widget pointer is stored. An empty path, an absent child or a child without the
// component all give null, which Set takes as a reason to hide the row.
template <class T>
T* articleCellPart(const engine::GameObject& cell, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : cell.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

void ArticleListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "articleInfo", articleInfoPath);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "Name", namePath);
    engine::Fields::Read(fields, "Count", countPath);
}

ArticleInfoDrawer* ArticleListCell::ArticleInfo() const
{
    return articleCellPart<ArticleInfoDrawer>(GetGameObject(), articleInfoPath);
}
engine::UITexture* ArticleListCell::Icon() const { return articleCellPart<engine::UITexture>(GetGameObject(), iconPath); }
engine::UILabel* ArticleListCell::Name() const { return articleCellPart<engine::UILabel>(GetGameObject(), namePath); }
engine::UILabel* ArticleListCell::Count() const { return articleCellPart<engine::UILabel>(GetGameObject(), countPath); }

void ArticleListCell::Set(const ArticleData& data)
{
    ArticleInfoDrawer* drawer = ArticleInfo();
    engine::UITexture* icon = Icon();
    engine::UILabel* name = Name();
    engine::UILabel* count = Count();
    const bool shown = data.IsExist() && drawer && icon && name && count;
    // Runs for both outcomes, so a row hidden for an empty article is shown again when it is
    // reused for a real one.
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    // The widgets and the count format go in before Initialize, which receives the data to draw
    // with them.
    drawer->SetIcon(icon);
    drawer->SetNameLabel(name);
    drawer->SetCountLabel(count);
    drawer->CountFormat = "AmountFormat";
    drawer->Initialize(data);
}

} // namespace kingdom
