// ArticleListPanel: the list's parts, the empty-list text and the rows by index; the root's opener.
#include "ui/screens/items_shops/common/ArticleListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "economy/ArticleData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleListCell.h"
#include "ui/screens/title_hud/hud/FooterButton.h"

namespace kingdom {

// Fills a panel with a scrolling list of articles and wires its closing. Initialize stores the
// articles, looks up the widgets by their paths and hands the grid a callback; the grid then asks
// for rows by index and nodeSet answers from the stored list. That list is the state both share,
// so it has to be in place before the grid is given its count. AbstractRoot's opener at the end
// passes its arguments on in the order Initialize takes them.
void ArticleListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "ScrollView", scrollViewPath);
    engine::Fields::Read(fields, "Cell", cellPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterButtonPath);
    engine::Fields::Read(fields, "messageLabel", messageLabelPath);
}

// Defined in this source file rather than the header, so it can only be instantiated here; the
// accessors below do that for their types.
template <class T>
T* ArticleListPanel::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

LightweightGrid* ArticleListPanel::Grid() const { return part<LightweightGrid>(gridPath); }
engine::UILabel* ArticleListPanel::MicroWindowLabel() const { return part<engine::UILabel>(microWindowLabelPath); }
engine::UILabel* ArticleListPanel::MessageLabel() const { return part<engine::UILabel>(messageLabelPath); }
FooterButton* ArticleListPanel::CloseFooterButton() const { return part<FooterButton>(closeFooterButtonPath); }

void ArticleListPanel::Initialize(std::vector<ArticleData> articles, std::optional<std::string> title,
                                  std::optional<std::string> message, CloseDelegate closeDelegate)
{
    // The list and the close delegate are stored first: the rows read the list, and the early
    // close below already needs the delegate.
    articleList = std::move(articles);
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    addCommonParts(std::move(title), true, true);
    LightweightGrid* grid = Grid();
    engine::UILabel* microWindow = MicroWindowLabel();
    FooterButton* closeFooter = CloseFooterButton();
    engine::UILabel* messageLabel = MessageLabel();
    if (!grid || !microWindow || !closeFooter || !messageLabel) {
        CloseButtonClick();
        return;
    }
    // A missing message becomes an empty text, so whatever the label held before is replaced.
    messageLabel->SetText(message.value_or(""));
    microWindow->SetText(SystemTextExt::Text(SystemText::ListNoCell));

    grid->BindScrollView(part<engine::UIScrollView>(scrollViewPath));
    grid->NonItemMessage = microWindow;
    grid->SetCellTemplate(cellPath.empty() ? nullptr : GetGameObject().FindChild(cellPath));
    // Both callbacks hold a Ref rather than a bare this and check it on each call, so one that
    // fires after the panel is gone does nothing.
    const engine::Ref<ArticleListPanel> self(this);
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        if (ArticleListPanel* p = self.Get()) {
            p->nodeSet(row, index);
        }
    };
    // Comes after the scroll view, the template and the row callback, so the grid has all of them
    // once it knows how many rows to fill.
    grid->Set(static_cast<int>(articleList.size()), 0);
    closeFooter->SetButtonEvent(this, [self] {
        if (ArticleListPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
}

void ArticleListPanel::nodeSet(engine::GameObject* gobj, int realIndex)
{
    ArticleListCell* cell = gobj ? gobj->GetComponent<ArticleListCell>() : nullptr;
    if (!cell) {
        return;
    }
    // With three articles, indexes 0 to 2 are drawn, while 3 or -1 gets ArticleData::None(), which
    // makes the cell hide its children. The sign is checked before the cast to size_t, where -1
    // would turn into a huge index.
    const bool inside = realIndex >= 0 && realIndex < static_cast<int>(articleList.size());
    cell->Set(inside ? articleList[static_cast<size_t>(realIndex)] : ArticleData::None());
}

engine::GameObject* AbstractRoot::AddArticleListPanel(std::vector<ArticleData> articles, std::optional<std::string> title,
                                                     std::optional<std::string> message,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<ArticleListPanel>("ArticleListPanel", std::move(articles), std::move(title), std::move(message),
                                           std::move(closeDelegate));
}

} // namespace kingdom
