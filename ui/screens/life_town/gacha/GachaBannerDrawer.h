// GachaBannerDrawer: one banner of the lottery counter: its picture, the 1-, 5- and 10-ticket draw buttons with the ticket icon, and the banner's own tap.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "master/MasterGacha.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Object;
class UIButton;
class UIGrid;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class GachaPanel;

class GachaBannerDrawer : public engine::Component {
public:
    static constexpr int32_t ticketCount1 = 1;
    static constexpr int32_t ticketCount2 = 5;
    static constexpr int32_t ticketCount3 = 10;

    std::string_view TypeName() const override { return "GachaBannerDrawer"; }
    // Fields: "banner", "Button1", "Button5", "Button10", "Icon1", "Icon5", "Icon10", "Count1",
    // "Count5", "Count10", "Grid" (paths from the drawer's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(GachaPanel* gachaPanel, const MasterGacha& data, std::string bannerHeader);
    void gachaButton(int32_t count);
    void bannerButtonEvent();
    bool isValid() const { return gachaPanel != nullptr; }
    bool isEnableButtons() const;

    engine::UIButton* Button(int32_t count) const;
    engine::UITexture* Banner() const;
    const MasterGacha& Row() const { return gachaData; }
    // The banner picture's asset name asked for; empty when none.
    const std::string& BannerName() const { return bannerName; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    T* part(const std::string& path) const;
    static void setCount(engine::UILabel* label, int32_t count);
    void setIcon(engine::UITexture* icon) const;
    static void enableButton(engine::UIButton* button, bool flag);

    std::string bannerPath, button1Path, button5Path, button10Path, icon1Path, icon5Path, icon10Path;
    std::string count1Path, count5Path, count10Path, gridPath;
    std::shared_ptr<engine::Object> iconImg;
    std::shared_ptr<engine::Object> bannerImg;
    engine::Ref<GachaPanel> gachaPanel;
    MasterGacha gachaData;
    std::string bannerName;
};

} // namespace kingdom
