// BattleAnimatorListener: the sound events of battle effect animations.
#include "battle/BattleAnimatorListener.h"

#include <string>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "platform/engine/MessageTable.h"

namespace kingdom {

// Lets animation clips trigger sounds by message: HandleMessage matches the event name, unpacks
// the sound's name and hands it to playSEEvent, which does nothing while the game or its audio
// system is absent.
void BattleAnimatorListener::playSEEvent(const std::string& name)
{
    GameSystem* gs = GameSystem::Instance();
    if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr; audio && !name.empty()) {
        audio->PlaySE(name);
    }
}

bool BattleAnimatorListener::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<BattleAnimatorListener> table{
        {"playSEEvent", [](BattleAnimatorListener& self, const std::any& arg) {
             // The pointer form of any_cast yields null on a type mismatch instead of throwing, so
             // both string forms can be tried.
             if (const auto* text = std::any_cast<std::string>(&arg)) {
                 self.playSEEvent(*text);
             } else if (const auto* chars = std::any_cast<const char*>(&arg)) {
                 self.playSEEvent(*chars);
             }
         }}};
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

} // namespace kingdom
