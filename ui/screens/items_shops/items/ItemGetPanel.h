// ItemGetPanel: announces one gained article (item, weapon, skill or money) with its picture, name and count, a particle effect and a sound.
#pragma once

#include <cstdint>
#include <string>

#include "master/ArticleType.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class ArticleInfoDrawer;

class ItemGetPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "ItemGetPanel"; }
    // Fields: those of AbstractPanel and "MessageLabel" (a path from the panel's object); the
    // article is drawn by the ArticleInfoDrawer on the panel's own object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Pauses the world for items, fills the drawer and the message naming the article, and
    // starts the particle effect.
    void Initialize(uint32_t articleId, ArticleType articleType, int32_t count, CloseDelegate closeDelegate);
    // Resumes the item pause and removes the effect before closing.
    void Close() override;

    ArticleInfoDrawer* InfoDrawer() const;
    engine::UILabel* MessageLabel() const;
    engine::GameObject* Particle() const { return particle.Get(); }

protected:
    // The gain is heard whenever the panel shows.
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string messageLabelPath;
    engine::Ref<engine::GameObject> particle;
    WorldPauseHold pause;
};

} // namespace kingdom
