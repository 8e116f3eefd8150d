/*
 * Lets the user edit a table of new clubs and passes the rows to LeagueExpansion::Expand. The
 * constructor lays out the box and fills the table through UpdateTeamTable, which also runs again
 * when another number of clubs is selected. No cell widget is kept in a member: each gets an
 * object name made of a pattern and its row, and okReactionSlot and TakeOver find it again by that
 * name. While the expansion runs, its callback drives the progress bar through signals.
 */
#include "ui/dialogs/ExpandLeagueDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CCity.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/sim/LeagueExpansion.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/widgets/HeaderLabel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>

namespace ExpandLeagueLocal
{
constexpr int kX = 25;
constexpr int kTableTop = 100;
constexpr int kRowHeight = 23;
constexpr int kDropDownHeight = 175;

// The values are the table's column numbers, so the widths and titles given to SetColumns must
// stand in this order, ColCount of each.
enum Column
{
    ColTarget,
    ColName,
    ColNickname,
    ColAbbreviation,
    ColLoyalty,
    ColMarket,
    ColCity,
    ColArena,
    ColTakeOver,
    ColCount
};

QString RowName(const char* pattern, int row)
{
    // Row 2 of "team_name_%1" becomes "team_name_2". Creating and reading a cell must use the same
    // pattern, or findChild returns null.
    return QString::fromLatin1(pattern).arg(row);
}

// League names and abbreviations are shown as they are written.
QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}
} // namespace ExpandLeagueLocal

ExpandLeagueDialog::ExpandLeagueDialog(QWidget* parent, int league, int width, int height,
                                       const QString& title, const QString& displayText,
                                       const QString& okButton, const QString& cancelButton,
                                       const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton),
      m_iLeagueId(league)
{
    using namespace ExpandLeagueLocal;
    const CLeague* l = DATABASE::GetLeague(league);
    const QString abbreviation = l ? l->GetAbbreviation() : QString();
    const int w = width - 50;
    // The question names the league: shown as written, across the whole box.
    if (auto* heading = m_pBox->findChild<QLabel*>(QStringLiteral("dialog_header")))
    {
        // The width leaves the same margin right as left: a heading at x 20 in a box of 1000
        // becomes 960 wide.
        heading->setTextFormat(Qt::PlainText);
        heading->setGeometry(heading->x(), heading->y(), width - 2 * heading->x(), heading->height());
    }

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new Table(m_pBox);
    m_pTable->setObjectName(QStringLiteral("NoHover"));
    m_pTable->setHeader(header);
    m_pTable->setUniformRowHeights(true);
    m_pTable->setIconSize(QSize(70, 15));
    m_pTable->setSortingEnabled(false);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setColumnCount(ColCount);
    // The market size list holds "Durchschnitt" whole.
    m_pTable->SetColumns({65, -100, 115, 55, 90, 106, 144, 100, 85},
                         {tr("Target"), tr("Name"), tr("Nickname"), tr("Abbr."), tr("Fan Loyalty"),
                          tr("Market Size"), tr("City"), tr("Arena Name"), tr("Take Over")});
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // One extra row height is for the header: two clubs need 2 * 23 + 23 = 69 pixels. The draft
    // heading then starts at 169 and the first line below it at 201.
    const int tableHeight = m_usNumberOfTeams * kRowHeight + kRowHeight;
    m_pTable->setGeometry(kX, kTableTop, w, tableHeight);

    auto* draftHeader = new HeaderLabel(m_pBox);
    draftHeader->setTextFormat(Qt::PlainText);
    draftHeader->setText(tr("%1 Expansion Draft").arg(abbreviation));
    draftHeader->setGeometry(kX, kTableTop + tableHeight, w, 22);
    int y = kTableTop + tableHeight + 32;

    // Created before the three lines so that they are drawn on top of it. With two clubs it covers
    // 191 to 267, and the last line, 245 plus 22, ends exactly there.
    auto* info = new QLabel(m_pBox);
    info->setObjectName(QStringLiteral("info"));
    info->setGeometry(kX, y - 10, w, 76);

    const QString lines[3][2] = {{tr("Number of protected Players:"), tr("16")},
                                 {tr("Draft Rounds:"), tr("25")},
                                 {tr("Draft Mode:"), tr("Straight Draft")}};
    for (int i = 0; i < 3; ++i, y += 22)
    {
        auto* label = new QLabel(lines[i][0], m_pBox);
        label->setObjectName(QStringLiteral("panel_profile_label"));
        label->setGeometry(kX, y, 185, 22);
        auto* value = new QLabel(lines[i][1], m_pBox);
        value->setObjectName(QStringLiteral("panel_profile_label"));
        value->setGeometry(215, y, 100, 22);
        if (i == 1)
            m_pDraftRounds = label;
        else if (i == 2)
            m_pDraftMode = label;
    }

    // Collected before the first UpdateTeamTable, which gives the names to the city completers.
    // Empty slots in the city list are skipped.
    for (const CCity* city : g_Cities)
        if (city)
            m_lPlaceNames << city->GetFullPlaceName();
    UpdateTeamTable();
}

void ExpandLeagueDialog::UpdateTeamTable()
{
    using namespace ExpandLeagueLocal;
    // The rows are built anew from the default clubs, so what was typed or chosen in the old ones
    // is not carried over.
    m_pTable->clear();
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const QVector<LeagueExpansion::Club> defaults = LeagueExpansion::DefaultClubs(m_usNumberOfTeams);
    // Only an active manager can take a new club over: without him the rows
    // have no take-over box.
    const bool manager =
        ActingManagerId() != kNoManager && ActingManager() != nullptr;
    const CHelper& helper = HelperOrDefault();
    for (int r = 0; r < m_usNumberOfTeams; ++r)
    {
        // at() does no growing: DefaultClubs has to deliver at least as many clubs as were asked
        // for.
        const LeagueExpansion::Club& c = defaults.at(r);
        auto* item = new QTreeWidgetItem(m_pTable);
        // The first row shows division 4 of the league, the second division 5; without a league
        // the cell stays empty.
        m_pTable->setItemWidget(item, ColTarget,
                                PlainLabel(league ? league->GetDivisionName(r + 4) : QString(), this));

        const auto edit = [&](const char* pattern, const QString& text, int column)
        {
            auto* line = new QLineEdit(text, this);
            line->setObjectName(RowName(pattern, r));
            m_pTable->setItemWidget(item, column, line);
            return line;
        };
        edit("team_name_%1", c.name, ColName);
        edit("team_nickname_%1", c.nickname, ColNickname);
        edit("team_abb_%1", c.abbreviation, ColAbbreviation);

        // Fills a list by calling the given CHelper method for 0 to count - 1. The entry's
        // position is therefore the value itself: okReactionSlot reads back the index, not the
        // text, and reordering the entries would change its meaning.
        const auto combo =
            [&](const char* pattern, int count, QString (CHelper::*text)(int) const, int index, int column)
        {
            auto* box = new QComboBox(this);
            box->setObjectName(RowName(pattern, r));
            for (int i = 0; i < count; ++i)
                box->addItem((helper.*text)(i));
            box->view()->setMinimumHeight(kDropDownHeight);
            box->setCurrentIndex(index);
            m_pTable->setItemWidget(item, column, box);
        };
        combo("fan_loyalty_%1", 5, &CHelper::GetLoyaltyText, c.fanLoyalty, ColLoyalty);
        combo("market_size_%1", 6, &CHelper::GetMarketSizeText, c.marketSize, ColMarket);

        QLineEdit* city = edit("city_%1", c.city, ColCity);
        // Owned by its line edit and so deleted with it when the table is rebuilt. It only
        // suggests: a city that is not in the list can still be typed.
        auto* completer = new QCompleter(m_lPlaceNames, city);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        city->setCompleter(completer);
        edit("arena_name_%1", c.arena, ColArena);

        if (!manager)
            continue;
        auto* takeOver = new QCheckBox(this);
        takeOver->setObjectName(RowName("take_over_%1", r));
        m_pTable->setItemWidget(item, ColTakeOver, takeOver);
        if (r == 0)
            connect(takeOver, &QCheckBox::toggled, this, &ExpandLeagueDialog::SelectTeamOne);
        else if (r == 1)
            connect(takeOver, &QCheckBox::toggled, this, &ExpandLeagueDialog::SelectTeamTwo);
    }
}

void ExpandLeagueDialog::SelectNumberOfTeams(int iNumber)
{
    static constexpr uint16_t kCounts[] = {1, 2, 4, 6, 8};
    // Index 2, for example, stands for 4 clubs. An index outside the list keeps the present
    // number, but the table is still rebuilt.
    if (iNumber >= 0 && iNumber < 5)
        m_usNumberOfTeams = kCounts[iNumber];
    UpdateTeamTable();
}

void ExpandLeagueDialog::TakeOver(int row)
{
    using namespace ExpandLeagueLocal;
    // With a single club there is no second row, and without an active manager there are no boxes
    // at all; findChild then gives null and the row is skipped.
    for (int r = 0; r < 2; ++r)
        if (auto* box = findChild<QCheckBox*>(RowName("take_over_%1", r)))
        {
            // setChecked would emit toggled and call SelectTeamOne or SelectTeamTwo again:
            // clearing row 1 for row 0 would at once select row 1. With signals blocked the two
            // boxes act like radio buttons, and a click on the ticked one leaves it ticked.
            box->blockSignals(true);
            box->setChecked(r == row);
            box->blockSignals(false);
        }
}

void ExpandLeagueDialog::SelectTeamOne()
{
    TakeOver(0);
}

void ExpandLeagueDialog::SelectTeamTwo()
{
    TakeOver(1);
}

void ExpandLeagueDialog::okReactionSlot()
{
    using namespace ExpandLeagueLocal;
    QVector<LeagueExpansion::Club> clubs;
    for (int r = 0; r < m_usNumberOfTeams; ++r)
    {
        const auto text = [&](const char* pattern)
        {
            // The search goes through all descendants, so it finds the cell although the table has
            // become its parent.
            const auto* line = findChild<QLineEdit*>(RowName(pattern, r));
            return line ? line->text() : QString();
        };
        const auto index = [&](const char* pattern)
        {
            const auto* box = findChild<QComboBox*>(RowName(pattern, r));
            // A combo box without a selection reports -1, which is sent as 0, the first entry.
            return box ? std::max(0, box->currentIndex()) : 0;
        };
        const auto* takeOver = findChild<QCheckBox*>(RowName("take_over_%1", r));
        LeagueExpansion::Club c;
        c.name = text("team_name_%1");
        c.nickname = text("team_nickname_%1");
        c.abbreviation = text("team_abb_%1");
        c.city = text("city_%1");
        c.arena = text("arena_name_%1");
        c.fanLoyalty = index("fan_loyalty_%1");
        c.marketSize = index("market_size_%1");
        // Without an active manager the box was never made, and the club counts as not taken over.
        c.takeOver = takeOver && takeOver->isChecked();
        clubs.append(c);
    }
    // Only the stage matters here: 0 opens a bar of 10 steps and sets step 1, 1 sets step 2, and
    // any other value closes it. processEvents lets the bar be drawn while this slot still keeps
    // the event loop waiting; after closing there is nothing left to draw, so the callback returns
    // first.
    LeagueExpansion::Expand(m_iLeagueId, clubs, ActingManager(),
                            [this](int, int stage)
                            {
                                if (stage == 0)
                                {
                                    emit OpenProgressBar(10);
                                    emit UpdateProgressBar(1, tr("Processing"));
                                }
                                else if (stage == 1)
                                    emit UpdateProgressBar(2, tr("Processing"));
                                else
                                {
                                    emit CloseProgressBar();
                                    return;
                                }
                                QApplication::processEvents();
                            });
    // Sent after Expand has returned, so that the screen reads its records again before the dialog
    // is told to close.
    emit updateMainScreen();
    emit closeDialog();
}
