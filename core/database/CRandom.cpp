#include "core/database/CRandom.h"

#include <QFile>
#include <chrono>
#include <cmath>
#include <ctime>

CRandom g_Random;

namespace
{
// Seeds the global generator during static initialisation, so the very first
// draw of the program is already unpredictable.
struct SeedAtStart
{
    SeedAtStart() { g_Random.Seed(); }
} s_SeedAtStart;

uint32_t s_uSeedCounter = 0;
} // namespace

CRandom::CRandom()
{
    InitGenrand(5489u);
}

void CRandom::InitGenrand(uint32_t seed)
{
    m_aState[0] = seed;
    for (int i = 1; i < N; ++i)
        m_aState[i] = 1812433253u * (m_aState[i - 1] ^ (m_aState[i - 1] >> 30)) + static_cast<uint32_t>(i);
    m_iLeft = 0;
    m_iNext = 0;
}

void CRandom::InitByArray(const uint32_t* key, int length)
{
    InitGenrand(19650218u);
    int i = 1;
    int j = 0;
    for (int k = (N > length ? N : length); k; --k)
    {
        m_aState[i] = (m_aState[i] ^ ((m_aState[i - 1] ^ (m_aState[i - 1] >> 30)) * 1664525u)) + key[j] +
                      static_cast<uint32_t>(j);
        ++i;
        ++j;
        if (i >= N)
        {
            m_aState[0] = m_aState[N - 1];
            i = 1;
        }
        if (j >= length)
            j = 0;
    }
    for (int k = N - 1; k; --k)
    {
        m_aState[i] = (m_aState[i] ^ ((m_aState[i - 1] ^ (m_aState[i - 1] >> 30)) * 1566083941u)) -
                      static_cast<uint32_t>(i);
        ++i;
        if (i >= N)
        {
            m_aState[0] = m_aState[N - 1];
            i = 1;
        }
    }
    m_aState[0] = 0x80000000u;
    Regenerate();
}

void CRandom::Seed()
{
    QFile urandom(QStringLiteral("/dev/urandom"));
    if (urandom.open(QIODevice::ReadOnly))
    {
        uint32_t key[N];
        const qint64 want = static_cast<qint64>(sizeof(key));
        if (urandom.read(reinterpret_cast<char*>(key), want) == want)
        {
            InitByArray(key, N);
            return;
        }
    }
    // Fallback: fold the bytes of the time and the processor clock into one seed.
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    const uint32_t clk = static_cast<uint32_t>(std::clock());
    uint32_t h1 = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&now);
    for (size_t i = 0; i < sizeof(now); ++i)
        h1 = h1 * 257u + p[i];
    uint32_t h2 = 0;
    p = reinterpret_cast<const unsigned char*>(&clk);
    for (size_t i = 0; i < sizeof(clk); ++i)
        h2 = h2 * 257u + p[i];
    InitGenrand((h1 + s_uSeedCounter++) ^ h2);
    Regenerate();
}

void CRandom::Regenerate()
{
    // The reference twist in three runs, so that no word needs a wrap-around index.
    const auto twist = [](uint32_t word, uint32_t next, uint32_t far)
    {
        const uint32_t y = (word & 0x80000000u) | (next & 0x7fffffffu);
        return far ^ (y >> 1) ^ ((next & 1u) ? 0x9908b0dfu : 0u);
    };
    int i = 0;
    for (; i < N - M; ++i)
        m_aState[i] = twist(m_aState[i], m_aState[i + 1], m_aState[i + M]);
    for (; i < N - 1; ++i)
        m_aState[i] = twist(m_aState[i], m_aState[i + 1], m_aState[i + M - N]);
    m_aState[N - 1] = twist(m_aState[N - 1], m_aState[0], m_aState[M - 1]);
    m_iNext = 0;
    m_iLeft = N;
}

uint32_t CRandom::NextInt32Slow()
{
    ++m_uDraws;
    if (!m_Script.empty())
    {
        const Scripted s = m_Script.front();
        m_Script.pop_front();
        if (!s.bReal)
            return s.uWord;
        const double r = s.dReal < 0.0 ? 0.0 : (s.dReal > 1.0 ? 1.0 : s.dReal);
        return static_cast<uint32_t>(std::llround(r * 4294967295.0));
    }
    if (m_iLeft == 0)
        Regenerate();
    --m_iLeft;
    return Temper(m_aState[m_iNext++]);
}

double CRandom::NextRealSlow()
{
    if (!m_Script.empty() && m_Script.front().bReal)
    {
        ++m_uDraws;
        const double r = m_Script.front().dReal;
        m_Script.pop_front();
        return r;
    }
    return WordToReal(NextInt32Slow());
}

void CRandom::ScriptReals(const std::vector<double>& reals)
{
    for (double r : reals)
        m_Script.push_back({true, r, 0});
}

void CRandom::ScriptWords(const std::vector<uint32_t>& words)
{
    for (uint32_t w : words)
        m_Script.push_back({false, 0.0, w});
}

void CRandom::ClearScript()
{
    m_Script.clear();
}
