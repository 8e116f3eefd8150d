#pragma once

#include <cstddef>
#include <mutex>

// Blocks of one size for the records a world holds by the thousand and keeps
// for a whole career: its players, active and retired, its staff, its news.
// The general allocator hands out blocks in a few fixed sizes, so a player's
// record of a little over a kilobyte took a block of a kilobyte and a quarter,
// and a world of ten seasons lost more than a megabyte to the rounding alone.
// The pool cuts its blocks from runs of pages to the record's own size (the
// runs come from the system, not from the allocator's heap), keeps
// the blocks a record gave back for the next record of its kind, and hands a
// run back to the system once every block in it is free again, as when a game
// is closed. Any thread may take and give blocks.
class RecordPool
{
public:
    explicit RecordPool(std::size_t blockBytes);
    ~RecordPool();
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // Never null: throws std::bad_alloc when the system has no pages left.
    void* Take();
    // A block taken from this pool; null is ignored.
    void Give(void* block) noexcept;

    std::size_t BlockBytes() const { return m_iBlockBytes; }
    std::size_t BlocksPerRun() const { return m_iBlocksPerRun; }
    // The blocks records hold now, and the runs the pool holds from the system.
    std::size_t BlocksInUse() const;
    std::size_t RunsHeld() const;
    // The bytes every pool holds from the system, in use or not.
    static std::size_t BytesOfAllPools();

    // The bytes of one run, and the alignment the pool asks of it: a block
    // finds its run by clearing the low bits of its address.
    static constexpr std::size_t kRunBytes = 64 * 1024;

private:
    struct Run;
    struct FreeBlock
    {
        FreeBlock* next;
    };
    Run* NewRun();
    void Unlink(Run* run);

    mutable std::mutex m_Mutex;
    std::size_t m_iBlockBytes;
    std::size_t m_iBlocksPerRun;
    // The runs with a free block. Take fills the one at the front.
    Run* m_pOpenRuns = nullptr;
    std::size_t m_iRuns = 0;
    std::size_t m_iBlocksInUse = 0;
};

// Gives a kind of record its blocks from a pool of its own size: a record
// kind derives from PooledRecord<Kind>. Under the memory checkers every
// record gets a block of the general allocator's, which they watch.
template <class T> class PooledRecord
{
public:
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;
    static RecordPool& Pool();
};

namespace RecordPoolDetail
{
// True where a memory checker watches every block.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kUsesGeneralAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool kUsesGeneralAllocator = true;
#else
inline constexpr bool kUsesGeneralAllocator = false;
#endif
#else
inline constexpr bool kUsesGeneralAllocator = false;
#endif
void* TakeFrom(RecordPool& pool, std::size_t bytes);
void GiveTo(RecordPool& pool, void* block, std::size_t bytes) noexcept;
} // namespace RecordPoolDetail

template <class T> RecordPool& PooledRecord<T>::Pool()
{
    // Made on first use and never destroyed: records of the kind may still be
    // given back while the program ends.
    static RecordPool* pool = new RecordPool(sizeof(T));
    return *pool;
}

template <class T> void* PooledRecord<T>::operator new(std::size_t bytes)
{
    static_assert(alignof(T) <= alignof(std::max_align_t), "the pool's blocks have the usual alignment");
    return RecordPoolDetail::TakeFrom(Pool(), bytes);
}

template <class T> void PooledRecord<T>::operator delete(void* block, std::size_t bytes) noexcept
{
    RecordPoolDetail::GiveTo(Pool(), block, bytes);
}
