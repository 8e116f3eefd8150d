// A manager's career played headless: the game is started through the calls
// a start route makes, the manager takes a club and plays a whole season and
// into the next the way a player does, through the calls the screens make: he
// answers the morning's stops, sets his lines, offers a contract to a free
// agent in the season and another in the summer (asking for the player's
// response and raising until he accepts), offers one of his own players an
// extension, trades with a computer club, sends a player down to his farm
// club and calls him up, and makes his own picks on draft day. The world's
// audit runs after every day; the career fails on any finding, named with
// its day.
#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalLeague.h"
#include "core/sim/HistoricalGame.h"
#include "core/sim/MorningChecks.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/NewGameFolder.h"
#include "core/sim/NewGameManagerForm.h"
#include "core/sim/PlayableLeagues.h"
#include "core/sim/QuickstartGame.h"
#include "core/sim/QuickstartSetWriter.h"
#include "core/sim/SummerMarket.h"
#include "core/sim/WorldAudit.h"
#include "core/store/DatabaseImport.h"
#include "core/store/DatabaseStart.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/ContractNegotiation.h"
#include "core/transactions/ContractOfferAction.h"
#include "core/transactions/DraftRoomMoves.h"
#include "core/transactions/OfferDecision.h"
#include "core/transactions/RosterMoves.h"
#include "core/transactions/TradeAnswer.h"
#include "support/DailyAudit.h"
#include "support/FileCopies.h"
#include "support/NewGameFixture.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace ManagerCareerTestLocal
{
enum class Route
{
    OpeningDayInEurope, // the shipped set, a Swedish club
    Majors,             // the shipped major-league set, its first club
    CustomLeague,       // the custom league wizard's small league
    OwnSet,             // a set the player saved from a Majors game before its first day
    Database,           // New Game From Database, the shipped database's current season
    Historical1990,     // the historical set's 1990 season
};

struct RouteCase
{
    const char* name;
    Route route;
    // Findings of this route alone that the game's table does not hold.
    QVector<WorldAudit::Exception> exceptions;
    // His club has a farm club: he sends a player down and calls him up.
    bool farm = false;
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.name;
}

// What the manager did over the career, so that a career that never reached
// a move shows it.
struct Moves
{
    int linesSet = 0;
    int seasonOffers = 0;
    int summerOffers = 0;
    int extensionOffers = 0;
    int ownPicks = 0;
    int stopsAnswered = 0;
    int accepted = 0; // offers the player took: he signed with the club
    int trades = 0;
    int sentDown = 0;
    int calledUp = 0;
    int extensionStops = 0; // "Contract Extensions!": the window announced
};

class ManagerCareer : public NewGameFixture, public ::testing::WithParamInterface<RouteCase>
{
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        // The custom league wizard starts from the shipped major-league set.
        ASSERT_TRUE(
            CopyTree(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/Majors.quick"),
                     g_FolderList.at(DMPT_USER) + QStringLiteral("/quickstart_games/Majors.quick")));
        ASSERT_TRUE(CopyTree(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/schedules"),
                             g_FolderList.at(DMPT_CUST) + QStringLiteral("/schedules")));
        g_Random.InitGenrand(20141136);
        ASSERT_NE(g_pSim, nullptr);
        // The days' games on the machine's threads, as the window plays them.
        g_pSim->SetDayGameThreads(CSim::DefaultDayGameThreads());
    }

    // --- The start routes ---

    void StartFromSet(const char* set)
    {
        const QString from =
            QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/") + QLatin1String(set);
        ASSERT_TRUE(QFileInfo::exists(from + QStringLiteral("/continents.dat")))
            << "build the target shipped_world first: " << set;
        const QString installed =
            g_FolderList.at(DMPT_USER) + QStringLiteral("/quickstart_games/") + QLatin1String(set);
        ASSERT_TRUE(QFileInfo::exists(installed) || CopyTree(from, installed));
        const QuickstartGame::Outcome outcome = QuickstartGame::Start(
            QuickstartGame::SetFolder(QString::fromLatin1(set)), QStringLiteral("Career"), {});
        TakeActingManagerFromWorld();
        ASSERT_TRUE(outcome.ok) << outcome.text.toStdString();
        ASSERT_NO_FATAL_FAILURE(KeepEveryLeaguePlayable());
    }

    static void KeepEveryLeaguePlayable()
    {
        QList<const CLeague*> offered;
        for (const PlayableLeagues::NationLeagues& nation : PlayableLeagues::Choices())
            for (const CLeague* league : nation.leagues)
                offered.append(league);
        ASSERT_TRUE(PlayableLeagues::Apply(offered));
    }

    static CTeam* FirstClubOf(int league)
    {
        for (CTeam* team : g_Teams)
            if (team && team->IsActive() && team->GetLeagueId() == league)
                return team;
        return nullptr;
    }

    // The manager set-up page: one human manager, his form written as the page
    // writes it (a manager who coaches his club), who makes his own picks.
    void TakeClub(CTeam* club)
    {
        ASSERT_NE(club, nullptr);
        CPersonnel* manager = NewGame::AppendHumanManager();
        NewGame::ManagerForm form;
        form.birthday = QDate(1975, 5, 5);
        form.team = club->m_iId;
        NewGame::ApplyManagerForm(*manager, form);
        manager->m_bOwnDraft = true;
        NewGame::FinishNewGame(manager->m_iId, {});
        TakeActingManagerFromWorld();
        m_iClub = club->m_iId;
    }

    void StartOpeningDayInEurope()
    {
        ASSERT_NO_FATAL_FAILURE(StartFromSet("OpeningDay.quick"));
        const CLeague* swedish = nullptr;
        for (const PlayableLeagues::NationLeagues& nation : PlayableLeagues::Choices())
            if (nation.nation && nation.nation->m_sName == QLatin1String("Sweden") &&
                !nation.leagues.isEmpty())
                swedish = nation.leagues.first();
        ASSERT_NE(swedish, nullptr);
        ASSERT_NO_FATAL_FAILURE(TakeClub(FirstClubOf(swedish->GetId())));
    }

    void StartMajors()
    {
        ASSERT_NO_FATAL_FAILURE(StartFromSet("Majors.quick"));
        ASSERT_NO_FATAL_FAILURE(TakeClub(FirstClubOf(0)));
    }

    // The wizard's pages for a league of eight clubs in two divisions; the
    // initial draft is his first draft day.
    void StartCustomLeague()
    {
        FictionalWorldSettings settings;
        ASSERT_EQ(ImportFictionalBaseSet(FictionalBaseSetFolder(), settings.setAsideCompetitions),
                  HistoricalImportResult::Loaded);
        settings.divisionSizes = {4, 4};
        settings.divisions = 2;
        settings.conferences = 0;
        settings.gamesPerTeam = 28;
        settings.minorLeagueFlag = false;
        ASSERT_TRUE(ApplyFictionalStructure(settings));
        settings.names[0].name = QStringLiteral("Fjord League");
        settings.names[0].abbreviation = QStringLiteral("FJL");
        ApplyFictionalNames(settings, 0);
        const CLeague* major = DATABASE::GetLeague(settings.majorLeague);
        ASSERT_NE(major, nullptr);
        for (int i = 0; i < 4; ++i)
            settings.leagueSettings[0].salaries[i] = major->m_aiContractBasis[i];
        settings.leagueSettings[0].gamesPerTeam = settings.gamesPerTeam;
        ApplyFictionalLeagueSettings(settings, 0);
        ApplyFictionalRules(settings, 0);
        ASSERT_EQ(CreateFictionalGame(QStringLiteral("Career"), settings), FictionalGameResult::Created);
        TakeActingManagerFromWorld();
        ASSERT_NO_FATAL_FAILURE(TakeClub(FirstClubOf(settings.majorLeague)));
    }

    // A Majors game with a manager at its second club, saved from the game
    // menu as a quick-start set of the player's before the first day, closed,
    // and a new game started from that set: his new manager takes the same
    // club.
    void StartOwnSet()
    {
        ASSERT_NO_FATAL_FAILURE(StartFromSet("Majors.quick"));
        CTeam* second = nullptr;
        for (CTeam* team : g_Teams)
            if (team && team->IsActive() && team->GetLeagueId() == 0 && team != FirstClubOf(0) && !second)
                second = team;
        ASSERT_NO_FATAL_FAILURE(TakeClub(second));
        const int club = m_iClub;
        QuickstartSetWriter writer;
        ASSERT_EQ(writer.Save(QStringLiteral("Mine"), QStringLiteral("my set"), {}),
                  QuickstartSetWriter::Result::Written)
            << writer.Error().toStdString();
        CloseOpenGame();
        delete g_pDatabase;
        g_pDatabase = nullptr;
        const QuickstartGame::Outcome outcome =
            QuickstartGame::Start(QuickstartGame::SetFolder(QStringLiteral("Mine.quick")), QStringLiteral("Mine"), {});
        TakeActingManagerFromWorld();
        ASSERT_TRUE(outcome.ok) << outcome.text.toStdString();
        ASSERT_NO_FATAL_FAILURE(KeepEveryLeaguePlayable());
        ASSERT_NO_FATAL_FAILURE(TakeClub(DATABASE::GetTeam(club)));
    }

    // New Game From Database as its dialog takes it: the shipped database read
    // for the program's season, its world selected and built, kept as a set of
    // the player's and started from it; the manager takes the first club.
    void StartFromDatabase()
    {
        m_Date.SetToday(CWorld().GetDate());
        m_Date.World().m_iSeasonYear = CWorld().m_iSeasonYear;
        const DatabaseStart::Kind kind = DatabaseStart::Kind::Current;
        DatabaseImport import(DatabaseImport::Options{false, DatabaseStart::NewWorldSeason()});
        QDirIterator it(QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/database"), {QStringLiteral("master_info.dat")},
                        QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(it.hasNext()) << "build the target shipped_world first";
        const QString names = g_FolderList.at(DMPT_CUST) + QStringLiteral("/database");
        ASSERT_TRUE(import.Read(it.next(), names, names + QStringLiteral("/penalties.csv"), {}));
        {
            DATABASE closing(QStringLiteral("closing"));
            closing.CloseGame();
        }
        NewGameFolder::NewTextEngine();
        import.CommitWorld();
        delete g_pDatabase;
        g_pDatabase = new DATABASE(QStringLiteral("career"));
        DatabaseStart(import.Staging(), kind).SelectWorld();
        DatabaseStart(import.Staging(), kind).BuildWorld(ActingManager());
        const QString folder = QuickstartGame::KeepDatabaseWorld(QStringLiteral("Majors.quick"));
        ASSERT_FALSE(folder.isEmpty()) << "the set could not be written";
        {
            DATABASE closing(QStringLiteral("closing"));
            closing.CloseGame();
            delete g_pDatabase;
            g_pDatabase = nullptr;
        }
        const QuickstartGame::Outcome outcome = QuickstartGame::Start(folder, QStringLiteral("Career"), {});
        TakeActingManagerFromWorld();
        ASSERT_TRUE(outcome.ok) << outcome.text.toStdString();
        ASSERT_NO_FATAL_FAILURE(TakeClub(FirstClubOf(0)));
    }

    void StartHistorical(int season)
    {
        const QString installed = g_FolderList.at(DMPT_USER) + QStringLiteral("/quickstart_games/Historical.quick");
        ASSERT_TRUE(CopyTree(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/Historical.quick"),
                             installed));
        HistoricalSet set;
        m_Date.World().m_iSeasonYear = 2014;
        ASSERT_EQ(ImportHistoricalSet(HistoricalSetFolder(), set), HistoricalImportResult::Loaded);
        HistoricalGameOptions options;
        options.season = season;
        options.name = QStringLiteral("Career");
        ASSERT_EQ(CreateHistoricalGame(options, set), HistoricalGameResult::Created);
        TakeActingManagerFromWorld();
        ASSERT_EQ(CPerson::Today().year(), season);
        ASSERT_NO_FATAL_FAILURE(TakeClub(FirstClubOf(0)));
    }

    void Start(Route route)
    {
        switch (route)
        {
        case Route::OpeningDayInEurope:
            StartOpeningDayInEurope();
            break;
        case Route::Majors:
            StartMajors();
            break;
        case Route::CustomLeague:
            StartCustomLeague();
            break;
        case Route::OwnSet:
            StartOwnSet();
            break;
        case Route::Database:
            StartFromDatabase();
            break;
        case Route::Historical1990:
            StartHistorical(1990);
            break;
        }
    }

    // --- The manager's moves, through the calls of the screens ---

    CTeam* Club() const { return DATABASE::GetTeam(m_iClub); }
    CLeague* League() const { return Club() ? DATABASE::GetLeague(Club()->GetLeagueId()) : nullptr; }

    // The draft page, opened on the draft the morning's stop names (draft
    // day) or on his league's running initial draft, through the calls the
    // page makes: the computer's clubs pick in turn as its Continue has them,
    // and on his own turn he drafts the best player left in the class whom
    // the round allows (Draft Player, then yes to the question).
    void RunOwnDraft(int stopDraft = -1)
    {
        CLeague* league = League();
        for (int id : {stopDraft, league ? league->m_iCurrentDraftId : -1})
        {
            CDraft* draft = DATABASE::GetDraft(id);
            if (!draft || !draft->IsRunningToday())
                continue;
            const DraftRoomMoves::Room room{draft, league, Club(), ActingManager()};
            while (draft->IsRunningToday())
            {
                CTeam* clock = DATABASE::GetTeam(draft->GetClockOwner(league));
                if (clock && clock->m_iId == m_iClub)
                {
                    CPlayer* best = nullptr;
                    for (CPlayer* p : draft->m_lstClass)
                        if (p && DraftRoomMoves::Check(room, *p).isEmpty() &&
                            (!best || p->m_iPotentialOverall > best->m_iPotentialOverall))
                            best = p;
                    if (best && DraftRoomMoves::Execute(room, *clock, *best))
                        ++m_Moves.ownPicks;
                    else
                        DraftRoomMoves::PassPick(room);
                    continue;
                }
                if (clock)
                    clock->KiMakeDraftPick(draft->GetId());
                draft->NextPick(false);
            }
            if (!draft->m_bFinished)
                draft->Conclude(Club(), league, ActingManager());
        }
    }

    // The contract offer page: the offer the rules start, asked about and
    // submitted with the terms the page opens on (his asked salary in every
    // year of the length it offers). A free agent in the regular season
    // decides at once; otherwise he answers within his days.
    bool OfferContract(CPlayer& player)
    {
        CTeam* club = Club();
        CLeague* league = League();
        if (!club || !league)
            return false;
        const int index = ContractNegotiation::StartOffer(player, club->m_iId, league);
        CContract* offer = index >= 0 ? player.GetContractAt(static_cast<uint16_t>(index)) : nullptr;
        if (!offer || offer->m_iStatus != CContract::StatusOffer || offer->m_iAskedSalary <= 0)
            return false;
        const CRules* rules = DATABASE::GetLeagueRules(league);
        ContractTerms terms;
        terms.years = static_cast<uint16_t>(
            std::max<int>(1, ContractNegotiation::LengthsFor(player, *offer, *club, rules).length));
        terms.role = offer->m_iTeamRole;
        ContractOfferAction action(player, *club, index, ActingManager());
        // He asks for the player's response, raising the salary a tenth at a
        // time while the player turns it down, and submits what he accepts.
        int salary = offer->m_iAskedSalary;
        for (int round = 0; round < 4; ++round, salary += salary / 10)
        {
            terms.major = QVector<int>(terms.years, salary);
            terms.minor = QVector<int>(terms.years, rules && rules->HasMinorSalaries() ? -1 : salary);
            if (!action.Check(terms).isEmpty())
                return false;
            if (action.AskForResponse(terms))
            {
                action.Submit(terms);
                m_Offered.append(player.GetId());
                return true;
            }
        }
        return false;
    }

    // The trade page with answers at once: one of the manager's forwards for
    // a weaker forward of a computer club of his league, offered club by
    // club until one takes it, and carried out as FINALIZE does.
    void TradeWithAComputerClub()
    {
        CTeam* club = Club();
        const CRules* rules = DATABASE::GetLeagueRules(League());
        if (!club || !rules || !rules->m_bTrading ||
            (rules->HasTradingDeadline() && rules->GetTradingDeadlineDate() < CPerson::Today()))
            return;
        QList<CPlayer*> own;
        for (CPlayer* p : g_Players)
            if (p && !p->m_bRetired && p->GetTeamId() == m_iClub && p->GetFranchiseTeamId() == m_iClub &&
                p->IsSkater() && p->GetRosterStatus() == RosterActive && p->GetContract())
                own.append(p);
        std::stable_sort(own.begin(), own.end(),
                         [](const CPlayer* a, const CPlayer* b) { return a->m_iOverall > b->m_iOverall; });
        int tries = 0;
        for (CTeam* partner : g_Teams)
        {
            if (!partner || !partner->IsActive() || partner == club || partner->m_bHumanManaged ||
                partner->GetLeagueId() != club->GetLeagueId())
                continue;
            for (CPlayer* theirs : partner->m_lPlayers)
            {
                if (!theirs || theirs->m_bRetired || !theirs->IsSkater() || theirs->GetTeamId() != partner->m_iId ||
                    !theirs->GetContract() || own.size() < 4)
                    continue;
                // His fourth-best skater for a clearly weaker man of theirs.
                CPlayer* mine = own.at(3);
                if (theirs->m_iOverall > mine->m_iOverall - 20 || theirs->m_iOverall < mine->m_iOverall - 80 ||
                    ++tries > 80)
                    continue;
                CTradeOffer* offer = DATABASE::NewTradeOffer();
                offer->m_dateMade = CPerson::Today();
                offer->m_iProposerId = club->m_iId;
                offer->m_iPartnerId = partner->m_iId;
                offer->m_iKeyPlayerId = theirs->GetId();
                offer->m_vecPartnerPlayers.append(theirs->GetId());
                offer->m_vecProposerPlayers.append(mine->GetId());
                offer->m_bTrade = true;
                const uint16_t grade = TradeAnswer::Grade(*partner, *offer);
                if (TradeAnswer::VerdictOf(grade) != TradeAnswer::Verdict::Deal ||
                    TradeAnswer::CheckStillValid(*offer) != TradeAnswer::Void::None)
                {
                    offer->SetState(CTradeOffer::StateFree);
                    continue;
                }
                offer->Execute(ActingManager(), false);
                if (TradeAnswer::PlayersMoved(*offer))
                    ++m_Moves.trades;
                return;
            }
        }
    }

    // The roster page's moves: his weakest skater who may go without
    // waivers is sent down to the first affiliate, and called up again the
    // next day.
    void SendDown()
    {
        CTeam* club = Club();
        CTeam* farm = club ? DATABASE::GetTeam(club->GetAffiliate(1)) : nullptr;
        const CRules* rules = DATABASE::GetLeagueRules(League());
        if (!farm || !DATABASE::GetLeague(farm->GetLeagueId()))
            return;
        CPlayer* weakest = nullptr;
        for (CPlayer* p : g_Players)
        {
            const CContract* contract = p ? p->GetContract() : nullptr;
            if (!contract || p->m_bRetired || p->GetTeamId() != m_iClub || p->GetFranchiseTeamId() != m_iClub ||
                !p->IsSkater() || p->GetRosterStatus() != RosterActive || p->m_iIrlDaysLeft > 0 ||
                p->IsWaiverEligible() || contract->m_bNoMovementClause ||
                (rules && rules->m_bMinorOption &&
                 (!contract->m_bMinorOption || p->GetAge() > rules->m_iMinorOptionMaxAge)) ||
                !farm->KiCheckPlayerMinMaxAge(p, false))
                continue;
            if (!weakest || p->m_iOverall < weakest->m_iOverall)
                weakest = p;
        }
        if (!weakest)
            return;
        RosterMoves::MoveToClub(RosterMoves::Move::Of(weakest, ActingManager(), farm->m_iId));
        if (weakest->GetTeamId() == farm->m_iId)
        {
            ++m_Moves.sentDown;
            m_iSentDown = weakest->GetId();
        }
    }

    void CallUp()
    {
        CPlayer* p = DATABASE::GetPlayer(m_iSentDown);
        if (!p || p->GetFranchiseTeamId() != m_iClub)
            return;
        // A club the send-down left short brings its own man back on the
        // roster check of the same day: he is up again, by the club's move.
        if (p->GetTeamId() == m_iClub)
        {
            ++m_Moves.calledUp;
            return;
        }
        RosterMoves::MoveToClub(RosterMoves::Move::Of(p, ActingManager(), m_iClub));
        m_Moves.calledUp += p->GetTeamId() == m_iClub;
    }

    // The free agent centre: the best free agents of his position needs, one
    // offer at a time until one is made.
    bool OfferToAFreeAgent()
    {
        QList<CPlayer*> free;
        for (CPlayer* p : g_Players)
            if (p && !p->m_bRetired && !p->m_bInactive && p->GetTeamId() < 0 && p->GetFranchiseTeamId() < 0 &&
                p->GetAge() >= 20)
                free.append(p);
        std::stable_sort(free.begin(), free.end(),
                         [](const CPlayer* a, const CPlayer* b) { return a->m_iOverall > b->m_iOverall; });
        for (int i = 0; i < std::min<int>(free.size(), 40); ++i)
            if (OfferContract(*free.at(i)))
                return true;
        return false;
    }

    // The roster page's extension of a player whose contract ends this season.
    void OfferAnExtension()
    {
        for (CPlayer* p : g_Players)
            if (p && !p->m_bRetired && p->GetFranchiseTeamId() == m_iClub && p->GetContract() &&
                p->GetContract()->GetRemainingYears() == 1 && !p->GetContract(true) && OfferContract(*p))
            {
                ++m_Moves.extensionOffers;
                return;
            }
    }

    // The morning: every stop answered as the manager would on its screen,
    // his draft made by hand, his lines set on a game day.
    void Morning()
    {
        CPersonnel* manager = ActingManager();
        ASSERT_NE(manager, nullptr);
        MorningChecks::Kinds answered;
        while (const std::optional<MorningStop> stop = MorningChecks::Run(*manager, true, answered))
        {
            answered.set(stop->kind);
            ++m_Moves.stopsAnswered;
            if (stop->screen == MorningStop::Screen::ContractExtensions)
                ++m_Moves.extensionStops;
            if (stop->screen == MorningStop::Screen::Draft)
                RunOwnDraft(stop->draftId);
            else
                MorningChecks::Answer(*stop, *manager);
        }
        RunOwnDraft();
        if (CTeam* club = Club(); club && club->HasGameToday(false) && club->HasIncompleteLines(false))
        {
            club->AutoLineup();
            ++m_Moves.linesSet;
        }
    }

    int m_iClub = -1;
    int m_iSentDown = -1;
    QDate m_dTurn;
    QVector<int> m_Offered;
    QSet<int> m_Joined; // of the offered, those who joined his club
    Moves m_Moves;
};

const RouteCase kRoutes[] = {
    {"OpeningDayInEurope", Route::OpeningDayInEurope, {}},
    {"Majors", Route::Majors, {}, true},
    {"CustomLeague", Route::CustomLeague, {}},
    {"OwnSet", Route::OwnSet, {}, true},
    {"Database", Route::Database, {}},
    {"Historical1990",
     Route::Historical1990,
     {{WorldAudit::Rule::ScheduleBalance, "games where others play 80",
       "the schedule generator's rule: the 1991 expansion gives the major league 23 clubs in conferences "
       "of 12 and 11, so every game moves into the conferences, and the division of six in the conference "
       "of eleven cannot reach 80 (its clubs play 64 or 68); the generator keeps such a schedule, judged "
       "unbalanced"}}},
};

INSTANTIATE_TEST_SUITE_P(Routes, ManagerCareer, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<RouteCase>& info)
                         { return std::string(info.param.name); });

TEST_P(ManagerCareer, ASeasonAndIntoTheNextKeepsTheWorldsRules)
{
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().route));
    ASSERT_NE(Club(), nullptr);
    DailyAudit audit(GetParam().exceptions);
    audit.Check("start");
    const int firstYear = g_pSim->World().m_iSeasonYear;
    int daysAfterTurn = -1;
    for (int day = 0; day < 420 && daysAfterTurn < 20; ++day)
    {
        // From the day after he sent a man down, before the day's stops, he
        // calls him up again as soon as the move is his to make.
        if (day >= 26 && m_Moves.calledUp == 0)
            CallUp();
        ASSERT_NO_FATAL_FAILURE(Morning());
        const CLeague* league = League();
        const bool turnAhead = g_pSim->IsSeasonRolloverDay();
        if (day == 20 && OfferToAFreeAgent())
            ++m_Moves.seasonOffers;
        if (day == 40)
            OfferAnExtension();
        if (day == 25)
            SendDown();

        // Once a week until a computer club takes his trade, on the days
        // his league trades.
        if (day % 7 == 1 && m_Moves.trades == 0)
            TradeWithAComputerClub();
        if (daysAfterTurn == 3 && OfferToAFreeAgent())
            ++m_Moves.summerOffers;
        g_pSim->SimDay(ActingManager());
        ASSERT_TRUE(g_pSim->AdvanceWorldDate(ActingManager()));
        // A man he signed counts the day he joins: a one-year deal taken in
        // October has run out by the end of the run.
        for (int id : std::as_const(m_Offered))
            if (const CPlayer* p = DATABASE::GetPlayer(id); p && p->GetFranchiseTeamId() == m_iClub)
                m_Joined.insert(id);
        audit.Check(league && league->GetSeasonPhase() == 0 ? "season" : "off-season");
        if (turnAhead)
        {
            daysAfterTurn = 0;
            m_dTurn = CPerson::Today();
        }
        else if (daysAfterTurn >= 0)
            ++daysAfterTurn;
    }
    EXPECT_EQ(g_pSim->World().m_iSeasonYear, firstYear + 1);
    EXPECT_GE(daysAfterTurn, 20);
    EXPECT_GT(m_Moves.stopsAnswered + m_Moves.linesSet, 0);
    EXPECT_GT(m_Moves.seasonOffers, 0);
    EXPECT_GT(m_Moves.summerOffers, 0);
    m_Moves.accepted = static_cast<int>(m_Joined.size());
    EXPECT_GT(m_Moves.accepted, 0) << "no offer of his was taken";
    // The summer's market has prices: the free agents his league's clubs
    // signed since the turn of the season are not nearly all paid the least.
    if (const CLeague* league = League(); league && m_dTurn.isValid())
    {
        const SummerMarket market = SummerMarket::Take(*league, m_dTurn, CPerson::Today());
        const std::string figures = std::to_string(market.signings) + " signings, median " +
                                    std::to_string(market.median) + ", 90th percentile " +
                                    std::to_string(market.percentile90) + ", least asked " +
                                    std::to_string(market.floorSalary) + ", at the least " +
                                    std::to_string(market.minimumShare);
        RecordProperty("summer_market", figures);
        if (market.signings >= 10 && market.minimumSalary > 0)
        {
            EXPECT_LT(market.minimumShare, 0.75) << figures;
        }
    }
    // A league that drafts had its draft in the career: he made his picks. A
    // historical game whose rookies join their clubs without a draft (the
    // start's choice) holds its draft days without a class.
    const CWorld& world = g_pSim->World();
    if (const CLeague* league = League(); league &&
                                          (league->GetDraftOneId() >= 0 || league->m_iCurrentDraftId >= 0) &&
                                          (!world.IsHistorical() || world.m_bDraftRookies))
    {
        EXPECT_GT(m_Moves.ownPicks, 0) << "he made no draft pick of his own";
    }
    EXPECT_GT(m_Moves.trades, 0) << "no computer club took his trade";
    if (GetParam().farm)
    {
        EXPECT_GT(m_Moves.sentDown, 0) << "nobody was sent down";
        EXPECT_GT(m_Moves.calledUp, 0) << "nobody was called up";
    }
    audit.ExpectNoFinding();
    RecordProperty("moves", QStringLiteral("lines %1 offers %2+%3 accepted %4 extensions %5 picks %6 stops %7 "
                                           "trades %8 down %9 up %10 extension-window stops %11")
                                .arg(m_Moves.linesSet)
                                .arg(m_Moves.seasonOffers)
                                .arg(m_Moves.summerOffers)
                                .arg(m_Moves.accepted)
                                .arg(m_Moves.extensionOffers)
                                .arg(m_Moves.ownPicks)
                                .arg(m_Moves.stopsAnswered)
                                .arg(m_Moves.trades)
                                .arg(m_Moves.sentDown)
                                .arg(m_Moves.calledUp)
                                .arg(m_Moves.extensionStops)
                                .toStdString());
}
} // namespace ManagerCareerTestLocal
