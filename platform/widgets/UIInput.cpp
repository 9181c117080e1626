// UIInput: the limit, the handlers and typing.
#include "platform/widgets/UIInput.h"

#include "platform/engine/Fields.h"

namespace engine {

namespace {

// The text cut after limit characters (UTF-8 lead bytes counted); 0 keeps it whole.
std::string cut(std::string text, int limit)
{
    if (limit <= 0) {
        return text;
    }
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the bits 10xxxxxx, so the mask leaves 0x80 for them and
        // they are not counted.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // The cut falls just before the first character over the limit, so no sequence is
            // split: "aéb" with a limit of 2 is cut at byte 3.
            if (count == limit) {
                text.resize(i);
                break;
            }
            ++count;
        }
    }
    return text;
}

} // namespace

void UIInput::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "value", value);
    Fields::Read(fields, "defaultText", defaultText);
    Fields::Read(fields, "characterLimit", characterLimit);
    WidgetHandler::ReadList(fields, "onChange", OnChange);
    WidgetHandler::ReadList(fields, "onSubmit", OnSubmit);
}

void UIInput::SetValue(std::string text)
{
    text = cut(std::move(text), characterLimit);
    // The text is compared after the cut, so extra characters past a full limit change nothing and
    // run no handlers.
    if (text == value) {
        return;
    }
    value = std::move(text);
    WidgetHandler::ExecuteAll(OnChange, &GetGameObject());
}

bool UIInput::Type(std::string text)
{
    if (!interactable || !IsActiveAndEnabled()) {
        return false;
    }
    // Change handlers run before submit handlers, and submitting happens even when the text stayed
    // the same.
    SetValue(std::move(text));
    WidgetHandler::ExecuteAll(OnSubmit, &GetGameObject());
    return true;
}

} // namespace engine
