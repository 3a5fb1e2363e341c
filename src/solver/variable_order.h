/*
 * Keeps the undecided variables in an array-backed binary heap, beside two tables indexed by
 * variable: its activity and its place in the heap. Reset comes first, since it sizes both tables
 * and queues every variable. PopMax takes a variable out, Bump can still raise its activity while
 * it is out, and Insert brings it back at the rank it has by then.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace qv {

// The variables a search has yet to decide, most active first: a binary
// heap over activities that grow for the variables of recent conflicts.
// Ties go to the lower variable, so the order never depends on chance.
class VariableOrder {
public:
    void Reset(int count)
    {
        activity_.assign(std::size_t(count), 0.0);
        place_.assign(std::size_t(count), Absent);
        heap_.clear();
        increment_ = 1.0;
        for (int var = 0; var < count; ++var)
            Insert(var);
    }

    bool Empty() const { return heap_.empty(); }

    void Insert(int var)
    {
        if (place_[std::size_t(var)] != Absent)
            return;
        place_[std::size_t(var)] = heap_.size();
        heap_.push_back(var);
        Up(heap_.size() - 1);
    }

    int PopMax()
    {
        // The heap must not be empty here: callers ask Empty first.
        const int top = heap_.front();
        place_[std::size_t(top)] = Absent;
        // With a single variable this assigns it to itself, and the pop then leaves the heap empty
        // and its place Absent.
        heap_.front() = heap_.back();
        heap_.pop_back();
        if (!heap_.empty()) {
            place_[std::size_t(heap_.front())] = 0;
            Down(0);
        }
        return top;
    }

    void Bump(int var)
    {
        double& activity = activity_[std::size_t(var)];
        activity += increment_;
        if (activity > Ceiling) {
            // Activities and increment shrink by the same factor, so their proportions hold and
            // the heap needs no rebuilding.
            for (double& each : activity_)
                each /= Ceiling;
            increment_ /= Ceiling;
        }
        // An activity only grows here, so moving up is enough.
        if (place_[std::size_t(var)] != Absent)
            Up(place_[std::size_t(var)]);
    }

    // Later bumps weigh more than earlier ones.
    void Decay() { increment_ /= DecayFactor; }

private:
    static constexpr std::size_t Absent = ~std::size_t{0};
    static constexpr double Ceiling = 1e100;
    // After one Decay a bump weighs 1 / 0.95, about 1.05 times the one before; growing the
    // increment spares a pass over all activities.
    static constexpr double DecayFactor = 0.95;

    bool Before(int a, int b) const
    {
        const double x = activity_[std::size_t(a)];
        const double y = activity_[std::size_t(b)];
        return x > y || (x == y && a < b);
    }

    void Up(std::size_t i)
    {
        const int var = heap_[i];
        while (i > 0 && Before(var, heap_[(i - 1) / 2])) {
            heap_[i] = heap_[(i - 1) / 2];
            place_[std::size_t(heap_[i])] = i;
            i = (i - 1) / 2;
        }
        heap_[i] = var;
        place_[std::size_t(var)] = i;
    }

    void Down(std::size_t i)
    {
        const int var = heap_[i];
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= heap_.size())
                break;
            // The child that comes first must rise, or it would end up below its sibling; for i =
            // 1 the choice is between 3 and 4.
            if (child + 1 < heap_.size() && Before(heap_[child + 1], heap_[child]))
                ++child;
            if (!Before(heap_[child], var))
                break;
            heap_[i] = heap_[child];
            place_[std::size_t(heap_[i])] = i;
            i = child;
        }
        heap_[i] = var;
        place_[std::size_t(var)] = i;
    }

    std::vector<double> activity_;
    std::vector<int> heap_;
    std::vector<std::size_t> place_;   // index in heap_, or Absent
    double increment_ = 1.0;
};

}  // namespace qv
