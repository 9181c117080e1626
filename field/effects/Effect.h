// Effect: one named visual effect: its table row, its template (built in or from the effect bundle), sound, fade and timed end.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/resources/LookupCaller.h"
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Material;
class Object;
class Transform;
} // namespace engine

namespace kingdom {

class MasterEffect;

class Effect : public engine::Component {
public:
    static constexpr float fadeOutDuration = 0.5f;
    // Effect names whose template differs by language.
    static constexpr std::array<std::string_view, 7> bilingualFileList = {"ef_call",   "ef_meal_1", "ef_meal_2", "ef_meal_3",
                                                                         "ef_meal_4", "ef_meal_5", "ef_meal_6"};
    // The built-in templates lie under this folder; the rest come from the effect bundle.
    static constexpr std::string_view effectFolder = "Effects/";

    std::string_view TypeName() const override { return "Effect"; }

    // A new effect object named after the effect on that layer; a child effect goes under the
    // parent. Null for no name.
    static Effect* Create(const std::optional<std::string>& effectName, int layer, engine::Transform* parent,
                          bool battleEvet);
    // Fetches a bundle template ahead of need: the effect is made and its object destroyed at once.
    static void PreLoad(const std::optional<std::string>& effectName, int layer);
    // The effect table's first row of that name; null (the miss told once) when there is none.
    static std::shared_ptr<const MasterEffect> FindRecord(std::string_view effectName, LookupCaller where = {});
    // The template's name: the effect's, with the language suffix for the bilingual ones.
    static std::string TemplateName(std::string_view effectName);
    using FinishDelegate = std::function<void(const std::shared_ptr<engine::Object>&)>;
    // Requests a template from the effect bundle; the answer is skipped once owner is destroyed.
    static void RequestTemplate(std::string_view templateName, FinishDelegate arrived, engine::Component* owner);
    // A new object made from an arrived template; null for anything else or a destroyed one.
    static engine::GameObject* CreateFromTemplate(const std::shared_ptr<engine::Object>& asset);

    float duration() const;
    bool IsChild() const;
    bool IsFadeOut() const;
    std::optional<std::string> se() const;
    float seDelay() const;
    float Timer() const { return timer; }
    const MasterEffect* Master() const { return master.get(); }
    bool IsDestroyed() const { return isDestoied; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    friend class EffectTestAccess;
    // Replaces the effect bundle in tests.
    static std::function<void(std::string_view, FinishDelegate)>& bundleSource();

    void initialize(std::string_view effectName, int layer, engine::Transform* parent, bool battle);
    void placeTemplate(engine::GameObject* instance);

    std::shared_ptr<const MasterEffect> master;
    float timer = 0;
    bool isDestoied = false;
    bool battleEvet = false;
};

// Fades the first mesh of a placed template from grey to transparent white.
class FadeoutEffect : public engine::Component {
public:
    static constexpr std::string_view fadeShaderName = "Mobile/Particles/Alpha Blended";

    std::string_view TypeName() const override { return "FadeoutEffect"; }

    float Time = 0;
    float Delay = 0;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> material;
    float elapsed = 0;
};

// Fields: {"deadTime": 2.0}: the object is destroyed that long after it is made.
class DestroyEffect : public engine::Component {
public:
    std::string_view TypeName() const override { return "DestroyEffect"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    float deadTime = 0;

protected:
    void Start() override;
};

} // namespace kingdom
