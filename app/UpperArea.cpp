/*
 * Builds and refreshes the bar at the top of the window: the menu buttons, the calendar strip and
 * the headline with the pictures of the page on view. The constructor lays out the child widgets
 * and passes clicks on as signals, and SetUpperArea brings the acting manager's club and league
 * into view. UpdateUpperAreaInfo fills the headline, gathers the style sheets in one map, applies
 * them and ends in RefreshTexts, which reads the rest from the game's global state. While
 * m_bRunning is set, both update methods compare the snapshot in m_LastShown with ShownNow and
 * skip the work when nothing has changed.
 */
#include "app/UpperArea.h"
#include "app/Navigation.h"
#include "app/Navigator.h"
#include "app/TopBarIcons.h"

#include "core/database/ActingManager.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RunControl.h"
#include "core/team/CTeam.h"
#include "ui/game/ComplexMenuDialog.h"
#include "app/Selection.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/market/SearchScreen.h"
#include "ui/widgets/Calendar.h"
#include "ui/widgets/ElidedName.h"
#include "ui/widgets/ReadableColour.h"
#include "ui/widgets/StandartLabelClickCalendar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QGraphicsColorizeEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <algorithm>
#include <utility>

namespace UpperAreaLocal
{
// The parent owns the new button. Its object name lets a style sheet address it, and without a
// focus policy a click leaves the keyboard where it was.
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

StandartLabelClickCalendar* MakeLinkLabel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = new StandartLabelClickCalendar(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

// Counts as off while no settings are loaded.
bool TeamColours()
{
    return g_pSettings && g_pSettings->m_bTeamColors;
}

// `initial` chooses just the spelling of the text for no open game. The translation context is
// given by hand because a free function has no tr() of its class.
QString GameName(bool initial)
{
    if (g_pDatabase && g_pDatabase->IsGameOpen())
        return UpperArea::ShortGameName(g_pDatabase->GetGameName());
    return initial ? QCoreApplication::translate("UpperArea", "None.")
                   : QCoreApplication::translate("UpperArea", "NONE.");
}

// The sheet of the league and team menu buttons. A skin that draws them gets its
// pictures; otherwise they take the flat look of the strip's other menu buttons,
// with room on the left for the logo.
QString MenuButtonSheet(const QString& picture, bool hasLogo, int paddingWithout, int paddingWith)
{
    const QString skin = g_pHelper ? g_pHelper->GetSkinPath() : QString();
    // A stem without its ending: the sheet below adds _up.png, _over.png and _down.png to it. Just
    // the _up picture is looked for, and it decides for the three.
    const QString image = skin + QStringLiteral("upper_area/") + picture;
    const int padding = hasLogo ? paddingWith : paddingWithout;
    // The skin's pictures stay where they are while the game runs: each is
    // looked for once, not at every refresh of the bar.
    static QHash<QString, bool> drawn;
    // The key is the whole path, so another skin gets a lookup of its own. A negative answer is
    // remembered as well: a picture added later under the same path is not noticed until the
    // program starts again.
    const auto found = drawn.constFind(image);
    const bool exists = found != drawn.constEnd()
                            ? *found
                            : *drawn.insert(image, QFileInfo::exists(image + QStringLiteral("_up.png")));
    if (!exists)
        return QStringLiteral(
                   "QPushButton { color: #ffffff; background-color: #1f4a6b; border: 1px solid #2b6591; "
                   "font-family: Ubuntu; font-weight: bold; font-size: 14px; text-align: left; "
                   "padding-left: %1px; }"
                   "QPushButton:hover { background-color: #2b6591; }"
                   "QPushButton:pressed { background-color: #16324a; }")
            .arg(padding);
    // The first arg fills %1 with the padding, the second puts the path in each of the three %2
    // places. The path goes in last, so a percent sign in a folder's name is not taken for a place
    // still to be filled.
    return QStringLiteral(
               "QPushButton { color: #444444; font-family: Ubuntu; font-weight: bold; font-size: 14px; "
               "padding-top: 7px; text-align: left; padding-left: %1px; "
               "border-image: url(\"%2_up.png\") 0 89 0 110 stretch; }"
               "QPushButton:hover { color: #FFFFFF; border-image: url(\"%2_over.png\") 0 89 0 110 stretch; }"
               "QPushButton:pressed { color: #444444; border-image: url(\"%2_down.png\") 0 89 0 110 "
               "stretch; }")
        .arg(padding)
        .arg(image);
}

// The smallest type a league's name in the strip takes before it is cut.
constexpr int kSmallestStripLinkSize = 9;

// A link to the league. Where its name would run past `width` pixels (0: no
// limit) it takes a smaller type, down to kSmallestStripLinkSize, and only
// below that is it cut with an ellipsis.
QString LeagueLink(const CLeague& league, int size, const QString& colour, const QFont& font = QFont(),
                   int width = 0)
{
    QString name = league.GetName();
    if (width > 0)
    {
        // Size 12 is measured first, then 11 and 10; at 9 the loop ends without measuring, and
        // elidedText cuts the name if it is still too long. The loop lowers `size` itself, so the
        // link below carries the size that was found. `font` has to be the label's own, or the
        // widths measured here would not be those drawn.
        QFont sized(font);
        for (sized.setPixelSize(size);
             size > kSmallestStripLinkSize && QFontMetrics(sized).horizontalAdvance(name) > width;
             sized.setPixelSize(--size))
        {
        }
        name = QFontMetrics(sized).elidedText(name, Qt::ElideRight, width);
    }
    // The name is escaped after the cut, so the ellipsis cannot fall inside an escaped character,
    // and it is filled in last, so a percent sign in it stays as it is.
    return QStringLiteral(
               "<a href=league#%1 style=\"color: %2; font-size: %3px; text-decoration:none\">%4</a>")
        .arg(league.GetId())
        .arg(colour)
        .arg(size)
        .arg(name.toHtmlEscaped());
}

// The calendar strip is light: its links are set in a dark blue.
constexpr auto kStripLinkColour = "#00509e";
// Rows of the strip's two lines of text, where their ground is read.
constexpr int kHeadlineRow = 10;
// Both rows count from the top of the strip, which is 36 pixels high. The upper labels cover rows
// 4 to 17 and the lower ones 18 to 31, so 10 and 26 fall near the middle of each. They have to
// move with the labels' geometry in the constructor.
constexpr int kSubRow = 26;

// A link to the club in the strip's blue, its name cut with an ellipsis where
// it would run past the label; the whole name stays in the tool tip.
void SetClubLink(QLabel& label, const CTeam& club)
{
    // GetLink returns HTML with a look of its own. Its plain text gives the bare name, which has
    // to be escaped again before it goes into the new link.
    const QString name = QTextDocumentFragment::fromHtml(club.GetLink(true, false)).toPlainText();
    ElidedName::ShowLink(
        label, QStringLiteral("<a href=team#%1 style=\"color: %2;text-decoration:none\">%3</a>")
                   .arg(QString::number(club.m_iId), QLatin1String(kStripLinkColour), name.toHtmlEscaped()));
}

// The club's name on its menu button, cut with an ellipsis where it would run
// past the button's right edge; the whole name stays in the tool tip.
void SetClubButtonText(QPushButton& button, const QString& name)
{
    // The width is measured with the button's font, and a style sheet's font takes effect only on
    // polishing. Without this, a button not yet shown would be measured in its default font.
    button.ensurePolished();
    // The team button is 220 pixels wide with a 25 pixel icon, so 220 - 25 - 40 leaves 155 for the
    // name. The icon's room is taken off even when the club has no logo.
    button.setText(
        ElidedName::Fit(button, name, button.font(), button.width() - button.iconSize().width() - 40));
}

QString PlayerHeaderLink(const CPlayer& player, bool retired)
{
    // A man without a club wears no number: his name stands alone, not "#0".
    const QString number =
        player.GetJerseyNumber() != 0 ? QStringLiteral(" #%1").arg(player.GetJerseyNumber()) : QString();
    return QStringLiteral(
               "<a href=%1#%2 style=\"color: #FFFFFF; font-size: 38px; text-decoration:none\">%3%4</a>")
        .arg(retired ? QStringLiteral("player_retired") : QStringLiteral("player"))
        .arg(player.m_iId)
        .arg(player.GetFullName().toHtmlEscaped(), number);
}

// The link of the club with this id, or `none` when the lookup finds no club. The caller chooses
// the wording, since a player and a staff member are described differently.
QString ClubOrUnemployed(int team, const QString& none)
{
    const CTeam* club = DATABASE::GetTeam(team);
    return club ? club->GetLink(false, false) : none;
}
} // namespace UpperAreaLocal

using namespace UpperAreaLocal;

// A name of 18 characters stays whole; one of 19 becomes its first 18 and three dots, 21 in all.
QString UpperArea::ShortGameName(const QString& name)
{
    return name.size() > 18 ? name.left(18) + QStringLiteral("...") : name;
}

UpperArea::UpperArea(QWidget* parent, Navigation* navigation) : QWidget(parent), m_pNavigation(navigation)
{
    // The strip starts at x = 170, right of the picture column, and its menu buttons are placed
    // from its right end. In a window 1280 wide, s is 1110: the game button starts at 425, manager
    // at 510, league at 665, team at 770 and play at 995, each 5 pixels after the end of the one
    // before. A changed width therefore moves the offsets of the buttons to its left.
    const int w = g_usWindowWidth;
    const int s = w - 170;
    setObjectName(QStringLiteral("upper_area"));
    setGeometry(0, 0, w, kHeight);
    setAutoFillBackground(true);
    // The object name selects the background, the widest that the window reaches: a window 1600
    // wide takes the 1280 one, and anything below 1280 the 1024 one.
    const QString background = w >= 1920   ? QStringLiteral("upper_area_bg_1920")
                               : w >= 1280 ? QStringLiteral("upper_area_bg_1280")
                                           : QStringLiteral("upper_area_bg_1024");
    // Siblings are stacked in the order they are made, so the background has to come before
    // everything that lies on it.
    MakeLabel(this, background, QRect(0, 0, w, kHeight));
    m_pMenuStrip = MakeLabel(this, QStringLiteral("upper_area_menu_bg"), QRect(170, 0, s, 106));

    m_pBackButton = MakeButton(m_pMenuStrip, "upper_area_back_button", QRect(5, 43, 28, 28));
    m_pBackButton->setEnabled(false);
    m_pNextButton = MakeButton(m_pMenuStrip, "upper_area_next_button", QRect(38, 43, 28, 28));
    m_pNextButton->setEnabled(false);
    m_pHomeButton = MakeButton(m_pMenuStrip, "upper_area_home_button", QRect(71, 43, 28, 28));
    m_pSearchButton = MakeButton(m_pMenuStrip, "upper_area_search_button", QRect(104, 43, 28, 28));
    // Each small button says by its picture and its tooltip what it does.
    const struct
    {
        QPushButton* button;
        TopBarIcons::Kind icon;
        const char* tip;
    } smallButtons[] = {
        {m_pBackButton, TopBarIcons::Back, QT_TR_NOOP("Back to the previous screen")},
        {m_pNextButton, TopBarIcons::Next, QT_TR_NOOP("Forward to the next screen")},
        {m_pHomeButton, TopBarIcons::Home, QT_TR_NOOP("Home")},
        {m_pSearchButton, TopBarIcons::Search, QT_TR_NOOP("Search for a player")},
    };
    for (const auto& small : smallButtons)
    {
        small.button->setIcon(TopBarIcons::Make(small.icon));
        small.button->setIconSize(QSize(20, 20));
        // QT_TR_NOOP merely marks the tips in the table for the translators; the translation
        // itself happens here.
        small.button->setToolTip(tr(small.tip));
    }
    // The search box sits beside its button where the strip leaves room.
    if (const int room = s - 685 - 142; room >= 80)
    {
        // The 685 is the game button's distance from the strip's right end, and 142 is the box's
        // start at 137 plus a gap of 5. A window 1024 wide leaves 854 - 827 = 27 pixels, too few,
        // and no box is made; one 1280 wide leaves 283, of which the box takes 150. This is why
        // the other methods test m_pSearchBox before they use it.
        m_pSearchBox = new QLineEdit(m_pMenuStrip);
        m_pSearchBox->setObjectName(QStringLiteral("upper_area_search"));
        m_pSearchBox->setGeometry(137, 46, std::min(room, 150), 22);
        m_pSearchBox->setPlaceholderText(tr("Search player"));
        // The box takes the keyboard on a click but not through the Tab key.
        m_pSearchBox->setFocusPolicy(Qt::ClickFocus);
        connect(m_pSearchBox, &QLineEdit::returnPressed, this, &UpperArea::SearchPlayerSlot);
    }
    m_pPlayButton = MakeButton(m_pMenuStrip, "upper_area_play_menu", QRect(s - 115, 40, 110, 33));
    m_pPlayButton->setText(tr("PLAY"));
    m_pTeamButton = MakeButton(m_pMenuStrip, "upper_area_team_menu", QRect(s - 340, 40, 220, 33));
    m_pTeamButton->setIconSize(QSize(25, 25));
    // Hidden until SetUpperArea or RefreshTexts finds a club to put on it.
    m_pTeamButton->hide();
    m_pLeagueButton = MakeButton(m_pMenuStrip, "upper_area_league_menu", QRect(s - 445, 40, 100, 33));
    m_pLeagueButton->setIconSize(QSize(25, 25));
    m_pManagerButton = MakeButton(m_pMenuStrip, "upper_area_manager_menu", QRect(s - 600, 40, 150, 33));
    m_pGameButton = MakeButton(m_pMenuStrip, "upper_area_game_menu", QRect(s - 685, 40, 80, 33));
    m_pGameButton->setText(tr("GAME"));

    // Three labels share the left corner. A club or league page shows the big picture, a person's
    // page the portrait with the small badge, and UpdateUpperAreaInfo switches between them.
    m_pBigPicture = MakeLabel(this, QString(), QRect(2, 2, 150, 150));
    m_pBigPicture->setScaledContents(true);
    m_pBigPicture->hide();
    m_pBadge = MakeLabel(this, QString(), QRect(2, 2, 75, 75));
    m_pBadge->setScaledContents(true);
    m_pBadge->hide();
    // Unlike the other two, the portrait is not scaled to its label, so it keeps its proportions
    // and is centred across the column.
    m_pPortrait = MakeLabel(this, QString(), QRect(0, 0, 170, kHeight));
    m_pPortrait->setAlignment(Qt::AlignHCenter);
    m_pPortrait->hide();
    // The club's crest sits in the corner beside the person's picture, in front of it.
    m_pBadge->setGeometry(2, 2, 44, 44);
    // The badge was made before the portrait and would otherwise lie behind it.
    m_pBadge->raise();

    // The strip's texts are siblings of this label and not its children. A graphics effect also
    // covers a widget's children, so the tint from SetCalendarTint would recolour the texts if
    // they were moved inside.
    m_pCalendarBackground =
        MakeLabel(m_pMenuStrip, QStringLiteral("upper_area_calendar_bg"), QRect(0, 0, s - 1, 36));
    // Several labels share this object name on purpose: CalendarSheets finds them by it, as
    // CalendarSubSheets finds the lower row by the other name.
    MakeLabel(m_pMenuStrip, QStringLiteral("upper_area_calendar_headline"), QRect(5, 4, 120, 14))
        ->setText(tr("LOADED GAME:"));
    m_pGameLabel =
        MakeLabel(m_pMenuStrip, QStringLiteral("upper_area_calendar_display_sub"), QRect(5, 18, 120, 14));
    m_pGameLabel->setText(GameName(true));
    MakeLabel(m_pMenuStrip, QStringLiteral("upper_area_seperator"), QRect(124, 0, 1, 36));
    m_pLeagueLabel =
        MakeLinkLabel(m_pMenuStrip, QStringLiteral("upper_area_calendar_headline"), QRect(129, 4, 142, 14));
    m_pDateLabel =
        MakeLabel(m_pMenuStrip, QStringLiteral("upper_area_calendar_display_sub"), QRect(129, 18, 142, 14));
    MakeLabel(m_pMenuStrip, QStringLiteral("upper_area_seperator"), QRect(270, 0, 1, 36));
    m_pClubLabel = MakeLinkLabel(m_pMenuStrip, QString(), QRect(275, 4, 154, 14));
    m_pStandingLabel = MakeLinkLabel(m_pMenuStrip, QStringLiteral("upper_area_calendar_display_sub"),
                                     QRect(275, 18, 154, 14));
    m_pInfoHeadline = MakeLinkLabel(this, QString(), QRect(180, 85, w - 180, 45));
    m_pInfoSubline = MakeLinkLabel(this, QString(), QRect(180, 130, w - 180, 20));
    MakeButton(m_pMenuStrip, "", QRect(0, 0, 0, 0));

    // A child of the bar and not of the strip, so its x counts from the window's left edge: 592
    // here is 422 inside the strip. Made after the strip, it lies on top of it.
    m_pCalendar = new Calendar(this);
    m_pCalendar->setGeometry(592, 0, w - 662, 36);

    connect(m_pBackButton, &QPushButton::clicked, this, &UpperArea::BackSlot);
    connect(m_pNextButton, &QPushButton::clicked, this, &UpperArea::NextSlot);
    // openSearchScreen exists without an argument and with a bool; qOverload picks the one
    // without, which then emits the other.
    connect(m_pSearchButton, &QPushButton::clicked, this, qOverload<>(&UpperArea::openSearchScreen));
    connect(m_pPlayButton, &QPushButton::clicked, this, &UpperArea::OpenSimMenu);
    connect(m_pTeamButton, &QPushButton::clicked, this, &UpperArea::OpenTeamMenu);
    connect(m_pLeagueButton, &QPushButton::clicked, this, &UpperArea::OpenLeagueMenu);
    connect(m_pManagerButton, &QPushButton::clicked, this, &UpperArea::OpenManagerMenu);
    connect(m_pGameButton, &QPushButton::clicked, this, &UpperArea::OpenGameMenu);
    // An open menu passes a click on another menu's button on to it.
    for (const auto& [button, kind] : {std::pair{m_pLeagueButton, ComplexMenuDialog::LeagueMenu},
                                       std::pair{m_pTeamButton, ComplexMenuDialog::TeamMenu},
                                       std::pair{m_pGameButton, ComplexMenuDialog::GameMenu},
                                       std::pair{m_pManagerButton, ComplexMenuDialog::ManagerMenu},
                                       std::pair{m_pPlayButton, ComplexMenuDialog::PlayMenu}})
        button->setProperty(ComplexMenuDialog::kOpensMenu, static_cast<int>(kind));
    connect(m_pHomeButton, &QPushButton::clicked, this, [this] { emit openHomeScreen(false); });
    // The casts give the list a single element type. Links clicked in these labels and in the
    // calendar leave the bar through the same openLabelLink.
    for (QLabel* label : {static_cast<QLabel*>(m_pLeagueLabel), static_cast<QLabel*>(m_pClubLabel),
                          static_cast<QLabel*>(m_pStandingLabel), static_cast<QLabel*>(m_pInfoHeadline),
                          static_cast<QLabel*>(m_pInfoSubline)})
        connect(label, &QLabel::linkActivated, this, &UpperArea::openLabelLink);
    connect(m_pCalendar, &Calendar::openLabelLink, this, &UpperArea::openLabelLink);
}

// Both arguments are ignored and the result is true in every case; the view depends on the acting
// manager alone.
bool UpperArea::SetUpperArea(uint16_t screen, int id)
{
    Q_UNUSED(screen);
    Q_UNUSED(id);
    const CPersonnel* manager = ActingManager();
    const CTeam* club = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    // A new game has the manager's club in view, else the first club.
    Navigator::PutInView(QVariant::fromValue(ClubRef{club ? club->GetId() : 0}));
    // League 0 stands in when there is no club, and also when the club's league id is negative.
    Navigator::PutInView(QVariant::fromValue(LeagueRef{club && club->GetLeagueId() >= 0 ? club->GetLeagueId() : 0}));
    // Read after both calls above, so the buttons show what is now in view.
    const Selection& view = Navigator::InView();
    if (const CTeam* selected = DATABASE::GetTeam(view.m_iCurrentTeamId))
    {
        SetClubButtonText(*m_pTeamButton, selected->GetFullName(-1).toUpper());
        m_pTeamButton->setIcon(QIcon(QPixmap::fromImage(selected->GetLogo())));
        m_pTeamButton->show();
    }
    if (const CLeague* league = DATABASE::GetLeague(view.m_usSelectedLeagueId))
    {
        m_pLeagueButton->setText(league->GetAbbreviation());
        m_pLeagueButton->show();
    }
    m_pManagerButton->setText(manager ? manager->GetShortName().toUpper() : QString());
    return true;
}

// The comparison uses m_Info, the page given last, so during a run just a change in the game or
// the view leads to a refresh. Outside a run each call refreshes.
void UpperArea::UpdateUpperArea()
{
    // During a run of days the bar shows something new only when the date,
    // the manager's club or its record has changed.
    if (m_bRunning && m_LastShown == ShownNow(m_Info))
        return;
    RefreshTexts();
}

void UpperArea::RefreshTexts()
{
    if (m_bRunning)
        ++m_iRunRefreshes;
    // With no club in view the bar shows the first.
    if (Navigator::InView().m_iCurrentTeamId == -1)
        Navigator::PutInView(QVariant::fromValue(ClubRef{0}));
    // Two pairs are kept apart from here on: the league and club in view go on the menu buttons,
    // while the strip's labels show the acting manager's own. They differ as soon as the manager
    // looks at another club.
    const CLeague* league = DATABASE::GetLeague(Navigator::InView().m_usSelectedLeagueId);
    const CTeam* team = DATABASE::GetTeam(Navigator::InView().m_iCurrentTeamId);
    const CPersonnel* manager = ActingManager();
    const CTeam* managersClub = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    const CLeague* managersLeague = managersClub ? DATABASE::GetLeague(managersClub->GetLeagueId()) : nullptr;

    // In a game of several human managers only a commissioner plays the days
    // on; a game of one manager plays them, also after a game of several in
    // the same window, but not while a run of days keeps the buttons off.
    if (HasSeveralHumanManagers() && manager)
        m_pPlayButton->setEnabled(manager->IsCommissionerMode());
    else if (!HasSeveralHumanManagers() && !m_bRunning)
        m_pPlayButton->setEnabled(true);
    // A button that stays off says why, or a game of managers none of whom is
    // a commissioner could not be played on and would not tell.
    m_pPlayButton->setToolTip(HasSeveralHumanManagers() && manager && !manager->IsCommissionerMode()
                                  ? tr("In a game of several managers only a commissioner plays the days on: "
                                       "tick \"Commissioner Mode\" in the Manager Options.")
                                  : QString());
    // When no league is found the button keeps its last text and logo. The same holds below for a
    // club that is missing or not active.
    if (league)
    {
        const bool logo = !league->m_Logo.isNull();
        // With a logo, the 25 pixel icon takes the room on the left and the padding shrinks from
        // 29 to 3, so the text starts at about the same place either way.
        SetSheet(m_pLeagueButton, MenuButtonSheet(QStringLiteral("league_menu_button"), logo, 29, 3));
        m_pLeagueButton->setText(league->GetAbbreviation());
        m_pLeagueButton->setIcon(QIcon(QPixmap::fromImage(league->m_Logo)));
        m_pLeagueButton->show();
    }
    if (team && team->IsActive())
    {
        const bool logo = !team->GetLogo().isNull();
        // The sheet has to be set before the name: SetClubButtonText measures with the button's
        // font, which comes from the sheet.
        SetSheet(m_pTeamButton, MenuButtonSheet(QStringLiteral("team_menu_button"), logo, 36, 8));
        SetClubButtonText(*m_pTeamButton, team->GetFullName(-1).toUpper());
        m_pTeamButton->setIcon(QIcon(QPixmap::fromImage(team->GetLogo())));
        m_pTeamButton->show();
    }
    const QString unemployed = tr("UNEMPLOYED");
    m_pLeagueLabel->setText(managersLeague ? LeagueLink(*managersLeague, 12, QLatin1String(kStripLinkColour),
                                                        m_pLeagueLabel->font(), m_pLeagueLabel->width())
                                           : unemployed);
    // The tool tip has the uncut name, since the link may have been shortened to fit. It is
    // emptied along with the league, or the last one's name would linger.
    m_pLeagueLabel->setToolTip(managersLeague ? managersLeague->GetName() : QString());
    // Without a simulation the date is invalid and its label stays empty.
    const QDate today = g_pSim ? g_pSim->World().GetDate() : QDate();
    m_pDateLabel->setText(today.isValid() ? HelperOrDefault().GetDateTextLong(today).toUpper() : QString());
    if (managersClub)
        SetClubLink(*m_pClubLabel, *managersClub);
    else
    {
        // The link of an earlier club left its name in the tool tip, so the tip has to be emptied
        // together with the text.
        m_pClubLabel->setText(unemployed);
        m_pClubLabel->setToolTip(QString());
    }
    // The record's link in the colour of the row's text, which reads on the
    // strip's ground in the club's colours too.
    m_pStandingLabel->setText(
        managersClub ? ReadableColour::InTextColour(*m_pStandingLabel, managersClub->GetStandingsLink(false))
                     : QString());
    m_pGameLabel->setText(GameName(false).toUpper());
    if (m_pCalendar && g_pDatabase && g_pDatabase->IsGameOpen())
        m_pCalendar->setDaysLabel();
    m_pManagerButton->setText(manager ? manager->GetShortName().toUpper() : QString());
    // Taken at the end, after the view may have been moved to the first club above, so that the
    // snapshot matches what was drawn. The next update during a run is measured against it.
    m_LastShown = ShownNow(m_Info);
    update();
}

// Inserting a label again replaces its entry, so the last sheet given wins. The standing, date and
// game labels are in this list and also carry the lower row's name, so CalendarSubSheets has to be
// called after this method, or the lower row would end in the upper row's colour. The club label
// has no object name and is reached here by its pointer.
void UpperArea::CalendarSheets(Sheets& sheets, const QString& sheet) const
{
    for (QLabel* label : {static_cast<QLabel*>(m_pLeagueLabel), static_cast<QLabel*>(m_pClubLabel),
                          static_cast<QLabel*>(m_pStandingLabel), m_pDateLabel, m_pGameLabel})
        sheets.insert(label, sheet);
    for (QLabel* label : findChildren<QLabel*>(QStringLiteral("upper_area_calendar_headline")))
        sheets.insert(label, sheet);
}

void UpperArea::CalendarSubSheets(Sheets& sheets, const QString& sheet) const
{
    for (QLabel* label : findChildren<QLabel*>(QStringLiteral("upper_area_calendar_display_sub")))
        sheets.insert(label, sheet);
}

void UpperArea::SetSheet(QWidget* widget, const QString& sheet)
{
    // Setting a sheet polishes the widget and its children again and sets
    // their fonts, even when the sheet is the one it has.
    if (!widget || widget->styleSheet() == sheet)
        return;
    widget->setStyleSheet(sheet);
    // Counts real changes, as SetCalendarTint does, and not the calls that found the look already
    // in place.
    ++m_iRestyles;
}

void UpperArea::SetCalendarTint(const QColor& colour)
{
    // The effect is made on first use and belongs to the label from then on; later calls change
    // its colour. While there is none, the early return is not taken, whatever colour is asked
    // for.
    auto* effect = qobject_cast<QGraphicsColorizeEffect*>(m_pCalendarBackground->graphicsEffect());
    if (effect && effect->color() == colour)
        return;
    if (!effect)
    {
        effect = new QGraphicsColorizeEffect(this);
        m_pCalendarBackground->setGraphicsEffect(effect);
    }
    effect->setColor(colour);
    ++m_iRestyles;
}

// Gathers what decides whether the bar would look different. Anything new that the bar shows and
// that can change during a run has to be added here, or the early returns would leave it out of
// date.
UpperArea::Shown UpperArea::ShownNow(const Info& info) const
{
    Shown shown;
    shown.info = info;
    shown.today = g_pSim ? g_pSim->World().GetDate() : QDate();
    shown.team = Navigator::InView().m_iCurrentTeamId;
    shown.league = Navigator::InView().m_usSelectedLeagueId;
    shown.colours = TeamColours();
    const CPersonnel* manager = ActingManager();
    // -1 stands for no manager. The club's fields then keep the values that Shown starts with, as
    // they do for a manager without a club.
    shown.manager = manager ? manager->m_iId : -1;
    if (const CTeam* club = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr)
    {
        shown.club = club->GetId();
        shown.games = club->GetGamesPlayed();
        shown.points = club->GetPoints();
    }
    return shown;
}

// Reads the ground by painting the background label into an image and taking the pixel in its
// middle column. The row is held inside the image: for one of 36 rows, 40 would read row 35. An
// image that could not be made counts as white.
QColor UpperArea::CalendarGround(int y) const
{
    const QImage strip = m_pCalendarBackground->grab().toImage();
    if (strip.isNull())
        return QColor(Qt::white);
    return strip.pixelColor(strip.width() / 2, std::clamp(y, 0, strip.height() - 1));
}

// An id below 0 means not given. The first one that is set decides the headline, in the order
// player, team, league, staff member, then gameMenu 0, then zev. `nation` has no headline here and
// counts just for g_sUpperAreaInfoMode.
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal, int gameMenu,
                                    bool retired, bool zev)
{
    const Info info{nation, league, team, player, personal, gameMenu, retired, zev};
    // The screens of a run ask for the bar at every progress step; it changes
    // only with the date, the manager's club or its record.
    if (m_bRunning && m_LastShown == ShownNow(info))
    {
        // A new screen may ask for the buttons even when the bar stays the same, and during a run
        // this call holds back and next off.
        UpdateHistoryButtons();
        return;
    }
    // Stored before RefreshTexts runs, because the snapshot taken at its end is built from m_Info.
    m_Info = info;
    const bool colours = TeamColours();
    const QString calendarSheet = QStringLiteral("QLabel { color: %1; font-family: Ubuntu; font-size: %2px; "
                                                 "font-weight: bold; }");
    // The looks the labels end with; each is set once, and only when it differs.
    Sheets sheets;
    // A starting look for the plain strip. On a page without a club the block near the end
    // replaces these 12 pixel sheets by 11 pixel ones before any label is touched.
    if (!colours)
    {
        CalendarSheets(sheets, calendarSheet.arg(QStringLiteral("#000000")).arg(12));
        CalendarSubSheets(sheets, calendarSheet.arg(QStringLiteral("#ffffff")).arg(12));
    }
    const QString sublineSheet =
        QStringLiteral("QLabel { color: #FFFFFF; font-family: Ubuntu; font-size: 16px; }");
    auto clearPictures = [this]
    {
        m_pBigPicture->clear();
        m_pBadge->clear();
        m_pPortrait->clear();
    };
    // The badge is left alone when there is no club, so clearPictures has to run first; otherwise
    // the crest of the previous page would stay beside the new portrait.
    auto showPerson = [this](const CTeam* club, const QImage& picture)
    {
        if (club)
            m_pBadge->setPixmap(QPixmap::fromImage(club->GetLogo()));
        m_pPortrait->setPixmap(QPixmap::fromImage(picture));
        m_pBigPicture->hide();
        m_pBadge->show();
        m_pPortrait->show();
    };
    const CTeam* club = nullptr; // the club whose colours the bar takes
    bool clubFound = false;
    if (player >= 0)
    {
        CPlayer* p = retired ? DATABASE::GetRetiredPlayer(player) : DATABASE::GetPlayer(player);
        // Badge and colours follow the club he plays for. With a team id of -1 he gets neither,
        // even when the line under his name gives the club that holds his rights.
        const CTeam* playersClub = p ? DATABASE::GetTeam(p->GetTeamId()) : nullptr;
        // The capitals apply to the whole markup and so to the link's target as well: player#12 is
        // handed on as PLAYER#12.
        m_pInfoHeadline->setText(p ? PlayerHeaderLink(*p, retired).toUpper() : QString());
        QString subline;
        if (p)
            // A prospect who plays elsewhere belongs to the club that holds him.
            subline =
                QStringLiteral("%1, %2, %3")
                    .arg(ClubOrUnemployed(p->GetTeamId() != -1 ? p->GetTeamId() : p->GetFranchiseTeamId(),
                                          tr("Free Agent")),
                         p->GetPositionShort(), QString::number(p->GetAge()));
        // An empty sheet takes off the one an earlier page may have set and lets the skin's look
        // return. For a player without a club, the block near the end puts sublineSheet in its
        // place.
        sheets.insert(m_pInfoSubline, QString());
        m_pInfoSubline->setText(subline.toUpper());
        clearPictures();
        showPerson(playersClub, p ? p->GetPicture() : QImage());
        club = playersClub;
        clubFound = playersClub;
    }
    else if (team >= 0)
    {
        const CTeam* t = DATABASE::GetTeam(team);
        m_pInfoHeadline->setText(t ? QStringLiteral("<span style=\"font-size: 38px\">%1</span>")
                                         .arg(t->GetLink(true, false))
                                         .toUpper()
                                   : QString());
        sheets.insert(m_pInfoSubline, QString());
        m_pInfoSubline->setText(t ? t->GetStandingsLink(true).toUpper() : QString());
        clearPictures();
        if (t)
            m_pBigPicture->setPixmap(QPixmap::fromImage(t->GetLogo()));
        // Shown even when the club is not found; the label was cleared just before and is then
        // empty.
        m_pBigPicture->show();
        m_pBadge->hide();
        m_pPortrait->hide();
        club = t;
        clubFound = t;
    }
    else if (league >= 0)
    {
        // An unknown league id leaves headline, line and pictures as they were.
        if (const CLeague* l = DATABASE::GetLeague(league))
        {
            // No width is passed, so the name keeps its 38 pixels and is not cut.
            m_pInfoHeadline->setText(LeagueLink(*l, 38, QStringLiteral("#FFFFFF")).toUpper());
            m_pInfoSubline->setText(QString());
            clearPictures();
            m_pBigPicture->setPixmap(QPixmap::fromImage(l->m_Logo));
            m_pBigPicture->show();
            m_pBadge->hide();
            m_pPortrait->hide();
        }
    }
    else if (personal >= 0)
    {
        CPersonnel* staff = DATABASE::GetPersonnel(personal);
        const CTeam* staffClub = staff ? DATABASE::GetTeam(staff->m_iTeamId) : nullptr;
        const QString headline = staff ? QStringLiteral("<span style=\"font-size: 38px\">%1</span>")
                                             .arg(staff->GetFullName().toHtmlEscaped())
                                       : QString();
        const QString subline =
            staff ? QStringLiteral("%1, %2").arg(ClubOrUnemployed(staff->m_iTeamId, tr("UNEMPLOYED")),
                                                 QString::number(staff->GetAge()))
                  : QString();
        m_pInfoHeadline->setText(headline.toUpper());
        // The skin's look is used just for a staff member with a club while team colours are on;
        // in the other cases the line is set in plain white.
        sheets.insert(m_pInfoSubline, staffClub && colours ? QString() : sublineSheet);
        m_pInfoSubline->setText(subline.toUpper());
        clearPictures();
        showPerson(staffClub, staff ? staff->GetPicture() : QImage());
        club = staffClub;
        clubFound = staffClub;
    }
    else if (gameMenu == 0)
    {
        m_pInfoHeadline->setText(tr("GAME SETUP"));
        m_pInfoSubline->setText(QString());
        // The labels are emptied but not hidden, so they keep their visibility and draw no
        // picture.
        clearPictures();
    }
    else if (zev)
    {
        m_pInfoHeadline->setText(tr("HOCKEY NEWS NETWORK"));
        m_pInfoSubline->setText(QString());
        clearPictures();
        const QString skin = g_pHelper ? g_pHelper->GetSkinPath() : QString();
        m_pBigPicture->setPixmap(QPixmap(skin + QStringLiteral("zev_report_screen/ZEV_logo.png")));
        m_pBigPicture->show();
    }

    if (club && colours)
    {
        // The strip in the club's colours: the tint greys the skin's ground and
        // lays the club's colour over it, so the upper row stays light and the
        // lower one takes the club's colour. Each row's text reads on the ground
        // it stands on: the club's colour above, its text colour below.
        SetCalendarTint(club->GetPrimaryColor());
        const QString sheet =
            QStringLiteral("QLabel { color: %1; font-family: Rimeholt Headline; font-size: 11px; }");
        // CalendarGround reads the strip as it is painted now, so the tint above has to be in
        // place before either row's colour is worked out.
        CalendarSheets(sheets, sheet.arg(ReadableColour::On(club->GetPrimaryColor(), CalendarGround(kHeadlineRow)).name()));
        CalendarSubSheets(sheets, sheet.arg(ReadableColour::On(club->m_cText, CalendarGround(kSubRow)).name()));
    }
    // Reached by pages of no club and by persons without one. A team page whose club is not found
    // is left out, because `team` is then not -1.
    if (team == -1 && !clubFound)
    {
        sheets.insert(m_pInfoHeadline,
                      QStringLiteral("QLabel { color: #FFFFFF; font-family: Ubuntu; font-size: 38px; }"));
        sheets.insert(m_pInfoSubline, sublineSheet);
        CalendarSheets(sheets, calendarSheet.arg(QStringLiteral("#000000")).arg(11));
        CalendarSubSheets(sheets, calendarSheet.arg(QStringLiteral("#ffffff")).arg(11));
        if (colours)
            SetCalendarTint(QColor(0, 0, 0));
    }
    // The branches above may have written a label's entry more than once. Applying the map here
    // gives each label its final look in one step, and SetSheet passes over those that have it
    // already.
    for (auto it = sheets.cbegin(); it != sheets.cend(); ++it)
        SetSheet(it.key(), it.value());

    UpdateHistoryButtons();
    // The order differs from the headline's: given both a player and a team, the headline is the
    // player's but the mode is 2. With none of the five ids set, the mode keeps its last value.
    if (nation >= 0)
        g_sUpperAreaInfoMode = 0;
    else if (league >= 0)
        g_sUpperAreaInfoMode = 1;
    else if (team >= 0)
        g_sUpperAreaInfoMode = 2;
    else if (player >= 0)
        g_sUpperAreaInfoMode = 3;
    else if (personal >= 0)
        g_sUpperAreaInfoMode = 4;
    // Comes after the sheets, since the league's and club's names are measured in the fonts that
    // those set.
    RefreshTexts();
}

void UpperArea::UpdateHistoryButtons()
{
    // During a run the bar's buttons stay disabled, whatever the screens ask.
    if (m_bRunning)
    {
        m_pBackButton->setEnabled(false);
        m_pNextButton->setEnabled(false);
        return;
    }
    bool back = m_pNavigation && m_pNavigation->CanGoBack();
    // While the first-page flag is set, an update that is neither a step back nor suppressed keeps
    // the back button off, whatever the history says, and clears the flag. Later updates follow
    // CanGoBack alone.
    if (g_bFirstUpperAreaInfo && !(m_pNavigation && (m_pNavigation->m_bBack || m_pNavigation->m_bSuppress)))
    {
        back = false;
        g_bFirstUpperAreaInfo = false;
    }
    m_pBackButton->setEnabled(back);
    m_pNextButton->setEnabled(m_pNavigation && m_pNavigation->CanGoForward());
}

void UpperArea::DisableButtons()
{
    // The labels are switched off too, so that their links cannot be followed. The bar itself
    // stays enabled and can still take the Escape key. The list's type is spelled out because the
    // pointers are of different classes.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pLeagueButton, m_pTeamButton, m_pManagerButton, m_pGameButton, m_pPlayButton, m_pHomeButton,
             m_pNextButton, m_pBackButton, m_pSearchButton, m_pLeagueLabel, m_pClubLabel, m_pStandingLabel,
             m_pInfoHeadline, m_pInfoSubline, m_pCalendar})
        widget->setEnabled(false);
    if (m_pSearchBox)
        m_pSearchBox->setEnabled(false);
}

void UpperArea::EnableButtons()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pLeagueButton, m_pTeamButton, m_pManagerButton, m_pGameButton, m_pPlayButton, m_pHomeButton,
             m_pSearchButton, m_pLeagueLabel, m_pClubLabel, m_pStandingLabel, m_pInfoHeadline, m_pInfoSubline,
             m_pCalendar})
        widget->setEnabled(true);
    if (m_pSearchBox)
        m_pSearchBox->setEnabled(true);
    // Back and next follow the history, not the run.
    m_pBackButton->setEnabled(!m_bRunning && m_pNavigation && m_pNavigation->CanGoBack());
    m_pNextButton->setEnabled(!m_bRunning && m_pNavigation && m_pNavigation->CanGoForward());
}

void UpperArea::keyPressEvent(QKeyEvent* event)
{
    // Escape asks for the run of days to stop in the name of the acting manager. Every key is
    // accepted, so none goes on to the parent widget.
    if (event->key() == Qt::Key_Escape)
        RunControl::Stop(ActingManager());
    event->accept();
}

void UpperArea::openSearchScreen()
{
    emit openSearchScreen(false);
}

void UpperArea::SearchPlayerSlot()
{
    // The search screen opens when Search returns true for the typed text; otherwise the page on
    // view stays.
    if (m_pSearchBox && SearchScreen::Search(m_pSearchBox->text(), false))
        emit openSearchScreen(false);
}

// The five menu slots send 0 for league, 1 for team, 2 for game, 3 for manager and 4 for play. The
// constructor also marks each button with its ComplexMenuDialog kind, so a new or moved menu needs
// a change in both places.
void UpperArea::OpenLeagueMenu()
{
    emit openComplexMenuDialog(0);
}

void UpperArea::OpenTeamMenu()
{
    emit openComplexMenuDialog(1);
}

void UpperArea::OpenGameMenu()
{
    emit openComplexMenuDialog(2);
}

void UpperArea::OpenManagerMenu()
{
    emit openComplexMenuDialog(3);
}

// In a game of several managers RefreshTexts disables the play button for one without Commissioner
// Mode, and a click then does not get here.
void UpperArea::OpenSimMenu()
{
    emit openComplexMenuDialog(4);
}
