/*
 * Counts the user-space instructions of the calling thread through Linux perf events; Start() and
 * Stop() bracket stretches that add to one running total. If the counter can't be opened, m_fd is
 * negative, both do nothing and Total() returns 0.
 */
#include "InstructionCounter.h"

#include <cstring>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

InstructionCounter::InstructionCounter()
{
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof(attr));
    attr.size = sizeof(attr);
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    // Opened stopped, so nothing counts before Start().
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    m_fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
}

InstructionCounter::~InstructionCounter()
{
    if (m_fd >= 0)
        close(m_fd);
}

void InstructionCounter::Start()
{
    if (m_fd >= 0)
        ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
}

void InstructionCounter::Stop()
{
    if (m_fd >= 0)
        ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
}

uint64_t InstructionCounter::Total() const
{
    uint64_t count = 0;
    if (m_fd < 0 || read(m_fd, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count)))
        return 0;
    return count;
}
