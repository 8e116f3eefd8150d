/*
 * Builds the page on which the manager offers a player a contract, and binds its widgets to a
 * contract that hangs on the player while it is being edited. The constructors go through
 * BuildPage, which lays out the fixed panels, looks up the player, manager, team, league and
 * rules, sets up the offer and then builds the contract panel from it. Widgets are mostly found
 * again by object name, so those names are part of how the methods work together. An offer not yet
 * written is withdrawn both on closing and on destruction.
 */
#include "ui/screens/office/ContractOfferScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/MoneySpinBox.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace ContractOfferScreenLocal
{

// Positions and widths in pixels. left is the width of the left column, x the start of the right
// one, right the width of the right one and quarter a fourth of that.
struct Column
{
    int left, width, x, right, quarter;
};

// The page's columns: the left one of the details and the money, the right
// one of the comment box and the offer.
Column Columns()
{
    // The values follow from the screen width. At 1280, left is 512 - 4 = 508, x is 513, right is
    // 1280 - 513 - 3 = 764 and quarter is 191.
    const int sw = LeagueScreenFrame::ScreenWidth();
    Column c{};
    c.left = static_cast<int>(sw / 2.5 - 4);
    c.x = c.left + 5;
    c.right = sw - c.x - 3;
    c.quarter = c.right / 4;
    return c;
}

// caption is the untranslated source text, marked for translation here and translated when Panel
// builds the row. name identifies the value label, so it has to be unique where captions are not:
// "Money Spare" stands twice in the money rows, as PayrollSpare and SalaryCapSpare.
struct CaptionRow
{
    const char* caption;
    const char* name;
};
const CaptionRow kPersonalRows[] = {
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Age"), "_Age"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Date of Birth"), "_DateOfBirth"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "City of Birth"), "_City"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Nationality"), "_Nation"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Height"), "_Height"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Weight"), "_Weight"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Shoots / Glove"), "_Shots"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Position"), "_Position"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Happiness"), "_Contentment"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Team Role"), "_Status"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Reputation"), "_NatPop"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Health Status"), "_Health"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Fitness"), "_Fitness"},
};
const CaptionRow kMoneyRows[] = {
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Payroll Budget"), "PayrollBudget"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Current Payroll"), "CurrentPayroll"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Compensation"), "PlayerCompensations"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Transfer Fees In"), "TransferFeesIn"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Transfer Fees Out"), "TransferFeesOut"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Money Spare"), "PayrollSpare"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Cap Hit"), "PayrollActiveRoster"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Cap Hit Penalties"), "CapHitPenalties"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Salary Cap"), "SalaryCap"},
    {QT_TRANSLATE_NOOP("ContractOfferScreen", "Money Spare"), "SalaryCapSpare"},
};

// The widget belongs to its parent, which deletes it. With an empty name it gets no object name
// and cannot be found by one later, so the caller has to keep the pointer if it needs the widget
// again.
template <class W> W* Make(QWidget* parent, const QString& name, const QRect& rect)
{
    auto* widget = new W(parent);
    if (!name.isEmpty())
        widget->setObjectName(name);
    widget->setGeometry(rect);
    return widget;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QRect& rect)
{
    QLabel* label = Make<QLabel>(parent, QLatin1String(name), rect);
    label->setText(text);
    return label;
}

// Row i is placed i + 1 row heights below the panel's top, which leaves the first row to the
// title.
void Panel(QWidget* screen, const QRect& rect, const QString& title, const CaptionRow* rows, int count)
{
    LeagueScreenFrame::BuildPanel(screen, rect, title);
    for (int i = 0; i < count; ++i)
        OfficeScreenFrame::BuildRow<StandartLabel>(
            screen, "panel_profile_label",
            QCoreApplication::translate("ContractOfferScreen", rows[i].caption), QLatin1String(rows[i].name),
            QRect(rect.x(), rect.y() + OfficeScreenFrame::kRowHeight * (i + 1), rect.width(),
                  OfficeScreenFrame::kRowHeight),
            OfficeScreenFrame::kCaptionWidth);
}

// The season the offer's first year is played in. A club's own player extends
// from the season after the one his contract runs in; a free agent signed
// while the season or its playoffs run joins the running season, not the one
// the calendar year would name (in March 2014 that is still 2013/2014).
int FirstContractSeason(const CLeague& league, bool own)
{
    const QDate today = CPerson::Today();
    const CWorld* world = CurrentWorld();
    // Without a world the running season is derived from the date, with July as the turn: March
    // 2014 gives 2013, August 2014 gives 2014.
    const int running = world ? world->m_iSeasonYear : (today.month() >= 7 ? today.year() : today.year() - 1);
    if (own)
        return running + 1;
    // The condition covers both phases before the choice is made. Outside them the calendar year
    // names the season, so a free agent signed in July 2014 starts in 2014, while an own player
    // signed in season 2013 also starts in 2014 by the branch above.
    const int phase = league.GetSeasonPhase();
    return phase == CLeague::PhaseRegularSeason || phase == CLeague::PhasePlayoffs ? running : today.year();
}
} // namespace ContractOfferScreenLocal

using namespace ContractOfferScreenLocal;

ContractOfferScreen::ContractOfferScreen(QWidget* parent, int playerId)
    : ScreenBase(parent, kScreenType), m_iPlayerId(playerId)
{
    BuildPage();
}

// Reads back the one value that SaveHistoryEntry pushes, so the two have to keep the same order.
ContractOfferScreen::ContractOfferScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iPlayerId(entry.GetValue(0).toInt())
{
    BuildPage();
}

ContractOfferScreen::~ContractOfferScreen()
{
    // A widget can be destroyed without ever getting a close event, so the offer is withdrawn here
    // as well. After a normal close this is the second call, and WithdrawUnwrittenOffer has to
    // bear that.
    WithdrawUnwrittenOffer();
    // In a destructor the virtual call resolves to this class's own version, which needs nothing
    // but the player's id.
    SaveHistoryEntry();
}

void ContractOfferScreen::closeEvent(QCloseEvent* event)
{
    WithdrawUnwrittenOffer();
    ScreenBase::closeEvent(event);
}

void ContractOfferScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iPlayerId});
}

// The contract is fetched by its index on each call instead of being held as a pointer. The index
// is tested before the cast, because -1 would otherwise become 65535. Callers have to expect null
// when there is no player or no offer.
CContract* ContractOfferScreen::Offer() const
{
    return m_pPlayer && m_iOfferIndex >= 0 ? m_pPlayer->GetContractAt(static_cast<uint16_t>(m_iOfferIndex))
                                           : nullptr;
}

bool ContractOfferScreen::IsOwnPlayer() const
{
    return m_pPlayer && m_pTeam && m_pPlayer->GetFranchiseTeamId() == m_pTeam->GetId();
}

// The money has to match the season FirstContractSeason gives. An own player's new contract begins
// next season and is measured by next season's payroll room, another player's by the money
// available to the club.
int ContractOfferScreen::FirstYearMoney() const
{
    if (!m_pTeam)
        return 0;
    return IsOwnPlayer() ? m_pTeam->GetPayrollRoomNextSeason() : m_pTeam->GetAvailableMoney(true);
}

void ContractOfferScreen::LookUpRecords()
{
    // A player of a history entry may be gone (a new game, a retirement):
    // the page then stands empty with its buttons disabled.
    m_pPlayer = DATABASE::GetPlayer(m_iPlayerId);
    // Each lookup rests on the one before, so a missing link leaves everything after it null: a
    // manager without a team (id below 0) gives no league and no rules either. The page tests
    // these pointers instead of asking again.
    m_pManager = ActingManager();
    m_pTeam =
        m_pManager && m_pManager->GetTeamId() >= 0 ? DATABASE::GetTeam(m_pManager->GetTeamId()) : nullptr;
    m_pLeague =
        m_pTeam && m_pTeam->GetLeagueId() >= 0 ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    m_pRules = m_pLeague ? DATABASE::GetLeagueRules(m_pLeague) : nullptr;
    // The affiliate in slot 1 supplies the league and the rules for the minors salaries. Without
    // it both stay null, and no minors boxes are built.
    const CTeam* affiliate =
        m_pTeam && m_pTeam->GetAffiliate(1) >= 0 ? DATABASE::GetTeam(m_pTeam->GetAffiliate(1)) : nullptr;
    m_pAffiliateLeague = affiliate ? DATABASE::GetLeague(affiliate->GetLeagueId()) : nullptr;
    m_pAffiliateRules = m_pAffiliateLeague ? DATABASE::GetLeagueRules(m_pAffiliateLeague) : nullptr;
}

void ContractOfferScreen::BuildPage()
{
    OfficeScreenFrame::BuildFrame(this, tr("OFFER CONTRACT"), 130);
    const int sw = LeagueScreenFrame::ScreenWidth();
    // The buttons are laid out from the right edge to the left, each left edge derived from the
    // one before. At a screen width of 1280, submit starts at 1137, ask at 982, meet at 839, reset
    // at 684 and profile at 509. Changing one width shifts those that follow.
    const int submitLeft = sw - 143;
    m_pSubmitButton = OfficeScreenFrame::BuildAction(this, tr("SUBMIT OFFER"), submitLeft + 140, 140);
    m_pSubmitButton->setEnabled(false);
    connect(m_pSubmitButton, &QPushButton::clicked, this, &ContractOfferScreen::ContinueSlot);
    // Shares its place with the submit button and starts hidden, so whoever shows one has to hide
    // the other.
    m_pMatchButton = OfficeScreenFrame::BuildAction(this, tr("MATCH OFFER"), submitLeft + 140, 140);
    m_pMatchButton->hide();
    connect(m_pMatchButton, &QPushButton::clicked, this, &ContractOfferScreen::MatchOfferSheetSlot);
    const int askLeft = submitLeft - 155;
    m_pAskButton = OfficeScreenFrame::BuildAction(this, tr("ASK FOR RESPONSE"), askLeft + 150, 150);
    m_pAskButton->setEnabled(false);
    connect(m_pAskButton, &QPushButton::clicked, this, &ContractOfferScreen::AskForRespond);
    const int meetLeft = askLeft - 143;
    m_pMeetDemandButton = OfficeScreenFrame::BuildAction(this, tr("MEET DEMAND"), meetLeft + 140, 140);
    connect(m_pMeetDemandButton, &QPushButton::clicked, this, &ContractOfferScreen::MeetDemand);
    const int resetLeft = meetLeft - 155;
    m_pResetButton = OfficeScreenFrame::BuildAction(this, tr("RESET CHANGES"), resetLeft + 150, 150);
    connect(m_pResetButton, &QPushButton::clicked, this, &ContractOfferScreen::ResetChanges);
    QPushButton* profile =
        OfficeScreenFrame::BuildAction(this, tr("GO TO PLAYER PROFILE"), resetLeft - 175 + 170, 170);
    connect(profile, &QPushButton::clicked, this, [this] { emit openPlayerInfoScreen({m_iPlayerId}); });

    // These two panels need only the screen's size, so they can be built before the records are
    // known. The contract panel cannot: it reads the offer and its lengths, so the lookup and
    // SetUpOffer have to come first.
    BuildPersonalPanel();
    BuildMoneyPanel();
    LookUpRecords();
    // An offer needs all four records. The year rows later use the team, league and rules without
    // testing them, relying on an offer existing only after this check.
    if (m_pPlayer && m_pTeam && m_pLeague && m_pRules)
        SetUpOffer();
    BuildCommentBox();
    BuildContractPanel();
    if (!Offer())
    {
        // Without the records an offer needs, nothing on the page can act.
        for (QPushButton* button : {m_pMeetDemandButton, m_pResetButton, profile})
            button->setEnabled(false);
        // The loop has just disabled the profile button too. It comes back when the player exists,
        // since his profile can be opened without an offer. Submit and ask were disabled when they
        // were made.
        profile->setEnabled(m_pPlayer != nullptr);
        return;
    }
    updateScreen();
}

void ContractOfferScreen::BuildPersonalPanel()
{
    const Column c = Columns();
    Panel(this, QRect(2, 55, c.left, 280), tr("PERSONAL DETAILS"), kPersonalRows, std::size(kPersonalRows));
}

void ContractOfferScreen::BuildMoneyPanel()
{
    const Column c = Columns();
    // The panel starts at 338 and ends 30 pixels above the bottom: at a screen height of 768 it is
    // 400 high.
    Panel(this, QRect(2, 338, c.left, LeagueScreenFrame::ScreenHeight() - 30 - 338),
          tr("TEAM FINANCIAL INFO"), kMoneyRows, std::size(kMoneyRows));
}

void ContractOfferScreen::BuildCommentBox()
{
    const Column c = Columns();
    // The box's rectangle is kept in members, and the widgets below are placed relative to it.
    m_iCommentX = c.x;
    m_iCommentY = 55;
    m_iCommentWidth = c.right;
    m_iCommentHeight = 120;
    Make<QLabel>(this, QStringLiteral("info"),
                 QRect(m_iCommentX, m_iCommentY, m_iCommentWidth, m_iCommentHeight));
    Make<HeaderLabel>(this, QStringLiteral("CommentBoxHeader"),
                      QRect(m_iCommentX, m_iCommentY, m_iCommentWidth, OfficeScreenFrame::kRowHeight));
    // The caption ends where the mood's word begins, inside the box.
    auto* mood = Make<HeaderLabel>(
        this, QString(),
        QRect(m_iCommentX + m_iCommentWidth - 340, m_iCommentY, 230, OfficeScreenFrame::kRowHeight));
    mood->setText(tr("NEGOTIATION MOOD: "));
    mood->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The word is right-aligned in a box that reaches below the caption. With a width of 764 the
    // caption covers 424 to 654 and this box 559 to 759, which leaves 105 pixels for the word
    // before the two meet.
    Make<QLabel>(
        this, QStringLiteral("_HeaderBox3"),
        QRect(m_iCommentX + m_iCommentWidth - 205, m_iCommentY + 1, 200, OfficeScreenFrame::kRowHeight))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* comment =
        Make<QLabel>(this, QStringLiteral("clip_content_background"),
                     QRect(m_iCommentX + 5, m_iCommentY + OfficeScreenFrame::kRowHeight, m_iCommentWidth - 10,
                           m_iCommentHeight - OfficeScreenFrame::kRowHeight));
    comment->setWordWrap(true);
    comment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The player's words are shown as they are: names never become markup.
    comment->setTextFormat(Qt::PlainText);
}

namespace ContractOfferScreenLocal
{
// Both ends belong to the range, as in a spin box.
struct Range
{
    int minimum, maximum;
};

int Capped(int cap, int otherwise)
{
    // An entry-level cap of 0 (or less) sets no cap.
    return cap > 0 ? cap : otherwise;
}

// The range of a year's salary box (year from 1) of an offer of that kind.
Range SalaryRange(const CContract& offer, int year, bool minors, const CLeague& league, const CRules& rules,
                  const CRules* affiliateRules, int firstYearMoney, int roomNextSeason)
{
    // The minors minimum comes from the affiliate's rules and is 0 when there are none.
    const int minimum = minors ? (affiliateRules ? affiliateRules->GetMinSalary() : 0) : rules.GetMinSalary();
    if (offer.GetKind() == CContract::KindJunior)
    {
        // A junior contract has a fixed salary: both ends are equal, so the box cannot be moved.
        // With a minimum of 700 it is 3000 for a major junior league and 1000 otherwise; a minimum
        // of 5000 would replace either.
        const int fixed = std::max(league.GetJuniorType() == CLeague::KindMajorJunior ? 3000 : 1000, minimum);
        return {fixed, fixed};
    }
    const int leagueMax = league.GetMaximumSalary();
    // Money on hand limits only the first two years, and later ones know just the league's
    // maximum. With 2 million for the first year, 5 million of room next season and a league
    // maximum of 10 million, the years end at 2, 5 and 10 million.
    int maximum = year == 1 ? std::min(firstYearMoney, leagueMax)
                            : (year == 2 ? std::min(roomNextSeason, leagueMax) : leagueMax);
    if (offer.GetKind() == CContract::KindEntryLevel)
    {
        const int elMax = rules.GetEntryLevelMax();
        // Here the entry-level cap takes the place of the money limit instead of lowering it. In
        // the minors year 1 has a cap of its own, and year 2 takes the entry-level cap only where
        // that is below next season's room.
        if (!minors || year >= 3)
            maximum = Capped(elMax, maximum);
        else if (year == 1)
            maximum = Capped(rules.GetEntryLevelMinorsMax(), maximum);
        else if (elMax > 0 && elMax < roomNextSeason)
            maximum = elMax;
    }
    // A club with too little room can still offer the minimum: a minimum of 600000 and a room of
    // 200000 give a range of 600000 to 600000.
    return {minimum, std::max(maximum, minimum)};
}

MoneySpinBox* SalaryBox(QWidget* screen, const QString& name, const QRect& rect, const Range& range)
{
    auto* box = Make<MoneySpinBox>(screen, name, rect);
    // Boxes start hidden because there is one for each possible year, not only for the years
    // chosen.
    box->hide();
    box->setRange(range.minimum, range.maximum);
    // The boxes hold the stored dollars and show them, and read what is typed,
    // in the currency the demands and the money labels beside them are in.
    box->ShowChosenCurrency();
    box->setSingleStep(10000);
    return box;
}
} // namespace ContractOfferScreenLocal

void ContractOfferScreen::BuildContractPanel()
{
    const Column c = Columns();
    const int top = 179;
    LeagueScreenFrame::BuildPanel(
        this, QRect(c.x, top, c.right, LeagueScreenFrame::ScreenHeight() - 30 - top), tr("CONTRACT OFFER"));
    const int q = c.quarter;
    const int half = c.right / 2;
    // y is the top of the next free row. BuildYearRows and BuildClauseRows take it by reference
    // and move it on, so the order of the calls is the order on the page.
    int y = top + OfficeScreenFrame::kRowHeight;
    const CContract* offer = Offer();

    Caption(this, "panel_profile_label", tr("Contract Type"),
            QRect(c.x, y, q, OfficeScreenFrame::kRowHeight));
    Make<StandartLabel>(this, QStringLiteral("ContractTyp"),
                        QRect(c.x + q, y, half - 5, OfficeScreenFrame::kRowHeight))
        ->setText(offer ? offer->GetTypeText() : QStringLiteral("-"));
    y += OfficeScreenFrame::kRowHeight;

    Caption(this, "panel_profile_label", tr("Number of Years"),
            QRect(c.x, y, q, OfficeScreenFrame::kRowHeight));
    auto* lengths = Make<QComboBox>(this, QStringLiteral("LengthCombo"),
                                    QRect(c.x + q, y, q - 5, OfficeScreenFrame::kRowHeight));
    // Each entry carries its number of years as data, so the selection goes by value and not by
    // position. Without an offer the list stays empty.
    for (int n = m_iMinLength; offer && n <= m_iMaxLength; ++n)
        lengths->addItem(QString::number(n), n);
    lengths->setCurrentIndex(lengths->findData(int(m_usLength)));
    // activated comes only from the user's choice, so setting the index in code does not run
    // SelectLength.
    connect(lengths, &QComboBox::activated, this, &ContractOfferScreen::SelectLength);
    Caption(this, "panel_profile_label", tr("Two Way"),
            QRect(c.x + half, y, q, OfficeScreenFrame::kRowHeight));
    m_pTwoWayBox =
        Make<QCheckBox>(this, QString(), QRect(c.x + half + q, y, q - 5, OfficeScreenFrame::kRowHeight));
    m_pTwoWayBox->setChecked(offer && offer->IsTwoWay());
    const bool noAffiliate = !m_pTeam || (m_pTeam->GetAffiliate(1) < 0 && m_pTeam->GetAffiliate(2) < 0);
    // An unrestricted free agent may get a two-way contract; for another player the league's
    // qualifying rule decides.
    const bool mayTwoWay =
        m_pPlayer && m_pLeague &&
        (m_pPlayer->m_bUnrestrictedFreeAgent || m_pPlayer->IsTwoWayQualifyingAllowed(m_pLeague));
    // A two-way contract needs a second salary, so the affiliate's rules have to be there along
    // with the offer. The clicked signal connected below does not fire when code ticks the box.
    m_pTwoWayBox->setEnabled(offer && !noAffiliate && m_pAffiliateRules && mayTwoWay);
    connect(m_pTwoWayBox, &QCheckBox::clicked, this, &ContractOfferScreen::SetTwoWay);
    y += OfficeScreenFrame::kRowHeight;

    Caption(this, "panel_profile_label", tr("Year-by-Year Salary:"),
            QRect(c.x, y, half, OfficeScreenFrame::kRowHeight));
    y += OfficeScreenFrame::kRowHeight;
    if (offer)
        BuildYearRows(y);
    BuildClauseRows(y);
    // Comes last, when the year rows and the clause rows both exist, since it ends in
    // GenerateEvenNumber.
    if (offer && m_iMaxLength > 0)
        LoadSalaryBoxes();
}

// Builds rows up to the longest length allowed, so a change of length needs no new widgets. It
// dereferences the offer, the team, the league and the rules, so it may be called only when an
// offer exists.
void ContractOfferScreen::BuildYearRows(int& y)
{
    const Column c = Columns();
    const int q = c.quarter;
    const int half = c.right / 2;
    const CContract& offer = *Offer();
    const int start = FirstContractSeason(*m_pLeague, IsOwnPlayer());
    const int firstYear = FirstYearMoney();
    const int room = m_pTeam->GetPayrollRoomNextSeason();
    // y moves on in the loop header, so the continue below still leaves each year its own row.
    for (int n = 1; n <= m_iMaxLength; ++n, y += OfficeScreenFrame::kRowHeight)
    {
        // Year n is played in season start + n - 1: with a start of 2014, the third row reads
        // 2016/2017.
        const int from = start + n - 1;
        auto* head = Make<StandartLabelHead>(this, QStringLiteral("moneymajor%1").arg(n),
                                             QRect(c.x, y, q, OfficeScreenFrame::kRowHeight));
        head->setText(QStringLiteral("%1 %2/%3").arg(m_pLeague->GetAbbreviation()).arg(from).arg(from + 1));
        head->setVisible(n == 1);
        MoneySpinBox* major = SalaryBox(
            this, QStringLiteral("major%1").arg(n), QRect(c.x + q, y, q - 5, 18),
            SalaryRange(offer, n, false, *m_pLeague, *m_pRules, m_pAffiliateRules, firstYear, room));
        // With tracking off, valueChanged waits until typing is finished. Otherwise each digit
        // typed would run GenerateEvenNumber on a half-entered sum.
        major->setKeyboardTracking(false);
        connect(major, &QSpinBox::valueChanged, this, &ContractOfferScreen::GenerateEvenNumber);
        connect(major, &QSpinBox::valueChanged, this, &ContractOfferScreen::UpdateContinueButton);
        // Without affiliate rules no minors box exists, and MinorBox returns null for every year.
        if (!m_pAffiliateRules)
            continue;
        auto* minorHead = Make<StandartLabelHead>(this, QStringLiteral("moneyminor%1").arg(n),
                                                  QRect(c.x + half, y, q - 5, OfficeScreenFrame::kRowHeight));
        minorHead->setText(tr("Minors %1/%2").arg(from).arg(from + 1));
        minorHead->hide();
        MoneySpinBox* minor =
            SalaryBox(this, QStringLiteral("minor%1").arg(n), QRect(c.x + half + q, y, q - 5, 18),
                      SalaryRange(offer, n, true, *m_pLeague, *m_pRules, m_pAffiliateRules, firstYear, room));
        connect(minor, &QSpinBox::valueChanged, this, &ContractOfferScreen::UpdateContinueButton);
    }
}

void ContractOfferScreen::BuildClauseRows(int& y)
{
    const Column c = Columns();
    const int q = c.quarter;
    const int half = c.right / 2;
    const CContract* offer = Offer();
    // Remembers where the clauses begin, directly below the last year row.
    m_iClauseTop = y;

    Make<HeaderLabel>(this, QStringLiteral("header_additional_clauses"),
                      QRect(c.x, y, c.right, OfficeScreenFrame::kRowHeight))
        ->setText(tr("ADDITIONAL CLAUSES"));
    y += OfficeScreenFrame::kRowHeight;

    Make<StandartLabelHead>(this, QStringLiteral("minor_option_label"),
                            QRect(c.x, y, c.right - 5, OfficeScreenFrame::kRowHeight))
        ->setText(tr("Minor Option"));
    m_pMinorOptionBox = Make<QCheckBox>(this, QString(), QRect(c.x + half, y, q - 5, 19));
    m_pMinorOptionBox->setChecked(offer && offer->m_bMinorOption);
    bool qualifies = false;
    // The age has to be below the limit: with a limit of 25 a player of 24 qualifies and one of 25
    // does not. Foreigners qualify only where the rules include them.
    if (m_pRules && m_pPlayer && m_pLeague)
        qualifies = m_pRules->IsMinorOptionNeeded() &&
                    m_pPlayer->GetAge() < m_pRules->GetMinorOptionMaxAge() &&
                    (m_pRules->MinorOptionForeigners() || !m_pLeague->IsPlayerForeigner(m_pPlayer, m_pTeam));
    m_pMinorOptionBox->setEnabled(qualifies);
    // Where the rules apply the option by themselves, the manager cannot change it: the box is
    // locked and ticked for a player who qualifies. This has to follow the setEnabled above, which
    // would unlock it again.
    if (m_pRules && m_pRules->MinorOptionAutomatic())
    {
        m_pMinorOptionBox->setEnabled(false);
        if (qualifies)
            m_pMinorOptionBox->setChecked(true);
    }
    connect(m_pMinorOptionBox, &QCheckBox::clicked, this, &ContractOfferScreen::SetMinorOption);
    y += OfficeScreenFrame::kRowHeight;

    // The termination clause takes no room: its row stays folded away.
    auto* terminationLabel = Make<StandartLabelHead>(this, QStringLiteral("termination_clause_label"),
                                                     QRect(c.x, y, c.right - 5, 0));
    terminationLabel->setText(tr("Termination Clause"));
    terminationLabel->hide();
    auto* termination =
        Make<QComboBox>(this, QStringLiteral("TerminationCombo"), QRect(c.x + half, y, half - 5, 0));
    // The entries are sorted by their text, and the leading space puts "None" before the
    // abbreviations. A translation has to keep that space. Its value -1 stands for no league.
    QList<std::pair<QString, int>> items = {{tr(" None"), -1}};
    // Offers the other fully managed leagues flagged m_bOtherLeague, without the club's own. Empty
    // slots in the list are skipped.
    for (const CLeague* league : g_Leagues)
        if (league && league->IsFullyManaged() && league->m_bOtherLeague && league != m_pLeague)
            items.append({league->GetAbbreviation(), league->GetId()});
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& item : items)
        termination->addItem(item.first, item.second);
    // findData gives -1 for a league that is not in the list, and the box then falls back to its
    // first entry.
    termination->setCurrentIndex(std::max(0, termination->findData(m_iTerminationLeague)));
    termination->setEnabled(!(m_pRules && m_pRules->LocksTerminationClause()));
    connect(termination, &QComboBox::activated, this, &ContractOfferScreen::SelectTerminationClause);
    connect(termination, &QComboBox::activated, this, &ContractOfferScreen::UpdateContinueButton);

    // The texts are only marked for translation in this table; tr() looks them up when the labels
    // are made.
    const struct
    {
        const char* label;
        const char* name;
        const char* text;
        bool checked;
    } clauses[] = {
        {"ntc_label", "NTC", QT_TR_NOOP("No Trade Clause"), offer && offer->m_bNoTradeClause},
        {"nmc_label", "NMC", QT_TR_NOOP("No Movement Clause"), offer && offer->m_bNoMovementClause},
    };
    for (const auto& clause : clauses)
    {
        Make<StandartLabelHead>(this, QLatin1String(clause.label),
                                QRect(c.x, y, c.right - 5, OfficeScreenFrame::kRowHeight))
            ->setText(tr(clause.text));
        auto* box = Make<QCheckBox>(this, QLatin1String(clause.name), QRect(c.x + half, y, half - 5, 19));
        box->setChecked(clause.checked);
        // Unlike clicked, stateChanged also fires when code sets the box. It is connected after
        // setChecked, so the starting value does not run UpdateContinueButton while the page is
        // still being built.
        connect(box, &QCheckBox::stateChanged, this, &ContractOfferScreen::UpdateContinueButton);
        y += OfficeScreenFrame::kRowHeight;
    }

    Make<StandartLabelHead>(this, QStringLiteral("promised_role_label"),
                            QRect(c.x, y, c.right - 5, OfficeScreenFrame::kRowHeight))
        ->setText(tr("Promised Role"));
    auto* roles = Make<QComboBox>(this, QStringLiteral("RoleCombo"), QRect(c.x + half, y, half - 5, 19));
    // The roles are added in order from 0 and without data, so an entry's index is the role's
    // number. Sorting or leaving out entries would break that. Without an offer role 2 is shown.
    for (int role = 0; role <= 5; ++role)
        roles->addItem(g_pHelper ? g_pHelper->GetPlayerRoleText(role) : QString::number(role));
    roles->setCurrentIndex(offer ? offer->m_iTeamRole : 2);
    connect(roles, &QComboBox::activated, this, &ContractOfferScreen::UpdateContinueButton);
    y += OfficeScreenFrame::kRowHeight;
}

// Copies the stored salaries into the boxes. Contract years count from 0 and boxes from 1, so box
// 1 shows GetYearSalary(0, ...), where 0 asks for the major salary and 1 for the minors one.
void ContractOfferScreen::LoadSalaryBoxes()
{
    const CContract& offer = *Offer();
    for (int n = 1; n <= m_usLength && n <= m_iMaxLength; ++n)
    {
        if (MoneySpinBox* major = MajorBox(n))
        {
            // Signals are held back while loading, or each value set would run GenerateEvenNumber
            // with the later boxes not yet filled. It runs once at the end instead.
            const QSignalBlocker block(major);
            // A negative stored salary counts as 0, and the box then lifts a value below its
            // minimum to that minimum.
            major->setValue(std::max(0, offer.GetYearSalary(n - 1, 0)));
        }
        if (MoneySpinBox* minor = MinorBox(n))
        {
            const QSignalBlocker block(minor);
            minor->setValue(std::max(0, offer.GetYearSalary(n - 1, 1)));
        }
    }
    GenerateEvenNumber();
}

// Returns null for a year beyond the rows built, so the result has to be tested, as
// LoadSalaryBoxes does.
MoneySpinBox* ContractOfferScreen::MajorBox(int year) const
{
    return findChild<MoneySpinBox*>(QStringLiteral("major%1").arg(year));
}

MoneySpinBox* ContractOfferScreen::MinorBox(int year) const
{
    return findChild<MoneySpinBox*>(QStringLiteral("minor%1").arg(year));
}

QComboBox* ContractOfferScreen::Combo(const char* name) const
{
    return findChild<QComboBox*>(QLatin1String(name));
}

// Finds only boxes that were given a name, such as NTC and NMC. The two-way and minor option boxes
// have none and are reached through their members.
QCheckBox* ContractOfferScreen::Box(const char* name) const
{
    return findChild<QCheckBox*>(QLatin1String(name));
}
