/*
 * Checks the league's own name and abbreviation first, then that each club has a name, and last
 * that no two clubs share a nickname or an abbreviation. The first check that fails decides the
 * translated text handed back, and an empty string means the names pass. One helper does both
 * searches for shared texts, taking the field to compare as a pointer to member.
 */
#include "core/sim/FictionalNamesRefusal.h"

#include <QCoreApplication>
#include <QHash>

namespace FictionalNamesRefusalLocal
{
struct FictionalNamesText
{
    Q_DECLARE_TR_FUNCTIONS(StartFictionalDialog)
};

// The first text that two clubs share, compared without case or the blanks
// around it; empty when every club has its own or none.
QString SharedText(const QList<FictionalWorldSettings::TeamNames>& teams,
                   QString FictionalWorldSettings::TeamNames::*field)
{
    // Counts per trimmed, case-folded text. A key not met before starts at 0, so the count reaches
    // 2 exactly at the second club: "Bears" followed by " bears " returns "bears", the second
    // club's spelling without its blanks.
    QHash<QString, int> seen;
    for (const FictionalWorldSettings::TeamNames& team : teams)
    {
        // A club without one is shown by its name alone.
        const QString text = (team.*field).trimmed();
        // The empty test must stand first: it keeps blank texts out of the count, so two clubs
        // without a nickname do not clash.
        if (!text.isEmpty() && ++seen[text.toCaseFolded()] == 2)
            return text;
    }
    return {};
}
} // namespace FictionalNamesRefusalLocal

QString FictionalNamesRefusal(const FictionalWorldSettings::LeagueNames& names)
{
    using namespace FictionalNamesRefusalLocal;
    if (names.name.trimmed().isEmpty())
        return FictionalNamesText::tr(
            "The league needs a name: the standings, the schedule and the news call it by it.");
    if (names.abbreviation.trimmed().isEmpty())
        return FictionalNamesText::tr(
            "The league needs an abbreviation: the tables show it beside every club.");
    for (int row = 0; row < names.teams.size(); ++row)
    {
        const FictionalWorldSettings::TeamNames& team = names.teams.at(row);
        // The row is shown counting from 1, and the club is identified by its nickname, or by its
        // abbreviation when the nickname is blank too.
        if (team.name.trimmed().isEmpty())
            return FictionalNamesText::tr(
                       "The club in row %1 (%2) has no name: the standings would show a blank row.")
                .arg(row + 1)
                .arg(team.nickname.trimmed().isEmpty() ? team.abbreviation : team.nickname);
    }
    if (const QString shared = SharedText(names.teams, &FictionalWorldSettings::TeamNames::nickname);
        !shared.isEmpty())
        return FictionalNamesText::tr(
                   "Two clubs are called the %1: each club needs a nickname of its own, or their farm "
                   "clubs cannot be told apart.")
            .arg(shared);
    if (const QString shared = SharedText(names.teams, &FictionalWorldSettings::TeamNames::abbreviation);
        !shared.isEmpty())
        return FictionalNamesText::tr("Two clubs have the abbreviation %1: each club needs one of its own.")
            .arg(shared);
    return {};
}
