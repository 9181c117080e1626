// FontSwitcher: its fields and its one switch.
#include "ui/framework/controls/FontSwitcher.h"

#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/BitmapFont.h"
#include "platform/widgets/UILabel.h"

namespace kingdom {

// Gives the label on its object the font that the AtlasManager holds for one slot. ReadFields
// chooses the slot and Start applies it once, so the slot must be set before the first frame.
void FontSwitcher::ReadFields(const nlohmann::ordered_json& fields)
{
    std::string name;
    if (engine::Fields::Read(fields, "Font", name)) {
        Font = EnumUtility::Parse<FontType>(name);
    }
}

void FontSwitcher::Start()
{
    AtlasManager* manager = AtlasManager::Scene();
    auto* label = GetGameObject().GetComponent<engine::UILabel>();
    if (!manager || !label) {
        return;
    }
    const engine::BitmapFont* font = manager->GetFont(Font);
    // A slot without a font clears the label's font name and does not keep the earlier one.
    label->SetFontName(font ? font->Name() : std::string());
}

} // namespace kingdom
