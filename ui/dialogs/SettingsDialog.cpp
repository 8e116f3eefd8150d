/*
 * Builds the preferences page row by row and ties each control to a slot that writes straight into
 * g_pSettings. The constructor first copies the settings to m_Before, which fills the controls and
 * later serves CANCEL. The rows are created hidden, and showDialog makes them visible together. OK
 * only has to write the settings to disk, while CANCEL copies the seven editable values back.
 * Without g_pSettings the dialog still opens with default values, but changes nothing.
 */
#include "ui/dialogs/SettingsDialog.h"

#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "ui/widgets/PanelProfileLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace SettingsDialogLocal
{
constexpr int kPageWidth = 573;
// The integer division comes first: 573 / 10 gives 57, so labels are 228 wide and controls 337. A
// control starts at 5 + 228 = 233 and ends at 570, just inside the page.
constexpr int kLabelWidth = kPageWidth / 10 * 4;
constexpr int kControlWidth = kPageWidth / 10 * 6 - 5;
constexpr int kFirstRow = 64;
constexpr int kRowStep = 30;

// Row 0 lies at 64 and the note in row 8 at 64 + 240 = 304, ending at 324 on a page 338 high. One
// more row would end at 354, so adding a setting also means making the page taller.
int RowY(int row)
{
    return kFirstRow + kRowStep * row;
}
} // namespace SettingsDialogLocal

using namespace SettingsDialogLocal;

// The texts double as the stored values: SelectResolution saves the entry at the combo's index,
// and the constructor finds the saved text here again. Changing a text makes a saved size unknown,
// and it is then shown as "Maximized".
const QStringList& SettingsDialog::WindowSizes()
{
    static const QStringList sizes = {
        QStringLiteral("Maximized"),   QStringLiteral("1024 * 768"),  QStringLiteral("1280 * 1024"),
        QStringLiteral("1600 * 1200"), QStringLiteral("1152 * 864"),  QStringLiteral("1280 * 768"),
        QStringLiteral("1280 * 800"),  QStringLiteral("1360 * 768"),  QStringLiteral("1440 * 900"),
        QStringLiteral("1680 * 1050"), QStringLiteral("1920 * 1200"), QStringLiteral("2560 * 1600"),
        QStringLiteral("1920 * 1080"), QStringLiteral("1600 * 900")};
    return sizes;
}

SettingsDialog::SettingsDialog(QWidget* parent, int width, int height, const QString& title,
                               const QString& displayText, const QString& okButton,
                               const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    // Taken before any control exists, so that no edit can reach the copy CANCEL depends on.
    if (g_pSettings)
        m_Before = *g_pSettings;
    const CSettings& now = m_Before;

    // The page is a little taller than the first rows need: the language,
    // currency and date rows stand above the note.
    m_pPage = new QLabel(m_pBox);
    m_pPage->setGeometry(15, 90, kPageWidth, 338);
    m_pPage->setAutoFillBackground(true);

    auto* top = new QLabel(m_pPage);
    top->setObjectName(QStringLiteral("background_top"));
    top->setGeometry(0, 0, kPageWidth, 30);
    m_pInterfaceTab = new QPushButton(tr("INTERFACE"), m_pPage);
    m_pInterfaceTab->setObjectName(QStringLiteral("tab_first"));
    m_pInterfaceTab->setGeometry(0, 0, 100, 30);
    m_pInterfaceTab->setCheckable(true);
    connect(m_pInterfaceTab, &QPushButton::clicked, this, &SettingsDialog::openInterfaceSlot);
    auto* sub = new QLabel(m_pPage);
    sub->setObjectName(QStringLiteral("background_sub"));
    sub->setGeometry(0, 30, kPageWidth, 24);

    int row = 0;
    // The three helpers capture row by reference, so the label and the control of a setting land
    // on the same line until row is increased. Each widget starts hidden and waits for showDialog.
    const auto addLabel = [this, &row](const char* name, const QString& text)
    {
        auto* label = new PanelProfileLabel(m_pPage);
        label->setObjectName(QLatin1String(name));
        label->setText(text);
        label->setGeometry(5, RowY(row), kLabelWidth, 20);
        label->hide();
    };
    const auto addCombo = [this, &row](const char* name, const QStringList& items, int current, int minHeight)
    {
        auto* combo = new QComboBox(m_pPage);
        combo->setObjectName(QLatin1String(name));
        combo->addItems(items);
        combo->setCurrentIndex(current);
        combo->setGeometry(5 + kLabelWidth, RowY(row), kControlWidth, 20);
        combo->view()->setMinimumHeight(minHeight);
        combo->hide();
        return combo;
    };
    // The box is checked before the caller connects stateChanged. The other way round, setting the
    // initial value would already run the slot.
    const auto addCheck = [this, &row](const char* name, bool checked)
    {
        auto* box = new QCheckBox(m_pPage);
        box->setObjectName(QLatin1String(name));
        box->setChecked(checked);
        box->setGeometry(5 + kLabelWidth, RowY(row), kControlWidth, 20);
        box->hide();
        return box;
    };

    addLabel("current_skin", tr("Current Skin"));
    addCombo("current_skin_combo", {QStringLiteral("rimeholt")}, 0, 75)->setEnabled(false);
    ++row;
    addLabel("display_mode", tr("Display Mode"));
    auto* mode =
        addCombo("display_mode_combo", {tr("Windowed"), tr("Full Screen")}, now.m_bWindowed ? 0 : 1, 75);
    // QComboBox sends activated only when the user picks an entry, so the setCurrentIndex in
    // addCombo never writes to the settings.
    connect(mode, &QComboBox::activated, this, &SettingsDialog::SelectDisplayMode);
    ++row;
    addLabel("window_size", tr("Window Size"));
    QStringList sizes = WindowSizes();
    // Only this copy for display is translated; the stored value stays the untranslated
    // "Maximized", so it is found again in any language. An unknown size gives -1 from indexOf,
    // which the max below turns into index 0.
    sizes[0] = tr("Maximized");
    auto* size =
        addCombo("window_size_combo", sizes, std::max<int>(0, WindowSizes().indexOf(now.m_sWindowSize)), 120);
    connect(size, &QComboBox::activated, this, &SettingsDialog::SelectResolution);
    ++row;
    addLabel("team_colors", tr("Use Team Colors"));
    connect(addCheck("team_colors_val", now.m_bTeamColors), &QCheckBox::stateChanged, this,
            &SettingsDialog::UseTeamColors);
    ++row;
    addLabel("metric_system", tr("Use Metric System"));
    connect(addCheck("metric_system_val", now.m_bMetricSystem), &QCheckBox::stateChanged, this,
            &SettingsDialog::UseMetricSystem);
    ++row;
    addLabel("language", tr("Language"));
    // A stored number beyond the list shows the first entry. The setting itself keeps its value
    // until the user picks a language; currency and date format behave the same way.
    auto* language = addCombo(
        "language_combo", {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français")},
        now.m_iLanguage <= 2 ? now.m_iLanguage : 0, 75);
    connect(language, &QComboBox::activated, this, &SettingsDialog::SelectLanguage);
    ++row;
    addLabel("currency", tr("Currency"));
    auto* currency = addCombo("currency_combo", {tr("US Dollar"), tr("Canadian Dollar"), tr("Euro")},
                              now.m_iCurrency <= 2 ? now.m_iCurrency : 0, 75);
    connect(currency, &QComboBox::activated, this, &SettingsDialog::SelectCurrency);
    ++row;
    addLabel("date_format", tr("Date Format"));
    auto* date = addCombo("date_format_combo", {tr("Month first"), tr("Day first")},
                          now.m_iDateFormat <= 1 ? now.m_iDateFormat : 0, 75);
    connect(date, &QComboBox::activated, this, &SettingsDialog::SelectDateFormat);
    ++row;
    auto* note =
        new QLabel(tr("Note: You must start the game again for the changes to take effect!"), m_pPage);
    note->setObjectName(QStringLiteral("window_size_info"));
    note->setGeometry(5, RowY(row), kPageWidth, 20);
    note->hide();

    showDialog();
}

void SettingsDialog::showDialog()
{
    // Direct children only: a search through all levels would also show the inner widgets of the
    // combos, such as their drop-down lists.
    for (QWidget* child : m_pPage->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->show();
    // A click on a checkable button toggles it, so a click on the open tab would uncheck it.
    // Setting both states again keeps the tab pressed.
    m_pInterfaceTab->setChecked(true);
    m_pInterfaceTab->setDown(true);
}

void SettingsDialog::openInterfaceSlot()
{
    m_usPage = 0;
    showDialog();
}

// Index 0 is "Windowed" and 1 "Full Screen", so the flag is true for index 0, matching the
// constructor's choice of index. Other numbers are ignored.
void SettingsDialog::SelectDisplayMode(int iNumber)
{
    if (g_pSettings && (iNumber == 0 || iNumber == 1))
        g_pSettings->m_bWindowed = iNumber == 0;
}

void SettingsDialog::SelectResolution(int iNumber)
{
    if (g_pSettings && iNumber >= 0 && iNumber < WindowSizes().size())
        g_pSettings->m_sWindowSize = WindowSizes().at(iNumber);
}

// Unlike the other slots, this one also signals the start screen to reload, so the choice shows
// before OK. CANCEL has to send the same signal again.
void SettingsDialog::SelectLanguage(int iNumber)
{
    if (!g_pSettings || iNumber < 0 || iNumber > 2)
        return;
    g_pSettings->m_iLanguage = static_cast<uint16_t>(iNumber);
    emit ReloadStartScreen();
}

void SettingsDialog::SelectCurrency(int iNumber)
{
    if (g_pSettings && iNumber >= 0 && iNumber <= 2)
        g_pSettings->m_iCurrency = static_cast<uint16_t>(iNumber);
}

void SettingsDialog::SelectDateFormat(int iNumber)
{
    if (g_pSettings && (iNumber == 0 || iNumber == 1))
        g_pSettings->m_iDateFormat = static_cast<uint16_t>(iNumber);
}

// Finds its box by object name, so the name here must match the one given to addCheck; otherwise
// the slot does nothing. UseMetricSystem works the same way.
void SettingsDialog::UseTeamColors()
{
    if (const auto* box = findChild<QCheckBox*>(QStringLiteral("team_colors_val")); box && g_pSettings)
        g_pSettings->m_bTeamColors = box->isChecked();
}

void SettingsDialog::UseMetricSystem()
{
    if (const auto* box = findChild<QCheckBox*>(QStringLiteral("metric_system_val")); box && g_pSettings)
        g_pSettings->m_bMetricSystem = box->isChecked();
}

void SettingsDialog::okReactionSlot()
{
    if (g_pSettings)
    {
        const QString path = g_FolderList.value(DMPT_CONFIG) + QStringLiteral("/settings.dat");
        // On a failed write the dialog stays open with the edited values still in g_pSettings. The
        // user can try OK again, or use CANCEL to return to m_Before.
        if (!SaveGameFile(path, [](QDataStream& out) { return g_pSettings->Save(out); }))
        {
            LogLine(QStringLiteral("SettingsDialog - %1 could not be written").arg(path));
            emit openMessageDialog(tr("Error!"), tr("The preferences could not be saved."),
                                   QStringLiteral("OK"), QString(), QString());
            return;
        }
    }
    emit closeDialog();
}

void SettingsDialog::cancelReactionSlot()
{
    if (g_pSettings)
    {
        // Compared before the values are put back, since afterwards both sides are equal. The
        // start screen reloads only if the language really differs.
        const bool languageChanged = g_pSettings->m_iLanguage != m_Before.m_iLanguage;
        // Restored one by one, so fields of the settings that this dialog does not edit are left
        // alone. A new control needs its own line here, or CANCEL would keep its change.
        g_pSettings->m_bWindowed = m_Before.m_bWindowed;
        g_pSettings->m_sWindowSize = m_Before.m_sWindowSize;
        g_pSettings->m_bTeamColors = m_Before.m_bTeamColors;
        g_pSettings->m_bMetricSystem = m_Before.m_bMetricSystem;
        g_pSettings->m_iLanguage = m_Before.m_iLanguage;
        g_pSettings->m_iCurrency = m_Before.m_iCurrency;
        g_pSettings->m_iDateFormat = m_Before.m_iDateFormat;
        if (languageChanged)
            emit ReloadStartScreen();
    }
    emit closeDialog();
}
