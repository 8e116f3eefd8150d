#include "core/database/FreedMemory.h"

#include "core/database/RecordPool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The slab allocator the game and its long-run bench are linked with, where
// the build found it (see CMakeLists.txt), answers through mallctl; without it
// the name stays null and the system's allocator does the work.
extern "C" int mallctl(const char* name, void* oldValue, size_t* oldLength, void* newValue, size_t newLength)
    __attribute__((weak));

// Read by the slab allocator when it starts, before main: the same pools as
// the system's allocator gets below, and pages a freed run leaves go back to
// the system at once, as the trim at the turn of the season does for the
// system's allocator. Left to its own clock the allocator keeps them ten
// seconds, in which a day's games and an autosave make the next ones.
extern "C" const char* malloc_conf;
static_assert(kMemoryPools == 4, "the configuration below names the pools");
// The very large blocks (a save's buffers) are served by those pools too, not
// by a pool of their own.
const char* malloc_conf = "narenas:4,dirty_decay_ms:0,muzzy_decay_ms:0,oversize_threshold:0";

namespace
{
template <class T> bool ReadSlabFigure(const char* name, T& value)
{
    size_t length = sizeof(T);
    return mallctl && mallctl(name, &value, &length, nullptr, 0) == 0;
}

// The slab allocator's statistics are a snapshot, taken again on request.
void RefreshSlabFigures()
{
    uint64_t epoch = 1;
    size_t length = sizeof(epoch);
    mallctl("epoch", &epoch, &length, &epoch, sizeof(epoch));
}
} // namespace

bool UsesSlabAllocator()
{
    return mallctl != nullptr;
}

void ReturnFreedMemory()
{
    if (UsesSlabAllocator())
    {
        // 4096 is the allocator's number for every pool at once.
        mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
        return;
    }
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

ThreadStoreAside::ThreadStoreAside()
{
    if (!UsesSlabAllocator())
        return;
    bool off = false;
    bool was = false;
    size_t length = sizeof(was);
    // Turned off, the store is emptied: its blocks go back to their runs.
    m_bSetAside = mallctl("thread.tcache.enabled", &was, &length, &off, sizeof(off)) == 0 && was;
}

ThreadStoreAside::~ThreadStoreAside()
{
    if (!m_bSetAside)
        return;
    bool on = true;
    mallctl("thread.tcache.enabled", nullptr, nullptr, &on, sizeof(on));
}

namespace
{
// Sets how long every pool keeps the pages its freed runs leave (-1: until
// asked); a pool not made yet has none to keep.
void SetPagesKeptFor(ssize_t milliseconds)
{
    unsigned pools = 0;
    if (!ReadSlabFigure("arenas.narenas", pools))
        return;
    for (unsigned i = 0; i < pools; ++i)
    {
        char name[48];
        std::snprintf(name, sizeof(name), "arena.%u.dirty_decay_ms", i);
        mallctl(name, nullptr, nullptr, &milliseconds, sizeof(milliseconds));
    }
}
} // namespace

FreedPagesHeld::FreedPagesHeld()
{
    // Whatever pools took the hold give their pages back at the release.
    m_bHeld = UsesSlabAllocator() && ReadSlabFigure("arena.0.dirty_decay_ms", m_iKeptFor);
    if (m_bHeld)
        SetPagesKeptFor(-1);
}

void FreedPagesHeld::Release()
{
    if (std::exchange(m_bReleased, true))
        return;
    if (m_bHeld)
        SetPagesKeptFor(m_iKeptFor);
    ReturnFreedMemory();
}

void LimitMemoryPools()
{
    if (UsesSlabAllocator())
        return;
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kMemoryPools);
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
#endif
}

int CountMemoryPools()
{
    int pools = 0;
    if (UsesSlabAllocator())
    {
        unsigned limit = 0;
        if (!ReadSlabFigure("arenas.narenas", limit))
            return 0;
        for (unsigned i = 0; i < limit; ++i)
        {
            char name[48];
            std::snprintf(name, sizeof(name), "arena.%u.initialized", i);
            bool made = false;
            if (ReadSlabFigure(name, made) && made)
                ++pools;
        }
        return pools;
    }
#if defined(__GLIBC__)
    char* text = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    if (!stream)
        return 0;
    malloc_info(0, stream);
    std::fclose(stream);
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++pools;
    std::free(text);
#endif
    return pools;
}

namespace
{
double AllocatorBytesInUse()
{
    if (UsesSlabAllocator())
    {
        RefreshSlabFigures();
        size_t allocated = 0;
        return ReadSlabFigure("stats.allocated", allocated) ? static_cast<double>(allocated) : 0;
    }
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}
} // namespace

double HeapBytesInUse()
{
    const double allocator = AllocatorBytesInUse();
    return allocator > 0 ? allocator + static_cast<double>(RecordPool::BytesOfAllPools()) : 0;
}

PoolFigures TakePoolFigures()
{
    PoolFigures figures;
    figures.pools = CountMemoryPools();
    if (UsesSlabAllocator())
    {
        RefreshSlabFigures();
        size_t active = 0, allocated = 0;
        ReadSlabFigure("stats.active", active);
        ReadSlabFigure("stats.allocated", allocated);
        figures.held = static_cast<double>(active);
        figures.spare = static_cast<double>(active > allocated ? active - allocated : 0);
        return figures;
    }
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    figures.held = static_cast<double>(info.arena);
    figures.spare = static_cast<double>(info.fordblks);
    figures.mapped = static_cast<double>(info.hblkhd);
#endif
    return figures;
}
