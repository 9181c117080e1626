// PageIconContoroller: the row of page dots under a paged, centre-snapping scroll view; the dot of the centred page is lit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class UICenterOnChild;
class UISprite;
} // namespace engine

namespace kingdom {

// On the grid of the dots; its child "Template" is the dot copied once per page. Pages are named
// "1", "2", ... in the scene data.
class PageIconContoroller : public engine::Component {
public:
    std::string_view TypeName() const override { return "PageIconContoroller"; }
    // Fields: {"CenterOnChild": "<object path of the scroll view's centre-on-child>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Lights dot p (from 1); a page out of range is ignored.
    void changePage(int p);
    int maxPage() const { return static_cast<int>(pageIcons.size()); }
    int NowPage() const { return nowPage; }
    engine::UISprite* PageIcon(int p) const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::UICenterOnChild* centerOnChild() const;

    std::string centerOnChildPath;
    std::vector<engine::Ref<engine::GameObject>> pageObjects;
    std::vector<engine::Ref<engine::UISprite>> pageIcons;
    int nowPage = 1;
};

} // namespace kingdom
