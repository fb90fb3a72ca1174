#pragma once
// GCC 12 at -O2 raises false -Wrestrict alarms inside the standard library's string joins when
// it inlines the reflection writer of object-reference fields. Included first by the files
// that reflect such fields, before any standard header.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
