// FigureListPanel: the frame of the list of figures (interior items for shelves and tables) with a rotating preview; FigureListCell: one figure's row. Neither does anything yet.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractMainButton.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class Camera;
class GameObject;
class UIInput;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class FooterButton;
class LightweightGrid;
class MasterInterior;
class MasterItem;

class FigureListPanel : public AbstractPanel {
public:
    // One listed figure: its item and the interior row of that item, looked up once and kept.
    class FigureData {
    public:
        explicit FigureData(const MasterItem* item) : item(item) {}
        const MasterItem* Item() const { return item; }
        void SetItem(const MasterItem* value) { item = value; }
        // Null without an item or an interior row for it.
        const MasterInterior* Interior();

    private:
        const MasterItem* item = nullptr;
        const MasterInterior* interior = nullptr;
        bool looked = false;
    };

    std::string_view TypeName() const override { return "FigureListPanel"; }

    void Initialize() {}

    const std::vector<FigureData>& List() const { return list; }

protected:
    engine::Ref<LightweightGrid> lightweightGrid;
    engine::Ref<FooterButton> closeFooterButton;
    engine::Ref<engine::GameObject> leftTop, rightBottom;
    engine::Ref<engine::UIInput> input;
    engine::Ref<engine::GameObject> camCenter;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> paerntObject, figureModel;
    engine::Vector3 velocity{0, 0, 0};
    float scale = 0;
    uint64_t startNumber = 0;
    uint64_t endNumber = 0;
    std::vector<FigureData> list;
};

class FigureListCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "FigureListCell"; }

    void Set(const FigureListPanel::FigureData& /*data*/, engine::Component* /*owner*/,
             const std::function<void(engine::GameObject*)>& /*callback*/, bool /*selected*/)
    {
    }

    static constexpr engine::Color defaultColor{1, 1, 1, 1};
    static constexpr engine::Color selectedColor{1, 223.0f / 255.0f, 173.0f / 255.0f, 1};

protected:
    engine::Ref<engine::UISprite> nodeBg;
    engine::Ref<engine::UILabel> numberLabel, nameLabel;
};

} // namespace kingdom
