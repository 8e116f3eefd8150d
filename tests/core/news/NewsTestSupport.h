#pragma once

#include "core/database/CNamePoolEntry.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/news/CMessage.h"
#include "core/people/CPerson.h"
#include "core/sim/CSim.h"
#include "core/text/TextEngine.h"
#include "support/TestWorld.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// An open game for the news: a world date, the store the news are filed in,
// the display helper with default settings and a text engine fed from XML.
class NewsTest : public ::testing::Test
{
protected:
    NewsTest()
    {
        g_pSim = &m_Sim;
        m_Sim.World().SetCurrentDate(QDate(2014, 9, 1));
        m_Sim.World().m_iSeasonYear = 2014;
        g_pDatabase = &m_Store;
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pSavedHelper = g_pHelper;
        g_pHelper = &m_Helper;
        m_pSavedEngine = g_pTextEngine;
        g_pTextEngine = &m_Engine;
        g_usCurrentManagerId = kNoManager;
    }
    ~NewsTest() override
    {
        g_usCurrentManagerId = kNoManager;
        g_pTextEngine = m_pSavedEngine;
        g_pHelper = m_pSavedHelper;
        g_pSettings = m_pSavedSettings;
        g_pDatabase = nullptr;
        g_pSim = nullptr;
    }

    void SetToday(const QDate& date) { m_Sim.World().SetCurrentDate(date); }

    void LoadTexts(const QString& categories)
    {
        m_Engine.ReadTextData((QStringLiteral("<TEXT_FILE>") + categories + QStringLiteral("</TEXT_FILE>")).toUtf8(),
                              QStringLiteral("test"));
    }

    void Name(CPerson* person, const QString& first, const QString& last) { m_World.SetName(person, first, last); }

    int Filed() { return m_Store.Messages().size(); }
    // The message filed last; the test stops when there is none.
    CMessage* Last()
    {
        CMessage* message = m_Store.GetMessage(Filed());
        EXPECT_NE(message, nullptr);
        return message;
    }

    CSim m_Sim;
    DATABASE m_Store{QStringLiteral("test")};
    TestWorld m_World;
    CSettings m_Settings;
    CHelper m_Helper;
    TextEngine m_Engine;

private:
    CSettings* m_pSavedSettings = nullptr;
    CHelper* m_pSavedHelper = nullptr;
    TextEngine* m_pSavedEngine = nullptr;
};
