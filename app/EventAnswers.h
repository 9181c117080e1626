// The headless player's answers to a playing event scene: the screen is tapped whenever the script waits for a tap.
#pragma once

namespace kingdom {

class EventAnswers {
public:
    // Taps the event panel when a playing event waits for a tap. True when it tapped.
    static bool Answer();
    // Taps an event's announcement to its protagonist (the angel's message that the event is about
    // to begin, which holds the time until tapped) outside the morning's day change. True when it
    // tapped.
    static bool AnswerAnnouncement();
};

} // namespace kingdom
