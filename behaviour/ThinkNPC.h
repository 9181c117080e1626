// ThinkNPC: the stepping of the beings: every being out of view catches up at each completed period, one background being advances on the other frames, and while time is skipped the beings of the player's area advance in bulk and leave it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kingdom {

class AnimalData;

class ThinkNPC {
public:
    ThinkNPC() = delete;

    // The catch-up of every being out of view (at most 8 periods each; one advance while skipping).
    static void ExecuteNPC();
    // Advances each listed being up to maxKoku times (once when maxKoku is 0 or less).
    static void ExecuteListNPC(const std::vector<std::shared_ptr<AnimalData>>& list, int32_t maxKoku);
    // One background advance; nothing while a save runs.
    static void BackgroundNPC();
    // The same background advance at the half-second marks.
    static void EscapeNPC();

    // Forgets the skip list (a new world, tests).
    static void ResetClassState();
    static const std::optional<std::vector<std::shared_ptr<AnimalData>>>& SkipList() { return listCurSkips; }

private:
    static bool npcControl();
    static std::optional<std::vector<std::shared_ptr<AnimalData>>> getSkipList(bool dup);
    static std::shared_ptr<AnimalData> getSkipRand();
    static void delSkipList(const AnimalData* ad);

    static inline std::optional<std::vector<std::shared_ptr<AnimalData>>> listCurSkips;
    static inline int32_t lastSkipDate = 0;
};

} // namespace kingdom
