#pragma once
// ScratchStack<T>: reusable working lists for code that may run inside itself (a callback that
// switches on another object while the first is being switched on). Each Lease takes the next
// list down the stack, empty but with the capacity it had, and gives it back (emptied) when it
// ends, so a steady frame that builds such lists allocates nothing once they have grown.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class ScratchStack {
public:
    class Lease {
    public:
        explicit Lease(ScratchStack& stack) : stack_(stack), list_(stack.Take()) {}
        ~Lease() {
            list_.clear();
            --stack_.depth_;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<T>& operator*() const { return list_; }
        std::vector<T>* operator->() const { return &list_; }

    private:
        ScratchStack& stack_;
        std::vector<T>& list_;
    };

    size_t depth() const { return depth_; }  // leases live now

private:
    std::vector<T>& Take() {
        if (depth_ == lists_.size()) lists_.push_back(std::make_unique<std::vector<T>>());
        return *lists_[depth_++];
    }

    std::vector<std::unique_ptr<std::vector<T>>> lists_;  // by depth; their addresses never move
    size_t depth_ = 0;
};

}  // namespace engine
