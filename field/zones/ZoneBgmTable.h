// ZoneBgmTable: the music named for each piano and gramophone record, from the design asset "Audio2/Zone/zone_bgm_table".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kingdom {

// The asset is a JSON object {"type": "SO_ZoneBgmTable", "PianoDatas": [{"bgmNames": "a,b"}],
// "GramophoneDatas": [...]}; an asset of another type counts as missing.
class ZoneBgmTable {
public:
    // One entry: one or more music names separated by ','.
    struct ZoneBgmData {
        std::string bgmNames;
        // Empty for no names; otherwise one of the parts, drawn uniformly.
        std::string BgmName() const;
    };
    struct Table {
        std::vector<ZoneBgmData> PianoDatas;
        std::vector<ZoneBgmData> GramophoneDatas;
    };

    // The asset, read on first use and kept for the run; null when missing.
    static const Table* zoneBgmTable();
    // The music of a piano by 0-based index: an index past the end counts as 0; a negative index,
    // an empty list or no asset gives the empty text.
    static std::string GetBgmName(int32_t index);
    // The music of a gramophone record by 1-based record number: a number past the end counts as
    // the first record; 0 or below, an empty list or no asset gives the empty text.
    static std::string GetBgmGramophoneName(int32_t record);
    // Forgets the read asset (tests).
    static void Reset();
    // Uses the table in place of the asset until Reset (tests).
    static void SetTable(std::shared_ptr<const Table> table) { _zoneBgmTable = std::move(table); }

private:
    static inline std::optional<std::shared_ptr<const Table>> _zoneBgmTable;
};

} // namespace kingdom
