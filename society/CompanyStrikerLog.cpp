// CompanyStriker: the player's chronicle entry and achievements for a new striker job.
#include "society/CompanyStriker.h"

#include <initializer_list>

#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/PlayersLogData.h"
#include "world/AchievementData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// The entry depends on CurrentJob, so callers set the job before calling. Chronicle and
// achievements are independent: a missing one does not stop the other.
void CompanyStriker::SetStrikerLog(const HumanData* man) const
{
    if (!man || !man->IsPlayer() || WorldData::IsMakingInitialData()) {
        return;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (info && info->PlayersLog()) {
        info->PlayersLog()->AddJob();
    }
    const std::shared_ptr<AchievementData>& record = WorldData::Achievement();
    if (!record) {
        return;
    }
    using Kind = AchievementData::Kind;
    const auto complete = [&record](std::initializer_list<Kind> kinds) {
        for (Kind kind : kinds) {
            record->SetComplete(kind);
        }
    };
    using Index = JobTitle::Index;
    const bool married = man->IsMarryStriker();
    switch (static_cast<Index>(man->CurrentJob())) {
    case Index::Striker: complete({Kind::Striker}); break;
    case Index::StrikerLeader: complete({Kind::StrikerSenior}); break;
    // A captain may never have held the StrikerLeader job, as when AddStriker founds the first
    // family, so the senior achievement is completed here too.
    case Index::StrikerCaptain: complete({Kind::StrikerSenior, Kind::StrikerLeader}); break;
    case Index::StrikerHonorary:
        // A striker by marriage gets nothing for the honorary job.
        if (married) {
            break;
        }
        // An honorary striker no longer heads the family, so the captain's achievement is granted
        // through the league win, compared by id.
        if (const std::shared_ptr<HumanData> winner = LeagueWinner(); winner && winner->ManId() == man->ManId()) {
            complete({Kind::StrikerSenior, Kind::StrikerLeader});
        } else {
            complete({Kind::StrikerSenior});
        }
        break;
    case Index::Chairperson:
        if (!married) {
            complete({Kind::StrikerSenior, Kind::StrikerLeader});
        }
        // Granted to those married in as well; only the two striker achievements above are
        // withheld from them.
        complete({Kind::Chairman});
        break;
    case Index::ChairpersonOld:
        if (married) {
            break;
        }
        complete({Kind::StrikerSenior});
        // The captain's achievement needs the player to head the first family at this moment and
        // not be critically ill.
        if (IsLeaderPC()) {
            complete({Kind::StrikerLeader});
        }
        break;
    default: break;
    }
}

} // namespace kingdom
