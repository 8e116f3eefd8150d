/*
 * Builds a page with an INFO tab and a SEASON INFO box. Both constructors run the same
 * BuildLayout, and the history entry is ignored. BuildLayout is for one run per object, as it
 * creates new child widgets and reuses none. The EDIT LEAGUE tab is always made, but stays hidden
 * unless the acting manager is a commissioner.
 */
#include "ui/screens/leagueedit/NextSeasonScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "ui/screens/ScreenHistory.h"
#include "core/people/CPersonnel.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/widgets/StandartLabel.h"

#include <QLabel>
#include <QPushButton>

NextSeasonScreen::NextSeasonScreen(QWidget* parent) : ScreenBase(parent, kScreenType)
{
    BuildLayout();
}

NextSeasonScreen::NextSeasonScreen(const HistoryEntry&, QWidget* parent) : ScreenBase(parent, kScreenType)
{
    BuildLayout();
}

void NextSeasonScreen::BuildLayout()
{
    using namespace LeagueScreenFrame;
    SetUpScreen(this, false);
    const int sw = ScreenWidth();
    const int box = sw / 3 - 4;
    // The labels belong to this screen, which deletes them. Qt paints later children over earlier
    // ones, so a background must be made before what stands on it.
    const auto label = [this](const char* name, const QString& text, const QRect& rect)
    {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(rect);
        return l;
    };
    label("background_top", QString(), QRect(0, 0, sw, 28));
    auto* info = new QPushButton(tr("INFO"), this);
    info->setObjectName(QStringLiteral("tab_first_selected"));
    info->setGeometry(0, 0, 110, 28);
    info->setEnabled(false);
    auto* edit = new QPushButton(tr("EDIT LEAGUE"), this);
    edit->setObjectName(QStringLiteral("tab_first"));
    edit->setGeometry(110, 0, 120, 28);
    // The lambda drops the bool that clicked() carries, so hist keeps its default of false.
    connect(edit, &QPushButton::clicked, this, [this] { emit openLeagueEditScreen(); });
    // Only a commissioner may change a league; the test runs once, here.
    const CPersonnel* manager = ActingManager();
    edit->setVisible(manager && manager->IsCommissionerMode());
    label("background_sub", QString(), QRect(0, 28, sw, 24));
    BuildBottomBar(this);
    label("info", QString(), QRect(2, 55, box, 220));
    label("title", tr("SEASON INFO"), QRect(2, 55, box, 20));
    label("infoBlue", tr("-"), QRect(2, 75, 170, 20))->setProperty("sign", true);
    auto* value = new StandartLabel(this);
    value->setObjectName(QStringLiteral("_Abbreviation"));
    // Ends flush with the box: on a screen 1200 wide the box runs from 2 to 398 and the value from
    // 172 to 398.
    value->setGeometry(172, 75, sw / 3 - 174, 20);
    updateScreen();
}
