/*
 * Copies tactics between a club and the stored templates, and tests a template's situation code
 * against the state of a game. The block is assigned whole in both directions, so neither side
 * follows later changes to the other. A template made from a club keeps code 11, which score
 * classes 0 to 4 all turn down until another code is set.
 */
#include "core/tactics/CTacticTemplate.h"

#include "core/database/RecordLists.h"

CTacticTemplate::CTacticTemplate() = default;

void CTacticTemplate::ApplyTo(TacticBlock& clubTactics) const
{
    clubTactics = m_Tactics;
}

CTacticTemplate* CTacticTemplate::AddFromClub(const TacticBlock& clubTactics)
{
    auto* made = new CTacticTemplate();
    // The id comes from the append, so the name can only be built after it.
    made->m_iId = g_TacticTemplates.append(made);
    made->m_sName = QStringLiteral("Template %1").arg(made->m_iId);
    made->m_Tactics = clubTactics;
    return made;
}

bool CTacticTemplate::MatchesSituation(uint16_t scoreClass, int strengthClass) const
{
    // The codes form a grid: rows by score class, columns by strength class,
    // with one code each for far ahead and far behind.
    const auto in = [c = SituationCode](std::initializer_list<int> codes)
    {
        for (int code : codes)
            if (c == code)
                return true;
        return false;
    };
    // Both classes must accept the code: score class 1 leaves 7, 8 and 9, and strength class 0
    // then passes only 8.
    switch (scoreClass)
    {
    case 0:
        if (!in({10}))
            return false;
        break;
    case 1:
        if (!in({7, 8, 9}))
            return false;
        break;
    case 2:
        if (!in({1, 2, 3}))
            return false;
        break;
    case 3:
        if (!in({0}))
            return false;
        break;
    case 4:
        if (!in({4, 5, 6}))
            return false;
        break;
    default:
        break;
    }
    switch (strengthClass)
    {
    case 0:
        return in({2, 5, 8});
    case 1:
        return in({3, 6, 9});
    case 2:
        return in({1, 4, 10});
    default:
        return true;
    }
}
