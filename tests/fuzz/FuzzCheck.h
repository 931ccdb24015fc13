// A failed property ends the run with a message; libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

// The do-while makes the check one statement, so it can stand unbraced before an else. The
// condition is evaluated exactly once and may therefore be a call that does work; the message
// arguments are evaluated only on failure.
#define FUZZ_CHECK(condition, ...)                                                      \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: %s failed: ", __FILE__, __LINE__, #condition); \
            std::fprintf(stderr, __VA_ARGS__);                                          \
            std::fprintf(stderr, "\n");                                                 \
            std::abort();                                                               \
        }                                                                               \
    } while (false)
