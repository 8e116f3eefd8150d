/*
 * Turns the player, template and staff entries of a database stream into records. ReadPlayer and
 * ReadStaff begin with ReadPersonHead, which links names through LinkName, then read the values of
 * both starts in stored order and keep one set. A record is appended only after its last read has
 * succeeded, so a failed entry adds none. Players and staff go to m_Staging beside the parallel
 * lists playerRemoved and staffActive, while templates go straight to m_World. Teams have to be
 * staged first, and for staff also leagues and nations, because they are looked up while reading.
 */
#include "core/store/DatabaseImport.h"

#include "core/database/CRandom.h"
#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/StreamCounts.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/KeptBestPositions.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CStaffSeasonLine.h"

#include <algorithm>

// The entries of a database's "player", "template" and "staff" files. People
// carry some values twice, for a "Current" and an "Opening Day" start; the
// start in use keeps one set.

using namespace DatabaseEntries;

namespace
{
// The deepest potential level a database stores (-20: a potential of 951 to 1000).
constexpr int kMaxPotentialLevel = 20;

// A u16 count, an int the game does not use, then count records of `width`
// u16 values.
bool ReadRecordRows(QDataStream& in, int width, QList<QList<uint16_t>>& rows)
{
    uint16_t count = 0;
    int32_t ignored = 0;
    in >> count >> ignored;
    // The size is tested before any row is built. A refusal also marks the stream corrupt, so
    // callers that test the stream afterwards see the failure too.
    if (!StreamOk(in) || !CountFits(in, qint64(count) * width, 2))
    {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    for (uint16_t r = 0; r < count; ++r)
    {
        QList<uint16_t> row(width);
        for (uint16_t& v : row)
            in >> v;
        rows.append(row);
    }
    return StreamOk(in);
}

// The salary table of a contract: value i into element i of its 28 values.
void FillSalaries(CContract* contract, const QList<int32_t>& values, uint16_t slotCount)
{
    if (!contract)
        return;
    contract->m_iSlotCount = slotCount;
    for (int i = 0; i < std::min<qsizetype>(values.size(), 2 * CContract::kYearSlots); ++i)
        contract->SetSalaryValue(i, values.at(i));
}

} // namespace

// Finds the text in the shared name pool or adds it, then asks the pool for its index. The kind
// only decides how a new text is added; the lookup ignores it, so a text already present is reused
// whatever it was added as.
int DatabaseImport::LinkName(const QString& name, int kind, CNamePoolEntry*& entry)
{
    entry = nullptr;
    // An empty nickname means none and gives index -1 with a null entry; empty first and last
    // names still go through the pool.
    if (kind == 2 && name.isEmpty())
        return -1;
    CNamePool& pool = m_World.names;
    entry = pool.FindNameEntry(name);
    if (!entry)
        entry = kind == 0   ? pool.AddLastName(name)
                : kind == 1 ? pool.AddFirstName(name)
                            : pool.AddNickName(name);
    return pool.FindNameIndex(name);
}

// Reads the fields that open both player and staff entries. The id goes back to the caller, which
// stores it in the record at the end.
bool DatabaseImport::ReadPersonHead(QDataStream& in, CPerson& person, int& id, int minYear, int maxYear)
{
    QString lastName, firstName, nickName;
    uint16_t year = 0, month = 0, day = 0;
    int32_t ignored = 0;
    in >> id >> lastName >> firstName >> nickName >> year >> month >> day >> person.m_iNationId >>
        person.m_iSecondNationId >> person.m_iBirthCityId >> ignored >> person.m_iReserved;
    // Tested before LinkName runs, so names from a broken read do not enter the pool.
    if (!StreamOk(in))
        return false;
    person.m_iLastNameId = LinkName(lastName, 0, person.m_pLastName);
    person.m_iFirstNameId = LinkName(firstName, 1, person.m_pFirstName);
    person.m_iNickNameId = LinkName(nickName, 2, person.m_pNickName);
    // A birth year the database cannot mean becomes 1960; an impossible month or
    // day the first; a date that still is none, or lies too late, 1 January.
    const int y = year < minYear || year > maxYear ? 1960 : year;
    // Month and day are mended separately: day 5 of month 13 in 1985 becomes 5 January 1985. A
    // zero passes these two lines but makes the QDate invalid, as 30 February does, and ends as 1
    // January.
    const int m = month > 12 ? 1 : month;
    const int d = day > 31 ? 1 : day;
    const QDate date(y, m, d);
    person.m_dBirthDate = !date.isValid() || date.year() >= 2011 ? QDate(y, 1, 1) : date;
    return true;
}

bool DatabaseImport::ReadPlayer(QDataStream& in)
{
    const bool current = !m_Options.openingDay;
    auto record = std::make_unique<CPlayer>();
    CPlayer& p = *record;
    int id = -1;
    if (!ReadPersonHead(in, p, id, 1890, 2012))
        return false;
    PlayerStartValues now, opening;
    uint16_t kind = 0, ignored = 0, proneness = 0;
    in >> p.m_iWeight >> p.m_iHeight >> p.m_iShoots >> now.playTeam >> now.contractTeam >> now.active >>
        kind >> p.m_iFavouriteTeamId >> p.m_iDislikedTeamId >> p.m_iReputation >> ignored;
    in >> p.m_aAttributes[CPlayer::AttrConsistency] >> p.m_aAttributes[CPlayer::AttrBigGames] >> proneness;
    for (CPlayer::Attribute a : kPlayerRatingOrder)
        in >> p.m_aAttributes[a];
    int32_t potentials[3] = {};
    in >> potentials[0] >> potentials[1] >> potentials[2];
    if (!StreamOk(in))
        return false;

    // Injury proneness in tens; one body part, drawn, carries it.
    p.m_iInjuryProneness = static_cast<uint16_t>(proneness * 10);
    // A stored 7 has become 70 by now; a stored 0 is replaced by 100.
    if (p.m_iInjuryProneness == 0)
        p.m_iInjuryProneness = 100;
    uint16_t* parts[4] = {&p.m_iLegProneness, &p.m_iTorsoProneness, &p.m_iArmProneness, &p.m_iHeadProneness};
    for (uint16_t* s : parts)
        *s = 0;
    // Truncating after adding 1 turns a draw of 2.7 into slot 3, the arm. The range test below
    // guards the array index.
    const int slot = static_cast<int>(g_Random.NextRealUpTo(4) + 1);
    if (slot >= 1 && slot <= 4)
        *parts[slot - 1] = p.m_iInjuryProneness;
    // A negative potential is a level: the exact value is drawn within it.
    // The levels run from 1 to 20; one beyond them is damage, refused.
    int* targets[3] = {&p.m_iOffensivePotential, &p.m_iDefensivePotential, &p.m_iGoaliePotential};
    using SetLevel = void (*)(CPlayer&, int);
    const SetLevel levels[3] = {[](CPlayer& player, int level) { player.SetOffensivePotentialLevel(level); },
                                [](CPlayer& player, int level) { player.SetDefensivePotentialLevel(level); },
                                [](CPlayer& player, int level) { player.SetGoaliePotentialLevel(level); }};
    // Three cases per potential: -21 or lower rejects the player, -20 to -1 goes to the level
    // setter with its sign, and 0 or more is stored as the exact value.
    for (int k = 0; k < 3; ++k)
    {
        if (potentials[k] < -kMaxPotentialLevel)
        {
            LogLine(QStringLiteral("DatabaseImport::ReadPlayer - player %1 holds potential level %2, beyond %3 ")
                        .arg(id)
                        .arg(potentials[k])
                        .arg(-kMaxPotentialLevel));
            return false;
        }
        if (potentials[k] >= 0)
            *targets[k] = potentials[k];
        else
            levels[k](p, potentials[k]);
    }

    // The draft record rows; three of the seven values are stored one lower.
    uint16_t rowCount = 0, positionCount = 0;
    QList<int32_t> draftRows;
    in >> rowCount;
    if (!StreamOk(in) || !ReadCountedList(in, draftRows))
        return false;
    // The list is flat, seven values to a row, so the column is the index modulo 7. Element 9 is
    // column 2 of the second row and is kept one lower.
    for (qsizetype i = 0; i < draftRows.size(); ++i)
    {
        const int column = static_cast<int>(i % 7);
        p.m_lDraftRecords.append(column == 2 || column == 3 || column == 5 ? draftRows.at(i) - 1
                                                                           : draftRows.at(i));
    }
    // Counted from the values actually read, not from rowCount, and in whole rows: 15 values give
    // 2.
    p.m_iDraftRecordCount = static_cast<uint16_t>(draftRows.size() / 7);
    QList<uint16_t> positions;
    in >> positionCount;
    if (!StreamOk(in) || !ReadCountedList(in, positions))
        return false;
    for (int i = 0; i < std::min<qsizetype>(positions.size(), p.m_vPositionTable.size()); ++i)
        p.m_vPositionTable[i] = static_cast<int16_t>(positions.at(i));
    KeptBestPositions::NoteChange();
    // The team pick lists each player at the position his ratings give him;
    // the world's build settles it again once missing ratings are filled.
    p.m_iPosition = p.GetBestPosition();

    QList<int32_t> ignoredList;
    in >> now.slotCount;
    if (!StreamOk(in) || !ReadCountedList(in, now.salaries))
        return false;
    in >> ignored;
    if (!StreamOk(in) || !ReadCountedList(in, ignoredList))
        return false;
    in >> now.termination;
    if (!StreamOk(in) || !ReadCountedList(in, now.rights))
        return false;

    // Season lines: the skater's, then the goalie's.
    QList<QList<uint16_t>> skaterRows, goalieRows;
    if (!ReadRecordRows(in, 29, skaterRows) || !ReadRecordRows(in, 15, goalieRows))
        return false;
    for (const QList<uint16_t>& v : skaterRows)
    {
        CSkaterSeasonLine line;
        line.m_iSeason = v[0];
        line.m_iTeamId = v[1];
        // The league is asked of the staged team for that season, so teams must be staged before
        // players. Without such a team the line keeps its default league.
        if (const CTeam* team = m_Staging.teams.at(v[1]))
            line.m_iLeagueId = team->GetSeasonLeagueId(v[0]);
        line.m_iGamesPlayed = v[2];
        line.m_iGoals = v[3];
        line.m_iAssists = v[4];
        line.m_iPenaltyMinutes = v[5];
        // Stored with 1000 added so that an unsigned value can carry it: 985 means -15.
        line.m_iPlusMinus = static_cast<int16_t>(v[6] - 1000);
        line.m_iPowerPlayGoals = v[7];
        line.m_iPowerPlayAssists = v[8];
        line.m_iShortHandedGoals = v[9];
        line.m_iShortHandedAssists = v[10];
        line.m_iGameWinningGoals = v[11];
        line.m_iShootoutGoals = v[14];
        line.m_iShootoutAttempts = v[15];
        line.m_iFaceoffsTaken = v[16];
        line.m_iFaceoffsWon = v[17];
        line.m_iFirstGoals = v[18];
        line.m_iHits = v[19];
        line.m_iGiveaways = v[20];
        line.m_iTimeEven = v[21];
        line.m_iTimePowerPlay = v[22];
        line.m_iTimeShortHanded = v[23];
        line.m_iTakeaways = v[24];
        line.m_iShotsBlocked = v[25];
        line.m_iKind = v[27] != 0 ? 5 : 1;
        line.m_iCompetitionId = v[27] != 0 ? 0 : -1;
        p.m_lSkaterSeasonLines.push_back(line);
    }
    for (const QList<uint16_t>& v : goalieRows)
    {
        CGoalieSeasonLine line;
        line.m_iSeason = v[0];
        line.m_iTeamId = v[1];
        line.m_iGamesPlayed = v[2];
        // Multiplied by 60, so a stored 50 becomes 3000; the skater times above are kept as
        // stored.
        line.m_iTimeOnIce = v[3] * 60;
        line.m_iWins = v[4];
        line.m_iLosses = v[5];
        line.m_iOvertimeLosses = v[6];
        line.m_iEmptyNetGoalsAgainst = v[7];
        line.m_iShutouts = v[8];
        line.m_iGoalsAgainst = v[9];
        line.m_iShotsAgainst = v[10];
        line.m_iPenaltyMinutes = v[11];
        line.m_iKind = v[13] != 0 ? 5 : 1;
        line.m_iCompetitionId = v[13] != 0 ? 0 : -1;
        p.m_lGoalieSeasonLines.push_back(line);
    }

    in >> now.jersey;
    QString texts[7];
    for (QString& text : texts)
        in >> text;
    p.m_sTextId = texts[1];
    for (int k = 0; k < 5; ++k)
        p.SetExtraText(k, texts[2 + k]);
    for (uint16_t& level : p.m_aCareerYears)
        in >> level;
    // Skipped values still have to be consumed with their exact width and count, or the later
    // fields would be read from the wrong place.
    SkipStored<uint16_t>(in, 3);
    in >> p.m_iTemplateId;
    SkipStored<uint16_t>(in, 5);
    SkipStored<int32_t>(in, 2);
    // Fourteen lists of int pairs are passed over, at 8 bytes a pair: a count of 3 skips 6 values.
    for (int list = 0; list < 14; ++list)
    {
        int32_t pairCount = 0;
        if (!ReadCount(in, 8, pairCount))
            return false;
        SkipStored<int32_t>(in, 2 * pairCount);
    }
    bool removed = false;
    in >> removed >> now.flags[0] >> now.flags[1] >> now.secondTeam >> now.nextTeam >> p.m_iJuniorPath;
    SkipStored<bool>(in, 1);
    in >> p.m_iScoutingError >> opening.playTeam >> opening.contractTeam >> opening.jersey >> opening.active;
    if (!StreamOk(in) || !ReadCountedList(in, opening.rights))
        return false;
    in >> opening.slotCount;
    if (!StreamOk(in) || !ReadCountedList(in, opening.salaries))
        return false;
    in >> opening.termination >> opening.secondTeam >> opening.nextTeam >> opening.flags[0] >>
        opening.flags[1];
    SkipStored<bool>(in, 1);
    if (!StreamOk(in))
        return false;

    // The start in use: its teams, contract and rights.
    const PlayerStartValues& use = current ? now : opening;
    // Appended after the last possible failed read, so entry i here belongs to player i of
    // m_Staging.players; TakeRecords looks it up by that index.
    m_Staging.playerRemoved.append(removed);
    p.m_bActiveInDatabase = use.active;
    p.m_iJerseyNumber = use.jersey;
    p.m_iPreferredNumber = use.jersey;
    // The position in this list is a league's import index and the value a team's;
    // TranslateReferences renumbers both later.
    p.m_vLeagueRights += QVector<int>(use.rights.begin(), use.rights.end());
    int playTeam = use.playTeam;
    int contractTeam = use.contractTeam;
    CContract* contract = nullptr;
    // A contract is made only when the start itself names a contract team. This has to come before
    // the teams are completed below, or a player with just a playing team would get one.
    if (contractTeam >= 0)
    {
        contract = p.AppendContract();
        FillSalaries(contract, use.salaries, std::min<uint16_t>(use.slotCount, CContract::kYearSlots));
        contract->m_iTerminationLeagueId = use.termination;
        contract->m_bNoTradeClause = use.flags[0];
        contract->m_bNoMovementClause = use.flags[1];
    }
    // A missing team is filled from the other: playing team 12 and contract team -1 give 12 for
    // both. With both at -1 the player stays without a club.
    if (playTeam >= 0 && contractTeam < 0)
        contractTeam = playTeam;
    if (contractTeam >= 0 && playTeam < 0)
        playTeam = contractTeam;
    p.m_iTeamId = playTeam;
    p.m_iFranchiseTeamId = contractTeam;
    if (contract)
    {
        contract->m_iContractTeamId = contractTeam;
        contract->m_iKind = kind;
        // A player who moves on at the season's end: his current contract ends
        // with it and the later years form the next contract.
        if (use.secondTeam != use.nextTeam && contract->GetRemainingYears() > 1)
        {
            // The years from index 1 on move down by one into the next contract. With three slots
            // lastSlot is 2, so years 1 and 2 become years 0 and 1 there, and the current contract
            // keeps year 0 with -1 in the two moved years.
            const int lastSlot = std::min<int>(contract->m_iSlotCount, CContract::kYearSlots) - 1;
            CContract* next = p.AppendContract();
            contract = p.GetContractAt(0); // the list may have moved
            next->m_iStatus = CContract::StatusNext;
            next->m_iContractTeamId = contractTeam;
            next->m_bOwnTeamOffer = contractTeam == contract->m_iContractTeamId;
            next->m_iKind = CContract::KindStandard;
            next->m_iSlotCount = contract->m_iSlotCount;
            for (int y = 1; y <= lastSlot; ++y)
                for (int column = 0; column < 2; ++column)
                {
                    next->SetYearSalary(y - 1, column, contract->GetYearSalary(y, column));
                    contract->SetYearSalary(y, column, -1);
                }
        }
    }
    p.m_iId = id;
    m_Staging.players.append(std::move(record));
    return true;
}

// Templates skip the staging and go directly into the world, with the id that stands in front of
// the values CPlayerTemplate::Load reads.
bool DatabaseImport::ReadTemplate(QDataStream& in)
{
    auto record = std::make_unique<CPlayerTemplate>();
    in >> record->m_iId;
    if (!StreamOk(in) || !record->Load(in))
        return false;
    m_World.templates.append(std::move(record));
    return true;
}

bool DatabaseImport::ReadStaff(QDataStream& in)
{
    const bool current = !m_Options.openingDay;
    auto record = std::make_unique<CPersonnel>();
    CPersonnel& s = *record;
    int id = -1;
    if (!ReadPersonHead(in, s, id, 1870, 2011))
        return false;
    int32_t team = -1, role = -1, openingRole = -1, openingTeam = -1;
    bool active = false, openingActive = false;
    uint16_t ignored = 0;
    in >> team >> active >> s.m_iFavouriteTeamId >> s.m_iDislikedTeamId >> s.m_iReputation >> ignored;
    in >> s.m_iPatience >> s.m_iNegotiating >> s.m_iTacticAdjustment >> s.m_iTrainingAdjustment >>
        s.m_iPlayerManagement >> s.m_iPlayerPreference >> s.m_iScoutAbilities >> s.m_iScoutPotential >>
        s.m_iScoutThird >> s.m_iScoutFourth >> s.m_iCoachForwards >> s.m_iCoachDefense >> s.m_iCoachGoalies >>
        s.m_iCoachProspects >> s.m_iCoachFifth;
    in >> role;
    // Both season lists are read because the role that picks one of them is settled only after the
    // opening values further on.
    QList<QList<uint16_t>> managerRows, otherRows;
    if (!StreamOk(in) || !ReadRecordRows(in, 9, managerRows) || !ReadRecordRows(in, 9, otherRows))
        return false;
    SkipStored<int32_t>(in, 2);
    in >> s.m_iFinancialPatience >> openingActive >> openingRole >> openingTeam;
    if (!StreamOk(in))
        return false;
    if (!current)
    {
        active = openingActive;
        team = openingTeam;
        // An opening role outside 0 to 7 leaves the current role in place, while team and active
        // flag are taken over without a test.
        if (openingRole >= 0 && openingRole <= 7)
            role = openingRole;
    }
    s.m_iRole = role;
    s.m_iTeamId = team;
    // Runs parallel to m_Staging.staff, which gets its record below with no failing return in
    // between; TakeRecords reads the flag by index.
    m_Staging.staffActive.append(active);
    // Managers keep the first list of seasons, every other role the second.
    const bool manager = role == CPersonnel::RoleManagerCoach || role == CPersonnel::RoleGeneralManager;
    for (const QList<uint16_t>& v : manager ? managerRows : otherRows)
    {
        auto* line = new CStaffSeasonLine;
        line->m_iSeason = v[0];
        line->m_iTeam = v[1];
        // The team is asked for its own league, not for its league in the line's season as with
        // skater lines. An unknown team leaves the line's league at its default.
        const CTeam* lineTeam = m_Staging.teams.at(v[1]);
        if (lineTeam)
            line->m_iLeague = static_cast<uint16_t>(lineTeam->GetLeagueId());
        line->m_iGames = v[2];
        line->m_iWins = v[3];
        line->m_iLosses = v[4];
        line->m_iDraws = v[5];
        line->m_iOvertimeLosses = v[6];
        line->m_iPoints = 0;
        line->m_bFlag1 = v[7] == 1;
        line->m_bFlag2 = v[8] == 1;
        line->m_iKind = 1;
        s.m_lSeasonLines.append(line);
    }
    const CTeam* ownTeam = m_Staging.teams.at(team);
    FillMissingRatings(s, m_World.nations.at(s.m_iNationId),
                       ownTeam ? m_Staging.leagues.at(ownTeam->GetLeagueId()) : nullptr);
    s.m_iId = id;
    m_Staging.staff.append(std::move(record));
    return true;
}

// Treats 0 as a missing ability and draws a value for it. The limit is twice the nation's strength
// level, or 10 without a nation: level 8 and a draw of 0.5 give 8. The product is truncated, so a
// very low draw can leave 0.
void DatabaseImport::FillMissingRatings(CPersonnel& staff, const CNation* nation, const CLeague* league)
{
    const int bound = nation ? 2 * nation->GetStrengthLevel(0.0001) : 10;
    for (uint16_t* ability : {&staff.m_iNegotiating, &staff.m_iTacticAdjustment, &staff.m_iPlayerManagement,
                              &staff.m_iScoutAbilities, &staff.m_iScoutPotential, &staff.m_iCoachForwards,
                              &staff.m_iCoachDefense, &staff.m_iCoachGoalies, &staff.m_iCoachProspects})
        if (*ability == 0)
            *ability = static_cast<uint16_t>(g_Random.NextReal() * bound);
    if (staff.m_iReputation == 0)
        staff.CalcReputation(league);
}
