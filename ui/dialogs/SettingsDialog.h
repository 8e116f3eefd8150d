#pragma once

#include "core/database/CSettings.h"
#include "ui/dialogs/BaseDialog.h"

class QLabel;
class QPushButton;

// "Preferences": the display mode, window size, team colours, units,
// language, currency and date format. Each control writes its value into the
// settings at once; OK writes "settings.dat", CANCEL puts the values back as
// they were when the dialog opened. Display mode and window size take effect
// at the next start.
class SettingsDialog : public BaseDialog
{
    Q_OBJECT
public:
    SettingsDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                   const QString& okButton, const QString& cancelButton, const QString& helpButton);

    // The window sizes in the order of the combo; index 0 is "Maximized".
    static const QStringList& WindowSizes();

signals:
    void ReloadStartScreen();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void SelectResolution(int iNumber);
    void SelectDisplayMode(int iNumber);
    void SelectLanguage(int iNumber);
    void SelectCurrency(int iNumber);
    void SelectDateFormat(int iNumber);
    void showDialog();
    void UseTeamColors();
    void UseMetricSystem();
    void openInterfaceSlot();
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    QLabel* m_pPage = nullptr;
    QPushButton* m_pInterfaceTab = nullptr;
    uint16_t m_usPage = 0;
    // The values as the dialog found them, for CANCEL.
    CSettings m_Before;
};
