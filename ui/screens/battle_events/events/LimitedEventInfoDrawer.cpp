// LimitedEventInfoDrawer: the banners loaded from the asset bundles, the dates in their display form and the banner's web page.
#include "ui/screens/battle_events/events/LimitedEventInfoDrawer.h"

#include "core/media/AssetBundleManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Fills one event's banner pictures, dates and descriptions into whichever widgets the template
// names, and opens the event's page when the banner is tapped. Initialize keeps a copy of the
// event, sets the texts at once and requests the two banners, whose textures come in through
// loadTextureFinished and loadTextureFinished2. Widgets are looked up by path on each use, so
// ReadFields has to run before Initialize; with empty paths nothing is filled. BannerButtonClick
// reads the kept copy, so a tap before Initialize does nothing.
void LimitedEventInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "Banner", bannerPath);
    engine::Fields::Read(fields, "BeginDateLabel", beginDatePath);
    engine::Fields::Read(fields, "EndDateLabel", endDatePath);
    engine::Fields::Read(fields, "DeadlineReceipt", deadlinePath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionPath);
    engine::Fields::Read(fields, "Banner2", banner2Path);
    engine::Fields::Read(fields, "EndDateLabel2", endDate2Path);
    engine::Fields::Read(fields, "DescriptionLabel2", description2Path);
    engine::Fields::Read(fields, "periodDateObject", periodDateObjectPath);
    engine::Fields::Read(fields, "endDateObject", endDateObjectPath);
}

bool LimitedEventInfoDrawer::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all drawers, which is why the handler gets the drawer as a
    // parameter instead of capturing one.
    static const engine::MessageTable<LimitedEventInfoDrawer> table{
        {"BannerButtonClick", [](LimitedEventInfoDrawer& d, const std::any&) { d.BannerButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

// An empty path stands for a widget the template does not have and gives null without a search.
// All the accessors below end here, so their callers have to test for null.
engine::GameObject* LimitedEventInfoDrawer::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* LimitedEventInfoDrawer::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UITexture* LimitedEventInfoDrawer::texture(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

engine::UITexture* LimitedEventInfoDrawer::Banner() const { return texture(bannerPath); }
engine::UITexture* LimitedEventInfoDrawer::Banner2() const { return texture(banner2Path); }
engine::UILabel* LimitedEventInfoDrawer::BeginDateLabel() const { return label(beginDatePath); }
engine::UILabel* LimitedEventInfoDrawer::EndDateLabel() const { return label(endDatePath); }
engine::UILabel* LimitedEventInfoDrawer::DeadlineReceipt() const { return label(deadlinePath); }
engine::UILabel* LimitedEventInfoDrawer::DescriptionLabel() const { return label(descriptionPath); }
engine::UILabel* LimitedEventInfoDrawer::EndDateLabel2() const { return label(endDate2Path); }
engine::UILabel* LimitedEventInfoDrawer::DescriptionLabel2() const { return label(description2Path); }
engine::GameObject* LimitedEventInfoDrawer::PeriodDateObject() const { return child(periodDateObjectPath); }
engine::GameObject* LimitedEventInfoDrawer::EndDateObject() const { return child(endDateObjectPath); }

// A missing date is treated as empty text, and that empty text still goes through the conversion
// when a game system exists.
std::string LimitedEventInfoDrawer::DisplayDate(const std::optional<std::string>& date)
{
    const std::string text = date.value_or("");
    const GameSystem* system = GameSystem::Instance();
    return system ? system->ChangeFormatDateStringJST2EST(text, false) : text;
}

// With no date, the format is still filled in, so any fixed words it holds stay visible. Callers
// that want an empty label have to skip this method, as Initialize does without an event.
std::string LimitedEventInfoDrawer::EndText(const std::optional<std::string>& date)
{
    return StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusEndDateFormat), {DisplayDate(date)});
}

void LimitedEventInfoDrawer::Initialize(const MasterLimitedEvent* event)
{
    limitedEvent = event ? std::optional<MasterLimitedEvent>(*event) : std::nullopt;
    // Points into the member copy, not at the caller's row, so it stays valid until limitedEvent
    // is assigned again.
    const MasterLimitedEvent* e = limitedEvent ? &*limitedEvent : nullptr;
    // Asked once, so that the begin label and the two parts switched at the end agree with each
    // other.
    const bool holding = e && e->IsHoldingPeriod();
    loadBanner(Banner(), e ? e->Banner() : std::nullopt, false);
    // During the holding period the begin label shows a fixed text instead of a date; outside it,
    // before or after, it shows the begin date.
    if (engine::UILabel* begin = BeginDateLabel()) {
        begin->SetText(!e ? std::string() : holding ? SystemTextExt::Text(SystemText::LimitedEventHoldingPeriod) : DisplayDate(e->BegDate()));
    }
    // The end label takes PeriodDate, while EndDate belongs to the receipt deadline below: rewards
    // can be claimed after the event itself has stopped.
    if (engine::UILabel* end = EndDateLabel()) {
        end->SetText(e ? EndText(e->PeriodDate()) : std::string());
    }
    if (engine::UILabel* deadline = DeadlineReceipt()) {
        deadline->SetText(e ? EndText(e->EndDate()) : std::string());
    }
    if (engine::UILabel* description = DescriptionLabel()) {
        description->SetText(e ? GetKinsokuText(description, e->Description()).value_or("") : std::string());
    }
    loadBanner(Banner2(), e ? e->Banner2() : std::nullopt, true);
    if (engine::UILabel* end2 = EndDateLabel2()) {
        end2->SetText(e ? EndText(e->EndDate2()) : std::string());
    }
    if (engine::UILabel* description2 = DescriptionLabel2()) {
        description2->SetText(e ? GetKinsokuText(description2, e->Description2()).value_or("") : std::string());
    }
    engine::GameObject* period = PeriodDateObject();
    engine::GameObject* after = EndDateObject();
    // The two parts are opposites and are switched only as a pair; a template with just one of
    // them keeps that one as it was.
    if (period && after) {
        // Without an event there is no holding period: the after-period part shows.
        period->SetActive(holding);
        after->SetActive(!holding);
    }
}

void LimitedEventInfoDrawer::loadBanner(engine::UITexture* banner, const std::optional<std::string>& name, bool second)
{
    if (!banner) {
        return;
    }
    // The old picture goes before any check, so a drawer filled a second time does not show the
    // previous event's banner while loading, or when the new event has none.
    banner->SetAlpha(0.0f);
    banner->SetMainTexture(nullptr);
    GameSystem* system = GameSystem::Instance();
    if (!name || name->empty() || !system || !system->AssetBundleManager()) {
        return;
    }
    // The load may finish after the drawer is gone; the reference then gives null and the answer
    // is dropped.
    const engine::Ref<LimitedEventInfoDrawer> self(this);
    system->AssetBundleManager()->LoadEtcTexture(
        *name,
        [self, second](const std::shared_ptr<engine::Object>& asset) {
            if (LimitedEventInfoDrawer* drawer = self.Get()) {
                // The callback carries the flag and not the banner pointer, so the finishing
                // method looks the widget up again and no raw pointer is held during the load.
                if (second) {
                    drawer->loadTextureFinished2(asset);
                } else {
                    drawer->loadTextureFinished(asset);
                }
            }
        },
        this);
}

void LimitedEventInfoDrawer::textureFinished(engine::UITexture* banner, const std::shared_ptr<engine::Object>& asset)
{
    // A failed load brings no asset and leaves the banner as loadBanner left it, transparent and
    // without a texture.
    if (!asset || !banner) {
        return;
    }
    banner->SetAlpha(1.0f);
    banner->SetMainTexture(engine::AssetBundleAsset::TextureOf(asset));
}

void LimitedEventInfoDrawer::loadTextureFinished(const std::shared_ptr<engine::Object>& asset) { textureFinished(Banner(), asset); }

void LimitedEventInfoDrawer::loadTextureFinished2(const std::shared_ptr<engine::Object>& asset) { textureFinished(Banner2(), asset); }

void LimitedEventInfoDrawer::BannerButtonClick()
{
    // A missing page and an empty one count the same. Past this test Url() holds a value, which
    // the dereference below relies on.
    if (!limitedEvent || limitedEvent->Url().value_or("").empty()) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddWebPanel(GameSystem::GetURLHeader(GameSystem::URLType::Regal) + *limitedEvent->Url(), nullptr);
    }
    playSE("se_ok");
}

} // namespace kingdom
