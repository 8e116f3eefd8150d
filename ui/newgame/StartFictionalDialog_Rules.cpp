// The league rules page of the fictional league wizard: salary cap and floor,
// trading and the deadlines, roster, contract and game rules, shown once for
// the major league and once for the minor league.
#include "ui/newgame/StartFictionalDialog.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/sim/NewGameLeagues.h"
#include "ui/widgets/MoneySpinBox.h"
#include "ui/widgets/StandartLabel.h"

#include <QCheckBox>
#include <QDate>
#include <QSpinBox>

#include <algorithm>

namespace
{
// This is both the height of a row and the step by which y grows. The first row starts one step
// down, which leaves the top for the page title, so the height handed to FinishScrollPage is a
// multiple of 20.
constexpr int kRulesRowHeight = 20;

// The boxes of the page; %1 is the league's id, so the two leagues' forms
// never mix.
constexpr auto kBoxSalaryCap = "_SalaryCap%1";
constexpr auto kBoxSalaryFloor = "_SalaryFloor%1";
constexpr auto kBoxTrading = "_Trading%1";
constexpr auto kBoxTradingDeadline = "_TradingDeadline%1";
constexpr auto kBoxTradingMonth = "_TradingDeadlineMonth%1";
constexpr auto kBoxTradingDay = "_TradingDeadlineDay%1";
constexpr auto kBoxTransferDeadline = "_TransferDeadline%1";
constexpr auto kBoxTransferMonth = "_TransferDeadlineMonth%1";
constexpr auto kBoxTransferDay = "_TransferDeadlineDay%1";
constexpr auto kBoxLeagueRights = "_LeagueRights%1";
constexpr auto kBoxPlayersDressed = "_PlayersDressed%1";
constexpr auto kBoxActiveRoster = "_ActiveRoster%1";
constexpr auto kBoxContractMaximum = "_ContractMaximum%1";
constexpr auto kBoxProtectedList = "_PlayerProtectedList%1";
constexpr auto kBoxEligibleSkater = "_EligibleSkater%1";
constexpr auto kBoxEligibleGoalies = "_EligibleGoalies%1";
constexpr auto kBoxWaiverCounter = "_WaiverCounter%1";
constexpr auto kBoxInjuryCounter = "_InjuryCounter%1";
constexpr auto kBoxMaxForeign = "_MaxForeignPlayersRoster%1";
constexpr auto kBoxMinProspects = "_MinProspects%1";
constexpr auto kBoxProspectsAge = "_ProspectsAge%1";
constexpr auto kBoxMinimumAge = "_MinimumAge%1";
constexpr auto kBoxMaximumAge = "_MaximumAge%1";
constexpr auto kBoxEntryLevelContracts = "_EntryLevelContracts%1";
constexpr auto kBoxEntryLevelMax = "_EntryLevelMax%1";
constexpr auto kBoxMinimumSalary = "_MinimumSalary%1";
constexpr auto kBoxFreeAgents = "_FreeAgents%1";
constexpr auto kBoxRestrictedFas = "_RestrictedFas%1";
constexpr auto kBoxMinorOption = "_MinorOption%1";
constexpr auto kBoxMinorOptionMaxAge = "_MinorOptionMaxAge%1";
constexpr auto kBoxBuyoutRegSeason = "_BuyoutRegSeason%1";
constexpr auto kBoxTwoWeekBuyout = "_TwoWeekBuyout%1";
constexpr auto kBoxUnconditionalWaivers = "_UnconditionalWaivers%1";
constexpr auto kBoxPointsWin = "_PointsWin%1";
constexpr auto kBoxPointsWinOvertime = "_PointsWinOvertime%1";
// The object name says Penaltys where the constant says Shootout. Building and reading both go
// through the constant, so the two wordings never have to match.
constexpr auto kBoxPointsWinShootout = "_PointsWinPenaltys%1";
constexpr auto kBoxPointsLossOvertime = "_PointsLossOvertime%1";
constexpr auto kBoxPointsLossShootout = "_PointsLossPenaltys%1";
constexpr auto kBoxPointsDraw = "_PointsDraw%1";
constexpr auto kBoxSkaterOvertime = "_SkaterOvertime%1";
constexpr auto kBoxLengthOvertime = "_LengthOvertime%1";
constexpr auto kBoxPenaltyShots = "_PenaltyShots%1";
constexpr auto kBoxSuddenDeath = "_SuddenDeath%1";
constexpr auto kBoxOvertimeDraw = "_OvertimeDraw%1";
constexpr auto kBoxPeriodLengthPO = "_PeriodLengthPO%1";
constexpr auto kBoxSkaterOvertimePO = "_SkaterOvertimePO%1";
constexpr auto kBoxLengthOvertimePO = "_LengthOvertimePO%1";
constexpr auto kBoxPenaltyShotsPO = "_PenaltyShotsPO%1";
constexpr auto kBoxSuddenDeathPO = "_SuddenDeathPO%1";

// The current league's box of the page by its name.
template <class T> T* RulesBox(const StartFictionalDialog& dialog, const char* name)
{
    // The league chosen at the moment of the call decides which box is found: with league id 7,
    // "_SalaryCap%1" becomes "_SalaryCap7". The result is null without a current league, without
    // the page or before the box is built, so callers must check it.
    const CLeague* league = dialog.CurrentLeague();
    const QWidget* page = dialog.Container(4);
    if (!league || !page)
        return nullptr;
    // The type is part of the search: findChild returns a box only if it is a T or derives from T.
    // A box built with another class is not reported; ReadLeagueRules would just take its fallback
    // value.
    return page->findChild<T*>(QString::fromLatin1(name).arg(league->GetId()));
}

// The year matters for February: month 2 gives 28 days in 2027 and 29 in 2028. The month is
// clamped to 1 to 12 because QDate with a month outside that range is invalid and would report 0
// days.
int DaysOfDeadlineMonth(int year, int month)
{
    return QDate(year, std::clamp(month, 1, 12), 1).daysInMonth();
}

// The day box offers only the days the chosen month has in the year the
// deadline is stored in.
void KeepDeadlineDayInMonth(const QSpinBox* month, QSpinBox* day, int year)
{
    // Either box can be missing, for instance while the page is being built or when no league is
    // current; then nothing is changed.
    if (!month || !day)
        return;
    const int days = DaysOfDeadlineMonth(year, month->value());
    // With the day on 31 and the month changed to April, the day drops to 30. Going back to a
    // month of 31 days raises the maximum again but leaves the day at 30.
    if (day->value() > days)
        day->setValue(days);
    day->setMaximum(days);
}
} // namespace

// Builds the form from scratch for the current league through small local builders, which share
// the running position y. The old children are deleted at once rather than with deleteLater, so
// rebuilding the same league cannot leave two boxes of one name for findChild to choose between.
void StartFictionalDialog::BuildRulesPage()
{
    QWidget* page = m_pContainers[4];
    CLeague* league = CurrentLeague();
    const CRules* rules = DATABASE::GetRules(m_iCurrentRules);
    // The other league's form was read already: the page starts afresh.
    qDeleteAll(page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const int w = m_pBox->width() - 60;
    AddTitle(page, tr("SET LEAGUE RULES (%1)").arg(league ? league->GetName().toUpper() : QString()), 5, 0,
             w);
    // Without a league or a rules record the page consists of its title, and the scroll height is
    // one row. No box exists then, so ReadLeagueRules returns its default values.
    if (!league || !rules)
    {
        FinishScrollPage(4, kRulesRowHeight);
        return;
    }
    // The engine plays the league by its rules' figures.
    NewGame::PlayByRulesFigures(*league, *rules);

    const QString l = QString::number(league->GetId());
    const bool minor = m_iCurrentLeague == m_Settings.minorLeague;
    // The month slots use the same startYear + 1 when they limit the day. The expressions must
    // agree: a start year of 2027 gives 2028, so February offers 29 days both when the page is
    // built and after a change of month.
    const int storingYear = m_Settings.startYear + 1;
    // The integer division comes first, so the result can be a pixel short of half the width: w =
    // 700 gives 233 * 1.5 = 349.5, cut to 349.
    const int width = static_cast<int>((w / 3) * 1.5);
    int y = kRulesRowHeight;
    // Rows stack without gaps; a hidden row is filled and read but takes no room.
    const auto row = [&](const QString& text, QWidget* field, const char* name, bool shown)
    {
        auto* label = new StandartLabel(page);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        // The very first row is recognised by y still being at its starting value. Its label takes
        // exactly half the width, 350 for w = 700, where the later labels take 349.
        const int labelWidth = y == kRulesRowHeight ? w / 2 : width;
        label->setGeometry(5, y, labelWidth, kRulesRowHeight);
        // RulesBox looks the field up by this name with the league id filled in, so a field built
        // without going through this builder could not be found by the slots or by
        // ReadLeagueRules.
        field->setObjectName(QString::fromLatin1(name).arg(l));
        field->setGeometry(5 + labelWidth, y, width, kRulesRowHeight);
        label->setVisible(shown);
        field->setVisible(shown);
        if (shown)
            y += kRulesRowHeight;
    };
    // The range is set before the value, since setValue clamps to the range that stands at that
    // moment. A rules figure outside the range is therefore shown at its nearest end: an injury
    // counter of 30 appears as 21. The box is returned so that the caller can connect it
    // afterwards.
    const auto spin = [&](const QString& text, const char* name, int min, int max, int value, int step = 1,
                          bool shown = true)
    {
        auto* box = new QSpinBox(page);
        box->setRange(min, max);
        box->setSingleStep(step);
        box->setValue(value);
        row(text, box, name, shown);
        return box;
    };
    // As with the plain number boxes, the range has to be in place before the value, or a large
    // sum would be cut to the range the box was created with.
    const auto money = [&](const QString& text, const char* name, int min, int max, int step, int value)
    {
        auto* box = new MoneySpinBox(page);
        box->ShowChosenCurrency();
        box->setRange(min, max);
        box->setSingleStep(step);
        box->setValue(value);
        row(text, box, name, true);
        return box;
    };
    // With labelled false the box carries no "Enabled" text, as for the two deadline switches.
    // With shown false it still exists and keeps its value for ReadLeagueRules.
    const auto check =
        [&](const QString& text, const char* name, bool on, bool labelled = true, bool shown = true)
    {
        auto* box = new QCheckBox(labelled ? tr("Enabled") : QString(), page);
        box->setChecked(on);
        row(text, box, name, shown);
        return box;
    };
    // A section title takes one row of its own and moves the shared y on, so the next row lands
    // below it.
    const auto section = [&](const QString& text)
    {
        AddTitle(page, text, 5, y, w);
        y += kRulesRowHeight;
    };

    // Each box is connected once its first value is in, so building runs no slot.
    // Cap and floor stay as typed: a floor out of line with the cap is
    // refused when the page is left.
    money(tr("Salary Cap (0 = None)"), kBoxSalaryCap, 0, 100000000, 100000, std::max(0, rules->GetSalaryCap()));
    // A negative figure in the rules is raised to 0, which the caption explains as no floor.
    money(tr("Salary Floor (0 = None)"), kBoxSalaryFloor, 0, 100000000, 100000,
          std::max(0, rules->GetSalaryFloor()));
    check(tr("Trading"), kBoxTrading, rules->m_bTrading);
    check(tr("Trading Deadline"), kBoxTradingDeadline, true, false);
    // The month starts on 2, and the day box below takes its maximum from the same month 2.
    // Whoever changes one starting month must change the other, because the slot that matches them
    // runs only after a later change of the month.
    QSpinBox* tradingMonth = spin(tr("Trading Deadline (Month)"), kBoxTradingMonth, 1, 12, 2);
    connect(tradingMonth, &QSpinBox::valueChanged, this, &StartFictionalDialog::changeTradingDeadlineDate);
    spin(tr("Trading Deadline (Day)"), kBoxTradingDay, 1, DaysOfDeadlineMonth(storingYear, 2), 14);
    check(tr("Transfer Deadline"), kBoxTransferDeadline, false, false);
    QSpinBox* transferMonth = spin(tr("Transfer Deadline (Month)"), kBoxTransferMonth, 1, 12, 2);
    connect(transferMonth, &QSpinBox::valueChanged, this, &StartFictionalDialog::changeTransferDeadlineDate);
    spin(tr("Transfer Deadline (Day)"), kBoxTransferDay, 1, DaysOfDeadlineMonth(storingYear, 2), 14);
    // This row is hidden and starts checked, so ReadLeagueRules reports league rights as on.
    check(tr("League Rights"), kBoxLeagueRights, true, true, false);

    section(tr("ROSTER RULES"));
    // Plain numbers here are starting values of the page itself, whatever the chosen rules say;
    // the rows that name the rules object start from its figures. The starting values fit
    // together: 18 eligible skaters and 2 goalies make the 20 players dressed.
    spin(tr("Players Dressed"), kBoxPlayersDressed, 17, 99, 20);
    spin(tr("Active Roster"), kBoxActiveRoster, 18, 99, 23);
    spin(tr("Contract Maximum"), kBoxContractMaximum, 35, 99, 50);
    spin(tr("Player Protected List"), kBoxProtectedList, 35, 999, 99);
    spin(tr("Eligible Skater"), kBoxEligibleSkater, 16, 99, 18);
    spin(tr("Eligible Goalies"), kBoxEligibleGoalies, 2, 3, 2);
    // The step of 1 is passed only to reach the last argument, which hides the row.
    spin(tr("Waiver Counter"), kBoxWaiverCounter, 0, 99, rules->GetWaiverCounter(), 1, false);
    spin(tr("Injury Reserve List Duration"), kBoxInjuryCounter, 0, 21, rules->GetInjuryCounter());
    // The minor league has no limit on foreign players.
    spin(tr("Max. Foreign Players"), kBoxMaxForeign, 0, 99, rules->m_iMaxForeignPlayersRoster, 1, !minor);
    spin(tr("Min. Prospects Needed"), kBoxMinProspects, 0, 5, rules->m_iMinProspects);
    QSpinBox* prospectsAge = spin(tr("Prospects Max Age"), kBoxProspectsAge, 15, 99, 99);
    connect(prospectsAge, &QSpinBox::valueChanged, this, &StartFictionalDialog::ProspectAgeChanged);

    section(tr("CONTRACT RULES"));
    // The range starts at -1, and ReadLeagueRules fetches this box with value rather than count,
    // because count would turn -1 into 0.
    QSpinBox* minimumAge = spin(tr("Minimum Age"), kBoxMinimumAge, -1, 23, 18);
    connect(minimumAge, &QSpinBox::valueChanged, this, &StartFictionalDialog::MinAgeChanged);
    // The lowest maximum age, 25, lies above the highest minimum age, 23, so these two boxes
    // cannot contradict each other and need no slot.
    spin(tr("Maximum Age"), kBoxMaximumAge, 25, 99, rules->GetMaxAge());
    check(tr("Entry Level Contracts"), kBoxEntryLevelContracts, rules->HasEntryLevelContracts());
    money(tr("Entry Level Max. (0 = None)"), kBoxEntryLevelMax, 0, 10000000, 50000,
          std::max(0, rules->GetEntryLevelMax()));
    // No one earns less than the league's poor salary level.
    money(tr("Minimum Salary (0 = None)"), kBoxMinimumSalary, league->m_aiContractBasis[3], 5000000, 50000,
          rules->m_iMinimumSalary);
    check(tr("Free Agents"), kBoxFreeAgents, true);
    check(tr("Restricted FAs"), kBoxRestrictedFas, rules->HasRestrictedFreeAgents());
    // This row and the next are hidden: the rules' own settings pass through the form, the age
    // within the range 0 to 99.
    check(tr("Minor Option Needed"), kBoxMinorOption, rules->m_bMinorOption, true, false);
    spin(tr("Minor Option Max Age"), kBoxMinorOptionMaxAge, 0, 99, rules->m_iMinorOptionMaxAge, 1, false);
    check(tr("Buyout Regular Season"), kBoxBuyoutRegSeason, rules->m_bBuyoutRegSeason);
    // The rules record holds this switch in m_bSetting86; the form hands it on as twoWeekBuyout.
    check(tr("2-Week Buyout"), kBoxTwoWeekBuyout, rules->m_bSetting86);
    check(tr("Unconditional Waivers"), kBoxUnconditionalWaivers, rules->m_bUnconditionalWaivers);

    section(tr("GAME RULES"));
    spin(tr("Points Win"), kBoxPointsWin, 1, 3, 2);
    spin(tr("Points Win Overtime"), kBoxPointsWinOvertime, 1, 3, 2);
    spin(tr("Points Win Penalties"), kBoxPointsWinShootout, 1, 3, 2);
    spin(tr("Points Loss Overtime"), kBoxPointsLossOvertime, 0, 3, 1);
    spin(tr("Points Loss Penalties"), kBoxPointsLossShootout, 0, 3, 1);
    spin(tr("Points Draw"), kBoxPointsDraw, 0, 3, rules->GetPointsDraw());
    spin(tr("Overtime Skaters"), kBoxSkaterOvertime, 3, 5, 4);
    spin(tr("Length Overtime"), kBoxLengthOvertime, 0, 20, 5);
    spin(tr("Penalty Shots"), kBoxPenaltyShots, 0, 20, 3);
    check(tr("Sudden Death"), kBoxSuddenDeath, true);
    check(tr("Overtime Draw"), kBoxOvertimeDraw, false);

    section(tr("GAME RULES PLAYOFFS:"));
    spin(tr("Period Length"), kBoxPeriodLengthPO, 5, 20, 20);
    spin(tr("Overtime Skaters"), kBoxSkaterOvertimePO, 3, 5, 5);
    // The arrows move in steps of 5, from 0 to 20; a typed number between the steps is accepted as
    // well.
    spin(tr("Length Overtime"), kBoxLengthOvertimePO, 0, 20, 20, 5);
    spin(tr("Penalty Shots"), kBoxPenaltyShotsPO, 0, 20, 0);
    check(tr("Sudden Death"), kBoxSuddenDeathPO, true);
    FinishScrollPage(4, y);
}

// Keeps the prospects age above the minimum age: with prospects at 19, raising the minimum age to
// 20 moves them to 21. That setValue emits valueChanged, so ProspectAgeChanged runs next and
// raises the box's lower limit as well. If prospects are already older, nothing changes here.
void StartFictionalDialog::MinAgeChanged()
{
    const QSpinBox* minimumAge = RulesBox<QSpinBox>(*this, kBoxMinimumAge);
    QSpinBox* prospectsAge = RulesBox<QSpinBox>(*this, kBoxProspectsAge);
    if (minimumAge && prospectsAge && prospectsAge->value() <= minimumAge->value())
        prospectsAge->setValue(minimumAge->value() + 1);
}

void StartFictionalDialog::ProspectAgeChanged()
{
    const QSpinBox* minimumAge = RulesBox<QSpinBox>(*this, kBoxMinimumAge);
    QSpinBox* prospectsAge = RulesBox<QSpinBox>(*this, kBoxProspectsAge);
    if (!minimumAge || !prospectsAge)
        return;
    // The lowest prospects age follows the minimum age only from here, and
    // never down to the box's own floor of 15.
    const int lowest = minimumAge->value() + 1;
    if (lowest <= 15)
        return;
    // Raising the minimum can itself lift the value and emit valueChanged, which enters this slot
    // again. The second run finds the limit and the value already in place, so it ends there. For
    // a minimum age of 18 the limit becomes 19.
    prospectsAge->setMinimum(lowest);
    if (prospectsAge->value() < lowest)
        prospectsAge->setValue(lowest);
}

void StartFictionalDialog::changeTradingDeadlineDate()
{
    KeepDeadlineDayInMonth(RulesBox<QSpinBox>(*this, kBoxTradingMonth),
                           RulesBox<QSpinBox>(*this, kBoxTradingDay), m_Settings.startYear + 1);
}

void StartFictionalDialog::changeTransferDeadlineDate()
{
    KeepDeadlineDayInMonth(RulesBox<QSpinBox>(*this, kBoxTransferMonth),
                           RulesBox<QSpinBox>(*this, kBoxTransferDay), m_Settings.startYear + 1);
}

// Collects the form of the current league, hidden rows included. It does not compare the fields
// with one another. Since boxes are found by the current league's id, it must run while that
// league is still current and its page still stands.
FictionalWorldSettings::LeagueRules StartFictionalDialog::ReadLeagueRules() const
{
    // The struct's own default values serve as fallbacks below: each field is passed in and comes
    // back unchanged if its box is missing.
    FictionalWorldSettings::LeagueRules r;
    const auto value = [this](const char* name, int fallback)
    {
        const QSpinBox* box = RulesBox<QSpinBox>(*this, name);
        return box ? box->value() : fallback;
    };
    // The value is raised to 0 before it is narrowed to 16 bits; a -1 cast directly would become
    // 65535. The largest range among the boxes read this way ends at 999, so nothing is cut off at
    // the top.
    const auto count = [&](const char* name, uint16_t fallback)
    { return static_cast<uint16_t>(std::max(0, value(name, fallback))); };
    const auto on = [this](const char* name, bool fallback)
    {
        const QCheckBox* box = RulesBox<QCheckBox>(*this, name);
        return box ? box->isChecked() : fallback;
    };
    r.salaryCap = value(kBoxSalaryCap, r.salaryCap);
    r.salaryFloor = value(kBoxSalaryFloor, r.salaryFloor);
    r.trading = on(kBoxTrading, r.trading);
    r.tradingDeadline = on(kBoxTradingDeadline, r.tradingDeadline);
    r.tradingDeadlineMonth = value(kBoxTradingMonth, r.tradingDeadlineMonth);
    r.tradingDeadlineDay = value(kBoxTradingDay, r.tradingDeadlineDay);
    r.transferDeadline = on(kBoxTransferDeadline, r.transferDeadline);
    r.transferDeadlineMonth = value(kBoxTransferMonth, r.transferDeadlineMonth);
    r.transferDeadlineDay = value(kBoxTransferDay, r.transferDeadlineDay);
    r.leagueRights = on(kBoxLeagueRights, r.leagueRights);
    r.playersDressed = count(kBoxPlayersDressed, r.playersDressed);
    r.activeRoster = count(kBoxActiveRoster, r.activeRoster);
    r.contractMaximum = count(kBoxContractMaximum, r.contractMaximum);
    r.protectedList = count(kBoxProtectedList, r.protectedList);
    r.eligibleSkaters = count(kBoxEligibleSkater, r.eligibleSkaters);
    r.eligibleGoalies = count(kBoxEligibleGoalies, r.eligibleGoalies);
    r.waiverCounter = count(kBoxWaiverCounter, r.waiverCounter);
    r.injuryCounter = value(kBoxInjuryCounter, r.injuryCounter);
    // For the minor league this box is hidden but still filled from the rules, so that figure is
    // what is read here.
    r.maxForeignPlayers = count(kBoxMaxForeign, r.maxForeignPlayers);
    r.minProspects = count(kBoxMinProspects, r.minProspects);
    r.prospectsAge = count(kBoxProspectsAge, r.prospectsAge);
    r.minimumAge = value(kBoxMinimumAge, r.minimumAge);
    r.maximumAge = value(kBoxMaximumAge, r.maximumAge);
    r.entryLevelContracts = on(kBoxEntryLevelContracts, r.entryLevelContracts);
    r.entryLevelMax = value(kBoxEntryLevelMax, r.entryLevelMax);
    r.minimumSalary = value(kBoxMinimumSalary, r.minimumSalary);
    r.freeAgents = on(kBoxFreeAgents, r.freeAgents);
    r.restrictedFreeAgents = on(kBoxRestrictedFas, r.restrictedFreeAgents);
    r.minorOption = on(kBoxMinorOption, r.minorOption);
    r.minorOptionMaxAge = count(kBoxMinorOptionMaxAge, r.minorOptionMaxAge);
    r.buyoutRegularSeason = on(kBoxBuyoutRegSeason, r.buyoutRegularSeason);
    r.twoWeekBuyout = on(kBoxTwoWeekBuyout, r.twoWeekBuyout);
    r.unconditionalWaivers = on(kBoxUnconditionalWaivers, r.unconditionalWaivers);
    r.pointsWin = value(kBoxPointsWin, r.pointsWin);
    r.pointsWinOvertime = value(kBoxPointsWinOvertime, r.pointsWinOvertime);
    r.pointsWinShootout = value(kBoxPointsWinShootout, r.pointsWinShootout);
    r.pointsLossOvertime = value(kBoxPointsLossOvertime, r.pointsLossOvertime);
    r.pointsLossShootout = value(kBoxPointsLossShootout, r.pointsLossShootout);
    r.pointsDraw = value(kBoxPointsDraw, r.pointsDraw);
    r.overtimeSkaters = count(kBoxSkaterOvertime, r.overtimeSkaters);
    r.overtimeLength = count(kBoxLengthOvertime, r.overtimeLength);
    r.penaltyShots = count(kBoxPenaltyShots, r.penaltyShots);
    r.suddenDeath = on(kBoxSuddenDeath, r.suddenDeath);
    r.overtimeDraw = on(kBoxOvertimeDraw, r.overtimeDraw);
    r.periodLengthPlayoffs = count(kBoxPeriodLengthPO, r.periodLengthPlayoffs);
    r.overtimeSkatersPlayoffs = count(kBoxSkaterOvertimePO, r.overtimeSkatersPlayoffs);
    r.overtimeLengthPlayoffs = count(kBoxLengthOvertimePO, r.overtimeLengthPlayoffs);
    r.penaltyShotsPlayoffs = count(kBoxPenaltyShotsPO, r.penaltyShotsPlayoffs);
    r.suddenDeathPlayoffs = on(kBoxSuddenDeathPO, r.suddenDeathPlayoffs);
    return r;
}
