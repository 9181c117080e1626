// NoticeInfoPanel: the local notice shown after the login bonus: its banner, its text, its details page and the guide it leads to.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "master/MasterLocalNotice.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class Object;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class NoticeInfoPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "NoticeInfoPanel"; }
    // Fields: {"TitleLabel", "Image", "MessageLabel"}: paths from the panel's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The world waits (LoginBonus) while the notice is open.
    void Initialize(std::optional<MasterLocalNotice> notice, CloseDelegate closeDelegate);
    // The mask's tap: the notice's guide, when it has one, takes over the close callback.
    void ScreenButtonClick();
    // A campaign's page opens in the browser, any other page in the web panel.
    void DetailsButtonClick();
    void imageLoaded(const std::shared_ptr<engine::Object>& asset);
    // A white veil (alpha 167 of 255) whose tap is ScreenButtonClick.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;
    void Close() override;

protected:
    void OnDestroy() override;

private:
    template <class T>
    T* widget(const std::string& path) const;

    std::string titlePath, imagePath, messagePath;
    std::optional<MasterLocalNotice> notice;
    WorldPauseHold pause; // the reason this panel holds while open
};

} // namespace kingdom
