#pragma once

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

/// A binary min-heap: the smallest item comes out first, equal items in no particular order.
template <class T>
class PriorityQueue {
public:
    void Enqueue(T item) {
        _data.push_back(std::move(item));
        for (size_t child = _data.size() - 1; child > 0 && _data[child] < _data[Parent(child)]; child = Parent(child)) {
            std::swap(_data[child], _data[Parent(child)]);
        }
    }

    /// Throws when the queue is empty, as does `Peek`.
    T Dequeue() {
        T smallest = std::move(_data.at(0));
        if (_data.size() > 1) {
            _data.front() = std::move(_data.back());
        }
        _data.pop_back();
        SiftDown();
        return smallest;
    }

    const T& Peek() const { return _data.at(0); }
    int Count() const { return static_cast<int>(_data.size()); }

    /// The items in storage order, then the count.
    std::string ToString() const {
        std::string text;
        for (const T& item : _data) {
            text += fmt::format("{} ", item);
        }
        return text + fmt::format("count = {}", Count());
    }

    bool IsConsistent() const {
        return std::ranges::is_heap(_data, [](const T& left, const T& right) { return right < left; });
    }

private:
    static size_t Parent(size_t index) { return (index - 1) / 2; }

    void SiftDown() {
        for (size_t child = 1; child < _data.size(); child = 2 * child + 1) {
            if (child + 1 < _data.size() && _data[child + 1] < _data[child]) {
                ++child;
            }
            if (!(_data[child] < _data[Parent(child)])) {
                return;
            }
            std::swap(_data[child], _data[Parent(child)]);
        }
    }

    std::vector<T> _data;
};

}  // namespace tools
