// The headless answers' shared searches, kept while the runtime's hierarchy version stays the same.
#include "app/AnswerSearches.h"

#include <unordered_map>

#include "platform/engine/Runtime.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"

namespace kingdom {

namespace {

struct Answer {
    uint64_t version = 0;
    engine::Ref<engine::Component> found;
};

// By searched type; the boost banner under its own key.
std::unordered_map<std::type_index, Answer>& answers()
{
    static std::unordered_map<std::type_index, Answer> kept;
    return kept;
}

struct BoostBannerKey {};

} // namespace

engine::Component* AnswerSearches::find(const std::type_info& type, engine::Component* (*search)())
{
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) {
        return nullptr;
    }
    const uint64_t version = runtime->HierarchyVersion();
    auto [it, added] = answers().try_emplace(std::type_index(type));
    Answer& answer = it->second;
    if (added || answer.version != version) {
        answer.found = search();
        answer.version = version;
    }
    return answer.found.Get();
}

SlideInEffectPanel* AnswerSearches::BoostBanner()
{
    // The template's root carries the panel, so the first such panel on an object of that name is
    // the one on the first object of that name.
    engine::Component* found = find(typeid(BoostBannerKey), [] () -> engine::Component* {
        for (SlideInEffectPanel* panel : engine::GameObject::FindObjectsOfType<SlideInEffectPanel>()) {
            if (panel->GetGameObject().Name() == "BoostEffectPanel(Clone)") {
                return panel;
            }
        }
        return nullptr;
    });
    return static_cast<SlideInEffectPanel*>(found);
}

} // namespace kingdom
