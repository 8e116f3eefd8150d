#pragma once

#include "core/text/TEXT_CONDITION.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// One alternative sentence of a text category with its rules: conditions on the
// request's objects, a chance of being available in a game, once-per-game limits
// and exclusions of other sentences. The per-game counters live here too.
class TEXT_OBJECT
{
public:
    TEXT_OBJECT();

    int m_iId = 0;
    int m_iCategoryId = -1;
    // None when the file gives no sentence.
    std::optional<QString> m_sText;
    // Percent; -1 when the object has no chance rule.
    double m_dUsageChance = -1;
    bool m_bOncePerX1 = false;
    bool m_bOncePerX2 = false;
    QList<TEXT_CONDITION> m_lConditions;
    // Not owned: objects of any category.
    QList<TEXT_OBJECT*> m_lExclusions1;
    QList<TEXT_OBJECT*> m_lExclusions2;

    // Per-game state.
    int m_iUsesThisGame = 0;
    bool m_bUsedX1 = false;
    bool m_bUsedX2 = false;
    bool m_bEnabledThisGame = true;
    // -1 not tested in the current choice, 0 conditions false, 1 true.
    int16_t m_iConditionState = -1;

    // Stores a sentence after turning escaped quotes back into quotes and "(nl)(nl)"
    // into a paragraph break.
    void SetText(const QString& text);
    int GetConditionCount() const { return m_lConditions.size(); }
    // Objects with conditions or a chance rule get the first look in a choice.
    bool IsSpecial() const { return !m_lConditions.isEmpty() || m_dUsageChance > 0; }
    // New counters for a game and, with a chance rule, the draw that decides
    // whether the object may be used in it.
    void ResetForGame();
    // Counts the use and copies the sentence into the result.
    void Use(QString& result);
};
