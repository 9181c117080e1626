// VoskConData: the yearly Mr and Miss contest: the male and female entrants with their votes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "people/being/ManID.h"

namespace kingdom {

class HumanData;

class VoskConData {
public:
    // One entrant and the votes it received. Creating an entry and adding a vote set the shared
    // change mark of all entries; reading an entry clears it.
    class VoskInfo {
    public:
        explicit VoskInfo(ManID man, int32_t point = 0);
        std::shared_ptr<HumanData> Human() const { return man.Data(); }
        const ManID& Man() const { return man; }
        int32_t Point() const { return point; }
        void IncPoint();

        static bool IsChanged() { return changed; }
        static void SetIsChanged(bool value) { changed = value; }

        // The entrant (presence byte, id), then the votes (int32).
        void Save5792() const;
        static VoskInfo Load5792();

    private:
        ManID man;
        int32_t point = 0;
        static inline bool changed = false;
    };

    using EntryList = std::vector<VoskInfo>;
    using HumanList = std::vector<std::shared_ptr<HumanData>>;

    // No contest: both lists absent, both marks clear.
    VoskConData() = default;

    // The contest's own mark or the entries' shared mark; setting sets or clears both.
    bool IsChanged() const { return changed || VoskInfo::IsChanged(); }
    void SetIsChanged(bool value);

    const std::optional<EntryList>& EntriesMale() const { return listMale; }
    const std::optional<EntryList>& EntriesFemale() const { return listFemale; }
    // The entrants' citizens in entrant order, without those that can no longer be found.
    HumanList ListMale() const { return listOf(listMale); }
    HumanList ListFemale() const { return listOf(listFemale); }
    // The citizen of the entry at that index; null outside the list or without one.
    std::shared_ptr<HumanData> GetMemberMale(int32_t index) const { return memberOf(listMale, index); }
    std::shared_ptr<HumanData> GetMemberFemale(int32_t index) const { return memberOf(listFemale, index); }
    // One vote for the entry at that index; nothing outside the list.
    void IncMemberMale(int32_t index) { incMember(listMale, index); }
    void IncMemberFemale(int32_t index) { incMember(listFemale, index); }

    // A new contest among the living, single adult citizens (no travellers, temple staff or arena
    // opponents): up to four men by parameters, job points, explore points and money, then as
    // many women; true when both sexes have entrants, otherwise both lists are dropped.
    bool Initialyze();
    // The male entries followed by the female ones.
    EntryList listAll() const;
    // The entry with the most votes (at least one); on a tie the first holder of the winner's
    // title among the leaders wins. None without a list or without votes.
    std::optional<VoskInfo> TopMemberMale() const { return topMember(listMale); }
    std::optional<VoskInfo> TopMemberFemale() const { return topMember(listFemale); }
    // The winner of each sex, when living, receives the contest title and the champion's kit;
    // every other living entrant receives the entrant's kit.
    void Congraturations();

    // The nomination scores; each favours the young.
    static int64_t calcEntry3S(const HumanData& man);
    static int64_t calcEntryJob(const HumanData& man);
    static int64_t calcEntryExplore(const HumanData& man);
    static int64_t calcEntryGold(const HumanData& man);

    // Male count (byte) and entries, then female count and entries; 0 for an absent list.
    void Save5792() const;
    // A count of 0 leaves its list absent; both marks are clear afterwards.
    static std::shared_ptr<VoskConData> Load5792();

private:
    static std::optional<VoskInfo> topMember(const std::optional<EntryList>& list);
    // Up to four entrants taken from the candidates, one per score in turn.
    static std::optional<EntryList> makeMember(HumanList candidates);
    static HumanList listOf(const std::optional<EntryList>& list);
    static std::shared_ptr<HumanData> memberOf(const std::optional<EntryList>& list, int32_t index);
    static void incMember(std::optional<EntryList>& list, int32_t index);
    static void saveList(const std::optional<EntryList>& list);
    static std::optional<EntryList> loadList();

    bool changed = false;
    std::optional<EntryList> listMale;
    std::optional<EntryList> listFemale;
};

} // namespace kingdom
