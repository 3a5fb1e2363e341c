#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// Clauses of literals laid end to end in one vector, each a reference to
// its header: the size, then whether it was learnt and its number of
// distinct decision levels, then the literals. One allocation serves them
// all, and dropping learnt ones is one pass that copies the rest.
class ClauseArena {
public:
    int Add(std::span<const int> literals, bool learnt, int levels)
    {
        const int ref = int(words_.size());
        words_.push_back(int(literals.size()));
        words_.push_back(levels << 1 | int(learnt));
        words_.insert(words_.end(), literals.begin(), literals.end());
        return ref;
    }

    int Size(int ref) const { return words_[std::size_t(ref)]; }
    bool Learnt(int ref) const { return (words_[std::size_t(ref) + 1] & 1) != 0; }
    int Levels(int ref) const { return words_[std::size_t(ref) + 1] >> 1; }
    int* Literals(int ref) { return words_.data() + ref + 2; }
    std::span<const int> View(int ref) const
    {
        return {words_.data() + ref + 2, std::size_t(Size(ref))};
    }

    // Keeps the clauses of `kept`, in its order, and rewrites it to their
    // new references.
    void Keep(std::vector<int>& kept)
    {
        std::vector<int> words;
        words.reserve(words_.size());
        for (int& ref : kept) {
            const int fresh = int(words.size());
            words.insert(words.end(), words_.begin() + ref, words_.begin() + ref + 2 + Size(ref));
            ref = fresh;
        }
        words_ = std::move(words);
    }

private:
    std::vector<int> words_;
};

}  // namespace qv
