// GuideView: a guide character at its corner of the screen (or of a mission's box) with its speech balloon on the other side.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterGuide.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
} // namespace engine

namespace kingdom {

class GuideView : public engine::Component {
public:
    // Guide: the character at the bottom corner of the screen; Mission: in the mission box.
    enum class PanelType { Guide = 0, Mission = 1 };
    enum class PositionType { Left = 0, Right = 1 };

    // One pending picture download: dropping its callback makes a late arrival do nothing.
    class LoadCallback {
    public:
        using Callback = std::function<void(const std::shared_ptr<engine::Object>&)>;
        explicit LoadCallback(Callback callback) : m_Callback(std::move(callback)) {}
        void Dispose() { m_Callback = nullptr; }
        Callback m_Callback;
    };

    std::string_view TypeName() const override { return "GuideView"; }
    // Fields: "m_Sprite", "m_Texture", "LeftMessage", "RightMessage": paths from this object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Gives the four widgets, then sets up.
    void SetObject(engine::UISprite* spr, engine::UITexture* tex, engine::UILabel* left, engine::UILabel* right);
    // Character id says message; act is called once when the character's picture is in place.
    // Showing the same character again loads nothing and does not call act.
    void ChangeData(GuideCharacter id, std::string_view message, PanelType panelType, std::function<void()> act);
    // The same with the member's name (empty or unknown: None).
    void ChangeData(std::string_view character, std::string_view message, PanelType panelType,
                    std::function<void()> act);

    bool IsLoading() const { return isLoading; }
    // The widget that shows the character now; null without one.
    engine::GameObject* CharacterObject() const;
    GuideCharacter CurrentCharacter() const { return m_CurrentCharacter.Value(); }
    const std::string& CurrentMessage() const { return m_Message.Value(); }
    bool IsInitialized() const { return isInitialized; }
    float MissionImageHeight() const { return missionImageHeight; }

    // A picture of width × height scaled to the given height, keeping its aspect (integer width).
    static engine::Vector2 ScaleToHeight(float width, float height, float toHeight);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void setup();
    void onCharacter(GuideCharacter chara);
    void onMessage(std::string message);
    void spriteStep(GuideCharacter chara, PositionType position);
    void pictureStep(GuideCharacter chara, PositionType position);
    void place(engine::UIWidget& widget, PositionType position) const;
    void finishLoading();
    void dropDownload();

    std::string spritePath, texturePath, leftPath, rightPath;
    engine::Ref<engine::UISprite> m_Sprite;
    engine::Ref<engine::UITexture> m_Texture;
    engine::Ref<engine::UILabel> LeftMessage;
    engine::Ref<engine::UILabel> RightMessage;
    std::function<void()> callback;
    bool isLoading = false;
    engine::Ref<engine::GameObject> characterObject;
    ActionPropaty<GuideCharacter> m_CurrentCharacter{GuideCharacter::None};
    ActionPropaty<std::string> m_Message;
    bool isInitialized = false;
    PanelType panelType = PanelType::Guide;
    float missionImageHeight = 1.0f;
    std::shared_ptr<LoadCallback> m_LoadCallback;
};

} // namespace kingdom
