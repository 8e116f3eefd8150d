#pragma once

#include "app/ScreenId.h"
#include "app/Selection.h"
#include "core/world/WorldChange.h"
#include "ui/screens/ClubRef.h"
#include "ui/screens/LeagueClubRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/screens/TradeOfferRef.h"

#include <QString>
#include <optional>

class BaseScreen;
class QWidget;

// Opens the screens for the screen manager: by id, from a clicked link and
// from the history. Every screen a player can open by id has one case here,
// called by its member function, so a screen that loses its slot fails to
// build instead of failing to open.
class Navigator
{
public:
    explicit Navigator(BaseScreen& screens) : m_Screens(screens) {}

    // Opens a screen. The argument is the roster view of the roster screens and
    // the message the manager's news opens on (-1 for none); the other screens
    // take none. A screen from the history is restored from the history's
    // current entry. False for an id that no screen answers.
    bool Open(ScreenId id, int argument = -1, bool fromHistory = false) const;
    // Opens the screen of a screen type id the same way; false for a number
    // that is no screen's.
    bool Open(int screenType, int argument = -1, bool fromHistory = false) const;
    // Opens the screen of a history entry of that type, restored from the
    // history's current entry; false for a type that cannot be rebuilt from
    // one (an in-game page without its game, the turn of the season).
    bool OpenFromHistory(int screenType) const;

    // A clicked link of a label: "league#3", "game_result#12", "page#5;-3"...
    // A link that names no record leaves the shown screen; one that names the
    // shown screen's kind redraws it.
    void OpenLink(const QString& link) const;
    // A page of a league or a club other than the one in view (the menu chose
    // another) gives way to the same page of the one in view; true when it did.
    bool FollowSelection() const;
    // Whether the shown screen shows another record than the one it is asked
    // for with: a step through the history always brings its own. A player of
    // the retired list is another record than the active player of the same
    // index; a list page is asked for with its record and the list to show.
    static bool ShowsAnother(const QWidget* screen, const QVariant& argument, bool hist);
    // A page opened for a league or a club, or brought back from the history,
    // puts its league or club in view, before the top bar is drawn for it.
    static void PutInView(const QWidget* screen);
    // The league or club of a reference comes into view; a reference to no
    // record (a club of -1, a league of no index) leaves the view as it is.
    static void PutInView(const QVariant& ref);
    // What the top bar and its menus have in view: the club and league the
    // pages opened without a record of their own show. Navigator keeps it and
    // alone writes it (PutInView, ViewManagersClub, ClearView, FollowWorld);
    // the top bar and the menus it opens read it, a screen is given its record.
    static const Selection& InView();
    // The argument a club's or a league's page opens with: the record given,
    // else the one in view.
    static QVariant ClubArgument(ClubRef club = {});
    static QVariant LeagueArgument(LeagueRef league = kLeagueInView);
    // The argument of a trade offer's page: opened from no club of its own,
    // it is opened from the one in view.
    static QVariant TradeOfferArgument(TradeOfferRef offer);
    // The argument of a league's club history: a club's own is of the league
    // it plays in; a league of none is the one in view.
    static QVariant LeagueClubArgument(LeagueClubRef at);
    // The manager's club and its league come into view, as his home page and
    // a new game show them; without a club the view stays.
    static void ViewManagersClub();
    // Nothing of the world before stays in view: no club, the first league.
    static void ClearView();
    // Follows a change the engine made to the world (the leagues changed: the
    // first league comes into view; a manager took over a club: his club and
    // its league).
    static void FollowWorld(WorldChange change);

    // The id of a screen type number; none for a number no screen has.
    static std::optional<ScreenId> FromType(int screenType);
    // The screen's name in log lines, "RosterScreen"; empty for none.
    static QString Name(int screenType);

private:
    BaseScreen& m_Screens;
};
