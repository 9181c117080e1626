// AbstractRoot: the openers of the input dialogs, the save gauge, the local notice, the report and the common panel.
#include "ui/framework/root/AbstractRoot.h"

#include "ui/screens/title_hud/dialogs/CommonPanel.h"
#include "ui/screens/title_hud/system/NoticeInfoPanel.h"
#include "ui/screens/title_hud/dialogs/ReportPanel.h"
#include "ui/screens/title_hud/dialogs/SaveGaugePanel.h"

namespace kingdom {

// Opens dialogs by handing a panel type, its name and the caller's arguments to AddPlainPanel, and
// returns the object that call gives back. The openers keep no state and check no argument, so
// limits, empty texts and null callbacks reach the panel as the caller gave them. Callbacks and
// strings taken by value are moved on, so they must not be used again after the call.
engine::GameObject* AbstractRoot::AddNameInputPanel(NameInputPanel::Modes mode, std::string defaultName, std::string message,
                                                    std::string title, NameInputPanel::FinishedDelegate finishedDelegate,
                                                    AbstractPanel::CloseDelegate closeDelegate, bool enableCancelButton)
{
    return AddPlainPanel<NameInputPanel>("NameInputPanel", mode, std::move(defaultName), std::move(message), std::move(title),
                                         std::move(finishedDelegate), std::move(closeDelegate), enableCancelButton);
}

// haveNum, now and max are neighbours of one type, so swapping two of them still compiles. Keep
// their order the same here, in the call below and in the panel.
engine::GameObject* AbstractRoot::AddNumInputPanel(NumInputPanel::Mode mode, int32_t haveNum, int32_t now, int32_t max,
                                                   float magnitude, int32_t totalMax,
                                                   NumInputPanel::CalcCallback calcCallback,
                                                   NumInputPanel::FinishDelegate finishDelegate)
{
    return AddPlainPanel<NumInputPanel>("NumInputPanel", mode, haveNum, now, max, magnitude, totalMax,
                                        std::move(calcCallback), std::move(finishDelegate));
}

engine::GameObject* AbstractRoot::AddSaveGaugePanel(bool server) { return AddPlainPanel<SaveGaugePanel>("SaveGaugePanel", server); }

// An empty notice is passed on as it is; nothing here replaces it or declines to open the panel.
engine::GameObject* AbstractRoot::AddNoticeInfoPanel(std::optional<MasterLocalNotice> notice,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<NoticeInfoPanel>("NoticeInfoPanel", std::move(notice), std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddCommonInputPanel(const std::string& message, const std::string& defaultValue,
                                                      CommonInputPanel::InputTextCheck inputTextCheck,
                                                      std::vector<CommonInputPanel::ButtonParam> buttons)
{
    return AddPlainPanel<CommonInputPanel>("Common/CommonInputPanel", message, defaultValue, std::move(inputTextCheck),
                                           std::move(buttons));
}

// An empty message list is not caught here. The "no topic" alert for an empty backlog belongs to
// AddBackLogPanel, which must decide before a report is opened.
engine::GameObject* AbstractRoot::AddReportPanel(const std::string& header, const std::string& title,
                                                 const engine::Color& titleColor, const std::string& info1,
                                                 const std::string& info2, std::vector<std::string> message)
{
    return AddPlainPanel<ReportPanel>("ReportPanel", header, title, titleColor, info1, info2, std::move(message));
}

engine::GameObject* AbstractRoot::AddCommonItemInformationPanel(const std::string& panelName,
                                                                const CommonPanel::SetupCallback& callback)
{
    // The caller gives the name without its folder: "X" becomes "Common/X". A name that already
    // holds the folder would get it twice.
    return AddPlainPanel<CommonPanel>("Common/" + panelName, callback);
}

} // namespace kingdom
