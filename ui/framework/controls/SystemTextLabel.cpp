// SystemTextLabel: the id name read from the label on the first frame, or the text set by code.
#include "ui/framework/controls/SystemTextLabel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"

namespace kingdom {

std::string SystemTextLabel::ParseText(std::string_view text)
{
    return SystemTextExt::GetText(EnumUtility::Parse<SystemText>(text)).value_or("");
}

std::string SystemTextLabel::ParseFormat(std::string_view text)
{
    return text.empty() ? std::string("{0}") : ParseText(text);
}

void SystemTextLabel::SetTextDirect(std::string text)
{
    directText = std::move(text);
    if (auto* label = GetGameObject().GetComponent<engine::UILabel>()) {
        label->SetText(directText);
    }
}

void SystemTextLabel::Start()
{
    if (!directText.empty()) {
        return;
    }
    if (auto* label = GetGameObject().GetComponent<engine::UILabel>()) {
        label->SetText(ParseText(label->Text()));
    }
}

} // namespace kingdom
