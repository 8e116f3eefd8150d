#include "core/database/CRandom.h"

#include <QFile>
#include <chrono>
#include <cmath>
#include <ctime>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

CRandom g_WorldRandom;
constinit thread_local CRandom* g_pThreadRandom [[gnu::tls_model("local-exec")]] = &g_WorldRandom;

namespace
{
// Seeds the global generator during static initialisation, so the very first
// draw of the program is already unpredictable.
struct SeedAtStart
{
    SeedAtStart() { g_WorldRandom.Seed(); }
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
    // The state is twisted before its first word is handed out.
    m_iNext = N;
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

namespace
{
// One word of the reference twist from the word, its successor and the word M
// places on (wrapped).
inline uint32_t TwistWord(uint32_t word, uint32_t next, uint32_t far)
{
    const uint32_t y = (word & 0x80000000u) | (next & 0x7fffffffu);
    return far ^ (y >> 1) ^ ((0u - (next & 1u)) & 0x9908b0dfu);
}

// Twists the words [begin, end) of the state, whose far words lie `far` places
// on. Every word read is either one not yet twisted in this pass (the next
// word, the far words of the first run) or one twisted at least four words
// before (the far words of the second run), so four words go at a time.
inline void TwistRun(uint32_t* state, int begin, int end, int far)
{
    int i = begin;
#if defined(__SSE2__)
    const __m128i upper = _mm_set1_epi32(static_cast<int>(0x80000000u));
    const __m128i lower = _mm_set1_epi32(0x7fffffff);
    const __m128i one = _mm_set1_epi32(1);
    const __m128i matrix = _mm_set1_epi32(static_cast<int>(0x9908b0dfu));
    for (; i + 4 <= end; i += 4)
    {
        const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + i + 1));
        const __m128i other = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + i + far));
        const __m128i y = _mm_or_si128(_mm_and_si128(word, upper), _mm_and_si128(next, lower));
        const __m128i odd = _mm_sub_epi32(_mm_setzero_si128(), _mm_and_si128(next, one));
        const __m128i twisted =
            _mm_xor_si128(_mm_xor_si128(other, _mm_srli_epi32(y, 1)), _mm_and_si128(odd, matrix));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(state + i), twisted);
    }
#endif
    for (; i < end; ++i)
        state[i] = TwistWord(state[i], state[i + 1], state[i + far]);
}

// The reference tempering of the words [0, n), four at a time where it can.
inline void TemperRun(const uint32_t* state, uint32_t* out, int n)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i b = _mm_set1_epi32(static_cast<int>(0x9d2c5680u));
    const __m128i c = _mm_set1_epi32(static_cast<int>(0xefc60000u));
    for (; i + 4 <= n; i += 4)
    {
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + i));
        y = _mm_xor_si128(y, _mm_srli_epi32(y, 11));
        y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 7), b));
        y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 15), c));
        y = _mm_xor_si128(y, _mm_srli_epi32(y, 18));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), y);
    }
#endif
    for (; i < n; ++i)
        out[i] = CRandom::Temper(state[i]);
}
} // namespace

void CRandom::Regenerate()
{
    // The reference twist in three runs, so that no word needs a wrap-around index.
    TwistRun(m_aState, 0, N - M, M);
    TwistRun(m_aState, N - M, N - 1, M - N);
    m_aState[N - 1] = TwistWord(m_aState[N - 1], m_aState[0], m_aState[M - 1]);
    TemperRun(m_aState, m_aWord, N);
    for (int i = 0; i < N; ++i)
        m_aReal[i] = WordToReal(m_aWord[i]);
    m_iNext = 0;
}

uint32_t CRandom::NextInt32Slow()
{
    ++m_uDraws;
    if (!m_Script.empty())
    {
        const Scripted s = m_Script.front();
        m_Script.pop_front();
        ScriptChanged();
        if (!s.bReal)
            return s.uWord;
        const double r = s.dReal < 0.0 ? 0.0 : (s.dReal > 1.0 ? 1.0 : s.dReal);
        return static_cast<uint32_t>(std::llround(r * 4294967295.0));
    }
    if (m_iNext >= N)
        Regenerate();
    return m_aWord[m_iNext++];
}

double CRandom::NextRealSlow()
{
    if (!m_Script.empty())
    {
        if (!m_Script.front().bReal)
            return WordToReal(NextInt32Slow());
        ++m_uDraws;
        const double r = m_Script.front().dReal;
        m_Script.pop_front();
        ScriptChanged();
        return r;
    }
    ++m_uDraws;
    if (m_iNext >= N)
        Regenerate();
    return m_aReal[m_iNext++];
}

void CRandom::ScriptReals(const std::vector<double>& reals)
{
    for (double r : reals)
        m_Script.push_back({true, r, 0});
    ScriptChanged();
}

void CRandom::ScriptWords(const std::vector<uint32_t>& words)
{
    for (uint32_t w : words)
        m_Script.push_back({false, 0.0, w});
    ScriptChanged();
}

void CRandom::ClearScript()
{
    m_Script.clear();
    ScriptChanged();
}
