#pragma once

#include <cstdint>

// Counts the instructions the calling thread retires in user space between
// Start and Stop, from the processor's own counter. Where the machine or its
// settings give no such counter, Available() is false and the figure is left
// out of the bench's lines. Only the calling thread is counted: the bench
// reads it with its day's games played on that thread.
class InstructionCounter
{
public:
    InstructionCounter();
    ~InstructionCounter();
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool Available() const { return m_fd >= 0; }
    void Start();
    void Stop();
    // Every instruction counted between the Starts and Stops so far.
    uint64_t Total() const;

private:
    int m_fd = -1;
};
