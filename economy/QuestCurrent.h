// QuestCurrent (QuestData::Current): one quest a citizen has taken on, apart from the quest book so that the UI root's seam can name it.
#pragma once

#include <cstdint>
#include <memory>

#include "core/util/DateTime.h"
#include "master/MasterQuest.h"

namespace kingdom {

class AnimalData;

// One quest taken on; id 0 marks an empty record.
class QuestCurrent {
public:
    using RowPtr = std::shared_ptr<MasterQuest>;

    // The empty record a reader starts from.
    QuestCurrent() = default;
    // A quest taken on now-or-then (begDate) from a giver (0: none) with the quest's day
    // limit: fewer than 2 days give 1 day left, fewer than 1 an unlimited quest.
    QuestCurrent(uint32_t qID, int32_t limitDays, uint32_t ownerId, const DateTime& begDate);
    // The quest of the row taken on now from the giver (none: 0).
    QuestCurrent(const RowPtr& row, AnimalData* owner);

    uint32_t QuestID() const { return qID; }
    bool IsNew() const { return isNew; }
    int32_t LeftDay() const { return leftDay; }
    uint32_t OwnerId() const { return ownerId; }
    const DateTime& BegDate() const { return begDate; }
    bool Unlimited() const { return unlimited; }
    // Clears the new mark; returns whether it was set.
    bool SetReaded();
    // One day less unless unlimited; returns the days left.
    int32_t DecLeft();

    // The quest row, cached on first use; null without one.
    const MasterQuest* GetMaster() const;
    // The giver; none for id 0, and when the creature is gone the id becomes 0.
    AnimalData* Owner();
    bool IsHuman();
    bool IsTavern();
    bool IsLibrary();
    bool IsCancelableMission() const;
    bool IsLibraryTalkQuest() const;
    MasterQuest::Mode Mode() const;
    uint32_t PreGuideId() const;
    // Whether the quest's reset has passed by today (daily, weekday and weekly quests).
    bool TestLimitOverReal(const DateTime& today) const;

    // qID; only for a quest: isNew, leftDay, ownerId, begDate (text), unlimited.
    void Save5792() const;
    static QuestCurrent Load5792();

    bool operator==(const QuestCurrent& other) const
    {
        return qID == other.qID && isNew == other.isNew && leftDay == other.leftDay &&
               ownerId == other.ownerId && begDate == other.begDate && unlimited == other.unlimited;
    }

private:
    bool testSteward(int32_t group);

    uint32_t qID = 0;
    bool isNew = false;
    int32_t leftDay = 0;
    uint32_t ownerId = 0;
    DateTime begDate = DateTime::MinValue();
    bool unlimited = false;
    mutable RowPtr masterQ;
    std::weak_ptr<AnimalData> cacheOwner;
};

} // namespace kingdom
