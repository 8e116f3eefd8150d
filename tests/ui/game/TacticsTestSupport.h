#pragma once

#include "core/database/ActingManager.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/tactics/CTacticTemplate.h"
#include "support/NavigationSupport.h"
#include "support/SuiteNames.h"
#include "ui/game/ClubScreenTestSupport.h"
#include "ui/game/ClubTacticsTarget.h"
#include "ui/game/GameTacticsTarget.h"
#include "ui/game/TacticsPage.h"
#include "support/WindowView.h"
#include "ui/widgets/DragText.h"
#include "ui/widgets/PositionLabel.h"
#include "ui/widgets/ZoneLabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <memory>

// What the tests of the two tactics screens share: a game in play between two
// clubs with full rosters, its copies of both clubs' tactics made by the
// set-up, and the active manager at the away club.
class TacticsScreenTestBase : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        ClubScreenTest::SetScreenArea();
        m_iOldManager = ActingManagerId();
        g_TacticTemplates.clear();
        StartFullGame();
        m_pManager = m_World.AddActiveManager(m_pAway);
        ViewClub(m_pAway->m_iId);
    }
    void TearDown() override
    {
        Nav().m_vEntries.clear();
        g_TacticTemplates.clear();
        SetActingManager(m_iOldManager);
        Navigator::ClearView();
        GameInPlayFixture::TearDown();
    }

    // The user picks a row of a combo box.
    static void Choose(QComboBox* combo, int row)
    {
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }
    static void ChooseLine(TacticsPage* page, int line)
    {
        Choose(page->LineSelector(), page->LineSelector()->findData(line));
    }
    // A drag of the text enters the zone and is dropped on it, as the
    // toolkit delivers one.
    static void DropOn(ZoneLabel* zone, const QString& text, bool own = true)
    {
        std::unique_ptr<QMimeData> data(own ? DragText::MakeMimeData(text) : new QMimeData());
        if (!own)
            data->setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(zone, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zone, &drop);
    }

    CPersonnel* m_pManager = nullptr;
    uint16_t m_iOldManager = kNoManager;
};
