// Steps: the entries of the step table, one a verb, each defined beside its reading, its frame and its give-up in the file of its group of steps.
#pragma once

#include <string>

#include "app/road/Step.h"

namespace kingdom::road {

// WaitSteps.cpp: the waits for the game.
extern const StepKind WaitSceneStep, WaitChangeStep, WaitPanelStep, WaitGoneStep, WaitHudStep, WaitHudActiveStep,
    WaitIdleStep, WaitZoneButtonStep, FramesStep, DaysStep;
// TapSteps.cpp: the taps, the action key, an alert's button and the web view's close.
extern const StepKind TapStep, TapHudStep, TapEntryStep, TapUntilGoneStep, TapMarkerStep, ActionKeyStep, AlertStep,
    CloseWebStep;
// ControlSteps.cpp: the input fields, pull-downs and sliders.
extern const StepKind TypeStep, PasteStep, ChooseStep, SlideStep;
// ReadSteps.cpp: what the player reads, and the lines that print it.
extern const StepKind SeeStep, PanelsStep, StatusStep;
// FieldSteps.cpp: the player's acts in the field.
extern const StepKind ActStep, TalkStep, WarpStep, HoldStep, UseStep;
// FlowSteps.cpp: the steps that play other steps.
extern const StepKind RepeatStep, IncludeStep, WhileStep, OptionalStep;

// The give-up of a step that waits for the screen: a tap not taken with what held it, then the screen.
std::string ScreenGiveUp(const StepRun& run, const Step& step);

} // namespace kingdom::road
