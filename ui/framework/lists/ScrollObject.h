// ScrollObject: a ready-made scroll area that sizes its view, clip region, scroll bar, background and grid to a requested size.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class UILabel;
class UIPanel;
class UIScrollBar;
class UIScrollView;
class UISprite;
class UITable;
} // namespace engine

namespace kingdom {

class LightweightGrid;

class ScrollObject : public engine::Component {
public:
    std::string_view TypeName() const override { return "ScrollObject"; }
    // Fields: "MicroWindow", "LightweightGrid", "ScrollView", "NodeObject": paths from this object
    // to its parts (each optional).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    engine::Ref<engine::UILabel> MicroWindow;
    engine::Ref<kingdom::LightweightGrid> LightweightGrid;
    engine::Ref<engine::UISprite> ScrollBarBackGround;
    engine::Ref<engine::UISprite> ScrollBarSprite;
    engine::Ref<engine::UISprite> ScrollBackGround;
    engine::Ref<engine::UIScrollBar> ScrollBar;
    engine::Ref<engine::UIScrollView> ScrollView;
    engine::Ref<engine::UIPanel> ScrollPanel;
    engine::Ref<engine::UIPanel> Panel;
    engine::Ref<engine::UITable> Table;
    engine::Ref<engine::GameObject> NodeObject;
    int BarWidth = 0;
    engine::Vector2 ViewSize;
    int PanelDepth = 0;

    // Lays everything out now and once more on the next frame.
    void Resize(int width, int height, int barWidth);
    // The depth of the nearest panel on the parent or above; 0 without one.
    int getDepth() const;
    // One layout pass; false when a part is missing or the sizes are unusable.
    bool resize();

protected:
    void Awake() override;
    void Update() override;

private:
    bool updateFlag = false;
    std::string microWindowPath, gridPath, scrollViewPath, nodeObjectPath;
};

} // namespace kingdom
