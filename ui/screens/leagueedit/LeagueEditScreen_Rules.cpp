// LEAGUE RULES: the roster, league, contract and game rules of the league, and
// what a save does to its clubs when a limit was tightened.
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CContract.h"
#include "core/people/CPerson.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/leagueedit/LeagueEditForm.h"
#include "ui/widgets/OffSpinBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSet>
#include <QSpinBox>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>

namespace LeagueEditScreenRulesLocal
{
constexpr int kRosterLabelWidth = 200;
constexpr int kLabelWidth = 210;
constexpr int kValueWidth = 60;
// A limit at or above this number is no limit.
constexpr int kNoLimit = 99;
// The days an offer-sheet window stays open, as the season set-up gives it.
constexpr int kOfferSheetDays = 7;
// The progress steps of a save before the clubs are processed one by one.
constexpr int kProgressLead = 10;

// A number of the rules shown in a spin or money box.
struct IntField
{
    const char* name;
    int (*get)(const CRules&);
    void (*set)(CRules&, int);
};
template <auto Member> constexpr IntField Number(const char* name)
{
    using Type = std::remove_cvref_t<decltype(std::declval<CRules&>().*Member)>;
    return {name, [](const CRules& r) { return static_cast<int>(r.*Member); },
            [](CRules& r, int v) { r.*Member = static_cast<Type>(v); }};
}

// A switch of the rules shown in a check box.
struct FlagField
{
    const char* name;
    bool CRules::*member;
};

// Filled in this order: the minimum age before the maximum age, so that the
// age slots leave a stored pair as far apart as they must be.
const IntField kNumbers[] = {
    Number<&CRules::m_iEligibleSkaters>("_EligibleSkater"),
    Number<&CRules::m_iActiveRoster>("_ActiveRoster"),
    Number<&CRules::m_iContractMaximum>("_ContractMaximum"),
    Number<&CRules::m_iPlayerProtectedList>("_PlayerProtectedList"),
    Number<&CRules::m_iWaiverCounter>("_WaiverCounter"),
    Number<&CRules::m_iInjuryCounter>("_InjuryCounter"),
    Number<&CRules::m_iMaxForeignPlayers>("_MaxForeignPlayers"),
    Number<&CRules::m_iMaxForeignPlayersRoster>("_MaxForeignPlayersRoster"),
    Number<&CRules::m_iMinProspects>("_MinProspects"),
    Number<&CRules::m_iProspectsAge>("_ProspectsAge"),
    Number<&CRules::m_iSalaryCap>("_SalaryCap"),
    Number<&CRules::m_iSalaryFloor>("_SalaryFloor"),
    Number<&CRules::m_iMinimumAge>("_MinimumAge"),
    Number<&CRules::m_iMaximumAge>("_MaximumAge"),
    Number<&CRules::m_iEntryLevelMax>("_EntryLevelMax"),
    Number<&CRules::m_iMinimumSalary>("_MinimumSalary"),
    Number<&CRules::m_iMinimumGames>("_MinimumGames"),
    Number<&CRules::m_iPointsWin>("_PointsWin"),
    Number<&CRules::m_iPointsWinOvertime>("_PointsWinOvertime"),
    Number<&CRules::m_iPointsWinPenaltys>("_PointsWinPenaltys"),
    Number<&CRules::m_iPointsLossOvertime>("_PointsLossOvertime"),
    Number<&CRules::m_iPointsLossPenaltys>("_PointsLossPenaltys"),
    Number<&CRules::m_iPointsDraw>("_PointsDraw"),
    Number<&CRules::m_iPeriodLength>("_PeriodLength"),
    Number<&CRules::m_iSkaterOvertime>("_SkaterOvertime"),
    Number<&CRules::m_iLengthOvertime>("_LengthOvertime"),
    Number<&CRules::m_iPenaltyShots>("_PenaltyShots"),
    Number<&CRules::m_iPeriodLengthPlayoffs>("_PeriodLengthPO"),
    Number<&CRules::m_iSkaterOvertimePlayoffs>("_SkaterOvertimePO"),
    Number<&CRules::m_iLengthOvertimePlayoffs>("_LengthOvertimePO"),
    Number<&CRules::m_iPenaltyShotsPlayoffs>("_PenaltyShotsPO"),
};

// "_FreeAgents" is not among them: its row shows a check box only in a
// league with player rights.
const FlagField kFlags[] = {
    {"_Trading", &CRules::m_bTrading},
    {"_TransferPlayers", &CRules::m_bTransferPlayers},
    {"_BuyPlayers", &CRules::m_bBuyPlayers},
    {"_TradingDeadline", &CRules::m_bTradingDeadline},
    {"_EntryLevelContracts", &CRules::m_bEntryLevelContracts},
    {"_RestrictedFas", &CRules::m_bRestrictedFreeAgents},
    {"_BuyoutRegSeason", &CRules::m_bBuyoutRegSeason},
    {"_SuddenDeath", &CRules::m_bSuddenDeath},
    {"_OvertimeDraw", &CRules::m_bOvertimeDraw},
    {"_SuddenDeathPO", &CRules::m_bSuddenDeathPlayoffs},
};
constexpr const char* kFreeAgents = "_FreeAgents";

// The two dates of the page, each a day box and a month box.
struct DateField
{
    const char* day;
    const char* month;
    QDate CRules::*member;
};
const DateField kTradingDeadline = {"_TradingDeadlineDay", "_TradingDeadlineMonth",
                                    &CRules::m_dTradingDeadline};
const DateField kOfferSheets = {"_OfferSheetsDay", "_OfferSheetsMonth", &CRules::m_dOfferSheetsDate};

// A contract maximum of 0 means no limit, as 99 and above do.
int ContractLimit(int maximum)
{
    return maximum <= 0 || maximum >= kNoLimit ? kNoLimit : maximum;
}

// A protected list of 0 is none, as 99 and above are no limit: a league
// going without one never makes its clubs give up rights.
int ProtectedLimit(int size)
{
    return size <= 0 || size >= kNoLimit ? kNoLimit : size;
}

// The rows of one section, laid out from its top; each row advances the row
// position by one pitch.
class SectionRows
{
public:
    SectionRows(QWidget* page, const QRect& box, int labelWidth)
        : m_pPage(page), m_Box(box), m_iLabel(labelWidth), m_iRow(box.y() + LeagueEditForm::kRowPitch)
    {
    }

    void Next() { m_iRow += LeagueEditForm::kRowPitch; }
    // The next row takes the place of a hidden one.
    void Back() { m_iRow -= LeagueEditForm::kRowPitch; }

    QLabel* Label(const QString& text, bool full = false) const
    {
        return LeagueEditForm::BuildRowLabel(
            m_pPage, text, QRect(m_Box.x(), m_iRow, full ? m_Box.width() : m_iLabel, 20), "infoBlue");
    }
    QLabel* Hint(const QString& text) const
    {
        return LeagueEditForm::BuildRowLabel(
            m_pPage, text, QRect(m_Box.x() + m_iLabel, m_iRow, m_Box.width() - m_iLabel, 20),
            "panel_profile_label_black");
    }
    QRect ValueRect(int height = 20) const
    {
        return QRect(m_Box.x() + m_iLabel, m_iRow, m_Box.width() - m_iLabel, height);
    }
    QRect NarrowRect() const { return QRect(m_Box.right() + 1 - kValueWidth, m_iRow, kValueWidth, 19); }

    // Label, hint and spin box; returned so that a row can be hidden whole.
    QList<QWidget*> Spin(const QString& text, const char* name, int minimum, int maximum,
                         const QString& hint = QString())
    {
        QLabel* label = Label(text);
        QLabel* hintLabel = Hint(hint);
        auto* box = new QSpinBox(m_pPage);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(NarrowRect());
        box->setRange(minimum, maximum);
        Next();
        return {label, hintLabel, box};
    }
    // A limit the league may go without: 0 shows "None".
    void OffSpin(const QString& text, const char* name, int lowest, int maximum)
    {
        Label(text);
        Hint(QString());
        auto* box = new OffSpinBox(lowest, maximum, LeagueEditScreen::tr("None"), m_pPage);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(NarrowRect());
        Next();
    }
    void NumberLabel(const QString& text, const char* name)
    {
        Label(text);
        Hint(QString());
        auto* number = new QLabel(m_pPage);
        number->setObjectName(QLatin1String(name));
        number->setGeometry(NarrowRect());
        Next();
    }
    QCheckBox* Check(const QString& text, const char* name, bool full = false)
    {
        Label(text, full);
        QCheckBox* box = CheckBox(name);
        Next();
        return box;
    }
    QCheckBox* CheckBox(const char* name) const
    {
        auto* box = new QCheckBox(LeagueEditScreen::tr("Enabled"), m_pPage);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(ValueRect());
        return box;
    }
    void Money(const QString& text, const char* name, int maximum, int step = 1, int height = 19)
    {
        Label(text, true);
        QSpinBox* box = LeagueEditForm::BuildMoneyBox(m_pPage, name, ValueRect(height), 0, maximum);
        box->setSingleStep(step);
        Next();
    }
    QLabel* Text(const QString& text, const char* name, bool full = false)
    {
        Label(text, full);
        QLabel* value = TextLabel(name);
        Next();
        return value;
    }
    QLabel* TextLabel(const char* name) const
    {
        auto* value = new QLabel(m_pPage);
        value->setObjectName(QLatin1String(name));
        value->setGeometry(ValueRect());
        return value;
    }
    std::pair<QSpinBox*, QSpinBox*> Date(const QString& text, const DateField& date)
    {
        Label(text, true);
        auto* day = new QSpinBox(m_pPage);
        day->setObjectName(QLatin1String(date.day));
        day->setGeometry(m_Box.x() + m_iLabel, m_iRow, m_Box.width() - m_iLabel - kValueWidth, 19);
        day->setRange(1, 31);
        auto* month = new QSpinBox(m_pPage);
        month->setObjectName(QLatin1String(date.month));
        month->setGeometry(NarrowRect());
        month->setRange(1, 12);
        Next();
        return {day, month};
    }

private:
    QWidget* m_pPage;
    QRect m_Box;
    int m_iLabel;
    int m_iRow;
};

QString YesNo(bool value)
{
    return value ? LeagueEditScreen::tr("Yes") : LeagueEditScreen::tr("No");
}

// The contracted players of the club (tryouts left out), as the contract
// maximum counts them.
QList<CPlayer*> ContractedPlayers(const CTeam& team)
{
    QList<CPlayer*> players;
    for (const int id : team.m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && !p->m_bInactive && p->GetFranchiseTeamId() == team.m_iId &&
            !p->GetTryoutContract())
            players.append(p);
    }
    return players;
}

// Lets players go, weakest first, until no more than the limit remain;
// players on loan count but are passed over.
void TrimToLimit(QList<CPlayer*> players, int limit, const std::function<void(CPlayer*)>& letGo)
{
    if (players.size() <= limit)
        return;
    std::stable_sort(players.begin(), players.end(), ComparePlayerOverallAsc);
    int gone = 0;
    for (CPlayer* p : std::as_const(players))
    {
        if (players.size() - gone <= limit)
            break;
        if (p->IsOnLoan())
            continue;
        letGo(p);
        ++gone;
    }
}

void RaiseToMinimum(int& amount, int minimum)
{
    if (amount > 0 && amount < minimum)
        amount = minimum;
}
} // namespace LeagueEditScreenRulesLocal

void LeagueEditScreen::BuildRulesPage(QWidget* page)
{
    using namespace LeagueEditScreenRulesLocal;
    using LeagueEditForm::BuildSection;
    const int w3 = LeagueScreenFrame::ScreenWidth() / 3 - 4;
    const int h = LeagueScreenFrame::ScreenHeight();

    const QRect roster(2, 3, w3, 268);
    BuildSection(page, roster, tr("ROSTER RULES"));
    SectionRows rows(page, roster, kRosterLabelWidth);
    rows.Spin(tr("Eligible Skater"), "_EligibleSkater", 16, 99);
    rows.NumberLabel(tr("Eligible Goalies"), "_EligibleGoalies");
    rows.NumberLabel(tr("Dressed"), "_DressedList");
    rows.Spin(tr("Active Roster"), "_ActiveRoster", 17, 99);
    rows.Spin(tr("Contract Maximum"), "_ContractMaximum", 35, 99);
    // 0 (none) and 99 are no limit, as the clubs' rules read the list size.
    rows.OffSpin(tr("Player Protected List"), "_PlayerProtectedList", 35, 99);
    // Waivers between clubs only matter where several humans manage; the row
    // is made all the same, so the fill and the save find it.
    const QList<QWidget*> waivers = rows.Spin(tr("Waiver Counter"), "_WaiverCounter", 0, 99);
    if (!HasSeveralHumanManagers())
    {
        for (QWidget* widget : waivers)
            widget->hide();
        rows.Back();
    }
    // 0: an injured player may come back from the reserve list any day.
    rows.OffSpin(tr("Injury Reserve Counter"), "_InjuryCounter", 5, 14);
    rows.Spin(tr("Max. Foreign Players"), "_MaxForeignPlayers", 0, 99, tr("(Dressed)"));
    rows.Spin(tr("Max. Foreign Players"), "_MaxForeignPlayersRoster", 0, 99, tr("(On Roster)"));
    rows.Spin(tr("Min. Prospects Needed"), "_MinProspects", 0, 15);
    rows.Spin(tr("Prospects Max Age"), "_ProspectsAge", 0, 99);

    const QRect league(2, 274, w3, h - 304);
    BuildSection(page, league, tr("LEAGUE RULES"));
    SectionRows leagueRows(page, league, kLabelWidth);
    leagueRows.Money(tr("Salary Cap (0 = None)"), "_SalaryCap", 100000000, 100000);
    leagueRows.Money(tr("Salary Floor"), "_SalaryFloor", 100000000, 1, 20);
    leagueRows.Check(tr("Trading"), "_Trading");
    leagueRows.Check(tr("Include Money in Trades"), "_TransferPlayers");
    leagueRows.Check(tr("Buy Players"), "_BuyPlayers");
    leagueRows.Check(tr("Trading Deadline"), "_TradingDeadline");
    const auto deadline = leagueRows.Date(tr("Trading Deadline (Day / Month)"), kTradingDeadline);
    connect(deadline.second, &QSpinBox::valueChanged, this, &LeagueEditScreen::TradingDeadlineDateChanged);
    leagueRows.Text(tr("League Rights"), "_LeagueRights");

    const QRect contract(w3 + 5, 3, w3, h - 83);
    BuildSection(page, contract, tr("CONTRACT RULES"));
    SectionRows contractRows(page, contract, kLabelWidth);
    const QList<QWidget*> minimumAge = contractRows.Spin(tr("Minimum Age"), "_MinimumAge", -1, 99);
    connect(static_cast<QSpinBox*>(minimumAge.last()), &QSpinBox::valueChanged, this,
            &LeagueEditScreen::MinAgeChanged);
    const QList<QWidget*> maximumAge = contractRows.Spin(tr("Maximum Age"), "_MaximumAge", 15, 99);
    connect(static_cast<QSpinBox*>(maximumAge.last()), &QSpinBox::valueChanged, this,
            &LeagueEditScreen::MaxAgeChanged);
    contractRows.Check(tr("Entry Level Contracts"), "_EntryLevelContracts");
    contractRows.Money(tr("Entry Level Max. (0 = None)"), "_EntryLevelMax", 10000000);
    contractRows.Money(tr("Minimum Salary (0 = None)"), "_MinimumSalary", 5000000);
    // Fewer games in a season (at the club or its two farm levels) and a
    // contract year does not count: the contract runs a year longer.
    contractRows.Spin(tr("Min. Games per Contract Year"), "_MinimumGames", 0, 99);
    // Without player rights every player is a free agent when his contract
    // ends: the row then says so instead of offering a switch.
    contractRows.Label(tr("Free Agents"), true);
    contractRows.CheckBox(kFreeAgents);
    contractRows.TextLabel(kFreeAgents)->hide();
    contractRows.Next();
    contractRows.Check(tr("Restricted FAs"), "_RestrictedFas", true);
    const auto offerSheets = contractRows.Date(tr("Offer Sheets (Day / Month)"), kOfferSheets);
    connect(offerSheets.first, &QSpinBox::valueChanged, this, &LeagueEditScreen::OfferSheetsDateChanged);
    connect(offerSheets.second, &QSpinBox::valueChanged, this, &LeagueEditScreen::OfferSheetsDateChanged);
    contractRows.Check(tr("Buyout Regular Season"), "_BuyoutRegSeason");
    contractRows.Text(tr("Unconditional Waivers"), "_UnconditionalWaivers");

    const QRect game(2 * w3 + 8, 3, w3, 268);
    BuildSection(page, game, tr("GAME RULES"));
    SectionRows gameRows(page, game, kLabelWidth);
    gameRows.Spin(tr("Points Win"), "_PointsWin", 1, 3);
    gameRows.Spin(tr("Points Win Overtime"), "_PointsWinOvertime", 1, 3);
    gameRows.Spin(tr("Points Win Penalties"), "_PointsWinPenaltys", 1, 3);
    gameRows.Spin(tr("Points Loss Overtime"), "_PointsLossOvertime", 0, 3);
    gameRows.Spin(tr("Points Loss Penalties"), "_PointsLossPenaltys", 0, 3);
    gameRows.Spin(tr("Points Draw"), "_PointsDraw", 0, 3);
    gameRows.Spin(tr("Period Length"), "_PeriodLength", 5, 20);
    gameRows.Spin(tr("Overtime Skater"), "_SkaterOvertime", 3, 5);
    gameRows.Spin(tr("Length Overtime"), "_LengthOvertime", 0, 20);
    gameRows.Spin(tr("Penalty Shots"), "_PenaltyShots", 0, 20);
    gameRows.Check(tr("Sudden Death"), "_SuddenDeath");
    gameRows.Check(tr("Overtime Draw"), "_OvertimeDraw");

    const QRect playoffs(2 * w3 + 8, 274, w3, h - 354);
    BuildSection(page, playoffs, tr("GAME RULES PLAYOFFS"));
    SectionRows playoffRows(page, playoffs, kLabelWidth);
    playoffRows.Spin(tr("Period Length"), "_PeriodLengthPO", 5, 20);
    playoffRows.Spin(tr("Skater Overtime"), "_SkaterOvertimePO", 3, 5);
    // A series needs a winner: a playoff game level after regulation always
    // goes to overtime.
    playoffRows.Spin(tr("Length Overtime"), "_LengthOvertimePO", 1, 20);
    playoffRows.Spin(tr("Penalty Shots"), "_PenaltyShotsPO", 0, 10);
    playoffRows.Check(tr("Sudden Death"), "_SuddenDeathPO");
}

void LeagueEditScreen::FillRules()
{
    using namespace LeagueEditScreenRulesLocal;
    if (!m_pRules)
        return;
    const CRules& rules = *m_pRules;
    for (const IntField& field : kNumbers)
        findChild<QSpinBox*>(QLatin1String(field.name))->setValue(field.get(rules));
    for (const DateField* date : {&kTradingDeadline, &kOfferSheets})
    {
        const QDate stored = rules.*(date->member);
        // Month first: its slot gives the day box the month's length.
        findChild<QSpinBox*>(QLatin1String(date->month))->setValue(stored.isValid() ? stored.month() : 1);
        findChild<QSpinBox*>(QLatin1String(date->day))->setValue(stored.isValid() ? stored.day() : 1);
    }
    for (const FlagField& flag : kFlags)
        findChild<QCheckBox*>(QLatin1String(flag.name))->setChecked(rules.*(flag.member));
    findChild<QLabel*>(QStringLiteral("_EligibleGoalies"))
        ->setText(QString::number(rules.m_iEligibleGoalies));
    findChild<QLabel*>(QStringLiteral("_DressedList"))->setText(QString::number(rules.m_iPlayersDressed));
    findChild<QLabel*>(QStringLiteral("_LeagueRights"))->setText(YesNo(rules.HasLeagueRights()));
    findChild<QLabel*>(QStringLiteral("_UnconditionalWaivers"))
        ->setText(YesNo(rules.m_bUnconditionalWaivers));
    auto* freeAgency = findChild<QCheckBox*>(QLatin1String(kFreeAgents));
    auto* freeAgencyText = findChild<QLabel*>(QLatin1String(kFreeAgents));
    freeAgency->setVisible(rules.HasLeagueRights());
    freeAgencyText->setVisible(!rules.HasLeagueRights());
    freeAgencyText->setText(tr("Yes"));
    m_Filled.remove(QLatin1String(kFreeAgents));
    if (rules.HasLeagueRights())
    {
        freeAgency->setChecked(rules.HasFreeAgency());
        Remember(freeAgency);
    }

    // What the boxes show once every slot has run is what a save compares with.
    for (const IntField& field : kNumbers)
        Remember(ValueWidget(QLatin1String(field.name)));
    for (const DateField* date : {&kTradingDeadline, &kOfferSheets})
    {
        Remember(ValueWidget(QLatin1String(date->day)));
        Remember(ValueWidget(QLatin1String(date->month)));
    }
    for (const FlagField& flag : kFlags)
        Remember(ValueWidget(QLatin1String(flag.name)));
}

void LeagueEditScreen::TradingDeadlineDateChanged()
{
    using namespace LeagueEditScreenRulesLocal;
    ClampRulesDay(kTradingDeadline.day, kTradingDeadline.month);
}

void LeagueEditScreen::OfferSheetsDateChanged()
{
    using namespace LeagueEditScreenRulesLocal;
    ClampRulesDay(kOfferSheets.day, kOfferSheets.month);
}

void LeagueEditScreen::ClampRulesDay(const char* dayName, const char* monthName)
{
    auto* day = findChild<QSpinBox*>(QLatin1String(dayName));
    const auto* month = findChild<QSpinBox*>(QLatin1String(monthName));
    if (!day || !month)
        return;
    const int last = QDate(CPerson::Today().year(), month->value(), 1).daysInMonth();
    if (day->maximum() != last)
        day->setMaximum(last); // lowers a day beyond the month's end to its last day
}

void LeagueEditScreen::MinAgeChanged()
{
    const auto* minimum = findChild<QSpinBox*>(QStringLiteral("_MinimumAge"));
    auto* maximum = findChild<QSpinBox*>(QStringLiteral("_MaximumAge"));
    if (minimum && maximum && maximum->value() < minimum->value() + 1)
        maximum->setValue(minimum->value() + 1);
}

void LeagueEditScreen::MaxAgeChanged()
{
    auto* minimum = findChild<QSpinBox*>(QStringLiteral("_MinimumAge"));
    const auto* maximum = findChild<QSpinBox*>(QStringLiteral("_MaximumAge"));
    if (minimum && maximum && minimum->value() >= maximum->value())
        minimum->setValue(maximum->value() - 1);
}

LeagueEditScreen::RulesChanges LeagueEditScreen::SaveRules()
{
    using namespace LeagueEditScreenRulesLocal;
    RulesChanges changes;
    if (!m_pRules)
        return changes;
    CRules& rules = *m_pRules;
    const CRules before = rules;
    // The rules whose value this save set, by the name of their box; a
    // correction runs only when a value it depends on was set.
    QSet<QString> set;
    const auto anySet = [&set](std::initializer_list<const char*> names)
    { return std::any_of(names.begin(), names.end(), [&set](const char* n) { return set.contains(n); }); };

    for (const IntField& field : kNumbers)
        if (IsChanged(QLatin1String(field.name)))
        {
            field.set(rules, findChild<QSpinBox*>(QLatin1String(field.name))->value());
            set.insert(QLatin1String(field.name));
        }
    for (const FlagField& flag : kFlags)
        if (IsChanged(QLatin1String(flag.name)))
            rules.*(flag.member) = findChild<QCheckBox*>(QLatin1String(flag.name))->isChecked();
    // A hidden free-agency box was never filled and leaves the flag alone.
    if (const auto* freeAgency = findChild<QCheckBox*>(QLatin1String(kFreeAgents)); IsChanged(freeAgency))
        rules.SetFreeAgency(freeAgency->isChecked());
    for (const DateField* date : {&kTradingDeadline, &kOfferSheets})
        if (IsChanged(QLatin1String(date->day)) || IsChanged(QLatin1String(date->month)))
            rules.*(date->member) = LeagueEditDates::DateFor(
                before.*(date->member), findChild<QSpinBox*>(QLatin1String(date->month))->value(),
                findChild<QSpinBox*>(QLatin1String(date->day))->value(), CPerson::Today());
    // The window for offer sheets opens on the date and stays open a week.
    if (rules.m_dOfferSheetsDate != before.m_dOfferSheetsDate)
        rules.m_dOfferSheetsDate2 = rules.m_dOfferSheetsDate.addDays(kOfferSheetDays);

    // A cap must leave room for a dressed lineup and five more at the minimum salary.
    const qint64 leastCap = qint64(rules.m_iPlayersDressed + 5) * std::max(0, rules.m_iMinimumSalary);
    if (anySet({"_SalaryCap", "_MinimumSalary"}) && rules.m_iSalaryCap > 0 && rules.m_iSalaryCap < leastCap)
    {
        rules.m_iSalaryCap = static_cast<int>(std::min<qint64>(leastCap, std::numeric_limits<int>::max()));
        set.insert(QStringLiteral("_SalaryCap"));
    }
    if (anySet({"_SalaryFloor", "_SalaryCap", "_MinimumSalary"}) && rules.m_iSalaryFloor > 0 &&
        rules.m_iSalaryCap > 0 && qint64(rules.m_iSalaryCap) - rules.m_iSalaryFloor < leastCap)
        rules.m_iSalaryFloor = static_cast<int>(std::max<qint64>(0, rules.m_iSalaryCap - leastCap));
    if (anySet({"_EligibleSkater"}))
    {
        const int dressed = rules.m_iEligibleSkaters + rules.m_iEligibleGoalies;
        if (dressed > 0 && dressed > rules.m_iActiveRoster)
        {
            rules.m_iActiveRoster = static_cast<uint16_t>(dressed);
            set.insert(QStringLiteral("_ActiveRoster"));
        }
        // The lineup a club dresses: goalies, defencemen and forwards, and
        // as many defence pairs as the defencemen fill (a seventh defenceman
        // is a spare: a fourth pair would ask the clubs for eight).
        const uint16_t defence = dressed >= 22 ? 7 : dressed >= 17 ? 6 : 4;
        m_pLeague->m_aiMinRoster[0] = 2;
        m_pLeague->m_aiMinRoster[1] = defence;
        m_pLeague->m_aiMinRoster[2] = dressed >= 22 ? 13 : dressed >= 20 ? 12 : 9;
        m_pLeague->m_iDefencePairs = defence / 2;
    }

    // The limits nest: active roster within the contract maximum within the
    // protected list; the prospect age lies within the ages.
    const auto raiseProtectedList = [&]
    {
        // A league without a protected list (0) keeps going without one.
        if (anySet({"_PlayerProtectedList", "_ContractMaximum"}) && rules.m_iPlayerProtectedList > 0 &&
            rules.m_iPlayerProtectedList < rules.m_iContractMaximum)
        {
            rules.m_iPlayerProtectedList = rules.m_iContractMaximum;
            set.insert(QStringLiteral("_PlayerProtectedList"));
        }
    };
    raiseProtectedList();
    if (anySet({"_ContractMaximum", "_ActiveRoster"}) && rules.m_iContractMaximum < rules.m_iActiveRoster)
    {
        rules.m_iContractMaximum = rules.m_iActiveRoster;
        set.insert(QStringLiteral("_ContractMaximum"));
    }
    if (anySet({"_MinimumAge", "_MaximumAge"}) && rules.m_iMinimumAge > rules.m_iMaximumAge)
    {
        rules.m_iMinimumAge = rules.m_iMaximumAge;
        set.insert(QStringLiteral("_MinimumAge"));
    }
    if (anySet({"_ProspectsAge", "_MinimumAge", "_MaximumAge"}))
    {
        if (rules.m_iProspectsAge < rules.m_iMinimumAge)
            rules.m_iProspectsAge = static_cast<uint16_t>(std::max(0, rules.m_iMinimumAge));
        if (rules.m_iProspectsAge > rules.m_iMaximumAge)
            rules.m_iProspectsAge = static_cast<uint16_t>(std::max(0, rules.m_iMaximumAge));
    }
    // An entry-level maximum of 0 is none and stays none.
    if (anySet({"_EntryLevelMax", "_MinimumSalary"}) && rules.m_iEntryLevelMax > 0 &&
        rules.m_iEntryLevelMax < rules.m_iMinimumSalary)
        rules.m_iEntryLevelMax = rules.m_iMinimumSalary;
    if (anySet({"_MinProspects", "_ActiveRoster"}) && rules.m_iMinProspects > rules.m_iActiveRoster)
        rules.m_iMinProspects = rules.m_iActiveRoster;
    raiseProtectedList();

    changes.contractMaximumLowered =
        ContractLimit(rules.m_iContractMaximum) < ContractLimit(before.m_iContractMaximum);
    changes.protectedListLowered =
        ProtectedLimit(rules.m_iPlayerProtectedList) < ProtectedLimit(before.m_iPlayerProtectedList);
    changes.minimumSalaryLowered = rules.m_iMinimumSalary < before.m_iMinimumSalary;
    changes.salaryCapChanged = rules.m_iSalaryCap != before.m_iSalaryCap;
    changes.foreignLimitLowered = rules.m_iMaxForeignPlayers < before.m_iMaxForeignPlayers ||
                                  rules.m_iMaxForeignPlayersRoster < before.m_iMaxForeignPlayersRoster;
    changes.minimumAgeRaised = rules.m_iMinimumAge > before.m_iMinimumAge;
    changes.maximumAgeLowered = rules.m_iMaximumAge < before.m_iMaximumAge;

    emit openProgressDialog(static_cast<int>(g_Teams.size()) + kProgressLead);
    emit updateProgressDialog(1, tr("Processing"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return changes;
}

void LeagueEditScreen::ApplyRulesToTeams(const RulesChanges& changes)
{
    using namespace LeagueEditScreenRulesLocal;
    const CRules* rules = m_pRules;
    if (!rules || !m_pLeague)
    {
        emit closeProgressDialog();
        return;
    }
    const bool managed = m_pLeague->IsFullyManaged();
    const QList<CTeam*> teams = LeagueTeams();
    const int foreignLimit = std::min(rules->m_iMaxForeignPlayers, rules->m_iMaxForeignPlayersRoster);
    const int contractLimit = ContractLimit(rules->m_iContractMaximum);
    const int protectedLimit = ProtectedLimit(rules->m_iPlayerProtectedList);
    // A background league's clubs are not run player by player: their
    // rosters are left as they are.
    for (CTeam* team : managed ? teams : QList<CTeam*>())
    {
        const auto release = [team](CPlayer* p) { team->ReleasePlayer(p, false); };
        if (changes.minimumAgeRaised || changes.maximumAgeLowered)
            for (CPlayer* p : ContractedPlayers(*team))
                if (!team->KiCheckPlayerMinMaxAge(p, false))
                    release(p);
        if (changes.foreignLimitLowered && foreignLimit < kNoLimit)
        {
            QList<CPlayer*> foreigners = ContractedPlayers(*team);
            foreigners.removeIf([&](const CPlayer* p)
                                { return p->IsOnLoan() || !m_pLeague->IsPlayerForeigner(p, team); });
            TrimToLimit(foreigners, foreignLimit, release);
        }
        if (changes.contractMaximumLowered && contractLimit < kNoLimit)
            TrimToLimit(ContractedPlayers(*team), contractLimit, release);
        if (changes.protectedListLowered && protectedLimit < kNoLimit)
        {
            QList<CPlayer*> held;
            for (CPlayer* p : g_Players)
                if (team->IsCountedOnProtectedList(p))
                    held.append(p);
            const int league = m_iLeagueId;
            TrimToLimit(held, protectedLimit, [league](CPlayer* p) { p->SetRightsHolder(league, -2); });
        }
    }

    // No salary in the league stays under its minimum salary.
    const int minimum = rules->m_iMinimumSalary;
    if (minimum > 0)
        for (CPlayer* player : LeaguePlayers())
            if (CContract* contract = player->GetContract())
            {
                for (int slot = 0; slot < contract->GetYearSlotCount(); ++slot)
                    for (int column = 0; column < 2; ++column)
                    {
                        int salary = contract->GetYearSalary(slot, column);
                        RaiseToMinimum(salary, minimum);
                        if (salary != contract->GetYearSalary(slot, column))
                            contract->SetYearSalary(slot, column, salary);
                    }
                RaiseToMinimum(contract->m_iFixedCapHit, minimum);
            }

    const bool payrollRules = managed && (changes.salaryCapChanged || changes.minimumSalaryLowered);
    const bool rebuildNeeds = managed && CPerson::Today().month() < 7;
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        emit updateProgressDialog(kProgressLead + i, tr("Processing"));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        CTeam* team = g_Teams.at(i);
        if (!team || team->GetLeagueId() != m_iLeagueId)
            continue;
        if (payrollRules)
        {
            if (changes.salaryCapChanged)
                team->m_iRunningSalaryCeiling = rules->GetSalaryCap();
            if (team->GetCapRoom() < 2 * m_pLeague->m_aiContractBasis[2])
                team->KiFitPayrollToCap();
        }
        team->KiCheckRoster(ActingManager());
        if (rebuildNeeds)
            team->KiBuildRosterNeeds();
    }
    emit closeProgressDialog();
}

void LeagueEditScreen::SaveRulesEvents()
{
    const CRules* rules = m_pRules;
    if (!rules)
        return;
    const QDate deadline = rules->GetTradingDeadlineDate();
    const bool hasDeadline = rules->HasTradingDeadline() && deadline.isValid();
    bool deadlineMet = false;
    for (CLeagueEvent* event : g_pDatabase->LeagueEvents())
    {
        if (!event || event->m_iOwnerId != m_iLeagueId)
            continue;
        if (event->m_iType == CLeagueEvent::TypeTradingDeadline)
        {
            deadlineMet = true;
            if (hasDeadline)
                event->m_Date = deadline;
            event->m_bDisabled = !hasDeadline;
        }
        else if (event->m_iType == CLeagueEvent::TypeOfferSheets && rules->m_dOfferSheetsDate.isValid())
            event->m_Date = rules->m_dOfferSheetsDate;
    }
    if (hasDeadline && !deadlineMet)
        g_pDatabase->AddEvent(deadline, CLeagueEvent::TypeTradingDeadline, m_iLeagueId,
                              tr("Trading Deadline"));
}
