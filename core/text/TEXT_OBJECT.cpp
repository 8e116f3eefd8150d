#include "core/text/TEXT_OBJECT.h"

#include "core/database/CRandom.h"

#include <algorithm>
#include <limits>

TEXT_OBJECT::TEXT_OBJECT()
{
    ResetForGame();
}

void TEXT_OBJECT::SetText(const QString& text)
{
    QString clean = text;
    clean.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    clean.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    clean.replace(QStringLiteral("(nl)(nl)"), QStringLiteral("<br><br>"));
    m_sText = clean;
}

void TEXT_OBJECT::ResetForGame()
{
    m_iUsesThisGame = 0;
    m_bUsedX1 = false;
    m_bUsedX2 = false;
    if (m_dUsageChance > 0)
    {
        const double u = g_Random.NextInt32() / 4294967295.0;
        // The loader keeps chances within 0..100; a chance set in code is held there too.
        m_bEnabledThisGame = static_cast<int64_t>(std::min(m_dUsageChance, 100.0) * 10000) >= u * 1000000;
        // A sentence that only turns up in some games should not repeat in them.
        m_bOncePerX1 = true;
        m_bOncePerX2 = true;
    }
    else
    {
        m_bEnabledThisGame = true;
    }
}

void TEXT_OBJECT::Use(QString& result)
{
    if (m_iUsesThisGame < std::numeric_limits<int>::max())
        ++m_iUsesThisGame;
    m_bUsedX1 = true;
    m_bUsedX2 = true;
    result = m_sText.value_or(QString());
}
