// Effect: creation, the template from the resources or the bundle, its placement with fade, sound and battle sounds, and the lifetime; the fade-out and timed removal companions.
#include "field/effects/Effect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/BattleAnimatorListener.h"
#include "core/media/AssetBundleManager.h"
#include "core/media/AudioSystemPlaySE.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "master/MasterEffect.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Time.h"

namespace kingdom {

namespace {

// Builds an effect as an object of its own with the visible template as a child. Create looks up
// the table row and asks for the template: a built-in one is placed at once, a bundle one when its
// answer comes, perhaps many frames later or after the effect has ended. Both ways meet in
// placeTemplate, which adds the fade, the sound and the battle listener by the row's values.
// Update counts the life and destroys the object, and the destroyed flag keeps late answers out.
void placeAtOrigin(engine::GameObject& object, engine::GameObject* parent)
{
    object.SetParent(parent, false);
    object.GetTransform().SetLocalPosition(engine::Vector3::Zero());
    object.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

} // namespace

// While this is empty, requests go to the game system's bundle manager.
std::function<void(std::string_view, Effect::FinishDelegate)>& Effect::bundleSource()
{
    static std::function<void(std::string_view, FinishDelegate)> source;
    return source;
}

void Effect::RequestTemplate(std::string_view templateName, FinishDelegate arrived, engine::Component* owner)
{
    GameSystem* gs = GameSystem::Instance();
    // A set source comes before the manager and is not given the owner, so the callback has to
    // check for itself that its effect still lives. With neither source nor manager the callback
    // is not called, and the effect stays without a template.
    if (bundleSource()) {
        bundleSource()(templateName, std::move(arrived));
    } else if (gs && gs->AssetBundleManager()) {
        gs->AssetBundleManager()->LoadEffectPrefab(templateName, std::move(arrived), owner);
    }
}

engine::GameObject* Effect::CreateFromTemplate(const std::shared_ptr<engine::Object>& asset)
{
    auto bundleAsset = std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset);
    // The description must be a JSON object; an array or a plain value gives null just as a
    // destroyed asset does.
    if (!bundleAsset || bundleAsset->IsDestroyed() || !bundleAsset->Json() || !bundleAsset->Json()->is_object()) {
        return nullptr;
    }
    return engine::SceneLoader::Create(*bundleAsset->Json(), nullptr, bundleAsset->Name());
}

Effect* Effect::Create(const std::optional<std::string>& effectName, int layer, engine::Transform* parent, bool battleEvet)
{
    if (!effectName) {
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create(*effectName);
    Effect* effect = object->AddComponent<Effect>();
    effect->initialize(*effectName, layer, parent, battleEvet);
    return effect;
}

void Effect::PreLoad(const std::optional<std::string>& effectName, int layer)
{
    if (Effect* effect = Create(effectName, layer, nullptr, false)) {
        engine::Destroy(&effect->GetGameObject());
    }
}

std::shared_ptr<const MasterEffect> Effect::FindRecord(std::string_view effectName, LookupCaller where)
{
    return Master::GetEffectRecord(effectName, where);
}

std::string Effect::TemplateName(std::string_view effectName)
{
    // In English "ef_meal_3" becomes "ef_meal_3_en", while "eff_heal" is returned as it is.
    const bool bilingual =
        std::find(bilingualFileList.begin(), bilingualFileList.end(), effectName) != bilingualFileList.end();
    return bilingual ? LanguageSettings::GetResourceFileName("", effectName, "") : std::string(effectName);
}

void Effect::initialize(std::string_view effectName, int layer, engine::Transform* parent, bool battle)
{
    battleEvet = battle;
    isDestoied = false;
    // The row must be set before any template is placed, because placeTemplate reads fade, length
    // and sound from it. A null row is allowed and means no fade, no sound and no timed end.
    master = FindRecord(effectName);
    const std::string templateName = TemplateName(effectName);
    if (engine::GameObject* instance = ResourceLoad::Effect(templateName)) {
        placeTemplate(instance);
    } else {
        // The callback holds a Ref instead of a bare pointer, since the answer may come after the
        // effect is gone. The flag is checked as well, to turn away an effect that has been told
        // to end, and no object is built from the asset then.
        engine::Ref<Effect> self(this);
        FinishDelegate arrived = [self](const std::shared_ptr<engine::Object>& asset) {
            Effect* effect = self.Get();
            if (effect && !effect->isDestoied) {
                effect->placeTemplate(CreateFromTemplate(asset));
            }
        };
        RequestTemplate(templateName, std::move(arrived), this);
    }
    // This also reaches a built-in template placed above; a template that arrives later takes the
    // layer from this object in placeTemplate.
    EngineUtility::SetLayer(&GetGameObject(), layer);
    // Without the child flag the parent is ignored and the effect stays a root object.
    if (IsChild() && parent) {
        GetGameObject().SetName(std::string(effectName));
        placeAtOrigin(GetGameObject(), &parent->GetGameObject());
    }
}

void Effect::placeTemplate(engine::GameObject* instance)
{
    if (!instance) {
        return;
    }
    if (isDestoied) {
        engine::Destroy(instance);
        return;
    }
    placeAtOrigin(*instance, &GetGameObject());
    EngineUtility::SetLayer(instance, GetGameObject().Layer());
    // An effect that never ends gets no fade: it would vanish at once.
    if (IsFadeOut() && duration() > 0) {
        auto* fade = instance->AddComponent<FadeoutEffect>();
        // A life of 2.0 gives a fade of 0.5 after a delay of 1.5; a life of 0.3 gives a fade of
        // 0.3 with no delay. Fade and delay add up to the life.
        fade->Time = std::clamp(duration(), 0.0f, fadeOutDuration);
        fade->Delay = duration() - fade->Time;
    }
    // The sound sits on the effect's own object but is added only here, so an effect whose
    // template never comes stays silent.
    if (const std::optional<std::string> sound = se(); sound && !sound->empty()) {
        auto* play = GetGameObject().AddComponent<AudioSystemPlaySE>();
        play->SEName = *sound;
        play->DelayTime = seDelay();
    }
    if (battleEvet) {
        engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>();
        if (!animator) {
            // A template's animator lies below the effect object, so the search goes on into the
            // children, inactive ones included.
            animator = GetGameObject().GetComponentInChildren<engine::Animator>(true);
        }
        // A template may bring its own listener; a second one is not added.
        if (animator && !animator->GetGameObject().GetComponent<BattleAnimatorListener>()) {
            animator->GetGameObject().AddComponent<BattleAnimatorListener>();
        }
    }
}

// Without a row these getters give zero, false or no name, so callers need no null check.
float Effect::duration() const { return master ? master->Duration() : 0.0f; }
bool Effect::IsChild() const { return master && master->IsChild(); }
bool Effect::IsFadeOut() const { return master && master->IsFadeOut(); }
std::optional<std::string> Effect::se() const { return master ? master->SE() : std::nullopt; }
float Effect::seDelay() const { return master ? master->SeDelay() : 0.0f; }

void Effect::Update()
{
    // A length of zero or less means no timed end: the effect lives until something else destroys
    // it.
    if (isDestoied || !master || master->Duration() <= 0) {
        return;
    }
    // The life runs from the effect's first Update, whether or not the template has arrived.
    timer += engine::Time::DeltaTime();
    if (timer >= master->Duration()) {
        isDestoied = true;
        engine::Destroy(&GetGameObject());
    }
}

// Covers an end that did not come from Update, such as the destroy in PreLoad.
void Effect::OnDestroy() { isDestoied = true; }

// ---- FadeoutEffect ----

void FadeoutEffect::Start()
{
    // Without a mesh renderer the material stays null, and Update then does nothing.
    auto* renderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) {
        return;
    }
    std::shared_ptr<engine::Material> former = renderer->GetMaterial();
    // A material of its own keeps the fade from recolouring others that use the former one; the
    // name and the main texture are carried over.
    material = std::make_shared<engine::Material>(former ? former->Name() : "fade");
    material->SetShaderName(std::string(fadeShaderName));
    // Must equal the start colour in Update, or the mesh would jump when the delay ends.
    material->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    if (former) {
        material->SetMainTexture(former->MainTexture());
    }
    renderer->SetMaterials({material});
}

void FadeoutEffect::Update()
{
    if (!material) {
        return;
    }
    elapsed += engine::Time::DeltaTime();
    const float into = elapsed - Delay;
    if (into < 0) {
        return;
    }
    // With Time 0.5 and Delay 1.5, an elapsed 1.75 gives 0.25 / 0.5 = 0.5: alpha 0.5 and red 0.75.
    // A Time of zero goes straight to the end colour instead of dividing by zero.
    const float t = Time > 0 ? std::min(into / Time, 1.0f) : 1.0f;
    const engine::Color from{0.5f, 0.5f, 0.5f, 1.0f};
    const engine::Color to{1.0f, 1.0f, 1.0f, 0.0f};
    material->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                        from.a + (to.a - from.a) * t});
}

// ---- DestroyEffect ----

void DestroyEffect::ReadFields(const nlohmann::ordered_json& fields) { engine::Fields::Read(fields, "deadTime", deadTime); }

// The engine does the waiting, so no Update is needed.
void DestroyEffect::Start() { engine::Destroy(&GetGameObject(), deadTime); }

} // namespace kingdom
