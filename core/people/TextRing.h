#pragma once

#include <QString>
#include <array>

// A small ring of texts handed out by reference: a result stays valid until the
// same operation has been called five more times on the same thread. The
// day's games name their men on several threads at once, so each thread keeps
// its own ring (thread_local) and none takes a lock.
class TextRing
{
public:
    QString& Next()
    {
        QString& slot = m_aTexts[m_iNext];
        m_iNext = (m_iNext + 1) % static_cast<int>(m_aTexts.size());
        return slot;
    }

private:
    std::array<QString, 5> m_aTexts;
    int m_iNext = 0;
};
