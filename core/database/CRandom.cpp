#include "core/database/CRandom.h"

#include <QFile>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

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
    CountHandedOut();
    m_iNext = N;
    m_iCountedUpTo = N;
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

// Eight words at a time, written once for any processor: one with 256-bit
// vectors takes them in one go, any other in two halves.
using Words8 = uint32_t __attribute__((vector_size(32)));
using Wide8 = uint64_t __attribute__((vector_size(64)));
using Reals8 = double __attribute__((vector_size(64)));

[[gnu::always_inline]] inline void LoadWords(Words8& v, const uint32_t* words)
{
    std::memcpy(&v, words, sizeof v);
}

// Twists the words [begin, end) of the state, whose far words lie `far` places
// on. Every word read is either one not yet twisted in this pass (the next
// word, the far words of the first run) or one twisted at least eight words
// before (the far words of the second run), so eight words go at a time.
[[gnu::always_inline]] inline void TwistRun(uint32_t* state, int begin, int end, int far)
{
    int i = begin;
    for (; i + 8 <= end; i += 8)
    {
        Words8 word, next, other;
        LoadWords(word, state + i);
        LoadWords(next, state + i + 1);
        LoadWords(other, state + i + far);
        const Words8 y = (word & 0x80000000u) | (next & 0x7fffffffu);
        const Words8 twisted = other ^ (y >> 1) ^ ((0u - (next & 1u)) & 0x9908b0dfu);
        std::memcpy(state + i, &twisted, sizeof twisted);
    }
    for (; i < end; ++i)
        state[i] = TwistWord(state[i], state[i + 1], state[i + far]);
}

// The reference tempering of the words [0, n) and the words as reals. A word
// goes to a double exactly: set as the low half of the double 2^52 it gives
// 2^52 + word, and 2^52 taken off leaves the word.
[[gnu::always_inline]] inline void TemperRun(const uint32_t* state, uint32_t* out, double* reals, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        Words8 y;
        LoadWords(y, state + i);
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        std::memcpy(out + i, &y, sizeof y);
        const Wide8 wide = __builtin_convertvector(y, Wide8) | 0x4330000000000000ull;
        Reals8 r;
        std::memcpy(&r, &wide, sizeof r);
        r = (r - 4503599627370496.0) * CRandom::kUnit;
        std::memcpy(reals + i, &r, sizeof r);
    }
    for (; i < n; ++i)
    {
        out[i] = CRandom::Temper(state[i]);
        reals[i] = CRandom::WordToReal(out[i]);
    }
}

// The reference twist in three runs, so that no word needs a wrap-around
// index, then the words tempered and as reals. Made once for processors with
// 256-bit vectors and once for any other; the loader picks one at the start.
// Under ThreadSanitizer the picking runs before the sanitizer's own start and
// crashes the program, so that build makes the plain one only.
#if defined(__SANITIZE_THREAD__)
#define RIMEHOLT_REFILL_CLONES
#else
#define RIMEHOLT_REFILL_CLONES [[gnu::target_clones("avx2", "default")]]
#endif
RIMEHOLT_REFILL_CLONES void Refill(uint32_t* state, uint32_t* words, double* reals, int n, int m)
{
    TwistRun(state, 0, n - m, m);
    TwistRun(state, n - m, n - 1, m - n);
    state[n - 1] = TwistWord(state[n - 1], state[0], state[m - 1]);
    TemperRun(state, words, reals, n);
}
} // namespace

void CRandom::Regenerate()
{
    Refill(m_aState, m_aWord, m_aReal, N, M);
    CountHandedOut();
    m_iNext = 0;
    m_iCountedUpTo = 0;
}

uint32_t CRandom::NextInt32Slow()
{
    if (!m_Script.empty())
    {
        ++m_uDraws;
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
