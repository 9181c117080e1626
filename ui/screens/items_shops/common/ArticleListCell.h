// ArticleListCell: one row of an article list, drawn by its article drawer in the row's own icon, name and count.
#pragma once

#include <string>

#include "economy/ArticleData.h"
#include "platform/engine/Component.h"

namespace engine {
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class ArticleInfoDrawer;

class ArticleListCell : public engine::Component {
public:
    std::string_view TypeName() const override { return "ArticleListCell"; }
    // Fields (paths from the cell's object): "articleInfo" (the object holding the drawer),
    // "Icon", "Name", "Count".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // An existing article with every part bound shows the row's children and fills them through
    // the drawer (counts in "AmountFormat"); anything else hides them.
    void Set(const ArticleData& data);

    ArticleInfoDrawer* ArticleInfo() const;
    engine::UITexture* Icon() const;
    engine::UILabel* Name() const;
    engine::UILabel* Count() const;

private:
    std::string articleInfoPath, iconPath, namePath, countPath;
};

} // namespace kingdom
