// SynchronizeMaterialColors: keeps the hair-coloured materials of an attached model (an accessory) in the wearer's hair colour.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "field/models/AnimalModel.h"
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
} // namespace engine

namespace kingdom {

class SynchronizeMaterialColors : public engine::Component {
public:
    std::string_view TypeName() const override { return "SynchronizeMaterialColors"; }

    // A synchroniser on every renderer under the object (the object included) that shares a hair material.
    static void Create(AnimalModel* model, engine::GameObject* obj);
    static void Create(AnimalModel* model, const std::vector<engine::Renderer*>& renders);
    // Binds to the model's hair colour; removes itself when no material has a colour property.
    void SetMaterials(AnimalModel* model, const std::vector<std::shared_ptr<engine::Material>>& materials);

protected:
    void OnDestroy() override;

private:
    void onHairColor(const AnimalModel::HairColorPtr& data);

    std::map<std::string, std::vector<std::shared_ptr<engine::Material>>, std::less<>> materialDic;
    engine::Ref<AnimalModel> model;
    AnimalModel::HairColorListener listener;
};

} // namespace kingdom
