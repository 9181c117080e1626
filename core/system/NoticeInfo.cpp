// The shown-notice list preference record.
#include "core/system/NoticeInfo.h"

#include <algorithm>
#include <string>

#include "core/util/EngineUtility.h"
#include "platform/engine/PlayerPrefs.h"

namespace kingdom {

// Keeps a list of ids as one comma-joined text. Save reads the whole list through Get, appends the
// new id and writes everything back, so parts that Get drops also vanish from the store:
// "3,,0,word,7" becomes "3,7,9" after Save(9). An id already listed causes no write.
void NoticeInfo::Save(uint32_t noticeId)
{
    std::vector<uint32_t> ids = Get();
    if (std::find(ids.begin(), ids.end(), noticeId) != ids.end()) {
        return;
    }
    ids.push_back(noticeId);
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(ids[i]);
    }
    engine::PlayerPrefs::SetString(keyNoticeInfo, text);
}

std::vector<uint32_t> NoticeInfo::Get()
{
    std::vector<uint32_t> ids;
    const std::string text = engine::PlayerPrefs::GetString(keyNoticeInfo);
    if (text.empty()) {
        return ids;
    }
    std::string_view rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        const uint32_t id = EngineUtility::ParseUInt(rest.substr(0, comma));
        if (id != 0) {
            ids.push_back(id);
        }
        // Tested only after the part was handled, since the last id has no comma behind it; substr
        // with npos has then taken the whole remainder.
        if (comma == std::string_view::npos) {
            break;
        }
        rest = rest.substr(comma + 1);
    }
    return ids;
}

void NoticeInfo::Reset()
{
    engine::PlayerPrefs::DeleteKey(keyNoticeInfo);
    engine::PlayerPrefs::Save();
}

} // namespace kingdom
