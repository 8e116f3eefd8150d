/*
 * Turns a roster code into the question or notice shown to the manager, and carries out the move
 * behind a Yes. The table kRows ties each code to what OK does, the records it needs, its text and
 * its move. Check and Execute each build new Records from the Ask, find the row and test HasNeeds
 * before calling the row's functions, which therefore use the records their row names without
 * testing them. The moves either pass those records to RosterMoves through MoveOf or act directly
 * on a club, league or player. BackFromClearedWaivers stands outside the table and changes the
 * player before the question is answered.
 */
#include "core/transactions/RosterQuestions.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/ClubMoney.h"
#include "core/transactions/LeagueWaivers.h"
#include "core/transactions/RosterMoves.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>

namespace RosterQuestionsLocal
{
// The questions keep the context the translations file them under
// (RosterLimitDialog, the window that asks them).

constexpr int kLongTermInjuryDays = 24;
// Written by LapseRights in the place of a club id, so it has to stay outside the range of real
// ids.
constexpr int kRightsLapsed = -2;

// The records a question and its move read; any of them may be missing.
struct Records
{
    CPlayer* player = nullptr;       // P, the player asked about
    CTeam* playerTeam = nullptr;     // PT, the club he plays for
    CPersonnel* manager = nullptr;   // the active manager
    CTeam* club = nullptr;           // MT, the manager's club
    CLeague* league = nullptr;       // ML, its league
    CRules* rules = nullptr;         // MR, that league's rules
    CTeam* target = nullptr;         // DT, the club the question names
    CLeague* targetLeague = nullptr; // DL
    CRules* targetRules = nullptr;   // DR

    // A missing record leaves those that hang on it null: without a manager there is no club and
    // no league. The target depends on a.team alone, so it can be there when the manager's club is
    // not. What a.team means depends on the code; for waivers it is the club placing the player.
    explicit Records(const RosterQuestions::Ask& a)
    {
        player = DATABASE::GetPlayer(a.player);
        playerTeam = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
        manager = a.manager;
        club = manager && manager->GetTeamId() >= 0 ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
        league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
        rules = DATABASE::GetLeagueRules(league);
        target = DATABASE::GetTeam(a.team);
        targetLeague = target ? DATABASE::GetLeague(target->GetLeagueId()) : nullptr;
        targetRules = DATABASE::GetLeagueRules(targetLeague);
    }
};

// Names and money go into a rich-text label: every name is escaped.
QString Name(const CPerson* person)
{
    // Escaping is done on the name alone, before it goes into the sentence, so that the <br> the
    // texts add themselves still works as a line break. A null person gives an empty string.
    return person ? person->GetFullName().toHtmlEscaped() : QString();
}

QString ClubName(const CTeam* team)
{
    return team ? team->GetFullName(-1).toHtmlEscaped() : QString();
}

QString Money(int amount)
{
    return HelperOrDefault().GetMoneyText(amount);
}

// What the OK button does.
enum class Ok
{
    Move,    // carries out the move
    Nothing, // a notice: OK only refreshes
    Hidden,  // a notice with CANCEL only
};

// The records a code cannot do without.
enum Need : unsigned
{
    // Each need is a bit of its own, so rows join them with |: kP | kMgr is 1 | 2 = 3. NeedClub
    // and NeedLeague ask for one record each, where NeedClubRules asks for club, league and rules
    // together.
    NeedNothing = 0,
    NeedPlayer = 1,
    NeedClubRules = 2, // the manager's club, its league and their rules
    NeedClub = 4,
    NeedLeague = 8,
    NeedTarget = 16,
};

// One line of the table. Both functions are plain pointers, so a lambda used in a row must not
// capture anything. The move is null in rows whose Ok is not Move.
struct Row
{
    int code;
    Ok ok;
    unsigned needs;
    QString (*text)(const Records& r);
    void (*move)(RosterQuestions::Outcome& out, const Records& r, const RosterQuestions::Ask& a);
};

// --- The cap line of the moves between clubs ---

QString CapLine(const Records& r)
{
    // The rows that add this line need only the player and the target, so rules and club can be
    // null here. Without a salary cap there is nothing to tell.
    if (!r.rules || r.rules->GetSalaryCap() <= 0)
        return QString();
    // The change the club's cap hit will show, as the cap rules count it.
    if (r.club && r.target != r.club && r.player->GetTeamId() == r.club->GetId())
        return QStringLiteral("<br>") +
               QCoreApplication::translate("RosterLimitDialog", "The Cap hit will be reduced by %1")
                   .arg(Money(-ClubCapHitChange(*r.player, *r.club, r.target ? r.target->GetId() : -1)));
    // The player joins the manager's club, and the change is shown as it is. The branch above
    // negates it for a player who leaves: a change of -500 reads as reduced by 500.
    if (r.club && r.target == r.club)
        return QStringLiteral("<br>") +
               QCoreApplication::translate("RosterLimitDialog", "The Cap hit will be increased by %1")
                   .arg(Money(ClubCapHitChange(*r.player, *r.club, r.club->GetId())));
    // A move between two other clubs does not touch the manager's cap, so it gets no line.
    return QString();
}

// --- The moves ---

// The records of the engine's roster move.
RosterMoves::Move MoveOf(const Records& r)
{
    // Copies the pointers Records has already found, where Move::Of would look them all up again.
    // A field added to Move has to be copied here too, or it stays null for these moves.
    RosterMoves::Move m;
    m.player = r.player;
    m.playerTeam = r.playerTeam;
    m.manager = r.manager;
    m.club = r.club;
    m.league = r.league;
    m.rules = r.rules;
    m.target = r.target;
    return m;
}

// This and the following moves share the signature that Row::move asks for, with unused parameters
// left unnamed. They return nothing; what the page must learn goes into the Outcome.
void Activate(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    RosterMoves::Activate(MoveOf(r));
}

void ToInjuryList(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    RosterMoves::ToInjuryList(MoveOf(r));
}

void MoveToClub(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    RosterMoves::MoveToClub(MoveOf(r));
}

void EmergencyCallUp(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    RosterMoves::EmergencyCallUp(MoveOf(r));
}

void ToReserveList(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    RosterMoves::ToReserveList(MoveOf(r));
}

void PlaceOnWaivers(RosterQuestions::Outcome& out, const Records& r, const RosterQuestions::Ask& a)
{
    // Here a.team is the club that places him on the wire, not a destination. The row's needs
    // cover the player, league and rules, without which RosterMoves::PlaceOnWaivers would return
    // with nothing done.
    RosterMoves::PlaceOnWaivers(MoveOf(r), a.team);
    out.waiversChanged = true;
}

void TakeBackFromWaivers(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    // The row asks for a target because its text names one; the move itself takes the club from
    // the player's waiver record.
    RosterMoves::TakeBackFromWaivers(MoveOf(r));
}

void OntoTradingBlock(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    // The list belongs to the franchise that owns him, which may differ from the club he plays
    // for, such as when he is at an affiliate.
    if (CTeam* franchise = DATABASE::GetTeam(r.player->GetFranchiseTeamId()))
        franchise->AddToTradingBlock(r.player->GetId());
}

void OffTradingBlock(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    // The row needs only the player, so the league has to be tested here.
    if (r.league)
        r.league->RemoveFromTradingBlock(r.player);
}

bool ReleaseAllowed(const Records& r)
{
    // Check uses this to withhold Yes and Execute uses it to refuse the move, so both follow the
    // same rule as RosterMoves::Release.
    return RosterMoves::ReleaseRefusal(MoveOf(r)).isEmpty();
}

void Release(RosterQuestions::Outcome& out, const Records& r, const RosterQuestions::Ask&)
{
    // A release can end on the waiver wire first; only then does the page have to treat the wire
    // as changed.
    if (RosterMoves::Release(MoveOf(r)) == RosterMoves::Released::OnWaivers)
        out.waiversChanged = true;
}

void LapseRights(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    // Rights are held per league, so this lapses them in the league of the manager's club only.
    // NeedLeague in the row guarantees that league.
    r.player->SetRightsHolder(r.league->GetId(), kRightsLapsed);
}

void ReleaseWithPay(RosterQuestions::Outcome&, const Records& r, const RosterQuestions::Ask&)
{
    // Goes straight to the club, so the offseason test of ReleaseRefusal does not apply to a man
    // who has cleared waivers.
    r.club->ReleasePlayer(r.player, true);
}

void OfferToWaiverTeams(RosterQuestions::Outcome& out, const Records& r, const RosterQuestions::Ask&)
{
    if (!r.league)
        return;
    // The award is made here, and its result picks the notice: an id that finds a club names the
    // winner, and one that finds none says that nobody was interested.
    const int claimant = LeagueWaivers::AwardToNextClaimant(r.player, r.manager);
    const CTeam* winner = DATABASE::GetTeam(claimant);
    out.notice = winner ? QCoreApplication::translate("RosterLimitDialog", "%1 picked from %2")
                              .arg(r.player->GetShortName(), winner->GetDisplayName(false))
                        : QCoreApplication::translate("RosterLimitDialog", "No other team is interested in %1").arg(r.player->GetShortName());
}

// --- The texts ---

QString AgeText(const Records& r)
{
    if (!r.targetLeague)
        return QCoreApplication::translate("RosterLimitDialog", "%1 has the wrong age!").arg(Name(r.player));
    if (!r.targetRules)
        return QString();
    // Both limits are themselves allowed: with a range of 16 to 20, a player of 16 or 20 passes,
    // 21 is too old and 15 too young. A fitting age, like missing rules, gives an empty text.
    const int age = r.player->GetAge();
    if (age > r.targetRules->GetMaxAge())
        return QCoreApplication::translate("RosterLimitDialog", "%1 is too old!").arg(Name(r.player));
    if (age < r.targetRules->GetMinAge())
        return QCoreApplication::translate("RosterLimitDialog", "%1 is too young!").arg(Name(r.player));
    return QString();
}

QString ReleaseText(const Records& r)
{
    // The refusal takes the place of the question, and Check offers no Yes with it. Past this
    // point the league and rules are known to exist, since their absence is a refusal too.
    if (const QString refusal = RosterMoves::ReleaseRefusal(MoveOf(r)); !refusal.isEmpty())
        return refusal;
    // This decides the wording only. Whether the player really goes on waivers is settled by
    // WaiverPlacement::ReleaseGoesOnWaivers in RosterMoves::Release, so the two conditions have to
    // agree.
    if (r.rules->m_bUnconditionalWaivers && r.rules->HasWaivers())
        return QCoreApplication::translate("RosterLimitDialog", "Place %1 on unconditional waivers?")
            .arg(Name(r.player));
    return QCoreApplication::translate("RosterLimitDialog", "Release %1 and pay %2?")
        .arg(Name(r.player), Money(static_cast<int>(r.player->GetRemainingSalary())));
}

QString ActivationText(const Records& r)
{
    QString text =
        QCoreApplication::translate("RosterLimitDialog", "Move %1 to the Active Roster?").arg(Name(r.player));
    const CPlayer* called =
        r.player->m_iEmergencyLink >= 0 ? DATABASE::GetPlayer(r.player->m_iEmergencyLink) : nullptr;
    if (r.player->GetRosterStatus() == RosterInjuredReserve && called)
    {
        const CTeam* back = nullptr;
        if (r.club)
        {
            // First affiliate, then the second, as CallUpHome in RosterMoves.cpp chooses. If that
            // order changes, this must follow, or the question names a different club from the one
            // he is sent to. With neither, the text names the reserve list.
            back = DATABASE::GetTeam(r.club->GetAffiliate(1));
            if (!back)
                back = DATABASE::GetTeam(r.club->GetAffiliate(2));
        }
        text += QStringLiteral("<br>") +
                QCoreApplication::translate("RosterLimitDialog", "%1 has to return to %2!")
                    .arg(Name(called), back ? ClubName(back) : QCoreApplication::translate("RosterLimitDialog", "reserve list"));
    }
    return text;
}

QString InjuryListText(const Records& r)
{
    QString text = QCoreApplication::translate("RosterLimitDialog", "Move %1 to the Injury List?").arg(Name(r.player));
    // Asked with the same argument as in RosterMoves::ToInjuryList and also before the move, so
    // the hint matches the mark the move will set.
    if (r.player->IsEmergencyCallupPossible(true))
        text += QStringLiteral("<br>") + QCoreApplication::translate("RosterLimitDialog", "An emergency callup is possible!");
    return text;
}

QString ClearedWaiversText(const Records& r)
{
    // The years shown are twice those left on the contract: 3 years left read as 6. The club is
    // used untested because the row has NeedClub.
    return QCoreApplication::translate("RosterLimitDialog", "%1 has cleared waivers. Release him and pay %2 for the next %3 year(s)?")
        .arg(Name(r.player), Money(r.club->GetPlayerCompensationValue(r.player)),
             QString::number(2 * r.player->GetContractYearsLeft(true)));
}

QString RefusalText(const Records& r)
{
    // The refusing side is the franchise that owns his rights to trade, not the club he plays for;
    // without one the text stays empty.
    const CTeam* franchise = DATABASE::GetTeam(r.player->GetFranchiseTeamId());
    return franchise ? QCoreApplication::translate("RosterLimitDialog", "The %1 don't want to trade %2")
                           .arg(ClubName(franchise), Name(r.player))
                     : QString();
}

// These stand for the needs in the rows below. The rows give their codes as bare numbers, which
// must match the Code enum in the header: row 2 is kToInjuryList and row 14 is kRelease, and the
// functions after the table test for both by name.
constexpr unsigned kP = NeedPlayer;
constexpr unsigned kMgr = NeedClubRules;

// Every question of the dialog: its code, what OK does, the records it needs,
// its text and its move.
const Row kRows[] = {
    {0, Ok::Move, kP, ActivationText, Activate},
    {1, Ok::Hidden, NeedNothing,
     [](const Records&) { return QCoreApplication::translate("RosterLimitDialog", "The Active Roster is full!"); }, nullptr},
    {2, Ok::Move, kP | kMgr, InjuryListText, ToInjuryList},
    {3, Ok::Hidden, kP,
     [](const Records& r)
     {
         // The days come from the player's own counter of the stay, which is separate from the
         // length of his injury in m_iInjuryDays.
         return QCoreApplication::translate("RosterLimitDialog", "%1 has to stay on the Injury List %2 days longer!")
             .arg(Name(r.player), QString::number(r.player->m_iIrlDaysLeft));
     },
     nullptr},
    {4, Ok::Move, kP | NeedTarget,
     [](const Records& r)
     { return QCoreApplication::translate("RosterLimitDialog", "Move %1 to %2?").arg(Name(r.player), ClubName(r.target)) + CapLine(r); },
     MoveToClub},
    {5, Ok::Move, kP | kMgr,
     [](const Records& r) { return QCoreApplication::translate("RosterLimitDialog", "Place %1 on waivers?").arg(Name(r.player)); },
     PlaceOnWaivers},
    {6, Ok::Move, kP | NeedTarget,
     [](const Records& r)
     { return QCoreApplication::translate("RosterLimitDialog", "Move %1 to %2?").arg(Name(r.player), ClubName(r.target)) + CapLine(r); },
     TakeBackFromWaivers},
    {7, Ok::Nothing, NeedNothing,
     [](const Records&) { return QCoreApplication::translate("RosterLimitDialog", "Salary Cap exceeded!"); }, nullptr},
    {8, Ok::Move, kP,
     [](const Records& r) { return QCoreApplication::translate("RosterLimitDialog", "Place %1 on Trade List?").arg(Name(r.player)); },
     OntoTradingBlock},
    {9, Ok::Move, kP,
     [](const Records& r) { return QCoreApplication::translate("RosterLimitDialog", "Remove %1 from Trade List?").arg(Name(r.player)); },
     OffTradingBlock},
    {10, Ok::Hidden, kMgr,
     [](const Records& r)
     { return QCoreApplication::translate("RosterLimitDialog", "%1 players are already dressed!").arg(r.rules->m_iPlayersDressed); },
     nullptr},
    {11, Ok::Hidden, kMgr,
     [](const Records& r)
     {
         // This limit is asked for the manager's club, where the roster limit for foreigners in
         // code 17 is one number for the whole league.
         return QCoreApplication::translate("RosterLimitDialog", "%1 foreigners are already dressed!")
             .arg(r.rules->GetMaxForeignDressed(r.club));
     },
     nullptr},
    {12, Ok::Nothing, kP,
     [](const Records& r) { return QCoreApplication::translate("RosterLimitDialog", "%1 is not injured!").arg(Name(r.player)); },
     nullptr},
    {13, Ok::Move, kP,
     [](const Records& r)
     { return QCoreApplication::translate("RosterLimitDialog", "Move %1 to the Reserve List?").arg(Name(r.player)); },
     ToReserveList},
    {14, Ok::Move, kP | kMgr, ReleaseText, Release},
    {15, Ok::Hidden, kMgr,
     [](const Records& r) {
         return QCoreApplication::translate("RosterLimitDialog", "%1 players are already protected!")
             .arg(r.rules->GetProtectedListSize());
     },
     nullptr},
    {16, Ok::Move, kP | NeedLeague,
     [](const Records& r) { return QCoreApplication::translate("RosterLimitDialog", "Lapse the rights to %1?").arg(Name(r.player)); },
     LapseRights},
    {17, Ok::Hidden, kMgr,
     [](const Records& r)
     {
         return QCoreApplication::translate("RosterLimitDialog", "%1 foreigners are already on the roster!")
             .arg(r.rules->m_iMaxForeignPlayersRoster);
     },
     nullptr},
    {18, Ok::Hidden, kP, AgeText, nullptr},
    {19, Ok::Hidden, kP,
     [](const Records& r) { return QCoreApplication::translate("RosterLimitDialog", "%1 has no Minor Option!").arg(Name(r.player)); },
     nullptr},
    {20, Ok::Move, kP | NeedClub, ClearedWaiversText, ReleaseWithPay},
    {21, Ok::Hidden, kP,
     [](const Records& r) {
         return QCoreApplication::translate("RosterLimitDialog", "Move not possible. You have picked %1 from waivers!")
             .arg(Name(r.player));
     },
     nullptr},
    {22, Ok::Move, kP,
     [](const Records& r) {
         // Yes awards him at once, and the manager learns the result from Outcome::notice.
         return QCoreApplication::translate("RosterLimitDialog", "Do you want to offer %1 to the other waiver teams!")
             .arg(Name(r.player));
     },
     OfferToWaiverTeams},
    {23, Ok::Hidden, kP,
     [](const Records& r)
     { return QCoreApplication::translate("RosterLimitDialog", "Move not possible. %1 has a No Movement Clause!").arg(Name(r.player)); },
     nullptr},
    {24, Ok::Hidden, kP,
     [](const Records& r)
     { return QCoreApplication::translate("RosterLimitDialog", "Move not possible. %1 has a No Trade Clause!").arg(Name(r.player)); },
     nullptr},
    {25, Ok::Move, kP | NeedTarget,
     [](const Records& r)
     {
         // Both names go in with a single arg call, which fills %1 and %2 in one pass. With
         // chained calls, a name that itself contained %2 would be filled by the second one.
         // Unlike codes 4 and 6, this question has no cap line.
         return QCoreApplication::translate("RosterLimitDialog", "Move %1 to %2 (Emergency Call Up)?")
             .arg(Name(r.player), ClubName(r.target));
     },
     EmergencyCallUp},
    {26, Ok::Hidden, kP, RefusalText, nullptr},
};

const Row* FindRow(int code)
{
    // Rows are found by their code and not by their position, so their order does not matter. If a
    // code stood twice, the first row would win.
    for (const Row& row : kRows)
        if (row.code == code)
            return &row;
    return nullptr;
}

// The bits are tested first, because the injury list test at the end uses the player and rules
// directly; row 2 must therefore keep both kP and kMgr. Under a salary cap, a man without a
// contract is turned down there at 24 injury days but passes at 23.
bool HasNeeds(const Row& row, const Records& r)
{
    if ((row.needs & NeedPlayer) && !r.player)
        return false;
    if ((row.needs & NeedClubRules) && (!r.club || !r.league || !r.rules))
        return false;
    if ((row.needs & NeedClub) && !r.club)
        return false;
    if ((row.needs & NeedLeague) && !r.league)
        return false;
    if ((row.needs & NeedTarget) && !r.target)
        return false;
    // The long-term injury relief reads his current contract.
    if (row.code == RosterQuestions::kToInjuryList && r.rules->GetSalaryCap() > 0 &&
        r.player->m_iInjuryDays >= kLongTermInjuryDays && !r.player->GetContract())
        return false;
    return true;
}
} // namespace RosterQuestionsLocal

namespace RosterQuestions
{
using namespace RosterQuestionsLocal;

Question Check(const Ask& a)
{
    // Nothing is changed here, so a question can be asked again or dropped.
    const Records r(a);
    Question q;
    const Row* row = FindRow(a.code);
    if (!row)
        return q;
    q.movable = HasNeeds(*row, r);
    // The text function runs only when the needs are met, because it uses those records untested.
    q.text = q.movable ? row->text(r) : QCoreApplication::translate("RosterLimitDialog", "Move not possible!");
    // A release outside the offseason, where the rules forbid it, is only a notice.
    q.mayAnswerYes = q.movable && row->ok != Ok::Hidden && !(a.code == kRelease && !ReleaseAllowed(r));
    // A row with Ok::Nothing keeps its Yes, but there is no move behind it: for code 12 the answer
    // is allowed, and Execute returns an Outcome with moved still false.
    return q;
}

bool BackFromClearedWaivers(const Ask& a)
{
    const Records r(a);
    if (a.code != kClearedWaivers || !r.player)
        return false;
    // Calling this has an effect even if the manager then says No, so it belongs with the asking
    // of the question and not with its answer.
    r.player->m_iRosterStatus = RosterActive;
    ReportWorldChange(WorldChange::Rosters);
    // Missing rules and a maximum of 0 both mean that there is no limit to exceed. With a maximum
    // of 50, a club with 50 contracts may keep him and one with 51 must let him go.
    const uint16_t maximum = r.rules ? r.rules->GetContractMaximum() : 0;
    return r.club && maximum > 0 && r.club->CountContractedPlayers(false) > maximum;
}

Outcome Execute(const Ask& a)
{
    const Records r(a);
    Outcome out;
    const Row* row = FindRow(a.code);
    // The tests of Check are repeated on the new records, since the player, his club or the season
    // phase may have changed while the question was open.
    if (!row || row->ok != Ok::Move || !row->move || !HasNeeds(*row, r) ||
        (a.code == kRelease && !ReleaseAllowed(r)))
        return out;
    row->move(out, r, a);
    out.moved = true;
    // Reported after the move, when the records hold their new values, and once for the whole
    // move. An early return above reports nothing.
    ReportWorldChange(WorldChange::Rosters);
    return out;
}
} // namespace RosterQuestions
