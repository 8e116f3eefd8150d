/*
 * Builds the HTML links for a league and its games, and the head-to-head record of two teams as
 * plain text. A link target is a kind followed by its ids, separated by #, as in league#7. Texts
 * are upper-cased where needed, then HTML-escaped, and only then placed in the anchor. Nothing
 * here changes the league; the results come from its schedule, or from a tournament when one is
 * given.
 */
#include "core/league/CLeague.h"

#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <QCoreApplication>

namespace CLeagueLinksFileLocal
{
// The texts of the links share the league's translation context.
struct LinkText
{
    Q_DECLARE_TR_FUNCTIONS(CLeague)
};

QString Anchor(const QString& target, const QString& colour, const QString& visibleText)
{
    // Inserts its arguments as they are: the caller escapes the visible text, and the target must
    // contain no spaces because the attribute is unquoted. The three-argument arg fills all places
    // in one pass, so a %1 inside a name stays as it is.
    return QStringLiteral("<a href=%1 style=\"color: %2;text-decoration:none\">%3</a>")
        .arg(target, colour, visibleText);
}

QString ColourText(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}

QString Abbreviation(int team)
{
    const CTeam* t = DATABASE::GetTeam(team);
    return t ? t->GetAbbreviation() : QString();
}
} // namespace CLeagueLinksFileLocal

QString CLeague::GetLink(bool shortText, bool upperArea, const CTeam* team) const
{
    using namespace CLeagueLinksFileLocal;
    QString colour = QStringLiteral("#8fd3ff");
    if (upperArea)
    {
        colour = QStringLiteral("#000000");
        // The team's colours apply only in the upper area, with a team given and the setting on;
        // otherwise the text there stays black.
        if (team && g_pSettings && g_pSettings->m_bTeamColors)
            colour = ColourText(CHelper::GetContrastTextColor(team->GetPrimaryColor(), team->GetTextColor()));
    }
    QString text = m_sName;
    if (shortText && !upperArea)
        text = m_sAbbreviation;
    else if (shortText)
        text = QStringLiteral("%1 %2").arg(m_sAbbreviation, GetSeasonPhaseText()).toUpper();
    // Escaping comes last, because upper-casing an escaped text would also change its entities,
    // turning &amp; into &AMP;.
    return Anchor(QStringLiteral("league#%1").arg(m_iId), colour, text.toHtmlEscaped());
}

QString CLeague::GetHeadlineLink() const
{
    // The name is filled in after the id, so a place marker inside the name is not mistaken for
    // one of the template's.
    return QStringLiteral("<a href=league#%1 style=\"color: #FFFFFF;font-family: Rimeholt Headline; "
                          "font-size: 38px;text-decoration:none\">%2</a>")
        .arg(m_iId)
        .arg(m_sName.toHtmlEscaped());
}

QString CLeague::GetGameResultLink(int game, const CTournament* tournament, const CTeam* viewerClub) const
{
    using namespace CLeagueLinksFileLocal;
    // The game number counts within the tournament if there is one, otherwise within the league,
    // so a played game's target must carry the tournament's id as well.
    const CGame* g = tournament ? tournament->GetGame(static_cast<uint16_t>(game)) : GetGame(game);
    if (!g)
        return QString();
    // Without a viewer, or with one that is not the visiting team, the game is told from the home
    // side.
    const bool away = viewerClub && viewerClub->GetId() == g->GetAwayTeamId();
    const int home = g->GetHomeScore(), visitors = g->GetAwayScore();
    const QString white = QStringLiteral("#FFFFFF");
    if (g->IsPlayed())
    {
        const QString target = tournament
                                   ? QStringLiteral("game_result_po#%1#%2").arg(game).arg(tournament->GetId())
                                   : QStringLiteral("game_result#%1").arg(game);
        // The winner's goals come first, as a score line is read.
        QString text;
        // With home 2 and visitors 4, the visiting viewer gets "Won at" and the home side "Lost
        // vs", both followed by 4-2.
        if (away)
        {
            const QString opponent = Abbreviation(g->GetHomeTeamId());
            if (visitors > home)
                text = LinkText::tr("Won at %1, %2-%3")
                           .arg(opponent, QString::number(visitors), QString::number(home));
            else if (visitors < home)
                text = LinkText::tr("Lost at %1, %2-%3")
                           .arg(opponent, QString::number(home), QString::number(visitors));
            else
                text = LinkText::tr("Drawn at %1, %2-%3")
                           .arg(opponent, QString::number(visitors), QString::number(home));
        }
        else
        {
            const QString opponent = Abbreviation(g->GetAwayTeamId());
            if (visitors > home)
                text = LinkText::tr("Lost vs %1, %2-%3")
                           .arg(opponent, QString::number(visitors), QString::number(home));
            else if (visitors < home)
                text = LinkText::tr("Won vs %1, %2-%3")
                           .arg(opponent, QString::number(home), QString::number(visitors));
            else
                text = LinkText::tr("Drawn vs %1, %2-%3")
                           .arg(opponent, QString::number(visitors), QString::number(home));
        }
        return Anchor(target, white, text.toUpper().toHtmlEscaped());
    }
    // A game not yet played has no result to open, so its link leads to one fixed page and names
    // the opponent in full; an unknown opponent leaves the name empty.
    const CTeam* opponent = DATABASE::GetTeam(away ? g->GetHomeTeamId() : g->GetAwayTeamId());
    const QString name = opponent ? opponent->GetDisplayName() : QString();
    const QString text = away ? LinkText::tr("At %1").arg(name) : LinkText::tr("Vs %1").arg(name);
    return Anchor(QStringLiteral("page#5"), white, text.toUpper().toHtmlEscaped());
}

// Gives each team's record against the other as wins, regulation losses and a third number for
// overtime losses and draws. Games from the league's schedule count whichever side was at home;
// tournament games are not included.
void CLeague::GetHeadToHeadTexts(int teamA, int teamB, QString& textA, QString& textB) const
{
    int winsA = 0, regulationA = 0, extraA = 0;
    int winsB = 0, regulationB = 0, extraB = 0;
    for (const CGame& g : m_vSchedule)
    {
        if (!g.IsPlayed())
            continue;
        const bool aHome = g.GetHomeTeamId() == teamA && g.GetAwayTeamId() == teamB;
        const bool bHome = g.GetHomeTeamId() == teamB && g.GetAwayTeamId() == teamA;
        if (!aHome && !bHome)
            continue;
        const int goalsA = aHome ? g.GetHomeScore() : g.GetAwayScore();
        const int goalsB = aHome ? g.GetAwayScore() : g.GetHomeScore();
        if (goalsA == goalsB)
        {
            // A draw raises both counters, so it shows up in the third number of both texts.
            ++extraA;
            ++extraB;
            continue;
        }
        const bool extraTime = g.HasOvertimeEvent();
        if (goalsA > goalsB)
        {
            ++winsA;
            // A win is also filed by how it was reached, because it supplies the loss columns of
            // the other team's text.
            ++(extraTime ? extraA : regulationA);
        }
        else
        {
            ++winsB;
            ++(extraTime ? extraB : regulationB);
        }
    }
    using CLeagueLinksFileLocal::Abbreviation;
    const QString format = CLeagueLinksFileLocal::LinkText::tr("%1-%2-%3 vs. %4");
    // The losses are the opponent's wins. If A wins 3 in regulation and 1 in overtime, B wins 2 in
    // regulation and one game is drawn, A reads 4-2-1 and B reads 2-3-2, seven games each.
    textA = format.arg(QString::number(winsA), QString::number(regulationB), QString::number(extraB),
                       Abbreviation(teamB));
    textB = format.arg(QString::number(winsB), QString::number(regulationA), QString::number(extraA),
                       Abbreviation(teamA));
}
