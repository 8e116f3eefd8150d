// Where the screens' and dialogs' signals go: each signal reaches the screen
// manager's slot or signal of the same signature, or the one its route names.
#include "app/BaseScreen.h"
#include "app/UpperArea.h"
#include "core/database/Log.h"

#include <QMetaMethod>

namespace BaseScreenRoutesLocal
{
// Where a screen's or dialog's signal goes when not to the manager's slot or
// signal of the same signature. An empty receiver means the top bar.
struct Route
{
    const char* signal;
    bool toUpperArea;
    const char* target;
};
const Route kRoutes[] = {
    {"ReloadUpperArea()", false, "ReloadUpperArea()"},
    {"UpdateUpperArea()", false, "ReloadUpperArea()"},
    {"UpdateUpperAreaInfo(int,int,int,int,int)", true, "UpdateUpperAreaInfo(int,int,int,int,int)"},
    {"updateUpperAreaInfo(int,int,int,int,int)", true, "UpdateUpperAreaInfo(int,int,int,int,int)"},
    {"updateUpperArea(int,int,int,int,int)", true, "UpdateUpperAreaInfo(int,int,int,int,int)"},
    {"updateUpperAreaButtons()", true, "UpdateUpperArea()"},
    {"openAddRemoveGmsDialog()", false, "openAddRemoveGmDialog()"},
    {"openBackSlot()", true, "BackSlot()"},
    {"openOfficeScreen(bool)", false, "openHomeScreen(bool)"},
    {"openComplexMenu(int)", false, "openComplexMenuDialog(int)"},
    {"openSettingsScreen(bool)", false, "openGameSettingsScreen(bool)"},
    {"openPlayerSeasonStatsScreen(bool)", false, "openPlayerSeasonstatsScreen(bool)"},
    {"openPlayerCareerStatsScreen(bool)", false, "openPlayerCareerstatsScreen(bool)"},
    {"OpenProgressBar(int)", false, "openProgressDialog(int)"},
    {"CloseProgressBar()", false, "closeProgressDialog()"},
    {"UpdateProgressBar(int,QString)", false, "updateProgressDialog(int,QString)"},
    {"openOfferContractScreen(bool)", false, "openContractOfferScreen(bool)"},
    {"openStaffScreen(bool)", false, "openTeamStaffScreen(bool)"},
    {"openRosterWorldScreen()", false, "openRosterScreen()"},
    {"openPersonalInfoScreen(bool)", false, "openStaffInfoScreen(bool)"},
    {"openHelpPage(int)", false, "openHelpDialog(int)"},
    {"openReportScreen(bool)", false, "openBoxscoreScreen(bool)"},
    {"openColorPicker(QColor)", false, "openColorPickerDialog(QColor)"},
    {"CreateGame()", false, "createGame()"},
    {"StartGame()", false, "createGame()"},
    {"CloseGame()", false, "openCloseGameDialog()"},
    {"ContinueGame(QString)", false, "loadGame(QString)"},
    {"LoadGame(QString)", false, "loadGame(QString)"},
    {"openStartHistoricalGame()", false, "openStartHistoricalDialog()"},
    {"openStartFictionalGame()", false, "openStartFictionalDialog()"},
    {"prepareForClose()", false, "closeGameScreen()"},
    {"closeMatch()", false, "finishMatch()"},
    {"openReportGamestatsScreen()", false, "openGameReportGamestatsScreen()"},
    {"openReportPlayerstatsScreen()", false, "openGameReportPlayerstatsScreen()"},
    {"openReportPbPScreen()", false, "openGameReportPbPScreen()"},
    {"UpdateMainScreen()", false, "updateMainScreen()"},
    {"UpdateWaiverWidget()", false, "UpdateUpperArea()"},
    {"okReaction(QString,QString,USHORT)", false, "startModernGame(QString,QString,USHORT)"},
};

int MethodIndex(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature).constData());
}
} // namespace BaseScreenRoutesLocal

using namespace BaseScreenRoutesLocal;

void BaseScreen::ConnectSignals(QObject* sender)
{
    const QMetaObject* meta = sender->metaObject();
    for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
    {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        const QByteArray signature = signal.methodSignature();
        QObject* receiver = this;
        QByteArray target = signature;
        for (const Route& route : kRoutes)
        {
            if (signature == route.signal)
            {
                receiver = route.toUpperArea ? static_cast<QObject*>(m_pUpperArea.data()) : this;
                target = route.target;
                break;
            }
        }
        const int index = receiver ? MethodIndex(receiver, target.constData()) : -1;
        if (index < 0)
        {
            DebugLogLine(QStringLiteral("Screens - %1::%2 reaches nothing")
                             .arg(QString::fromLatin1(meta->className()), QString::fromLatin1(signature)));
            continue;
        }
        connect(sender, signal, receiver, receiver->metaObject()->method(index));
    }
}
