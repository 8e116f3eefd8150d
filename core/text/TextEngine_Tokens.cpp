// The injury tokens: they read the injured player and his injury type.
#include "core/text/TextEngine.h"

#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/text/TEXT_CATEGORY.h"

// Picks the text for one injury token. Both the player and the injury must be found first;
// otherwise the result is a single space, whatever the token. A name that matches no branch comes
// back unchanged.
QString TextEngine::get_replacement_injury(const TEXT_CATEGORY& category, const QString& name) const
{
    const CPlayer* player = category.FindObject(TextKind::Person, 1).Player();
    const CInjuryType* injury = player ? DATABASE::GetInjuryType(player->m_iInjuryId) : nullptr;
    if (!injury)
    {
        LogLine(QStringLiteral("TextEngine get_replacement_injury - Injury -> NULL "));
        return QStringLiteral(" ");
    }
    // Stands in while g_pHelper is null, so the date and duration branches need no null check of
    // their own.
    static const CHelper fallback;
    const CHelper& helper = g_pHelper ? *g_pHelper : fallback;

    if (name == u"injuryevent")
    {
        if (category.FindObject(TextKind::Game, 1).IsNone())
            return QStringLiteral(" ");
        // Scales the draw to 0..4: 2147483648 gives k = 2, but the top value 4294967295 gives
        // exactly 4, one past the last entry. The test below turns that case into an empty text
        // instead of reading beyond the array.
        const int k = static_cast<int>(g_Random.NextInt32() / 4294967295.0 * 4);
        static const char* const kEvents[] = {"fighting", "skating", "colliding with the board",
                                              "colliding with the goal"};
        return k < 4 ? QString::fromLatin1(kEvents[k]) : QString();
    }
    if (name == u"injury")
        return injury->HasShownName() ? injury->ShownName().toHtmlEscaped() : injury->GetName().toLower().toHtmlEscaped();
    if (name == u"injury capital")
        return injury->ShownName().toHtmlEscaped();
    if (name == u"injurydate")
        return helper.GetDateTextShort(CPerson::Today());
    if (name == u"injurydescription")
        return injury->ShownDescription().toHtmlEscaped();
    if (name == u"injurydescription capital")
        return injury->ShownDescriptionCapital().toHtmlEscaped();
    if (name == u"injurytime" || name == u"injurytime capital")
        return helper.GetDurationText(player->m_iInjuryDays);
    return name;
}
