// ArticleListPanel: a plain scrolling list of articles under a title and a message (what a lottery draw brought).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/ArticleData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class FooterButton;
class LightweightGrid;

class ArticleListPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "ArticleListPanel"; }
    // Fields: those of AbstractPanel and "lightweightGrid", "ScrollView", "Cell",
    // "microWindowLabel", "closeFooterButton", "messageLabel" (paths from the panel's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Does not pause the world. A missing part closes the panel through its close button.
    void Initialize(std::vector<ArticleData> articles, std::optional<std::string> title,
                    std::optional<std::string> message, CloseDelegate closeDelegate);
    // Fills one row: the article at the index, the empty article (a hidden row) past the end.
    void nodeSet(engine::GameObject* gobj, int realIndex);

    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    engine::UILabel* MessageLabel() const;
    FooterButton* CloseFooterButton() const;
    const std::vector<ArticleData>& Articles() const { return articleList; }

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string gridPath, scrollViewPath, cellPath, microWindowLabelPath, closeFooterButtonPath, messageLabelPath;
    std::vector<ArticleData> articleList;
};

} // namespace kingdom
