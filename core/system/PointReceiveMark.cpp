// The point-receive mark preference record.
#include "core/system/PointReceiveMark.h"

#include "platform/engine/PlayerPrefs.h"

namespace kingdom {

// Keeps a yes/no mark as the presence of a text. Test never looks at what the text says, so a
// stored "false" would still count as set; the delete in Clear is what removes the mark.
void PointReceiveMark::Enable()
{
    engine::PlayerPrefs::SetString(KeyPointReceive, "true");
    engine::PlayerPrefs::Save();
}

bool PointReceiveMark::Test() { return !engine::PlayerPrefs::GetString(KeyPointReceive).empty(); }

void PointReceiveMark::Clear()
{
    engine::PlayerPrefs::SetString(KeyPointReceive, "false");
    engine::PlayerPrefs::DeleteKey(KeyPointReceive);
    engine::PlayerPrefs::Save();
}

} // namespace kingdom
