#include "tools/old_files/OldFileLayouts.h"

#include "core/database/FileVersions.h"

#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QStringList>
#include <initializer_list>

namespace
{
// One field after the other, in the game files' stream form: big-endian, the
// Qt 4.8 layouts, reals as doubles.
class Fields
{
public:
    explicit Fields(QByteArray& bytes) : m_Buffer(&bytes)
    {
        m_Buffer.open(QIODevice::WriteOnly);
        m_Out.setDevice(&m_Buffer);
        m_Out.setVersion(QDataStream::Qt_4_8);
        m_Out.setByteOrder(QDataStream::BigEndian);
        m_Out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    }

    Fields& I32(qint32 v) { return Put(v); }
    Fields& U8(quint8 v) { return Put(v); }
    Fields& U16(quint16 v) { return Put(v); }
    Fields& I16(qint16 v) { return Put(v); }
    Fields& Flag(bool v) { return Put(v); }
    Fields& Real(double v) { return Put(v); }
    Fields& Text(const QString& v) { return Put(v); }
    Fields& Bytes(const QByteArray& v) { return Put(v); }
    Fields& Colour(const QColor& v) { return Put(v); }
    // A date as its 32-bit Julian day; a null date as day 0.
    Fields& Day(const QDate& d) { return Put(quint32(d.isValid() ? d.toJulianDay() : 0)); }
    // A date as three ints: year, month, day.
    Fields& Ymd(int year, int month, int day) { return I32(year).I32(month).I32(day); }
    Fields& U16s(std::initializer_list<int> values)
    {
        for (int v : values)
            U16(quint16(v));
        return *this;
    }
    Fields& U16Run(int count, int value)
    {
        for (int i = 0; i < count; ++i)
            U16(quint16(value));
        return *this;
    }
    Fields& I32Run(int count, int value)
    {
        for (int i = 0; i < count; ++i)
            I32(value);
        return *this;
    }
    Fields& RealRun(int count, double value)
    {
        for (int i = 0; i < count; ++i)
            Real(value);
        return *this;
    }
    // An int count, then the values (player ids, too, are stored so).
    Fields& I32List(std::initializer_list<int> values)
    {
        I32(qint32(values.size()));
        for (int v : values)
            I32(v);
        return *this;
    }
    Fields& U16List(std::initializer_list<int> values)
    {
        I32(qint32(values.size()));
        for (int v : values)
            U16(quint16(v));
        return *this;
    }
    Fields& Texts(const QStringList& texts)
    {
        I32(qint32(texts.size()));
        for (const QString& t : texts)
            Text(t);
        return *this;
    }
    // A fixed table of `size` values, as the game writes it whole: the values
    // given, then `fill` in the slots left.
    Fields& I32Slots(int size, std::initializer_list<int> values, int fill)
    {
        I32(size);
        for (int v : values)
            I32(v);
        return I32Run(size - int(values.size()), fill);
    }
    Fields& TextSlots(int size, const QStringList& texts)
    {
        I32(size);
        for (const QString& t : texts)
            Text(t);
        for (qsizetype i = texts.size(); i < size; ++i)
            Text(QString());
        return *this;
    }

private:
    template <class T> Fields& Put(const T& v)
    {
        m_Out << v;
        return *this;
    }
    QBuffer m_Buffer;
    QDataStream m_Out;
};

// A list file of one entry: its version, the count, then what `entry` writes.
template <class Entry> QByteArray ListFile(int version, Entry&& entry)
{
    QByteArray bytes;
    Fields f(bytes);
    f.I32(version).I32(1);
    entry(f, version);
    return bytes;
}

// --- Players ---------------------------------------------------------------

// A contract: number, club, status; the ended-by-club flag closes the entry from
// kPlayersV12ContractEndedByTeam on.
void Contract(Fields& f, int v, int number, int team, int status, int salaryLimit, bool endedByTeam)
{
    f.I32(number).I32(team).U16(quint16(status)).U16(1).I32(-1);
    f.Ymd(2012, 7, 1).Day(QDate(2015, 6, 30));
    f.I32Slots(28, {900000, 950000, 1000000}, 0); // the salary table
    f.U16(3).U16(1).U16(2).I32(0).U16(0).Flag(false).I32(salaryLimit).I32(0);
    f.U16(0).Flag(false).Flag(true).I32(0).I32(0).I32(0).I32(0);
    f.Flag(true).Flag(false).Flag(false).Flag(false).I32(-1);
    f.Flag(false).Flag(false).I32(0).Flag(false).Flag(false);
    f.I32List({});
    f.Flag(false).I32(-1).U16(0).I32(0).Flag(false);
    if (v >= kPlayersV12ContractEndedByTeam)
        f.Flag(endedByTeam);
}

// The report of club 4 on the player; before kPlayersV2ScoutReports three small
// values followed the date and the club was not stored.
void ScoutReport(Fields& f, int v)
{
    f.I32(0).I32(12).I32(5).Ymd(2013, 9, 3);
    if (v < kPlayersV2ScoutReports)
        f.I16(1).I16(2).I16(3);
    f.Flag(true).Real(5.5).Real(6.0);
    if (v >= kPlayersV2ScoutReports)
        f.I32(4);
    if (v >= kPlayersV6DevelopmentAndReportDetail)
    {
        f.U16(3).Real(-12.0).Real(8.0);
        f.Bytes("Skating<br>").Bytes(QByteArray()).Bytes(QByteArray()).Bytes(QByteArray());
        f.Bytes(QByteArray()).Bytes(QByteArray(""));
    }
}

void SkaterSeasonLine(Fields& f, int v)
{
    f.U16s({2013, 2, 1, 1, 0}).I32(-1);
    // games, goals, assists, penalty minutes, power-play goals, short-handed goals,
    // power-play assists, short-handed assists, then ten more counters
    f.U16s({70, 30, 25, 40, 9, 1, 11, 2, 5, 3, 6, 400, 210, 4, 80, 20, 31, 12});
    f.I32(3600).I32(300).I32(120);
    f.U16(2).U16(1).I16(-7);
    f.U16s({12, 1, 0, 0});
    if (v < kPlayersV15SeasonLinesWithoutReals)
        f.Real(0).Real(0.5).Real(0);
    if (v >= kPlayersV10SeasonShots)
        f.U16(200);
    // game-tying goals, the on-ice and the off-ice counts, the off-ice time
    if (v >= kPlayersV14SeasonIceCounts)
    {
        f.U16(2);
        f.U16s({300, 280, 90, 85, 60, 70, 32, 29});
        f.U16s({500, 510, 150, 160, 100, 110, 45, 50});
        f.I32(7200);
    }
}

void GoalieSeasonLine(Fields& f, int v)
{
    f.U16s({2013, 2, 1, 1, 0}).I32(-1);
    f.U16(1).I32(60);
    f.U16s({3, 0, 0, 0, 0, 1, 20, 0, 0, 0});
    // goals and assists
    if (v >= kPlayersV14SeasonIceCounts)
        f.U16(0).U16(1);
}

void SkaterGameEntry(Fields& f, int v)
{
    f.U16s({2013, 2, 1, 17, 1}).I32(-1);
    f.U16s({1, 1, 0, 2, 0, 0, 0, 0, 1, 0, 0, 5, 3, 1, 2, 0, 1, 0});
    f.I32(900).I32(60).I32(0);
    f.U16(0).U16(0).U16(4).U16(1).U16(22).I16(1);
    f.U16s({1, 0, 0, 0});
    f.U16s({9, 7, 3, 2, 1, 2, 2, 1});
    f.U16s({0, 0, 0, 0, 0, 0, 0, 2});
    if (v >= kPlayersV5OffIceTime)
        f.I32(1800);
    if (v >= kPlayersV14SeasonIceCounts)
        f.U16(1); // game-tying goals
}

void PlayerEntry(Fields& f, int v)
{
    f.I32(3).I32(4).I32(5).Ymd(1990, 2, 28);
    f.U16(7).U16(8);
    f.I32(9).I32(10).I32(11).I32(2).I32(0);
    f.U16(50).U16(61).U16(1);
    f.I32(12).Text(QStringLiteral("frozen12"));
    f.Text(QString()).Text(QString()).Text(QString()).Text(QString()).Text(QStringLiteral("x"));
    f.U16(200).U16(73).U16(2);
    f.I32(12).U16s({20, quint16(-3), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    f.U16(6).U16(91).Flag(true);
    f.I32(2).I32(1).Flag(true);
    // One draft row: draft, season, round, pick, team, overall pick, spare. The
    // writer of kPlayersV2ScoutReports could add an eighth value to a row.
    if (v >= kPlayersV2ScoutReports && v < kPlayersV3DraftRowsOfSeven)
        f.I32List({5, 2008, 2, 14, -1, 44, -5, 3});
    else
        f.I32List({5, 2008, 2, 14, -1, 44, 0});
    f.U16(1).U16(120).U16(90);
    f.I32(4).U16(6).Day(QDate(2013, 11, 2)).Flag(true).U16(20).Flag(false);
    f.U16(0).U16(3);
    // Contracts: the current one, an ended one, an open offer of club 5. Ended,
    // withdrawn and closed ones were written until kPlayersV13DropsClosedContracts.
    const bool keepsClosed = v < kPlayersV13DropsClosedContracts;
    f.I32(keepsClosed ? 3 : 2);
    Contract(f, v, 0, 2, 0, 111, true);
    if (keepsClosed)
        Contract(f, v, 1, 2, 2, 222, false);
    Contract(f, v, keepsClosed ? 2 : 1, 5, 3, 333, false);
    f.U16(0).I32(0).I32(-1);
    f.Flag(true).Flag(false).U16(4);
    if (v < kPlayersV8DropsRoleValue)
        f.U16(0x5555);
    for (int slot = 0; slot < 50; ++slot)
        f.U16(quint16(1 + slot % 20));
    if (v < kPlayersV1DropsOldRatings)
        f.U16Run(33, 0x7777);
    f.I32(0x11223344).I32(0x22334455).I32(0x33445566);
    if (v < kPlayersV5OffIceTime)
        f.I32(0x7F7F7F7F);
    if (v >= kPlayersV6DevelopmentAndReportDetail)
        for (int i = 0; i < 10; ++i)
            f.U16(quint16(0xBE00 + i));
    else
        f.U16Run(9, 0xAA00);
    f.U16s({50, 51, 52, 53, 54});
    f.I32List({4, 10, 2012, 3, 4}).U16(1).U16(1).U16(0);
    f.I32List({-1, 2, 5});
    f.Ymd(2013, 1, 5).I32(0);
    f.I32(1);
    SkaterSeasonLine(f, v);
    f.I32(1);
    GoalieSeasonLine(f, v);
    f.I32(1);
    SkaterGameEntry(f, v);
    f.I32(0);
    f.I32(3).U16(0).Flag(false).Flag(false).I32(4);
    f.U16s({0, 0, 0, 0, 2020});
    f.U16(0).U16(0).U16(0).I32(0).I32(800).I32(-1);
    f.U16s({0, 0, 600, 0, 0});
    f.I32List({1, 2}).Flag(false).Flag(false).Flag(true);
    f.I32List({500000}).I32(1000).Day(QDate(2013, 9, 9));
    f.Real(0).Real(0).Real(0.25);
    f.I32(3).I32(0).Day(QDate());
    f.Flag(false).I32(-2).Flag(false);
    f.U16(650).U16(700).U16(19);
    f.I32(0).Real(6.5).Real(7.0).I32(-12).Flag(true);
    if (v >= kPlayersV2ScoutReports)
    {
        f.I32(1);
        ScoutReport(f, v);
    }
    if (v >= kPlayersV4ContinentMove)
        f.U16(1);
    if (v >= kPlayersV7DeclineFlags)
        f.Flag(false).Flag(true).Flag(false);
    if (v >= kPlayersV9BestAbility)
        f.U16(70);
    if (v >= kPlayersV11RightsLeague)
        f.I32(1);
    f.U16(77);
}

// --- Staff -----------------------------------------------------------------

void StaffEntry(Fields& f, int v)
{
    f.I32(21).I32(22).I32(-1).Ymd(1960, 5, 1);
    f.U16(7).U16(9999);
    f.I32(-1).I32(-1).I32(-1).I32(1).I32(0);
    f.U16(50).I32(3).Text(QString()).I32(-1).Flag(false).U16(0).I32(2).Flag(true).Flag(false);
    f.I32List({});
    f.I32(3);
    for (int i = 0; i < 12; ++i)
        f.Flag(i != 10);
    for (int i = 0; i < 16; ++i)
        f.U16(quint16(i + 1));
    f.U16(0);
    if (v >= kStaffV2ScoutTargets)
        f.Day(QDate(2013, 8, 20));
    f.U16(300).U16(1000);
    if (v < kStaffV1SeasonLines)
        f.I32List({6, 7}).U16(8);
    f.I32(50000).I32(45000);
    // One training schedule.
    f.I32(1).I32(0).I32(1).Text(QStringLiteral("Camp"));
    f.U16s({1, 2, 3, 4, 5, 6, 7, 8}).U16s({10, 20, 30, 20, 10, 10}).I32(7);
    f.Flag(true);
    f.Flag(true).Flag(false).Flag(true).Flag(false).Flag(true).Flag(false);
    f.I32(2).I32(1);
    for (int i = 0; i < 8; ++i)
        f.Flag(i % 2 == 0);
    f.U16(70).U16(3).I32(0).U16(0).U16(0).U16(0).I32(0).Flag(false).U16(1);
    f.I32List({1, 600000, 2012, 7, 1, -1, -1, -1});
    f.I32(-1).I32(-1).U16(1);
    // The scouting assignment: three values, ints before kStaffV3AssignmentReals.
    f.I32(3);
    if (v >= kStaffV3AssignmentReals)
        f.Real(1).Real(2).Real(3);
    else
        f.I32(1).I32(2).I32(3);
    if (v >= kStaffV2ScoutTargets)
        f.I32List({1});
    f.Flag(false).U16(5);
    if (v >= kStaffV1SeasonLines)
    {
        f.I32(1234);
        f.I32(1).U16s({2012, 1, 0, 1, 0}).I32(-1).Flag(false).Flag(false).Flag(false);
        f.U16s({7, 0, 4, 1, 0, 2});
    }
    // The version that brought the password kept the typed text; a newer file
    // holds none here.
    if (v >= kStaffV6Passwords)
    {
        const bool typed = v < kStaffV7NoLayoutChange;
        f.Flag(typed).Text(typed ? QStringLiteral("secret") : QString());
    }
    // Keep the trade list, not the protected list.
    if (v >= kStaffV8KeepLists)
        f.Flag(true).Flag(false);
}

// --- Teams -----------------------------------------------------------------

void TeamEntry(Fields& f, int v)
{
    f.I32(0).I32(40).Text(QStringLiteral("FRZ")).Text(QStringLiteral("FRZ")).Flag(true);
    f.Text(QStringLiteral("Frostvik")).Text(QStringLiteral("Falcons")).Flag(false);
    f.I32(1).I32(-1);
    f.I32(0).I32(0).I32(1).I32(-1).U16(3).U16(2);
    f.I32(9000000).I32(1500000).I32(200000).I32(-1).I32(0).I32(0);
    f.I32(0); // no archived seasons
    // The season under way: kind, competition, eighteen counters, seventeen results.
    f.U16(0).I32(0);
    for (int i = 0; i < 18; ++i)
        f.U16(quint16(i));
    f.U16Run(6, 1).U16(57).U16Run(10, 2);
    f.I32(0);
    f.U16List({3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    f.U16List({});
    f.U16(0).U16(0).Texts({}).Texts({});
    // The ten line units with their slots; the first forward line holds two players.
    f.I32Slots(12, {0, 1}, -1);
    for (int size : {8, 10, 10, 12, 6, 8, 2, 5, 2})
        f.I32Slots(size, {}, -1);
    f.I32(-1).I32(-1).I32(-1);
    f.I32Slots(10, {}, -1);
    f.I32(0).U16(0).I32(0).U16(0);
    f.I32List({}).I32List({});
    f.U16(1).U16(1).U16(100);
    // The oldest entries carried the club's scout reports, in the layout of the
    // players files of their day (before kPlayersV2ScoutReports): three small
    // values after the date, no club.
    if (v < kTeamsV1ScoutReportsMoved)
    {
        f.I32(1);
        f.I32(0).I32(1).I32(5).Ymd(2012, 12, 1).I16(0).I16(0).I16(0);
        f.Flag(true).Real(4.5).Real(5.5);
    }
    f.Flag(true).I32List({}).I32List({});
    f.I32(-1).I32(-1);
    if (v < kTeamsV8ReservedPlayers)
        f.I32(0x7777);
    f.Flag(true).Flag(false).I32(25000000).I32(-1).I32(-1).Flag(false).Flag(false);
    f.I32Slots(28, {150000}, 0);
    f.I32(0).Real(0).I32(0).Real(0).U16(45).I32(0).U16(0).U16(0);
    f.U16Run(6, 1);
    f.I32List({}).I32List({}).I32List({});
    f.I32(-1).U16(9999).U16(0).I32List({});
    f.I32(0).I32List({});
    f.U16(0).I32List({});
    f.Flag(false).I32(-1).I32(-1).I32(-1);
    f.U16(2).U16(0).Flag(false).Flag(false);
    f.Colour(QColor(0x10, 0x20, 0x30)).Colour(QColor(0xAB, 0xCD, 0xEF)).Colour(QColor(0, 0, 0));
    f.I32(1000).U16(0).I32(-1).U16(0).Flag(false);
    f.U16Run(123, 10);
    f.I32List({});
    f.U16s({9999, 9999, 9999});
    f.Flag(false).I32(0).U16(1).Real(1.0).I32(5000);
    f.I32List({0, 1});
    f.Text(QStringLiteral("FRZ")).Flag(false);
    // The four destination tables: ten (league, weight) pairs each.
    for (int table = 0; table < 4; ++table)
    {
        f.U16(10).I32(20);
        for (int pair = 0; pair < 10; ++pair)
            f.I32(-1).I32(0);
    }
    f.I32(778);
    if (v >= kTeamsV2Scouting)
        f.U16(12).U16(13);
    if (v >= kTeamsV3EightAffiliates)
        f.I32(5).I32Run(4, -1).I32(6);
    if (v >= kTeamsV4TripleList)
        f.U16(1).I32List({1, 2, 4});
    if (v >= kTeamsV5BoardWarnings)
        f.Flag(true).Flag(false);
    if (v >= kTeamsV6OfferSheets)
        f.Flag(true);
    if (v >= kTeamsV7DraftList)
        f.I32List({1});
    if (v >= kTeamsV8ReservedPlayers)
        f.I32List({2});
    if (v >= kTeamsV10StaffSlots)
        f.I32(3).I32(4);
    // The zone tables, cell by cell (row, column, table): every skater in zone
    // 7 but the extra attacker of the last table in the last row, in zone 9.
    if (v >= kTeamsV12ZoneTables)
        for (int cell = 0; cell < 24 * 6 * 32; ++cell)
            f.U8(cell == 24 * 6 * 32 - 1 ? 9 : 7);
}

// --- Tactic templates ------------------------------------------------------

void TacticTemplateEntry(Fields& f, int v)
{
    if (v >= kTacticTemplatesV3Tag)
        f.Text(QStringLiteral("rmh2_tactic_template"));
    f.I32(0).Text(QStringLiteral("Frozen Trap"));
    // Shot targeting, the spare values, the pull times, the shares, then the
    // six per-unit choices of fifteen units each.
    f.U16s({1,  0,  2,  90, 120, 22, 19, 14, 5,  25, 20, 15, 0,  75, 25, 75, 25,
            75, 25, 75, 25, 45,  35, 20, 55, 40, 5,  75, 25, 75, 25, 75, 25});
    f.U16Run(15, 0).U16Run(15, 1).U16Run(15, 1).U16Run(15, 0).U16Run(15, 1).U16Run(15, 1);
    // The zone tables, cell by cell: every skater in zone 5 but the first
    // cell, zone 3. The oldest layout kept 16-bit words, of which the low byte
    // counts.
    for (int cell = 0; cell < 24 * 6 * 32; ++cell)
    {
        const int zone = cell == 0 ? 3 : 5;
        if (v < kTacticTemplatesV1ByteZones)
            f.U16(quint16(0x0100 | zone));
        else
            f.U8(zone);
    }
    if (v == kTacticTemplatesV2SituationCode)
        f.Flag(true);
    if (v >= kTacticTemplatesV2SituationCode)
        f.U16(6);
}

// --- Leagues ---------------------------------------------------------------

void LeagueEntry(Fields& f, int v)
{
    f.I32(0).Flag(true).Flag(true).Flag(false);
    f.Text(QStringLiteral("Frozen Coast League"))
        .Text(QStringLiteral("FCL"))
        .Text(QStringLiteral("Rime Cup"));
    f.TextSlots(8, {QStringLiteral("East"), QStringLiteral("West")}).TextSlots(32, {QStringLiteral("North")});
    f.U16List({}).U16(0).Texts({}).U16(0).Texts({}).U16(0);
    f.U16(0x8000 | 3).U16(0).Real(0.8).I32(6500).I32(12000000);
    // Engine averages: before kLeaguesV4ExtraGoalKinds two figures followed the
    // first ten and two the next three, and 94 old figures stood where the
    // fourth shot and goal kinds are now.
    for (int i = 0; i < 10; ++i)
        f.Real(1.5 + i);
    if (v < kLeaguesV4ExtraGoalKinds)
        f.Real(-1).Real(-1);
    f.Real(11.5).Real(12.5).Real(13.5);
    if (v < kLeaguesV4ExtraGoalKinds)
        f.Real(-1).Real(-1);
    f.Real(7.25);
    if (v >= kLeaguesV4ExtraGoalKinds)
        f.Real(0.4).Real(2.5).Real(0.125);
    else
        f.RealRun(94, -2);
    f.I32(-1).I32(-1).U16(9999).I32(-1).U16(2).Ymd(2014, 6, 30);
    // Before kLeaguesV1RelationsList the relations were (league, value) pairs,
    // the first pair of a league counting, and the number of leagues they speak of.
    if (v < kLeaguesV1RelationsList)
        f.I32List({2, 9, 0, 7, 2, 4}).U16(3);
    f.I32(0);
    f.I32List({}).U16(0).I32(-1).I32(-1);
    f.U16Run(20, 0);
    f.I32List({});
    f.I32(-1).U16(50);
    f.Texts({}).Texts({});
    f.U16s({2, 7, 13});
    f.I32(0).U16(15).I32(0);
    f.I32(500000).I32(900000).I32(2000000).I32(5000000);
    f.U16(2).I32List({18, 1, 19, 2});
    f.I32Run(6, 0).U16Run(18, 0);
    f.I32(0);
    f.U16(4).U16(2);
    // The weekly game limit: a small whole number before kLeaguesV2GamesPerWeek.
    if (v >= kLeaguesV2GamesPerWeek)
        f.Real(4.5);
    else
        f.U16(4);
    f.Day(QDate(2013, 10, 4)).U16(3).Flag(false);
    f.U16s({10, 20, 30, 40}).U16(2).I32(1000000).U16(3);
    f.U16(0).U16(0).I32(-1).U16Run(5, 0);
    f.Real(0).U16(0).I32(-1);
    if (v >= kLeaguesV1RelationsList)
        f.I32List({7, 0, 9});
    if (v >= kLeaguesV5ShootingRange)
        f.U16(31).U16(27);
    // Shot attempts, giveaways, takeaways, hits, stoppages and fights per game; the fighting level.
    if (v >= kLeaguesV6EngineRates)
        f.Real(112.5).Real(16).Real(14).Real(44).Real(22).Real(0.3).U16(420);
}

// --- Rules -----------------------------------------------------------------

void RulesEntry(Fields& f, int v)
{
    f.I32(0);
    f.U16(82).U16(3).U16(5).U16(3).Flag(true).U16(20);
    f.I32(2).I32(2).I32(2).I32(1).I32(1).I32(0);
    f.U16(5).U16(20).U16(0).Flag(true).U16(20);
    f.I32(64300000).I32(44000000).Flag(true).I32(925000);
    f.U16List({18, 3, 19, 3}).U16(2);
    f.Flag(true).Flag(true);
    f.U16s({18, 2, 20, 23, 50, 0, 0, 99});
    f.U16(99);
    f.Flag(true).U16(0).U16(0).I32(7).Flag(true).Flag(true);
    f.U16List({18, 5, 6}).U16(1).Flag(true);
    f.U16List({18, 160, 80}).U16(1).Flag(true);
    f.U16(2);
    f.Flag(true).Ymd(2014, 2, 28);
    f.I32(99).I32(18);
    f.U16(0).U16(99).Flag(false);
    f.I32(-1).U16(0).Flag(false);
    f.I32(550000);
    f.Flag(true).Flag(false).Flag(false).Flag(false).Flag(true).Flag(false);
    f.U16(0).U16(0).U16(0);
    f.Flag(true).Flag(false);
    f.U16(20);
    f.Flag(false).Flag(false).Day(QDate()).Flag(true);
    f.U16s({0, 99, 0, 0, 0, 99, 99, 0, 1, 0});
    f.I32(-12);
    f.Day(QDate()).Day(QDate());
    f.U16(99).U16(99);
    f.Flag(false).I32(212500).I32(850000);
    f.U16s({6, 3, 20, 35, 60, 4, 3, 10, 25, 40, 1800, 20, 7, 8, 0, 0});
    f.I32(-1).I32(-1);
    f.Flag(false).Flag(true).Flag(false).Flag(false).Flag(true);
    // Before kRulesV2EngineAverages only the first three figures were kept.
    f.Real(5.5).Real(7.5).Real(1.75);
    if (v >= kRulesV2EngineAverages)
        f.Real(60.5).Real(24.0).Real(29.0).Real(46.0).Real(14.0).Real(16.0).Real(22.0).Real(0.3);
    f.I32(16).Flag(false).Flag(true).Day(QDate(2014, 3, 1));
    if (v >= kRulesV1SettingEC)
        f.I32(9);
    // The termination-clause lock, locked while the 2-week buyout above is off.
    if (v >= kRulesV4TerminationLock)
        f.Flag(true);
    // Ten games for a contract year to count.
    if (v >= kRulesV5MinimumGames)
        f.U16(10);
}
} // namespace

int NewestFrozenVersion(FrozenKind kind)
{
    switch (kind)
    {
    case FrozenKind::Players:
        return kPlayersFileVersion;
    case FrozenKind::Staff:
        return kStaffFileVersion;
    case FrozenKind::Teams:
        return kTeamsFileVersion;
    case FrozenKind::Leagues:
        return kLeaguesFileVersion;
    case FrozenKind::Rules:
        return kRulesFileVersion;
    case FrozenKind::TacticTemplates:
        return kTacticTemplatesFileVersion;
    }
    return -1;
}

QByteArray FrozenFile(FrozenKind kind, int version)
{
    switch (kind)
    {
    case FrozenKind::Players:
        return ListFile(version, PlayerEntry);
    case FrozenKind::Staff:
        return ListFile(version, StaffEntry);
    case FrozenKind::Teams:
        return ListFile(version, TeamEntry);
    case FrozenKind::Leagues:
        return ListFile(version, LeagueEntry);
    case FrozenKind::Rules:
        return ListFile(version, RulesEntry);
    case FrozenKind::TacticTemplates:
        return ListFile(version, TacticTemplateEntry);
    }
    return QByteArray();
}

QString FrozenFilePath(FrozenKind kind, int version)
{
    static const char* const kFolders[] = {"players", "staff", "teams",
                                           "leagues", "rules", "tactic_templates"};
    return QStringLiteral("tests/data/%1/v%2.dat").arg(QLatin1String(kFolders[int(kind)])).arg(version);
}
