// The headless player's answers to the day change: each message is tapped away, each alert takes its first button, and a player whose stay has ended, or whose line a death has ended, is seen off to the title and, unless a road asks otherwise, played on from there.
#pragma once

#include <string>

namespace kingdom {

class DayChangeAnswers {
public:
    // What the answers do when the field tells the player that the stay is over (the alert that
    // sends a traveller in critical condition back to the title), and after the death ending of a
    // player whose line has ended.
    enum class Farewell {
        // The alert is confirmed; the title is tapped and, when the character creation is asked,
        // the new character is drawn at random as a man; the kingdom goes on with the player the
        // game gives.
        NewCharacter,
        // The alert is confirmed; the road plays the title itself.
        Title,
        // The alert is left for the road to answer, and so is the title.
        None,
    };

    // Answers one thing: taps the open angel message of a running day change, else presses the
    // first button of its open alert, else answers the farewell and the new character's screens
    // as the farewell choice says. True when it answered one.
    static bool Answer();

    static Farewell FarewellAnswer();
    static void SetFarewellAnswer(Farewell answer);
    // Whether the answers play the title and the character creation: a farewell was confirmed or
    // a death ending seen, and the next player is not in the field yet.
    static bool OnTheTitleRoad();
    // Why that road was taken (the stay ended, or the line ended with a death); empty before any.
    static const std::string& TitleRoadReason();
    // The farewell choice back to NewCharacter, and no new character under way.
    static void Reset();
};

} // namespace kingdom
