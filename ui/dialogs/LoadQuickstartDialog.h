#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/DragText.h"

#include <QStringList>
#include <memory>

class QLineEdit;
class QTextEdit;
class QTreeWidgetItem;
class Table;

// Lists the quick-start sets of the player's "quickstart_games" folder, shows
// the description of the chosen one and asks for the new game's name. OK hands
// the set and the name to the start screen, which starts the game and closes
// the dialog.
class GameNameLine;

class LoadQuickstartDialog : public BaseDialog
{
    Q_OBJECT
public:
    LoadQuickstartDialog(QWidget* parent, int width, int height, const QString& title,
                         const QString& displayText, const QString& okButton, const QString& cancelButton,
                         const QString& helpButton);
    ~LoadQuickstartDialog() override;

    Table* SetList() const { return m_pSets; }
    QLineEdit* NameField() const { return m_pName; }
    QTextEdit* DescriptionView() const { return m_pDescription; }
    const QString& StoredName() const { return m_sStoredName; }

    // The folder holding the sets; empty while the folder table has no user folder.
    static QString SetsFolder();

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    // 9999: no database is chosen, the set names the world.
    void okReaction(QString dest, QString game = QString(), USHORT dbId = 9999);

public slots:
    void okReactionSlot() override;
    void updateDialog();
    void OpenGameSlot(QTreeWidgetItem* item, int column);

private:
    QTextEdit* m_pDescription = nullptr;
    Table* m_pSets = nullptr;
    QLineEdit* m_pName = nullptr;
    std::unique_ptr<GameNameLine> m_pRefusal;
    QStringList m_lFolders;
    int m_iChosen = 0;
    QString m_sDescription;
    QString m_sStoredName;
};
