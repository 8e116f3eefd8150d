/*
 * Reads the historical start set, builds one page of choices from it and turns those choices into
 * a game. The first OK runs import(), which fills m_Set and then calls createDialog(); later ones
 * go through ReadOptions() to CreateHistoricalGame(). m_iBuildCounter separates the two stages: 0
 * means that no page has been asked for yet. m_bImported, m_bCreated and m_bBusy decide whether
 * input is accepted and whether the destructor has a world to clear. The page's widgets are found
 * again by object name, so those names tie createDialog() to ReadOptions().
 */
#include "ui/newgame/StartHistoricalDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFolder.h"
#include "ui/widgets/StandartLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

StartHistoricalDialog::StartHistoricalDialog(QWidget* parent, int width, int height, const QString& title,
                                             const QString& displayText, const QString& okButton,
                                             const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    setObjectName(QStringLiteral("StartHistoricalDialog"));
}

StartHistoricalDialog::~StartHistoricalDialog()
{
    // A set read but never turned into a game leaves nothing behind in the
    // world's lists.
    if (m_bImported && !m_bCreated && !g_pDatabase)
    {
        // No database is open on this path, so a temporary one is made just to call CloseGame().
        // If g_pDatabase is set or m_bCreated is true, the lists belong to a game, and clearing
        // them here would empty it.
        DATABASE closing(QStringLiteral("closing"));
        closing.CloseGame();
    }
}

// The three callbacks capture this, so the returned object must not be used after the dialog is
// gone. Both users, import() and okReactionSlot(), pass it straight into a call.
HistoricalProgress StartHistoricalDialog::Progress()
{
    HistoricalProgress progress;
    progress.open = [this](int max) { emit OpenProgressBar(max); };
    progress.update = [this](int step, const QString& text) { emit UpdateProgressBar(step, text); };
    progress.close = [this] { emit CloseProgressBar(); };
    return progress;
}

void StartHistoricalDialog::ShowError(const QString& title, const QString& text)
{
    // The empty strings leave the cancel and help captions blank; OK is the only caption given.
    emit openMessageDialog(title, text, tr("OK"), QString(), QString());
}

void StartHistoricalDialog::updateDialog()
{
    // Only the first call gets through. Setting the counter to 1 before createDialog() matters,
    // because createDialog() refuses to build while it is 0.
    if (m_iBuildCounter != 0)
        return;
    m_iBuildCounter = 1;
    createDialog();
}

void StartHistoricalDialog::selectDatabase(int iNumber)
{
    // value() gives an empty string for an index outside the list, where operator[] would require
    // a valid one.
    m_sChosenDatabase = m_lDatabaseFolders.value(iNumber);
}

void StartHistoricalDialog::import()
{
    const HistoricalImportResult result = ImportHistoricalSet(HistoricalSetFolder(), m_Set, Progress());
    // On every failure m_iBuildCounter stays 0 and m_bImported stays false: no page is built, the
    // destructor does not call CloseGame(), and a further OK would read the set again.
    if (result != HistoricalImportResult::Loaded)
    {
        emit CloseProgressBar();
        emit closeDialog();
        if (result == HistoricalImportResult::OldVersion)
            ShowError(tr("Old Database Version!"),
                      tr("This save is from an old version. Please start a new game."));
        else if (result == HistoricalImportResult::Damaged)
            ShowError(tr("Error!"), tr("The historical start set is damaged and cannot be read."));
        else
            ShowError(tr("Error!"), tr("Invalid Database Version!"));
        return;
    }
    m_bImported = true;
    // The counter has to leave 0 before createDialog() runs, or the page would not be built and
    // the next OK would import again instead of starting the game.
    ++m_iBuildCounter;
    emit CloseProgressBar();
    createDialog();
}

void StartHistoricalDialog::createDialog()
{
    // The season box doubles as the mark that the page exists. A second call therefore returns
    // here instead of laying a second set of widgets over the first.
    if (m_iBuildCounter == 0 || findChild<QComboBox*>(QLatin1String(kSeasonCombo)))
        return;
    m_iBuildCounter = 1;
    const int w = m_pBox->width() - 50;
    const int labelX = 25;
    const int labelW = w / 2;
    const int fieldX = 25 + w / 2;
    // The division by 3 is done in whole numbers before the multiplication. With a box 450 wide, w
    // is 400, w / 3 is 133 and fieldW is 199; fields then start at 225 and end just inside the
    // right margin.
    const int fieldW = static_cast<int>((w / 3) * 1.5);

    const auto title = [&](const QString& text, int y)
    {
        auto* label = new QLabel(text, m_pBox);
        label->setObjectName(QStringLiteral("title_label"));
        label->setGeometry(labelX, y, w, 20);
        label->show();
        return label;
    };
    const auto row = [&](const char* name, const QString& text, int y)
    {
        auto* label = new StandartLabel(m_pBox);
        label->setObjectName(QLatin1String(name));
        label->setText(text);
        label->setGeometry(labelX, y, labelW, 20);
        label->show();
    };
    const auto check = [&](const char* name, int y, bool checked, bool enabled)
    {
        auto* box = new QCheckBox(m_pBox);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(fieldX, y, fieldW, 20);
        box->setChecked(checked);
        box->setEnabled(enabled);
        box->show();
    };

    title(tr("Select a Historical Season:"), 70);
    row("start_year_label", tr("Start Year"), 90);
    auto* seasons = new QComboBox(m_pBox);
    seasons->setObjectName(QLatin1String(kSeasonCombo));
    seasons->setGeometry(fieldX, 90, fieldW, 20);
    seasons->view()->setMinimumHeight(50);
    // Without a simulation there is no current season to ask for, so 2014 is used as the limit
    // handed to HistoricalSeasons().
    const int worldSeason = g_pSim ? g_pSim->World().m_iSeasonYear : 2014;
    // Each year is stored as item data besides its text, because ReadOptions() takes the number
    // from currentData().
    for (const int season : HistoricalSeasons(m_Set, worldSeason))
        seasons->addItem(QString::number(season), season);
    if (seasons->count() > 0)
        seasons->setCurrentIndex(0);
    seasons->show();

    row("ret_label", tr("Retire player in actual year"), 110);
    // Checked but disabled: the player sees the setting and cannot change it. isChecked() ignores
    // the enabled state, so ReadOptions() still reports true.
    check("ret_check", 110, true, false);
    row("expand_label", tr("Automatically expand league"), 130);
    check("auto_expand_check", 130, false, true);
    row("draft_label", tr("Hold expansion draft"), 150);
    check("expansion_draft_check", 150, false, true);
    row("rookie_label", tr("Draft Rookies"), 170);
    check("draft_rookie_check", 170, false, true);
    row("rookie_age_label", tr("Generate Rookies at Age 17"), 190);
    check("rookie_age_check", 190, false, true);
    row("development_label", tr("Player development..."), 210);
    auto* development = new QComboBox(m_pBox);
    development->setObjectName(QLatin1String(kDevelopmentCombo));
    development->setGeometry(fieldX, 210, fieldW, 20);
    development->view()->setMinimumHeight(50);
    development->addItem(tr("Recalculate player ratings before each season"));
    development->addItem(tr("Use Rimeholt development engine"));
    development->setCurrentIndex(0);
    development->show();

    m_pNameTitle = title(tr("Enter a name for the game"), 230);
    row("name_label", tr("Name:"), 250);
    m_pNameField = new QLineEdit(m_pBox);
    m_pNameField->setGeometry(fieldX, 250, fieldW, 20);
    m_pNameField->show();
    m_pNameField->setFocus();
    // Return takes the same path as the OK button, so okReactionSlot() has to test the button's
    // state itself; disabling the button alone would not stop this signal.
    connect(m_pNameField, &QLineEdit::returnPressed, this, &StartHistoricalDialog::okReactionSlot);

    // Without a season there is no world to start in: say so rather than make
    // an empty one.
    if (seasons->count() == 0)
    {
        auto* none = new QLabel(m_pBox);
        none->setObjectName(QLatin1String(kNoSeasonLabel));
        none->setTextFormat(Qt::PlainText);
        none->setWordWrap(true);
        none->setText(tr("The historical start set offers no season before the current one."));
        none->setGeometry(labelX, 280, w, 40);
        none->show();
    }
    if (OkButton())
        OkButton()->setEnabled(seasons->count() > 0);
}

HistoricalGameOptions StartHistoricalDialog::ReadOptions() const
{
    HistoricalGameOptions options;
    // A box that is not found counts as unchecked. Before the page is built this makes all five
    // options false, and a renamed box would switch its option off without any error.
    const auto checked = [this](const char* name)
    {
        const auto* box = findChild<QCheckBox*>(QLatin1String(name));
        return box && box->isChecked();
    };
    const auto* seasons = findChild<QComboBox*>(QLatin1String(kSeasonCombo));
    // Season 0 means none: it results when the page is not built, and also when the list is empty,
    // since an invalid QVariant converts to 0.
    options.season = seasons ? seasons->currentData().toInt() : 0;
    options.retireInActualYear = checked("ret_check");
    options.expandAutomatically = checked("auto_expand_check");
    options.holdExpansionDraft = checked("expansion_draft_check");
    options.draftRookies = checked("draft_rookie_check");
    options.rookiesAt17 = checked("rookie_age_check");
    const auto* development = findChild<QComboBox*>(QLatin1String(kDevelopmentCombo));
    options.developmentMode = development ? development->currentIndex() : 0;
    options.name = m_pNameField ? m_pNameField->text() : QString();
    return options;
}

void StartHistoricalDialog::okReactionSlot()
{
    // The first OK only reads the set. It returns afterwards so that the player can fill in the
    // page before anything is created.
    if (m_iBuildCounter == 0)
    {
        import();
        return;
    }
    // Return in the name field reaches here too: never twice at once, and never
    // without a season.
    if (m_bBusy || m_bCreated || !OkButton() || !OkButton()->isEnabled())
        return;
    const HistoricalGameOptions options = ReadOptions();
    // The name is checked before anything of the world changes, with the
    // message every new game gives.
    NewGameFolder check;
    // A rejected name returns with the button still enabled, so the player can correct it and
    // press OK again.
    if (!check.Check(options.name))
    {
        ShowError(tr("Error!"), check.Error());
        return;
    }
    m_iSeason = options.season;
    m_bRetire = options.retireInActualYear;
    // m_bBusy covers the whole creation, during which the progress signals run connected slots. It
    // turns away a second OK and also a cancel, which the disabled button would not block.
    m_bBusy = true;
    OkButton()->setEnabled(false);
    const HistoricalGameResult result = CreateHistoricalGame(options, m_Set, Progress());
    m_bBusy = false;
    switch (result)
    {
    case HistoricalGameResult::Created:
        TakeActingManagerFromWorld();
        // This must be set before close(): from here on the destructor leaves the world alone and
        // cancelReactionSlot() does nothing. The button stays disabled on this path.
        m_bCreated = true;
        emit CloseProgressBar();
        close();
        emit openAddManagerDialog();
        return;
    case HistoricalGameResult::InvalidName:
        ShowError(tr("Error!"), tr("Invalid Game Name!"));
        break;
    case HistoricalGameResult::NameExists:
        ShowError(tr("Error!"), tr("This game name already exists!"));
        break;
    case HistoricalGameResult::GameFolderFailed:
        ShowError(tr("Error!"), tr("Could not create game folder!"));
        break;
    case HistoricalGameResult::GraphicsFolderFailed:
        ShowError(tr("Error!"), tr("Could not create graphics folder!"));
        break;
    }
    // Reached after each failure, with m_bBusy already cleared. The page keeps its entries, so
    // another name or season can be tried.
    OkButton()->setEnabled(true);
}

void StartHistoricalDialog::cancelReactionSlot()
{
    // Not while the season's world is being made; the destructor lets the
    // set go.
    if (m_bBusy || m_bCreated)
        return;
    close();
}
