// ScrollObject: the layout pass over the view, clip region, bar and grid.
#include "ui/framework/lists/ScrollObject.h"

#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "ui/framework/lists/LightweightGrid.h"

namespace kingdom {

namespace {

int scrollRounded(float v) { return static_cast<int>(std::nearbyint(v)); }

// Moved to the world origin first, then placed locally: the local place is what stays.
void placeLocal(engine::GameObject& object, const engine::Vector3& local)
{
    object.GetTransform().SetPosition(engine::Vector3());
    object.GetTransform().SetLocalPosition(local);
}

} // namespace

void ScrollObject::Resize(int width, int height, int barWidth)
{
    BarWidth = barWidth;
    ViewSize = {static_cast<float>(width), static_cast<float>(height)};
    resize();
    SetEnabled(true);
    updateFlag = true;
}

void ScrollObject::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "MicroWindow", microWindowPath);
    engine::Fields::Read(fields, "LightweightGrid", gridPath);
    engine::Fields::Read(fields, "ScrollView", scrollViewPath);
    engine::Fields::Read(fields, "NodeObject", nodeObjectPath);
}

void ScrollObject::Awake()
{
    auto find = [this](const std::string& path) -> engine::GameObject* {
        return path.empty() ? nullptr : GetGameObject().FindChild(path);
    };
    if (engine::GameObject* o = find(microWindowPath)) {
        MicroWindow = o->GetComponent<engine::UILabel>();
    }
    if (engine::GameObject* o = find(gridPath)) {
        LightweightGrid = o->GetComponent<kingdom::LightweightGrid>();
    }
    if (engine::GameObject* o = find(scrollViewPath)) {
        ScrollView = o->GetComponent<engine::UIScrollView>();
    }
    if (engine::GameObject* o = find(nodeObjectPath)) {
        NodeObject = o;
    }
}

void ScrollObject::Update()
{
    if (updateFlag) {
        updateFlag = false;
        resize();
    }
    SetEnabled(false);
}

int ScrollObject::getDepth() const
{
    engine::GameObject* parent = GetGameObject().Parent();
    return parent ? engine::UIPanel::DepthOf(*parent) : 0;
}

bool ScrollObject::resize()
{
    engine::UIScrollView* view = ScrollView.Get();
    engine::UIPanel* clip = view ? view->GetGameObject().GetComponent<engine::UIPanel>() : nullptr;
    engine::UIScrollBar* bar = ScrollBar.Get();
    engine::UIWidget* fg = bar ? bar->ForegroundWidget() : nullptr;
    engine::UIWidget* bg = bar ? bar->BackgroundWidget() : nullptr;
    engine::UISprite* barBack = ScrollBarBackGround.Get();
    engine::UISprite* barSprite = ScrollBarSprite.Get();
    engine::UISprite* back = ScrollBackGround.Get();
    engine::GameObject* node = NodeObject.Get();
    if (!view || !clip || !barBack || !barSprite || !back || !bar || !fg || !bg || !node || BarWidth < 0 ||
        ViewSize.x <= 0 || ViewSize.y <= 0) {
        return false;
    }
    const engine::Bounds box = engine::UIWidget::CalculateRelativeWidgetBounds(node->GetTransform(), *node);
    if (box.Size.y <= 0) {
        return true;
    }
    const int h = scrollRounded(box.Size.y);
    const float w = ViewSize.x - static_cast<float>(BarWidth);
    kingdom::LightweightGrid* grid = LightweightGrid.Get();
    if (grid) {
        grid->SetNodeObject(node);
        grid->SetCellSize(scrollRounded(w), h);
    }

    const engine::Vector2 offset(0, ViewSize.y / 2.0f - static_cast<float>(h) / 2.0f);
    clip->SetClipOffset(offset);
    engine::GameObject& viewObject = view->GetGameObject();
    placeLocal(viewObject, {-static_cast<float>(BarWidth) / 2.0f, -offset.y, viewObject.GetTransform().LocalPosition().z});
    const engine::UIPanel::Region old = clip->BaseClipRegion();
    clip->SetBaseClipRegion({old.x, 0, w, ViewSize.y});

    engine::GameObject& barObject = bar->GetGameObject();
    if (BarWidth < 1) {
        barObject.SetActive(false);
        barSprite->GetGameObject().SetActive(false);
        barBack->GetGameObject().SetActive(false);
    } else {
        barObject.SetActive(true);
        barSprite->GetGameObject().SetActive(true);
        barBack->GetGameObject().SetActive(true);
        const int barHeight = scrollRounded(ViewSize.y);
        fg->SetDimensions(BarWidth, barHeight);
        bg->SetDimensions(BarWidth, barHeight);
        placeLocal(barObject, {w / 2.0f + viewObject.GetTransform().LocalPosition().x + static_cast<float>(fg->Width()) / 2.0f, 0, 0});
        barSprite->SetDimensions(BarWidth, barHeight);
        barBack->SetDimensions(BarWidth, barHeight);
        const engine::Vector3 barWorld = barObject.GetTransform().Position();
        barSprite->GetTransform().SetPosition(barWorld);
        barSprite->GetTransform().SetLocalPosition(engine::Vector3());
        barBack->GetTransform().SetPosition(barWorld);
        barBack->GetTransform().SetLocalPosition(barObject.GetTransform().LocalPosition());
    }

    if (grid) {
        grid->SetCellSize(scrollRounded(w), h);
        grid->ResetScrollViewPosition(0);
        grid->NonItemMessage = MicroWindow;
        grid->GetTransform().SetLocalPosition(engine::Vector3());
    } else if (engine::UITable* table = Table.Get()) {
        table->GetTransform().SetLocalPosition(engine::Vector3());
    }

    back->SetDimensions(scrollRounded(ViewSize.x), scrollRounded(ViewSize.y));
    view->ResetPosition();
    if (engine::UILabel* micro = MicroWindow.Get()) {
        placeLocal(micro->GetGameObject(), {0, ViewSize.y / 10.0f, 0});
    }
    return true;
}

} // namespace kingdom
