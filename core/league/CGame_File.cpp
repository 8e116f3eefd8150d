// The game's entry inside the league entries of "leagues.dat" and the
// competition entries of "tournaments.dat". The entry has no version of its own.
#include "core/league/CGame.h"

#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/Log.h"
#include "core/database/PlayerIdStream.h"
#include "core/database/RecordFingerprint.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/database/StreamCounts.h"

namespace
{
// Clubs are stored as 16-bit indexes; an unset club (-1) travels as 0xFFFF.
uint16_t StoredTeam(int team)
{
    // The cast wraps modulo 65536, so -1 becomes 65535, and a real club index must stay below that
    // to come back unchanged.
    return static_cast<uint16_t>(team);
}

int TeamFromStore(uint16_t stored)
{
    // Without this test an unset club would come back as club 65535 instead of -1.
    return stored == 0xFFFF ? -1 : stored;
}

// Comes to 32 bytes and must change along with CGameEvent::Save, because Load passes it to
// ReadCount as the size of one event.
constexpr qint64 kStoredEventBytes = 6 * 2 + 4 * 4 + 2 * 2;
} // namespace

// Writes the fields in the fixed order in which Load reads them. As nothing in the entry tells its
// layout, adding, dropping or moving a field here makes entries already stored read wrongly. The
// ticket price is left out, so a loaded game has 0 there.
bool CGame::Save(QDataStream& stream) const
{
    RecordWriter out(stream);
    out << static_cast<int32_t>(m_iGameNumber);
    out.Ymd(m_dDate);
    out << static_cast<int32_t>(m_iLeagueId) << static_cast<int32_t>(m_iCompetitionId);
    out << m_bPlayed << m_iLastPeriod << m_iHomeGoals << m_iAwayGoals;
    out << static_cast<int32_t>(m_iAttendance) << static_cast<int32_t>(m_iGateRevenue)
        << static_cast<int32_t>(m_iConcessionsRevenue) << static_cast<int32_t>(m_iLuxuryBoxRevenue)
        << static_cast<int32_t>(m_iMerchandisingRevenue);
    out << StoredTeam(m_iHomeTeam) << StoredTeam(m_iAwayTeam) << m_iType;
    out << static_cast<int32_t>(m_iFirstStar) << static_cast<int32_t>(m_iSecondStar)
        << static_cast<int32_t>(m_iThirdStar);
    // The tables follow one another without a count of tables, so a change to StoredTableCount
    // changes the stored layout.
    for (const Table& table : m_aTables)
    {
        out << static_cast<int32_t>(table.values.size());
        for (int32_t v : table.values)
            out << v;
        out << table.rows;
    }
    out << static_cast<int32_t>(m_lTexts.size());
    for (const QString& text : m_lTexts)
        out << text;
    out << static_cast<int32_t>(m_iCompetitionRound);
    // A played game's events never change: a save reuses their bytes.
    out << static_cast<int32_t>(m_vEvents.size());
    WriteKeptRecords(out.Stream(), &m_vEvents, m_vEvents.constData(), m_vEvents.size());
    WritePlayerIds(out.Stream(), m_lDressedPlayers);
    out << static_cast<int32_t>(m_iArenaId) << static_cast<int32_t>(m_iPlayingLeagueId);
    // Flushed before the stream is checked, so that a failure in writing the last values shows in
    // the result.
    out.Flush();
    return StreamOk(stream);
}

// Feeds the stored values into one 64-bit print, packing small ones together into a word. A value
// that Save writes but this method leaves out could change without changing the print, and the
// bytes of the last save would then be used again.
quint64 CGame::StoredFingerprint() const
{
    // Every value Save writes, in its order.
    RecordFingerprint print;
    print.Word(static_cast<quint64>(m_iGameNumber));
    print.Word(static_cast<quint64>(m_dDate.toJulianDay()));
    // The inner cast to 32 bits prevents sign extension: league -1 with competition 7 gives
    // 0xFFFFFFFF00000007, whereas a competition of -1 widened directly would set all 64 bits and
    // drown the league.
    print.Word(static_cast<quint64>(static_cast<quint32>(m_iLeagueId)) << 32 |
               static_cast<quint32>(m_iCompetitionId));
    // The played flag takes bit 0, the last period bits 8 to 23, the home goals 24 to 39 and the
    // away goals 40 to 55, so none overlaps another.
    print.Word(quint64(m_bPlayed) | quint64(m_iLastPeriod) << 8 | quint64(m_iHomeGoals) << 24 |
               quint64(m_iAwayGoals) << 40);
    print.Word(static_cast<quint64>(static_cast<quint32>(m_iAttendance)) << 32 |
               static_cast<quint32>(m_iGateRevenue));
    print.Word(static_cast<quint64>(static_cast<quint32>(m_iConcessionsRevenue)) << 32 |
               static_cast<quint32>(m_iLuxuryBoxRevenue));
    print.Word(static_cast<quint64>(static_cast<quint32>(m_iMerchandisingRevenue)) << 32 | m_iType);
    // Uses the 16-bit form that Save writes; home 3 and away 5 give 3 * 65536 + 5 = 196613.
    print.Word(quint64(StoredTeam(m_iHomeTeam)) << 16 | StoredTeam(m_iAwayTeam));
    print.Word(static_cast<quint64>(static_cast<quint32>(m_iFirstStar)) << 32 |
               static_cast<quint32>(m_iSecondStar));
    print.Word(static_cast<quint64>(static_cast<quint32>(m_iThirdStar)) << 32 |
               static_cast<quint32>(m_iCompetitionRound));
    for (const Table& table : m_aTables)
    {
        print.Values(table.values);
        print.Word(table.rows);
    }
    print.Texts(m_lTexts);
    // Both lists enter as finished prints of their own, which lets a played game skip walking them
    // again.
    print.Word(EventsFingerprint());
    print.Word(DressedFingerprint());
    print.Word(static_cast<quint64>(static_cast<quint32>(m_iArenaId)) << 32 |
               static_cast<quint32>(m_iPlayingLeagueId));
    return print.Value();
}

namespace
{
// A played game's list keeps its print while its data, its count and (for
// player ids) the count of id moves stand; until it is played the engine
// writes into its lists in place, so nothing is kept then.
template <class Feed>
quint64 KeptPrint(CGame::KeptListPrint& kept, bool played, const void* data, qsizetype count, quint64 idMoves,
                  Feed&& feed)
{
    // A fresh KeptListPrint has count -1, which no list has, so the first call computes. A value
    // changed inside the same buffer is not noticed here, so the lists of a played game must not
    // be edited in place.
    if (played && kept.data == data && kept.count == count && kept.idMoves == idMoves)
        return kept.value;
    RecordFingerprint print;
    feed(print);
    const quint64 value = print.Value();
    if (played)
        kept = {data, count, idMoves, value};
    return value;
}
} // namespace

quint64 CGame::EventsFingerprint() const
{
    return KeptPrint(m_KeptEventsPrint, m_bPlayed, m_vEvents.constData(), m_vEvents.size(), 0,
                     [this](RecordFingerprint& print) { print.Values(m_vEvents); });
}

quint64 CGame::DressedFingerprint() const
{
    // The list holds pointers but the file holds ids: a man's new id changes the stored bytes
    // while pointer and count stay the same. Passing PlayerIdMoves makes the kept print lapse in
    // that case.
    return KeptPrint(m_KeptDressedPrint, m_bPlayed, m_lDressedPlayers.constData(), m_lDressedPlayers.size(),
                     PlayerIdMoves(),
                     [this](RecordFingerprint& print) { FeedPlayerIds(print, m_lDressedPlayers); });
}

// Reads into a local game and moves it over this one only at the end, so each early return leaves
// the present game as it was. Members that are not stored, such as the ticket price and the kept
// prints, go back to their defaults.
bool CGame::Load(QDataStream& in)
{
    CGame g;
    // A season's schedules hold thousands of games: their plain fields and
    // texts are read from the file's bytes, events and lists through the stream.
    RecordReader r(in);
    int32_t number = 0, year = 0, month = 0, day = 0, league = 0, competition = 0;
    r >> number >> year >> month >> day >> league >> competition;
    g.m_iGameNumber = number;
    g.m_dDate = QDate(year, month, day);
    g.m_iLeagueId = league;
    g.m_iCompetitionId = competition;
    r >> g.m_bPlayed >> g.m_iLastPeriod >> g.m_iHomeGoals >> g.m_iAwayGoals;
    // One block of five in Save's order; the first is the attendance, a head count and not a sum
    // of money.
    int32_t money[5] = {};
    r.Values(money);
    g.m_iAttendance = money[0];
    g.m_iGateRevenue = money[1];
    g.m_iConcessionsRevenue = money[2];
    g.m_iLuxuryBoxRevenue = money[3];
    g.m_iMerchandisingRevenue = money[4];
    uint16_t home = 0, away = 0;
    r >> home >> away >> g.m_iType;
    g.m_iHomeTeam = TeamFromStore(home);
    g.m_iAwayTeam = TeamFromStore(away);
    int32_t stars[3] = {};
    r >> stars[0] >> stars[1] >> stars[2];
    g.m_iFirstStar = stars[0];
    g.m_iSecondStar = stars[1];
    g.m_iThirdStar = stars[2];
    for (Table& table : g.m_aTables)
    {
        // The count has to pass ReadCount before the resize, since it decides how much is
        // allocated.
        int32_t count = 0;
        if (!ReadCount(r, sizeof(int32_t), count))
            return false;
        table.values.resize(count);
        r.Values(table.values.data(), count);
        r >> table.rows;
    }
    int32_t count = 0;
    // A text has no fixed size, so the unit here is only the 32-bit length that QDataStream puts
    // before a string.
    if (!ReadCount(r, sizeof(quint32), count))
        return false;
    // Checking the stream on each turn ends the loop at a read error instead of appending empty
    // texts up to the count.
    for (int32_t i = 0; i < count && StreamOk(in); ++i)
    {
        QString text;
        r >> text;
        g.m_lTexts.append(text);
    }
    int32_t round = 0;
    r >> round;
    g.m_iCompetitionRound = round;
    if (!ReadCount(r, kStoredEventBytes, count))
        return false;
    g.m_vEvents.resize(count);
    // The result of each Load is not looked at here: a QDataStream keeps its first error, so the
    // one check after the loop covers all the events.
    for (CGameEvent& e : g.m_vEvents)
        e.Load(r.Stream());
    if (!StreamOk(in) || !ReadPlayerIds(r.Stream(), g.m_lDressedPlayers, QStringLiteral("CGame::Load")))
        return false;
    int32_t arena = -1, playingLeague = -1;
    r >> arena >> playingLeague;
    g.m_iArenaId = arena;
    g.m_iPlayingLeagueId = playingLeague;
    // The last two ids were read after the previous check, so an entry cut short at its very end
    // is caught here, before anything is replaced.
    if (!StreamOk(in))
        return false;
    *this = std::move(g);
    return true;
}
