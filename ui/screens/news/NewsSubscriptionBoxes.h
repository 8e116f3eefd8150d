#pragma once

#include "core/people/CPersonnel.h"
#include "core/transactions/ManagerSettings.h"

#include <QtGlobal>

// The manager's news subscription as his inbox and his options page show it:
// the levels of the subscription combo and the ten check boxes, each with the
// manager's flag behind it. The texts are translated in the inbox's context.
namespace NewsSubscriptionBoxes
{
struct Box
{
    int id;
    const char* name;
    const char* text;
};
inline constexpr Box kBoxes[10] = {
    {1, "_General_League_News", QT_TRANSLATE_NOOP("ManagerNewsScreen", "General league news")},
    {2, "_Trade_Transaction", QT_TRANSLATE_NOOP("ManagerNewsScreen", "Trade & transactions")},
    {3, "_Contract_News", QT_TRANSLATE_NOOP("ManagerNewsScreen", "Contract news")},
    {4, "_ZEV_News_Stories", QT_TRANSLATE_NOOP("ManagerNewsScreen", "ZEV news stories")},
    {5, "_Game_Performances", QT_TRANSLATE_NOOP("ManagerNewsScreen", "Game performances")},
    {6, "_Special_Accomplishments", QT_TRANSLATE_NOOP("ManagerNewsScreen", "Special accomplishments")},
    {7, "_Major_Awards", QT_TRANSLATE_NOOP("ManagerNewsScreen", "Major awards")},
    {8, "_Minor_Awards", QT_TRANSLATE_NOOP("ManagerNewsScreen", "Minor awards")},
    {9, "_Injury_News", QT_TRANSLATE_NOOP("ManagerNewsScreen", "Injury news")},
    {10, "_Shortlisted_Player", QT_TRANSLATE_NOOP("ManagerNewsScreen", "News involving shortlisted players")},
};
// The box of the shortlist, which stays enabled whatever the level.
inline constexpr int kShortlistBox = 10;
// The subscription levels 0 to 5, translated where they are shown.
inline constexpr const char* kLevels[6] = {
    QT_TRANSLATE_NOOP("ManagerNewsScreen", "No news, only personal messages"),
    QT_TRANSLATE_NOOP("ManagerNewsScreen", "News from your team only"),
    QT_TRANSLATE_NOOP("ManagerNewsScreen", "News from your entire organization"),
    QT_TRANSLATE_NOOP("ManagerNewsScreen", "News from your league"),
    QT_TRANSLATE_NOOP("ManagerNewsScreen", "News from your league & organization"),
    QT_TRANSLATE_NOOP("ManagerNewsScreen", "News from the entire world")};

// Whether the manager reads the news of a box (1..9 the categories 0..8, 10
// the shortlist); false for any other id.
inline bool IsOn(const CPersonnel& manager, int id)
{
    return id >= 1 && id <= ManagerSettings::kNewsGroups && ManagerSettings::OptionsOf(manager).news[id - 1];
}

// The manager's settings with the box turned on or off (a box of no news
// group changes nothing); false for such a box.
inline bool Turn(ManagerSettings::Options& options, int id, bool on)
{
    if (id < 1 || id > ManagerSettings::kNewsGroups)
        return false;
    options.news[id - 1] = on;
    return true;
}
} // namespace NewsSubscriptionBoxes
