/*
 * Builds a fixed-layout page of three tables and fills them from texts held in the code.
 * BuildLayout creates the widgets once and ends with updateScreen, which can be called again
 * because it empties each table before filling it. Each table goes through the same steps:
 * PrepareColumns hides and resets it, FillSections or AddRow appends rows, and FitRows shows it
 * and sets the row heights. That order matters, since the heights depend on the column widths and
 * on the texts already being in place.
 */
#include "ui/screens/CreditsScreen.h"

#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/StandartLabelHead.h"
#include "ui/widgets/StandartLabelPadding.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace CreditsScreenLocal
{
// One caption with the credits listed under it; FillSections gives each name a row of its own.
struct Section
{
    // Kept as the source text marked for translation; FillSections translates it when it writes
    // the row, while the names are stored ready to show.
    const char* title;
    QStringList names;
};

// The people behind the game, by their part in it.
const QList<Section>& Makers()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QList<Section> sections = {
        {QT_TRANSLATE_NOOP("CreditsScreen", "Lead Developers"),
         {QCoreApplication::translate("CreditsScreen", "The Rimeholt 2014 development team")}},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Producer"), {QStringLiteral("Tallowmere")}},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Marketing & PR"), {QStringLiteral("Tallowmere")}},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Artwork & Design"),
         {QCoreApplication::translate("CreditsScreen", "The Rimeholt 2014 development team"),
          QCoreApplication::translate("CreditsScreen", "Skin, icons and rink drawn for this game")}},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Additional Coding"),
         {QCoreApplication::translate("CreditsScreen", "The Rimeholt 2014 development team")}},
    };
    return sections;
}

const QList<Section>& Research()
{
    static const QList<Section> sections = {
        {QT_TRANSLATE_NOOP("CreditsScreen", "Player and League Research:"),
         {QCoreApplication::translate("CreditsScreen", "The Rimeholt 2014 development team")}},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Name Database:"),
         {QCoreApplication::translate("CreditsScreen", "Name lists written for this game")}},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Injuries Database:"),
         {QCoreApplication::translate("CreditsScreen", "Injury list written for this game")}},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Game Text:"),
         {QCoreApplication::translate("CreditsScreen", "Commentary, news and hints written for this game")}},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Testing:"),
         {QCoreApplication::translate("CreditsScreen", "The Rimeholt 2014 development team"),
          QCoreApplication::translate("CreditsScreen", "Every player who reports a fault")}},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Additional Research and Data work:"),
         {QCoreApplication::translate("CreditsScreen", "The Rimeholt 2014 development team")}},
    };
    return sections;
}

// Each string becomes one row of a single-column table. The empty string makes a blank row, and a
// sentence too long for one row is split by hand over two entries.
QStringList Notices()
{
    return {
        QCoreApplication::translate("CreditsScreen", "Rimeholt 2014 (c) Tallowmere. All rights reserved."),
        QString(),
        QCoreApplication::translate("CreditsScreen",
                                    "The players, clubs and leagues that come with the game are fictional."),
        QCoreApplication::translate("CreditsScreen",
                                    "Historical databases you add are the work of their own makers,"),
        QCoreApplication::translate("CreditsScreen",
                                    "who keep every right to them; see the README that ships with the game."),
        QCoreApplication::translate("CreditsScreen", "README.md in the game's folder"),
    };
}

void SetUpList(QTableWidget* list, bool scrollBar)
{
    list->setObjectName(QStringLiteral("NoHover"));
    list->setIconSize(QSize(70, 15));
    list->horizontalHeader()->setObjectName(QStringLiteral("Header"));
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Appends one row. Cells beyond the table's column count are dropped, and columns without a cell
// stay empty, so PrepareColumns must have set the columns first.
void AddRow(QWidget* screen, QTableWidget* list, const QStringList& cells, bool headFirst)
{
    const int row = list->rowCount();
    list->insertRow(row);
    for (int column = 0; column < cells.size() && column < list->columnCount(); ++column)
    {
        // Both branches are cast to QLabel* because the conditional operator needs one common type
        // for the two label classes.
        QLabel* label = headFirst && column == 0 ? static_cast<QLabel*>(new StandartLabelHead(screen))
                                                 : static_cast<QLabel*>(new StandartLabelPadding(screen));
        label->setText(cells.at(column));
        label->setAlignment(Qt::AlignCenter);
        // A long caption or credit takes a second line rather than running past its column.
        label->setWordWrap(true);
        // The label covers a real item. Its value of -1 is painted transparent so that it does not
        // show through behind the text.
        auto* item = new QTableWidgetItem();
        item->setData(Qt::DisplayRole, -1);
        item->setForeground(Qt::transparent);
        list->setItem(row, column, item);
        // The table takes ownership of the label here and deletes it with its cell, although it
        // was created with the screen as parent.
        list->setCellWidget(row, column, label);
    }
}

// Rows grow to the lines their wrapped texts take, once the columns have their widths.
void FitRows(QTableWidget* list)
{
    list->show();
    for (int row = 0; row < list->rowCount(); ++row)
        for (int column = 0; column < list->columnCount(); ++column)
            if (auto* label = qobject_cast<QLabel*>(list->cellWidget(row, column)))
            {
                // The style sheet's font and padding apply only once the label is polished;
                // measuring earlier could give the height for the wrong font.
                label->ensurePolished();
                // The tallest cell decides, because rows are only ever enlarged: cells needing 34
                // and 50 in a row of 30 raise it to 34 and then to 50.
                const int needed = label->heightForWidth(list->columnWidth(column)) + 4;
                if (needed > list->rowHeight(row))
                    list->setRowHeight(row, needed);
            }
}

// Writes the caption beside the first name only, and a blank row between sections but not after
// the last. Makers() has six names in five sections, so it takes 6 + 4 rows, and the three closing
// rows make 13.
void FillSections(QWidget* screen, QTableWidget* list, const QList<Section>& sections, bool closingRows)
{
    for (int s = 0; s < sections.size(); ++s)
    {
        const Section& section = sections.at(s);
        for (int n = 0; n < section.names.size(); ++n)
            AddRow(screen, list,
                   {n == 0 ? QCoreApplication::translate("CreditsScreen", section.title) : QString(),
                    section.names.at(n)},
                   true);
        if (s + 1 < sections.size())
            AddRow(screen, list, {QString(), QString()}, false);
    }
    if (closingRows)
        for (int i = 0; i < 3; ++i)
            AddRow(screen, list, {QString(), QString()}, false);
}

void PrepareColumns(QTableWidget* list, int columns)
{
    // Hidden while it is rebuilt; FitRows shows it again.
    list->hide();
    // clear() empties the cells but keeps the table's size, so the rows are removed separately;
    // otherwise AddRow would append below the old ones.
    list->clear();
    list->setRowCount(0);
    // The columns must exist before a resize mode can be set for one of them.
    list->setColumnCount(columns);
    if (columns == 2)
    {
        list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        list->setColumnWidth(0, 220);
        list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    }
    else
        list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}
} // namespace CreditsScreenLocal

CreditsScreen::CreditsScreen(QWidget* parent) : ScreenBase(parent, 70)
{
    BuildLayout();
}

void CreditsScreen::BuildLayout()
{
    using namespace CreditsScreenLocal;
    const int W = g_iScreenWidth;
    const int H = g_iScreenHeight;
    // Without a helper object the style name is worked out from the window width alone.
    setObjectName(g_pHelper ? ScreenObjectName() : CHelper::GetScreenObjectNameForWidth(W));
    setGeometry(g_iScreenLeft, g_iScreenTop, W, H);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    auto label = [this](const char* name, const QRect& rect)
    {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(rect);
        return l;
    };
    // Widgets created later lie above earlier siblings, so the bars come before the texts and
    // buttons placed on them.
    label("background_top", QRect(0, 0, W, 28));
    label("title_label", QRect(0, 0, W, 28))->setText(tr("Rimeholt Credits"));
    label("background_sub", QRect(0, 28, W, 25));
    label("background_sub_shadow", QRect(0, 28, W, 25));
    auto* back = new QPushButton(tr("BACK"), this);
    back->setObjectName(QStringLiteral("sub_first"));
    back->setGeometry(W - 110, 29, 110, 24);
    connect(back, &QPushButton::clicked, this, &CreditsScreen::openStartScreen);
    label("bottom_bar_bg", QRect(0, H - 26, W, 26));

    // Two equal columns with a gap of two pixels: a width of 1280 gives w = 637, so the left one
    // covers 0 to 636 and the right one starts at 639.
    const int w = W / 2 - 3;
    auto* left = new HeaderLabel(this);
    left->setObjectName(QStringLiteral("header_one"));
    left->setGeometry(0, 53, w, 24);
    left->setAlignment(Qt::AlignCenter);
    left->setText(tr("TALLOWMERE TEAM"));

    m_pMakers = new QTableWidget(this);
    m_pMakers->setGeometry(0, 77, w, 320);
    SetUpList(m_pMakers, false);
    m_pNotices = new QTableWidget(this);
    // The notices start where the makers' table ends, 77 + 320 = 397, and end at H - 25, level
    // with the research table at 77 + (H - 102).
    m_pNotices->setGeometry(0, 397, w, H - 422);
    SetUpList(m_pNotices, false);

    auto* right = new HeaderLabel(this);
    right->setObjectName(QStringLiteral("header_one"));
    right->setGeometry(w + 2, 53, w, 24);
    right->setAlignment(Qt::AlignCenter);
    right->setText(tr("RESEARCH / TESTING"));
    m_pResearch = new QTableWidget(this);
    m_pResearch->setGeometry(w + 2, 77, w, H - 102);
    SetUpList(m_pResearch, true);

    // Comes last because updateScreen uses all three tables without checking them for null.
    updateScreen();
}

void CreditsScreen::updateScreen()
{
    using namespace CreditsScreenLocal;
    PrepareColumns(m_pMakers, 2);
    FillSections(this, m_pMakers, Makers(), true);
    FitRows(m_pMakers);

    PrepareColumns(m_pNotices, 1);
    for (const QString& line : Notices())
        AddRow(this, m_pNotices, {line}, false);
    FitRows(m_pNotices);

    PrepareColumns(m_pResearch, 2);
    FillSections(this, m_pResearch, Research(), false);
    FitRows(m_pResearch);
}
