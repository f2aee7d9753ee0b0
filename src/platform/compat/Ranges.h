#pragma once
// The two range facilities the code uses that the web toolchain's older libc++ lacks:
// std::ranges::equal over two ranges and std::views::reverse over a range held by name. The web
// build includes this file in every source file (see src/platform/CMakeLists.txt); a standard
// library that has ranges keeps its own.
#include <version>

#if !defined(__cpp_lib_ranges)
#include <algorithm>
#include <iterator>
#include <ranges>

namespace std::ranges {

template <class First, class Second>
bool equal(const First& first, const Second& second) {
    return std::equal(std::begin(first), std::end(first), std::begin(second), std::end(second));
}

}  // namespace std::ranges

namespace std::views {

// A range seen back to front; it refers to the range, which must outlive it.
template <class Range>
class reversed {
public:
    explicit reversed(Range& range) : range_(range) {}
    auto begin() const { return std::rbegin(range_); }
    auto end() const { return std::rend(range_); }

private:
    Range& range_;
};

struct reverse_adaptor {
    template <class Range>
    friend reversed<Range> operator|(Range& range, reverse_adaptor) {
        return reversed<Range>(range);
    }
};

inline constexpr reverse_adaptor reverse{};

}  // namespace std::views
#endif
