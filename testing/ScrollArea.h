// ScrollArea: a scroll area made in code (view with clipping panel, grid with a row template, bar, sprites, empty label) for list tests.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"

namespace kingdom::testing {

struct ScrollArea {
    ScrollObject* scroll = nullptr;
    LightweightGrid* grid = nullptr;
    engine::UIScrollView* view = nullptr;
    engine::UIScrollBar* bar = nullptr;

    // Under parent (a root when null); the row template is rowHeight high and still active, so
    // that the area can measure it before the grid first hides it.
    static ScrollArea Make(engine::GameObject* parent = nullptr, int rowHeight = 50)
    {
        ScrollArea a;
        engine::GameObject* root = engine::GameObject::Create("Scroll", parent);
        auto sprite = [root](const char* name) {
            return engine::GameObject::Create(name, root)->AddComponent<engine::UISprite>();
        };
        engine::GameObject* viewObject = engine::GameObject::Create("View", root);
        viewObject->AddComponent<engine::UIPanel>()->SetClipping(engine::UIPanel::Clipping::SoftClip);
        a.view = viewObject->AddComponent<engine::UIScrollView>();
        engine::GameObject* gridObject = engine::GameObject::Create("Grid", viewObject);
        a.grid = gridObject->AddComponent<LightweightGrid>();
        a.grid->scrollView = a.view;
        a.grid->widget = gridObject->AddComponent<engine::UIWidget>();
        engine::GameObject* node = engine::GameObject::Create("Node", gridObject);
        node->AddComponent<engine::UIWidget>()->SetDimensions(300, rowHeight);
        engine::GameObject* barObject = engine::GameObject::Create("Bar", root);
        a.bar = barObject->AddComponent<engine::UIScrollBar>();
        a.bar->SetForegroundWidget(engine::GameObject::Create("Fg", barObject)->AddComponent<engine::UIWidget>());
        a.bar->SetBackgroundWidget(engine::GameObject::Create("Bg", barObject)->AddComponent<engine::UIWidget>());
        a.scroll = root->AddComponent<ScrollObject>();
        a.scroll->ScrollView = a.view;
        a.scroll->LightweightGrid = a.grid;
        a.scroll->ScrollBar = a.bar;
        a.scroll->ScrollBarSprite = sprite("BarSprite");
        a.scroll->ScrollBarBackGround = sprite("BarBack");
        a.scroll->ScrollBackGround = sprite("Back");
        a.scroll->MicroWindow = engine::GameObject::Create("Empty", root)->AddComponent<engine::UILabel>();
        a.scroll->NodeObject = node;
        return a;
    }
};

} // namespace kingdom::testing
