// PersonalityChangePanel: any of the 64 personalities given to a citizen or a stored character for one personality item.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "people/profile/PersonalityData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class HumanData;
class MasterItem;

// Fields: those of AbstractPanel and the paths {"CloseButton", "DecisionButton", "MessageLabel",
// "PersonalityLabel"} from the panel's object; a missing part is skipped.
class PersonalityChangePanel : public AbstractPanel {
public:
    static constexpr int32_t PersonalityCount = 64;
    // The shop of personality items, offered when the player holds none.
    static constexpr uint32_t PersonalityShopId = 100;

    std::string_view TypeName() const override { return "PersonalityChangePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Closes at once without an item of type Personality. slotNo 0 changes the target citizen,
    // any other number that stored character.
    void Initialize(const MasterItem* item, HumanData* target, int32_t slotNo, CloseDelegate closeDelegate);

    bool isSlot() const { return slotNo != 0; }
    // The selected ranks differ from the current personality's.
    bool isChanged() const;

    void PersonalityUpButtonClick() { step(1); }
    void PersonalityDownButtonClick() { step(-1); }
    // Asks to apply the selection, or offers the shop when the player holds no such item.
    void DecisionButtonClick();
    void changePersonalityButtonClick();
    void shopButtonClick();
    void Close() override;

    // Entry i: positive i / 16, diligence (i / 4) % 4, gentle i % 4.
    static std::vector<PersonalityData> MakePersonalityList();

    // ---- Properties ----
    int32_t Offset() const { return offset; }
    const PersonalityData* CurrentPersonality() const { return currentPersonality; }
    const PersonalityData* NowPersonality() const { return nowPersonality.get(); }
    engine::UIButton* CloseButton() const;
    engine::UIButton* DecisionButton() const;
    engine::UILabel* MessageLabel() const;
    engine::UILabel* PersonalityLabel() const;

private:
    template <class T>
    T* part(const std::string& path) const;
    void step(int32_t delta);
    void showSelection();

    std::string closePath, decisionPath, messagePath, personalityPath;
    HumanData* target = nullptr;
    int32_t slotNo = 0;
    std::vector<PersonalityData> personalityList;
    std::shared_ptr<PersonalityData> nowPersonality;
    const PersonalityData* currentPersonality = nullptr;
    int32_t offset = 0;
    const MasterItem* item = nullptr;
    WorldPauseHold pause;
};

} // namespace kingdom
