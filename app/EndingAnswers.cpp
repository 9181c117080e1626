// The headless player's answers to the end screen of a player's line.
#include "app/EndingAnswers.h"

#include <array>
#include <string_view>

#include "app/AnswerSearches.h"
#include "app/UiHelper.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/characters/slots/CharacterSlotListPanel.h"
#include "ui/screens/characters/family/TheEndPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom {

namespace {

// The handlers of the ending's alerts that lead on: the slot information, the list's stored and
// not-stored answers, the confirmation before the save and the save error.
constexpr std::array<std::string_view, 4> leadingOn{"slotInfoOKButtonClick", "finishedButtonClick", "alertOKButtonClick",
                                                    "saveErrorCloseButtonClick"};

int leadingButton(const AlertPanel& alert)
{
    const auto& buttons = alert.ButtonParams();
    for (size_t i = 0; i < buttons.size(); ++i) {
        for (std::string_view name : leadingOn) {
            if (buttons[i].MethodName && *buttons[i].MethodName == name) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

} // namespace

bool EndingAnswers::Answer()
{
    TheEndPanel* end = AnswerSearches::Find<TheEndPanel>();
    if (!end || end->IsClosed()) {
        return false;
    }
    if (AlertPanel* alert = testing::UiHelper::TopAlert()) {
        const int button = leadingButton(*alert);
        return button >= 0 && alert->ButtonClick(button);
    }
    engine::GameObject* top = testing::UiHelper::TopPanel();
    if (CharacterSlotListPanel* list = top ? top->GetComponent<CharacterSlotListPanel>() : nullptr) {
        if (list->isReadOnly() || list->IsClosed()) {
            return false;
        }
        for (int i = 0; i < list->CellCount(); ++i) {
            CharacterSlotListCell* cell = list->Cell(i);
            if (cell && cell->IsEmptySlot()) {
                list->SelectCell(cell);
                return true;
            }
        }
        list->CloseButtonClick();
        return true;
    }
    if (top == &end->GetGameObject() && end->State() != TheEndPanel::states::Finished) {
        end->ScreenButtonClick();
        return true;
    }
    return false;
}

} // namespace kingdom
