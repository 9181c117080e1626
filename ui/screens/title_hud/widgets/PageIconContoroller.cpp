// PageIconContoroller: the dots made per page and the lit dot following the centred page.
#include "ui/screens/title_hud/widgets/PageIconContoroller.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "core/util/EngineUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UISprite.h"

namespace kingdom {

// Shows a row of dots, one per scroll page, and lights the one for the centred page. Awake gathers
// the pages under the centring object, clones a dot for each and lights the first; Update then
// compares the centred object with those pages and calls changePage when its number differs from
// nowPage.
void PageIconContoroller::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "CenterOnChild", centerOnChildPath);
}

engine::UICenterOnChild* PageIconContoroller::centerOnChild() const
{
    engine::GameObject* o =
        centerOnChildPath.empty() ? nullptr : engine::ObjectPath::Resolve(GetGameObject(), centerOnChildPath);
    return o ? o->GetComponent<engine::UICenterOnChild>() : nullptr;
}

void PageIconContoroller::Awake()
{
    engine::UICenterOnChild* center = centerOnChild();
    if (!center) {
        // With no centring object there is nothing to follow, so the component removes itself and
        // leaves the dots unmade.
        engine::Destroy(this);
        return;
    }
    // Walks the tree depth first, parents before children. An inactive object is passed over with
    // everything below it, so hidden pages get no dot.
    std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& parent) {
        for (engine::GameObject* child : parent.Children()) {
            if (child->ActiveSelf() && child->GetComponent<engine::UIDragScrollView>()) {
                pageObjects.emplace_back(child);
            }
            if (child->ActiveSelf()) {
                collect(*child);
            }
        }
    };
    collect(center->GetGameObject());
    engine::GameObject* dotTemplate = GetGameObject().FindChild("Template");
    if (dotTemplate) {
        for (size_t i = 0; i < pageObjects.size(); ++i) {
            engine::GameObject* dot = engine::SceneLoader::Clone(*dotTemplate, &GetGameObject());
            if (dot) {
                // Switched on explicitly, so the dot shows whatever state its clone starts in.
                dot->SetActive(true);
                pageIcons.emplace_back(dot->GetComponent<engine::UISprite>());
            }
        }
        // Hidden only after the cloning, so the template doesn't stand as an extra dot; with no
        // pages it is still hidden.
        dotTemplate->SetActive(false);
    }
    changePage(1);
}

engine::UISprite* PageIconContoroller::PageIcon(int p) const
{
    // Pages count from 1 while the vector counts from 0, so page 3 is index 2; a number out of
    // range gives null.
    return p >= 1 && p <= maxPage() ? pageIcons[static_cast<size_t>(p - 1)].Get() : nullptr;
}

void PageIconContoroller::changePage(int p)
{
    if (p < 1 || p > maxPage()) {
        return;
    }
    nowPage = p;
    for (int i = 1; i <= maxPage(); ++i) {
        if (engine::UISprite* dot = PageIcon(i)) {
            dot->SetSpriteName(i == p ? "page_on" : "page_off");
        }
    }
}

void PageIconContoroller::Update()
{
    engine::UICenterOnChild* center = centerOnChild();
    engine::GameObject* centred = center ? center->CenteredObject() : nullptr;
    // While nothing is centred, the last lit dot stays lit.
    if (!centred) {
        return;
    }
    for (const auto& page : pageObjects) {
        if (page.Get() == centred) {
            // The number comes from the object's name, not its place in pageObjects: a page named
            // "2" lights the second dot even if it was gathered first. Names that give zero or
            // less are ignored, and an unchanged number skips the sprite updates.
            const int number = EngineUtility::ParseInt(centred->Name());
            if (number > 0 && number != nowPage) {
                changePage(number);
            }
            return;
        }
    }
}

} // namespace kingdom
