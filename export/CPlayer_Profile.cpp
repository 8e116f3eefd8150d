// The player's page of the HTML export: personal details and his ratings as his
// team sees them, linked to the league's standings and schedule and to the
// roster pages of his team and organisation.

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>

namespace
{
using A = CPlayer::Attribute;

const QString kHeaderCell = QStringLiteral("<TH BGCOLOR=\"#BCCDFF\" ALIGN=\"LEFT\">");

QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// The roster page of a club, named as the roster export names it; "Free Agents"
// without a club or league.
QString TeamLink(const CTeam* team)
{
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    if (!league)
        return QStringLiteral("Free Agents");
    return QStringLiteral("<A HREF=\"../teams/%1\">%2</A>")
        .arg(FileNameHref(team->RosterPageName(*league)), Esc(team->GetFullName(-1)));
}

struct RatingCell
{
    const char* label = nullptr; // null: an empty pair
    A attribute = A::AttrCount;
};

// Rows of the ratings table, one pair per group: mental, physical, offensive,
// defensive, goalie.
constexpr int kRatingRows = 11;
constexpr int kRatingColumns = 5;
const RatingCell kRatings[kRatingRows][kRatingColumns] = {
    {{"Aggression", A::AttrAggression},
     {"Acceleration", A::AttrAcceleration},
     {"Screening", A::AttrScreening},
     {"Checking", A::AttrChecking},
     {"Positioning", A::AttrGPositioning}},
    {{"Bravery", A::AttrBravery},
     {"Agility", A::AttrAgility},
     {"Getting Open", A::AttrGettingOpen},
     {"Faceoffs", A::AttrFaceoffs},
     {"Passing", A::AttrGPassing}},
    {{"Determination", A::AttrDetermination},
     {"Balance", A::AttrBalance},
     {"Passing", A::AttrPassing},
     {"Hitting", A::AttrHitting},
     {"Pokecheck", A::AttrGPokecheck}},
    {{"Teamplayer", A::AttrTeamplayer},
     {"Speed", A::AttrSpeed},
     {"Puck Handling", A::AttrPuckhandling},
     {"Positioning", A::AttrPositioning},
     {"Blocker", A::AttrBlocker}},
    {{"Leadership", A::AttrLeadership},
     {"Stamina", A::AttrStamina},
     {"Shooting Accuracy", A::AttrShootingAccuracy},
     {"Shot Blocking", A::AttrShotBlocking},
     {"Glove", A::AttrGlove}},
    {{"Temperament", A::AttrTemperament},
     {"Strength", A::AttrStrength},
     {"Shooting Range", A::AttrShootingRange},
     {"Pokechecking", A::AttrPokechecking},
     {"Recovery", A::AttrRecovery}},
    // The page captions the seventh mental value "Coachability"; the value shown
    // is Ambition, the one that counts in the mental rating.
    {{"Coachability", A::AttrAmbition},
     {"Fighting", A::AttrFighting},
     {"Offensive Read", A::AttrOffensiveRead},
     {"Defensive Read", A::AttrDefensiveRead},
     {"Rebound", A::AttrRebound}},
    {{"Mental Toughness", A::AttrMentalToughness}, {}, {}, {}, {"Puckhandling", A::AttrGPuckhandling}},
    {{"Stamina", A::AttrGoalieStamina}, {}, {}, {}, {"Low Shots", A::AttrLowShots}},
    {{}, {}, {}, {}, {"Skating", A::AttrGSkating}},
    {{}, {}, {}, {}, {"Reflexes", A::AttrReflexes}},
};

// Cells of one table row: the first begins with "<TR>", later label cells
// (and empty pairs) with a tab, value and header cells with four spaces.
class RowWriter
{
public:
    explicit RowWriter(QStringList& lines) : m_Lines(lines) {}
    void Label(const QString& cell) { Add(cell, QStringLiteral("\t")); }
    void Value(const QString& cell) { Add(cell, QStringLiteral("    ")); }

private:
    void Add(const QString& cell, const QString& prefix)
    {
        m_Lines.append((m_bFirst ? QStringLiteral("<TR>") : prefix) + cell);
        m_bFirst = false;
    }
    QStringList& m_Lines;
    bool m_bFirst = true;
};
} // namespace

bool CPlayer::WriteHtmlProfile(const QDir& folder, const CLeague* league) const
{
    if (!league)
        return false;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    const CTeam* organisation = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CContract* contract = GetContract();

    const CNation* nation = m_iNationId != kNoNation ? DATABASE::GetNation(m_iNationId) : nullptr;
    const CCity* city = m_iBirthCityId >= 0 ? DATABASE::GetCity(m_iBirthCityId) : nullptr;
    QString salary, length;
    if (contract)
    {
        const int mode = (rules && rules->GetSalaryCap() > 0) ? (m_iFranchiseTeamId == m_iTeamId ? 1 : 0) : 2;
        const int capHit = GetCapHit(mode);
        salary = g_pHelper ? g_pHelper->GetMoneyText(capHit) : QString::number(capHit);
        length = QString::number(contract->GetRemainingYears()) + QStringLiteral(" years");
    }
    const QString role = g_pHelper ? g_pHelper->GetPlayerRoleText(m_iTeamRole) : QString();
    const QString abbreviation = Esc(league->GetAbbreviation());

    QStringList lines;
    lines << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
          << QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">")
          << QStringLiteral("<TITLE>%1 Rimeholt Online League</TITLE>").arg(Esc(league->GetName()))
          << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>");
    lines << QStringLiteral("<H1>") + Esc(GetNumberedName()) + QStringLiteral("</H1>");
    lines << QStringLiteral("<H3>") + Esc(GetInfoLine()) + QStringLiteral("</H3>");
    lines << QStringLiteral("<A HREF=\"../%1\">%3 Standings</A> | <A HREF=\"../%2\">%3 Schedule</A>")
                 .arg(FileNameHref(league->StandingsPageName()), FileNameHref(league->SchedulePageName()),
                      abbreviation)
          << QString();
    lines << QStringLiteral("<BR><BR><TABLE BORDER=0>");

    {
        RowWriter row(lines);
        row.Value(kHeaderCell + QStringLiteral("Personal Details"));
        for (int i = 0; i < 7; ++i)
            row.Value(kHeaderCell);
    }
    const int labelWidths[4] = {100, 120, 100, 110};
    const struct
    {
        const char* label;
        QString value;
        int width;
    } details[3][4] = {
        {{"Date of Birth", Esc(HelperOrDefault().GetBirthDateText(*this)), 150},
         {"Height", Esc(GetHeightText()), 100},
         {"Team", TeamLink(team), 163},
         {"Contracted To", TeamLink(organisation), 164}},
        {{"City of Birth", city ? Esc(city->GetPlaceName()) : QStringLiteral("-"), 150},
         {"Weight", Esc(GetWeightText()), 100},
         {"Happiness", Esc(GetHappinessText()), 150},
         {"Salary", Esc(salary), 150}},
        {{"Nationality", nation ? Esc(nation->GetName()) : QStringLiteral("-"), 150},
         {"Shoots / Catches", Esc(GetShootsText()), 100},
         {"Team Role", Esc(role), 150},
         {"Contract Length", length, 150}},
    };
    const QString cell = QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=%1 ALIGN=\"LEFT\">");
    for (const auto& detailRow : details)
    {
        RowWriter row(lines);
        for (int p = 0; p < 4; ++p)
        {
            row.Label(cell.arg(labelWidths[p]) + QLatin1String(detailRow[p].label));
            row.Value(cell.arg(detailRow[p].width) + detailRow[p].value);
        }
    }

    lines << QStringLiteral("</TABLE>") << QStringLiteral("<TABLE BORDER=0>");
    {
        RowWriter row(lines);
        for (const char* group : {"Mental Ratings", "Physical Ratings", "Offensive Ratings",
                                  "Defensive Ratings", "Goalie Ratings"})
        {
            row.Value(kHeaderCell + QLatin1String(group));
            row.Value(kHeaderCell);
        }
    }
    const QString labelCell = QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=150 ALIGN=\"LEFT\">");
    const QString valueCell = QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=50 ALIGN=\"CENTER\">");
    for (const auto& ratingRow : kRatings)
    {
        RowWriter row(lines);
        for (const RatingCell& c : ratingRow)
        {
            if (!c.label)
            {
                row.Label(labelCell + QLatin1Char(' '));
                row.Label(valueCell + QLatin1Char(' '));
                continue;
            }
            const int seen = GetScoutedRating(team, m_aAttributes[c.attribute]);
            const int shown = std::min(seen, 21);
            row.Label(labelCell + QLatin1String(c.label));
            row.Value(valueCell + QString::number(shown));
        }
    }
    lines << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");

    // Written whole or not at all: a failed export keeps the last page.
    QSaveFile file(folder.filePath(SanitizeFileName(m_sTextId + QStringLiteral("_profile.html"))));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    return file.commit();
}
