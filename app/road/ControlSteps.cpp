// The steps that work a panel's controls: an input field typed into or pasted into, a pull-down's entry chosen, a slider dragged.
#include "app/road/Steps.h"

#include <algorithm>
#include <cstdlib>

#include "app/road/Screen.h"
#include "app/road/StepWords.h"
#include "app/road/Waiting.h"
#include "platform/device/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISlider.h"

namespace kingdom::road {

namespace {

// A missing object and an object without the component both give null. The steps look the control
// up anew at each use and keep no pointer, so a panel may open or close between two tries.
engine::UIInput* FieldAt(const std::string& path)
{
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? object->GetComponent<engine::UIInput>() : nullptr;
}

engine::UIPopupList* PullDownAt(const std::string& path)
{
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? object->GetComponent<engine::UIPopupList>() : nullptr;
}

// ---- type, paste ----

Progress TypeFrame(StepRun& /*run*/, const Step& step)
{
    // The step is done only when the field reports that it took the text; a missing or refusing
    // field leaves it waiting.
    engine::UIInput* field = FieldAt(step.name);
    return field && field->Type(step.text2) ? Progress::Done : Progress::Waits;
}

Progress PasteFrame(StepRun& /*run*/, const Step& step)
{
    // Read on every try, so text copied while the step waits is still picked up. An empty
    // clipboard stops the chain below before Type is called, so the field is not touched.
    const std::string clip = engine::Clipboard::Text();
    engine::UIInput* field = FieldAt(step.name);
    return !clip.empty() && field && field->Type(clip) ? Progress::Done : Progress::Waits;
}

std::string FieldGiveUp(const StepRun& /*run*/, const Step& step)
{
    // Serves both type and paste, and looks at the state as it is when the step gives up. The
    // missing field is told first; the clipboard is asked only for paste, known by the address of
    // its StepKind.
    const std::string seen = !FieldAt(step.name) ? "no input field at " + step.name
                             : step.kind == &PasteStep && engine::Clipboard::Text().empty()
                                 ? "the clipboard holds no text"
                                 : "the field takes no typing";
    return seen + "; " + Waiting::ScreenState();
}

// ---- choose ----

bool ReadChoose(Step& step, const StepWords& words, std::string& why)
{
    const std::string& rest = words.Rest();
    // This form is tried first, so a path followed by " = Room in town" keeps " in " as part of
    // its text. A text that itself holds " = " can therefore not be written in the TEXT in PATH
    // form.
    if (rest.find(" = ") != std::string::npos) {
        return words.PathAndText(step, why);
    }
    // The last " in " divides the two, so the text may contain one but the path may not: "Back in
    // town in A/List" gives the text "Back in town" and the path "A/List".
    const size_t in = rest.rfind(" in ");
    // Both sides must be there: position 0 means no text, and nothing after the four characters of
    // " in " means no path. In "Red in A/B" the position is 3, so the path starts at 7.
    if (in == std::string::npos || in == 0 || in + 4 >= rest.size()) {
        why = "choose needs PATH = TEXT or TEXT in PATH";
        return false;
    }
    step.namedFirst = true;
    step.text2 = rest.substr(0, in);
    step.name = rest.substr(in + 4);
    return true;
}

Progress ChooseFrame(StepRun& /*run*/, const Step& step)
{
    engine::UIPopupList* popup = PullDownAt(step.name);
    // The entry must equal the text exactly. A list that lacks it leaves the step waiting, so
    // entries filled in later still count, and SetValue is given only a text the list holds.
    if (!popup || std::find(popup->Items().begin(), popup->Items().end(), step.text2) == popup->Items().end()) {
        return Progress::Waits;
    }
    popup->SetValue(step.text2);
    return Progress::Done;
}

std::string ChooseGiveUp(const StepRun& /*run*/, const Step& step)
{
    const engine::UIPopupList* popup = PullDownAt(step.name);
    const std::string entries = popup ? Screen::PopupEntries(*popup) : std::string();
    const std::string seen = !popup ? "no pull-down at " + step.name
                                    : "the pull-down has no entry \"" + step.text2 + "\"; its entries: " +
                                          (entries.empty() ? std::string("none") : entries);
    return seen + "; " + Waiting::ScreenState();
}

// ---- slide ----

bool ReadSlide(Step& step, const StepWords& words, std::string& why)
{
    const std::string& rest = words.Rest();
    // The last space divides path and value, so the path may contain spaces: "My Panel/Bar 0.5"
    // gives "My Panel/Bar" and 0.5.
    const size_t space = rest.rfind(' ');
    if (space == std::string::npos) {
        why = "slide needs PATH VALUE";
        return false;
    }
    const std::string number = rest.substr(space + 1);
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    // The end check refuses leftovers, as in "0.5x". The range is written as a negated test
    // because strtof reads "nan" as a number and every comparison with it is false; value < 0 ||
    // value > 1 would let it through.
    if (end != number.c_str() + number.size() || !(value >= 0.0f && value <= 1.0f)) {
        why = "'" + number + "' is not a slider value from 0 to 1";
        return false;
    }
    // The step is filled only after the checks, so a refused line leaves it unchanged.
    step.name = rest.substr(0, space);
    step.value = value;
    return true;
}

engine::UISlider* SliderAt(const std::string& path)
{
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? object->GetComponent<engine::UISlider>() : nullptr;
}

Progress SlideFrame(StepRun& /*run*/, const Step& step)
{
    engine::UISlider* slider = SliderAt(step.name);
    if (!slider) {
        return Progress::Waits;
    }
    // The step ends in the same try that finds the slider; it does not wait for or check the
    // resulting value.
    slider->Slide(step.value);
    return Progress::Done;
}

std::string SlideGiveUp(const StepRun& /*run*/, const Step& step)
{
    return (SliderAt(step.name) ? std::string() : "no slider at " + step.name) + "; " + Waiting::ScreenState();
}

} // namespace

// The members go by position: word, usage, meaning, role, then the line's reader, the function
// that tries the step, and the one that words its failure.
const StepKind TypeStep{"type", "type PATH = TEXT", "the field at PATH takes TEXT", StepRole::Other,
                        StepWords::ReadPathAndText, TypeFrame, FieldGiveUp};
// FieldGiveUp compares a step's kind with the address of this object, so a copy of it would lose
// the clipboard reason.
const StepKind PasteStep{"paste", "paste PATH", "the field at PATH takes the clipboard's text, once the clipboard holds one",
                         StepRole::Other, StepWords::ReadPath, PasteFrame, FieldGiveUp};
const StepKind ChooseStep{"choose", "choose PATH = TEXT",
                          "the popup list at PATH shows its entry TEXT (also written choose TEXT in PATH)",
                          StepRole::Other, ReadChoose, ChooseFrame, ChooseGiveUp};
const StepKind SlideStep{"slide", "slide PATH VALUE", "the slider at PATH is dragged to VALUE (0 to 1)", StepRole::Other,
                         ReadSlide, SlideFrame, SlideGiveUp};

} // namespace kingdom::road
