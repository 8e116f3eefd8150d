#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QString>

class CSavedGameEntry;
class QTreeWidgetItem;
class Table;

// "Load Game": the saved games with their league and date. A click marks a
// row in red; OK loads it, DELETE asks first and then removes its folder.
class LoadGameDialog : public BaseDialog
{
    Q_OBJECT
public:
    LoadGameDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                   const QString& okButton, const QString& cancelButton, const QString& helpButton);

    Table* List() const { return m_pList; }
    // The entry of the marked row; null while none is marked.
    CSavedGameEntry* SelectedEntry() const;

    // The absolute path of a saved game's folder that may be deleted: a plain
    // name ending in ".lg" that the file-name rules leave as it is, standing
    // directly in the saved-games folder, not a link, and not the folder of
    // the game that is open. Empty for anything else.
    static QString DeletableFolder(const QString& folderName);

signals:
    void LoadGame(QString dest);
    void openQuestionDialog(int question);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void SelectSave(QTreeWidgetItem* item, int column);
    void deleteSaveSlot(QString saveDir);
    void deleteButtonClickedSlot();
    void deleteButtonSlot();
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    void FillList();
    void UpdateButtons();

    Table* m_pList = nullptr;
    // -1 while no row is marked, 0 once one is.
    int m_iSelected = -1;
    // The marked row: the choice is kept here, not in the list's current item,
    // which a key press or a click beside the rows can move.
    int m_iSelectedRow = -1;
    uint16_t m_usRows = 0;
};
