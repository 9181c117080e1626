// ArticleInfoDrawer: shows one reward or shop article (item, weapon, skill or money) in the icon, name, description and count widgets a screen binds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "economy/ArticleData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class MasterItem;
class MasterSkill;
class MasterWeapon;

class ArticleInfoDrawer : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "ArticleInfoDrawer"; }
    // Fields (paths from the drawer's object, each optional): "Icon", "NameLabel",
    // "DescriptionLabel", "CountLabel"; "CountFormat" (the name of a system text).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the article: its icon by kind (none for money), its name, its description broken
    // into the label's lines and its count in CountFormat; an empty article empties them.
    void Initialize(const ArticleData& shown);
    // A weapon or a skill is always one piece.
    void Initialize(ArticleType type, uint32_t id, int32_t count) { Initialize(ArticleData(type, id, count)); }
    // An arrived icon asset: shown fully opaque, as its texture when it is one.
    void loadTextureFinished(const std::shared_ptr<engine::Object>& mainAsset);

    engine::UITexture* Icon() const;
    engine::UILabel* NameLabel() const;
    engine::UILabel* DescriptionLabel() const;
    engine::UILabel* CountLabel() const;
    void SetIcon(engine::UITexture* texture);
    void SetNameLabel(engine::UILabel* label);
    void SetDescriptionLabel(engine::UILabel* label);
    void SetCountLabel(engine::UILabel* label);

    std::string CountFormat;
    const std::string& ResolvedCountFormat() const { return countFormat; }

    const ArticleData& Article() const { return article; }
    uint32_t Id() const { return article.Id(); }
    ArticleType Type() const { return article.Type(); }
    int32_t Count() const { return article.Count(); }
    const MasterItem* item() const;
    const MasterWeapon* weapon() const;
    const MasterSkill* skill() const;
    std::optional<std::string> Name() const { return article.Name(); }
    std::optional<std::string> Description() const { return article.Description(); }
    std::optional<std::string> IconName() const { return article.IconName(); }

private:
    template <class T>
    T* bound(const engine::Ref<T>& ref, const std::string& path) const;

    std::string iconPath, nameLabelPath, descriptionLabelPath, countLabelPath;
    // Set by a holder that points the drawer at widgets of its own; they win over the paths.
    engine::Ref<engine::UITexture> icon;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> descriptionLabel;
    engine::Ref<engine::UILabel> countLabel;
    std::string countFormat;
    ArticleData article;
};

} // namespace kingdom
