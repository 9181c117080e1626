// ArticleData: the master rows and the shown texts of an article.
#include "economy/ArticleData.h"

#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"

namespace kingdom {

// Finds an article's master row and takes the shown texts from it. Each lookup first asks for the
// matching kind and a non-zero id, so at most one of the three gives a row, and the text methods
// can try them in turn. Money matches none of them and falls through to nullopt.
const MasterItem* ArticleData::Item() const { return IsItem() ? Master::GetItemRecord(id) : nullptr; }

const MasterWeapon* ArticleData::Weapon() const { return IsWeapon() ? Master::GetWeaponRecord(id) : nullptr; }

const MasterSkill* ArticleData::Skill() const { return IsSKill() ? Master::GetSkillRecord(id) : nullptr; }

std::optional<std::string> ArticleData::Name() const
{
    if (const MasterItem* item = Item()) {
        // Counts of 0 or below also show the plain name, without a number.
        if (count < 2) {
            return item->Name();
        }
        // A count of 5 turns "Apple" into "Apple×5". An item row without a name still shows its
        // count, as "×5".
        return item->Name().value_or("") + StringExt::FormatText("×{0}", {std::to_string(count)});
    }
    if (const MasterWeapon* weapon = Weapon()) {
        return weapon->Name();
    }
    if (const MasterSkill* skill = Skill()) {
        return skill->Name();
    }
    return std::nullopt;
}

std::optional<std::string> ArticleData::Description() const
{
    if (const MasterItem* item = Item()) {
        return item->Description();
    }
    if (const MasterWeapon* weapon = Weapon()) {
        return weapon->Description();
    }
    if (const MasterSkill* skill = Skill()) {
        return skill->Description();
    }
    return std::nullopt;
}

std::optional<std::string> ArticleData::IconName() const
{
    if (const MasterItem* item = Item()) {
        return item->PictureName();
    }
    if (const MasterWeapon* weapon = Weapon()) {
        return weapon->IconName();
    }
    if (const MasterSkill* skill = Skill()) {
        return skill->IconName();
    }
    return std::nullopt;
}

} // namespace kingdom
