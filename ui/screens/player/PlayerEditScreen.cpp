/*
 * Builds and fills the page on which a player's data is edited. BuildLayout creates two sub-pages
 * of editors whose object names come from PlayerEditFields; updateScreen loads the player, finds
 * the editors by these names, fills them and finally records their values, so changed fields can
 * be told from untouched ones. Three things live outside that record: the birth date in
 * m_BirthDate, and the two clubs picked from menus, each with its own flag. Browsing swaps the
 * player id and runs the same refresh, which must be followed by updateBirthdayCombos. On
 * destruction the page enters itself in the history unless a tab has led to another page of the
 * same player.
 */
#include "ui/screens/player/PlayerEditScreen.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/player/PlayerEditFields.h"
#include "ui/widgets/MoneySpinBox.h"
#include "ui/widgets/StandardButton.h"
#include "ui/widgets/StandartLabelHead.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/TabButtonDown.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <algorithm>

namespace PlayerEditScreenLocal
{
// Popup lists of the combo boxes are at least this high (the month list less).
constexpr int kListHeight = 298;
constexpr int kMonthListHeight = 150;

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    return label;
}

QSpinBox* MakeSpinBox(QWidget* parent, const QString& name, const QRect& rect, int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    // A spin box forces a value set on it into its range. A maximum below the stored number would
    // show a cut value, and that cut value would then be remembered as the loaded one.
    box->setRange(0, maximum);
    return box;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const QRect& rect)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(rect);
    combo->view()->setMinimumHeight(kListHeight);
    return combo;
}

// The fixed entries sort among the names: the list is ordered by its texts
// through a proxy, and every entry keeps its data.
void SortByText(QComboBox* combo)
{
    auto* proxy = new QSortFilterProxyModel(combo);
    QAbstractItemModel* source = combo->model();
    // A combo box deletes its old model when it owns it and gets a new one. Moving the source
    // under the proxy first keeps it, and the entries in it, alive through setModel.
    source->setParent(proxy);
    proxy->setSourceModel(source);
    combo->setModel(proxy);
    proxy->sort(0, Qt::AscendingOrder);
    // Setting a model makes the combo select an entry by itself; this returns it to no selection
    // until Select picks one.
    combo->setCurrentIndex(-1);
}

void AddNationItems(QComboBox* combo)
{
    // The data is the index in the nation records, which is what a player's nation id is matched
    // with. Empty records are skipped without renumbering those after them.
    for (int i = 0; i < g_Nations.size(); ++i)
        if (const CNation* nation = g_Nations.at(i))
            combo->addItem(QIcon(QPixmap::fromImage(nation->GetFlag())), nation->ShownName(), i);
}

bool IsRightsLeague(const CLeague* league)
{
    // Decides which leagues get a rights row and which can be named in the termination clause, so
    // both lists agree.
    return league && league->IsActive() && league->IsFullyManaged();
}

void Select(QComboBox* combo, const QVariant& value)
{
    // A value that is not in the list gives -1 and so no selection. ValueOf then reads as invalid
    // and the field does not count as changed, which protects a stored value the list can't show.
    if (combo)
        combo->setCurrentIndex(combo->findData(value));
}
} // namespace PlayerEditScreenLocal

namespace pesl = PlayerEditScreenLocal;
namespace pef = PlayerEditFields;

// A retired player is turned into -1, so the page opens empty for him. The browse list has to be
// in place before BuildLayout, because the first refresh already asks for the neighbours.
PlayerEditScreen::PlayerEditScreen(QWidget* parent, const PlayerRef& player)
    : ScreenBase(parent, kScreenType), m_iPlayerId(player.retired ? -1 : player.id), m_BrowseRows(player.list)
{
    BuildLayout();
}

PlayerEditScreen::PlayerEditScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType)
{
    bool ok = false;
    // A failed conversion returns 0, which is also a possible player id. The ok flag tells the two
    // apart and turns the failure into -1.
    const int id = entry.GetValue(0).toInt(&ok);
    m_iPlayerId = ok ? id : -1;
    m_BrowseRows = BrowseList::Restored(entry, m_iPlayerId, false).list;
    BuildLayout();
}

PlayerEditScreen::~PlayerEditScreen()
{
    // The flag is true unless LeaveByTab cleared it, so leaving by any other way records the page.
    if (m_bSaveHistory)
        SaveHistoryEntry();
}

void PlayerEditScreen::SaveHistoryEntry()
{
    // The player id is the value that the history constructor reads back from position 0.
    PushHistoryEntry(kScreenType, BrowseList::EntryValues({QVariant(m_iPlayerId)}, Shown()));
}

QDate PlayerEditScreen::ClampedDate(int year, int month, int day)
{
    // Tested with day 1, which every month has, so only a bad year or month gives the invalid
    // date. The day is then limited to the month: 31 with February 2023 becomes 28, and 0 becomes
    // 1.
    const QDate first(year, month, 1);
    if (!first.isValid())
        return QDate();
    return QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
}

// --- The layout ---

void PlayerEditScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, false);
    // The first entry of the year list stands for this year. Both filling the list and reading a
    // pick from it count back from here, so it has to be set before either happens.
    m_iLatestBirthYear = CPerson::CurrentYear() - kYoungestAge;
    BuildFrame();
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    m_pBioPage = new QWidget(this);
    // The pages lie below the two bars at the top and end at 52 + h - 82 = h - 30, just above the
    // bottom bar that starts at h - 26.
    m_pBioPage->setGeometry(0, 52, w, h - 82);
    m_pAttributesPage = new QWidget(this);
    m_pAttributesPage->setGeometry(0, 52, w, h - 82);
    BuildBioPage();
    BuildAttributesPage();
    showActiveWidget();
    updateScreen();
    // Must follow updateScreen, which loads m_BirthDate but does not touch the three date lists.
    updateBirthdayCombos();
}

void PlayerEditScreen::BuildFrame()
{
    struct Tab
    {
        const char* text;
        const char* name;
        int width;
        void (PlayerEditScreen::*slot)();
    };
    // The texts are only marked for translation here and translated when the buttons are made, so
    // the static table does not fix the language of its first use.
    static const Tab kTabs[] = {
        {QT_TR_NOOP("PROFILE"), "profile", 78, &PlayerEditScreen::openPlayerInfoSlot},
        {QT_TR_NOOP("RATINGS"), "ratings", 95, &PlayerEditScreen::openPlayerRatingsSlot},
        {QT_TR_NOOP("SCOUTING"), "scouting", 95, &PlayerEditScreen::openPlayerScoutingSlot},
        {QT_TR_NOOP("CONTRACT"), "contract", 95, &PlayerEditScreen::openPlayerContractSlot},
        {QT_TR_NOOP("SEASON STATS"), "season_stats", 125, &PlayerEditScreen::openPlayerSeasonstatsSlot},
        {QT_TR_NOOP("CAREER STATS"), "career_stats", 125, &PlayerEditScreen::openPlayerCareerstatsSlot},
        {QT_TR_NOOP("HISTORY"), "history", 100, &PlayerEditScreen::openPlayerHistorySlot},
    };
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    pesl::MakeLabel(this, "background_top", QRect(0, 0, w, 30));
    // Without a running simulation the page counts as not blind and the ratings tab is shown.
    const bool blind = g_pSim && g_pSim->World().m_bBlindMode;
    int x = 0;
    for (const Tab& tab : kTabs)
    {
        auto* button = new TabButton(this);
        button->setText(tr(tab.text));
        button->setObjectName(QLatin1String(tab.name));
        connect(button, &QPushButton::clicked, this, tab.slot);
        if (blind && tab.slot == &PlayerEditScreen::openPlayerRatingsSlot)
        {
            // The tab is hidden and x stays where it is, so the following tabs close the gap:
            // scouting then starts at 78 instead of 173.
            button->hide();
            continue;
        }
        button->setGeometry(x, 0, tab.width, 28);
        x += tab.width;
    }
    // The page's own tab comes after the others, at whatever x they have reached. It is disabled
    // because the page is already open.
    auto* own = new TabButtonDown(this);
    own->setText(tr("EDIT PLAYER"));
    own->setObjectName(QStringLiteral("edit_player"));
    own->setGeometry(x, 0, 125, 28);
    own->setEnabled(false);

    m_pSubBar = pesl::MakeLabel(this, "background_sub", QRect(0, 28, w, 25));
    pesl::MakeLabel(this, "background_sub_shadow", QRect(0, 28, w, 25));
    m_pBioButton = new QPushButton(tr("BIO / CONTRACT"), this);
    m_pBioButton->setObjectName(QStringLiteral("sub_first"));
    m_pBioButton->setGeometry(0, 29, 110, 24);
    // A click on the page button that is already checked would toggle it off. The slot ends in
    // showActiveWidget, which sets both buttons again from m_iActivePage.
    m_pBioButton->setCheckable(true);
    connect(m_pBioButton, &QPushButton::clicked, this, &PlayerEditScreen::openBioWidget);
    m_pAttributesButton = new QPushButton(tr("ATTRIBUTES"), this);
    m_pAttributesButton->setObjectName(QStringLiteral("sub_first"));
    m_pAttributesButton->setGeometry(m_pBioButton->width(), 29, 130, 24);
    m_pAttributesButton->setCheckable(true);
    connect(m_pAttributesButton, &QPushButton::clicked, this, &PlayerEditScreen::openAttributesWidget);

    m_pBrowseBack = new StandardButton(this);
    // Both browse buttons start hidden. They are shown on a refresh, once a neighbour in the list
    // is known and can be named on the button.
    m_pBrowseBack->setObjectName(QStringLiteral("_player_list_back"));
    m_pBrowseBack->setGeometry(w - 313, 31, 150, 20);
    m_pBrowseBack->hide();
    connect(m_pBrowseBack, &QPushButton::clicked, this, &PlayerEditScreen::load_prev_player);
    m_pBrowseForward = new StandardButton(this);
    m_pBrowseForward->setObjectName(QStringLiteral("_player_list_forward"));
    m_pBrowseForward->setGeometry(w - 153, 31, 150, 20);
    m_pBrowseForward->hide();
    connect(m_pBrowseForward, &QPushButton::clicked, this, &PlayerEditScreen::load_next_player);

    m_pBottomBar = pesl::MakeLabel(this, "bottom_bar_bg", QRect(0, h - 26, w, 26));
    auto* save = new QPushButton(tr("SAVE CHANGES"), this);
    save->setObjectName(QStringLiteral("action"));
    save->setGeometry(w - 143, h - 25, 140, 24);
    connect(save, &QPushButton::clicked, this, &PlayerEditScreen::saveSlot);
    m_pBottomLine = pesl::MakeLabel(this, "NumberLabel", QRect(5, h - 23, 850, 18));
    m_pBottomLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PlayerEditScreen::BuildBioPage()
{
    QWidget* page = m_pBioPage;
    const int w = g_iScreenWidth;
    // The panels end just above the page's foot, over the bottom bar.
    const int bottom = page->height() - 2;
    // The width of the left and middle panels: 1280 / 3 - 4 = 422 on a screen 1280 wide. The
    // rights panel takes what is left.
    const int c = w / 3 - 4;

    // PERSONAL DETAILS
    LeagueScreenFrame::BuildPanel(page, QRect(2, 2, c, 340), tr("PERSONAL DETAILS"));
    auto caption = [page](int x, int y, int width, const char* text)
    { pesl::MakeLabel(page, "panel_profile_label", QRect(x, y, width, 20), tr(text)); };
    auto lineEdit = [page](const char* name, const QRect& rect)
    {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(rect);
        return edit;
    };
    caption(2, 22, 130, QT_TR_NOOP("First Name"));
    lineEdit(pef::kFirstName, QRect(132, 22, c - 130, 20));
    caption(2, 42, 130, QT_TR_NOOP("Last Name"));
    lineEdit(pef::kLastName, QRect(132, 42, c - 130, 20));
    caption(2, 62, 130, QT_TR_NOOP("Nick Name"));
    lineEdit(pef::kNickName, QRect(132, 62, c - 130, 20));

    caption(2, 82, c, QT_TR_NOOP("Date of Birth"));
    // Day, month and year share the space after the caption: with c at 422 each list is (422 -
    // 130) / 3 = 97 wide.
    const int t = (c - 130) / 3;
    // The three date lists get no object name, so LoadedValues does not see them. The date being
    // edited is held in m_BirthDate instead.
    m_pDayCombo = new QComboBox(page);
    m_pDayCombo->setGeometry(132, 82, t, 19);
    m_pDayCombo->view()->setMinimumHeight(pesl::kListHeight);
    m_pMonthCombo = new QComboBox(page);
    m_pMonthCombo->setGeometry(132 + t, 82, t, 19);
    m_pMonthCombo->view()->setMinimumHeight(pesl::kMonthListHeight);
    m_pYearCombo = new QComboBox(page);
    m_pYearCombo->setGeometry(132 + 2 * t, 82, t, 19);
    m_pYearCombo->view()->setMinimumHeight(pesl::kListHeight);
    // The activated signal comes from the user's choice only. The edit slots refill these same
    // lists, so a signal that also fired on changes made in code would call them again.
    connect(m_pDayCombo, &QComboBox::activated, this, &PlayerEditScreen::EditBirthdayDay);
    connect(m_pMonthCombo, &QComboBox::activated, this, &PlayerEditScreen::EditBirthdayMonth);
    connect(m_pYearCombo, &QComboBox::activated, this, &PlayerEditScreen::EditBirthdayYear);

    caption(2, 102, c, QT_TR_NOOP("City of Birth"));
    QLineEdit* city = lineEdit(pef::kCity, QRect(132, 102, c - 130, 20));
    QStringList places;
    for (const CCity* record : g_Cities)
        if (record)
            places.append(record->GetFullPlaceName());
    // The completer only suggests places; the field itself accepts any text. The names have the
    // same form in which updateScreen writes the birth city.
    m_pCityCompleter = new QCompleter(places, page);
    m_pCityCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    city->setCompleter(m_pCityCompleter);

    caption(2, 122, 130, QT_TR_NOOP("Nationality One"));
    QComboBox* nationOne = pesl::MakeCombo(page, pef::kNationOne, QRect(132, 122, c - 130, 19));
    pesl::AddNationItems(nationOne);
    pesl::SortByText(nationOne);
    caption(2, 142, c, QT_TR_NOOP("Nationality Two"));
    QComboBox* nationTwo = pesl::MakeCombo(page, pef::kNationTwo, QRect(132, 142, c - 130, 19));
    // Only the second nationality offers "None", with the same code the player record uses for no
    // nation. It is added before sorting and so takes its place among the names.
    nationTwo->addItem(tr("None"), int(CPerson::kNoNation));
    pesl::AddNationItems(nationTwo);
    pesl::SortByText(nationTwo);

    caption(2, 162, c, QT_TR_NOOP("Height"));
    pesl::MakeSpinBox(page, QLatin1String(pef::kHeight), QRect(132, 162, c - 130, 19), pef::kBodyMaximum);
    caption(2, 182, c, QT_TR_NOOP("Weight"));
    pesl::MakeSpinBox(page, QLatin1String(pef::kWeight), QRect(132, 182, c - 130, 19), pef::kBodyMaximum);
    caption(2, 202, c, QT_TR_NOOP("Shoots / Catches"));
    auto* hand = new QCheckBox(tr("Right Hand"), page);
    hand->setObjectName(QLatin1String(pef::kRightHander));
    hand->setGeometry(132, 202, c - 130, 20);
    // The player's mood in contract talks, not the happiness of the profile.
    caption(2, 222, c, QT_TR_NOOP("Contentment"));
    pesl::MakeSpinBox(page, QLatin1String(pef::kContentment), QRect(132, 222, c - 130, 19), 100);
    caption(2, 242, c, QT_TR_NOOP("Reputation"));
    pesl::MakeSpinBox(page, QLatin1String(pef::kReputation), QRect(132, 242, c - 130, 19), 100);

    // POSITIONS
    LeagueScreenFrame::BuildPanel(page, QRect(2, 344, c, bottom - 344), tr("POSITIONS"));
    // p is the position number of the player record and also the index into the table of six rows,
    // so kPositions must not exceed 6.
    for (int p = 0; p < CPlayer::kPositions; ++p)
    {
        const int y = 364 + 20 * p;
        caption(2, y, c, pef::kPositionRows[p].caption);
        pesl::MakeSpinBox(page, QLatin1String(pef::kPositionRows[p].name), QRect(202, y, c - 200, 19),
                          pef::kNaturalRating);
    }

    // CONTRACT
    const int x2 = c + 4;
    LeagueScreenFrame::BuildPanel(page, QRect(x2, 2, c, bottom - 2), tr("CONTRACT"));
    // Two salary columns share what the 90 pixels for the season leave over: with c at 422 each is
    // (422 - 92) / 2 = 165 wide.
    const int s = (c - 92) / 2;
    caption(x2, 22, 90, QT_TR_NOOP("Year"));
    caption(x2 + 90, 22, s, QT_TR_NOOP("Standard Salary"));
    caption(x2 + 90 + s, 22, s, QT_TR_NOOP("Salary (Minors)"));
    // Rows start at 1 because row 0 would be the caption line at y 22. The fourteenth row ends at
    // 322, which leaves room before the team button at 342.
    for (int k = 1; k <= pef::kContractRows; ++k)
    {
        const int y = 22 + 20 * k;
        auto* year = new StandartLabelHead(page);
        year->setObjectName(pef::YearName(k));
        year->setGeometry(x2, y, 90, 20);
        for (const bool minors : {false, true})
        {
            auto* box = new MoneySpinBox(page);
            box->setObjectName(pef::SalaryName(k, minors));
            box->setGeometry(minors ? x2 + 90 + s : x2 + 90, y, s, 19);
            box->setRange(0, pef::kSalaryMaximum);
            box->setSingleStep(10000);
            // The box holds the stored dollars and shows them in the chosen
            // currency; a row saved untouched keeps its dollars to the last one.
            box->ShowChosenCurrency();
        }
    }
    caption(x2, 342, 120, QT_TR_NOOP("Current Team"));
    m_pTeamButton = new QPushButton(page);
    m_pTeamButton->setObjectName(QStringLiteral("LeagueCombo"));
    m_pTeamButton->setGeometry(x2 + 120, 342, c - 120, 20);
    // The menu is created empty. updateScreen fills it and attaches it to the button, because that
    // has to be repeated for every player.
    m_pTeamMenu = new QMenu(page);
    m_pTeamMenu->setFixedWidth(c - 120);
    // The signal of the top menu also reports choices made in its nation and league submenus, so
    // this one connection is enough.
    connect(m_pTeamMenu, &QMenu::triggered, this, &PlayerEditScreen::SelectTeam);
    caption(x2, 362, 120, QT_TR_NOOP("Contracted To"));
    m_pFranchiseButton = new QPushButton(page);
    m_pFranchiseButton->setObjectName(QStringLiteral("LeagueCombo"));
    m_pFranchiseButton->setGeometry(x2 + 120, 362, c - 120, 20);
    m_pFranchiseMenu = new QMenu(page);
    m_pFranchiseMenu->setFixedWidth(c - 120);
    connect(m_pFranchiseMenu, &QMenu::triggered, this, &PlayerEditScreen::SelectFranchise);

    caption(x2, 382, c, QT_TR_NOOP("Term. Clause"));
    QComboBox* termination = pesl::MakeCombo(page, pef::kTermination, QRect(x2 + 120, 382, c - 120, 19));
    // The data -1 is the code for no league in the clause, which differs from having no entry
    // selected at all.
    termination->addItem(tr("None"), -1);
    for (int i = 0; i < g_Leagues.size(); ++i)
        if (const CLeague* league = g_Leagues.at(i); pesl::IsRightsLeague(league))
            termination->addItem(QIcon(QPixmap::fromImage(league->GetLogo())), league->GetName(), i);
    pesl::SortByText(termination);
    caption(x2, 402, c, QT_TR_NOOP("No Trade Clause"));
    auto* ntc = new QCheckBox(page);
    ntc->setObjectName(QLatin1String(pef::kNoTrade));
    ntc->setGeometry(x2 + 170, 402, c - 170, 19);
    caption(x2, 422, c, QT_TR_NOOP("No Movement Clause"));
    auto* nmc = new QCheckBox(page);
    nmc->setObjectName(QLatin1String(pef::kNoMovement));
    nmc->setGeometry(x2 + 170, 422, c - 170, 19);

    // LEAGUE RIGHTS
    const int x3 = 2 * c + 6;
    const int r = w - x3 - 2;
    LeagueScreenFrame::BuildPanel(page, QRect(x3, 2, r, bottom - 2), tr("LEAGUE RIGHTS"));
    // row counts only the leagues that are shown, while the editor's name uses the record index i.
    // If leagues 0 and 3 qualify, they sit at y 22 and 42 but are named "_Rights_0" and
    // "_Rights_3".
    int row = 0;
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        const CLeague* league = g_Leagues.at(i);
        if (!pesl::IsRightsLeague(league))
            continue;
        const int y = 22 + 20 * row++;
        pesl::MakeLabel(page, "panel_profile_label", QRect(x3, y, 75, 20), league->GetAbbreviation());
        QComboBox* rights = pesl::MakeCombo(page, "", QRect(x3 + 75, y, r - 75, 19));
        rights->setObjectName(pef::RightsName(i));
        // The negative codes are those of the rights record itself: -2 for free to every club and
        // -1 for nobody. Clubs use their record index from 0 up, so the three kinds can't collide.
        rights->addItem(tr("Free"), -2);
        rights->addItem(tr("None"), -1);
        for (int k = 0; k < g_Teams.size(); ++k)
        {
            const CTeam* team = g_Teams.at(k);
            if (team && team->IsActive() && team->GetLeagueId() == league->GetId())
                rights->addItem(QIcon(QPixmap::fromImage(team->GetLogo())), team->GetFullName(-1), k);
        }
        pesl::SortByText(rights);
    }
}

void PlayerEditScreen::BuildAttributesPage()
{
    QWidget* page = m_pAttributesPage;
    const int bottom = page->height() - 2;
    // Narrower than on the other sub-page: 1280 / 3.4 - 4 gives 372 after the cast. The columns
    // then start at 2, 376 and 750.
    const int a = static_cast<int>(g_iScreenWidth / 3.4 - 4.0);
    for (const pef::AttributePanel& panel : pef::kAttributePanels)
    {
        const int x = panel.column == 0 ? 2 : panel.column == 1 ? a + 4 : 2 * a + 6;
        // Each column holds two panels. The upper one takes 2 to 252, and the lower starts at 254
        // and runs to the foot of the page.
        const int y = panel.lower ? 254 : 2;
        LeagueScreenFrame::BuildPanel(page, QRect(x, y, a, panel.lower ? bottom - y : 250), tr(panel.title));
        int rowY = y + 20;
        for (const pef::AttributeRow& row : panel.rows)
        {
            // The row array has a fixed size of 12; unused places have a null name, and the first
            // of them ends the panel.
            if (!row.name)
                break;
            pesl::MakeLabel(page, "panel_profile_label", QRect(x, rowY, a, 20), tr(row.caption));
            const QRect rect(x + 200, rowY, a - 200, 19);
            if (row.field == pef::FieldInjuryProneness)
            {
                // Kept in tenths: shown with one decimal, so no edit cuts it.
                auto* box = new QDoubleSpinBox(page);
                box->setObjectName(QLatin1String(row.name));
                box->setGeometry(rect);
                box->setDecimals(1);
                box->setSingleStep(0.1);
                box->setRange(0.0, pef::kInjuryPronenessMaximum / 10.0);
            }
            else
                pesl::MakeSpinBox(page, QLatin1String(row.name), rect, row.maximum);
            rowY += 20;
        }
    }
}

// --- Refresh ---

void PlayerEditScreen::updateScreen()
{
    const QDate today = CPerson::Today();
    // The game day decides which editors are open. Birth data, contract, clubs and rights are
    // enabled on this day only, while names, body values and ratings are not restricted.
    m_bJulyFirst = today.month() == 7 && today.day() == 1;
    m_pPlayer = m_iPlayerId >= 0 ? DATABASE::GetPlayer(m_iPlayerId) : nullptr;
    m_pContract = m_pPlayer ? m_pPlayer->GetContract() : nullptr;
    m_pTeam = nullptr;
    m_pCity = nullptr;
    m_pNationOne = nullptr;
    // A club picked for the player shown before but not saved must not carry over to this one.
    m_bTeamPicked = false;
    m_bFranchisePicked = false;
    m_pBottomLine->setText(tr("The disabled options are only available on Jul. 1st."));
    // Even without a player the values are recorded again, so that later comparisons do not use
    // those of the previous one.
    if (!m_pPlayer)
    {
        m_pBrowseBack->hide();
        m_pBrowseForward->hide();
        ClearContractWidgets();
        RememberLoadedValues();
        return;
    }
    CPlayer& p = *m_pPlayer;
    // The club he plays for comes first and the club that holds his contract is the fallback. This
    // choice serves the bar colours and the first button; m_pTeam is set anew further down.
    const int club = p.GetTeamId() >= 0 ? p.GetTeamId() : p.GetFranchiseTeamId();
    m_pTeam = club >= 0 ? DATABASE::GetTeam(club) : nullptr;
    if (p.GetBirthCityId() >= 0)
        m_pCity = DATABASE::GetCity(p.GetBirthCityId());
    if (p.GetNationId() != CPerson::kNoNation)
        m_pNationOne = DATABASE::GetNation(p.GetNationId());
    // The working copy that the date lists edit. Reloading it discards a date changed but not
    // saved.
    m_BirthDate = p.GetBirthDate();

    if (BrowseList::Place(Shown()) != -1)
    {
        if (const CPlayer* previous = BrowseList::PlayerOf(StepTo(-1)))
        {
            m_pBrowseBack->setText((QStringLiteral("<< ") + previous->GetShortName()).toUpper());
            m_pBrowseBack->show();
        }
        if (const CPlayer* next = BrowseList::PlayerOf(StepTo(1)))
        {
            m_pBrowseForward->setText((next->GetShortName() + QStringLiteral(" >>")).toUpper());
            m_pBrowseForward->show();
        }
    }

    for (QLabel* bar : {m_pSubBar, m_pBottomBar})
    {
        if (!(g_pSettings && g_pSettings->m_bTeamColors && m_pTeam))
        {
            bar->setGraphicsEffect(nullptr);
            continue;
        }
        // Each bar needs an effect of its own, because Qt allows an effect on one widget only.
        // Setting a new one deletes the one before, so refreshes do not pile them up.
        auto* effect = new QGraphicsColorizeEffect(this);
        effect->setColor(m_pTeam->GetSecondaryColor());
        bar->setGraphicsEffect(effect);
    }

    // A tryout contract keeps both club menus shut even on the open day.
    const bool clubsOpen = m_bJulyFirst && !p.HasTryoutContract();
    FillClubMenu(m_pTeamMenu);
    m_iTeamId = p.GetTeamId();
    m_pTeamButton->setText(m_pTeam ? m_pTeam->GetFullName(-1) : tr("Free Agent"));
    m_pTeamButton->setMenu(m_pTeamMenu);
    m_pTeamButton->setEnabled(clubsOpen);
    FillClubMenu(m_pFranchiseMenu);
    m_iFranchiseId = p.GetFranchiseTeamId();
    // From here on m_pTeam is the club that holds the contract. The order matters: the bars above
    // use the playing club, and the contract test below needs the holder.
    m_pTeam = m_iFranchiseId >= 0 ? DATABASE::GetTeam(m_iFranchiseId) : nullptr;
    m_pFranchiseButton->setText(m_pTeam ? m_pTeam->GetFullName(-1) : tr("Free Agent"));
    m_pFranchiseButton->setMenu(m_pFranchiseMenu);
    m_pFranchiseButton->setEnabled(clubsOpen);

    // Editors are found by name from the screen, so it makes no difference which sub-page they are
    // on. A name without an editor is passed over.
    auto setText = [this](const char* name, const QString& text)
    {
        if (auto* edit = findChild<QLineEdit*>(QLatin1String(name)))
            edit->setText(text);
    };
    setText(pef::kFirstName, p.GetFirstName());
    setText(pef::kLastName, p.GetLastName());
    setText(pef::kNickName, p.GetNickName());
    setText(pef::kCity, m_pCity ? m_pCity->GetFullPlaceName() : QString());
    for (QWidget* dated : std::initializer_list<QWidget*>{
             findChild<QLineEdit*>(QLatin1String(pef::kCity)), m_pYearCombo, m_pMonthCombo, m_pDayCombo,
             findChild<QComboBox*>(QLatin1String(pef::kNationOne)),
             findChild<QComboBox*>(QLatin1String(pef::kNationTwo))})
        if (dated)
            dated->setEnabled(m_bJulyFirst);

    auto setValue = [this](const char* name, int value)
    {
        if (auto* box = findChild<QSpinBox*>(QLatin1String(name)))
            box->setValue(value);
    };
    setValue(pef::kHeight, p.m_iHeight);
    setValue(pef::kWeight, p.m_iWeight);
    setValue(pef::kContentment, p.m_iContentment);
    setValue(pef::kReputation, p.m_iReputation);
    for (int pos = 0; pos < CPlayer::kPositions; ++pos)
        setValue(pef::kPositionRows[pos].name, p.GetPositionValue(pos, 0));
    if (auto* hand = findChild<QCheckBox*>(QLatin1String(pef::kRightHander)))
        hand->setChecked(p.m_iShoots == 1);
    // Both nation lists store plain ints as data, so the id is converted to int before it is
    // compared with them.
    pesl::Select(findChild<QComboBox*>(QLatin1String(pef::kNationOne)), int(p.GetNationId()));
    pesl::Select(findChild<QComboBox*>(QLatin1String(pef::kNationTwo)), int(p.m_iSecondNationId));

    // Both a contract and a club holding it are needed. In all other cases the boxes are emptied
    // and disabled.
    if (m_pTeam && m_pContract)
        FillContractWidgets();
    else
        ClearContractWidgets();

    // Asks for an editor for each league record. Leagues without a rights row have none, and the
    // null result skips them.
    for (int i = 0; i < g_Leagues.size(); ++i)
        if (auto* rights = findChild<QComboBox*>(pef::RightsName(i)))
        {
            pesl::Select(rights, p.GetRightsHolder(i));
            rights->setEnabled(m_bJulyFirst);
        }

    for (const pef::AttributePanel& panel : pef::kAttributePanels)
        for (const pef::AttributeRow& row : panel.rows)
        {
            if (!row.name)
                break;
            if (row.field == pef::FieldInjuryProneness)
            {
                // Stored tenths become the shown decimal, so 75 appears as 7.5. ValueOf multiplies
                // by 10 again, which brings the comparison back to the stored unit.
                if (auto* box = findChild<QDoubleSpinBox*>(QLatin1String(row.name)))
                    box->setValue(p.m_iInjuryProneness / 10.0);
            }
            else
                setValue(row.name, pef::ReadField(p, row.field));
        }
    // Must stay after the last setter. A value set later would differ from the record and look
    // like a change made by the user.
    RememberLoadedValues();
}

void PlayerEditScreen::FillContractWidgets()
{
    const CContract& contract = *m_pContract;
    // Row 1 is the first year of the contract, not the current season. With 2024 as the current
    // year and m_iCurrentYear at 2, the rows start at 2022 and the third row is the running
    // season.
    const int firstSeason = CPerson::CurrentYear() - contract.m_iCurrentYear;
    for (int k = 1; k <= pef::kContractRows; ++k)
    {
        if (auto* year = findChild<QLabel*>(pef::YearName(k)))
            year->setText(g_pHelper ? g_pHelper->GetSeasonText(firstSeason + k - 1) : QString());
        for (const bool minors : {false, true})
            if (auto* box = findChild<QSpinBox*>(pef::SalaryName(k, minors)))
            {
                // An unused slot is negative and would fall outside the box's range, so it is
                // shown as 0. That 0 is also what gets remembered, so an untouched unused slot is
                // not taken for a change.
                box->setValue(std::max(0, contract.GetYearSalary(k - 1, minors ? 1 : 0)));
                box->setEnabled(m_bJulyFirst);
            }
    }
    if (auto* ntc = findChild<QCheckBox*>(QLatin1String(pef::kNoTrade)))
    {
        ntc->setChecked(contract.m_bNoTradeClause);
        ntc->setEnabled(m_bJulyFirst);
    }
    if (auto* nmc = findChild<QCheckBox*>(QLatin1String(pef::kNoMovement)))
    {
        nmc->setChecked(contract.m_bNoMovementClause);
        nmc->setEnabled(m_bJulyFirst);
    }
    if (auto* termination = findChild<QComboBox*>(QLatin1String(pef::kTermination)))
    {
        pesl::Select(termination, contract.m_iTerminationLeagueId);
        termination->setEnabled(m_bJulyFirst);
    }
    // Tells that the boxes hold a real contract; ClearContractWidgets takes the flag back, because
    // its zeros stand for no contract.
    m_bContractLoaded = true;
}

void PlayerEditScreen::ClearContractWidgets()
{
    // Nothing of another player's contract may stay on show, or be saved.
    for (int k = 1; k <= pef::kContractRows; ++k)
    {
        if (auto* year = findChild<QLabel*>(pef::YearName(k)))
            year->clear();
        for (const bool minors : {false, true})
            if (auto* box = findChild<QSpinBox*>(pef::SalaryName(k, minors)))
            {
                box->setValue(0);
                box->setEnabled(false);
            }
    }
    for (const char* name : {pef::kNoTrade, pef::kNoMovement})
        if (auto* check = findChild<QCheckBox*>(QLatin1String(name)))
        {
            check->setChecked(false);
            check->setEnabled(false);
        }
    if (auto* termination = findChild<QComboBox*>(QLatin1String(pef::kTermination)))
    {
        // No selection reads as an invalid value, unlike the entry "None", which would be a valid
        // -1.
        termination->setCurrentIndex(-1);
        termination->setEnabled(false);
    }
    m_bContractLoaded = false;
}

void PlayerEditScreen::RememberLoadedValues()
{
    // Starts at the screen itself, so the editors of both sub-pages are recorded whichever one is
    // visible.
    m_Loaded.Remember(*this);
}

QVariant PlayerEditScreen::Current(const QString& name) const
{
    return PlayerEditFields::LoadedValues::Current(*this, name);
}

bool PlayerEditScreen::Changed(const QString& name) const
{
    return m_Loaded.Changed(*this, name);
}

void PlayerEditScreen::FillClubMenu(QMenu* menu)
{
    menu->clear();
    // The only choice with a negative id. It has valid data all the same, so the Select slots
    // accept it.
    menu->addAction(tr("Free Agent"))->setData(-1);
    menu->addSeparator();

    // Teams, leagues and nations are each sorted once here; the nested loops below only filter
    // them, so every submenu comes out in alphabetical order.
    QList<const CTeam*> teams;
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive())
            teams.append(team);
    std::stable_sort(teams.begin(), teams.end(),
                     [](const CTeam* a, const CTeam* b) { return a->GetFullName(-1) < b->GetFullName(-1); });
    QList<const CLeague*> leagues;
    for (const CLeague* league : g_Leagues)
        if (league && league->IsActive())
            leagues.append(league);
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const CLeague* a, const CLeague* b) { return a->GetName() < b->GetName(); });
    // Holds record indices instead of pointers, because a league names its nation by index.
    // Without the helper no nation qualifies and the menu offers "Free Agent" only.
    QList<int> nations;
    for (int i = 0; i < g_Nations.size(); ++i)
        if (g_Nations.at(i) && g_pHelper && g_pHelper->HasLeagueInNation(i, true))
            nations.append(i);
    std::stable_sort(nations.begin(), nations.end(),
                     [](int a, int b) { return g_Nations.at(a)->ShownName() < g_Nations.at(b)->ShownName(); });

    for (const int n : nations)
    {
        const CNation* nation = g_Nations.at(n);
        QMenu* nationMenu = menu->addMenu(QIcon(QPixmap::fromImage(nation->GetFlag())), nation->ShownName());
        // Two passes over the leagues put the fully managed ones first and the others below the
        // separator.
        for (const bool managed : {true, false})
        {
            if (!managed)
                nationMenu->addSeparator();
            for (const CLeague* league : leagues)
            {
                if (league->GetNationRecordId() != n || league->IsFullyManaged() != managed)
                    continue;
                // Nation and league entries get no data; only the clubs inside carry an id, which
                // is how the Select slots recognise a choice.
                QMenu* leagueMenu =
                    nationMenu->addMenu(QIcon(QPixmap::fromImage(league->GetLogo())), league->GetName());
                for (const CTeam* team : teams)
                    if (team->GetLeagueId() == league->GetId())
                        leagueMenu
                            ->addAction(QIcon(QPixmap::fromImage(team->GetLogo())), team->GetFullName(-1))
                            ->setData(team->GetId());
            }
        }
    }
}

// --- Birth date ---

void PlayerEditScreen::updateBirthdayCombos()
{
    // Entry i stands for the latest year minus i, so the list runs backwards. With 2009 as the
    // latest year, someone born in 2000 is at index 9.
    m_pYearCombo->clear();
    for (int i = 0; i < kBirthYears; ++i)
        m_pYearCombo->addItem(QString::number(m_iLatestBirthYear - i));
    m_pMonthCombo->clear();
    // The game's own month names, in the language it is played in.
    for (int month = 1; month <= 12; ++month)
        m_pMonthCombo->addItem(HelperOrDefault().GetShortMonthName(month));
    m_pDayCombo->clear();
    // Without a valid date there is no month to take the days from, so the day list stays empty.
    // The three edit slots refuse to act in that state.
    if (!m_BirthDate.isValid())
        return;
    // The list is as long as the month of the current date, which is why each change of year or
    // month has to rebuild it.
    for (int day = 1; day <= m_BirthDate.daysInMonth(); ++day)
        m_pDayCombo->addItem(QString::number(day));
    const int yearIndex = m_iLatestBirthYear - m_BirthDate.year();
    // A birth year outside the list leaves the year without a selection. m_BirthDate keeps the
    // real year, so editing only the day or month does not lose it.
    m_pYearCombo->setCurrentIndex(yearIndex >= 0 && yearIndex < kBirthYears ? yearIndex : -1);
    m_pMonthCombo->setCurrentIndex(m_BirthDate.month() - 1);
    m_pDayCombo->setCurrentIndex(m_BirthDate.day() - 1);
}

void PlayerEditScreen::EditBirthdayYear(int index)
{
    if (!m_BirthDate.isValid() || index < 0)
        return;
    // A leap day moved to a common year is pulled back: 29 February 2004 with 2005 picked becomes
    // 28 February 2005.
    m_BirthDate = ClampedDate(m_iLatestBirthYear - index, m_BirthDate.month(), m_BirthDate.day());
    updateBirthdayCombos();
}

void PlayerEditScreen::EditBirthdayMonth(int index)
{
    if (!m_BirthDate.isValid() || index < 0)
        return;
    // Indexes start at 0 and months at 1. Index 3 is April, so 31 March becomes 30 April, and the
    // refresh then offers 30 days.
    m_BirthDate = ClampedDate(m_BirthDate.year(), index + 1, m_BirthDate.day());
    updateBirthdayCombos();
}

void PlayerEditScreen::EditBirthdayDay(int index)
{
    if (!m_BirthDate.isValid() || index < 0)
        return;
    // The pick is within the month, because the list was built for that month; ClampedDate is used
    // here for the same handling as in the other two slots.
    m_BirthDate = ClampedDate(m_BirthDate.year(), m_BirthDate.month(), index + 1);
    updateBirthdayCombos();
}

// --- Sub-pages, tabs and browsing ---

void PlayerEditScreen::showActiveWidget()
{
    // An unknown page number changes nothing. For the two known ones, exactly one page is visible
    // and its button is the checked one.
    if (m_iActivePage != PageBio && m_iActivePage != PageAttributes)
        return;
    const bool bio = m_iActivePage == PageBio;
    m_pBioPage->setVisible(bio);
    m_pAttributesPage->setVisible(!bio);
    m_pBioButton->setChecked(bio);
    m_pAttributesButton->setChecked(!bio);
}

void PlayerEditScreen::openBioWidget()
{
    m_iActivePage = PageBio;
    showActiveWidget();
}

void PlayerEditScreen::openAttributesWidget()
{
    m_iActivePage = PageAttributes;
    showActiveWidget();
}

void PlayerEditScreen::LeaveByTab()
{
    // Another page of the same player follows: the editor is not recorded.
    m_bSaveHistory = false;
}

void PlayerEditScreen::openPlayerInfoSlot()
{
    // The flag has to be cleared before the signal goes out. A receiver connected directly runs
    // inside the emit and may close this page, and the destructor reads the flag.
    LeaveByTab();
    emit openPlayerInfoScreen(Shown());
}

void PlayerEditScreen::openPlayerHistorySlot()
{
    LeaveByTab();
    emit openPlayerHistoryScreen(Shown());
}

void PlayerEditScreen::openPlayerRatingsSlot()
{
    LeaveByTab();
    emit openPlayerRatingsScreen(Shown());
}

void PlayerEditScreen::openPlayerSeasonstatsSlot()
{
    LeaveByTab();
    emit openPlayerSeasonstatsScreen(Shown());
}

void PlayerEditScreen::openPlayerCareerstatsSlot()
{
    LeaveByTab();
    emit openPlayerCareerstatsScreen(Shown());
}

void PlayerEditScreen::openPlayerScoutingSlot()
{
    LeaveByTab();
    emit openPlayerScoutingScreen(Shown());
}

void PlayerEditScreen::openPlayerContractSlot()
{
    LeaveByTab();
    emit openPlayerContractScreen(Shown());
}

PlayerRef PlayerEditScreen::StepTo(int step) const
{
    // The editor edits active players: the retired rows of a search's list
    // are passed over.
    PlayerRef at = Shown();
    // A player who is not part of a browse list has no neighbours, and the empty reference says
    // so.
    if (BrowseList::Place(at) == -1)
        return {};
    // Limited to one pass per row, so the walk ends even if every row is retired. From an active
    // player followed by a retired and then an active one, a step of 1 passes the second and
    // returns the third.
    for (qsizetype i = 0; i < m_BrowseRows.size(); ++i)
    {
        const std::optional<PlayerRef> next = BrowseList::Step(at, step);
        if (!next)
            break;
        if (!next->retired)
            return *next;
        // The next step has to start from the skipped row, or it would find the same retired
        // player again.
        at = *next;
    }
    return {};
}

void PlayerEditScreen::Browse(int step)
{
    const PlayerRef player = StepTo(step);
    // Covers both ends of the list and an entry whose player can't be found; the page then stays
    // as it is.
    if (!BrowseList::PlayerOf(player))
        return;
    // Only the id changes and the browse list stays. The refresh refills the editors from the new
    // player, so changes not yet saved are lost.
    m_iPlayerId = player.id;
    emit UpdateUpperAreaInfo(-1, -1, -1, m_iPlayerId, -1);
    updateScreen();
    // updateScreen has loaded the new birth date, but the lists still show the old one until this
    // call.
    updateBirthdayCombos();
}

void PlayerEditScreen::load_prev_player()
{
    Browse(-1);
}

void PlayerEditScreen::load_next_player()
{
    Browse(1);
}

void PlayerEditScreen::SelectTeam(QAction* action)
{
    // Entries without data are not choices. The test is for validity and not for the value, as -1
    // is a proper choice.
    if (!action || !action->data().isValid())
        return;
    m_iTeamId = action->data().toInt();
    const CTeam* team = m_iTeamId >= 0 ? DATABASE::GetTeam(m_iTeamId) : nullptr;
    m_pTeamButton->setText(team ? team->GetFullName(-1) : tr("Free Agent"));
    // The pick is only noted here; the player himself is not changed. The team button has no
    // underscore in its name and is not covered by LoadedValues, so this flag stands in for the
    // comparison.
    m_bTeamPicked = true;
}

void PlayerEditScreen::SelectFranchise(QAction* action)
{
    if (!action || !action->data().isValid())
        return;
    // Independent of the current team: picking the club he is contracted to leaves m_iTeamId and
    // its flag alone, so the two can differ.
    m_iFranchiseId = action->data().toInt();
    const CTeam* team = m_iFranchiseId >= 0 ? DATABASE::GetTeam(m_iFranchiseId) : nullptr;
    m_pFranchiseButton->setText(team ? team->GetFullName(-1) : tr("Free Agent"));
    // Set on any pick, even when it is the club that was already shown.
    m_bFranchisePicked = true;
}
