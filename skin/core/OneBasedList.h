#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace vendaxo::skin {

// An ordered list whose positions count from 1, as the skin's window properties
// store them. Records are owned and keep their addresses while the list grows.
template <typename T>
class OneBasedList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    // The record at a 1-based position, or nullptr outside 1..Count().
    T* At(int index) const {
        if (index < 1 || index > Count()) {
            return nullptr;
        }
        return items_[static_cast<size_t>(index - 1)].get();
    }

    T& Append(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return *items_.back();
    }
    T& AppendNew() { return Append(std::make_unique<T>()); }

    // Removes the record at a 1-based position; later records move down by one.
    bool RemoveAt(int index) {
        if (index < 1 || index > Count()) {
            return false;
        }
        items_.erase(items_.begin() + (index - 1));
        return true;
    }

    void Clear() { items_.clear(); }

    // The 1-based position of the first record that satisfies `match`, 0 for none.
    template <typename Predicate>
    int FindIndex(Predicate match) const {
        for (int index = 1; index <= Count(); ++index) {
            if (match(*At(index))) {
                return index;
            }
        }
        return 0;
    }

    template <typename Visitor>
    void ForEach(Visitor visit) const {
        for (const auto& item : items_) {
            visit(*item);
        }
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace vendaxo::skin
