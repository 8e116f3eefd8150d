#include "core/database/RecordPool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__unix__)
#include <sys/mman.h>
#endif

// A run of pages: its header, then its blocks.
struct RecordPool::Run
{
    RecordPool::FreeBlock* freeBlocks = nullptr;
    // Blocks never handed out yet follow the ones given back.
    std::size_t untouched = 0;
    std::size_t inUse = 0;
    Run* prevOpen = nullptr;
    Run* nextOpen = nullptr;
    bool open = false;
    unsigned char* Blocks() { return reinterpret_cast<unsigned char*>(this) + kHeaderBytes; }
    static constexpr std::size_t kHeaderBytes = 64;
};

namespace
{
constexpr std::size_t kBlockAlignment = alignof(std::max_align_t);

std::atomic<std::size_t> g_iRunsOfAllPools{0};

// A run's pages come straight from the system, aligned to the run's size. Cut
// from the general allocator's heap, the alignment left a hole of up to a run
// beside each one, which the small blocks of the day then settled in.
void* MapRun()
{
    constexpr std::size_t kRunBytes = RecordPool::kRunBytes;
#if defined(__unix__)
    void* pages = mmap(nullptr, 2 * kRunBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        return nullptr;
    // Twice the size is mapped; what lies before and after the aligned run is
    // given back at once.
    const auto start = reinterpret_cast<std::uintptr_t>(pages);
    const std::uintptr_t run = (start + kRunBytes - 1) & ~(kRunBytes - 1);
    if (run > start)
        munmap(pages, run - start);
    // The aligned run starts less than a run's length in, so some pages follow it.
    munmap(reinterpret_cast<void*>(run + kRunBytes), start + kRunBytes - run);
    return reinterpret_cast<void*>(run);
#else
    return std::aligned_alloc(kRunBytes, kRunBytes);
#endif
}

void UnmapRun(void* run)
{
#if defined(__unix__)
    munmap(run, RecordPool::kRunBytes);
#else
    std::free(run);
#endif
}

std::size_t RoundUp(std::size_t bytes)
{
    return (bytes + kBlockAlignment - 1) / kBlockAlignment * kBlockAlignment;
}
} // namespace

RecordPool::RecordPool(std::size_t blockBytes)
    : m_iBlockBytes(RoundUp(blockBytes < sizeof(FreeBlock) ? sizeof(FreeBlock) : blockBytes)),
      m_iBlocksPerRun(m_iBlockBytes <= kRunBytes - Run::kHeaderBytes
                          ? (kRunBytes - Run::kHeaderBytes) / m_iBlockBytes
                          : 0)
{
    static_assert(sizeof(Run) <= Run::kHeaderBytes, "a run's header fits before its first block");
}

RecordPool::~RecordPool()
{
    // The runs with a free block are the ones the pool knows: once every
    // record has been given back, that is every run it holds. A run still
    // full of records belongs to records that outlive the pool.
    while (m_pOpenRuns)
    {
        Run* run = m_pOpenRuns;
        Unlink(run);
        if (run->inUse == 0)
        {
            --g_iRunsOfAllPools;
            UnmapRun(run);
        }
    }
}

RecordPool::Run* RecordPool::NewRun()
{
    void* pages = MapRun();
    if (!pages)
        throw std::bad_alloc();
    Run* run = new (pages) Run;
    run->untouched = m_iBlocksPerRun;
    ++m_iRuns;
    ++g_iRunsOfAllPools;
    return run;
}

void RecordPool::Unlink(Run* run)
{
    if (run->prevOpen)
        run->prevOpen->nextOpen = run->nextOpen;
    else
        m_pOpenRuns = run->nextOpen;
    if (run->nextOpen)
        run->nextOpen->prevOpen = run->prevOpen;
    run->prevOpen = run->nextOpen = nullptr;
    run->open = false;
}

void* RecordPool::Take()
{
    if (m_iBlocksPerRun == 0)
        return ::operator new(m_iBlockBytes);
    std::lock_guard<std::mutex> lock(m_Mutex);
    Run* run = m_pOpenRuns;
    if (!run)
    {
        run = NewRun();
        run->open = true;
        m_pOpenRuns = run;
    }
    void* block;
    if (run->freeBlocks)
    {
        block = run->freeBlocks;
        run->freeBlocks = run->freeBlocks->next;
    }
    else
    {
        block = run->Blocks() + (m_iBlocksPerRun - run->untouched) * m_iBlockBytes;
        --run->untouched;
    }
    ++run->inUse;
    ++m_iBlocksInUse;
    if (!run->freeBlocks && run->untouched == 0)
        Unlink(run);
    return block;
}

void RecordPool::Give(void* block) noexcept
{
    if (!block)
        return;
    if (m_iBlocksPerRun == 0)
    {
        ::operator delete(block);
        return;
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    Run* run = reinterpret_cast<Run*>(reinterpret_cast<std::uintptr_t>(block) & ~(kRunBytes - 1));
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = run->freeBlocks;
    run->freeBlocks = freed;
    --run->inUse;
    --m_iBlocksInUse;
    if (run->inUse == 0)
    {
        // An emptied run goes back to the system, unless it is the only one
        // the pool has: a game that frees and makes one record over and over
        // keeps its run.
        if (run->open)
            Unlink(run);
        if (m_iRuns > 1)
        {
            --m_iRuns;
            --g_iRunsOfAllPools;
            run->~Run();
            UnmapRun(run);
            return;
        }
    }
    if (!run->open)
    {
        // A run with a block given back goes to the front: the holes records
        // leave are filled before another run is cut.
        run->open = true;
        run->nextOpen = m_pOpenRuns;
        if (m_pOpenRuns)
            m_pOpenRuns->prevOpen = run;
        m_pOpenRuns = run;
    }
}

std::size_t RecordPool::BlocksInUse() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_iBlocksInUse;
}

std::size_t RecordPool::RunsHeld() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_iRuns;
}

std::size_t RecordPool::BytesOfAllPools()
{
    return g_iRunsOfAllPools.load() * kRunBytes;
}

namespace RecordPoolDetail
{
namespace
{
// A block of another size (a kind derived from the pooled one) and every
// block of the memory checkers' builds go to the general allocator.
bool FromPool(const RecordPool& pool, std::size_t bytes)
{
    return !kUsesGeneralAllocator && RoundUp(bytes) == pool.BlockBytes();
}
} // namespace

void* TakeFrom(RecordPool& pool, std::size_t bytes)
{
    return FromPool(pool, bytes) ? pool.Take() : ::operator new(bytes);
}

void GiveTo(RecordPool& pool, void* block, std::size_t bytes) noexcept
{
    if (FromPool(pool, bytes))
        pool.Give(block);
    else
        ::operator delete(block);
}
} // namespace RecordPoolDetail
