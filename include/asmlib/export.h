// Marks what the library exports: it is built with hidden visibility, so
// everything not marked here stays inside it.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define ASMLIB_API __attribute__((visibility("default")))
#else
#define ASMLIB_API
#endif
