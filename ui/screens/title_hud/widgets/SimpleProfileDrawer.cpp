// SimpleProfileDrawer: showing and hiding the card, the two beings turning to each other, and the card's buttons.
#include "ui/screens/title_hud/widgets/SimpleProfileDrawer.h"

#include <nlohmann/json.hpp>

#include "field/Animal.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/tween/Tweener.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps one being on the profile card and decides how long it stays there. Show stores the being
// in target, fills the info block for its kind, sets the buttons and plays the tween forward; Hide
// clears target and plays it back. Both call release first, so that the former being's single
// pause is cancelled. Update hides the card when its conditions end and otherwise turns the player
// and the being toward each other. The buttons reach their methods by name through HandleMessage.
void SimpleProfileDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "HumanProfileInfo", humanInfoPath);
    engine::Fields::Read(fields, "AnimalProfileInfo", animalInfoPath);
    engine::Fields::Read(fields, "DetailsButton", detailsButtonPath);
    engine::Fields::Read(fields, "TalkButton", talkButtonPath);
}

bool SimpleProfileDrawer::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once and shared by all drawers, so each entry gets its drawer as an
    // argument instead of capturing one.
    static const engine::MessageTable<SimpleProfileDrawer> table{
        {"CloseButtonClick", [](SimpleProfileDrawer& d, const std::any&) { d.CloseButtonClick(); }},
        {"DetailsButtonClick", [](SimpleProfileDrawer& d, const std::any&) { d.DetailsButtonClick(); }},
        {"TalkButtonClick", [](SimpleProfileDrawer& d, const std::any&) { d.TalkButtonClick(); }},
    };
    // The base class sees a message only when the table did not handle it.
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

engine::GameObject* SimpleProfileDrawer::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::Tweener* SimpleProfileDrawer::tweenPosition() const { return GetGameObject().GetComponent<engine::Tweener>(); }

// Works on the being in target, so it must run before target is replaced or cleared.
void SimpleProfileDrawer::release()
{
    if (Animal* shown = target.Get()) {
        WorldData::CancelSinglePause(shown->Data());
    }
}

bool SimpleProfileDrawer::Show(Animal* value)
{
    // Refusing the being already shown also keeps it still; going on would cancel its own pause in
    // release.
    if (!value || value == target.Get()) {
        return false;
    }
    release();
    target = value;
    AnimalData* data = value->Data();
    // A being without data counts as not human, so the animal block is chosen and both buttons are
    // hidden.
    const bool human = data && data->IsHuman();
    engine::GameObject* humanInfo = child(humanInfoPath);
    engine::GameObject* animalInfo = child(animalInfoPath);
    if (humanInfo) {
        humanInfo->SetActive(human);
    }
    if (animalInfo) {
        animalInfo->SetActive(!human);
    }
    if (engine::GameObject* shown = human ? humanInfo : animalInfo) {
        if (AnimalInfoDrawer* info = shown->GetComponent<AnimalInfoDrawer>()) {
            info->Initialize(data);
        }
    }
    if (engine::GameObject* details = child(detailsButtonPath)) {
        // Citizens and imus get the details button; a monster does not.
        details->SetActive(data && (data->IsHuman() || data->IsImu()));
    }
    if (engine::GameObject* talk = child(talkButtonPath)) {
        talk->SetActive(data && data->IsPossibleSpeak());
    }
    if (engine::Tweener* tween = tweenPosition()) {
        tween->PlayForward();
    }
    return true;
}

void SimpleProfileDrawer::Hide()
{
    release();
    // A hidden card forgets its being: the two stop turning and the being can be shown again.
    target = nullptr;
    if (engine::Tweener* tween = tweenPosition()) {
        tween->PlayReverse();
    }
}

void SimpleProfileDrawer::Update()
{
    // In a paused world the card neither turns anyone nor hides, even if the being is out of
    // sight.
    if (WorldData::IsPauseWorld()) {
        return;
    }
    HumanData* player = WorldData::PlayerData();
    Animal* playerActor = player ? player->ViewObject() : nullptr;
    Animal* shown = target.Get();
    // The order matters: without a player, playerActor is null and the test ends before player is
    // dereferenced. The same holds for shown and its camera check.
    if (!playerActor || player->IsWorkingMotion() || !shown || !shown->IsVisibleInCamera()) {
        // Without this check, an empty card would play its tween in reverse every frame.
        if (shown) {
            Hide();
        }
        return;
    }
    const auto turn = [](Animal& who, const Animal& toward) {
        engine::Transform& t = who.GetTransform();
        const engine::Vector3 to = toward.GetTransform().Position() - t.Position();
        // Each frame covers a fifth of the angle still left, so 90 degrees become 72, then 57.6.
        // The turn slows toward its end and depends on frames, not on time.
        t.SetRotation(engine::Quaternion::Slerp(t.Rotation(), engine::Quaternion::LookRotation(to), turnRate));
    };
    // Each side is judged alone: one that is not standing keeps its direction while the other may
    // still turn.
    if (shown->Data() && shown->Data()->IsStanding()) {
        turn(*shown, *playerActor);
    }
    if (player->IsStanding()) {
        turn(*playerActor, *shown);
    }
}

void SimpleProfileDrawer::CloseButtonClick()
{
    playSE("se_cancel");
    Hide();
}

void SimpleProfileDrawer::DetailsButtonClick()
{
    playSE("se_ok");
    Animal* shown = target.Get();
    // The card stays open and target stays set, as only the full profile panel is added.
    if (AbstractRoot* root = AbstractRoot::Find(); root && shown) {
        root->AddProfilePanel(shown->Data(), nullptr, nullptr, 0);
    }
}

void SimpleProfileDrawer::TalkButtonClick()
{
    playSE("se_ok");
    HumanData* player = WorldData::PlayerData();
    Animal* shown = target.Get();
    // Talking does not hide the card here; Update goes on deciding that from the player's motion
    // and the being's visibility.
    if (player && shown) {
        player->StartTalkMove(shown->Data());
    }
}

} // namespace kingdom
