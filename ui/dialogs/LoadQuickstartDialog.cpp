/*
 * Fills a list with one row per set folder that holds an info file, and turns a click on a row
 * into the arguments of okReaction. The constructor builds the rows and leaves OK disabled; a
 * click runs OpenGameSlot, which records the set's position and calls updateDialog to read the
 * set's description and stored name and enable OK. okReactionSlot then sends the typed name with
 * that stored name. The link between a row and its folder is an index into m_lFolders, so that
 * list must stay unchanged once the rows exist.
 */
#include "ui/dialogs/LoadQuickstartDialog.h"

#include "core/database/FolderSwap.h"
#include "core/database/GlobalState.h"
#include "core/sim/QuickstartGame.h"
#include "core/sim/ShippedSetTexts.h"
#include "ui/dialogs/GameNameLine.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace LoadQuickstartDialogLocal
{
// This column is hidden and holds, as text, the row's index into m_lFolders; OpenGameSlot reads it
// back.
constexpr int kSetPositionColumn = 1;
// A folder counts as a set only if it directly contains this file.
const QString kSetInfoFile = QStringLiteral("info.dat");
} // namespace LoadQuickstartDialogLocal

using namespace LoadQuickstartDialogLocal;

LoadQuickstartDialog::LoadQuickstartDialog(QWidget* parent, int width, int height, const QString& title,
                                           const QString& displayText, const QString& okButton,
                                           const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    auto* strip = new QLabel(m_pBox);
    strip->setObjectName(QStringLiteral("dialog_header"));
    strip->setGeometry(20, 17, 120, 33);

    m_pDescription = new QTextEdit(m_pBox);
    m_pSets = new Table(m_pBox);
    auto* header = new Header(Qt::Horizontal, m_pSets);
    header->setObjectName(QStringLiteral("Header"));
    m_pSets->setHeader(header);
    m_pSets->setGeometry(25, 75, 550, 175);
    m_pSets->setUniformRowHeights(true);
    m_pSets->setIconSize(QSize(70, 15));
    m_pSets->setSortingEnabled(false);
    m_pSets->setColumnCount(2);
    m_pSets->SetColumns({-1, 1}, {tr("Select a Quickstart Game"), QString()});
    m_pSets->setColumnHidden(kSetPositionColumn, true);
    connect(m_pSets, &QTreeWidget::itemClicked, this, &LoadQuickstartDialog::OpenGameSlot);

    // The widgets below the table are placed from this value: 75 + 175 + 10 gives 260, so the
    // description title lies at 280, the description at 300 and the refusal line at 405.
    const int nameY = m_pSets->y() + m_pSets->height() + 10;
    auto* nameLabel = new QLabel(tr("Enter Name for the Game"), m_pBox);
    nameLabel->setObjectName(QStringLiteral("panel_profile_label"));
    nameLabel->setGeometry(25, nameY, 275, 20);
    m_pName = new QLineEdit(tr("New Game"), m_pBox);
    m_pName->setObjectName(QStringLiteral("panel_profile_label_black"));
    m_pName->setGeometry(300, nameY, 275, 20);

    auto* descriptionTitle = new QLabel(tr("Description of the selected Quickstart Game"), m_pBox);
    descriptionTitle->setObjectName(QStringLiteral("title_label"));
    descriptionTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    descriptionTitle->setGeometry(25, nameY + 20, 550, 20);
    m_pDescription->setObjectName(QStringLiteral("dialog_header"));
    m_pDescription->setGeometry(25, nameY + 40, 550, 100);
    m_pDescription->setReadOnly(true);
    m_pRefusal = std::make_unique<GameNameLine>(m_pBox, QRect(25, nameY + 145, 550, 34));

    // This may be empty, which leaves the list without rows. Recovery has to come before the
    // folder listing below, so that the listing sees the folders as recovery leaves them.
    const QString sets = SetsFolder();
    // A set whose writing the program did not live to finish is resolved first.
    FolderSwap::RecoverAll(sets);
    // An empty path must not reach QDir, which would take it as the current directory and list
    // unrelated folders.
    if (!sets.isEmpty())
        m_lFolders = QDir(sets).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (int i = 0; i < m_lFolders.size(); ++i)
    {
        if (!QFileInfo(QDir(sets).filePath(m_lFolders.at(i) + QLatin1Char('/') + kSetInfoFile)).isFile())
            continue;
        auto* row = new TableItem(m_pSets);
        // The index into m_lFolders is stored, not the row number, because skipped folders make
        // the two differ: with folders A, B and C and no info file in B, the second row is C and
        // stores 2.
        row->setText(kSetPositionColumn, QString::number(i));
        // Six characters, the length of ".quick", are cut from the shown name, so "Alpha.quick"
        // appears as "Alpha". The minimum keeps the count within the name's length, as chopped()
        // requires; a name of four characters gives an empty label.
        auto* label = new QLabel(m_lFolders.at(i).chopped(std::min<qsizetype>(6, m_lFolders.at(i).size())));
        label->setObjectName(QStringLiteral("panel_profile_label"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The tree takes ownership of the label here. As the name lives in this widget and not in
        // the item's text, OpenGameSlot has to fetch the widget to change its font.
        m_pSets->setItemWidget(row, 0, label);
    }
    // Zero is a valid index but no choice yet: OK stays disabled until updateDialog runs.
    m_iChosen = 0;
    if (OkButton())
        OkButton()->setEnabled(false);
}

QString LoadQuickstartDialog::SetsFolder()
{
    const QString user = g_FolderList.value(DMPT_USER);
    return user.isEmpty() ? QString() : user + QStringLiteral("/quickstart_games");
}

void LoadQuickstartDialog::OpenGameSlot(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0)
        return;
    // Text that is no number, or an index outside m_lFolders, leaves the earlier choice as it was.
    bool ok = false;
    const int position = item->text(kSetPositionColumn).toInt(&ok);
    if (!ok || position < 0 || position >= m_lFolders.size())
        return;
    // This must be set before updateDialog, which takes the set to read from it.
    m_iChosen = position;
    // The chosen set stands out in the list.
    for (int row = 0; row < m_pSets->topLevelItemCount(); ++row)
        if (auto* label = qobject_cast<QLabel*>(m_pSets->itemWidget(m_pSets->topLevelItem(row), 0)))
        {
            // Each label's font is set again, not just the clicked one's, so the bold of the
            // previous choice goes away.
            QFont font = label->font();
            font.setBold(m_pSets->topLevelItem(row) == item);
            label->setFont(font);
        }
    updateDialog();
}

void LoadQuickstartDialog::updateDialog()
{
    // Both are cleared first, so that nothing of the set chosen before remains when the index is
    // out of range.
    m_sDescription.clear();
    m_sStoredName.clear();
    if (m_iChosen >= 0 && m_iChosen < m_lFolders.size())
    {
        // An unreadable file leaves both empty.
        QuickstartGame::ReadInfo(SetsFolder() + QLatin1Char('/') + m_lFolders.at(m_iChosen) +
                                     QLatin1Char('/') + kSetInfoFile,
                                 m_sDescription, m_sStoredName);
    }
    // The view gets the text that Shown makes of the stored name and the description;
    // m_sDescription itself keeps what was read.
    m_pDescription->setPlainText(ShippedSetTexts::Shown(m_sStoredName, m_sDescription));
    if (OkButton())
        OkButton()->setEnabled(true);
}

// Defined here because the header only forward-declares GameNameLine, and the unique_ptr needs the
// complete type to delete it.
LoadQuickstartDialog::~LoadQuickstartDialog() = default;

void LoadQuickstartDialog::okReactionSlot()
{
    // A refused name is explained here and the dialog stays for another try.
    if (!m_pRefusal->Accepts(m_pName->text()))
        return;
    // The game is named by the name stored in the info file, not by the folder: a stored name
    // "Alpha" is sent as "Alpha.quick". The dialog does not close itself here.
    emit okReaction(m_pName->text(), m_sStoredName + QStringLiteral(".quick"), 9999);
}
