#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

// Indices waiting to be looked at, first in first out, each at most once.
class WorkQueue {
public:
    void Reset(std::size_t size)
    {
        waiting_.assign(size, 0);
        items_.clear();
        head_ = 0;
    }

    void Push(int index)
    {
        if (waiting_[std::size_t(index)])
            return;
        waiting_[std::size_t(index)] = 1;
        items_.push_back(index);
    }

    bool Empty() const { return head_ == items_.size(); }
    int Front() const { return items_[head_]; }

    void Pop()
    {
        waiting_[std::size_t(items_[head_])] = 0;
        if (++head_ == items_.size()) {
            items_.clear();
            head_ = 0;
        } else if (head_ > Compaction && 2 * head_ > items_.size()) {
            items_.erase(items_.begin(), items_.begin() + std::ptrdiff_t(head_));
            head_ = 0;
        }
    }

    void Clear()
    {
        while (!Empty())
            Pop();
    }

private:
    static constexpr std::size_t Compaction = 1024;

    std::vector<char> waiting_;
    std::vector<int> items_;
    std::size_t head_ = 0;
};

// The same, each index with the bits that changed since it was last looked
// at: a look that takes them can skip what did not change.
class MarkedQueue {
public:
    void Reset(std::size_t size)
    {
        queue_.Reset(size);
        marks_.assign(size, 0);
    }

    void Push(int index, std::uint16_t bits)
    {
        queue_.Push(index);
        marks_[std::size_t(index)] |= bits;
    }

    bool Empty() const { return queue_.Empty(); }
    int Front() const { return queue_.Front(); }
    // The front's bits, which the look takes; what it puts back is looked
    // at again.
    std::uint16_t& Marks() { return marks_[std::size_t(queue_.Front())]; }

    void Pop()
    {
        marks_[std::size_t(queue_.Front())] = 0;
        queue_.Pop();
    }

    void Clear()
    {
        while (!Empty())
            Pop();
    }

private:
    WorkQueue queue_;
    std::vector<std::uint16_t> marks_;
};

}  // namespace qv
