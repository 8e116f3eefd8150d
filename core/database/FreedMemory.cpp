#include "core/database/FreedMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void LimitMemoryPools()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kMemoryPools);
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
#endif
}

int CountMemoryPools()
{
    int pools = 0;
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

double HeapBytesInUse()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}
