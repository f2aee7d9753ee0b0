#pragma once
// std::to_chars and std::from_chars for float and double, which the web toolchain's older libc++
// lacks (it has them for integers only). The web build includes this file in every source file
// (see src/platform/CMakeLists.txt), so the code calls the standard names everywhere; a standard
// library that has them keeps its own.
#include <charconv>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

namespace float_charconv {

// The fewest significant digits (in %g form) that read back as the same value.
template <typename T>
to_chars_result Shortest(char* first, char* last, T value, int mostDigits, T (*read)(const char*, char**)) {
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= mostDigits; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (read(text, nullptr) == value) break;
    }
    if (length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = text[i];
    return {first + length, errc()};
}

// The standard's rules: no leading space or plus sign, no hexadecimal (0x10 reads as 0, stopping
// at the x), longest match.
template <typename T>
from_chars_result Parse(const char* first, const char* last, T& value, T (*read)(const char*, char**)) {
    if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
        return {first, errc::invalid_argument};
    const char* zero = *first == '-' ? first + 1 : first;
    if (last - zero > 1 && zero[0] == '0' && (zero[1] == 'x' || zero[1] == 'X')) last = zero + 1;
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const T parsed = read(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

}  // namespace float_charconv

inline to_chars_result to_chars(char* first, char* last, double value) {
    return float_charconv::Shortest<double>(first, last, value, 17, std::strtod);
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    return float_charconv::Shortest<float>(first, last, value, 9, std::strtof);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return float_charconv::Parse<double>(first, last, value, std::strtod);
}

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return float_charconv::Parse<float>(first, last, value, std::strtof);
}

}  // namespace std
#endif
