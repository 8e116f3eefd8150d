#pragma once

#include "core/text/TextArg.h"

#include <QList>
#include <QString>
#include <array>

class LiveGameContext;
class TEXT_CATEGORY;

// The phrase store of the open game, made from the text-template file when a game
// is opened and freed when it closes. Callers ask for a text of a numbered
// category about up to five objects; the engine picks one of the category's
// sentences and fills its tokens from the objects.
class TextEngine
{
public:
    static constexpr int kSlots = 5;
    static constexpr int kRingSize = 10;

    TextEngine();
    virtual ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Reads the file of that name from the "text" folder of the user data folder,
    // replacing the categories held before. False, with nothing changed, when the
    // name is empty, the folder or the file is missing, or the file is not
    // well-formed XML (that is logged): the engine never holds half a file.
    bool LoadTextFile(const QString& fileName);
    // Reads an XML document into new categories and takes them in place of the
    // old ones only when the whole document was read; the test seam of the
    // loader, used by LoadTextFile.
    bool ReadTextData(const QByteArray& data, const QString& sourceName);
    // The game's sentences in the player's language (0 English, 1 German, 2
    // French): "english.xml", then the language's own file over it, whose
    // categories take the place of the English ones of the same number; a
    // category the language's file lacks, or a missing file, stays English.
    bool LoadGameTextFiles(int language);
    static QString LanguageTextFileName(int language);
    // The test seam of the overlay: reads a document and puts each of its
    // categories in place of the held category of the same number. False, with
    // nothing changed, when the document cannot be read.
    bool OverlayTextData(const QByteArray& data, const QString& sourceName);
    void FreeCategories();
    // New per-game counters and chance draws for every sentence; the match engine
    // calls it at the start of every game it plays.
    void ResetForGame();

    // The chosen sentence with its tokens replaced. The text stays valid for ten
    // further calls. Every caller passes -1 as the selector.
    const QString& GetText(int category, TextArg o1 = {}, int k1 = TextKind::None, TextArg o2 = {},
                           int k2 = TextKind::None, TextArg o3 = {}, int k3 = TextKind::None, TextArg o4 = {},
                           int k4 = TextKind::None, TextArg o5 = {}, int k5 = TextKind::None,
                           int selector = -1);

    QString get_replacement_injury(const TEXT_CATEGORY& category, const QString& name) const;

    const std::array<TextSlot, kSlots>& Slots() const { return m_aSlots; }
    const QList<TEXT_CATEGORY*>& Categories() const { return m_lCategories; }
    const QString& GetVersion() const { return m_sVersion; }

    // The live game the commentary is about; null outside live games. Not owned.
    void SetLiveGame(const LiveGameContext* game) { m_pLiveGame = game; }
    const LiveGameContext* GetLiveGame() const { return m_pLiveGame; }

private:
    QString m_sVersion;
    QList<TEXT_CATEGORY*> m_lCategories; // owned
    std::array<TextSlot, kSlots> m_aSlots;
    std::array<QString, kRingSize> m_aRing;
    int m_iRingNext = 0;
    const LiveGameContext* m_pLiveGame = nullptr;
};

extern TextEngine* g_pTextEngine;
