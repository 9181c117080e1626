// MailPanel: the gift box: the listed gift mails, single and bulk receipt, the receiving history and the way to the mail details and composing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "master/ArticleType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UILabel;
class UIScrollView;
} // namespace engine

namespace kingdom {

class FooterButton;
class LightweightGrid;
class MailBoxReader;
class MailData;
class TabObject;

// Fields: those of AbstractPanel and {"LightweightGrid": "<path>", "ScrollView": "<path>",
// "MicroWindowLabel": "<path>", "MailListCell": "<path>", "CloseFooterButton": "<path>",
// "BulkReceiptFooterButton": "<path>", "TabObject": "<path>" (the tab strip, optional)}. The world
// stays paused (Mail) until Close.
class MailPanel : public AbstractPanel {
public:
#define KINGDOM_MAIL_PANEL_LIST_TYPE(X) X(Unread, 0) X(ReceivingHistory, 1)
    KINGDOM_ENUM_IN_CLASS(ListType, int32_t, KINGDOM_MAIL_PANEL_LIST_TYPE)
#undef KINGDOM_MAIL_PANEL_LIST_TYPE

    using Mails = std::vector<std::shared_ptr<MailData>>;

    // The bag and gem limits of the bulk screening: a total must stay below them.
    static constexpr int32_t bulkItemLimit = 1000;
    static constexpr int64_t bulkGemLimit = 1000000;
    // The item a weapon already owned can be exchanged for.
    static constexpr uint32_t recycleItemId = 3202;

    std::string_view TypeName() const override { return "MailPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(CloseDelegate closeDelegate);

    // ---- Lists ----
    Mails UnreadAndGiftList() const;
    int32_t unreadGiftCount() const { return static_cast<int32_t>(UnreadAndGiftList().size()); }
    bool isExistUnreadGift() const { return unreadGiftCount() > 0; }
    bool saveRequired() const { return unreadGiftCount() < beginUnreadGiftCount; }
    Mails ViewList() const;
    ListType ListId() const { return listType; }
    bool InitFlag() const { return initFlag; }
    bool ReceivingHistoryLoading() const { return receivingHistoryLoading; }
    bool IsBulkReceipt() const { return isBulkReceipt; }
    int32_t BeginUnreadGiftCount() const { return beginUnreadGiftCount; }
    const std::shared_ptr<MailData>& CurrentMail() const { return currentMail; }
    MailBoxReader* Reader() const { return mailBoxReader.Get(); }
    engine::GameObject* DetailsPanel() const { return mailDetailsPanel.Get(); }
    engine::GameObject* InputPanel() const { return mailInputPanel.Get(); }
    LightweightGrid* Grid() const { return lightweightGrid.Get(); }
    TabObject* Tabs() const { return tabObject.Get(); }

    bool isEnableButtons() const override;

    // ---- Receipt ----
    // Opens the mail and receives its gift; true when the list must be redrawn.
    bool viewMail(const std::shared_ptr<MailData>& selectedMail, bool isBulkReceipt, bool& isSavePc);
    void ViewMail(const std::shared_ptr<MailData>& selectedMail, bool isBulkReceipt, bool& isSavePc);
    void createList();
    void nodeSet(engine::GameObject* gobj, int realIndex);
    void changeTab(ListType t);
    void BulkReceiptButtonClick();
    bool cancelByLimit();
    void confirmButtonClick();
    void weaponRecycleYesButtonClick();

    // ---- Composing and deleting ----
    void CreateButtonClick();
    void OnReplyDetailsPanel();
    void OnCloseInputPanel() { mailInputPanel.Reset(); }
    void deleteMail();
    void OnDeleteDetailsPanel() { deleteMail(); }
    void SendMail(const std::string& to, const std::string& subject, const std::string& body, uint32_t item,
                  uint32_t count, ArticleType attachType);

    // ---- Closing ----
    void CloseButtonClick() override;
    void Close() override;

private:
    engine::Routine bulkReceipt();
    void openDetailsPanel();
    void openInputPanel(std::optional<std::string> to);
    void updateBulkButton();
    void okAlert(const std::string& message);
    // The item get panel of the gift, whose closing opens the details.
    void openItemGet(ArticleType kind, uint32_t id, int32_t count);
    template <class T>
    T* widget(const std::string& path) const;

    std::string gridPath;
    std::string scrollViewPath;
    std::string microWindowLabelPath;
    std::string cellPath;
    std::string closeFooterPath;
    std::string bulkFooterPath;
    std::string tabObjectPath;

    engine::Ref<LightweightGrid> lightweightGrid;
    engine::Ref<engine::UILabel> microWindowLabel;
    engine::Ref<engine::GameObject> mailListCell;
    engine::Ref<FooterButton> closeFooterButton;
    engine::Ref<FooterButton> bulkReceiptFooterButton;
    engine::Ref<TabObject> tabObject;
    engine::Ref<MailBoxReader> mailBoxReader;
    int32_t beginUnreadGiftCount = 0;
    ListType listType = ListType::Unread;
    bool receivingHistoryLoading = false;
    std::shared_ptr<Mails> receivingHistoryList = std::make_shared<Mails>();
    std::optional<int32_t> oldListCount;
    bool historyFetched = false;
    bool initFlag = false;
    engine::Ref<engine::GameObject> mailDetailsPanel;
    engine::Ref<engine::GameObject> mailInputPanel;
    std::shared_ptr<MailData> currentMail;
    bool isBulkReceipt = false;
};

} // namespace kingdom
