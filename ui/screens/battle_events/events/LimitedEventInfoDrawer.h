// LimitedEventInfoDrawer: one limited-time event's banners, dates and descriptions, filling only the widgets its template has.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "master/MasterLimitedEvent.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class GameObject;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

// Fields (each optional): {"Banner", "BeginDateLabel", "EndDateLabel", "DeadlineReceipt",
// "DescriptionLabel", "Banner2", "EndDateLabel2", "DescriptionLabel2", "periodDateObject",
// "endDateObject": "<path>"}. The banner's tap calls "BannerButtonClick".
class LimitedEventInfoDrawer : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "LimitedEventInfoDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Without an event every text is emptied and both banners stay transparent.
    void Initialize(const MasterLimitedEvent* limitedEvent);
    // The event's page in the web panel; nothing without an event or a page.
    void BannerButtonClick();
    void loadTextureFinished(const std::shared_ptr<engine::Object>& asset);
    void loadTextureFinished2(const std::shared_ptr<engine::Object>& asset);

    engine::UITexture* Banner() const;
    engine::UITexture* Banner2() const;
    engine::UILabel* BeginDateLabel() const;
    engine::UILabel* EndDateLabel() const;
    engine::UILabel* DeadlineReceipt() const;
    engine::UILabel* DescriptionLabel() const;
    engine::UILabel* EndDateLabel2() const;
    engine::UILabel* DescriptionLabel2() const;
    engine::GameObject* PeriodDateObject() const;
    engine::GameObject* EndDateObject() const;
    const std::optional<MasterLimitedEvent>& LimitedEvent() const { return limitedEvent; }

    // A server date in its display form ("yyyy-MM-dd HH:mm:ss" as it came without a game-system object).
    static std::string DisplayDate(const std::optional<std::string>& date);
    // The end-date format with the date's display form.
    static std::string EndText(const std::optional<std::string>& date);

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    engine::UITexture* texture(const std::string& path) const;
    void loadBanner(engine::UITexture* banner, const std::optional<std::string>& name, bool second);
    static void textureFinished(engine::UITexture* banner, const std::shared_ptr<engine::Object>& asset);

    std::string bannerPath, beginDatePath, endDatePath, deadlinePath, descriptionPath, banner2Path, endDate2Path,
        description2Path, periodDateObjectPath, endDateObjectPath;
    std::optional<MasterLimitedEvent> limitedEvent;
};

} // namespace kingdom
