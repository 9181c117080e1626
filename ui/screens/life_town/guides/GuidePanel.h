// GuidePanel: the guide page screen: one guide of the master table from its first page to its last, a page per tap.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UITexture;
} // namespace engine

namespace kingdom {

class GuideView;
class MasterGuide;

class GuidePanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "GuidePanel"; }
    // Fields: "Image" (the page picture), "LoadingImagePanel", "guideView": paths from the panel.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for the guide unless a guide already does, shows the first page and
    // fades in over 0.5 s.
    void Initialize(uint32_t guideId, CloseDelegate closeDelegate);
    // Shows a page; false for 0 or an id without a row.
    bool changeGuide(uint32_t guideId);
    // A tap: the next page; after the last one the details page when the guide names one, else
    // the guide closes.
    void ScreenButtonClick();
    void Close() override;
    bool isEnableButtons() const override;
    // A white mask at alpha 85 whose tap is ScreenButtonClick.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    bool isEnableWebButton() const { return !detailsUrl.empty(); }
    const std::string& DetailsUrl() const { return detailsUrl; }
    // The page shown (none before the first) and its text without link tags.
    uint32_t CurrentGuideId() const { return currentGuideId; }
    const std::string& CurrentMessage() const { return currentMessage; }
    bool IsGuidePauseStart() const { return isGuidePauseStart; }

    // No page, a page without a picture, or its picture shown (a picture that could not come
    // counts as shown without one).
    bool isLoadedImage() const;
    // The loading panel while the page picture is missing; the nearly invisible loading overlay,
    // at what is loading, while the picture or the character is.
    void updateNowLoading();
    void loadGuideTextureFinished(const std::shared_ptr<engine::Object>& asset);
    engine::UITexture* Image() const;
    engine::GameObject* LoadingImagePanel() const;
    GuideView* View() const;

protected:
    void Awake() override;

private:
    bool isGuidePauseStart = false;
    uint32_t currentGuideId = 0;
    uint32_t nextGuideId = 0;
    std::string currentMessage;
    std::string detailsUrl;
    // The picture of the page shown; empty for none.
    std::string currentImage;
    bool imageFailed = false;
    bool showsLoading = false;
    std::string imagePath, loadingImagePath, guideViewPath;
    engine::Ref<engine::UITexture> image;
    engine::Ref<engine::GameObject> loadingImagePanel;
    engine::Ref<GuideView> guideView;
};

} // namespace kingdom
