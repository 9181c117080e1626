// KingData: the monarch's record in the kingdom's progress record: the chain of monarchs, the coronation mark and the cached heir.
#pragma once

#include <cstdint>
#include <memory>

#include "society/GenerationData.h"

namespace kingdom {

class HumanData;

class KingData {
public:
    // The generation number of the first monarch of a new line.
    static constexpr int32_t initGeneration = 6;

    // Not crowned, no heir cached, an empty chain at generation -1.
    KingData();

    // The living monarch's id and record; 0 / null without one.
    uint32_t KingId() const { return kingData->CurrentId(); }
    std::shared_ptr<HumanData> Data() const { return kingData->CurrentHuman(); }
    bool IsKingPC() const;
    int32_t Generation() const { return kingData->CurrentIndex(); }
    uint32_t BeforeId() const { return kingData->BeforeHumanId(); }
    uint32_t FirstKingId() const { return kingData->GetFirstGeneration(); }
    bool IsCoronation() const { return coronation; }
    void SetCoronation(bool value) { coronation = value; }
    // The heir the succession would choose now, without recording anything; 0 when none.
    uint32_t SuccessorId() const { return NextGeneration(*kingData, true); }
    // The heir, looked up among the living when first asked and then kept until the monarch
    // changes (a new record, as after a load, starts without one); a kept heir is still given
    // after his or her death.
    std::shared_ptr<HumanData> PrinceData() const;

    // The heir search of a chain: for the current holder, then the previous one and the one
    // before, first the person's descendants (children in order, depth first through the dead),
    // then the person's siblings and their descendants; the current holder is never chosen. When
    // onlyScan is false the heir is recorded as the chain's new holder. 0 when none.
    static uint32_t NextGeneration(GenerationData& chain, bool onlyScan);
    // The monarch's spouse (or hus) takes the job KingHusband, which completes its Royal
    // achievement; a commoner keeps it and joins the royals, anyone else gets the previous job back.
    void UpdateKingsHusbandJob() const;
    static void UpdateKingsHusbandJob(HumanData* hus);
    // A citizen died: when it was the reigning monarch the heir is installed; true when one was.
    bool KillKing(const HumanData* dead);
    // Without a living monarch: the previous monarch's line is restored, else a new adult is made
    // monarch (a new chain starting at generation 6). The new monarch, or null.
    std::shared_ptr<HumanData> CreateNewKing();
    // The coronation is held: the crowned mark, the chronicle line and the royal family's order.
    void CompleteCoronation();
    // The royal family's jobs and groups: the spouse, the successor and the other children.
    void RecoverPrince();
    // Load repair: a monarch without parents and spouse is replaced by the previous monarch's line
    // or a KingSuccessor; with no living monarch the line is restored when possible.
    void RecoverKing3644();
    const GenerationData& Chain() const { return *kingData; }
    GenerationData& Chain() { return *kingData; }

    // coronation (bool), a chain-present bool and, when 1, the chain's own record.
    void Save5792() const;
    // A record without a chain keeps the empty chain of a new record.
    static std::shared_ptr<KingData> Load5792();

private:
    // Installs the chain's current holder: royal, King, in the king's house, the school reset.
    void setupNewKing();
    static void newRoyal(const std::shared_ptr<HumanData>& man);
    // The first living child (or grandchild through a dead child) of the previous monarch becomes
    // monarch; now, when given, is the monarch replaced. False when none is found.
    bool recoverBeforeKing(const std::shared_ptr<HumanData>& now);
    void recoverKing3644(const std::shared_ptr<HumanData>& now, const std::shared_ptr<HumanData>& next);

    bool coronation = false;
    std::shared_ptr<GenerationData> kingData;
    // Held, not watched: the heir stays known after death until the monarch changes.
    mutable std::shared_ptr<HumanData> cachePrince;
    // The monarch for whom cachePrince was found.
    mutable uint32_t cachePrinceKing = 0;
};

} // namespace kingdom
