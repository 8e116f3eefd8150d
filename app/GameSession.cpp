#include "app/GameSession.h"

#include "app/BaseScreen.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/UnsavedDays.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "ui/dialogs/LeaveGameDialog.h"
#include "ui/screens/ShellState.h"

#include <QApplication>

bool GameSession::AskToSaveBeforeQuitting(BaseScreen* screens)
{
    // An autosave still on its way to the disk gets there first; one the disk
    // failed is told as a failed save, and the program stays open: the days
    // since the last good save are unsaved, so the next quit asks to save them.
    if (g_pDatabase && !g_pDatabase->FinishSaving())
    {
        screens->openMessageDialog(QCoreApplication::translate("CloseGameDialog", "Error!"),
                                   g_pDatabase->SaveError(), QStringLiteral("OK"), QString(), QString());
        return true;
    }
    if (!HasUnsavedDays())
        return false;
    LeaveGameDialog* question = LeaveGameDialog::AskThen(screens, QObject::tr("quit the program"),
                                                         []
                                                         {
                                                             g_bQuitConfirmed = true;
                                                             QApplication::closeAllWindows();
                                                         });
    if (!question)
        return false;
    QObject::connect(question, &LeaveGameDialog::OpenProgressBar, screens, &BaseScreen::openProgressDialog);
    QObject::connect(question, &LeaveGameDialog::CloseProgressBar, screens, &BaseScreen::closeProgressDialog);
    QObject::connect(question, &LeaveGameDialog::openMessageDialog, screens, &BaseScreen::openMessageDialog);
    return true;
}

bool GameSession::LoginAsksForManager()
{
    if (HasSeveralHumanManagers())
        return true;
    for (const CPersonnel* manager : g_Personnel)
        if (manager && manager->m_bHumanManager && manager->m_bUsePassword)
            return true;
    return false;
}
