/*
 * Shows a league's facts and rules on one page of six panels, driven by tables of rows. Each row
 * joins a caption, the object name of a value label and a function that turns the league and its
 * rules into text. BuildLayout walks the tables once to create the labels, and updateScreen walks
 * them again to fill the labels it finds by name. A new line on the page therefore needs only a
 * new row with a name of its own. Both constructors build the layout, which ends with the first
 * refresh, and the destructor saves the page to the history.
 */
#include "ui/screens/league/LeagueInfoScreen.h"

#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/widgets/FitCaption.h"
#include "ui/widgets/StandartLabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <functional>

namespace LeagueInfoScreenLocal
{
// What a row shows, given the league (never null) and its rules (null when
// missing: rows of the rules then stay as they are).
struct Row
{
    // Holds the English source text. QT_TRANSLATE_NOOP only marks it for the translation files;
    // the translation itself happens when BuildLayout passes it to tr.
    const char* label;
    // Object name of the label that shows the value, and the only link between building and
    // refreshing. It has to be unique on the page, because findChild returns a single match and a
    // second label of the same name would stay empty.
    const char* value;
    // Both arguments are references, so a row never tests them for null. When the rules are not
    // found, updateScreen calls only rows that ignore the second one.
    std::function<QString(const CLeague&, const CRules&)> text;
};

// Lends tr to the free functions and row functions here, which are not members of the screen. The
// context is the screen's own name, so these texts share its translations.
struct LeagueInfoText
{
    Q_DECLARE_TR_FUNCTIONS(LeagueInfoScreen)
};

// The words are looked up at each call, so they follow the language in use when the page is
// refreshed.
QString YesNo(bool flag)
{
    return flag ? LeagueInfoText::tr("Yes") : LeagueInfoText::tr("No");
}

// The page keeps the words of the Playable row in English in every language.
QString EnglishYesNo(bool flag)
{
    return flag ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Falls back to the bare number when there is no helper, so a row can be filled even then. Callers
// that treat zero as "not set" test for it themselves before they come here.
QString Money(int amount)
{
    return g_pHelper ? g_pHelper->GetMoneyText(amount) : QString::number(amount);
}

QString Date(const QDate& date)
{
    return g_pHelper ? g_pHelper->GetDateTextLong(date) : date.toString();
}

// A negative id means the league has no such draft and is not looked up. An id that finds no draft
// reads the same way, as "No Draft".
QString DraftRounds(int draft)
{
    const CDraft* record = draft >= 0 ? DATABASE::GetDraft(draft) : nullptr;
    return record ? LeagueInfoText::tr("%1 Rounds").arg(record->GetRounds()) : LeagueInfoText::tr("No Draft");
}

// The rows ask for partners 1 and 2. A negative id or a league that is not in the database gives a
// dash, so an unused place still shows something.
QString CoopLeague(const CLeague& league, short n)
{
    const int id = league.GetAffiliatedLeagueId(static_cast<uint16_t>(n));
    const CLeague* partner = id >= 0 ? DATABASE::GetLeague(id) : nullptr;
    return partner ? partner->GetAbbreviation() : QStringLiteral(" - ");
}

// The league facts read the league alone.
const std::vector<Row>& LeagueRows()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The functions capture nothing and receive the league each time, which lets all
    // pages share one table.
    static const std::vector<Row> rows = {
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Abbreviation"), "_Abbreviation",
         [](const CLeague& l, const CRules&) { return l.GetAbbreviation(); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Nation"), "_Nation",
         [](const CLeague& l, const CRules&)
         {
             // Only ids below 9999 are looked up; others, and ids that find no nation, show "-".
             const CNation* nation = l.GetNationId() < 9999 ? DATABASE::GetNation(l.GetNationId()) : nullptr;
             return nation ? nation->ShownName() : QStringLiteral("-");
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Teams"), "_Teams",
         [](const CLeague& l, const CRules&) { return QString::number(l.CountTeams(-1, -1)); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Conferences"), "_Conferences",
         [](const CLeague& l, const CRules&) { return QString::number(l.GetConferenceCount()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Divisions"), "_Divisions",
         [](const CLeague& l, const CRules&) { return QString::number(l.GetDivisionCount()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Av. Attendance"), "_Attendance",
         [](const CLeague& l, const CRules&)
         {
             return g_pHelper ? g_pHelper->GetGroupedNumberText(l.m_iAverageAttendance)
                              : QString::number(l.m_iAverageAttendance);
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Av. Budget"), "_Budget",
         [](const CLeague& l, const CRules&) { return Money(l.m_iAverageBudget); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Affiliated League 1"), "_CoopLeagueOne",
         [](const CLeague& l, const CRules&) { return CoopLeague(l, 1); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Affiliated League 2"), "_CoopLeagueTwo",
         [](const CLeague& l, const CRules&) { return CoopLeague(l, 2); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Playable"), "_Playable",
         [](const CLeague& l, const CRules&) { return EnglishYesNo(l.IsFullyManaged()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Draft"), "_Draft",
         [](const CLeague& l, const CRules&) { return DraftRounds(l.GetDraftOneId()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Draft 2"), "_DraftTwo",
         [](const CLeague& l, const CRules&) { return DraftRounds(l.GetDraftTwoId()); }},
    };
    return rows;
}

// Row functions from here on read the rules, so their panels are skipped when the league has none.
// Counts are shown as they are, except where a zero is given a word of its own.
const std::vector<Row>& RosterRows()
{
    static const std::vector<Row> rows = {
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Dressed"), "_DressedList",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Players").arg(r.m_iPlayersDressed); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Active Roster"), "_ActiveRoster",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Players").arg(r.GetActiveRosterSize()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Contract Maximum"), "_ContractMaximum",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Players").arg(r.GetContractMaximum()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Player Protected List"), "_PlayerProtectedList",
         [](const CLeague&, const CRules& r)
         {
             // Only an exact 0 reads as "None"; the injury counter further down also treats
             // negative values that way.
             return r.GetProtectedListSize() == 0
                        ? LeagueInfoText::tr("None")
                        : LeagueInfoText::tr("%1 Players").arg(r.GetProtectedListSize());
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Eligible Skater"), "_EligibleSkater",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Players").arg(r.GetEligibleSkaters()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Eligible Goalies"), "_EligibleGoalies",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Players").arg(r.GetEligibleGoalies()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Waiver Counter"), "_WaiverCounter",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Day(s)").arg(r.GetWaiverCounter()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Injury Reserve Counter"), "_InjuryCounter",
         [](const CLeague&, const CRules& r)
         {
             return r.GetInjuryCounter() <= 0 ? LeagueInfoText::tr("None")
                                              : LeagueInfoText::tr("%1 Day(s)").arg(r.GetInjuryCounter());
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Max. Foreign Players"), "_MaxForeignPlayers",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Players").arg(r.m_iMaxForeignPlayersRoster); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Min. Prospects Needed"), "_MinProspects",
         [](const CLeague&, const CRules& r)
         {
             // The two arg calls fill %1 and then %2: a minimum of 4 and an age of 20 give "4
             // Players (Under20)". With a minimum of 0 the age is not shown at all.
             return r.m_iMinProspects > 0 ? LeagueInfoText::tr("%1 Players (Under%2)")
                                                .arg(r.m_iMinProspects)
                                                .arg(r.m_iProspectsAge)
                                          : LeagueInfoText::tr("None");
         }},
    };
    return rows;
}

// Several limits here have a value that means "no limit" or "not set", and each row turns it into
// words or a dash so that the bare number does not appear.
const std::vector<Row>& ContractRows()
{
    static const std::vector<Row> rows = {
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Minimum Age"), "_MinimumAge",
         [](const CLeague&, const CRules& r)
         {
             // An age of 18 gives "18 Years", while 0 and 1 count as no limit.
             return r.GetMinAge() >= 2 ? LeagueInfoText::tr("%1 Years").arg(r.GetMinAge())
                                       : LeagueInfoText::tr("No Minimum Age");
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Maximum Age"), "_MaximumAge",
         [](const CLeague&, const CRules& r)
         {
             // The upper limit works the other way round: 98 is still shown as an age, and 99 or
             // more means there is none.
             return r.GetMaxAge() < 99 ? LeagueInfoText::tr("%1 Years").arg(r.GetMaxAge())
                                       : LeagueInfoText::tr("No Maximum Age");
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Entry Level Contracts"), "_EntryLevelContracts",
         [](const CLeague&, const CRules& r) { return YesNo(r.HasEntryLevelContracts()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Entry Level Max."), "_EntryLevelMax",
         [](const CLeague&, const CRules& r)
         { return r.GetEntryLevelMax() > 0 ? Money(r.GetEntryLevelMax()) : QStringLiteral("-"); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Minimum Salary"), "_MinimumSalary",
         [](const CLeague&, const CRules& r)
         { return r.m_iMinimumSalary > 0 ? Money(r.m_iMinimumSalary) : QStringLiteral("-"); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Free Agents"), "_FreeAgents",
         [](const CLeague&, const CRules& r) { return YesNo(r.HasFreeAgency()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Restricted FAs"), "_RestrictedFas",
         [](const CLeague&, const CRules& r) { return YesNo(r.HasRestrictedFreeAgents()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Offer Sheets"), "_OfferSheets",
         [](const CLeague&, const CRules& r)
         {
             // Offer sheets depend on restricted free agents, so that rule is asked first and a
             // stored date is ignored when it is off. With the rule on but no valid date, the row
             // shows a dash.
             if (!r.HasRestrictedFreeAgents())
                 return LeagueInfoText::tr("No Offersheets");
             return r.m_dOfferSheetsDate.isValid() ? Date(r.m_dOfferSheetsDate) : QStringLiteral(" - ");
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Minor Option Needed"), "_MinorOption",
         [](const CLeague&, const CRules& r) { return YesNo(r.m_bMinorOption); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Minor Option Max Age"), "_MinorOptionMaxAge",
         [](const CLeague&, const CRules& r) {
             // An age of 0 or less shows "-". The row does not look at the minor option flag above
             // it, so an age can appear even when the option reads "No".
             return r.m_iMinorOptionMaxAge > 0 ? QString::number(r.m_iMinorOptionMaxAge)
                                               : QStringLiteral("-");
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Buyout Regular Season"), "_BuyoutRegSeason",
         [](const CLeague&, const CRules& r) { return YesNo(r.m_bBuyoutRegSeason); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Unconditional Waivers"), "_UnconditionalWaivers",
         [](const CLeague&, const CRules& r) { return YesNo(r.m_bUnconditionalWaivers); }},
    };
    return rows;
}

// The playoffs row is the only one in all the tables that uses both the league and its rules; the
// rest of this table reads the rules alone.
const std::vector<Row>& LeagueRuleRows()
{
    static const std::vector<Row> rows = {
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Reg. Season Games"), "_RegSeasonGames",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Games").arg(r.GetRegularSeasonGames()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Salary Cap"), "_SalaryCap",
         [](const CLeague&, const CRules& r)
         { return r.GetSalaryCap() > 0 ? Money(r.GetSalaryCap()) : LeagueInfoText::tr("No Salary cap"); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Salary Floor"), "_SalaryFloor",
         [](const CLeague&, const CRules& r) {
             // Zero or less means no floor, the same test the cap uses. The two rows are
             // independent, so a league can show one without the other.
             return r.GetSalaryFloor() > 0 ? Money(r.GetSalaryFloor())
                                           : LeagueInfoText::tr("No Salary Floor");
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Playoffs"), "_Playoffs",
         [](const CLeague& l, const CRules& r)
         {
             // Playoffs in the rules that no competition carries yet read as none.
             const CTournament* playoffs = r.HasPlayoffs() ? l.GetPlayoffs(false) : nullptr;
             // The row shows the day the playoffs start, not a yes. The competition is fetched
             // only if the rules provide for playoffs, so both a league without them and one whose
             // playoffs are not found end up here with null.
             return playoffs ? Date(playoffs->GetStartDate()) : LeagueInfoText::tr("No Playoffs");
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "All-Star Game"), "_AllstarGame",
         [](const CLeague&, const CRules& r) { return YesNo(r.m_bAllstarGame); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Trading"), "_Trading",
         [](const CLeague&, const CRules& r) { return YesNo(r.m_bTrading); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Trading Deadline"), "_TradingDeadline",
         [](const CLeague&, const CRules& r)
         {
             // The flag decides, not the date: a stored date is read only when the rules have a
             // deadline.
             return r.HasTradingDeadline() ? Date(r.GetTradingDeadlineDate())
                                           : LeagueInfoText::tr("No Trading Deadline");
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "League Rights"), "_LeagueRights",
         [](const CLeague&, const CRules& r) { return YesNo(r.HasLeagueRights()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Relegation Teams"), "_RelegationTeams",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Team(s)").arg(r.m_iRelegationTeams); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Relegation League"), "_RelegationLeague",
         [](const CLeague&, const CRules& r)
         {
             // A negative id, or one that finds no league, reads "No Relegation". The row above
             // shows its number of teams without regard to this.
             const int id = r.GetRelegationLeagueId();
             const CLeague* below = id >= 0 ? DATABASE::GetLeague(id) : nullptr;
             return below ? below->GetName() : LeagueInfoText::tr("No Relegation");
         }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Playdowns"), "_Playdowns",
         [](const CLeague&, const CRules& r) { return YesNo(r.m_bPlaydowns); }},
    };
    return rows;
}

// These are the values for the regular season. Some have a twin for the playoffs in the next
// table, where the captions are nearly the same but the fields and object names differ.
const std::vector<Row>& GameRows()
{
    static const std::vector<Row> rows = {
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Win"), "_PointsWin",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Point(s)").arg(r.GetPointsWin()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Win Overtime"), "_PointsWinOvertime",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Point(s)").arg(r.m_iPointsWinOvertime); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Win Penalties"), "_PointsWinPenaltys",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Point(s)").arg(r.m_iPointsWinPenaltys); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Loss Overtime"), "_PointsLossOvertime",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Point(s)").arg(r.GetPointsLossOvertime()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Loss Penalties"), "_PointsLossPenaltys",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Point(s)").arg(r.GetPointsLossPenalties()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Points Draw"), "_PointsDraw",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Point(s)").arg(r.GetPointsDraw()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Period Length"), "_PeriodLength",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Minute(s)").arg(r.GetPeriodLength()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Overtime Skater"), "_SkaterOvertime",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Players").arg(r.m_iSkaterOvertime); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Length Overtime"), "_LengthOvertime",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Minute(s)").arg(r.GetOvertimeLength()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Penalty Shots"), "_PenaltyShots",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Shots").arg(r.m_iPenaltyShots); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Sudden Death"), "_SuddenDeath",
         [](const CLeague&, const CRules& r) { return YesNo(r.IsSuddenDeath()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Overtime Draw"), "_OvertimeDraw",
         [](const CLeague&, const CRules& r) { return YesNo(r.m_bOvertimeDraw); }},
    };
    return rows;
}

// The names end in "PO" to keep them apart from the rows above: "_PeriodLength" is the regular
// season's label and "_PeriodLengthPO" the one here. Without the ending, two labels would answer
// to one name. Points have no row here.
const std::vector<Row>& PlayoffGameRows()
{
    static const std::vector<Row> rows = {
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Period Length"), "_PeriodLengthPO",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Minute(s)").arg(r.m_iPeriodLengthPlayoffs); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Skater Overtime"), "_SkaterOvertimePO",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Players").arg(r.m_iSkaterOvertimePlayoffs); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Length Overtime"), "_LengthOvertimePO",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Minute(s)").arg(r.m_iLengthOvertimePlayoffs); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Penalty Shots"), "_PenaltyShotsPO",
         [](const CLeague&, const CRules& r)
         { return LeagueInfoText::tr("%1 Shots").arg(r.m_iPenaltyShotsPlayoffs); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Sudden Death"), "_SuddenDeathPO",
         [](const CLeague&, const CRules& r) { return YesNo(r.IsSuddenDeathPlayoffs()); }},
        {QT_TRANSLATE_NOOP("LeagueInfoScreen", "Overtime Draw"), "_OvertimeDrawPO",
         [](const CLeague&, const CRules& r) { return YesNo(r.m_bOvertimeDrawPlayoffs); }},
    };
    return rows;
}

// One titled box of the page with the table that fills it.
struct Panel
{
    const char* title;
    // A function rather than the table itself, so that the rows are built when they are first
    // asked for and not while the program's globals are being set up.
    const std::vector<Row>& (*rows)();
    // True when the rows read the rules. The refresh skips such a panel if there are none; a table
    // that uses its second argument has to set this, or it would show the values of a default
    // rules object.
    bool fromRules;
};
// In the order they are built: two rows of three columns, column by column.
const Panel kPanels[6] = {
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "LEAGUE INFO"), LeagueRows, false},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "ROSTER RULES"), RosterRows, true},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "CONTRACT RULES"), ContractRows, true},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "LEAGUE RULES"), LeagueRuleRows, true},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "GAME RULES"), GameRows, true},
    {QT_TRANSLATE_NOOP("LeagueInfoScreen", "GAME RULES PLAYOFFS"), PlayoffGameRows, true},
};
} // namespace LeagueInfoScreenLocal

// The page is complete when the constructor returns, because BuildLayout ends with a refresh. That
// call runs this class's own updateScreen, since an override in a derived class is not yet in
// force during construction.
LeagueInfoScreen::LeagueInfoScreen(QWidget* parent, LeagueRef league)
    : LeagueSetupScreen(parent, kScreenType, league)
{
    using namespace LeagueInfoScreenLocal;
    BuildLayout();
}

// Reopens the page from the history: value 0 of the entry is read as the league's id. The entry
// that is saved has to keep the league in that place.
LeagueInfoScreen::LeagueInfoScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueSetupScreen(parent, kScreenType, LeagueRef{entry.GetValue(0).toInt()})
{
    BuildLayout();
}

LeagueInfoScreen::~LeagueInfoScreen()
{
    using namespace LeagueInfoScreenLocal;
    // Saving here records the page however it is closed. The league id and other members are still
    // alive at this point, as they go only after the body has run.
    SaveHistoryEntry();
}

// Creates the labels once; later refreshes only change their texts. The labels are children of the
// page, so Qt deletes them with it and no pointers are kept.
void LeagueInfoScreen::BuildLayout()
{
    using namespace LeagueInfoScreenLocal;
    using namespace LeagueScreenFrame;
    SetUpScreen(this, false);
    BuildSetupTabRow(this, SetupRules);
    BuildBottomBar(this);
    // Whole-number division: a width of 1280 gives 426, so the panels start at 2, 428 and 854,
    // each 424 wide, and the odd pixels are left at the right edge.
    const int third = ScreenWidth() / 3;
    // The lower row starts at 329, so this height ends it 28 pixels above the bottom of the
    // screen. At a height of 768 it is 411 and ends at 740.
    const int lowerHeight = ScreenHeight() - 357;
    for (int i = 0; i < 6; ++i)
    {
        const Panel& panel = kPanels[i];
        // i / 2 is the column and i % 2 the row: panel 3 goes to the middle column, lower row. The
        // upper panels run from 55 to 327, which leaves two pixels before the lower ones.
        const QRect rect((i / 2) * third + 2, i % 2 == 0 ? 55 : 329, third - 2,
                         i % 2 == 0 ? 272 : lowerHeight);
        BuildPanel(this, rect, tr(panel.title));
        // The first 20 pixels are kept for the title. Twelve rows of 20 then end at 260 of the
        // upper panel's 272, and each of the three upper tables has exactly twelve; a thirteenth
        // would end at 280 and run past the frame.
        int y = rect.y() + 20;
        for (const Row& row : panel.rows())
        {
            auto* label = new QLabel(tr(row.label), this);
            // All captions share this name, so it cannot be used to find one of them. Only the
            // value labels are looked up later.
            label->setObjectName(QStringLiteral("infoBlue"));
            label->setGeometry(rect.x(), y, 170, 20);
            FitCaption(label);
            auto* value = new StandartLabel(this);
            // This is the name updateScreen searches for. The label stays empty until then.
            value->setObjectName(QLatin1String(row.value));
            // The caption takes a fixed 170 pixels and the value the rest: in a panel 424 wide
            // that is 254.
            value->setGeometry(rect.x() + 170, y, rect.width() - 170, 20);
            y += 20;
        }
    }
    // Has to come last, since the refresh looks up the labels created above.
    updateScreen();
}

// Writes all values again from the database without creating or moving anything, so it can run as
// often as needed. If the league is not found, it returns before touching any label, and the page
// keeps its old texts.
void LeagueInfoScreen::updateScreen()
{
    using namespace LeagueInfoScreenLocal;
    const CLeague* league = DATABASE::GetLeague(m_iLeague);
    if (!league)
    {
        LogLine(QStringLiteral("League Info Screen - League -> NULL "));
        return;
    }
    // Missing rules are logged but do not end the refresh: the league panel can still be filled
    // without them.
    const CRules* rules = DATABASE::GetRules(league->GetRulesId());
    if (!rules)
        LogLine(QStringLiteral("League Info Screen - Rules -> NULL "));
    // The league choice is looked up by name like the value labels, and the refresh goes on
    // without it if the page has none.
    if (auto* combo = findChild<QComboBox*>(QStringLiteral("LeagueCombo")))
        LeagueScreenFrame::FillLeagueCombo(combo, m_iLeague);

    const CRules none;
    for (const Panel& panel : kPanels)
    {
        // Without rules the rows of the rules stay as they were.
        if (panel.fromRules && !rules)
            continue;
        // The search asks for the type as well as the name, so the value labels have to remain
        // StandartLabel. A row whose label is not found is passed over.
        for (const Row& row : panel.rows())
            if (auto* value = findChild<StandartLabel*>(QLatin1String(row.value)))
                value->setText(row.text(*league, rules ? *rules : none));
    }
}
