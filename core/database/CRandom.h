#pragma once

#include <cstdint>
#include <deque>
#include <vector>

// The one random generator of the game: MT19937 with the reference tempering and
// two real-valued draws built on it. Every random decision of the world draws here.
//
// Tests can script draws: queued values are returned before the generator is
// consulted, and the draw counter tells how many draws a rule consumed.
class CRandom
{
public:
    CRandom();

    void InitGenrand(uint32_t seed);
    void InitByArray(const uint32_t* key, int length);
    // Seeds from /dev/urandom, or from the time and processor clock when that fails.
    void Seed();

    // The draws most rules make run inline: nothing scripted and a word left
    // in the state. The rest (a script, a spent state) goes the long way. The
    // match engine draws at every step, so the compiler is told to inline
    // them everywhere rather than left to weigh it call by call. Each refill
    // of the state tempers its words and scales them to reals all at once,
    // so a draw only hands out the next one; the place it moves on from
    // counts it.
    [[gnu::always_inline]] uint32_t NextInt32()
    {
        if (m_iNext >= m_iEnd)
            return NextInt32Slow();
        return m_aWord[m_iNext++];
    }
    // A real in [0, 1]; both ends are reachable.
    [[gnu::always_inline]] double NextReal()
    {
        if (m_iNext >= m_iEnd)
            return NextRealSlow();
        return m_aReal[m_iNext++];
    }
    // A real in [0, x]; both 0 and x are reachable.
    double NextRealUpTo(double x) { return NextReal() * x; }

    // Test seam.
    void ScriptReals(const std::vector<double>& reals);
    void ScriptWords(const std::vector<uint32_t>& words);
    void ClearScript();
    int ScriptedLeft() const { return static_cast<int>(m_Script.size()); }
    uint64_t DrawCount() const { return m_uDraws + static_cast<uint64_t>(m_iNext - m_iCountedUpTo); }
    void ResetDrawCount()
    {
        m_uDraws = 0;
        m_iCountedUpTo = m_iNext;
    }

    static constexpr double kUnit = 1.0 / 4294967295.0;
    // The largest word a draw gives; it maps to the top of every range.
    static constexpr uint32_t kLargestWord = 0xFFFFFFFFu;

    // The reference tempering of a state word.
    static constexpr uint32_t Temper(uint32_t y)
    {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }
    // A word as a real in [0, 1], as the product taken in extended precision
    // rounds it. kUnit is 2^-32 + 2^-64, so the exact product is the word
    // written twice over 64 bits: the extended product is exact, and a
    // double product rounds it once, the same way.
    static double WordToReal(uint32_t word) { return static_cast<double>(word) * kUnit; }

private:
    uint32_t NextInt32Slow();
    double NextRealSlow();
    void Regenerate();
    // The draws of the state handed out so far go into the count.
    void CountHandedOut()
    {
        m_uDraws += static_cast<uint64_t>(m_iNext - m_iCountedUpTo);
        m_iCountedUpTo = m_iNext;
    }
    void ScriptChanged() { m_iEnd = m_Script.empty() ? N : 0; }

    struct Scripted
    {
        bool bReal;
        double dReal;
        uint32_t uWord;
    };

    static constexpr int N = 624;
    static constexpr int M = 397;
    uint32_t m_aState[N];
    // The state's words tempered, and as reals, from the last refill.
    uint32_t m_aWord[N];
    double m_aReal[N];
    // The next word to hand out; N when the state is spent.
    int m_iNext = N;
    // Where the inline draws stop: N, or 0 while a script is queued.
    int m_iEnd = N;
    // The draws counted: the scripted ones and those of the state up to
    // m_iCountedUpTo; every word handed out from there on is a draw too.
    uint64_t m_uDraws = 0;
    int m_iCountedUpTo = N;
    std::deque<Scripted> m_Script;
};

// The world's generator, seeded before main runs.
extern CRandom g_WorldRandom;
// The generator this thread draws from: the world's, or, while a worker plays
// one of the day's games, that game's own, so that the games of a day played at
// the same time draw the same numbers whichever thread plays them. Known to be
// set without a call, and the game's programs hold it themselves (the core is
// linked into each of them, never loaded as a library), so a draw reads it
// with one load from the thread's block.
extern constinit thread_local CRandom* g_pThreadRandom [[gnu::tls_model("local-exec")]];

// What every rule draws through: the generator of the running thread.
class CThreadRandom
{
public:
    [[gnu::always_inline]] uint32_t NextInt32() const { return g_pThreadRandom->NextInt32(); }
    [[gnu::always_inline]] double NextReal() const { return g_pThreadRandom->NextReal(); }
    [[gnu::always_inline]] double NextRealUpTo(double x) const { return g_pThreadRandom->NextRealUpTo(x); }
    void InitGenrand(uint32_t seed) const { g_pThreadRandom->InitGenrand(seed); }
    void InitByArray(const uint32_t* key, int length) const { g_pThreadRandom->InitByArray(key, length); }
    void Seed() const { g_pThreadRandom->Seed(); }
    void ScriptReals(const std::vector<double>& reals) const { g_pThreadRandom->ScriptReals(reals); }
    void ScriptWords(const std::vector<uint32_t>& words) const { g_pThreadRandom->ScriptWords(words); }
    void ClearScript() const { g_pThreadRandom->ClearScript(); }
    int ScriptedLeft() const { return g_pThreadRandom->ScriptedLeft(); }
    uint64_t DrawCount() const { return g_pThreadRandom->DrawCount(); }
    void ResetDrawCount() const { g_pThreadRandom->ResetDrawCount(); }
    // The generator itself, to copy its state.
    operator const CRandom&() const { return *g_pThreadRandom; }

    // While it lives, the thread draws from the generator given.
    class Use
    {
    public:
        explicit Use(CRandom& random) : m_pBefore(g_pThreadRandom) { g_pThreadRandom = &random; }
        ~Use() { g_pThreadRandom = m_pBefore; }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        CRandom* m_pBefore;
    };
};

inline constexpr CThreadRandom g_Random{};
