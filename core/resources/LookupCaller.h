// LookupCaller: where a lookup of design data was asked from, taken at the call site by a defaulted argument.
#pragma once

namespace kingdom {

// As a lookup's last parameter, defaulted (LookupCaller where = {}), it holds the caller's source
// file, line and function: the compiler's builtins in a default argument name the place of the call.
struct LookupCaller {
    constexpr LookupCaller(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                           const char* function = __builtin_FUNCTION())
        : file(file), line(line), function(function)
    {
    }
    const char* file;
    unsigned line;
    const char* function;
};

} // namespace kingdom
