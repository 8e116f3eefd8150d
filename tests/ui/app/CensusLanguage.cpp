#include "ui/app/CensusLanguage.h"

#include "ui/app/CensusChecks.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/CState.h"
#include "core/database/RecordLists.h"
#include "core/league/CAward.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

// Named, not anonymous: the test files are compiled in batches.
namespace census_language
{
// Everyday English words that the interface's texts carry between the
// words of the game.
const char* const kEveryday[] = {"the",  "and",  "of",   "to",     "for",   "with", "your", "this",
                                 "that", "from", "you",  "are",    "is",    "has",  "have", "not",
                                 "no",   "yes",  "all",  "new",    "next",  "back", "show", "select",
                                 "set",  "edit", "save", "cancel", "close", "done", "none", "please"};

// Words both languages write as English does: units, marks and the
// abbreviations hockey shares.
const char* const kShared[] = {"ok", "vs", "gm", "usd", "eur", "id",
                               // the positions' short names, as the engine writes them in every language
                               "ld", "rd", "lw", "rw"};

// Texts that reach the screens from the engine, the shipped world's files or
// the screens another change translates (the league's rules page, the news
// inbox), each named by the widget that shows it and the form of its text:
// they leave this list as those translations come in, and none is added for
// a text a screen writes itself.
struct LeftToOthers
{
    const char* screen; // the screen's name, a pattern
    const char* widget; // the object name, a pattern
    const char* text;   // a pattern on the whole text
    const char* from;
};
const LeftToOthers kLeftToOthers[] = {
    {".*", ".*", "#Error: category not found",
     "the text engine's phrases of scouting reports and contract talks"},
    {".*", "clip_content_background", ".*", "the text engine's contract talk"},
    {".*", "manager_home_label|zev_header", ".*", "the engine's news and previews"},
    {".*", "Lineup(Home|Away)\\w+", "\\(GF: -?[\\d:]+ / SF: -?[\\d:]+\\)$", "the engine's player line text"},
    {".*", "QLabel", "^OFF: \\d+ DEF: \\d+ PHY: \\d+ MEN: \\d+$", "the engine's rating sums of a player"},
    {".*", "HeaderTableLabel",
     "^(GAMES|WINS|LOSSES|LOSS OT|LOSS PS|POINTS|GOALS F|GOALS A|DIFF|HOME|AWAY|S/O)$",
     "the engine's standings columns"},
    {".*", "complex_menu_button", "^\\d{4}-\\d{2}-\\d{2}: ", "the engine's league events"},
    {".*", "start_screen_version", ".*", "the engine's version text"},
    {".*", "_author|_name|_DatabaseCombo", ".*", "the shipped world's own description"},
    {"LeagueInfoScreen", "_\\w+",
     "^(\\d+ (Players|Rounds|Years|Games|Shots|Day\\(s\\)|Minute\\(s\\)|Team\\(s\\))|Yes|No|None|No Maximum "
     "Age|No Relegation)$",
     "the league's rules page"},
    {"(Manager|League|Team)NewsScreen", "Header", "^(DATE|Subject)$", "the news inbox"},
    {"(Manager|League|Team)NewsScreen", "title_label", "^MESSAGE ID:$", "the news inbox"},
    {"(Manager|League|Team)NewsScreen", "action|action_menu",
     "^(DELETE MESSAGE|DELETE ALL MESSAGES|READ ALL MESSAGES|Respond to Message)$", "the news inbox"},
};

bool Matches(const char* pattern, const QString& text)
{
    return QRegularExpression(QStringLiteral("^(?:%1)$").arg(QLatin1String(pattern))).match(text).hasMatch();
}

bool LeftToOthers(const QString& screen, const QString& widget, const QString& text)
{
    for (const auto& left : kLeftToOthers)
        if (Matches(left.screen, screen) &&
            QRegularExpression(QStringLiteral("^(?:%1)$").arg(QLatin1String(left.widget)))
                .match(widget)
                .hasMatch() &&
            QRegularExpression(QLatin1String(left.text)).match(text).hasMatch())
            return true;
    return false;
}

// The repository root, reached through the build folder's "tests" link and
// taken as the test program starts: the suites work in folders of their own.
const QString kSourceRoot = QFileInfo(QStringLiteral(RIMEHOLT_SOURCE_DIR "/tests"))
                                .canonicalFilePath()
                                .section(QLatin1Char('/'), 0, -2);

struct Vocabulary
{
    QSet<QString> english;      // words of the interface's English texts
    QSet<QString> foreign;      // words of the translations
    QSet<QString> sources;      // whole English texts, folded, that the translation changes
    QSet<QString> translations; // whole translations, folded
};

QString Folded(const QString& text)
{
    return text.simplified().toLower();
}

// The two vocabularies of a language, read once from its Qt Linguist source.
const Vocabulary& VocabularyOf(const QString& language)
{
    static QHash<QString, Vocabulary> read;
    auto it = read.find(language);
    if (it != read.end())
        return *it;
    Vocabulary v;
    QFile file(kSourceRoot + QStringLiteral("/data/languages/rimeholt_") + language + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
    else
    {
        QXmlStreamReader xml(&file);
        QString lastSource;
        while (!xml.atEnd())
        {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const bool source = xml.name() == QLatin1String("source");
            const bool translation =
                xml.name() == QLatin1String("numerusform") ||
                (xml.name() == QLatin1String("translation") &&
                 xml.attributes().value(QLatin1String("numerus")) != QLatin1String("yes"));
            if (!source && !translation)
                continue;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            for (const QString& word : census::Words(text))
                (source ? v.english : v.foreign).insert(word);
            if (source)
                lastSource = Folded(text);
            else
            {
                if (Folded(text) != lastSource)
                    v.sources.insert(lastSource);
                v.translations.insert(Folded(text));
            }
        }
    }
    for (const QString& translation : std::as_const(v.translations))
        v.sources.remove(translation);
    for (const char* word : kEveryday)
        v.english.insert(QLatin1String(word));
    return *read.insert(language, v);
}

void AddNameWords(QSet<QString>& names, const QString& name)
{
    for (const QString& word : census::Words(name))
        names.insert(word);
}

// The words of the world's own names, which every language writes alike.
QSet<QString> NameWords()
{
    QSet<QString> names;
    for (const char* word : kShared)
        names.insert(QLatin1String(word));
    for (const CTeam* team : g_Teams)
    {
        AddNameWords(names, team->GetFullName(-1));
        AddNameWords(names, team->GetNickname());
        AddNameWords(names, team->GetAbbreviation());
    }
    for (const CLeague* league : g_Leagues)
    {
        AddNameWords(names, league->GetName());
        AddNameWords(names, league->GetAbbreviation());
        for (const QString& conference : league->m_vConferenceNames)
            AddNameWords(names, conference);
        for (const QString& division : league->m_vDivisionNames)
            AddNameWords(names, division);
        // The league's trophies are named in its own world, as its clubs are.
        for (const CAward& award : league->m_vAwards)
            AddNameWords(names, award.m_sName);
    }
    for (const auto* list : {&g_Players, &g_RetiredPlayers})
        for (const CPlayer* player : *list)
        {
            AddNameWords(names, player->GetFullName());
            AddNameWords(names, player->GetNickName());
        }
    for (const CPersonnel* staff : g_Personnel)
    {
        AddNameWords(names, staff->GetFullName());
        AddNameWords(names, staff->GetNickName());
    }
    for (const CNation* nation : g_Nations)
    {
        AddNameWords(names, nation->GetName());
        AddNameWords(names, nation->GetAbbreviation());
    }
    for (const CState* state : g_States)
    {
        AddNameWords(names, state->GetName());
        AddNameWords(names, state->GetAbbreviation());
    }
    for (const CRegion* region : g_Regions)
        AddNameWords(names, region->GetName());
    for (const CDraft* draft : g_Drafts)
        AddNameWords(names, draft->GetName());
    for (const CArena* arena : g_Arenas)
        AddNameWords(names, arena->GetName());
    for (const CCity* city : g_Cities)
        AddNameWords(names, city->GetName());
    for (const CTournament* tournament : g_Tournaments)
        AddNameWords(names, tournament->GetName());
    return names;
}

QString PlainText(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText ||
        (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// A text shortened to its room ends in the part of a word it cut, which is
// no word of any language: "KESTREL HARBOUR IS…" reads "kestrel harbour".
QString WithoutCutWord(const QString& text)
{
    static const QRegularExpression cut(QStringLiteral("[A-Za-z]+\\x{2026}\\s*$"));
    QString whole = text;
    whole.remove(cut);
    return whole;
}

QString NameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The texts a player reads on the widget.
QStringList ShownTexts(QWidget* w)
{
    QStringList texts;
    if (auto* label = qobject_cast<QLabel*>(w))
        texts << PlainText(label);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        texts << button->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
    {
        // A list of single letters picks names by their initial.
        bool letters = true;
        for (int i = 0; i < combo->count(); ++i)
            letters = letters && combo->itemText(i).size() == 1;
        for (int i = 0; i < combo->count() && !letters; ++i)
            texts << combo->itemText(i);
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        texts << edit->placeholderText();
    else if (auto* tabs = qobject_cast<QTabBar*>(w))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    else if (auto* header = qobject_cast<QHeaderView*>(w))
    {
        if (header->model())
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    texts << header->model()->headerData(i, header->orientation()).toString();
    }
    // A list's rows hold the world's records (names, dates, figures); the
    // list's headings and the widgets around it carry its words.
    else if (qobject_cast<QAbstractItemView*>(w))
        return texts;
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        texts << box->title();
    texts << w->toolTip();
    return texts;
}
} // namespace census_language

QStringList census::Words(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QStringList words;
    // Placeholders and markup are no words a player reads.
    static const QRegularExpression marks(QStringLiteral("%(?:n|L?\\d+)|<[^>]*>|&[a-z]+;"));
    // The ordinal ending of a figure (a date, a rank) counts with its figure.
    static const QRegularExpression ordinal(QStringLiteral("\\b(\\d+)(?:st|nd|rd|th|ST|ND|RD|TH)\\b"));
    QString plain = text;
    plain.replace(marks, QStringLiteral(" "));
    plain.replace(ordinal, QStringLiteral("\\1"));
    for (auto it = word.globalMatch(plain); it.hasNext();)
        words << it.next().captured().toLower();
    return words;
}

QStringList census::EnglishLeft(QWidget* window, const QString& screen, const QString& language)
{
    const census_language::Vocabulary& vocabulary = census_language::VocabularyOf(language);
    const QSet<QString> names = census_language::NameWords();
    QStringList found;
    QSet<QString> told;
    for (QWidget* w : ReadLayer(window)->findChildren<QWidget*>())
    {
        if (!w->isVisible() || w->window() != window || w->size().isEmpty())
            continue;
        for (const QString& text : census_language::ShownTexts(w))
        {
            QStringList english;
            for (const QString& word : Words(census_language::WithoutCutWord(text)))
                if (word.size() > 1 && vocabulary.english.contains(word) &&
                    !vocabulary.foreign.contains(word) && !names.contains(word) && !english.contains(word))
                    english << word;
            // A whole text of the interface's, left as it is in English;
            // one of names and shared abbreviations alone is written alike.
            const QStringList words = Words(text);
            const bool named = std::all_of(words.begin(), words.end(),
                                           [&](const QString& word) { return names.contains(word); });
            if (english.isEmpty() && !named && vocabulary.sources.contains(census_language::Folded(text)))
                english << census_language::Folded(text);
            const QString line = QStringLiteral("%1: %2 \"%3\": English in %4 (%5)")
                                     .arg(screen, census_language::NameOf(w), text.simplified().left(80),
                                          language, english.join(QLatin1Char(' ')));
            if (!english.isEmpty() && !told.contains(line) &&
                !census_language::LeftToOthers(screen, census_language::NameOf(w), text))
            {
                told.insert(line);
                found << line;
            }
        }
    }
    return found;
}
