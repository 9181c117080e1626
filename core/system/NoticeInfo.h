// The ids of server notices already shown, kept in the preference store ("notice_info").
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kingdom {

class NoticeInfo {
public:
    static constexpr std::string_view keyNoticeInfo = "notice_info";

    // Appends the id unless it is already listed; the list is stored as decimal numbers joined by
    // "," (the store is not flushed).
    static void Save(uint32_t noticeId);
    // The stored ids in order; unreadable or zero parts are left out.
    static std::vector<uint32_t> Get();
    // Deletes the key and flushes the store.
    static void Reset();
};

} // namespace kingdom
