#pragma once

#include <QString>

// What a clicked link of a label asks for. The link builders write a keyword,
// "#" and the record's index: "player#12", "game_result_po#40#2",
// "page#1;-3" (a screen type id and a roster view).
struct LabelLink
{
    enum class Kind
    {
        None, // not a link of the game, or a value that is missing or negative
        Page,
        Draft,
        Game,
        TeamHome,
        Team,
        Standings,
        League,
        RetiredPlayer,
        Player,
        Personnel,
    };
    Kind kind = Kind::None;
    // The record's index (the game's number for game links).
    int value = -1;
    // The competition of a game; -1 for a league game.
    int tournament = -1;
    // Game links select the manager's league first.
    bool gameLink = false;
    // The screen type that shows the record, or the page's screen.
    int screenType = -1;
    // A page's parameter (the roster view); -1 when none is given.
    int parameter = -1;
};

// Reads a link target. Keywords are matched as parts of the target, the longer
// ones first; values are decimal numbers (text that is no number reads as 0).
LabelLink ReadLabelLink(const QString& target);
