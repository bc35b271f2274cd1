/* The bridge between the engine library and its caller's callbacks (EngineCallbacks.h).
 * The engine hands over the address of its word `_func_ptr` once per run (entry 15); each
 * numbered entry n of 1-5 then leads to slot n-1 of the table that the word points to.
 * The engine uses entries 1, 2, 4 and 5; slot 2 is reached by none of them.
 *
 * Every argument is passed by address except the lengths of the texts, which follow all
 * others by value. Texts are blank-padded and not terminated; the bridge hands the callbacks
 * terminated copies without the blanks around them (label halves keep all four characters). A
 * missing table or slot makes an entry do nothing and return 0; otherwise it returns the
 * callback's result, which the engine ignores. */
#ifndef GXBRIDGE_H
#define GXBRIDGE_H

#include "EngineCallbacks.h"

#define GXBRIDGE_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Entry 15: where the caller's table address will be found. */
GXBRIDGE_EXPORT int GX_INIT(const EngineCallbacks* const* funcPtr);

/* Entry 1 -> slot 0. */
GXBRIDGE_EXPORT int GX_MESSAGE(const char* text, const char* caption, int textLength, int captionLength);

/* Entry 2 -> slot 1. The label halves are 4 characters each, one after the other; the answer
 * comes back in *answer. */
GXBRIDGE_EXPORT int GX_FSSTEP(const int* nCandidates, int* answer, const int* testFlag, const int* ranking,
                              const int* numbers, const double* extraFits, const char* firstHalves,
                              const char* secondHalves, const double* displayThreshold, const double* cumulativeFit,
                              const double* totalFit, const double* pValues, int firstHalfLength,
                              int secondHalfLength);

/* Entry 4 -> slot 3. The position in the candidate list is not passed on. */
GXBRIDGE_EXPORT int GX_TESTREPORT(const double* pValue, const char* firstHalf, const char* secondHalf,
                                  const int* position, const double* fRatio, const int* permutations,
                                  int firstHalfLength, int secondHalfLength);

/* Entry 5 -> slot 4. */
GXBRIDGE_EXPORT int GX_PROGRESS(const char* text, int textLength);

#ifdef __cplusplus
}
#endif

#endif
