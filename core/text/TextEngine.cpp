/*
 * Loads sentence categories from XML, lays a second language over them where one is chosen, and
 * answers requests by letting the matching category fill a result string. Parsing goes into a
 * separate reader first, so the held list changes only after a successful read. The engine owns
 * the categories, and loading deletes those it replaces, so pointers taken from the list earlier
 * do not survive it.
 */
#include "core/text/TextEngine.h"

#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/text/FrenchElision.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/text/TextFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

TextEngine* g_pTextEngine = nullptr;

TextEngine::TextEngine() = default;

TextEngine::~TextEngine()
{
    FreeCategories();
}

bool TextEngine::LoadTextFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const QDir folder(g_FolderList.value(4) + QStringLiteral("/text"));
    // With an empty folder entry the path would become "/text" at the file system root, so that
    // case is refused even if such a folder exists.
    if (g_FolderList.value(4).isEmpty() || !folder.exists())
        return false;

    // Only a plain file name is looked up, never a path out of the text folder.
    const QString path = folder.filePath(QFileInfo(fileName).fileName());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        LogLine(QStringLiteral("TextEngine LoadTextFile - cannot open %1; the texts held stay").arg(path));
        return false;
    }
    return ReadTextData(file.readAll(), path);
}

bool TextEngine::ReadTextData(const QByteArray& data, const QString& sourceName)
{
    TextFileReader reader;
    if (!reader.Read(data, sourceName))
        return false;
    FreeCategories();
    m_lCategories = reader.TakeCategories();
    m_sVersion = reader.Version();
    return true;
}

QString TextEngine::LanguageTextFileName(int language)
{
    switch (language)
    {
    case 1:
        return QStringLiteral("german.xml");
    case 2:
        return QStringLiteral("french.xml");
    default:
        return QString();
    }
}

// A missing language file leaves the English result as the return value, while one that cannot be
// parsed gives false with the English sentences still held.
bool TextEngine::LoadGameTextFiles(int language)
{
    // The player's copy of the English sentences first; a data folder without
    // one takes the installation's, as the other languages do.
    bool english = LoadTextFile(QStringLiteral("english.xml"));
    // This also covers a player's copy that exists but cannot be opened or parsed.
    if (!english)
    {
        QFile shipped(QDir(g_FolderList.value(0) + QStringLiteral("/default_data/text"))
                          .filePath(QStringLiteral("english.xml")));
        english = !g_FolderList.value(0).isEmpty() && shipped.open(QIODevice::ReadOnly) &&
                  ReadTextData(shipped.readAll(), shipped.fileName());
    }
    const QString own = LanguageTextFileName(language);
    if (own.isEmpty())
        return english;
    // The player's own copy first; a data folder set up before the game
    // shipped this language takes the installation's file.
    QFile file(QDir(g_FolderList.value(4) + QStringLiteral("/text")).filePath(own));
    if (g_FolderList.value(4).isEmpty() || !file.exists())
        file.setFileName(QDir(g_FolderList.value(0) + QStringLiteral("/default_data/text")).filePath(own));
    if (!file.open(QIODevice::ReadOnly))
    {
        LogLine(
            QStringLiteral("TextEngine LoadGameTextFiles - no %1; the English sentences are used").arg(own));
        return english;
    }
    // The overlay stands left of && so that it runs even when English failed to load.
    return OverlayTextData(file.readAll(), file.fileName()) && english;
}

bool TextEngine::OverlayTextData(const QByteArray& data, const QString& sourceName)
{
    TextFileReader reader;
    if (!reader.Read(data, sourceName))
        return false;
    for (TEXT_CATEGORY* category : reader.TakeCategories())
    {
        // The search includes categories appended earlier in this loop, so if the reader returns
        // number 5 twice, the later one replaces the earlier.
        auto held = std::find_if(m_lCategories.begin(), m_lCategories.end(),
                                 [category](const TEXT_CATEGORY* c) { return c->m_iId == category->m_iId; });
        if (held == m_lCategories.end())
            m_lCategories.append(category);
        else
        {
            delete *held;
            *held = category;
        }
    }
    return true;
}

void TextEngine::FreeCategories()
{
    // qDeleteAll leaves the dangling pointers in the list, so it must be cleared before another
    // call could delete them again.
    qDeleteAll(m_lCategories);
    m_lCategories.clear();
}

void TextEngine::ResetForGame()
{
    for (TEXT_CATEGORY* category : m_lCategories)
        category->ResetForGame();
}

const QString& TextEngine::GetText(int category, TextArg o1, int k1, TextArg o2, int k2, TextArg o3, int k3,
                                   TextArg o4, int k4, TextArg o5, int k5, int selector)
{
    // get_text receives the engine rather than the objects, so the slots must be filled before it
    // is called.
    m_aSlots = {TextSlot{o1, k1}, TextSlot{o2, k2}, TextSlot{o3, k3}, TextSlot{o4, k4}, TextSlot{o5, k5}};
    QString& result = m_aRing[m_iRingNext];
    // Index 9 wraps to 0, so the eleventh call reuses the first call's string. Advancing before
    // get_text gives a nested request a different string.
    m_iRingNext = (m_iRingNext + 1) % kRingSize;
    for (TEXT_CATEGORY* cat : m_lCategories)
    {
        if (cat->m_iId == category)
        {
            cat->get_text(*this, result, selector);
            // Elision works on the finished sentence, because a filled token can put a vowel after
            // an article.
            if (g_pSettings && g_pSettings->m_iLanguage == 2)
                result = ElideFrenchBeforeVowels(result);
            return result;
        }
    }
    // Overwrites the text left in this ring entry by an earlier call.
    result = QStringLiteral("#Error: category not found");
    return result;
}
