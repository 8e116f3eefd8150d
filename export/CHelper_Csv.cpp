// The CSV export of the league data: ten files for use outside the game, such
// as an online league's web site.
#include "core/database/CInjuryType.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <iterator>

namespace CHelperCsvLocal
{
// A field as it stands, or quoted (with its quotes doubled) when it holds a
// comma, a quote or a line break, so every row keeps its number of fields.
QString Field(const QString& value)
{
    // Built once and shared, since Field runs for every value of every row.
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    if (!value.contains(special))
        return value;
    QString quoted = value;
    // The inner quotes are doubled before the outer pair is added, or the outer pair would be
    // doubled too. The name Al "Ace" Roy comes out as "Al ""Ace"" Roy".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// One CSV file, written aside and put in place when every line is out.
class CsvFile
{
public:
    // The header goes out as given, without Field, so its commas separate the columns and no
    // caption may hold one itself. When the file can't be opened, the stream gets no device and
    // IsOpen stays false, which the writers test before their first row.
    CsvFile(const QDir& folder, const char* name, const QString& header)
        : m_File(folder.filePath(QString::fromLatin1(name)))
    {
        if (!m_File.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        m_Out.setDevice(&m_File);
        m_Out.setEncoding(QStringConverter::Utf8);
        m_Out << header << '\n';
    }
    // The file takes its place here, when the writer's local CsvFile goes out of scope. Without
    // the commit QSaveFile drops what was written, and a file already there under that name stays
    // as it was.
    ~CsvFile()
    {
        if (!m_File.isOpen())
            return;
        // The stream buffers its text, so it is flushed before the commit; otherwise the last rows
        // could be missing. The status is read after the flush because a failed write may only
        // show then.
        m_Out.flush();
        if (m_Out.status() == QTextStream::Ok)
            m_File.commit();
    }
    bool IsOpen() const { return m_File.isOpen(); }
    // Every value passes through Field, so callers hand over plain text. The number of fields
    // isn't compared with the header: each writer must keep its row and its captions in step.
    void Row(const QStringList& fields)
    {
        QStringList out;
        out.reserve(fields.size());
        for (const QString& f : fields)
            out.append(Field(f));
        m_Out << out.join(QLatin1Char(',')) << '\n';
    }

private:
    // Declared before the stream that writes to it: members are destroyed in reverse order, so the
    // stream goes while its device still exists.
    QSaveFile m_File;
    QTextStream m_Out;
};

// One conversion for ids, ratings and totals of different widths. QString::number ignores the
// user's locale, so no thousands separator gets into a field.
QString Number(qint64 value)
{
    return QString::number(value);
}

// Month and day aren't padded: 5 March 1994 reads 1994-3-5. A null date reads 0-0-0, as QDate
// gives 0 for each of its parts.
QString DateText(const QDate& date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

// Players of the list that still play: neither retired nor an emptied slot.
template <class F> void ForListedPlayers(F&& f)
{
    // The callback gets the player himself, not a const view, because the statistics writers sum
    // totals inside him. A return in the callback ends that player's turn only; the loop goes on
    // with the next.
    for (CPlayer* p : g_Players)
        if (p && !p->m_bRetired && !p->m_bInactive)
            f(*p);
}

// The first three columns of every player file, in the order of their captions. A row is built by
// appending to this list.
QStringList Ids(const CPlayer& p)
{
    return {Number(p.GetId()), Number(p.GetTeamId()), Number(p.GetFranchiseTeamId())};
}

// Passed both when lines are collected and when they are summed, so the test for having played and
// the totals cover the same games.
constexpr int kRegularSeason = 1;

// The league of the player's club when his statistics are exported; null when
// he has no club.
const CLeague* StatsLeague(const CPlayer& p)
{
    // The answer is also null when GetLeague finds no league for the club. The statistics writers
    // leave such a player out.
    const CTeam* club = DATABASE::GetTeam(p.GetTeamId());
    return club ? DATABASE::GetLeague(club->m_iLeagueId) : nullptr;
}
int StatsLeagueId(const CPlayer& p)
{
    // Callers ask StatsLeague first, so the -1 for a missing club doesn't reach the statistics
    // calls.
    const CTeam* club = DATABASE::GetTeam(p.GetTeamId());
    return club ? club->m_iLeagueId : -1;
}
} // namespace CHelperCsvLocal

// The path here is that of the other writers too: build the CsvFile, leave quietly if it didn't
// open, send out the rows, and let the end of the method commit the file.
void CHelper::WritePlayerBioCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    CsvFile csv(folder, "player_bio.csv",
                QStringLiteral("Player Id,Team Id,Franchise Id,Name,Height,Weight,Age,Date Of Birth,Number,"
                               "Contract Length,Salary,Ability,Potential"));
    if (!csv.IsOpen())
        return;
    ForListedPlayers(
        [&](const CPlayer& p)
        {
            // Both stay empty for a player without a contract. His row still has its thirteen
            // fields, so Ability and Potential remain under their captions.
            QString length, salary;
            if (const CContract* contract = p.GetContract())
            {
                length = Number(contract->GetRemainingYears());
                salary = GetMoneyText(p.GetCapHit(2));
            }
            csv.Row(Ids(p) + QStringList{p.GetFullName(), Number(p.m_iHeight), Number(p.m_iWeight),
                                         Number(p.GetAge()), DateText(p.GetBirthDate()),
                                         Number(p.GetJerseyNumber()), length, salary,
                                         GetDecimalText(p.m_dAbility, 2), GetDecimalText(p.m_dPotential, 2)});
        });
}

void CHelper::WritePlayerRatingsCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    using A = CPlayer::Attribute;
    // The row has 50 columns: three ids, six positions and 41 ratings. "Stamina" stands there
    // twice, as column 18 (mental) and column 23 (physical), so the two are told apart by place
    // and not by caption.
    CsvFile csv(
        folder, "player_ratings.csv",
        QStringLiteral("Player Id,Team Id,Franchise Id,G,LD,RD,LW,C,RW,"
                       "Aggression,Bravery,Determination,Teamplayer,Leadership,Temperament,Coachability,"
                       "Mental Toughness,Stamina,"
                       "Acceleration,Agility,Balance,Speed,Stamina,Strength,Fighting,"
                       "Screening,Getting Open,Passing,Puck Handling,Shooting Accuracy,Shooting Range,"
                       "Offensive Read,"
                       "Checking,Faceoffs,Hitting,Positioning,Shot Blocking,Pokechecking,Defensive Read,"
                       "G Positioning,G Passing,G Pokecheck,Blocker,Glove,Rebound,Recovery,G Puckhandling,"
                       "Low Shots,G Skating,Reflexes"));
    if (!csv.IsOpen())
        return;
    // The ratings in file order. The seventh mental value, captioned
    // "Coachability" as on the player's page, is his ambition; the mental
    // "Stamina" is the goalie stamina.
    static const A kRatings[] = {A::AttrAggression,    A::AttrBravery,         A::AttrDetermination,
                                 A::AttrTeamplayer,    A::AttrLeadership,      A::AttrTemperament,
                                 A::AttrAmbition,      A::AttrMentalToughness, A::AttrGoalieStamina,
                                 A::AttrAcceleration,  A::AttrAgility,         A::AttrBalance,
                                 A::AttrSpeed,         A::AttrStamina,         A::AttrStrength,
                                 A::AttrFighting,      A::AttrScreening,       A::AttrGettingOpen,
                                 A::AttrPassing,       A::AttrPuckhandling,    A::AttrShootingAccuracy,
                                 A::AttrShootingRange, A::AttrOffensiveRead,   A::AttrChecking,
                                 A::AttrFaceoffs,      A::AttrHitting,         A::AttrPositioning,
                                 A::AttrShotBlocking,  A::AttrPokechecking,    A::AttrDefensiveRead,
                                 A::AttrGPositioning,  A::AttrGPassing,        A::AttrGPokecheck,
                                 A::AttrBlocker,       A::AttrGlove,           A::AttrRebound,
                                 A::AttrRecovery,      A::AttrGPuckhandling,   A::AttrLowShots,
                                 A::AttrGSkating,      A::AttrReflexes};
    // A rating added to the array or taken from it stops the build here, as a reminder that the
    // header must change with it. The check counts only; two ratings in the wrong order would
    // pass.
    static_assert(std::size(kRatings) == 41);
    ForListedPlayers(
        [&](const CPlayer& p)
        {
            QStringList row = Ids(p);
            // Positions 0 to 5 have to match the captions G, LD, RD, LW, C, RW.
            for (int position = 0; position < 6; ++position)
                row.append(Number(static_cast<uint16_t>(p.GetPositionValue(position, 0))));
            // The ratings go through CapRatingValue before they are written; the position values
            // above don't.
            for (A a : kRatings)
                row.append(Number(CapRatingValue(p.GetAttribute(a))));
            csv.Row(row);
        });
}

void CHelper::WriteSkaterStatsCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    CsvFile csv(
        folder, "player_skater_stats.csv",
        QStringLiteral("Player Id,Team Id,Franchise Id,Games Played,Goals,Assists,Points,\u00B1,PIM,PPG,"
                       "SHG,Fights,Hits,Giveaways,Takeaways,Shots Blocked,PDO,Corsi Relative"));
    if (!csv.IsOpen())
        return;
    // Read once before the loop, so every row is for the same season.
    const int season = CPerson::CurrentSeason();
    ForListedPlayers(
        [&](CPlayer& p)
        {
            if (!StatsLeague(p))
                return;
            // The league is that of his present club, and the same id goes to the collecting and
            // the summing.
            const int league = StatsLeagueId(p);
            QList<CSkaterSeasonLine> lines;
            p.CollectSkaterStatLines(lines, season, league, -1, kRegularSeason, -1);
            // The lines serve only to show whether there is anything to export; the figures come
            // from the totals below. A player without a line gets no row, rather than a row of
            // zeros.
            if (lines.isEmpty())
                return;
            // The totals are summed for this season here: the block may hold
            // whatever a screen summed last.
            p.SumSkaterStats(season, league, -1, kRegularSeason, -1);
            const CSkaterTotals& t = p.SkaterTotals();
            csv.Row(Ids(p) + QStringList{Number(t.m_iGamesPlayed), Number(t.m_iGoals), Number(t.m_iAssists),
                                         Number(t.m_iPoints), Number(t.m_iPlusMinus),
                                         Number(t.m_iPenaltyMinutes), Number(t.m_iPowerPlayGoals),
                                         Number(t.m_iShortHandedGoals), Number(t.m_iFights),
                                         Number(t.m_iHits), Number(t.m_iGiveaways), Number(t.m_iTakeaways),
                                         Number(t.m_iShotsBlocked), GetDecimalText(t.m_dPdo, 0),
                                         GetDecimalText(t.m_dCorsiRelative, 2)});
        });
}

void CHelper::WriteGoalieStatsCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    CsvFile csv(
        folder, "player_goalie_stats.csv",
        QStringLiteral("Player Id,Team Id,Franchise Id,Games Played,Minuted Played,Wins,Loses,OT,"
                       "Shots Against,Saves,Goals Against,Goals Against Average,Shutouts,Save Percentage"));
    if (!csv.IsOpen())
        return;
    const int season = CPerson::CurrentSeason();
    ForListedPlayers(
        [&](CPlayer& p)
        {
            // The same two tests as for the skaters: a league first, then at least one line.
            if (!StatsLeague(p))
                return;
            const int league = StatsLeagueId(p);
            QList<CGoalieSeasonLine> lines;
            p.CollectGoalieStatLines(lines, season, league, -1, kRegularSeason, -1);
            // Having goalie lines decides who is listed, not the position he plays, so skaters
            // drop out here.
            if (lines.isEmpty())
                return;
            // Must come before GoalieTotals is read, which otherwise would show an earlier sum,
            // perhaps of another season.
            p.SumGoalieStats(season, league, -1, kRegularSeason, -1);
            const CGoalieTotals& t = p.GoalieTotals();
            // Time on ice, average and save percentage go out as formatted text, the counts as
            // plain integers. The order follows the eleven captions after the ids.
            csv.Row(Ids(p) + QStringList{Number(t.m_iGamesPlayed), GetTimeText(t.m_iTimeOnIce, true),
                                         Number(t.m_iWins), Number(t.m_iLosses), Number(t.m_iOvertimeLosses),
                                         Number(t.m_iShotsAgainst), Number(t.m_iSaves),
                                         Number(t.m_iGoalsAgainst),
                                         GetDecimalText(t.m_dGoalsAgainstAverage, 2), Number(t.m_iShutouts),
                                         GetSavePercentageText(t.m_dSavePercentage)});
        });
}

void CHelper::WritePlayerInjuriesCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    CsvFile csv(folder, "player_injuries.csv",
                QStringLiteral("Player Id,Team Id,Franchise Id,Injury Id,Recovery Time"));
    if (!csv.IsOpen())
        return;
    ForListedPlayers(
        [&](const CPlayer& p)
        {
            // The lookup doubles as the test for an injury: a player whose injury id finds no type
            // gets no row, so the file lists the injured alone.
            if (DATABASE::GetInjuryType(p.m_iInjuryId))
                csv.Row(Ids(p) + QStringList{Number(p.m_iInjuryId), Number(p.m_iInjuryDays)});
        });
}

void CHelper::WritePersonnelCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    CsvFile csv(folder, "personnel_data.csv",
                QStringLiteral("Personnel Id,Team Id,Job,Name,Age,Date of Birth,Reputation"));
    if (!csv.IsOpen())
        return;
    // Staff have their own list and their own retired flag, so the loop for players doesn't serve
    // here. A member without a club is still listed, with whatever GetTeamId gives.
    for (const CPersonnel* s : g_Personnel)
        if (s && !s->m_bStaffRetired)
            csv.Row({Number(s->GetId()), Number(s->GetTeamId()), s->GetRoleText(), s->GetFullName(),
                     Number(s->GetAge()), DateText(s->GetBirthDate()), Number(s->m_iReputation)});
}

void CHelper::WriteTeamsCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    // Sixteen captions: five for the club, eight parent teams and three colours.
    CsvFile csv(folder, "team_data.csv",
                QStringLiteral("Team Id,League Id,Name,Nickname") + QStringLiteral(",Abbr") +
                    QStringLiteral(",Parent Team 1,Parent Team 2,Parent Team 3,Parent Team 4,Parent Team 5,"
                                   "Parent Team 6,Parent Team 7,Parent Team 8,Primary Color,Secondary Color,"
                                   "Text Color"));
    if (!csv.IsOpen())
        return;
    for (const CTeam* t : g_Teams)
    {
        if (!t || !t->IsActive())
            continue;
        QStringList row{Number(t->m_iId), Number(t->m_iLeagueId), t->GetDisplayName(true), t->GetNickname(),
                        t->GetAbbreviation()};
        // Each entry of the array gives one field, whatever it holds, and nothing is padded. The
        // colours stand under their captions only while the array has eight entries, so a change
        // of its size needs the header changed too.
        for (int slot : t->m_aiAffiliates)
            row.append(Number(slot));
        row << t->m_cPrimary.name() << t->m_cSecondary.name() << t->m_cText.name();
        csv.Row(row);
    }
}

void CHelper::WriteLeaguesCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    CsvFile csv(folder, "league_data.csv", QStringLiteral("League Id,Name,Abbr,Value"));
    if (!csv.IsOpen())
        return;
    // Inactive leagues get no row.
    for (const CLeague* l : g_Leagues)
        if (l && l->IsActive())
            csv.Row({Number(l->m_iId), l->GetName(), l->GetAbbreviation(),
                     GetDecimalText(l->GetLeagueValue(), 2)});
}

void CHelper::WriteSchedulesCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    CsvFile csv(folder, "schedules.csv",
                QStringLiteral("League Id,Game Id,Day,Month,Year,Home,Score Home,Away,Score Away"));
    if (!csv.IsOpen())
        return;
    for (const CLeague* l : g_Leagues)
    {
        // Only empty slots are passed over. Unlike in league_data.csv an inactive league's games
        // are written, so a League Id found here may have no row there.
        if (!l)
            continue;
        for (int i = 0; i < l->GetGameCount(); ++i)
        {
            const CGame& g = *l->GetGame(i);
            // Stands for the score of a game not yet played, so it can't be taken for a real 0: a
            // played 3 to 0 game gives 3 and 0, an unplayed one gives two dashes.
            const QString none = QStringLiteral("-");
            csv.Row({Number(l->m_iId), Number(g.m_iGameNumber), Number(g.m_dDate.day()),
                     Number(g.m_dDate.month()), Number(g.m_dDate.year()), Number(g.m_iHomeTeam),
                     g.m_bPlayed ? Number(g.m_iHomeGoals) : none, Number(g.m_iAwayTeam),
                     g.m_bPlayed ? Number(g.m_iAwayGoals) : none});
        }
    }
}

void CHelper::WriteInjuryTypesCsv(QDir folder) const
{
    using namespace CHelperCsvLocal;
    CsvFile csv(folder, "injuries_data.csv", QStringLiteral("Injury Id,Name,Min Days,Max Days"));
    if (!csv.IsOpen())
        return;
    // The id written is the place in the list, so the loop counts instead of walking the entries.
    // An empty entry is skipped but keeps its number: with entry 1 empty, the file goes from id 0
    // to id 2.
    for (int i = 0; i < g_InjuryTypes.size(); ++i)
    {
        const CInjuryType* type = g_InjuryTypes.at(i);
        if (!type)
            continue;
        QString name = type->GetName();
        // Takes off one trailing space at most, so "broken hand " loses its space and a name
        // without one stays as it is. The chop works on a local copy and leaves the record alone.
        if (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        csv.Row({Number(i), CapitalizeWords(name), Number(type->GetMinDays()), Number(type->GetMaxDays())});
    }
}
