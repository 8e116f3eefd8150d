// How a club is named: display and full names, rich-text links, the short texts
// of its season record, its logo file, and a unique abbreviation for a new club.
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>

namespace CTeamNamesFileLocal
{
// Gives this file a tr() in the "CTeam" context, the one the QT_TRANSLATE_NOOP marks below name,
// so the marked texts are found at run time.
struct TeamNamesText
{
    Q_DECLARE_TR_FUNCTIONS(CTeam)
};

// The record "W-L-X" of the club's season in its league's format.
QString RecordText(const CTeam& team, CLeague* league)
{
    const CStandingRecord& r = team.m_currentSeason;
    return HelperOrDefault().ConvertHomeAwayRecordToString(
        league, static_cast<uint16_t>(r.GetStandingsLine().wins),
        r.m_iRegulationLosses, r.m_iOvertimeLosses, r.m_iShootoutLosses, r.m_iTies);
}
} // namespace CTeamNamesFileLocal

// Season -1 asks for today's name, and a season without a history entry falls back to it too. The
// order of name and nickname is today's setting even for a past season.
QString CTeam::GetFullName(int season) const
{
    const CTeamHistoryEntry* past = season == -1 ? nullptr : FindHistoryEntry(season);
    const QString& name = past ? past->m_sName : m_sName;
    const QString& nickname = past ? past->m_sNickname : m_sNickname;
    // Without a nickname the name goes out alone, with no stray space beside it.
    if (nickname.isEmpty())
        return name;
    return m_bNicknameFirst ? QStringLiteral("%1 %2").arg(nickname, name)
                            : QStringLiteral("%1 %2").arg(name, nickname);
}

// The nickname takes the place of the name here and isn't joined to it; an empty one never does.
QString CTeam::GetNameWithLeague() const
{
    const QString name = m_bAlwaysNickname && !m_sNickname.isEmpty() ? m_sNickname : m_sName;
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return name;
    return QStringLiteral("%1 (%2)").arg(name, league->GetAbbreviation());
}

QString CTeam::GetLink(bool withNickname, bool shortName, bool styled) const
{
    QString color = QStringLiteral("#8fd3ff");
    if (styled)
    {
        const bool teamColors = g_pSettings && g_pSettings->m_bTeamColors;
        color = teamColors ? CHelper::GetContrastTextColor(m_cPrimary, m_cText).name()
                           : QStringLiteral("#000000");
    }

    // shortName wins over withNickname. For a club whose nickname comes first, the plain form is
    // left to GetDisplayName; for the others it is just the name.
    QString label;
    if (shortName)
        label = m_sNickname.isEmpty() ? m_sName : m_sNickname;
    else if (!m_bNicknameFirst)
        label = withNickname && !m_sNickname.isEmpty() ? m_sName + QLatin1Char(' ') + m_sNickname : m_sName;
    else if (withNickname)
        label = m_sNickname.isEmpty() ? m_sName : m_sNickname + QLatin1Char(' ') + m_sName;
    else
        label = GetDisplayName(false);
    // Capitals must come before the escaping below, which would otherwise have its entities
    // changed too, such as "&amp;" into "&AMP;".
    if (styled)
        label = label.toUpper();

    // The three values go in through one arg() call, so a "%1" inside a club's name is not taken
    // for a placeholder.
    return QStringLiteral("<a href=team#%1 style=\"color: %2;text-decoration:none\">%3</a>")
        .arg(QString::number(m_iId), color, label.toHtmlEscaped());
}

// The season changes the text shown only; the link's target is the club's id whatever the year.
QString CTeam::GetTeamInfoLink(int season) const
{
    return QStringLiteral("<a href=team_info#%1 style=\"color: #FFFFFF;font-family: Rimeholt Headline; "
                          "font-size: 38px;text-decoration:none\">%2</a>")
        .arg(QString::number(m_iId), GetFullName(season).toHtmlEscaped());
}

QString CTeam::GetStandingText() const
{
    using namespace CTeamNamesFileLocal;
    CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return QString();
    const int points = m_currentSeason.m_iPoints;
    // Both texts are only marked for translation here and looked up by tr() below. Exactly 1 takes
    // the singular; 0 takes "Points".
    const char* format = points == 1 ? QT_TRANSLATE_NOOP("CTeam", "%1, %2 Point, %3")
                                     : QT_TRANSLATE_NOOP("CTeam", "%1, %2 Points, %3");
    return TeamNamesText::tr(format).arg(RecordText(*this, league), QString::number(points),
                                         league->GetAbbreviation());
}

// The same record and points as GetStandingText, with shorter wording and no league abbreviation;
// also empty without a league.
QString CTeam::GetShortStandingText() const
{
    using namespace CTeamNamesFileLocal;
    CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return QString();
    const int points = m_currentSeason.m_iPoints;
    const char* format =
        points == 1 ? QT_TRANSLATE_NOOP("CTeam", "%1, %2 Pt") : QT_TRANSLATE_NOOP("CTeam", "%1, %2 Pts");
    return TeamNamesText::tr(format).arg(RecordText(*this, league), QString::number(points));
}

QString CTeam::GetStandingsLink(bool headline) const
{
    const QString style =
        headline ? QStringLiteral(" style=\"color: #FFFFFF;font-family: Rimeholt Headline; font-size: 16px;"
                                  "text-decoration:none\">")
                 : QStringLiteral(" style=\"color: #FFFFFF;text-decoration:none\">");
    // The id is filled in before the style and text are joined on, so arg() never reads a percent
    // sign in them. A club without a league gets a link with no text.
    return QStringLiteral("<a href=league_standings#%1").arg(m_iLeagueId) + style +
           GetStandingText().toHtmlEscaped() + QStringLiteral("</a>");
}

// The stem is made from the full name, nickname included, so a club that changes either looks for
// another file.
QString CTeam::GetLogoFileName(bool withExtension) const
{
    const QString stem = LogoFileStem(GetFullName());
    return withExtension ? stem + QStringLiteral(".png") : stem;
}

QString CTeam::GetOlderLogoFileName(bool withExtension) const
{
    const QString stem = OlderLogoFileStem(GetFullName());
    // An empty stem is returned bare even when the extension is asked for, so no caller gets a
    // file called just ".png". LogoStems relies on this emptiness to drop the entry.
    if (stem.isEmpty())
        return stem;
    return withExtension ? stem + QStringLiteral(".png") : stem;
}

// Tries 36 patterns in a fixed order and takes the first that is well formed and free. If none is,
// all three fields keep what they held.
void CTeam::GenerateAbbreviation()
{
    const QString& n = m_sName;
    const QString& k = m_sNickname;
    const auto taken = [](const QString& candidate)
    {
        // Both the abbreviation and its key block a candidate. The club itself is not left out, so
        // once it is in g_Teams its own present mark counts as taken.
        for (const CTeam* team : g_Teams)
            if (team && (team->m_sAbbreviation == candidate || team->m_sAbbreviationKey == candidate))
                return true;
        return false;
    };
    const auto join = [](QChar a, QChar b, const QString& c) { return QString(a) + QString(b) + c; };

    QString candidate;
    // Letters of the names come first, digits later. For name "Oslo" and nickname "Bears" the
    // tries run OSL, OSO, OLO, BEA, OSB, OLB, OOB, then OB1 to OB7, OS1 to OS9 and OO0 to OO6. The
    // steps that need a fifth letter of the name bring nothing new for it.
    for (int i = 0; i <= 35; ++i)
    {
        // A pattern the names are too short for keeps the previous candidate,
        // which was already turned down.
        if (i == 0 && n.size() > 2)
            candidate = join(n[0], n[1], QString(n[2]));
        else if (i == 1 && n.size() > 3)
            candidate = join(n[0], n[1], QString(n[3]));
        else if (i == 2 && n.size() > 3)
            candidate = join(n[0], n[2], QString(n[3]));
        else if (i == 3 && k.size() > 2)
            candidate = join(k[0], k[1], QString(k[2]));
        else if (i == 4 && n.size() > 2 && !k.isEmpty())
            candidate = join(n[0], n[1], QString(k[0]));
        else if (i == 5 && n.size() > 2 && !k.isEmpty())
            candidate = join(n[0], n[2], QString(k[0]));
        else if (i == 6 && n.size() > 3 && !k.isEmpty())
            candidate = join(n[0], n[3], QString(k[0]));
        else if (i == 7 && n.size() > 4 && !k.isEmpty())
            candidate = join(n[0], n[4], QString(k[0]));
        else if (i >= 8 && i <= 14 && !n.isEmpty() && !k.isEmpty())
            candidate = join(n[0], k[0], QString::number(i - 7));
        else if (i >= 15 && i <= 23 && n.size() > 1)
            candidate = join(n[0], n[1], QString::number(i - 14));
        else if (i >= 24 && i <= 30 && n.size() > 3)
            candidate = join(n[0], n[3], QString::number(i - 24));
        else if (i >= 31 && n.size() > 4)
            candidate = join(n[0], n[4], QString::number(i - 30));

        // Capitals come before the test because taken() compares exactly. A name such as "St.
        // Ives" fails its first three tries on the dot or the space.
        candidate = candidate.toUpper();
        // An abbreviation is a short mark of letters and digits: it never holds
        // a separator, and it is never empty.
        if (candidate.isEmpty() || candidate.contains(QLatin1Char('.')) ||
            candidate.contains(QLatin1Char('/')) || candidate.contains(QLatin1Char('-')) ||
            candidate.contains(QLatin1Char(' ')) || taken(candidate))
            continue;
        // The first two fields are the ones taken() reads, so the next club to be named sees this
        // mark as used.
        m_sAbbreviation = candidate;
        m_sAbbreviationKey = candidate;
        m_sSeasonAbbreviation = candidate;
        return;
    }
}

bool CTeam::IsProspect(const CPlayer* player) const
{
    return IsProspectOn(player, GetProspectAgeDay());
}

// With games scheduled, age is measured on the first game day, so a birthday during the season
// doesn't end a player's prospect status. Without a league or games, today's date serves.
QDate CTeam::GetProspectAgeDay() const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league || league->GetGameCount() == 0)
        return CPerson::Today();
    return league->GetFirstGameDate();
}

bool CTeam::IsProspectOn(const CPlayer* player, const QDate& day) const
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    if (!player || !rules)
        return false;
    // Strictly below the limit: with a limit of 22, a player aged 21 on that day is a prospect and
    // one aged 22 is not.
    return player->GetAgeAt(day) < rules->m_iProspectsAge;
}
