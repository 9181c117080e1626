// FriendMarkWindow: opening the mark window.
#include "ui/screens/characters/FriendMarkWindow.h"

namespace kingdom {

engine::UIPanel* FriendMarkWindow::Open(AbstractPanel* /*panel*/, AnimalData* /*target*/, Action /*closeAction*/,
                                        Action /*changeAction*/)
{
    // pending: the friend-mark window (its marks, cursor and choice)
    return nullptr;
}

} // namespace kingdom
