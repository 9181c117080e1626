// ItemGetPanel: the item pause, the article with its message, the particle effect and "se_get"; the root's openers.
#include "ui/screens/items_shops/items/ItemGetPanel.h"

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Announces a gained article while the world is paused. Initialize holds the pause, draws the
// article, words the message and starts the effect; Close releases the pause and removes the
// effect, and OnDestroy removes the effect of a panel that goes without closing. The openers at
// the end pass their arguments on to Initialize.
void ItemGetPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

ArticleInfoDrawer* ItemGetPanel::InfoDrawer() const { return GetGameObject().GetComponent<ArticleInfoDrawer>(); }

engine::UILabel* ItemGetPanel::MessageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void ItemGetPanel::Initialize(uint32_t articleId, ArticleType articleType, int32_t count, CloseDelegate closeDelegate)
{
    initialize();
    pause.Hold(WorldData::PauseMode::Item);
    SetCloseDelegate(std::move(closeDelegate));
    if (ArticleInfoDrawer* drawer = InfoDrawer()) {
        // Has to come before the message, which takes the article's name from the drawer. Without
        // a drawer the message is left as it was.
        drawer->Initialize(articleType, articleId, count);
        if (engine::UILabel* message = MessageLabel()) {
            message->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::ItemGetSingle), {drawer->Name()}));
        }
    }
    particle = ResourceLoad::Particle("ItemGetParticle");
}

void ItemGetPanel::OnEnable() { playSE("se_get"); }

void ItemGetPanel::Close()
{
    // A repeated call stops here, so the pause and the effect are given up once.
    if (isClosed) {
        return;
    }
    pause.Release();
    if (engine::GameObject* effect = particle.Get()) {
        engine::Destroy(effect);
    }
    // Cleared so that OnDestroy, which runs later, finds no effect to destroy a second time.
    particle.Reset();
    AbstractPanel::Close();
}

void ItemGetPanel::OnDestroy()
{
    // A panel that goes with its scene takes its effect along.
    if (engine::GameObject* effect = particle.Get()) {
        engine::Destroy(effect);
    }
}

engine::GameObject* AbstractRoot::AddItemGetPanel(uint32_t articleId, ArticleType articleType, int32_t count,
                                                  AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<ItemGetPanel>("ItemGetPanel", articleId, articleType, count, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddItemGetPanel(const ItemData& item, AbstractPanel::CloseDelegate closeDelegate)
{
    // For an item that does not exist no panel opens, and the close delegate is dropped without
    // being called.
    if (!item.IsExist()) {
        return nullptr;
    }
    return AddItemGetPanel(item.Id(), ArticleType::Item, item.Count(), std::move(closeDelegate));
}

} // namespace kingdom
