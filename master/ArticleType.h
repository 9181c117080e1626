// ArticleType: what a shop row, a lottery row or a bonus gives: an item, a weapon, a skill or money.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

#define KINGDOM_ARTICLE_TYPE(X) X(Item, 0) X(Weapon, 1) X(Skill, 2) X(Money, 3)
KINGDOM_ENUM(ArticleType, int32_t, KINGDOM_ARTICLE_TYPE)
#undef KINGDOM_ARTICLE_TYPE

} // namespace kingdom
