// ArticleData: one reward or shop article (an item stack, a weapon, a skill or money) and the names it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "master/ArticleType.h"

namespace kingdom {

class MasterItem;
class MasterSkill;
class MasterWeapon;

// A value record. Granting what it names is the receivers' work (owned weapons, owned skills,
// rewards).
class ArticleData {
public:
    ArticleData() = default;
    // A weapon or skill is always one piece.
    ArticleData(ArticleType type, uint32_t id, int32_t count)
        : id(id), type(type), count((type == ArticleType::Weapon || type == ArticleType::Skill) && count > 1 ? 1 : count)
    {
    }

    static ArticleData None() { return ArticleData(); }

    uint32_t Id() const { return id; }
    ArticleType Type() const { return type; }
    int32_t Count() const { return count; }

    bool IsExist() const { return id != 0; }
    bool IsItem() const { return id != 0 && type == ArticleType::Item; }
    bool IsWeapon() const { return id != 0 && type == ArticleType::Weapon; }
    bool IsSKill() const { return id != 0 && type == ArticleType::Skill; }

    // The master row of the article's kind; null for another kind, id 0 or a missing row.
    const MasterItem* Item() const;
    const MasterWeapon* Weapon() const;
    const MasterSkill* Skill() const;

    // An item's name, with "×{0}" filled with the count for two or more; a weapon's or skill's
    // name; nullopt for money or a missing row.
    std::optional<std::string> Name() const;
    std::optional<std::string> Description() const;
    // An item's picture, a weapon's or skill's icon; nullopt for money or a missing row.
    std::optional<std::string> IconName() const;

    bool operator==(const ArticleData&) const = default;

private:
    uint32_t id = 0;
    ArticleType type = ArticleType::Item;
    int32_t count = 0;
};

} // namespace kingdom
