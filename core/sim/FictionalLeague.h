#pragma once

#include "core/sim/FictionalWorld.h"
#include "core/sim/HistoricalGame.h"
#include "core/sim/NewGameFolder.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

class CTournament;

// The fictional league: the base world it starts from, the shape the player
// gives its major and minor league, their names and the amateur draft. The
// wizard's pages fill FictionalWorldSettings; the functions here apply it.

// One of the pre-defined league structures offered to the player.
struct FictionalStructure
{
    const char* text;
    QList<uint16_t> divisionSizes;
    uint16_t conferences;
    uint16_t divisions; // over all conferences
    uint16_t games;
};
const QList<FictionalStructure>& FictionalStructures();
// Takes the row's sizes and counts into the settings; a row outside the
// table changes nothing.
void SelectFictionalStructure(FictionalWorldSettings& settings, int row);
// The divisions of a conference: the first one takes the odd division over.
int FictionalConferenceDivisions(const FictionalWorldSettings& settings, int conference);

// Shapes the base world's first two leagues by the chosen structure: names,
// levels and salaries, rules records, the amateur draft and the playoffs when
// asked for, the conference and division names and every club of both
// leagues, the minor clubs tied to the major club at their place. False when
// the base world lacks its two leagues (nothing is changed then).
bool ApplyFictionalStructure(FictionalWorldSettings& settings);

// Every town's place text to the first town that carries it.
QHash<QString, int> CityPlaceIndex();
// The league's (0 major, 1 minor) and its clubs' names and home towns, then a
// new arena for every active club of the league, sized for its level.
void ApplyFictionalNames(const FictionalWorldSettings& settings, int league);

// The league's (0 major, 1 minor) trade frequency, typical salaries (kept in
// order from star down to poor), engine averages and schedule, into the league
// and its rules record.
void ApplyFictionalLeagueSettings(const FictionalWorldSettings& settings, int league);

// The amateur draft's name, date (in the start year), rounds, order and ages;
// the maximum age never ends below the minimum.
void ApplyFictionalDraft(const FictionalWorldSettings& settings);

// Writes a league's roster, contract and game rules (0 major, 1 minor) into its
// rules record, putting out-of-line values in line: the dressed count within
// the active roster (and the league's dressed lineup from it), a cap that pays
// everyone dressed the minimum salary, the floor below the cap, the roster
// limits nested, the prospect age within the ages; the major league's floor
// stays within reach of a roster of the best free agents. The minor league holds no
// league rights and no foreign-player limit. Deadlines fall in the season's
// second year, on a day the month has.
void ApplyFictionalRules(const FictionalWorldSettings& settings, int league);

// Why the rules page may not be left with the rules the player typed for the
// league (0 major, 1 minor), in the words the page shows; empty when they may
// be kept. A floor above the cap, a floor that leaves no room under the cap
// for a roster at the minimum salary, and a major floor the clubs, which start
// from free agents, could not reach are refused rather than changed.
QString FictionalRulesRefusal(const FictionalWorldSettings& settings, int league);
// Why the draft page may not be left: a minimum age above the maximum age.
QString FictionalDraftRefusal(const FictionalWorldSettings::DraftOptions& draft);

// The league's (0 major, 1 minor) playoffs as the playoffs page left them,
// into the playoffs record the structure made for it. A two-leg round is
// decided by two wins.
void ApplyFictionalPlayoffs(const FictionalWorldSettings& settings, int league);

// The base world's set, "Majors.quick" in the player's quick-start sets.
QString FictionalBaseSetFolder();
// Reads the set into the world's lists as the fictional league's base world:
// the first two leagues are emptied for the wizard, their clubs and the clubs
// without a league are detached, players lose their contracts with them and
// their statistics; the set's competitions beyond the first two are handed
// back in `setAside` (owned by the caller until the world takes them). On a
// refusal the world's lists are left empty.
HistoricalImportResult ImportFictionalBaseSet(const QString& folder, QList<CTournament*>& setAside,
                                              const NewGameProgress& progress = {});

enum class FictionalGameResult
{
    Created,
    InvalidName,
    NameExists,
    GameFolderFailed,
    GraphicsFolderFailed,
};
// Makes the named game from the shaped leagues: the folder (a refused name
// changes nothing), the open game object, the text engine, the world itself,
// the pictures of the base set and the logos.
FictionalGameResult CreateFictionalGame(const QString& name, FictionalWorldSettings& settings,
                                        const NewGameProgress& progress = {});
