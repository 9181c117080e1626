// OfflineData: the running caravan's state, the offered caravans and their tests.
#include "server/features/OfflineData.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "server/user/User.h"
#include "ui/screens/title_hud/mail/MailData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Keeps the last server answer about the running caravan in static fields and works out from it
// the time left and the gauge length. Separately, it filters the offline rows down to the caravans
// offered now and wraps each in an OfflineInfo, which checks rewards, licence, materials and gold
// against the player. The time calculations use the server-corrected clock, so the device's own
// setting does not decide an offer or a finish. UpdateOfflineChecked must have run before the
// running-caravan values mean anything.
DateTime OfflineNow() { return GameSystem::CorrectedNow(); }

std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

// The tutorial step kept on the device; none pending without the local configuration.
int32_t TutorialStep()
{
    const GameSystem* system = GameSystem::Instance();
    return system && system->SaveDataInfo() ? system->SaveDataInfo()->Tutorlal() : -1;
}

// An unread mail of the mailbox carries this weapon or skill.
bool WaitsInMail(ArticleType kind, uint32_t id)
{
    const User::MailList& mails = User::Mail();
    return mails && std::any_of(mails->begin(), mails->end(), [&](const std::shared_ptr<MailData>& mail) {
               // Any kind other than Weapon is compared as a skill, so callers must pass one of
               // these two, as WarningText does.
               return mail && !mail->IsReaded() && (kind == ArticleType::Weapon ? mail->WeaponId() : mail->SkillId()) == id;
           });
}

} // namespace

// The materials are read through this->mst because the parameter of the same name has already been
// moved from. This relies on mst being declared before both items, as members are initialised in
// declaration order.
OfflineData::OfflineInfo::OfflineInfo(std::shared_ptr<const MasterLoginbonus> mst)
    : mst(std::move(mst)), matItem1(this->mst->MaterialItemId1(), this->mst->MaterialItemCount1()),
      matItem2(this->mst->MaterialItemId2(), this->mst->MaterialItemCount2())
{
}

int32_t OfflineData::OfflineInfo::haveMaterialNum(const ItemData& material)
{
    const HumanData* player = WorldData::PlayerData();
    return material.IsExist() && player ? player->CountItem(material.Id()) : 0;
}

bool OfflineData::OfflineInfo::isHaveMaterial(const ItemData& material)
{
    // A row without this material is satisfied even when there is no player; a material that
    // exists is compared with a held count of 0 in that case.
    return !material.IsExist() || haveMaterialNum(material) >= material.Count();
}

bool OfflineData::OfflineInfo::IsHaveMoney() const
{
    const HumanData* player = WorldData::PlayerData();
    return player && player->Money() >= Gold();
}

ShopLicense OfflineData::OfflineInfo::TestLicense() const
{
    return ShopData::TestLicense(WorldData::PlayerData(), mst->License());
}

// The first failing check decides the text, so the order is the priority shown to the player:
// mail, already held, licence, materials, gold. IsBuy relies on an empty optional meaning that
// nothing failed.
std::optional<std::string> OfflineData::OfflineInfo::WarningText() const
{
    if (Kind() == ArticleType::Weapon || Kind() == ArticleType::Skill) {
        if (WaitsInMail(Kind(), ItemId())) {
            return Text(SystemText::WarningExistGift);
        }
        const HumanData* player = WorldData::PlayerData();
        if (player && (Kind() == ArticleType::Weapon ? player->IsHaveWeapon(ItemId()) : player->IsHaveSkill(ItemId()))) {
            if (std::optional<std::string> text = SystemTextExt::GetText(SystemText::AlreadyHave)) {
                return text;
            }
        }
    }
    if (const ShopLicense license = TestLicense(); license != ShopLicense::None) {
        // A licence without a text still returns an empty string and not an empty optional, since
        // IsBuy would take the latter as permission.
        return ShopLicenseExt::GetWarningText(license).value_or("");
    }
    if (!IsHaveMaterialItem1() || !IsHaveMaterialItem2()) {
        return Text(SystemText::WarningMaterialShortage);
    }
    if (!IsHaveMoney()) {
        return Text(SystemText::WarningMoneyShortage);
    }
    return std::nullopt;
}

std::string OfflineData::OfflineInfo::GetFinishedTime() const
{
    return GameSystem::Date2String(OfflineNow() + TimeSpan(0, 0, Minutes(), 0));
}

void OfflineData::UpdateOfflineChecked(uint32_t oid, const std::string& end)
{
    // Set before the early return, so an answer that no caravan runs also counts as known.
    setFlag = true;
    offlineId = oid;
    strFinishDate = end;
    if (oid == 0 || end.empty()) {
        return;
    }
    // The caravan is named by its row's id, the number the caravan start sends.
    if (const std::optional<Master::Rows<MasterLoginbonus>> rows = Master::OfflineList()) {
        for (const auto& row : *rows) {
            if (row && row->Id() == oid) {
                // Despite its name orgSec holds minutes; GetFinishMaxSex converts them.
                orgSec = row->OfflineMinutes();
                return;
            }
        }
    }
}

DateTime OfflineData::FinishDate()
{
    const DateTime now = OfflineNow();
    return GameSystem::DateString2Time(strFinishDate, now);
}

double OfflineData::LeftFinishSec()
{
    if (!IsOfflineActive()) {
        return 0;
    }
    const DateTime now = OfflineNow();
    const DateTime finish = FinishDate();
    // A finish equal to now counts as past, so the result is never negative.
    return now < finish ? (finish - now).TotalSeconds() : 0;
}

double OfflineData::GetFinishMaxSex()
{
    // An answer without a caravan leaves the old length in orgSec, so the active test is what
    // makes the result 0. A 90-minute row gives 5400.
    return IsOfflineActive() && offlineId != 0 ? orgSec * 60.0 : 0;
}

bool OfflineData::isOffered(const MasterLoginbonus& row, const std::string& now)
{
    // Plain string comparison orders these dates correctly because they are fixed-width, from year
    // down to second. The begin is included and the end is not: a row ending exactly now is no
    // longer offered.
    if (!(row.BegDate() <= now && now < row.EndDate())) {
        return false;
    }
    const HumanData* player = WorldData::PlayerData();
    if (ShopData::TestLicense(player, row.License()) != ShopLicense::None) {
        return false;
    }
    const MasterLoginbonus::Condition cond = row.OfflineCondition();
    switch (cond) {
    case MasterLoginbonus::Condition::None:
        return true;
    case MasterLoginbonus::Condition::Gunner:
        return player && player->Company() == HumanData::Group::Gunner;
    case MasterLoginbonus::Condition::EndTutorial:
        // A negative step means no tutorial is pending.
        return TutorialStep() < 0;
    default:
        break;
    }
    const int32_t value = static_cast<int32_t>(cond);
    if (value >= static_cast<int32_t>(MasterLoginbonus::Condition::End3600) &&
        value <= static_cast<int32_t>(MasterLoginbonus::Condition::End3699)) {
        // The offset turns the condition's number into a quest id, so 3 gives quest 3600.
        // Renumbering the enum would shift the required quests.
        return player && player->IsCompletedQuest(static_cast<uint32_t>(value + 3597), false);
    }
    // A condition not handled above hides the caravan.
    return false;
}

std::optional<std::vector<OfflineData::OfflineInfo>> OfflineData::ListALL()
{
    const std::optional<Master::Rows<MasterLoginbonus>> rows = Master::OfflineList();
    if (!rows) {
        return std::nullopt;
    }
    // Taken once, so that all rows are judged at the same moment.
    const std::string now = GameSystem::Date2String(OfflineNow());
    std::vector<OfflineInfo> list;
    for (const auto& row : *rows) {
        if (row && isOffered(*row, now)) {
            list.emplace_back(row);
        }
    }
    if (list.empty()) {
        return std::nullopt;
    }
    return list;
}

std::string OfflineData::MakeLeftTime(int32_t min)
{
    std::string text;
    // Hours are not carried into days: 1500 minutes reads as 25 hours. 61 gives one hour and one
    // minute, 60 the hour alone, and 0 an empty text.
    if (min >= 60) {
        text += StringExt::FormatText(Text(SystemText::LeftHourFormat), {std::to_string(min / 60)});
    }
    if (min % 60 >= 1) {
        text += StringExt::FormatText(Text(SystemText::LeftMinuteFormat), {std::to_string(min % 60)});
    }
    return text;
}

void OfflineData::ResetClassState()
{
    setFlag = false;
    offlineId = 0;
    strFinishDate.clear();
    orgSec = 0;
}

} // namespace kingdom
