// GachaEffectPanel: the draw presentation: the draw effect, then each prize in turn on models or as an icon, with a white flash between them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ArticleData.h"
#include "economy/ItemData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UIButton;
} // namespace engine

namespace kingdom {

class AccessoryData;
class AnimalModelDrawer;
class ArticleInfoDrawer;
class Effect;
class HumanModelDrawer;
class InteriorModelDrawer;
class MasterItem;
class WeaponModelDrawer;

class GachaEffectPanel : public AbstractPanel {
public:
    // The costume shown with an accessory for Imus only, and those of the man and the woman.
    static constexpr uint32_t ImuDefaultCostumeId = 266;
    static constexpr uint32_t MaleDefaultCostumeId = 1;
    static constexpr uint32_t FemaleDefaultCostumeId = 2;
    // Taps before the effect has run this long are ignored.
    static constexpr float effectSkipSeconds = 1.0f;
    static constexpr int32_t effectLayer = 10;
    static constexpr const char* particleName = "ItemGetParticle";

    std::string_view TypeName() const override { return "GachaEffectPanel"; }
    // Fields: those of AbstractPanel and "GetArticleInfo", "GetArticleIcon", "CloseButton",
    // "AnimalModelDrawer", "MaleModelDrawer", "FemaleModelDrawer", "WeaponModelDrawer",
    // "InteriorModelDrawer" (paths from the panel's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // ---- Virtual operations, in slot order ----
    bool isEnableButtons() const override;
    void addMaskCollider() override;
    void Close() override;
    void CloseButtonClick() override;

    void Initialize(const ItemData& ticket, std::vector<ArticleData> articles, std::string gachaEffectName,
                    std::optional<std::string> title, CloseDelegate closeDelegate);
    void ScreenButtonClick();
    bool showItem(int32_t offset, bool isFade);
    bool nextItem();
    bool showItem(const ArticleData& article);

    // What the model drawers report once a model is ready.
    void animalModelLoaded(uint32_t serial);
    void maleModelLoaded(uint32_t serial);
    void femaleModelLoaded(uint32_t serial);
    void weaponModelLoaded(uint32_t serial);
    void interiorModelLoaded(uint32_t serial);
    // Lays the man or the woman at the centre or back at the layout's place.
    void updateModelPosX(ProfileData::SexCode sex, bool center);

    int32_t Offset() const { return offset; }
    bool IsGachaEffect() const { return isGachaEffect; }
    Effect* GachaEffect() const { return gachaEffect.Get(); }
    engine::GameObject* Particle() const { return particle.Get(); }
    const std::string& GachaEffectName() const { return gachaEffectName; }
    const std::vector<ArticleData>& Articles() const { return articles; }
    // The serial of the article shown; model reports of earlier articles are dropped.
    uint32_t ArticleSerial() const { return articleSerial; }
    bool MaleRequested() const { return maleRequested; }
    bool FemaleRequested() const { return femaleRequested; }
    // The costume each model was asked to wear for the article shown (0: none).
    uint32_t MaleCostumeId() const { return maleCostumeId; }
    uint32_t FemaleCostumeId() const { return femaleCostumeId; }
    uint32_t AnimalCostumeId() const { return animalCostumeId; }
    // The article shown as an icon.
    bool IsIconShown() const;

    ArticleInfoDrawer* GetArticleInfo() const;
    ArticleInfoDrawer* GetArticleIcon() const;
    engine::UIButton* CloseButton() const;
    AnimalModelDrawer* AnimalDrawer() const;
    HumanModelDrawer* MaleDrawer() const;
    HumanModelDrawer* FemaleDrawer() const;
    WeaponModelDrawer* WeaponDrawer() const;
    InteriorModelDrawer* InteriorDrawer() const;

protected:
    void Update() override;

private:
    template <class T>
    T* part(const std::string& path) const;
    void updateCloseButton();
    float effectRunSeconds(const Effect& effect) const;
    void createParticle(const std::string& name);
    void removeParticle();
    void setParticleEnabled(bool enabled);
    void showArticleInfo(const ArticleData& article);
    void hideArticleInfo();
    void showArticleIcon(const ArticleData& article);
    void hideArticleIcon();
    void removeAllModel();
    void setEnabledAnimalModel(bool enabled);
    void setEnabledMaleModel(bool enabled);
    void setEnabledFemaleModel(bool enabled);
    void setEnabledWeaponModel(bool enabled);
    void setEnabledInteriorModel(bool enabled);
    // The costume or accessory on models; false when no model can be made for it.
    bool showOnModels(const MasterItem& item);
    void loadHumanModel(HumanModelDrawer* drawer, ProfileData::SexCode sex, uint32_t costumeId);
    void modelReady(AnimalModelDrawer* drawer);
    // The pose and the back turned for a shoulder or hip accessory.
    void poseModel(AnimalModelDrawer* drawer) const;

    std::string articleInfoPath, articleIconPath, closeButtonPath;
    std::string animalDrawerPath, maleDrawerPath, femaleDrawerPath, weaponDrawerPath, interiorDrawerPath;
    ItemData ticket;
    std::vector<ArticleData> articles;
    int32_t offset = 0;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<Effect> gachaEffect;
    bool isGachaEffect = false;
    float effectElapsed = 0;
    bool isFadeOut = false;
    std::string gachaEffectName;
    engine::Color orgAmbientColor;
    bool ambientTaken = false;
    std::map<ProfileData::SexCode, float> saveModelX;
    std::shared_ptr<AccessoryData> accessory;
    uint32_t articleSerial = 0;
    bool maleRequested = false;
    bool femaleRequested = false;
    bool maleReady = false;
    bool femaleReady = false;
    uint32_t maleCostumeId = 0;
    uint32_t femaleCostumeId = 0;
    uint32_t animalCostumeId = 0;
};

} // namespace kingdom
