// The standard-library stand-ins of src/platform/compat, run under Node.js in the web build, where
// they replace what the toolchain's libc++ lacks. Prints "N passed, N failed"; exit 1 on a failure.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Shared by all checks; main prints them and takes the exit code from failed.
int passed = 0;
int failed = 0;

// Counts a failure and goes on, so one run reports every broken check. A check that passes prints
// nothing.
void Check(bool ok, const char* what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what);
    }
}

// to_chars writes no terminating zero, so the string is built from the range up to end. 32
// characters are enough for the shortest form of a double. A failure gives "error", which equals
// none of the expected numbers.
std::string ToChars(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "error";
}

std::string ToChars(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "error";
}

// The type of value picks the from_chars overload. used is the number of characters consumed; it
// is 0 when no number was found, as end then stays at the start of the text.
template <typename T>
std::errc FromChars(const char* text, T& value, size_t& used) {
    auto [end, ec] = std::from_chars(text, text + std::strlen(text), value);
    used = static_cast<size_t>(end - text);
    return ec;
}

}  // namespace

int main() {
    Check(ToChars(0.1) == "0.1", "0.1 is written with its shortest digits");
    Check(ToChars(0.0012) == "0.0012", "0.0012 stays 0.0012");
    Check(ToChars(0.1f) == "0.1", "the float 0.1 is written as 0.1, not 0.100000001");
    Check(ToChars(1.0 / 3.0) == "0.3333333333333333", "a third keeps the 16 digits that read back the same");
    Check(ToChars(-2.5) == "-2.5", "a negative number keeps its sign");
    // 0.125 takes five characters and the buffer has two.
    char tiny[2];
    Check(std::to_chars(tiny, tiny + sizeof tiny, 0.125).ec == std::errc::value_too_large, "a full buffer is refused");

    double d = 0;
    size_t used = 0;
    // The call stands left of each &&, so d and used are already set when they are compared. Both
    // are reused by the checks that follow.
    Check(FromChars("2.25", d, used) == std::errc() && d == 2.25 && used == 4, "2.25 is read whole");
    Check(FromChars("1.5s", d, used) == std::errc() && d == 1.5 && used == 3, "reading stops at the first other character");
    Check(FromChars("+1", d, used) == std::errc::invalid_argument && used == 0, "a plus sign is refused, as the standard says");
    Check(FromChars(" 1", d, used) == std::errc::invalid_argument, "a leading space is refused");
    // Only the "0" is read and the "x" stops it, so one character is used and the call still
    // succeeds.
    Check(FromChars("0x10", d, used) == std::errc() && d == 0 && used == 1, "no hexadecimal: 0x10 reads as 0");
    Check(FromChars("abc", d, used) == std::errc::invalid_argument, "text that is no number is refused");
    Check(FromChars("1e999", d, used) == std::errc::result_out_of_range, "a number too large for a double is out of range");
    float f = 0;
    Check(FromChars("0.75", f, used) == std::errc() && f == 0.75f, "a float is read");

    const std::vector<int> points{1, 2, 3};
    Check(std::ranges::equal(points, std::vector<int>{1, 2, 3}), "equal ranges compare equal");
    Check(!std::ranges::equal(points, std::vector<int>{1, 2}), "ranges of different lengths differ");
    std::vector<int> backwards;
    // The view is copied into a vector because it has no == of its own to compare with one.
    for (int p : points | std::views::reverse) backwards.push_back(p);
    Check(backwards == std::vector<int>{3, 2, 1}, "a reversed range runs back to front");

    std::printf("compat: %d passed, %d failed\n", passed, failed);
    // The exit code is how the calling build step learns of a failure; the number of failures is
    // only printed.
    return failed == 0 ? 0 : 1;
}
