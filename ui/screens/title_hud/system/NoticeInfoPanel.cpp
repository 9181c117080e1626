// NoticeInfoPanel: the banner load, the guide hand-over and the details page; the root's opener.
#include "ui/screens/title_hud/system/NoticeInfoPanel.h"

#include <nlohmann/json.hpp>

#include "core/media/AssetBundleManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/WebAddress.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows an optional notice while holding a pause: Initialize stores the row, takes the pause,
// requests the banner and sets the text. Taps arrive by message or through the mask's callback and
// lead to a guide panel, the browser or the web panel. The panel keeps the caller's close callback
// unless ScreenButtonClick hands it to a guide. Close and OnDestroy both release the pause, and
// the banner and mask callbacks check a reference to the panel before using it.
void NoticeInfoPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "TitleLabel", titlePath);
    engine::Fields::Read(fields, "Image", imagePath);
    engine::Fields::Read(fields, "MessageLabel", messagePath);
}

bool NoticeInfoPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<NoticeInfoPanel> table{
        {"DetailsButtonClick", [](NoticeInfoPanel& p, const std::any&) { p.DetailsButtonClick(); }},
        {"ScreenButtonClick", [](NoticeInfoPanel& p, const std::any&) { p.ScreenButtonClick(); }},
    };
    // A name that the table does not dispatch goes on to AbstractPanel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

template <class T>
T* NoticeInfoPanel::widget(const std::string& path) const
{
    // An empty path, a missing child and a child without a T all give null, so callers must test
    // the result.
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

void NoticeInfoPanel::Initialize(std::optional<MasterLocalNotice> row, CloseDelegate closeDelegate)
{
    initialize();
    if (engine::UILabel* title = widget<engine::UILabel>(titlePath)) {
        title->SetText(SystemTextExt::GetText(SystemText::TitleNoticeInfo).value_or(""));
    }
    SetCloseDelegate(std::move(closeDelegate));
    notice = std::move(row);
    // Taken before the early return below, so a panel without a notice also holds the pause until
    // it closes or is destroyed.
    pause.Hold(WorldData::PauseMode::LoginBonus);
    if (!notice) {
        return;
    }
    GameSystem* gs = GameSystem::Instance();
    // The banner is requested only with a widget to show it, a non-empty name and a bundle
    // manager; without them the notice still gets its text.
    if (widget<engine::UITexture>(imagePath) && notice->Banner() && !notice->Banner()->empty() && gs &&
        gs->AssetBundleManager()) {
        // The load may finish after the panel is gone, so the callback goes through a reference
        // that it tests first.
        engine::Ref<NoticeInfoPanel> self(this);
        gs->AssetBundleManager()->LoadEtcTexture(
            *notice->Banner(),
            [self](const std::shared_ptr<engine::Object>& asset) {
                if (NoticeInfoPanel* panel = self.Get()) {
                    panel->imageLoaded(asset);
                }
            },
            this);
    }
    if (engine::UILabel* message = widget<engine::UILabel>(messagePath)) {
        message->SetText(GetKinsokuText(message, notice->Message()).value_or(""));
    }
}

void NoticeInfoPanel::imageLoaded(const std::shared_ptr<engine::Object>& asset)
{
    engine::UITexture* image = widget<engine::UITexture>(imagePath);
    // A null asset leaves the image as it was.
    if (image && asset) {
        image->SetMainTexture(engine::AssetBundleAsset::TextureOf(asset));
    }
}

void NoticeInfoPanel::addMaskCollider()
{
    engine::Ref<NoticeInfoPanel> self(this);
    AbstractPanel::addMaskCollider(engine::Color(1.0f, 1.0f, 1.0f, 167.0f / 255.0f), [self] {
        if (NoticeInfoPanel* panel = self.Get()) {
            panel->ScreenButtonClick();
        }
    });
}

void NoticeInfoPanel::ScreenButtonClick()
{
    playSE("se_ok");
    if (notice && notice->GuideId() != 0) {
        // Without a root no guide can open, so the callback stays here for this panel's own Close.
        if (AbstractRoot* root = AbstractRoot::Find()) {
            // The caller hears of the end when the guide closes, not the notice.
            CloseDelegate handedOver = CloseDelegateRef();
            // Cleared after the copy was taken, so that the Close below does not call it as well;
            // the guide then makes the one call.
            SetCloseDelegate(nullptr);
            root->AddGuidePanel(notice->GuideId(), std::move(handedOver));
        }
    }
    Close();
}

void NoticeInfoPanel::DetailsButtonClick()
{
    playSE("se_ok");
    // A missing notice, a missing address and an empty one all end here, after the click sound.
    if (!notice || !notice->Url() || notice->Url()->empty()) {
        return;
    }
    const std::string& url = *notice->Url();
    if (notice->IsCampaign()) {
        // A row from the server names the page; only a web address goes to the browser.
        if (IsWebAddress(url)) {
            engine::UrlOpener::Open(url);
        }
        return;
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        // The address is relative here: "news/5.html" is appended to the web base address.
        root->AddWebPanel(GameSystem::GetURLHeader(GameSystem::URLType::Regal) + url, nullptr);
    }
}

void NoticeInfoPanel::Close()
{
    // A repeated call stops here, so the base close does not run twice.
    if (isClosed) {
        return;
    }
    AbstractPanel::Close();
    pause.Release();
}

void NoticeInfoPanel::OnDestroy()
{
    // Gone without its close (a scene change): the world must not stay paused for it.
    pause.Release();
}

engine::GameObject* AbstractRoot::AddNoticeInfoPanel(std::optional<MasterLocalNotice> notice,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<NoticeInfoPanel>("NoticeInfoPanel", std::move(notice), std::move(closeDelegate));
}

} // namespace kingdom
