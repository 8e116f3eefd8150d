/*
 * Shows one league either as a standings table or as a bracket of one of its competitions, with a
 * row of buttons to choose the view. m_iView holds the choice: the view slots go through SetView
 * to updateScreen, which fetches the league again, replaces a grouping the league does not have,
 * places the competition buttons and calls showStandings. BuildLayout must create the buttons and
 * the content first, as updateScreen uses the buttons without checking them. League and view are
 * saved in the history entry, so returning to the page restores both.
 */
#include "ui/screens/league/StandingsScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/DraftRooms.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/tables/Table.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/PlayoffLabel.h"
#include "ui/widgets/PlayoffLabelBlue.h"
#include "ui/widgets/StandartLabel.h"

#include <QLabel>
#include <QPushButton>

namespace StandingsScreenLocal
{
// Parts of the bracket labels' object names: eight names for the most series a column can hold,
// and the two sides in the order in which they are drawn.
const char* const kSlotNames[8] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};
const char* const kSides[2] = {"Away", "Home"};
const char* const kBackgrounds[4] = {"Box2Bg", "Box3Bg", "Box4Bg", "Box5Bg"};
const char* const kHeaders[4] = {"header_box2", "header_Box3", "header_Box4", "header_Box5"};
// Row height and number of series go together by column: 2 teams x 8 x 20, 2 x 4 x 40, 2 x 2 x 80
// and 2 x 1 x 160 each give 320. With the header of 20 this fills the 340 of a box, so the two
// arrays must change together.
constexpr int kRowHeights[4] = {20, 40, 80, 160};
constexpr int kSeries[4] = {8, 4, 2, 1};

// Whether a competition's button is offered: it has started, or its first day
// lies behind today (a competition without a date counts as begun).
bool HasBegun(const CTournament* competition)
{
    if (!competition)
        return false;
    const QDate start = competition->GetStartDate();
    // The comparison is strict: on its first day a competition is offered only if it is running
    // already.
    return competition->IsRunning() || !start.isValid() || start < CPerson::Today();
}

// "RELEGATION (ML)": the other league's abbreviation, or the plain title.
QString CompetitionTitle(const QString& pattern, const QString& plain, const CLeague* other)
{
    // The whole filled pattern is put in capitals, including the abbreviation, whereas the plain
    // title is returned as it was passed.
    return other ? pattern.arg(other->GetAbbreviation()).toUpper() : plain;
}
} // namespace StandingsScreenLocal

using namespace StandingsScreenLocal;

// Starts with the divisions; for a league without any, updateScreen switches the view before it is
// first shown.
StandingsScreen::StandingsScreen(QWidget* parent, LeagueRef league)
    : LeagueTabScreen(parent, kScreenType), m_iView(ViewDivision), m_iLeague(static_cast<uint16_t>(league.league))
{
    BuildLayout();
}

// Reads the values by position, league at 0 and view at 1, the order in which SaveHistoryEntry
// writes them.
StandingsScreen::StandingsScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueTabScreen(parent, kScreenType), m_iView(static_cast<uint16_t>(entry.GetValue(1).toInt())),
      m_iLeague(static_cast<uint16_t>(entry.GetValue(0).toInt()))
{
    BuildLayout();
}

StandingsScreen::~StandingsScreen()
{
    SaveHistoryEntry();
}

void StandingsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(m_iScreenType, {QVariant(int(m_iLeague)), QVariant(int(m_iView))});
}

// Maps a view to its competition. The views of the standings table have none and give null, as
// does a missing league, so callers have to check the result.
CTournament* StandingsScreen::ViewCompetition(const CLeague* league, uint16_t view)
{
    if (!league)
        return nullptr;
    switch (view)
    {
    case ViewPlayoffs:
        return league->GetPlayoffs(false);
    case ViewPrePlayoffs:
        return league->GetPlayoffs(true);
    case ViewRelegation:
        return league->GetOwnRelegation();
    case ViewTournament:
        return league->GetInterleagueTournament();
    case ViewRelegationUp:
        return league->GetRelegationUp();
    case ViewPreRelegation:
        return league->GetPreRelegation();
    default:
        return nullptr;
    }
}

QPushButton* StandingsScreen::GetViewButton(uint16_t view) const
{
    // The order follows the numbers of the views, not the order on the screen: playoffs come
    // before pre-playoffs here but after them in the row of buttons.
    QPushButton* const buttons[9] = {m_pDivisionButton,   m_pConferenceButton,   m_pLeagueButton,
                                     m_pPlayoffsButton,   m_pPrePlayoffsButton,  m_pRelegationButton,
                                     m_pTournamentButton, m_pRelegationUpButton, m_pPreRelegationButton};
    // Null for a number outside the nine views, which a view taken from a history entry could be;
    // updateScreen tests for it.
    return view < 9 ? buttons[view] : nullptr;
}

void StandingsScreen::BuildLayout()
{
    using namespace LeagueScreenFrame;
    SetUpScreen(this, true);
    BuildLeagueTabRow(this, TabStandings, m_iLeague);
    BuildSubBar(this);
    BuildViewButtons();
    BuildContent();
    updateScreen();
}

void StandingsScreen::BuildViewButtons()
{
    // Describes one button. The pointer to member lets a single loop store each button in its own
    // field, which GetViewButton later reads.
    struct ButtonRow
    {
        const char* text;
        QPushButton* StandingsScreen::*member;
        int width;
        void (StandingsScreen::*slot)();
    };
    const ButtonRow rows[9] = {
        {QT_TR_NOOP("DIVISION"), &StandingsScreen::m_pDivisionButton, 95, &StandingsScreen::setDivision},
        {QT_TR_NOOP("CONFERENCE"), &StandingsScreen::m_pConferenceButton, 95,
         &StandingsScreen::setConference},
        {QT_TR_NOOP("LEAGUE"), &StandingsScreen::m_pLeagueButton, 75, &StandingsScreen::setLeague},
        {QT_TR_NOOP("PRE-PLAYOFFS"), &StandingsScreen::m_pPrePlayoffsButton, 95,
         &StandingsScreen::setPrePlayoffs},
        {QT_TR_NOOP("PLAYOFFS"), &StandingsScreen::m_pPlayoffsButton, 85, &StandingsScreen::setPlayoffs},
        {QT_TR_NOOP("RELEGATION"), &StandingsScreen::m_pRelegationButton, 135,
         &StandingsScreen::setRelegation},
        {QT_TR_NOOP("RELEGATION"), &StandingsScreen::m_pRelegationUpButton, 135,
         &StandingsScreen::setRelegationUp},
        {QT_TR_NOOP("PRE RELEGATION"), &StandingsScreen::m_pPreRelegationButton, 135,
         &StandingsScreen::setPreRelegation},
        {nullptr, &StandingsScreen::m_pTournamentButton, 125, &StandingsScreen::setTournament},
    };
    int x = 0;
    for (int i = 0; i < 9; ++i)
    {
        const ButtonRow& row = rows[i];
        auto* button = new QPushButton(row.text ? tr(row.text) : QString(), this);
        button->setObjectName(QLatin1String(kViewButton));
        // The skin draws the view buttons' pressed and unusable looks apart
        // from the other sub tabs.
        button->setProperty("standingsView", true);
        button->setGeometry(x, 28, row.width, 25);
        connect(button, &QPushButton::clicked, this, row.slot);
        this->*row.member = button;
        x += row.width;
        // The three standings buttons stay put; the competition buttons are laid out from here on.
        // The widths 95 + 95 + 75 put this point at 265.
        if (i == 2)
        {
            m_iCompetitionX = x;
            m_iCompetitionY = 28;
        }
        // Competition buttons stay unusable until PlaceCompetitionButtons finds a competition that
        // has begun.
        if (i >= 3)
            button->setEnabled(false);
    }
    // Has no text yet: its title is the name of the competition, known only once that is looked
    // up.
    m_pTournamentButton->hide();
}

void StandingsScreen::BuildContent()
{
    using namespace LeagueScreenFrame;
    const int w = ScreenWidth();
    const int h = ScreenHeight();
    BuildBottomBar(this);
    // Below the buttons, which start at 28 and are 25 high, with a gap of 2, hence 55. The height
    // also leaves 28 free at the bottom.
    m_iContentY = 28 + 25 + 2;
    m_iContentHeight = h - 55 - 28;
    m_pTableArea = new QWidget(this);
    m_pTableArea->setGeometry(0, m_iContentY, w, m_iContentHeight);
    // Covers the same rectangle as the table area. Where both are visible, the bracket lies on
    // top, since Qt stacks later children above earlier ones.
    m_pBracketArea = new QWidget(this);
    m_pBracketArea->setObjectName(QStringLiteral("bracket_area"));
    m_pBracketArea->setGeometry(0, m_iContentY, w, m_iContentHeight);

    m_pTable = new Table(m_pTableArea);
    m_pTable->setObjectName(QLatin1String(kStandingsTable));
    m_pTable->setUniformRowHeights(false);
    m_pTable->setIconSize(QSize(35, 23));
    // The rows keep the order in which they are added, so a click on a header cannot mix up the
    // groups.
    m_pTable->setSortingEnabled(false);
    m_pTable->setGeometry(2, 0, w - 2, m_iContentHeight);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &StandingsScreen::OpenTeamSlot);
    connect(m_pTable, &Table::BackSlotClicked, this, &StandingsScreen::BackSlotClicked);
    connect(m_pTable, &Table::NextSlotClicked, this, &StandingsScreen::NextSlotClicked);

    // Four columns of the bracket side by side, the last one taking the rest.
    QRect rect(2, 0, w / 4 - 2, 340);
    for (int box = 0; box < 4; ++box)
    {
        // At a width of 1920 the columns start at 2, 482, 962 and 1442; the first three are 478
        // wide and the last 1920 - 1442 - 2 = 476, which absorbs what the division by 4 leaves
        // over.
        if (box == 3)
            rect.setWidth(w - rect.x() - 2);
        m_aBoxRect[box] = rect;
        BuildBracketBox(box, rect);
        rect.moveLeft(rect.x() + rect.width() + 2);
    }
}

// Creates the empty labels of one bracket column and records them in m_aBoxes by series and side.
// The names count the boxes from 2, so the upper team of the first series in column 0 is
// Team_AwayOneBox2.
void StandingsScreen::BuildBracketBox(int box, const QRect& rect)
{
    const QString number = QString::number(box + 2);
    BracketBox& b = m_aBoxes[box];
    b.series = kSeries[box];
    b.background = new StandartLabel(m_pBracketArea);
    b.background->setObjectName(QLatin1String(kBackgrounds[box]));
    b.background->setGeometry(rect);
    b.header = new HeaderLabel(m_pBracketArea);
    b.header->setObjectName(QLatin1String(kHeaders[box]));
    b.header->setGeometry(rect.x(), rect.y(), rect.width(), 20);

    const int r = kRowHeights[box];
    const int x = rect.x();
    const int w = rect.width();
    for (int s = 0; s < b.series; ++s)
    {
        for (int side = 0; side < 2; ++side)
        {
            // Two rows to a series, away above home. In column 1, with rows of 40, the home team
            // of the second series has s = 1 and side = 1 and lies 20 + 3 x 40 = 140 below the top
            // of the box.
            const int y = rect.y() + 20 + (2 * s + side) * r;
            const QString suffix =
                QLatin1String(kSides[side]) + QLatin1String(kSlotNames[s]) + QStringLiteral("Box") + number;
            QRect picture;
            // The pictures stay at most 40 high while the rows grow to 160, so each column has its
            // own offset. In the last one, 60 above a picture of 40 leaves 60 below it.
            switch (box)
            {
            case 0:
                picture = QRect(x + 5, y, 25, 20);
                break;
            case 1:
                picture = QRect(x, y + 5, 30, 35);
                break;
            case 2:
                picture = QRect(x + 2, y + 17, 30, 40);
                break;
            default:
                picture = QRect(x + 3, y + 60, 30, 40);
                break;
            }
            auto* pic = new QLabel(m_pBracketArea);
            pic->setObjectName(QStringLiteral("Pic") + suffix);
            pic->setGeometry(picture);
            pic->setScaledContents(true);
            // Odd series (One, Three, ...) and even ones alternate in colour.
            const bool blue = s % 2 == 1;
            // The casts give both branches the type QLabel*; without them the conditional would
            // have two unrelated pointer types and not compile.
            QLabel* name = blue ? static_cast<QLabel*>(new PlayoffLabelBlue(m_pBracketArea))
                                : static_cast<QLabel*>(new PlayoffLabel(m_pBracketArea));
            name->setObjectName(QStringLiteral("Team_") + suffix);
            // The name lies between the 35 kept for the picture and the 30 of the wins column,
            // hence w - 65.
            name->setGeometry(x + 35, y, w - 65, r);
            connect(name, &QLabel::linkActivated, this, &StandingsScreen::openLabelLink);
            QLabel* wins = blue ? static_cast<QLabel*>(new PlayoffLabelBlue(m_pBracketArea))
                                : static_cast<QLabel*>(new PlayoffLabel(m_pBracketArea));
            wins->setObjectName(QStringLiteral("Wins_") + suffix);
            wins->setGeometry(x + w - 30, y, 30, r);
            wins->setAlignment(Qt::AlignCenter);
            b.picture[s][side] = pic;
            b.name[s][side] = name;
            b.wins[s][side] = wins;
        }
    }
}

// Brings the page up to date with the league. The league is looked up by number each time and may
// be null: then both counts are 0, a standings view becomes the league view and the competition
// buttons are hidden.
void StandingsScreen::updateScreen()
{
    m_pLeague = DATABASE::GetLeague(m_iLeague);
    // The pressed look is set by hand, so it is taken from all the buttons before the current one
    // gets it.
    for (uint16_t view = 0; view < 9; ++view)
        GetViewButton(view)->setDown(false);

    const int conferences = m_pLeague ? m_pLeague->GetConferenceCount() : 0;
    const int divisions = m_pLeague ? m_pLeague->GetDivisionCount() : 0;
    m_pDivisionButton->setEnabled(divisions > 0);
    m_pConferenceButton->setEnabled(conferences > 0);
    // Replaces a grouping the league lacks: by the league view if it has neither kind, otherwise
    // by the one it has. With conferences but no divisions, the division view becomes the
    // conference view. Competition views are left alone.
    if (conferences == 0 && divisions == 0 && m_iView <= ViewLeague)
        m_iView = ViewLeague;
    else if (divisions == 0 && m_iView == ViewDivision)
        m_iView = ViewConference;
    else if (conferences == 0 && m_iView == ViewConference)
        m_iView = ViewDivision;
    if (QPushButton* current = GetViewButton(m_iView))
        current->setDown(true);

    PlaceCompetitionButtons();
    showStandings();
}

// Shows the buttons of the competitions that have begun side by side, with no gap for the others.
// If only the playoffs and the relegation have begun, they start at 265 and at 265 + 85 = 350.
void StandingsScreen::PlaceCompetitionButtons()
{
    const CLeague* league = m_pLeague;
    // All six are looked up before any button moves.
    CTournament* const competitions[6] = {
        ViewCompetition(league, ViewPrePlayoffs),   ViewCompetition(league, ViewPlayoffs),
        ViewCompetition(league, ViewRelegation),    ViewCompetition(league, ViewRelegationUp),
        ViewCompetition(league, ViewPreRelegation), ViewCompetition(league, ViewTournament)};
    // Buttons, competitions, widths and the cases of the switch below share one index, so a change
    // of order must be made in all four.
    QPushButton* const buttons[6] = {m_pPrePlayoffsButton,  m_pPlayoffsButton,      m_pRelegationButton,
                                     m_pRelegationUpButton, m_pPreRelegationButton, m_pTournamentButton};
    const int widths[6] = {95, 85, 135, 135, 135, 125};
    int x = m_iCompetitionX;
    for (int i = 0; i < 6; ++i)
    {
        QPushButton* button = buttons[i];
        const CTournament* competition = competitions[i];
        if (!HasBegun(competition))
        {
            button->setEnabled(false);
            button->hide();
            continue;
        }
        button->setEnabled(true);
        switch (i)
        {
        case 0:
            button->setText(tr("PRE-PLAYOFFS"));
            break;
        case 1:
            button->setText(tr("PLAYOFFS"));
            break;
        case 2:
            // This competition is the league's own, so the title names the partner league.
            button->setText(CompetitionTitle(tr("RELEGATION (%1)"), tr("RELEGATION"),
                                             DATABASE::GetLeague(competition->m_iOtherLeagueId)));
            break;
        case 3:
            // Here the title names the league that owns the competition instead of its partner.
            button->setText(CompetitionTitle(tr("RELEGATION (%1)"), tr("RELEGATION"),
                                             DATABASE::GetLeague(competition->GetLeagueId())));
            break;
        case 4:
        {
            // The league above: owner of the first competition that has this
            // league as its partner.
            const CLeague* above = nullptr;
            // The list can hold empty places, hence the test of t. If no competition matches,
            // above stays null and the plain title is used.
            for (const CTournament* t : g_Tournaments)
            {
                if (t && t->m_iOtherLeagueId == competition->GetLeagueId())
                {
                    above = DATABASE::GetLeague(t->GetLeagueId());
                    break;
                }
            }
            button->setText(CompetitionTitle(tr("PRE RELEGATION (%1)"), tr("PRE RELEGATION"), above));
            break;
        }
        default:
            button->setText(competition->GetName().toUpper());
            break;
        }
        button->setGeometry(x, m_iCompetitionY, widths[i], 25);
        button->show();
        x += widths[i];
    }
}

// Common end of the view slots. The refresh may still replace the view, so m_iView need not equal
// the argument afterwards.
void StandingsScreen::SetView(uint16_t view)
{
    m_iView = view;
    updateScreen();
}

void StandingsScreen::setDivision()
{
    SetView(ViewDivision);
}

void StandingsScreen::setConference()
{
    SetView(ViewConference);
}

void StandingsScreen::setLeague()
{
    SetView(ViewLeague);
}

void StandingsScreen::setPlayoffs()
{
    SetView(ViewPlayoffs);
}

void StandingsScreen::setPrePlayoffs()
{
    SetView(ViewPrePlayoffs);
}

void StandingsScreen::setRelegation()
{
    SetView(ViewRelegation);
}

void StandingsScreen::setPreRelegation()
{
    SetView(ViewPreRelegation);
}

void StandingsScreen::setRelegationUp()
{
    SetView(ViewRelegationUp);
}

void StandingsScreen::setTournament()
{
    SetView(ViewTournament);
}

void StandingsScreen::openLeagueDraftSlot()
{
    SaveHistoryEntry();
    close();
    emit openDraftScreen(DraftRooms::RoomOf(-1, m_iLeague));
}

// QTreeWidget's itemClicked passes the clicked column as its second value, so only a click in
// column 0 opens a roster.
void StandingsScreen::OpenTeamSlot(QTreeWidgetItem* item, int button)
{
    if (button != 0 || !item)
        return;
    // The team's number is kept as text in a column of the row. Rows that stand for no team need a
    // negative number there: toInt gives 0 for an empty text, which would pass as team 0.
    const int team = item->text(kTeamColumn).toInt();
    if (team < 0)
        return;
    emit openRosterScreen(false, -1, {team});
}
