#pragma once

// exp, log and log10 from + - × ÷ alone, so that every build (glibc, MinGW's
// runtime, Emscripten's musl) computes the very same bits: their own exp and
// log differ in the last bit now and then, and the pipe-run results are
// compared byte for byte between builds. Within 2 units in the last place of
// the true value; for the ranges the library uses (no subnormal results).

double PortableExp(double x);   // e^x; +inf above 709.78, 0 below -745.2, NaN for NaN
double PortableLog(double x);   // ln x; -inf for 0, NaN below 0 or for NaN, +inf for +inf
double PortableLog10(double x); // log10 x, as PortableLog
