// CharacterCreateRoot: opening the creation panel on the first frame.
#include "ui/screens/characters/create/CharacterCreateRoot.h"

#include "ui/screens/characters/create/CharacterCreatePanel.h"
#include "world/BackLogData.h"

namespace kingdom {

engine::GameObject* CharacterCreateRoot::AddCharacterCreatePanel()
{
    return AddPlainPanel<CharacterCreatePanel>("CharacterCreatePanel");
}

void CharacterCreateRoot::Start()
{
    AbstractRoot::Start();
    AddCharacterCreatePanel();
    BackLogData::Delete();
}

} // namespace kingdom
