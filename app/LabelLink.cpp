/*
 * Turns the text of a clicked link into a LabelLink by plain substring tests. Page links are tried
 * first and checked against a fixed list of screens; other targets go down the keyword table,
 * where the first hit fixes kind and screen type. The kind stays None until the value has passed
 * its check, so kind, not the other fields, tells whether the link can be followed.
 */
#include "app/LabelLink.h"

#include <QStringList>

namespace LabelLinkLocal
{
// Row order matters because matching is by substring: "player_retired#4" also contains "player",
// so the longer word must come first.
struct Keyword
{
    const char* lower;
    const char* upper; // null: only as written
    LabelLink::Kind kind;
    int screenType;
};

// In the order they are tested: the first that the target contains decides.
const Keyword kKeywords[] = {
    {"draft", nullptr, LabelLink::Kind::Draft, 30},
    {"game_result_po", nullptr, LabelLink::Kind::Game, 50},
    {"game_result", nullptr, LabelLink::Kind::Game, 50},
    {"TEAMINFO", nullptr, LabelLink::Kind::TeamHome, 42},
    {"team", "TEAM", LabelLink::Kind::Team, 1},
    {"league_standings", "LEAGUE_STANDINGS", LabelLink::Kind::Standings, 7},
    {"league", "LEAGUE", LabelLink::Kind::League, 41},
    {"player_retired", nullptr, LabelLink::Kind::RetiredPlayer, 11},
    {"player", "PLAYER", LabelLink::Kind::Player, 11},
    {"personal", "PERSONAL", LabelLink::Kind::Personnel, 31},
};

// The screens a page link may name.
const int kPages[] = {1, 5, 10, 28, 30, 33, 38, 39, 42, 45, 48, 56};

bool Contains(const QString& target, const char* word)
{
    return word && target.contains(QLatin1String(word));
}
} // namespace LabelLinkLocal

LabelLink ReadLabelLink(const QString& target)
{
    using namespace LabelLinkLocal;
    LabelLink link;
    const int hash = target.indexOf(QLatin1Char('#'));
    if (hash >= 0 && hash == target.size() - 1)
        return link;
    const QString valueText = hash < 0 ? target : target.mid(hash + 1);

    if (target.contains(QLatin1String("page")))
    {
        int id = valueText.toInt();
        int parameter = -1;
        // "page#1;-3" gives id 1 and parameter -3; the whole text "1;-3" would read as 0.
        if (valueText.contains(QLatin1Char(';')))
        {
            id = valueText.section(QLatin1Char(';'), 0, 0).toInt();
            parameter = valueText.section(QLatin1Char(';'), 1, 1).toInt();
        }
        for (int page : kPages)
        {
            if (page == id)
            {
                link.kind = LabelLink::Kind::Page;
                link.screenType = id;
                link.parameter = parameter;
            }
        }
        return link;
    }

    for (const Keyword& keyword : kKeywords)
    {
        if (!Contains(target, keyword.lower) && !Contains(target, keyword.upper))
            continue;
        link.screenType = keyword.screenType;
        link.gameLink = keyword.kind == LabelLink::Kind::Game;
        // Compares the text, as == on two char pointers would compare addresses.
        // "game_result_po#40#2" splits into three parts, giving game 40 and tournament 2.
        if (QLatin1String(keyword.lower) == QLatin1String("game_result_po"))
        {
            const QStringList parts = target.split(QLatin1Char('#'));
            if (parts.size() <= 2)
                return {LabelLink::Kind::None, -1, -1, true, -1, -1};
            link.value = parts.at(1).toInt();
            link.tournament = parts.at(2).toInt();
            if (link.tournament < 0)
                return {LabelLink::Kind::None, -1, -1, true, -1, -1};
        }
        else
            link.value = valueText.toInt();
        // A negative value leaves kind at None, though screenType and gameLink are already set.
        if (link.value >= 0)
            link.kind = keyword.kind;
        return link;
    }
    return link;
}
