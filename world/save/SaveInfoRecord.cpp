// SaveInfo: the record "ws_info": its writer and its reader.
#include "world/save/SaveInfo.h"

#include <algorithm>

#include "battle/VoskConData.h"
#include "core/storage/SaveManager.h"
#include "people/looks/CoordinateNoteData.h"
#include "people/kinds/MonsterData.h"
#include "society/KingData.h"
#include "society/ParliamentaryData.h"
#include "society/PlayersLogData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveEvent.h"
#include "world/save/SlotPC.h"

namespace kingdom {

namespace {

// A byte count for a list, 0 for an absent one.
template <class List>
size_t countOf(const std::optional<List>& list, size_t limit)
{
    // The limit has to fit the width of the count that is written: 255 for one byte. Entries past
    // it are left out of the record, so the count and the number of entries written still agree.
    return list ? std::min(list->size(), limit) : 0;
}

} // namespace

// The record has no field names: Load5792 finds each value by its place and width alone. A field
// added, moved or resized here needs the same change there, or the values after it are misread.
void SaveInfo::Save5792() const
{
    SaveManager::Write(today);
    SaveManager::Write(playerId);
    SaveManager::Write(nextAnimalId);
    SaveManager::Write(nextFamilyId);
    SaveManager::Write(nextBattleId);
    SaveManager::Write(static_cast<uint8_t>(sex));
    SaveManager::Write(todayBaby);
    // The flag tells the reader whether a king block follows; without it an absent king would
    // shift the rest of the record. The parliamentary data works the same way.
    SaveManager::Write(kingData != nullptr);
    if (kingData) {
        kingData->Save5792();
    }
    SaveManager::Write(tomorrowDead);
    SaveManager::Write(todayDead);
    SaveManager::Write(todayBorn);
    SaveManager::Write(todayStudentPC);
    SaveManager::Write(todayAdultPC);
    SaveManager::Write(parliamentaryData != nullptr);
    if (parliamentaryData) {
        parliamentaryData->Save5792();
    }
    SaveManager::Write(pcCharmBoostValue);
    SaveManager::Write(pcCharmBoostTime);
    SaveManager::Write(beastId);
    SaveManager::Write(beastCount);
    SaveManager::Write(lastAutoBoostTime);
    SaveManager::Write(static_cast<uint8_t>(saveFolderId));
    SaveManager::Write(playerGenerations);
    SaveManager::Write(limitSlot);

    const size_t slots = countOf(saveSlotPC, 255);
    SaveManager::Write(static_cast<uint8_t>(slots));
    for (size_t i = 0; i < slots; ++i) {
        const std::shared_ptr<SlotPC>& slot = (*saveSlotPC)[i];
        // A null slot keeps its place as a single false, so later slots hold their index. It comes
        // back as an empty SlotPC, not as null, and IsEmptySlot treats both as free.
        SaveManager::Write(slot != nullptr);
        if (slot) {
            slot->Save5792();
        }
    }

    (voskconDat ? *voskconDat : VoskConData()).Save5792();
    SaveManager::Write(countryLevelOld);
    SaveManager::Write(countryLevelNow);
    SaveManager::Write(countryExp);
    SaveManager::Write(dragonId);
    (playersLog ? *playersLog : PlayersLogData()).Save5792();

    // Only events with a record can be written; the count says how many follow.
    std::vector<const SaveEvent*> events;
    if (listEvents) {
        for (const std::shared_ptr<SaveEvent>& e : *listEvents) {
            // Null entries are filtered out before the count is written: they have no flag of
            // their own, so counting them would make the reader expect records that aren't there.
            if (e && events.size() < 255) {
                events.push_back(e.get());
            }
        }
    }
    SaveManager::Write(static_cast<uint8_t>(events.size()));
    for (const SaveEvent* e : events) {
        e->Save5792();
    }

    // The count goes out as two bytes, unlike the one-byte counts of slots and events, and is read
    // back with ReadUShort.
    const size_t meals = countOf(endEatEvent, SaveManager::MaxCount);
    SaveManager::Write(static_cast<uint16_t>(meals));
    for (size_t i = 0; i < meals; ++i) {
        SaveManager::Write(static_cast<uint16_t>((*endEatEvent)[i]));
    }

    SaveManager::Write(pregnancyToday);

    std::vector<MonsterData*> stock;
    if (freeMonsterId) {
        for (const std::shared_ptr<MonsterData>& m : *freeMonsterId) {
            // Null monsters are passed over before counting, as with the events, since the reader
            // takes the count as the number of records that follow.
            if (m && stock.size() < SaveManager::MaxCount) {
                stock.push_back(m.get());
            }
        }
    }
    SaveManager::Write(static_cast<uint16_t>(stock.size()));
    for (MonsterData* m : stock) {
        m->Save5792();
    }

    SaveManager::Write(limitWarpArea);
    SaveManager::Write(saveWarpAreas);

    // The notes come last and write themselves. If there are none, or their Save gives false, a
    // single zero byte stands in their place.
    if (!coordinate || !coordinate->Save()) {
        SaveManager::Write(static_cast<uint8_t>(0));
    }
}

std::shared_ptr<SaveInfo> SaveInfo::Load5792()
{
    auto info = std::make_shared<SaveInfo>();
    // Without a readable date the new SaveInfo keeps the date it was made with, so today isn't
    // replaced by null.
    if (std::shared_ptr<GameDate> date = SaveManager::ReadGameDate()) {
        info->today = std::move(date);
    }
    info->playerId = SaveManager::ReadUInt();
    info->nextAnimalId = SaveManager::ReadUInt();
    info->nextFamilyId = SaveManager::ReadUInt();
    info->nextBattleId = SaveManager::ReadUInt();
    info->sex = static_cast<ProfileData::SexCode>(SaveManager::ReadByte());
    info->todayBaby = SaveManager::ReadUInt();
    if (SaveManager::ReadBool()) {
        info->kingData = kingdom::KingData::Load5792();
    }
    info->tomorrowDead = SaveManager::ReadManID();
    info->todayDead = SaveManager::ReadManID();
    info->todayBorn = SaveManager::ReadManID();
    info->todayStudentPC = SaveManager::ReadManID();
    info->todayAdultPC = SaveManager::ReadManID();
    if (SaveManager::ReadBool()) {
        info->parliamentaryData = ParliamentaryData::Load5792();
    }
    info->pcCharmBoostValue = SaveManager::ReadInt();
    info->pcCharmBoostTime = SaveManager::ReadInt();
    info->beastId = SaveManager::ReadUInt();
    info->beastCount = SaveManager::ReadInt();
    info->lastAutoBoostTime = SaveManager::ReadDateTime();
    info->saveFolderId = static_cast<saveZone>(SaveManager::ReadByte());
    info->playerGenerations = SaveManager::ReadInt();
    info->limitSlot = SaveManager::ReadInt();

    // A zero count leaves the list absent, so a list that was saved empty comes back without a
    // value. The events, meals and monsters below follow the same rule, and code using these lists
    // has to accept both forms.
    if (const uint8_t slots = SaveManager::ReadByte(); slots != 0) {
        info->saveSlotPC.emplace();
        info->saveSlotPC->reserve(slots);
        for (uint8_t i = 0; i < slots; ++i) {
            info->saveSlotPC->push_back(SaveManager::ReadBool() ? SlotPC::Load5792() : std::make_shared<SlotPC>());
        }
    }

    // Read without a presence flag: the writer puts out a default VoskConData when it has none.
    // The same holds for the players' log, so an absent one comes back as a default.
    info->voskconDat = VoskConData::Load5792();
    info->countryLevelOld = SaveManager::ReadInt();
    info->countryLevelNow = SaveManager::ReadInt();
    info->countryExp = SaveManager::ReadInt();
    info->dragonId = SaveManager::ReadUInt();
    info->playersLog = PlayersLogData::Load5792();

    if (const uint8_t events = SaveManager::ReadByte(); events != 0) {
        info->listEvents.emplace();
        for (uint8_t i = 0; i < events; ++i) {
            info->listEvents->push_back(SaveEvent::Load5792());
        }
    }

    if (const uint16_t meals = SaveManager::ReadUShort(); meals != 0) {
        info->endEatEvent.emplace();
        for (uint16_t i = 0; i < meals; ++i) {
            info->endEatEvent->push_back(static_cast<AreaName>(SaveManager::ReadUShort()));
        }
    }

    info->pregnancyToday = SaveManager::ReadUInt();

    if (const uint16_t stock = SaveManager::ReadUShort(); stock != 0) {
        info->freeMonsterId.emplace();
        for (uint16_t i = 0; i < stock; ++i) {
            // The tribe byte opens each monster's record and is consumed here, so LoadMonster5792
            // starts right after it.
            if (SaveManager::ReadByte() != static_cast<uint8_t>(AnimalData::TribeCode::Monster)) {
                continue;
            }
            // A monster that can't be loaded is left out, so the stock may come back shorter than
            // its count, but without null entries.
            if (std::shared_ptr<MonsterData> monster = MonsterData::LoadMonster5792()) {
                info->freeMonsterId->push_back(std::move(monster));
            }
        }
    }

    info->limitWarpArea = SaveManager::ReadInt();
    info->saveWarpAreas = SaveManager::ReadListUShort();

    // The reads above aren't checked one by one; an error in any of them shows here and rejects
    // the whole record. A caller must therefore expect null and never gets a partly read SaveInfo.
    if (SaveManager::IsError()) {
        return nullptr;
    }

    // Records of versions without the notes end before this point, so the version is asked before
    // reading on. Notes that fail to load just leave coordinate unset: the error test is already
    // behind, and the rest of the record is kept.
    if (WorldData::IsCoordinateVersion()) {
        auto notes = std::make_shared<CoordinateNoteData>();
        if (notes->Load()) {
            info->coordinate = std::move(notes);
        }
    }
    return info;
}

} // namespace kingdom
