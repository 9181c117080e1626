// Whether the world registry is being loaded from the save slot.
#pragma once

namespace kingdom {

// A world load is running. No save runs meanwhile: a repair of the load that asks for one (an
// achievement it completes, say) would write a world that is still being read and repaired; the
// marks it set stay, and the first save after the load writes every file anyway.
bool IsWorldLoading();

} // namespace kingdom
