// GuideView: the set-up, the two observers (character and balloon), the atlas sprite and the downloaded picture, and their placing.
#include "ui/screens/life_town/guides/GuideView.h"

#include <cctype>
#include <cmath>

#include "core/util/EnumExt.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpriteAtlas.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/controls/AtlasManager.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace kingdom {

namespace {

// "tips_" and the member's name in lower case: tips_miala, tips_shop2, tips_r6.
std::string guidePictureName(GuideCharacter chara)
{
    std::string name = "tips_";
    for (char c : EnumUtility::GetName(chara)) {
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

// The corner of the Mission layout's box, x for a left-standing character negated.
constexpr float missionCornerX = 320.0f;
constexpr float missionCornerY = -568.0f;

} // namespace

void GuideView::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "m_Sprite", spritePath);
    engine::Fields::Read(fields, "m_Texture", texturePath);
    engine::Fields::Read(fields, "LeftMessage", leftPath);
    engine::Fields::Read(fields, "RightMessage", rightPath);
}

void GuideView::Awake()
{
    auto find = [this](const std::string& path) -> engine::GameObject* {
        return path.empty() ? nullptr : GetGameObject().FindChild(path);
    };
    if (engine::GameObject* o = find(spritePath)) {
        m_Sprite = o->GetComponent<engine::UISprite>();
    }
    if (engine::GameObject* o = find(texturePath)) {
        m_Texture = o->GetComponent<engine::UITexture>();
    }
    if (engine::GameObject* o = find(leftPath)) {
        LeftMessage = o->GetComponent<engine::UILabel>();
    }
    if (engine::GameObject* o = find(rightPath)) {
        RightMessage = o->GetComponent<engine::UILabel>();
    }
    // Completes only when all four widgets were found; otherwise isInitialized stays false and the
    // block below hides what there is.
    setup();
    if (!isInitialized) {
        // Without all four parts nothing is drawn until SetObject supplies them.
        if (engine::UISprite* spr = m_Sprite.Get()) {
            spr->GetGameObject().SetActive(false);
        }
        if (engine::UITexture* tex = m_Texture.Get()) {
            tex->GetGameObject().SetActive(false);
        }
    }
}

void GuideView::OnDestroy()
{
    // The listeners are bound to this object, and a download may still be on its way; both are cut
    // off before the view goes.
    m_CurrentCharacter.RemoveAll();
    m_Message.RemoveAll();
    dropDownload();
}

void GuideView::SetObject(engine::UISprite* spr, engine::UITexture* tex, engine::UILabel* left, engine::UILabel* right)
{
    m_Sprite = spr;
    m_Texture = tex;
    LeftMessage = left;
    RightMessage = right;
    setup();
}

// Runs its body once, however often Awake, SetObject and ChangeData call it. Without the guard the
// listeners would be added again and each change handled twice.
void GuideView::setup()
{
    if (isInitialized || !m_Sprite || !m_Texture || !LeftMessage || !RightMessage) {
        return;
    }
    isInitialized = true;
    m_Sprite->GetGameObject().SetActive(false);
    m_Texture->GetGameObject().SetActive(false);
    // Taken before spriteStep resizes the sprite: the height it is laid out with is the target
    // height for characters in the Mission layout.
    missionImageHeight = static_cast<float>(m_Sprite->Height());
    m_CurrentCharacter.Add(ActionPropaty<GuideCharacter>::ListenerType::Bind(this, &GuideView::onCharacter));
    m_Message.Add(ActionPropaty<std::string>::ListenerType::Bind(this, &GuideView::onMessage));
}

// The order matters. Setting the character runs onCharacter, which reads panelType and may use the
// callback, so both are stored first. The message comes last because onMessage picks its label by
// the current character.
void GuideView::ChangeData(GuideCharacter id, std::string_view message, PanelType type, std::function<void()> act)
{
    setup();
    panelType = type;
    callback = std::move(act);
    m_CurrentCharacter.SetValue(id);
    m_Message.SetValue(std::string(message));
}

void GuideView::ChangeData(std::string_view character, std::string_view message, PanelType type,
                           std::function<void()> act)
{
    GuideCharacter id = GuideCharacter::None;
    if (!character.empty() && !EnumExt::TryParse(character, id)) {
        // Set again so that a failed parse gives None, whatever it left in id.
        id = GuideCharacter::None;
    }
    ChangeData(id, message, type, std::move(act));
}

engine::GameObject* GuideView::CharacterObject() const { return characterObject.Get(); }

// For example, 333 by 500 scaled to height 100 gives 66.6, floored to 66 by 100. A height that is
// zero, negative or not a number returns the size unchanged, which avoids the division.
engine::Vector2 GuideView::ScaleToHeight(float width, float height, float toHeight)
{
    if (!(height > 0.0f)) {
        return {width, height};
    }
    return {std::floor(width * toHeight / height), toHeight};
}

void GuideView::onMessage(std::string message)
{
    // The balloon goes opposite the character: one standing on the left speaks through the right
    // label, and the other label is hidden.
    const bool left = MasterGuide::CheckLeftCharacter(m_CurrentCharacter.Value());
    engine::UILabel* used = left ? RightMessage.Get() : LeftMessage.Get();
    engine::UILabel* other = left ? LeftMessage.Get() : RightMessage.Get();
    if (used) {
        used->SetText(AbstractWidget::GetKinsokuText(used, message).value_or(""));
        used->GetGameObject().SetActive(true);
    }
    if (other) {
        other->GetGameObject().SetActive(false);
    }
}

// Runs both steps for every character. Each hides its own widget first and shows it only for the
// characters it handles, so the sprite and the texture never show two characters at once.
void GuideView::onCharacter(GuideCharacter chara)
{
    characterObject = nullptr;
    const PositionType position = MasterGuide::CheckLeftCharacter(chara) ? PositionType::Left : PositionType::Right;
    spriteStep(chara, position);
    pictureStep(chara, position);
}

void GuideView::spriteStep(GuideCharacter chara, PositionType position)
{
    engine::UISprite* spr = m_Sprite.Get();
    if (spr) {
        spr->GetGameObject().SetActive(false);
    }
    // Only these two characters are drawn from the atlas; for the others this step just hides the
    // sprite.
    if (chara != GuideCharacter::Miala && chara != GuideCharacter::Wiala) {
        return;
    }
    const std::string name = guidePictureName(chara);
    const AtlasManager* atlases = AtlasManager::Scene();
    const engine::SpriteAtlas* atlas = atlases ? atlases->GetAtlas(AtlasType::Main) : nullptr;
    const engine::SpriteAtlas::Entry* entry = atlas ? atlas->GetSprite(name) : nullptr;
    if (spr && entry) {
        spr->SetAtlasName(atlas->Name());
        spr->SetSpriteName(name);
        engine::Vector2 size{static_cast<float>(entry->Width), static_cast<float>(entry->Height)};
        if (panelType == PanelType::Mission) {
            size = ScaleToHeight(size.x, size.y, missionImageHeight);
        }
        spr->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
        place(*spr, position);
        spr->SetAlpha(1.0f);
        spr->GetGameObject().SetActive(true);
        characterObject = &spr->GetGameObject();
    }
    // Reached even when the sprite or the atlas entry is missing, so the caller's callback still
    // runs and the guide does not wait.
    finishLoading();
}

void GuideView::pictureStep(GuideCharacter chara, PositionType position)
{
    // A callback object still held here means the last download has not arrived. Dropping it keeps
    // the old character from appearing over the new one.
    if (m_LoadCallback) {
        // The picture asked for before is no longer wanted: it no longer counts as loading.
        dropDownload();
        isLoading = false;
    }
    if (engine::UITexture* tex = m_Texture.Get()) {
        tex->GetGameObject().SetActive(false);
    }
    if (chara == GuideCharacter::None || chara == GuideCharacter::Miala || chara == GuideCharacter::Wiala) {
        return;
    }
    // Set before the load starts, because the arrival clears it through finishLoading.
    isLoading = true;
    const engine::Ref<GuideView> self(this);
    m_LoadCallback = std::make_shared<LoadCallback>([self, chara, position](const std::shared_ptr<engine::Object>& asset) {
        GuideView* view = self.Get();
        if (!view) {
            return;
        }
        // Released first, so that a character change made from the callback at the end does not
        // take this finished load for a pending one.
        view->m_LoadCallback.reset();
        engine::UITexture* tex = view->m_Texture.Get();
        std::shared_ptr<engine::Texture2D> picture = engine::AssetBundleAsset::TextureOf(asset);
        if (tex && picture) {
            // Kept transparent until it has its size and place, so the picture is not seen at the
            // wrong spot.
            tex->SetAlpha(0.0f);
            tex->GetGameObject().SetActive(true);
            tex->SetMainTexture(picture);
            engine::Vector2 size{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
            // A size fixed for the character replaces the texture's own; the Mission scaling then
            // works from that size.
            if (const auto fixed = MasterGuide::GetImageSize(chara)) {
                size = {static_cast<float>(fixed->width), static_cast<float>(fixed->height)};
            }
            if (view->panelType == PanelType::Mission) {
                size = ScaleToHeight(size.x, size.y, view->missionImageHeight);
            }
            tex->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
            view->place(*tex, position);
            tex->SetAlpha(1.0f);
            view->characterObject = &tex->GetGameObject();
        }
        // A picture that cannot come still ends the loading, so the guide can go on without it.
        view->finishLoading();
    });
    // The weak pointer ties the arrival to this request: once the view drops the download, lock
    // fails and the asset is ignored.
    const std::weak_ptr<LoadCallback> pending = m_LoadCallback;
    UiUtility::LoadAsset(
        guidePictureName(chara), AssetBundleManager::FileType::GuideTexture,
        [pending](const std::shared_ptr<engine::Object>& asset) {
            // The local shared pointer keeps the holder alive while the callback resets
            // m_LoadCallback, which could otherwise destroy the function as it runs.
            if (const std::shared_ptr<LoadCallback> load = pending.lock()) {
                if (LoadCallback::Callback call = load->m_Callback) {
                    call(asset);
                }
            }
        },
        this);
}

void GuideView::place(engine::UIWidget& widget, PositionType position) const
{
    const bool left = position == PositionType::Left;
    // With the pivot in the bottom outer corner, the widget grows inward and upward from its
    // position, whatever the picture's size.
    widget.SetPivot(left ? engine::UIWidget::Pivot::BottomLeft : engine::UIWidget::Pivot::BottomRight);
    engine::Vector3 at;
    if (panelType == PanelType::Mission) {
        at = {left ? -missionCornerX : missionCornerX, missionCornerY, 0.0f};
    } else {
        AbstractRoot* root = AbstractRoot::Find();
        // On a 640 by 1136 screen a left character is placed at (-320, -568) and a right one at
        // (320, -568). Without a root the halves are 0 and the widget sits at its parent's origin.
        const float halfWidth = root ? static_cast<float>(root->ScreenWidth()) / 2.0f : 0.0f;
        const float halfHeight = root ? static_cast<float>(root->ScreenHeight()) / 2.0f : 0.0f;
        at = {left ? -halfWidth : halfWidth, -halfHeight, 0.0f};
    }
    widget.GetGameObject().GetTransform().SetLocalPosition(at);
}

// Clears isLoading before the callback runs, because the guide panel's callback asks IsLoading to
// decide whether its overlay can go.
void GuideView::finishLoading()
{
    isLoading = false;
    if (std::function<void()> act = std::move(callback)) {
        // A moved-from function has no defined content, so it is emptied here. This happens before
        // the call, so that a callback set by act through ChangeData is not wiped.
        callback = nullptr;
        act();
    }
}

// Leaves isLoading alone; pictureStep clears it when it abandons a download for another character.
void GuideView::dropDownload()
{
    if (m_LoadCallback) {
        m_LoadCallback->Dispose();
        m_LoadCallback.reset();
    }
}

} // namespace kingdom
