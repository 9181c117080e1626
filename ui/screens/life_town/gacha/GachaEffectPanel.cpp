// GachaEffectPanel: the effect's frame steps and taps, each article's branch (models, furniture, weapon or icon), the model-ready rules and the flash; the root's opener.
#include "ui/screens/life_town/gacha/GachaEffectPanel.h"

#include "battle/WeaponData.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "economy/ArticleData.h"
#include "economy/ItemData.h"
#include "field/actors/ImuModel.h"
#include "field/effects/Effect.h"
#include "field/models/AnimalModel.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/widgets/UIButton.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/common/InteriorModelDrawer.h"
#include "ui/screens/items_shops/common/WeaponModelDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Plays the draw effect and then presents the drawn articles one at a time, each as a model or,
// failing that, as an icon. Initialize stores the articles and starts the effect; Update notices
// its end and shows the first article, and later screen taps step through the rest until the panel
// closes. Showing an article clears the previous one, raises articleSerial and starts the loads,
// whose callbacks carry that serial so that late results are dropped. World animals and the
// ambient light are changed for the panel's lifetime and put back in Close. The root's opener
// accepts only tickets that have an effect name.
void GachaEffectPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "GetArticleInfo", articleInfoPath);
    engine::Fields::Read(fields, "GetArticleIcon", articleIconPath);
    engine::Fields::Read(fields, "CloseButton", closeButtonPath);
    engine::Fields::Read(fields, "AnimalModelDrawer", animalDrawerPath);
    engine::Fields::Read(fields, "MaleModelDrawer", maleDrawerPath);
    engine::Fields::Read(fields, "FemaleModelDrawer", femaleDrawerPath);
    engine::Fields::Read(fields, "WeaponModelDrawer", weaponDrawerPath);
    engine::Fields::Read(fields, "InteriorModelDrawer", interiorDrawerPath);
}

bool GachaEffectPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all panels, which is why the entries take the panel as a parameter
    // instead of capturing it.
    static const engine::MessageTable<GachaEffectPanel> table{
        {"ScreenButtonClick", [](GachaEffectPanel& p, const std::any&) { p.ScreenButtonClick(); }},
        {"CloseButtonClick", [](GachaEffectPanel& p, const std::any&) { p.CloseButtonClick(); }},
    };
    // The base class sees a message only when this table has no entry for it.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Resolves the path on each call. Null for an empty path or a missing object, so parts absent from
// the layout are tolerated by the callers.
template <class T>
T* GachaEffectPanel::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

ArticleInfoDrawer* GachaEffectPanel::GetArticleInfo() const { return part<ArticleInfoDrawer>(articleInfoPath); }
ArticleInfoDrawer* GachaEffectPanel::GetArticleIcon() const { return part<ArticleInfoDrawer>(articleIconPath); }
engine::UIButton* GachaEffectPanel::CloseButton() const { return part<engine::UIButton>(closeButtonPath); }
AnimalModelDrawer* GachaEffectPanel::AnimalDrawer() const { return part<AnimalModelDrawer>(animalDrawerPath); }
HumanModelDrawer* GachaEffectPanel::MaleDrawer() const { return part<HumanModelDrawer>(maleDrawerPath); }
HumanModelDrawer* GachaEffectPanel::FemaleDrawer() const { return part<HumanModelDrawer>(femaleDrawerPath); }
WeaponModelDrawer* GachaEffectPanel::WeaponDrawer() const { return part<WeaponModelDrawer>(weaponDrawerPath); }
InteriorModelDrawer* GachaEffectPanel::InteriorDrawer() const { return part<InteriorModelDrawer>(interiorDrawerPath); }

bool GachaEffectPanel::IsIconShown() const
{
    const ArticleInfoDrawer* icon = GetArticleIcon();
    // Reads the object's own active flag, which says nothing about whether its parents are active.
    return icon && icon->GetGameObject().ActiveSelf();
}

// ---- Virtual operations ----

bool GachaEffectPanel::isEnableButtons() const { return !isGachaEffect && AbstractPanel::isEnableButtons(); }

// Makes the whole mask act as the screen button, so a tap beside the article also skips the effect
// or moves on.
void GachaEffectPanel::addMaskCollider()
{
    const engine::Ref<GachaEffectPanel> self(this);
    addMaskColliderClear([self] {
        if (GachaEffectPanel* p = self.Get()) {
            p->ScreenButtonClick();
        }
    });
}

void GachaEffectPanel::Close()
{
    // A second call must not resume the animals or restore the light again.
    if (isClosed) {
        return;
    }
    // Pairs with PauseAllAnimals in Initialize; both must use the same pause mode.
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Etc);
    removeParticle();
    // Without this test, closing a panel that was never initialized would overwrite the scene's
    // light with a colour that was never saved.
    if (ambientTaken) {
        engine::RenderSettings::AmbientLight = orgAmbientColor;
    }
    // A model still loading would leave the root's overlay up after the panel.
    removeNowLoadingPanelIfShown();
    // The effect has its own object, so it is destroyed here in case the panel closes while it
    // still plays.
    if (Effect* effect = gachaEffect.Get()) {
        engine::Destroy(&effect->GetGameObject());
    }
    AbstractPanel::Close();
}

void GachaEffectPanel::CloseButtonClick()
{
    // Ignored while the draw effect runs, because isEnableButtons is false for that time.
    if (IsEnableButtons()) {
        AbstractPanel::CloseButtonClick();
    }
}

// ---- Opening and the frame ----

void GachaEffectPanel::Initialize(const ItemData& drawTicket, std::vector<ArticleData> drawn, std::string effectName,
                                  std::optional<std::string> title, CloseDelegate closeDelegate)
{
    initialize();
    WorldData::PauseAllAnimals(WorldData::PauseMode::Etc);
    SetCloseDelegate(std::move(closeDelegate));
    ticket = drawTicket;
    gachaEffectName = std::move(effectName);
    articles = std::move(drawn);
    addCommonParts(std::move(title), false, false);
    // Has to be set, along with the articles, before updateCloseButton, which works from both.
    offset = 0;
    updateCloseButton();
    hideArticleInfo();
    hideArticleIcon();
    removeAllModel();
    // An empty name is passed as no name at all.
    const std::optional<std::string> named = gachaEffectName.empty() ? std::nullopt : std::optional<std::string>(gachaEffectName);
    if (Effect* effect = Effect::Create(named, effectLayer, nullptr, false)) {
        gachaEffect = effect;
        // From here until Update sees the effect end, buttons are disabled and screen taps can
        // only skip the effect.
        isGachaEffect = true;
        setParticleEnabled(false);
    }
    // The panel stays hidden behind the effect; Update turns it on again together with the first
    // article.
    setPanelEnabled(false);
    // Saved only once: a second Initialize would otherwise store the white set below as the
    // original, and Close would leave the scene white.
    if (!ambientTaken) {
        orgAmbientColor = engine::RenderSettings::AmbientLight;
        ambientTaken = true;
    }
    engine::RenderSettings::AmbientLight = engine::Color::White();
    // Without an effect nothing would ever end it: the first article shows at once.
    if (!isGachaEffect) {
        setPanelEnabled(true);
        showItem(0, false);
    }
}

float GachaEffectPanel::effectRunSeconds(const Effect& effect) const
{
    // An effect without a timed table row counts no time of its own; the panel's count stands in,
    // or no tap could ever end it.
    const bool counts = effect.Master() && effect.duration() > 0;
    // With a table row and a duration of 3, the effect's own timer is used; with a duration of 0,
    // the time added up in Update is.
    return counts ? effect.Timer() : effectElapsed;
}

void GachaEffectPanel::Update()
{
    AbstractPanel::Update();
    if (isGachaEffect) {
        // Counted for every effect, since effectRunSeconds may need it as a fallback.
        effectElapsed += engine::Time::DeltaTime();
        const Effect* effect = gachaEffect.Get();
        // A requested destruction already counts as the end, so after a skip the panel moves on
        // without waiting for the object to disappear. The empty Ref covers an effect that is
        // already gone.
        if (!effect || effect->IsDestroyRequested() || effect->GetGameObject().IsDestroyRequested()) {
            isGachaEffect = false;
            gachaEffect.Reset();
            setParticleEnabled(true);
            setPanelEnabled(true);
            // No fade here, as the article follows the effect directly.
            showItem(0, false);
        }
    }
    // Second half of the white flash: showItem starts the fade-out and sets this flag, and the
    // next Update answers with the fade-in. Clearing the flag first makes that happen once per
    // article.
    if (isFadeOut) {
        isFadeOut = false;
        if (GameSystem* gs = GameSystem::Instance()) {
            gs->BegFadeIn(0.5f, GameSystem::FadeColor::FadeWhite);
        }
    }
}

void GachaEffectPanel::ScreenButtonClick()
{
    if (isGachaEffect) {
        // Taps before effectSkipSeconds are swallowed. A later one only destroys the effect;
        // Update then sees that and shows the first article, so skipping and a natural end take
        // the same path.
        if (Effect* effect = gachaEffect.Get(); effect && effectRunSeconds(*effect) >= effectSkipSeconds) {
            engine::Destroy(&effect->GetGameObject());
        }
        // Returns even when nothing was skipped, so a tap during the effect never advances the
        // articles.
        return;
    }
    if (!IsEnableButtons()) {
        return;
    }
    playSE("se_ok");
    // False means there was nothing to show, normally because the last article has been passed,
    // and the same tap then closes the panel.
    if (!nextItem()) {
        Close();
    }
}

void GachaEffectPanel::updateCloseButton()
{
    if (engine::UIButton* button = CloseButton()) {
        // Active only while more articles follow: with 10 articles it shows for offsets 0 to 8 and
        // is hidden at 9, where the next tap on the screen closes the panel anyway.
        button->GetGameObject().SetActive(offset + 1 < static_cast<int32_t>(articles.size()));
    }
}

bool GachaEffectPanel::nextItem() { return showItem(offset + 1, true); }

bool GachaEffectPanel::showItem(int32_t index, bool isFade)
{
    // Stored before the range check. With 3 articles, stepping on from offset 2 leaves offset at
    // 3, hides the close button and returns false.
    offset = index;
    updateCloseButton();
    if (index < 0 || index >= static_cast<int32_t>(articles.size())) {
        return false;
    }
    // Comes after the range check, so running past the end starts no flash.
    if (isFade) {
        if (GameSystem* gs = GameSystem::Instance()) {
            gs->BegFadeOut(0.1f, GameSystem::FadeColor::FadeWhite);
        }
        isFadeOut = true;
    }
    return showItem(articles[static_cast<size_t>(index)]);
}

// ---- One article ----

bool GachaEffectPanel::showItem(const ArticleData& article)
{
    // Raised before anything else so that callbacks of the previous article stop matching. A load
    // started under serial 4 that reports when the serial is 5 is ignored.
    ++articleSerial;
    // Cleared per article, or a ready flag left from the last one could take the loading overlay
    // down too early.
    maleRequested = femaleRequested = maleReady = femaleReady = false;
    maleCostumeId = femaleCostumeId = animalCostumeId = 0;
    removeAllModel();
    // The drawers stay disabled while loading; each is enabled by its loaded callback.
    setEnabledAnimalModel(false);
    setEnabledMaleModel(false);
    setEnabledFemaleModel(false);
    // Puts both human drawers back at their layout positions, since the last article may have
    // centred one. The first such call also records those positions, so it must come before any
    // centring.
    updateModelPosX(ProfileData::SexCode::Male, false);
    updateModelPosX(ProfileData::SexCode::Female, false);
    setEnabledWeaponModel(false);
    setEnabledInteriorModel(false);
    removeParticle();
    // The previous article's load may still be pending, and its callback will no longer remove the
    // overlay because its serial is out of date.
    removeNowLoadingPanelIfShown();
    // By now the old article is already cleared, so a missing one leaves no model behind; a tap
    // that lands here closes the panel.
    if (!article.IsExist()) {
        return false;
    }
    createParticle(particleName);
    showArticleInfo(article);
    const MasterItem* item = article.IsItem() ? article.Item() : nullptr;
    const uint32_t serial = articleSerial;
    const engine::Ref<GachaEffectPanel> self(this);
    if (item && (item->IsCostume() || item->IsAccessory())) {
        // False means no drawer could take the item; control then leaves the chain and the icon is
        // shown.
        if (showOnModels(*item)) {
            hideArticleIcon();
            addNowLoadingPanel();
            return true;
        }
    } else if (item && item->IsInterior()) {
        InteriorModelDrawer* drawer = InteriorDrawer();
        const MasterInterior* row = Master::GetInteriorRecord(item->Id());
        // All three are checked before the overlay goes up, because only the loaded callback takes
        // it down again.
        if (drawer && row && drawer->ModelViewport()) {
            hideArticleIcon();
            addNowLoadingPanel();
            // Captures the serial of this article, not the member, so the callback can tell
            // whether it is still wanted.
            drawer->Initialize(row, [self, serial](InteriorModelDrawer*) {
                if (GachaEffectPanel* p = self.Get()) {
                    p->interiorModelLoaded(serial);
                }
            });
            return true;
        }
    } else if (article.IsWeapon()) {
        WeaponModelDrawer* drawer = WeaponDrawer();
        // The weapon must have a master row and the drawer a viewport; otherwise the icon is used.
        if (drawer && Master::GetWeaponRecord(article.Id()) && drawer->ModelViewport()) {
            hideArticleIcon();
            addNowLoadingPanel();
            drawer->Initialize(WeaponData(article.Id(), 0, 0), [self, serial](WeaponModelDrawer*) {
                if (GachaEffectPanel* p = self.Get()) {
                    p->weaponModelLoaded(serial);
                }
            });
            return true;
        }
    }
    // Anything else, and a prize whose model cannot be made, shows as the icon.
    showArticleIcon(article);
    return true;
}

// Starts loading the models that wear the item and tells whether at least one load began. An
// Imu-only item uses the animal drawer; others use the male and female drawers, as far as the item
// allows each sex.
bool GachaEffectPanel::showOnModels(const MasterItem& item)
{
    // A new set for each article, so nothing worn by the previous one carries over. It stays empty
    // for a costume, and poseModel reads it once the model is loaded.
    accessory = std::make_shared<AccessoryData>();
    if (item.IsAccessory()) {
        accessory->SetEquip(item.GetAccessoryType(), item.Id());
    }
    const uint32_t serial = articleSerial;
    const engine::Ref<GachaEffectPanel> self(this);
    if (item.IsImuOnly()) {
        // An accessory has no costume of its own and is shown on the default one.
        const uint32_t costumeId =
            item.IsCostume() ? CostumeData::GetItemCostumeId(&item, ProfileData::SexCode::Unknown) : ImuDefaultCostumeId;
        const MasterCostume* costume = Master::GetCostumeRecord(costumeId);
        AnimalModelDrawer* drawer = AnimalDrawer();
        if (!costume || !drawer || !drawer->ModelViewport()) {
            return false;
        }
        animalCostumeId = costumeId;
        drawer->RemoveModel();
        const auto loaded = [self, serial](AnimalModelDrawer*) {
            if (GachaEffectPanel* p = self.Get()) {
                p->animalModelLoaded(serial);
            }
        };
        // The costume's own row picks the model class, so an Imu-only item may still be built as a
        // plain animal.
        if (costume->IsImu()) {
            drawer->Initialize<ImuModel>(costumeId, accessory, 1, loaded);
        } else {
            drawer->Initialize<AnimalModel>(costumeId, accessory, 0, loaded);
        }
        return true;
    }
    const uint32_t maleId = item.IsCostume() ? CostumeData::GetItemCostumeId(&item, ProfileData::SexCode::Male) : MaleDefaultCostumeId;
    const uint32_t femaleId =
        item.IsCostume() ? CostumeData::GetItemCostumeId(&item, ProfileData::SexCode::Female) : FemaleDefaultCostumeId;
    HumanModelDrawer* male = MaleDrawer();
    HumanModelDrawer* female = FemaleDrawer();
    const auto usable = [](HumanModelDrawer* drawer, uint32_t costumeId) {
        // Requires the costume row as well, which loadHumanModel later uses without a test.
        return drawer && drawer->ModelViewport() && Master::GetCostumeRecord(costumeId) != nullptr;
    };
    // Both flags are settled before either load starts, because maleModelLoaded reads
    // femaleRequested to decide whether the overlay must wait.
    maleRequested = !item.TestDisableSex(ProfileData::SexCode::Male) && usable(male, maleId);
    femaleRequested = !item.TestDisableSex(ProfileData::SexCode::Female) && usable(female, femaleId);
    if (!maleRequested && !femaleRequested) {
        return false;
    }
    if (maleRequested) {
        maleCostumeId = maleId;
        loadHumanModel(male, ProfileData::SexCode::Male, maleId);
    }
    if (femaleRequested) {
        femaleCostumeId = femaleId;
        loadHumanModel(female, ProfileData::SexCode::Female, femaleId);
    }
    // True when exactly one sex is shown: that model moves to the centre, while a pair keeps its
    // places from the layout.
    if (maleRequested != femaleRequested) {
        updateModelPosX(maleRequested ? ProfileData::SexCode::Male : ProfileData::SexCode::Female, true);
    }
    return true;
}

// Dresses a randomly created look in the costume. Callers must pass a drawer and a costume id that
// passed the usable check, as neither is tested here.
void GachaEffectPanel::loadHumanModel(HumanModelDrawer* drawer, ProfileData::SexCode sex, uint32_t costumeId)
{
    const MasterCostume* costume = Master::GetCostumeRecord(costumeId);
    drawer->RemoveModel();
    const std::shared_ptr<AppearanceData> looks = AppearanceData::CreateRandom();
    const uint32_t serial = articleSerial;
    const engine::Ref<GachaEffectPanel> self(this);
    // Reduced to a flag for the callback, which reports to the male or female handler because each
    // keeps its own ready state.
    const bool male = sex == ProfileData::SexCode::Male;
    drawer->Initialize(looks.get(), costumeId, accessory, ProfileData::FaceBaseType::Normal,
                       MasterCostume::CostumeTargetToFacePartsType(costume->Target()), [self, serial, male](AnimalModelDrawer*) {
                           if (GachaEffectPanel* p = self.Get()) {
                               if (male) {
                                   p->maleModelLoaded(serial);
                               } else {
                                   p->femaleModelLoaded(serial);
                               }
                           }
                       });
}

// ---- Models ready ----

void GachaEffectPanel::poseModel(AnimalModelDrawer* drawer) const
{
    drawer->PlayGachaPoseMotion();
    // Only an accessory item fills these slots, so costumes keep the drawer's angle, while
    // shoulder and hip pieces turn the model 120 degrees about the vertical axis.
    if (accessory && (accessory->GetCurrentEquip(AccessoryType::Shoulder) != 0 || accessory->GetCurrentEquip(AccessoryType::Hip) != 0)) {
        drawer->SetAngle(engine::Vector3(0, 120, 0));
    }
}

void GachaEffectPanel::modelReady(AnimalModelDrawer* drawer)
{
    if (drawer) {
        // Enabled only now, so the model is not on view before its load has finished.
        drawer->SetEnabled(true);
        poseModel(drawer);
    }
}

void GachaEffectPanel::animalModelLoaded(uint32_t serial)
{
    // The article has changed since this load began; acting on it would enable the drawer and
    // remove an overlay that belongs to the newer article.
    if (serial != articleSerial) {
        return;
    }
    modelReady(AnimalDrawer());
    removeNowLoadingPanel();
}

void GachaEffectPanel::maleModelLoaded(uint32_t serial)
{
    if (serial != articleSerial) {
        return;
    }
    maleReady = true;
    modelReady(MaleDrawer());
    // With both sexes requested and the male ready first, the overlay stays up for the female;
    // with only the male requested it goes at once.
    if (femaleReady || !femaleRequested) {
        removeNowLoadingPanel();
    }
}

void GachaEffectPanel::femaleModelLoaded(uint32_t serial)
{
    if (serial != articleSerial) {
        return;
    }
    femaleReady = true;
    modelReady(FemaleDrawer());
    removeNowLoadingPanel();
}

void GachaEffectPanel::weaponModelLoaded(uint32_t serial)
{
    if (serial != articleSerial) {
        return;
    }
    setEnabledWeaponModel(true);
    removeNowLoadingPanel();
}

void GachaEffectPanel::interiorModelLoaded(uint32_t serial)
{
    if (serial != articleSerial) {
        return;
    }
    setEnabledInteriorModel(true);
    removeNowLoadingPanel();
}

// Moves a human drawer to x = 0 or back to its layout position; y and z are kept. Any sex other
// than male or female is ignored.
void GachaEffectPanel::updateModelPosX(ProfileData::SexCode sex, bool center)
{
    HumanModelDrawer* drawer = sex == ProfileData::SexCode::Male     ? MaleDrawer()
                               : sex == ProfileData::SexCode::Female ? FemaleDrawer()
                                                                     : nullptr;
    if (!drawer) {
        return;
    }
    engine::Transform& at = drawer->GetGameObject().GetTransform();
    engine::Vector3 position = at.LocalPosition();
    const auto stored = saveModelX.find(sex);
    if (stored == saveModelX.end()) {
        // The first call sees the untouched layout, so x is recorded then and not overwritten
        // later. If the position is to be kept anyway, there is nothing to move.
        saveModelX.emplace(sex, position.x);
        if (!center) {
            return;
        }
    }
    // With a recorded x of -1.5, centring gives 0 and a later call without centring gives -1.5
    // again.
    position.x = center ? 0.0f : saveModelX.at(sex);
    at.SetLocalPosition(position);
}

// ---- Small parts ----

void GachaEffectPanel::createParticle(const std::string& name)
{
    // Only one particle is held at a time, so the old one goes even if the new one cannot be made.
    removeParticle();
    if (engine::GameObject* made = ResourceLoad::Particle(name)) {
        particle = made;
    }
}

// Destroys the object and empties the Ref at once, so later calls do not touch an object that is
// on its way out.
void GachaEffectPanel::removeParticle()
{
    if (engine::GameObject* shown = particle.Get()) {
        engine::Destroy(shown);
    }
    particle.Reset();
}

void GachaEffectPanel::setParticleEnabled(bool enabled)
{
    if (engine::GameObject* shown = particle.Get()) {
        shown->SetActive(enabled);
    }
}

void GachaEffectPanel::showArticleInfo(const ArticleData& article)
{
    if (ArticleInfoDrawer* info = GetArticleInfo()) {
        // Activated before it is filled, as Initialize hid it for the duration of the effect.
        info->GetGameObject().SetActive(true);
        info->Initialize(article);
    }
}

void GachaEffectPanel::hideArticleInfo()
{
    if (ArticleInfoDrawer* info = GetArticleInfo()) {
        info->GetGameObject().SetActive(false);
    }
}

void GachaEffectPanel::showArticleIcon(const ArticleData& article)
{
    ArticleInfoDrawer* icon = GetArticleIcon();
    if (!icon) {
        return;
    }
    icon->GetGameObject().SetActive(true);
    icon->Initialize(article);
    if (auto* alpha = icon->GetGameObject().GetComponent<engine::TweenAlpha>()) {
        // The same icon object serves several articles, so its tweens are rewound first; otherwise
        // one that had already finished would not play again from the start.
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    if (auto* scale = icon->GetGameObject().GetComponent<engine::TweenScale>()) {
        scale->ResetToBeginning();
        scale->PlayForward();
    }
}

void GachaEffectPanel::hideArticleIcon()
{
    if (ArticleInfoDrawer* icon = GetArticleIcon()) {
        icon->GetGameObject().SetActive(false);
    }
}

// Clears every drawer, whichever one was used last, so callers need not know what kind of article
// was showing.
void GachaEffectPanel::removeAllModel()
{
    if (AnimalModelDrawer* d = AnimalDrawer()) {
        d->RemoveModel();
    }
    if (HumanModelDrawer* d = MaleDrawer()) {
        d->RemoveModel();
    }
    if (HumanModelDrawer* d = FemaleDrawer()) {
        d->RemoveModel();
    }
    if (WeaponModelDrawer* d = WeaponDrawer()) {
        d->RemoveModel();
    }
    if (InteriorModelDrawer* d = InteriorDrawer()) {
        d->RemoveModel();
    }
}

void GachaEffectPanel::setEnabledAnimalModel(bool enabled)
{
    if (AnimalModelDrawer* d = AnimalDrawer()) {
        d->SetEnabled(enabled);
    }
}

void GachaEffectPanel::setEnabledMaleModel(bool enabled)
{
    if (HumanModelDrawer* d = MaleDrawer()) {
        d->SetEnabled(enabled);
    }
}

void GachaEffectPanel::setEnabledFemaleModel(bool enabled)
{
    if (HumanModelDrawer* d = FemaleDrawer()) {
        d->SetEnabled(enabled);
    }
}

void GachaEffectPanel::setEnabledWeaponModel(bool enabled)
{
    if (WeaponModelDrawer* d = WeaponDrawer()) {
        d->SetEnabled(enabled);
    }
}

void GachaEffectPanel::setEnabledInteriorModel(bool enabled)
{
    if (InteriorModelDrawer* d = InteriorDrawer()) {
        d->SetEnabled(enabled);
    }
}

// Maps a ticket's item id to its effect. No value means the ticket has no draw effect, which
// AddGachaEffectPanel takes as a reason not to open the panel.
std::optional<std::string> AbstractRoot::GachaEffectName(uint32_t ticketId)
{
    switch (ticketId) {
    case 4800:
        return "gacha_effect_1";
    case 4801:
        return "gacha_effect_g";
    case 4810:
    case 4820:
        return "shop2_effect_1";
    default:
        return std::nullopt;
    }
}

engine::GameObject* AbstractRoot::AddGachaEffectPanel(const ItemData& ticket, std::vector<ArticleData> articles,
                                                      std::optional<std::string> title,
                                                      AbstractPanel::CloseDelegate closeDelegate)
{
    std::optional<std::string> effectName = GachaEffectName(ticket.Id());
    // Checked before the articles are moved, and the caller gets null; closeDelegate is not called
    // in that case, so a caller that waits for it must test the result.
    if (!effectName) {
        return nullptr;
    }
    return AddPlainPanel<GachaEffectPanel>("GachaEffectPanel", ticket, std::move(articles), std::move(*effectName),
                                           std::move(title), std::move(closeDelegate));
}

} // namespace kingdom
