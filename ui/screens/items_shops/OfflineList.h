// OfflineList: the offline caravans' list; so far the repair of their payments after an interrupted save.
#pragma once

namespace kingdom {

class OfflineList {
public:
    OfflineList() = delete;

    // Pays again the caravans whose payment an interrupted save did not keep.
    static void RecoverCaravanPay()
    {
        // pending: the offline caravans and their payments
    }
};

} // namespace kingdom
