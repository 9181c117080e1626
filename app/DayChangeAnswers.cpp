// The headless player's answers to the day change, to the farewell of a player whose stay has ended, and to the title and the character creation after a farewell or a death ending.
#include "app/DayChangeAnswers.h"

#include <string>
#include <string_view>

#include "app/AnswerSearches.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/create/CharacterCreatePanel.h"
#include "ui/screens/life_town/talk/AngelPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"
#include "ui/screens/title_hud/title/TermsOfServicePanel.h"
#include "ui/screens/title_hud/title/TitlePanel.h"
#include "world/calendar/DailyAngel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr std::string_view TitleScene = "Title";

struct State {
    DayChangeAnswers::Farewell farewell = DayChangeAnswers::Farewell::NewCharacter;
    // A farewell was confirmed (or the death ending seen) and the next player is not in the
    // field yet.
    bool newCharacter = false;
    // The title scene was reached on that road.
    bool reachedTitle = false;
    // Why the road to the title was taken.
    std::string reason;
    // The title and the terms are tapped once each.
    engine::Ref<TitlePanel> tappedTitle;
    engine::Ref<TermsOfServicePanel> tappedTerms;
};

State& state()
{
    static State s;
    return s;
}

std::string sceneName()
{
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->ActiveScene().Name() : std::string();
}

// The alert of the field's world tick that sends a traveller whose stay is over to the title.
bool isFarewell(const AlertPanel& alert)
{
    for (const AlertPanel::ButtonParam& button : alert.ButtonParams()) {
        if (button.MethodName && *button.MethodName == "goTitle") {
            return true;
        }
    }
    return false;
}

// A finger on the button below the panel's object, as the player's tap there.
bool tapBelow(engine::GameObject& panel, std::string_view path)
{
    engine::GameObject* object = &panel;
    size_t start = 0;
    while (object && start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string_view name = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        object = object->FindChildByName(name);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return object && object->ActiveInHierarchy() && testing::UiHelper::TapObject(*object);
}

// The title and the character creation after a farewell: a tap on the title, the terms when
// they are asked again, then a character drawn at random as a man, confirmed and started.
bool answerNewCharacter()
{
    State& s = state();
    const std::string scene = sceneName();
    if (scene != TitleScene && scene != "CharacterCreate") {
        if (s.reachedTitle && HumanData::IsEnablePlayer()) {
            s.newCharacter = false;
        }
        return false;
    }
    s.reachedTitle = true;
    AlertPanel* alert = testing::UiHelper::TopAlert();
    if (scene == TitleScene) {
        // The title's notices and its retry after a failed request; a choice that would drop the
        // kingdom (a new game over the stored one) is never made.
        if (alert) {
            for (const SystemText id : {SystemText::Yes, SystemText::OK, SystemText::Close, SystemText::Back}) {
                const std::string label = SystemTextExt::GetText(id).value_or("");
                if (!label.empty() && alert->PressButton(label)) {
                    return true;
                }
            }
            return false;
        }
        if (auto* terms = AnswerSearches::Find<TermsOfServicePanel>(); terms && !terms->IsClosed()) {
            if (s.tappedTerms.Get() != terms && tapBelow(terms->GetGameObject(), "DecisionButton")) {
                s.tappedTerms = terms;
                return true;
            }
            return false;
        }
        if (auto* title = AnswerSearches::Find<TitlePanel>(); title && !title->IsClosed()) {
            if (s.tappedTitle.Get() != title && tapBelow(title->GetGameObject(), "MaskCollider(Clone)")) {
                s.tappedTitle = title;
                return true;
            }
        }
        return false;
    }
    auto* panel = AnswerSearches::Find<CharacterCreatePanel>();
    if (!panel || panel->IsClosed()) {
        return false;
    }
    if (alert) {
        const std::string male = SystemTextExt::GetText(SystemText::AdultMale).value_or("");
        return (!male.empty() && alert->PressButton(male)) || alert->ButtonClick(0);
    }
    switch (panel->CurrentMode()) {
    case CharacterCreatePanel::Modes::SelectMake:
        return tapBelow(panel->GetGameObject(), "Modes/SelectMake/AutoButton");
    case CharacterCreatePanel::Modes::Name:
    case CharacterCreatePanel::Modes::Confirm:
        return tapBelow(panel->GetGameObject(), "CommonParts/NextButton");
    default:
        return false;
    }
}

} // namespace

DayChangeAnswers::Farewell DayChangeAnswers::FarewellAnswer() { return state().farewell; }

void DayChangeAnswers::SetFarewellAnswer(Farewell answer) { state().farewell = answer; }

bool DayChangeAnswers::OnTheTitleRoad() { return state().newCharacter; }

const std::string& DayChangeAnswers::TitleRoadReason() { return state().reason; }

void DayChangeAnswers::Reset() { state() = State{}; }

bool DayChangeAnswers::Answer()
{
    if (DailyAngel* angel = AnswerSearches::Find<DailyAngel>()) {
        engine::GameObject* angelObject = angel->OpenAngelPanel();
        engine::GameObject* alertObject = angel->OpenAlertPanel();
        if (AngelPanel* message = angelObject ? angelObject->GetComponent<AngelPanel>() : nullptr) {
            message->ScreenButtonClick();
            return true;
        }
        if (AlertPanel* alert = alertObject ? alertObject->GetComponent<AlertPanel>() : nullptr) {
            return alert->ButtonClick(0);
        }
        return false;
    }
    // The morning's boost banner, once slid in, waits for a tap (it closes by itself only after an
    // event report) and holds the world meanwhile: tapped as a player would.
    if (SlideInEffectPanel* panel = AnswerSearches::BoostBanner();
        panel && !panel->IsClosed() && !panel->IsAnimation() && !panel->IsAutoClose) {
        panel->ScreenButtonClick();
        return true;
    }
    State& s = state();
    if (s.farewell == Farewell::None) {
        return false;
    }
    const auto seeOff = [&s](const char* reason) {
        s.reason = reason;
        s.newCharacter = s.farewell == Farewell::NewCharacter;
        s.reachedTitle = false;
        s.tappedTitle = nullptr;
        s.tappedTerms = nullptr;
    };
    if (AlertPanel* alert = testing::UiHelper::TopAlert(); alert && isFarewell(*alert)) {
        if (!alert->ButtonClick(0)) {
            return false;
        }
        seeOff("the player's stay in the kingdom ended");
        return true;
    }
    // The death ending after the player's funeral sends the heir, still watching as the dead
    // player, to the title: the title road is taken on, to the heir or a new character. A road
    // that goes to the title itself is left alone.
    const GameSystem* gs = GameSystem::Instance();
    const HumanData* player = WorldData::PlayerData();
    if (!s.newCharacter && gs && player && player->IsDeadViewPC() && sceneName() != TitleScene &&
        gs->loadingSceneName().value_or("") == TitleScene) {
        seeOff("the player's line ended with a death");
    }
    return s.newCharacter && answerNewCharacter();
}

} // namespace kingdom
