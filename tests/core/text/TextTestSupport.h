/*
 * Gives the text tests a TextEngine fed from XML strings, with its surroundings in the test's
 * hands. TextEngineTest swaps the global settings and helper for its own members while a test
 * runs. Category and File build a document, which Load reads before it starts a game. FakeLiveGame
 * answers the engine's questions about a running match from plain fields, once a test has passed
 * it to SetLiveGame.
 */
#pragma once

#include "core/database/CNamePoolEntry.h"
#include "core/database/CRandom.h"
#include "core/database/CSettings.h"
#include "core/helper/CHelper.h"
#include "core/people/CPerson.h"
#include "core/text/LiveGameContext.h"
#include "core/text/TextEngine.h"
#include "support/TestWorld.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A live game whose state each test sets by hand.
class FakeLiveGame : public LiveGameContext
{
public:
    bool bHomeWon = false;
    bool bBothReplaced = false;
    int iZone = 2;
    int iPreviousZone = 2;
    bool bAfterFreeze = false;
    std::optional<GoalieLine> goalieLine;
    // Compared by address; null, the default, means that nobody shares a surname.
    const CPlayer* sharesSurnameOnIce = nullptr;

    bool HomeWonFaceoff() const override { return bHomeWon; }
    bool BothFaceoffCentresReplaced() const override { return bBothReplaced; }
    int CurrentZone() const override { return iZone; }
    int PreviousZone() const override { return iPreviousZone; }
    bool FaceoffAfterFreeze() const override { return bAfterFreeze; }
    std::optional<GoalieLine> CurrentGoalieLine(const CPlayer&) const override { return goalieLine; }
    bool SurnameSharedOnIce(const CPlayer& player) const override
    {
        return &player == sharesSurnameOnIce;
    }
};

// An engine fed from XML text, a small world, the display helper and its settings.
class TextEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pSavedHelper = g_pHelper;
        g_pHelper = &m_Helper;
        // Draws left in the script by an earlier test would otherwise be used up by this one.
        g_Random.ClearScript();
    }
    void TearDown() override
    {
        g_Random.ClearScript();
        g_pHelper = m_pSavedHelper;
        g_pSettings = m_pSavedSettings;
    }

    // Reads the document and starts a game, as the match engine does.
    void Load(const QString& xml, bool startGame = true)
    {
        // The result is dropped, so a refused document shows itself in what the engine holds
        // afterwards.
        m_Engine.ReadTextData(xml.toUtf8(), QStringLiteral("test"));
        if (startGame)
            m_Engine.ResetForGame();
    }
    // One category of plain sentences, one OBJ per sentence, ids from 1.
    static QString Category(int id, const QStringList& sentences)
    {
        QString xml = QStringLiteral("<CAT id=\"%1\">").arg(id);
        // Escaping lets a sentence hold quotes or ampersands; the XML parser undoes it. The
        // sentence is inserted last, so percent signs in it are not taken for markers.
        for (int i = 0; i < sentences.size(); ++i)
            xml +=
                QStringLiteral("<OBJ id=\"%1\" text=\"%2\"/>").arg(i + 1).arg(sentences[i].toHtmlEscaped());
        return xml + QStringLiteral("</CAT>");
    }
    static QString File(const QString& body)
    {
        return QStringLiteral("<TEXT_FILE>") + body + QStringLiteral("</TEXT_FILE>");
    }

    void Name(CPerson* person, const QString& first, const QString& last) { m_World.SetName(person, first, last); }

    TestWorld m_World;
    CSettings m_Settings;
    CHelper m_Helper;
    TextEngine m_Engine;
    FakeLiveGame m_LiveGame;

private:
    CSettings* m_pSavedSettings = nullptr;
    CHelper* m_pSavedHelper = nullptr;
};
