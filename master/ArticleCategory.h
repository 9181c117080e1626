// ArticleCategory: how an item, weapon or skill is obtained and held: plain, a right, a paid article or a ticket.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

// RightToUse: a right the user holds once obtained; Charges: an article of the paid currency.
#define KINGDOM_ARTICLE_CATEGORY(X) X(None, 0) X(RightToUse, 1) X(Charges, 2) X(Ticket, 3)
KINGDOM_ENUM(ArticleCategory, int32_t, KINGDOM_ARTICLE_CATEGORY)
#undef KINGDOM_ARTICLE_CATEGORY

} // namespace kingdom
