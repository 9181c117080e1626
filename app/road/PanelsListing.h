// PanelsListing: what the panels step prints: the open panels, top first, each with its class, then the top panel's controls and shown labels, each as the step that works or reads it.
#pragma once

#include <string>
#include <vector>

namespace kingdom::road {

class PanelsListing {
public:
    // Each line begins "panels: ". The top panel's active buttons "tap PATH", input fields "type PATH =
    // TEXT", pull-downs "choose PATH = TEXT", sliders "slide PATH VALUE" and shown labels "see PATH =
    // TEXT", each path whole from the scene's root. What no start pass has run on yet is not on
    // screen: it is named as such, unread.
    static std::vector<std::string> Lines();
    // Some part of the top panel has not been through a start pass yet, so that its words are not on
    // screen; the panels step waits a frame or two for them.
    static bool WordsPending();
};

} // namespace kingdom::road
