// GuidePanel: its pause, the page flow and the details link; the root's openers.
#include "ui/screens/life_town/guides/GuidePanel.h"

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "master/MasterGuide.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/life_town/guides/GuideView.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Walks the player through a chain of guide pages, each naming the next, while the world's animals
// are paused. The root opens the panel, Initialize shows the first page, and each accepted tap
// goes through ScreenButtonClick to changeGuide until no next page exists; the panel then closes,
// or opens a web page first. The page picture and the character in GuideView load separately, and
// both report to updateNowLoading, which works out the loading state afresh. Close gives back the
// pause and the loading overlay if this panel holds them.
constexpr float fadeInSeconds = 0.5f;

} // namespace

// Only stores paths; Awake turns them into widgets, so the fields must be read before it runs.
void GuidePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Image", imagePath);
    engine::Fields::Read(fields, "LoadingImagePanel", loadingImagePath);
    engine::Fields::Read(fields, "guideView", guideViewPath);
}

void GuidePanel::Awake()
{
    // An empty path gives null, so a field left out leaves its reference empty; the code below
    // checks each reference before using it.
    auto find = [this](const std::string& path) -> engine::GameObject* {
        return path.empty() ? nullptr : GetGameObject().FindChild(path);
    };
    if (engine::GameObject* o = find(imagePath)) {
        image = o->GetComponent<engine::UITexture>();
    }
    loadingImagePanel = find(loadingImagePath);
    if (engine::GameObject* o = find(guideViewPath)) {
        guideView = o->GetComponent<GuideView>();
    }
}

engine::UITexture* GuidePanel::Image() const { return image.Get(); }
engine::GameObject* GuidePanel::LoadingImagePanel() const { return loadingImagePanel.Get(); }
GuideView* GuidePanel::View() const { return guideView.Get(); }

bool GuidePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<GuidePanel> table{
        {"ScreenButtonClick", [](GuidePanel& p, const std::any&) { p.ScreenButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void GuidePanel::Initialize(uint32_t guideId, CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    // Cleared before the first page is shown, because changeGuide takes a link only while this is
    // empty.
    detailsUrl.clear();
    initialize();
    // A guide opened over another finds the pause already held and leaves its flag false, so its
    // Close does not wake the world under the outer guide.
    if (!WorldData::IsGuideView()) {
        WorldData::PauseAllAnimals(WorldData::PauseMode::Guide);
        isGuidePauseStart = true;
    }
    // The result is not needed: an id without a row leaves currentGuideId at 0, and the first tap
    // then closes the panel.
    changeGuide(guideId);
    FadeIn(nullptr, fadeInSeconds, 0.0f);
}

// Both failure checks come before any change, so a false result leaves the page on screen as it
// was. ScreenButtonClick relies on that false to know the chain has ended.
bool GuidePanel::changeGuide(uint32_t guideId)
{
    if (guideId == 0) {
        return false;
    }
    const MasterGuide* page = Master::GetGuideRecord(guideId);
    if (!page) {
        return false;
    }
    const std::string picture = page->Image().value_or("");
    if (engine::UITexture* tex = image.Get()) {
        if (!picture.empty()) {
            tex->GetGameObject().SetActive(true);
            // Consecutive pages with the same picture keep the texture already there instead of
            // loading it again.
            if (picture != currentImage) {
                // Without this the previous page's texture would make isLoadedImage report the new
                // picture as ready.
                tex->SetMainTexture(nullptr);
                tex->SetAlpha(0.0f);
                imageFailed = false;
                const engine::Ref<GuidePanel> self(this);
                UiUtility::LoadAsset(
                    picture, AssetBundleManager::FileType::GuideTexture,
                    [self, picture](const std::shared_ptr<engine::Object>& asset) {
                        // A picture of a page already turned is not this page's any more.
                        if (GuidePanel* p = self.Get(); p && p->currentImage == picture) {
                            p->loadGuideTextureFinished(asset);
                        }
                    },
                    this);
            }
        } else {
            tex->GetGameObject().SetActive(false);
        }
    }
    // Changed only after the comparison above, which needs the previous page's picture.
    currentImage = picture;
    currentGuideId = page->Id();
    nextGuideId = page->NextId();
    const std::string message = page->Message().value_or("");
    // The first link that is not empty serves the whole chain: if page 11 names more.html and page
    // 12 other.html, more.html stays.
    if (detailsUrl.empty()) {
        for (const std::string& link : EngineUtility::GetATag(message)) {
            if (!link.empty()) {
                detailsUrl = link;
                break;
            }
        }
    }
    currentMessage = EngineUtility::DeleteATag(message);
    if (GuideView* view = guideView.Get()) {
        const engine::Ref<GuidePanel> self(this);
        view->ChangeData(page->CharacterName().value_or(""), currentMessage, GuideView::PanelType::Guide, [self] {
            if (GuidePanel* p = self.Get()) {
                p->updateNowLoading();
            }
        });
    }
    // Called here as well because the view does not call back when the character stays the same or
    // there is none.
    updateNowLoading();
    return true;
}

void GuidePanel::loadGuideTextureFinished(const std::shared_ptr<engine::Object>& asset)
{
    engine::UITexture* tex = image.Get();
    std::shared_ptr<engine::Texture2D> picture = engine::AssetBundleAsset::TextureOf(asset);
    if (tex && picture) {
        tex->SetMainTexture(std::move(picture));
        tex->SetAlpha(1.0f);
    } else {
        // The picture cannot come: the page goes on without it, so the player can turn it.
        imageFailed = true;
        if (tex) {
            tex->GetGameObject().SetActive(false);
        }
    }
    updateNowLoading();
}

bool GuidePanel::isLoadedImage() const
{
    if (currentGuideId == 0 || currentImage.empty() || imageFailed) {
        return true;
    }
    const engine::UITexture* tex = image.Get();
    // The texture alone is not enough: a picture hidden by an inactive parent still counts as
    // loading.
    return tex && tex->GetGameObject().ActiveInHierarchy() && tex->MainTexture() != nullptr;
}

// The loading panel follows the page picture alone, while the overlay stays until both the picture
// and the character are done. It can be called at any time and in any order of arrivals.
void GuidePanel::updateNowLoading()
{
    const bool loaded = isLoadedImage();
    if (engine::GameObject* panel = loadingImagePanel.Get()) {
        panel->SetActive(!loaded);
    }
    const GuideView* view = guideView.Get();
    const bool viewLoading = view && view->IsLoading();
    if (loaded && !viewLoading) {
        // The flag pairs each removal with an overlay this panel added; a page that never had to
        // wait removes nothing.
        if (showsLoading) {
            showsLoading = false;
            removeNowLoadingPanel();
        }
        return;
    }
    engine::Vector3 at;
    if (viewLoading && view->CharacterObject()) {
        at = view->CharacterObject()->GetTransform().LocalPosition();
    } else if (const engine::UITexture* tex = image.Get()) {
        at = tex->GetGameObject().GetTransform().LocalPosition();
    }
    showsLoading = true;
    addNowLoadingPanel(EngineUtility::MakeColor(0, 0, 0, 1), at);
}

// While the panel fades in, taps are ignored, so an impatient tap cannot skip the first page.
bool GuidePanel::isEnableButtons() const { return !IsFade() && AbstractPanel::isEnableButtons(); }

void GuidePanel::addMaskCollider()
{
    const engine::Ref<GuidePanel> self = this;
    addMaskCollider(EngineUtility::MakeColor(255, 255, 255, 85), [self] {
        if (self) {
            self->ScreenButtonClick();
        }
    });
}

void GuidePanel::ScreenButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    // With pages 10, 11 and 12 linked in turn, the third tap calls changeGuide(0), gets false and
    // enters this branch. A panel without a page comes here on its first tap.
    if (!(currentGuideId != 0 && changeGuide(nextGuideId))) {
        AbstractRoot* root = Root();
        if (detailsUrl.empty() || !root) {
            Close();
        } else {
            const engine::Ref<GuidePanel> self = this;
            // The link is joined to the base address, and the guide stays open beneath the web
            // page until that page's close delegate closes it.
            engine::GameObject* web = root->AddWebPanel(GameSystem::GetURLHeader(GameSystem::URLType::Regal) + detailsUrl, [self] {
                if (self) {
                    self->Close();
                }
            });
            if (!web) {
                Close(); // no page could open: the guide must not stay up for good
            }
        }
    }
    // Plays for every accepted tap, whether it turned a page, opened the details or closed the
    // guide; a tap refused above is silent.
    playSE("se_ok");
}

void GuidePanel::Close()
{
    // Close can be reached from a tap and from the web page's delegate, so a second call must do
    // nothing.
    if (isClosed) {
        return;
    }
    if (isGuidePauseStart) {
        isGuidePauseStart = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Guide);
    }
    if (showsLoading) {
        // A guide closed while a picture loads leaves no overlay over the game.
        showsLoading = false;
        removeNowLoadingPanel();
    }
    if (GameSystem* gs = GameSystem::Instance()) {
        if (ScheduleSystem* schedule = gs->ScheduleManager()) {
            schedule->PrintDelayPanel(nullptr);
        }
    }
    // The base close comes last, so the pause and the overlay are already released when it runs.
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddGuidePanel(uint32_t guideId, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<GuidePanel>("GuidePanel", guideId, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddShopGuidePanel(int32_t shopGuideId)
{
    const std::vector<uint32_t> shown = GameSystem::GetNoticeInfo();
    const auto category = static_cast<MasterLocalNotice::CategoryType>(shopGuideId);
    if (category == MasterLocalNotice::CategoryType::Unknown) {
        return nullptr;
    }
    // A row qualifies only if it has the wanted category, is active by date and is not yet among
    // the shown ids.
    const MasterLocalNotice* notice = Master::GetNoticeRecord([&](const MasterLocalNotice& row) {
        return row.GetCategory() == category && row.IsActiveDate() &&
               std::find(shown.begin(), shown.end(), row.NoticeId()) == shown.end();
    });
    // A notice without a guide returns before the save below, so it is not recorded as shown.
    if (!notice || notice->GuideId() == 0) {
        return nullptr;
    }
    const uint32_t noticeId = notice->NoticeId();
    engine::GameObject* guide = AddGuidePanel(notice->GuideId(), nullptr);
    // Recording the id makes a later call pass over this notice, so its guide is not offered
    // again.
    GameSystem::SaveNoticeInfo(noticeId);
    return guide;
}

} // namespace kingdom
